/*
 * Fills a parameter list with keys and values and lets the Broadcaster's listeners know about them
 * as local changes, not server ones. The announcing methods notify first and add afterwards, and a
 * vector is announced once for all its entries. SetTicket has to come before the adds, because
 * each announcement carries the ticket held at that moment.
 */
#include "Event/SetmultiparWithBroadcast.h"

#include <string>

#include "Event/Broadcaster.h"

namespace {

constexpr int kInt = STICKET_TYPE_INT;
constexpr int kDouble = STICKET_TYPE_DOUBLE;
constexpr int kText = STICKET_TYPE_STRING;

}  // namespace

CSetmultiparWithBroadcast::CSetmultiparWithBroadcast() : SETMULTIPAR_LIST(false) {}

void CSetmultiparWithBroadcast::SetTicket(int ticketType, int ticketId) {
  m_TicketType = ticketType;
  m_TicketId = ticketId;
}

void CSetmultiparWithBroadcast::Announce(const char* key, int valueType, const void* value) const {
  Broadcaster::GetInstance()->NotifyKeyChanged(key, m_TicketType, m_TicketId, valueType, value, 0);
}

bool CSetmultiparWithBroadcast::AddInt(const char* key, int value, int index) {
  Announce(key, kInt, &value);
  return Add(key, kInt, &value, index);
}

bool CSetmultiparWithBroadcast::AddBool(const char* key, bool value, int index) {
  return AddInt(key, value ? 1 : 0, index);
}

bool CSetmultiparWithBroadcast::AddDouble(const char* key, double value, int index) {
  Announce(key, kDouble, &value);
  return Add(key, kDouble, &value, index);
}

bool CSetmultiparWithBroadcast::AddString(const char* key, const wxString& value, int index) {
  // Listeners receive text as wide characters while the list stores UTF-8, so the value is
  // converted once for each.
  const std::wstring wide = value.ToStdWstring();
  Announce(key, kText, wide.c_str());
  return AddStringNoBroadcast(key, value, index);
}

bool CSetmultiparWithBroadcast::AddStringNoBroadcast(const char* key, const wxString& value, int index) {
  const std::string utf8 = value.utf8_string();
  return Add(key, kText, utf8.c_str(), index);
}

bool CSetmultiparWithBroadcast::AddIntVector(const char* key, const std::vector<int>& values) {
  // The one announcement carries -1 in place of the elements. For {7, 8, 9} listeners hear -1
  // once, and the list gets 7, 8 and 9 at indexes 0, 1 and 2. An empty vector is still announced
  // but adds no entry.
  const int none = -1;
  Announce(key, kInt, &none);
  for (std::size_t i = 0; i < values.size(); ++i) Add(key, kInt, &values[i], static_cast<int>(i));
  return true;
}

bool CSetmultiparWithBroadcast::AddIntArray(const char* key, const wxVector<int>& values) {
  return AddIntVector(key, std::vector<int>(values.begin(), values.end()));
}

bool CSetmultiparWithBroadcast::AddStringVector(const char* key, const std::vector<wxString>& values) {
  Announce(key, kText, L"");
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string utf8 = values[i].utf8_string();
    Add(key, kText, utf8.c_str(), static_cast<int>(i));
  }
  return true;
}

bool CSetmultiparWithBroadcast::AddStringArray(const char* key, const wxArrayString& values) {
  return AddStringVector(key, std::vector<wxString>(values.begin(), values.end()));
}
