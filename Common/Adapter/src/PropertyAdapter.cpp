/*
 * Reads and writes typed ticket values by key, with a list of pending changes laid over the
 * server's data. Reads ask the list first and turn to the server link only if the list doesn't
 * know the key; a pending removal hides the server's value. Writes go to the list alone, so a
 * getter sees them before they are sent. Overloads without type and id use the ticket chosen by
 * SetTicket, which therefore has to be called first. Arrays are read and replaced as a whole, and
 * the WithChildren writers repeat a change for a job's children.
 */
#include "Adapter/PropertyAdapter.h"

#include <strings.h>

#include <Quillet/Quillet.h>
#include <settara/KeyFilter.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "Login/LoginApp.h"

#include "ContainerOrNull.h"

// The list is used at once when a client container exists, so callers must pass a valid pointer;
// it has to outlive the adapter, which keeps it.
ParentBasePropertyAdapter::ParentBasePropertyAdapter(TICKET_UPDATE_LIST* pendingList)
    : m_Link(CDravixLink::GetInstance()), m_PendingList(pendingList), m_PendingListCopy(pendingList) {
  GiveContainerToList();
}

BasePropertyAdapter::BasePropertyAdapter() : ParentBasePropertyAdapter(GetTicketUpdateList()) {}

void ParentBasePropertyAdapter::GiveContainerToList() {
  // Without a container the list stays as it is; SetTicket tries again later.
  if (ClientContainer* container = ContainerOrNull()) m_PendingList->SetContainer(container);
}

void ParentBasePropertyAdapter::SetTicket(int ticketType, int ticketId) {
  ClientContainer* container = ContainerOrNull();
  // Without a container the adapter keeps its former ticket, and later calls without type and id
  // still refer to that one.
  if (!container) return;
  m_PendingList->SetContainer(container);
  m_TicketType = ticketType;
  // A new ticket has no id yet, so it gets a temporary one. Its pending changes are filed under
  // that id and don't mix with those of another new ticket.
  m_TicketId = ticketId == TICKET_ID_NEW ? TICKET_UPDATE_LIST::NextTemporaryId() : ticketId;
}

// ---- scalars

template <class T>
T ParentBasePropertyAdapter::ReadScalar(int type, int id, int index, const char* key, int valueType, T defaultValue) {
  // Value-initialised, so the variable has a defined content before its address is handed out.
  T value{};
  const int r = m_PendingList->GetParameter(type, id, key, valueType, &value, index);
  if (r == TICKET_UPDATE_LIST::kDelivered) return value;
  // The key is marked for removal: with 3 on the server and a default of 0 the result is 0. Asking
  // the server here would bring the removed value back.
  if (r == TICKET_UPDATE_LIST::kRemoved) return defaultValue;
  // The link reports success with 1; any other result counts as not found and gives the default.
  return m_Link->GetValue(type, id, key, valueType, &value, index) == 1 ? value : defaultValue;
}

// The other integer overloads end here. They fill in the adapter's ticket, or the index -1 for a
// value that isn't addressed as an array element.
int ParentBasePropertyAdapter::GetIntValue(int type, int id, int index, const char* key, int defaultValue) {
  return ReadScalar<int32_t>(type, id, index, key, STICKET_TYPE_INT, defaultValue);
}
int ParentBasePropertyAdapter::GetIntValue(int type, int id, const char* key, int defaultValue) {
  return GetIntValue(type, id, -1, key, defaultValue);
}
int ParentBasePropertyAdapter::GetIntValue(int index, const char* key, int defaultValue) {
  return GetIntValue(m_TicketType, m_TicketId, index, key, defaultValue);
}
int ParentBasePropertyAdapter::GetIntValue(const char* key, int defaultValue) {
  return GetIntValue(m_TicketType, m_TicketId, -1, key, defaultValue);
}

// Same order as for integers: pending value, pending removal, server, default.
double ParentBasePropertyAdapter::GetDoubleValue(int type, int id, int index, const char* key, double defaultValue) {
  return ReadScalar<double>(type, id, index, key, STICKET_TYPE_DOUBLE, defaultValue);
}
double ParentBasePropertyAdapter::GetDoubleValue(int type, int id, const char* key, double defaultValue) {
  return GetDoubleValue(type, id, -1, key, defaultValue);
}
double ParentBasePropertyAdapter::GetDoubleValue(int index, const char* key, double defaultValue) {
  return GetDoubleValue(m_TicketType, m_TicketId, index, key, defaultValue);
}
double ParentBasePropertyAdapter::GetDoubleValue(const char* key, double defaultValue) {
  return GetDoubleValue(m_TicketType, m_TicketId, -1, key, defaultValue);
}

wxString ParentBasePropertyAdapter::GetStringValue(int type, int id, int index, const char* key,
                                                   const wxString& defaultValue) {
  // An empty text counts as missing here, so a caller can't tell a stored empty string from no
  // string. With the default "A4", both give "A4".
  wxString text;
  const int r = m_PendingList->GetString(type, id, key, text, index);
  if (r == TICKET_UPDATE_LIST::kUnknown) {
    if (m_Link->GetStringValue(type, id, key, text, index) == 1 && !text.empty()) return text;
  } else if (r == TICKET_UPDATE_LIST::kDelivered && !text.empty()) {
    return text;
  }
  return defaultValue;
}
wxString ParentBasePropertyAdapter::GetStringValue(int type, int id, const char* key, const wxString& defaultValue) {
  return GetStringValue(type, id, -1, key, defaultValue);
}
wxString ParentBasePropertyAdapter::GetStringValue(int index, const char* key, const wxString& defaultValue) {
  return GetStringValue(m_TicketType, m_TicketId, index, key, defaultValue);
}
wxString ParentBasePropertyAdapter::GetStringValue(const char* key, const wxString& defaultValue) {
  return GetStringValue(m_TicketType, m_TicketId, -1, key, defaultValue);
}

bool ParentBasePropertyAdapter::GetBoolValue(int type, int id, const char* key, bool defaultValue) {
  // Flags are stored as integers and everything but 0 is true, so -1 is true as well.
  return GetIntValue(type, id, -1, key, defaultValue ? 1 : 0) != 0;
}
bool ParentBasePropertyAdapter::GetBoolValue(const char* key, bool defaultValue) {
  return GetBoolValue(m_TicketType, m_TicketId, key, defaultValue);
}

STICKET_BINSTR ParentBasePropertyAdapter::GetBinaryValue(int type, int id, const char* key,
                                                         const STICKET_BINSTR& defaultValue) {
  // The binary structure is filled in as one value, with the same precedence of pending changes as
  // the numbers.
  return ReadScalar<STICKET_BINSTR>(type, id, -1, key, STICKET_TYPE_BINSTR, defaultValue);
}

// ---- arrays

bool ParentBasePropertyAdapter::GetIntArray(int type, int id, const char* key, std::vector<int>& out) {
  // True also if the key is pending removal: the list has then answered, and the server's old
  // array must not be used. So true doesn't promise that there are elements.
  if (m_PendingList->GetIntArray(type, id, key, out) != TICKET_UPDATE_LIST::kUnknown) return true;
  return m_Link->GetIntArray(type, id, key, out) == 1;
}
bool ParentBasePropertyAdapter::GetDoubleArray(int type, int id, const char* key, std::vector<double>& out) {
  if (m_PendingList->GetDoubleArray(type, id, key, out) != TICKET_UPDATE_LIST::kUnknown) return true;
  return m_Link->GetDoubleArray(type, id, key, out) == 1;
}
bool ParentBasePropertyAdapter::GetStringArray(int type, int id, const char* key, std::vector<wxString>& out) {
  if (m_PendingList->GetStringArray(type, id, key, out) != TICKET_UPDATE_LIST::kUnknown) return true;
  return m_Link->GetStringArray(type, id, key, out) == 1;
}
bool ParentBasePropertyAdapter::GetIntArray(const char* key, std::vector<int>& out) {
  // The result of the inner call is dropped and true returned in any case; callers of the
  // overloads without a ticket have to look at the array itself.
  GetIntArray(m_TicketType, m_TicketId, key, out);
  return true;
}
bool ParentBasePropertyAdapter::GetDoubleArray(const char* key, std::vector<double>& out) {
  GetDoubleArray(m_TicketType, m_TicketId, key, out);
  return true;
}
bool ParentBasePropertyAdapter::GetStringArray(const char* key, std::vector<wxString>& out) {
  GetStringArray(m_TicketType, m_TicketId, key, out);
  return true;
}

namespace {

// One element of a key. A pending array replaces the server's as a whole, so once the list
// holds the key the server is never asked: its later elements would show through.
template <class PendingRead, class ServerRead>
bool ReadElement(bool pending, PendingRead pendingRead, ServerRead serverRead) {
  const int r = pendingRead();
  if (r == TICKET_UPDATE_LIST::kDelivered) return true;
  // With 7, 8 pending and 1, 2, 3 on the server, index 2 ends the array here instead of returning
  // the server's 3.
  if (pending || r == TICKET_UPDATE_LIST::kRemoved) return false;
  return serverRead();
}

}  // namespace

// out must point to a variable of the type that valueType names, because it is passed on untyped.
bool ParentBasePropertyAdapter::ReadValueAt(bool pending, int type, int id, const char* key, int valueType,
                                            void* out, int index) {
  return ReadElement(
      pending, [&] { return m_PendingList->GetParameter(type, id, key, valueType, out, index); },
      [&] { return m_Link->GetValue(type, id, key, valueType, out, index) == 1; });
}

bool ParentBasePropertyAdapter::ReadStringAt(bool pending, int type, int id, const char* key, wxString& out,
                                             int index) {
  return ReadElement(
      pending, [&] { return m_PendingList->GetString(type, id, key, out, index); },
      [&] { return m_Link->GetStringValue(type, id, key, out, index) == 1; });
}

template <class T>
bool ParentBasePropertyAdapter::ReadElements(int type, int id, const char* key, int valueType, wxVector<T>& out) {
  out.clear();
  // Asked once for the whole array, so that every element comes from the same source.
  const bool pending = m_PendingList->IsKeyPending(type, id, key);
  for (int i = 0;; ++i) {
    T value{};
    // There is no count to read beforehand: the first index that can't be read is the end. False
    // as result means no elements, whether the key is missing or its array is empty.
    if (!ReadValueAt(pending, type, id, key, valueType, &value, i)) break;
    out.push_back(value);
  }
  return !out.empty();
}

bool ParentBasePropertyAdapter::GetIntVector(int type, int id, const char* key, wxVector<int>& out) {
  return ReadElements(type, id, key, STICKET_TYPE_INT, out);
}
// Works on the adapter's ticket. Unlike GetIntArray without a ticket, it reports false when
// nothing was found.
bool ParentBasePropertyAdapter::GetIntVector(const char* key, wxVector<int>& out) {
  return GetIntVector(m_TicketType, m_TicketId, key, out);
}
bool ParentBasePropertyAdapter::GetDoubleVector(int type, int id, const char* key, wxVector<double>& out) {
  return ReadElements(type, id, key, STICKET_TYPE_DOUBLE, out);
}
bool ParentBasePropertyAdapter::GetDoubleVector(const char* key, wxVector<double>& out) {
  return GetDoubleVector(m_TicketType, m_TicketId, key, out);
}

bool ParentBasePropertyAdapter::GetStringValues(int type, int id, const char* key, wxArrayString& out) {
  out.clear();
  const bool pending = m_PendingList->IsKeyPending(type, id, key);
  for (int i = 0;; ++i) {
    wxString text;
    // Empty texts inside the array are kept, since only a failed read ends the loop; dropping them
    // would shift the indexes of later elements.
    if (!ReadStringAt(pending, type, id, key, text, i)) break;
    out.Add(text);
  }
  return !out.empty();
}
bool ParentBasePropertyAdapter::GetStringValues(const char* key, wxArrayString& out) {
  return GetStringValues(m_TicketType, m_TicketId, key, out);
}

// value must point to an int32_t, a double or a zero-terminated UTF-8 text, according to
// valueType. The result is the index of the first match, or -1 at the end of the array or for
// other types. Pending arrays hide the server's, as in the vector readers.
int ParentBasePropertyAdapter::FindValueIndex(int type, int id, const char* key, int valueType, const void* value,
                                              bool caseSensitive) {
  const bool pending = m_PendingList->IsKeyPending(type, id, key);
  for (int i = 0;; ++i) {
    if (valueType == STICKET_TYPE_INT || valueType == STICKET_TYPE_DOUBLE) {
      int32_t asInt = 0;
      double asDouble = 0;
      void* out = valueType == STICKET_TYPE_INT ? static_cast<void*>(&asInt) : static_cast<void*>(&asDouble);
      if (!ReadValueAt(pending, type, id, key, valueType, out, i)) return -1;
      // Doubles are compared exactly, so a value that went through a calculation may not be found.
      if (valueType == STICKET_TYPE_INT ? asInt == *static_cast<const int32_t*>(value)
                                        : asDouble == *static_cast<const double*>(value))
        return i;
    } else if (valueType == STICKET_TYPE_STRING) {
      wxString text;
      if (!ReadStringAt(pending, type, id, key, text, i)) return -1;
      // Converted because the wanted text is UTF-8. The comparison without case works on bytes, so
      // letters outside ASCII may not match their other case.
      const std::string element = text.utf8_string();
      const char* wanted = static_cast<const char*>(value);
      if (caseSensitive ? element == wanted : strcasecmp(element.c_str(), wanted) == 0) return i;
    } else {
      return -1;
    }
  }
}

int ParentBasePropertyAdapter::FindValueIndex(const char* key, int valueType, const void* value, bool caseSensitive) {
  return FindValueIndex(m_TicketType, m_TicketId, key, valueType, value, caseSensitive);
}

int ParentBasePropertyAdapter::FindIntIndex(int type, int id, const char* key, int value) {
  return FindValueIndex(type, id, key, STICKET_TYPE_INT, &value, true);
}

// Same search as FindValueIndex, but it compares wxString objects directly and needs no conversion
// to UTF-8.
int ParentBasePropertyAdapter::FindStringIndex(int type, int id, const char* key, const wxString& value,
                                               bool caseSensitive) {
  const bool pending = m_PendingList->IsKeyPending(type, id, key);
  for (int i = 0;; ++i) {
    wxString text;
    if (!ReadStringAt(pending, type, id, key, text, i)) return -1;
    if (text.IsSameAs(value, caseSensitive)) return i;
  }
}

// ---- writes

bool ParentBasePropertyAdapter::SetIntValue(int type, int id, const char* key, int value, int index) {
  // Only the pending list is changed; nothing is sent to the server here. The last argument asks
  // the list to notify about the change.
  return m_PendingList->SetParameter(type, id, key, STICKET_TYPE_INT, &value, index, true);
}
// The only setter of a single value that lets the caller suppress the notification, which helps
// when several values change together.
bool ParentBasePropertyAdapter::SetIntValue(const char* key, int value, int index, bool notify) {
  return m_PendingList->SetParameter(m_TicketType, m_TicketId, key, STICKET_TYPE_INT, &value, index, notify);
}
bool ParentBasePropertyAdapter::SetDoubleValue(int type, int id, const char* key, double value, int index) {
  return m_PendingList->SetParameter(type, id, key, STICKET_TYPE_DOUBLE, &value, index, true);
}
bool ParentBasePropertyAdapter::SetDoubleValue(const char* key, double value, int index) {
  return SetDoubleValue(m_TicketType, m_TicketId, key, value, index);
}
bool ParentBasePropertyAdapter::SetStringValue(int type, int id, const char* key, const wxString& value, int index) {
  // Text is handed to the list as wide characters, not as the UTF-8 that FindValueIndex expects.
  return m_PendingList->SetParameter(type, id, key, STICKET_TYPE_STRING, value.wc_str(), index, true);
}
bool ParentBasePropertyAdapter::SetStringValue(const char* key, const wxString& value, int index) {
  return SetStringValue(m_TicketType, m_TicketId, key, value, index);
}
bool ParentBasePropertyAdapter::SetBoolValue(int type, int id, const char* key, bool value, int index) {
  // Stored as integer 1 or 0, which is the form GetBoolValue reads.
  return SetIntValue(type, id, key, value ? 1 : 0, index);
}
bool ParentBasePropertyAdapter::SetBoolValue(const char* key, bool value, int index) {
  return SetBoolValue(m_TicketType, m_TicketId, key, value, index);
}
bool ParentBasePropertyAdapter::RemoveValue(int type, int id, const char* key, int index, bool notify) {
  // The removal is itself a pending entry. From then on the getters return their defaults,
  // although the server may still hold the value.
  return m_PendingList->SetParameter(type, id, key, STICKET_TYPE_NONE, nullptr, index, notify);
}
bool ParentBasePropertyAdapter::RemoveValue(const char* key, int index) {
  return RemoveValue(m_TicketType, m_TicketId, key, index, true);
}

namespace {

// Removes the key, appends every element, then tells the views once that the array changed.
template <class Element, class Add>
bool ReplaceArray(TICKET_UPDATE_LIST* list, int type, int id, const char* key, std::size_t count, Add add) {
  // The old array has to go first: replacing five elements by two would otherwise leave old ones
  // among the new. Views aren't told yet, or they would redraw with an empty array. With a count
  // of 0 the key simply stays removed.
  list->SetParameter(type, id, key, STICKET_TYPE_NONE, nullptr, -1, false);
  for (std::size_t i = 0; i < count; ++i) add(i);
  // The callback is optional. It runs after the last element, so a view that reads the key from
  // within it finds the complete array.
  if (TICKET_UPDATE_LIST::ChangedCallback callback = list->GetChangedCallback())
    callback(type, id, key, STICKET_TYPE_ARRAY, nullptr);
  return true;
}

}  // namespace

bool ParentBasePropertyAdapter::SetIntVector(int type, int id, const char* key, const wxVector<int>& values) {
  return ReplaceArray<int>(m_PendingList, type, id, key, values.size(), [&](std::size_t i) {
    int v = values[i];
    // Index -2 appends to the array, and the notification is off because ReplaceArray sends a
    // single one at the end.
    m_PendingList->SetParameter(type, id, key, STICKET_TYPE_INT, &v, -2, false);
  });
}
bool ParentBasePropertyAdapter::SetIntVector(const char* key, const wxVector<int>& values) {
  return SetIntVector(m_TicketType, m_TicketId, key, values);
}
bool ParentBasePropertyAdapter::SetDoubleVector(int type, int id, const char* key, const std::vector<double>& values) {
  return ReplaceArray<double>(m_PendingList, type, id, key, values.size(), [&](std::size_t i) {
    double v = values[i];
    m_PendingList->SetParameter(type, id, key, STICKET_TYPE_DOUBLE, &v, -2, false);
  });
}
bool ParentBasePropertyAdapter::SetDoubleVector(const char* key, const wxVector<double>& values) {
  // Copies the elements, because the overload that does the work takes a std::vector.
  return SetDoubleVector(m_TicketType, m_TicketId, key, std::vector<double>(values.begin(), values.end()));
}
bool ParentBasePropertyAdapter::SetStringArray(int type, int id, const char* key, const std::vector<wxString>& values) {
  return ReplaceArray<wxString>(m_PendingList, type, id, key, values.size(), [&](std::size_t i) {
    // The wide text belongs to values[i], which stays unchanged during the call.
    m_PendingList->SetParameter(type, id, key, STICKET_TYPE_STRING, values[i].wc_str(), -2, false);
  });
}
bool ParentBasePropertyAdapter::SetStringArray(const char* key, const wxArrayString& values) {
  return SetStringArray(m_TicketType, m_TicketId, key, std::vector<wxString>(values.begin(), values.end()));
}

namespace {

// Calls write for every child of a parent or lone job (ids read from the server).
template <class Write>
void ForEachChild(ParentBasePropertyAdapter& adapter, CDravixLink* link, int jobId, Write write) {
  // A child has no children of its own to serve, so for a ticket with a parent nothing is written
  // here and the caller changes just that ticket.
  if (adapter.GetIntValue("General/ParentID", -1) != -1) return;
  int64_t count = 0;
  // Read as an array with index -1, the key delivers the number of its elements. If that fails,
  // the job is treated as having no children.
  if (link->GetValue(TT_JOB, jobId, "General/ChildIDs", STICKET_TYPE_ARRAY, &count, -1) != 1) return;
  for (int i = 0; i < count; ++i) {
    int child = -1;
    // Ids that can't be read or are negative are skipped, and the loop goes on with the next
    // child.
    if (link->GetIntValueAt(TT_JOB, jobId, "General/ChildIDs", &child, i) == 1 && child >= 0) write(child);
  }
}

}  // namespace

bool ParentBasePropertyAdapter::SetIntValueWithChildren(const char* key, int value, int index) {
  // Children are changed first and the own ticket last. The result covers the own ticket only, so
  // a failed write to a child isn't reported. The double, text and removal variants below follow
  // the same pattern.
  ForEachChild(*this, m_Link, m_TicketId, [&](int child) { SetIntValue(m_TicketType, child, key, value, index); });
  return SetIntValue(m_TicketType, m_TicketId, key, value, -1);
}
bool ParentBasePropertyAdapter::SetDoubleValueWithChildren(const char* key, double value, int index) {
  ForEachChild(*this, m_Link, m_TicketId, [&](int child) { SetDoubleValue(m_TicketType, child, key, value, index); });
  return SetDoubleValue(m_TicketType, m_TicketId, key, value, -1);
}
bool ParentBasePropertyAdapter::SetStringValueWithChildren(const char* key, const wxString& value, int index) {
  ForEachChild(*this, m_Link, m_TicketId, [&](int child) { SetStringValue(m_TicketType, child, key, value, index); });
  return SetStringValue(m_TicketType, m_TicketId, key, value, -1);
}
bool ParentBasePropertyAdapter::RemoveValueWithChildren(const char* key, int index) {
  // Each child gets its own pending removal, so its getters fall back to defaults like those of
  // the parent.
  ForEachChild(*this, m_Link, m_TicketId, [&](int child) { RemoveValue(m_TicketType, child, key, index, true); });
  return RemoveValue(m_TicketType, m_TicketId, key, index, true);
}

// Concerns pending entries only; changes made on the server by others don't show here.
// HasAnyChanges asks the same for the whole list, not for one ticket.
bool ParentBasePropertyAdapter::HasChanges(int type, int id) { return !m_PendingList->HasNoChanges(type, id); }
bool ParentBasePropertyAdapter::HasChanges(const TICKET_UPDATE_LIST::Tickets& tickets) {
  return !m_PendingList->HasNoChanges(tickets);
}
bool ParentBasePropertyAdapter::HasAnyChanges() { return !m_PendingList->IsEmpty(); }
// Affects what the getters return, since they prefer pending values over those of the server.
bool ParentBasePropertyAdapter::DropChanges(int type, int id) { return m_PendingList->Discard(type, id); }
