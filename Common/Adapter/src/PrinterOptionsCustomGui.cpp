// The custom-GUI description of the printer: entries, sub-items, constraints and meta entries.
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/PrinterOptionsKeys.h"
#include "Adapter/TicketTypes.h"

namespace K = PrinterOptionsKey;

// The position in the result is the entry's index, the same one the arrays of GetCustomGuiEntries
// use.
wxVector<int> QorvikMediaSpecialSettingsAdapter::GetCustomGuiTypes() {
  wxVector<int> types;
  GetIntVector(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), K::kGuiType, types);
  return types;
}

// If one output pointer is null, none of the outputs is filled.
void QorvikMediaSpecialSettingsAdapter::GetCustomGuiEntries(wxVector<int>* numOfSup, wxArrayString* ids,
                                                            wxArrayString* labels, wxArrayString* defaults,
                                                            wxArrayString* ticketKeys) {
  if (!numOfSup || !ids || !labels || !defaults || !ticketKeys) return;
  // The id is fetched once, so all five arrays come from the same ticket and their indices agree.
  const int id = GetSpecialSettingsTicketID();
  GetIntVector(TT_PRINTEROPTIONS, id, K::kGuiCount, *numOfSup);
  GetStringValues(TT_PRINTEROPTIONS, id, K::kGuiId, *ids);
  GetStringValues(TT_PRINTEROPTIONS, id, K::kGuiLabel, *labels);
  GetStringValues(TT_PRINTEROPTIONS, id, K::kGuiDefault, *defaults);
  GetStringValues(TT_PRINTEROPTIONS, id, K::kGuiTicketKey, *ticketKeys);
}

// Returns the sub-items of all entries as one flat sequence; the numOfSup counts of
// GetCustomGuiEntries are needed to split it.
void QorvikMediaSpecialSettingsAdapter::GetCustomGuiSupportedItems(wxArrayString* ids, wxArrayString* labels,
                                                                   wxArrayString* values) {
  if (!ids || !labels || !values) return;
  const int id = GetSpecialSettingsTicketID();
  GetStringValues(TT_PRINTEROPTIONS, id, K::kGuiSupId, *ids);
  GetStringValues(TT_PRINTEROPTIONS, id, K::kGuiSupLabel, *labels);
  GetStringValues(TT_PRINTEROPTIONS, id, K::kGuiSupValue, *values);
}

// The changed flag is always set to false here, and the ids returned serve as arguments for the
// filter and rule getters below.
void QorvikMediaSpecialSettingsAdapter::GetCustomGuiConstraintRules(wxArrayString* guids, wxArrayString* ruleIds,
                                                                    bool* changed) {
  if (!guids || !ruleIds || !changed) return;
  const int id = GetSpecialSettingsTicketID();
  GetStringValues(TT_PRINTEROPTIONS, id, K::kConstraintGuid, *guids);
  GetStringValues(TT_PRINTEROPTIONS, id, K::kConstraintRuleId, *ruleIds);
  *changed = false;
}

void QorvikMediaSpecialSettingsAdapter::GetCustomGuiConstraintFilter(const wxString& guid, wxArrayString* values) {
  if (guid.empty() || !values) return;
  // The converted key is a temporary buffer that lasts until the call returns, so it is built
  // inside the argument list.
  GetStringValues(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(),
                  (wxString(K::kConstraintFilter) + guid).utf8_str(), *values);
}

// The rule id is appended to three key families, which gives the keys, values and numbers of that
// one rule.
void QorvikMediaSpecialSettingsAdapter::GetCustomGuiConstraintRule(const wxString& rule, wxArrayString* keys,
                                                                   wxVector<int>* values, wxVector<int>* nums) {
  if (rule.empty() || !keys || !values || !nums) return;
  const int id = GetSpecialSettingsTicketID();
  GetStringValues(TT_PRINTEROPTIONS, id, (wxString(K::kConstraintRuleKey) + rule).utf8_str(), *keys);
  GetIntVector(TT_PRINTEROPTIONS, id, (wxString(K::kConstraintRuleValue) + rule).utf8_str(), *values);
  GetIntVector(TT_PRINTEROPTIONS, id, (wxString(K::kConstraintRuleNum) + rule).utf8_str(), *nums);
}

namespace {
// Where the sub-items of the first entry editing a key lie; found false when there is none or
// the description has no sub-item values at all.
struct EntryItems {
  bool found = false;
  // Index of the entry among all entries; it has meaning only when found is true.
  std::size_t entry = 0;
  // Start and count within the flat sub-item arrays. It is not checked against the length of
  // values, so users of it must do that.
  FlatRange range;
  std::vector<wxString> values;
};
}  // namespace

// Looks up the entry by ticket key, then derives its range from the sub-item counts of the
// entries. Each early return leaves found false, so callers test that before touching the range.
static EntryItems FindEntryItems(QorvikMediaSpecialSettingsAdapter& adapter, const wxString& ticketKey) {
  EntryItems items;
  std::vector<wxString> keys;
  if (!adapter.GetSpecialSettingsStringArray(K::kGuiTicketKey, keys)) return items;
  std::size_t i = 0;
  while (i < keys.size() && keys[i] != ticketKey) ++i;
  if (i == keys.size()) return items;
  std::vector<int> counts;
  // The count array may be shorter than the key array; an entry without a count has no range to
  // compute.
  if (!adapter.GetSpecialSettingsIntArray(K::kGuiCount, counts) || i >= counts.size()) return items;
  if (!adapter.GetSpecialSettingsStringArray(K::kGuiSupValue, items.values)) return items;
  // Set only after all three arrays were read, so a true found implies usable values.
  items.found = true;
  items.entry = i;
  items.range = FlatRangeOf(counts, i);
  return items;
}

// An unknown key gives an empty list, and so does an entry without sub-items.
std::vector<wxString> QorvikMediaSpecialSettingsAdapter::GetCustomGuiSupportedValues(const wxString& ticketKey) {
  const EntryItems items = FindEntryItems(*this, ticketKey);
  std::vector<wxString> out;
  if (!items.found) return out;
  for (std::size_t k = items.range.start; k < std::size_t(items.range.start + items.range.count); ++k) {
    // Values that end early cut the list short: start 2 and count 3 over 4 values give values 2
    // and 3.
    if (k >= items.values.size()) break;
    out.push_back(items.values[k]);
  }
  return out;
}

// Choice entries have a label per sub-item; for other kinds the value at the range start is
// returned as the single label.
std::vector<wxString> QorvikMediaSpecialSettingsAdapter::GetCustomGuiSupportedLabels(const wxString& ticketKey) {
  const EntryItems items = FindEntryItems(*this, ticketKey);
  if (!items.found) return {};
  const std::size_t start = items.range.start;
  const std::size_t end = start + items.range.count;
  // Reads just the type at this entry's index and not the whole type array.
  const int kind = GetIntValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), static_cast<int>(items.entry),
                               K::kGuiType, 0);
  if (kind == CG_GUI_CHOICE || kind == CG_GUI_CHOICE_TEXT) {
    std::vector<wxString> labels;
    // Unlike the values, labels are not cut short: if the array ends before the range does, none
    // are returned. The check also keeps the iterators below within bounds.
    if (!GetSpecialSettingsStringArray(K::kGuiSupLabel, labels) || labels.size() < end) return {};
    return std::vector<wxString>(labels.begin() + start, labels.begin() + end);
  }
  if (start >= items.values.size()) return {};
  return {items.values[start]};
}

// Constraints are stored as entries of their own whose ticket key is the prefix plus an optional
// group. Name "a" in group "g" is looked up as prefix + "g/a", without a group as prefix + "a".
std::vector<wxString> QorvikMediaSpecialSettingsAdapter::GetCustomGuiConstraint(const wxString& name,
                                                                                const wxString& group) {
  const wxString prefix(K::kMetaConstraints);
  return GetCustomGuiSupportedValues(group.empty() ? prefix + name : prefix + group + "/" + name);
}

// The layer names are the sub-item values of one meta entry, so they take the same path as
// ordinary supported values.
std::vector<wxString> QorvikMediaSpecialSettingsAdapter::GetCustomGuiQualityLayerNames() {
  return GetCustomGuiSupportedValues(K::kMetaLayerNames);
}
