#include "Adapter/NameValueMap.h"

#include "Adapter/TicketWrappers.h"

namespace {

template <class ReadName, class ReadValue>
bool Fill(NameValueMap& out, ReadName readName, ReadValue readValue) {
  for (int i = 0;; ++i) {
    wxString name;
    double value = 0;
    if (!readName(name, i) || !readValue(value, i)) break;
    out[name] = value;
  }
  return !out.empty();
}

}  // namespace

bool GetContainerNameValueMap(const ClientContainer* c, int type, int id, const char* nameKey, const char* valueKey,
                              NameValueMap& out) {
  return Fill(
      out, [&](wxString& name, int i) { return GetContainerString(c, type, id, nameKey, name, i); },
      [&](double& value, int i) {
        return c->GetParameter(c->handle, type, id, valueKey, STICKET_TYPE_DOUBLE, &value, i) != 0;
      });
}

bool GetTicketNameValueMap(const STICKET_ACCESS* t, const char* nameKey, const char* valueKey, NameValueMap& out) {
  return Fill(
      out, [&](wxString& name, int i) { return GetTicketString(t, nameKey, name, i); },
      [&](double& value, int i) { return t->GetParameter(t->handle, valueKey, STICKET_TYPE_DOUBLE, &value, i) != 0; });
}
