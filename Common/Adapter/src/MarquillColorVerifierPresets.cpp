// Tolerance presets of the colour verifier and the comparison values a strip carries.
#include "Adapter/MarquillColorVerifierAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "VerifierKeys.h"

using verifier::MeasurementKey;

namespace {

// Negative and 0 both mean no PSD, and GetFograPSDPreset gives -1 for a missing key.
bool IsPsdPreset(int fograPsdPreset) { return fograPsdPreset > 0; }

}  // namespace

// The array holds raw pointers and owns what they point to: the old entries are deleted before the
// refill, so they must come from new, and no pointer to one may be kept across this call.
void MarquillColorVerifierAdapter::GetVerifierPresetList(ItemListArray& presets) {
  for (ItemListEntry* item : presets) delete item;
  presets.Clear();
  GetVerifierPresets(TT_VERIFIERPRESET, "PresetID", "Name", &presets, -1, -1);
}

// Takes two writes, since the ticket's id is known only once it exists: the first creates the
// preset with the caller's values, the second merges the list again with PresetID added. The
// caller's list keeps that extra entry.
bool MarquillColorVerifierAdapter::CreatePreset(SETMULTIPAR_LIST& list) {
  const int32_t id = CreateNextTicketAndMerge(TT_VERIFIERPRESET, list);
  if (id == -1) return false;
  list.Add("PresetID", STICKET_TYPE_INT, &id, -1);
  if (Merge(TT_VERIFIERPRESET, id, list)) return true;
  // A preset without its own id is not made: the ticket goes again, the reason stays the write's.
  UndoKeepingFailure([&] { DeleteTicket(TT_VERIFIERPRESET, id); });
  return false;
}

bool MarquillColorVerifierAdapter::DeletePresets(std::vector<int> presetIds) {
  bool all = true;
  // DeleteTicket stands left of && so that one failure does not stop the rest. An empty list gives
  // true.
  for (const int id : presetIds) all = DeleteTicket(TT_VERIFIERPRESET, id) && all;
  return all;
}

// Looks at both strips of the workflows, not at jobs. An id of 0 or less never counts as used:
// with one workflow holding 5 and 0, asking for 5 gives false and asking for 0 gives true.
bool MarquillColorVerifierAdapter::ArePresetsNotInUse(std::vector<int> presetIds) {
  std::vector<int> workflows;
  GetTicketIDs(TT_WORKFLOW, workflows);
  for (const int workflow : workflows) {
    const int first = GetIntValue(TT_WORKFLOW, workflow, "Workflow/Verify/ComparisonMethod", 0);
    const int second = GetIntValue(TT_WORKFLOW, workflow, "Workflow/Verify/ComparisonMethod2", 0);
    if (first <= 0 && second <= 0) continue;
    for (const int id : presetIds)
      if ((first > 0 && first == id) || (second > 0 && second == id)) return false;
  }
  return true;
}

wxString MarquillColorVerifierAdapter::GetPresetName(int presetId) {
  return GetStringValue(TT_VERIFIERPRESET, presetId, "Name", wxString());
}
int MarquillColorVerifierAdapter::GetShowInClient(int presetId) {
  // -1 tells a preset without the key from one that stores 0.
  return GetIntValue(TT_VERIFIERPRESET, presetId, "ShowInClient", -1);
}
int MarquillColorVerifierAdapter::IsEditable(int presetId) {
  return GetIntValue(TT_VERIFIERPRESET, presetId, "Editable", 0);
}
bool MarquillColorVerifierAdapter::IsUserCreated(int presetId) {
  return GetIntValue(TT_VERIFIERPRESET, presetId, "UserCreated", 0) != 0;
}
int MarquillColorVerifierAdapter::IsUsedForDynamicWedge(int presetId) {
  return GetIntValue(TT_VERIFIERPRESET, presetId, "UsedForDynamicWedge", 0);
}
int MarquillColorVerifierAdapter::GetDeltaEMethod(int presetId) {
  return GetIntValue(TT_VERIFIERPRESET, presetId, "DeltaEMethode", 1);
}
int MarquillColorVerifierAdapter::GetFograPSDPreset(int presetId) {
  return GetIntValue(TT_VERIFIERPRESET, presetId, "FograPSDPreset", -1);
}
void MarquillColorVerifierAdapter::GetDecimalPlaces(int presetId, wxVector<int>& decimals) {
  GetIntVector(TT_VERIFIERPRESET, presetId, "Values/DecimalPlaces", decimals);
}

// Goes by the preset's own FograPSDPreset, while GetCriteriaNamesForStrip goes by the strip's
// PSDPreset, so the two can return different names for one preset.
void MarquillColorVerifierAdapter::GetPresetCriteriaNames(int presetId, wxArrayString& names) {
  const bool psd = IsPsdPreset(GetFograPSDPreset(presetId));
  GetStringValues(TT_VERIFIERPRESET, presetId, psd ? "Values/PSDName" : "Values/Name", names);
}
void MarquillColorVerifierAdapter::GetPresetUsedForResult(int presetId, wxVector<int>& flags) {
  const bool psd = IsPsdPreset(GetFograPSDPreset(presetId));
  GetIntVector(TT_VERIFIERPRESET, presetId, psd ? "Values/UsedForPSDResult" : "Values/UsedForResult", flags);
}
// By the preset's own kind, as its names and flags: the editor shows the three side by side.
void MarquillColorVerifierAdapter::GetPresetValuesArray(int presetId, wxVector<double>& values) {
  const bool psd = IsPsdPreset(GetFograPSDPreset(presetId));
  GetDoubleVector(TT_VERIFIERPRESET, presetId, psd ? "Values/PSDPreset" : "Values/Preset", values);
}
void MarquillColorVerifierAdapter::GetCriteriaNamesForStrip(int presetId, wxArrayString& names, int strip) {
  GetStringValues(TT_VERIFIERPRESET, presetId, IsPsdStrip(strip) ? "Values/PSDName" : "Values/Name", names);
}
// Uses the same strip test as GetCriteriaNamesForStrip, so names and values come from the same set
// as long as the strip's PSD preset is not changed in between.
void MarquillColorVerifierAdapter::GetPresetValuesForStrip(int presetId, wxVector<double>& values, int strip) {
  GetDoubleVector(TT_VERIFIERPRESET, presetId, IsPsdStrip(strip) ? "Values/PSDPreset" : "Values/Preset", values);
}

int MarquillColorVerifierAdapter::GetDecimalPlacesOfValue(int index, int strip) {
  const char* key = IsPsdStrip(strip) ? "Values/PSDDecimal" : "Values/Decimal";
  return GetIntValue(index, MeasurementKey(key, strip).c_str(), -1);
}
// Here and in the next two setters the strip's PSD preset picks the key at the time of the call.
// Changing the preset afterwards leaves the data under the other set of keys.
void MarquillColorVerifierAdapter::SetDecimalPlacesForStrip(const wxVector<int>& decimals, int strip) {
  const char* key = IsPsdStrip(strip) ? "Values/PSDDecimal" : "Values/Decimal";
  SetIntVector(MeasurementKey(key, strip).c_str(), decimals);
}
void MarquillColorVerifierAdapter::SetPresetValuesForStrip(const wxVector<double>& values, int strip) {
  const char* key = IsPsdStrip(strip) ? "Values/PSDPreset" : "Values/Preset";
  SetDoubleVector(MeasurementKey(key, strip).c_str(), values);
}
void MarquillColorVerifierAdapter::SetComparisonCriteriaNames(const wxArrayString& names, int strip) {
  const char* key = IsPsdStrip(strip) ? "Values/PSDName" : "Values/Name";
  SetStringArray(MeasurementKey(key, strip).c_str(), names);
}

// Fills the flags that ResultFlagSource reads for a strip with a negative preset id. Whether the
// strip is PSD comes from this adapter's own ticket, while the flags go to workflowId.
void MarquillColorVerifierAdapter::CopyUsedForResultToWorkflow(int presetId, int workflowId, int strip) {
  if (presetId < 0) return;
  if (IsPsdStrip(strip)) {
    wxVector<int> flags;
    GetIntVector(TT_VERIFIERPRESET, presetId, "Values/UsedForPSDResult", flags);
    SetIntVector(TT_WORKFLOW, workflowId,
                 verifier::StripKey("NoPresetSelected/Values/UsedForPSDResult", strip).c_str(), flags);
    return;
  }
  const std::string key = verifier::StripKey("NoPresetSelected/Values/UsedForResult", strip);
  // Only the non-PSD rows are copied, each at its own index, and a flag the preset lacks is
  // written as 0.
  for (const int row : verifier::kNonPsdRows)
    SetIntValue(TT_WORKFLOW, workflowId, key.c_str(),
                GetIntValue(TT_VERIFIERPRESET, presetId, row, "Values/UsedForResult", 0), row);
}
