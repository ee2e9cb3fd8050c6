// The constraint rules of the custom-GUI description: which rule holds for the current print
// settings, and what its filter lets the constrained control offer.
#include <memory>

#include "DescriptionBounds.h"
#include "PrinterSpecial/SpecialCustomGui.h"

namespace {

// Reads the rules in the order of their ids, which EvaluateRules depends on because it stops at
// the first rule that holds.
std::vector<std::unique_ptr<CG_Rule>> ReadRules(CQorvikSpecialCustomGui& tab, const wxArrayString& ruleIds) {
  std::vector<std::unique_ptr<CG_Rule>> rules;
  for (const wxString& ruleId : ruleIds) {
    wxArrayString keys;
    wxVector<int> values, counts;
    tab.GetConstraintRule(ruleId, keys, values, counts);
    auto rule = std::make_unique<CG_Rule>();
    rule->name = ruleId;
    // The tab delivers the values of all conditions as one flat list. With counts 2, 1 and values
    // 4, 5, 7 the first key gets 4 and 5, the second gets 7.
    const auto taken = DescriptionBounds::RuleConditionValues(
        keys.size(), std::vector<int>(counts.begin(), counts.end()), std::vector<int>(values.begin(), values.end()));
    for (size_t k = 0; k < keys.size(); ++k) {
      auto condition = std::make_unique<CG_RuleKeyValues>();
      condition->key = keys[k];
      for (const int value : taken[k]) condition->values.push_back(value);
      rule->conditions.push_back(std::move(condition));
    }
    rules.push_back(std::move(rule));
  }
  return rules;
}

}  // namespace

// Returns the name of the first rule whose conditions all match the current settings, or an empty
// string when none does.
wxString CQorvikSpecialCustomGui::EvaluateRules(bool* rulesInForce) {
  if (rulesInForce) *rulesInForce = false;
  if (m_rulesDisabled || m_constraintGuids.empty() || m_ruleIds.empty()) return {};
  const auto rules = ReadRules(*this, m_ruleIds);
  if (rules.empty()) return {};
  double resolutionX = 0, resolutionY = 0;
  // A setting that GetMediaAndResolution does not fill in stays at -1 and is compared as such.
  int colorMode = -1, quality = -1, mediaType = -1, dotSize = -1;
  GetMediaAndResolution(resolutionX, resolutionY, colorMode, quality, mediaType, dotSize);
  if (resolutionX <= 0 || resolutionY <= 0) return {};
  const auto current = [&](const wxString& key) {
    // Conditions hold whole numbers, so a fraction of the resolution is cut off before comparing.
    if (key == "Output/Prn/Printer/ResolutionX") return static_cast<int>(resolutionX);
    if (key == "Output/Prn/Printer/ResolutionY") return static_cast<int>(resolutionY);
    if (key == "Output/Prn/Printer/OutputColorMode") return colorMode;
    if (key == "Output/Prn/Specific/PrintQuality") return quality;
    if (key == "Output/Prn/Media/Spec/TypeID") return mediaType;
    if (key == "Output/Prn/Specific/DotSize") return dotSize;
    return GetIntValue(key, -1);
  };
  for (const auto& rule : rules) {
    // Conditions are joined by "and", the values within one by "or". A rule without conditions
    // therefore holds at once, while a condition whose value list is empty can never be met.
    bool holds = true;
    for (const auto& condition : rule->conditions) {
      const int value = current(condition->key);
      bool found = false;
      for (const int allowed : condition->values) found = found || allowed == value;
      if (!found) {
        holds = false;
        break;
      }
    }
    if (holds) return rule->name;
  }
  return {};
}

// The filter is a flat list in which each group is preceded by its length: "2", "A", "B", "1", "C"
// gives the groups A, B and C alone.
std::vector<std::vector<wxString>> CQorvikSpecialCustomGui::BuildRuleFilterGroups(const wxString& ruleId) {
  std::vector<std::vector<wxString>> groups;
  if (ruleId.empty()) return groups;
  wxArrayString filter;
  GetConstraintFilter(ruleId, filter);
  size_t i = 0;
  while (i < filter.size()) {
    const int count = ParseInt(filter[i], 0);
    std::vector<wxString> group;
    // A count larger than the rest of the list takes only what is there; the step below then moves
    // past the end and the loop stops.
    for (int k = 1; k <= count && i + k < filter.size(); ++k) group.push_back(filter[i + k]);
    groups.push_back(std::move(group));
    // A count of zero or less adds an empty group and moves on by one, which keeps the loop from
    // standing still.
    i += count > 0 ? static_cast<size_t>(count) + 1 : 1;
  }
  return groups;
}

// Returns 0 for an entry other than the first constrained one and for a value that leads one of
// the filter groups, otherwise 2. Later texts of a group are not compared, and without groups each
// value of the constrained entry gets 2.
int CQorvikSpecialCustomGui::IsValueAllowed(const wxString& entryId, const wxString& value) {
  if (m_constraintGuids.empty() || entryId != m_constraintGuids[0]) return 0;
  for (const auto& group : m_ruleFilterGroups)
    if (!group.empty() && group.front() == value) return 0;
  return 2;
}
