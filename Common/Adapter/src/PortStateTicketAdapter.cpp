/*
 * Hands out the custom GUI description held by the adapter's current ticket: entries, their
 * sub-items, constraints and an output device id. Entries and sub-items come as parallel arrays,
 * so one index addresses the same item in each array of a group. A caller first fetches the
 * constraint GUIDs and rule ids, then passes them one by one to the filter and rule getters, which
 * build the key from them.
 */
#include "Adapter/PortStateTicketAdapter.h"

#include <string>

#include "Adapter/PrinterOptionsKeys.h"

namespace K = PrinterOptionsKey;

namespace {
// The per-GUID and per-rule keys name their GUID or rule at the end.
std::string KeyOf(const char* family, const wxString& name) { return family + name.utf8_string(); }
}  // namespace

wxVector<int> PortStateTicketAdapter::GetGuiTypes() {
  wxVector<int> types;
  GetIntVector(K::kGuiType, types);
  return types;
}

void PortStateTicketAdapter::GetCustomGui(wxVector<int>& numOfSup, wxArrayString& ids, wxArrayString& labels,
                                          wxArrayString& defaults, wxArrayString& ticketKeys) {
  GetIntVector(K::kGuiCount, numOfSup);
  GetStringValues(K::kGuiId, ids);
  GetStringValues(K::kGuiLabel, labels);
  GetStringValues(K::kGuiDefault, defaults);
  GetStringValues(K::kGuiTicketKey, ticketKeys);
}

// The sub-items of all entries lie in one flat sequence; numOfSup from GetCustomGui tells how many
// belong to each entry.
void PortStateTicketAdapter::GetCustomGuiSupItems(wxArrayString& ids, wxArrayString& labels, wxArrayString& values) {
  GetStringValues(K::kGuiSupId, ids);
  GetStringValues(K::kGuiSupLabel, labels);
  GetStringValues(K::kGuiSupValue, values);
}

void PortStateTicketAdapter::GetConstraints(wxArrayString& guids, wxArrayString& ruleIds, bool& flag) {
  GetStringValues(K::kConstraintGuid, guids);
  GetStringValues(K::kConstraintRuleId, ruleIds);
  flag = m_TicketId == 0;
}

// An empty guid or a null filter returns early and leaves the output as it was.
void PortStateTicketAdapter::GetConstraintFilter(const wxString& guid, wxArrayString* filter) {
  if (guid.empty() || !filter) return;
  GetStringValues(KeyOf(K::kConstraintFilter, guid).c_str(), *filter);
}

void PortStateTicketAdapter::GetConstraintRule(const wxString& ruleId, wxArrayString* keys, wxVector<int>* values,
                                               wxVector<int>* nums) {
  if (ruleId.empty() || !keys || !values || !nums) return;
  // The string made by KeyOf is a temporary that lives until the call ends, so its c_str() must
  // not be kept beyond it.
  GetStringValues(KeyOf(K::kConstraintRuleKey, ruleId).c_str(), *keys);
  GetIntVector(KeyOf(K::kConstraintRuleValue, ruleId).c_str(), *values);
  GetIntVector(KeyOf(K::kConstraintRuleNum, ruleId).c_str(), *nums);
}

wxString PortStateTicketAdapter::GetJdfOutDeviceId() { return GetStringValue("JDF/Out/Device/ID", wxString()); }
