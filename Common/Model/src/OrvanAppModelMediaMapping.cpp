// The mapping of media presets to external media: stored in the preset (its product id) and
// in the external medium (pairs of preset id and linearisation path).
#include <algorithm>

#include "Adapter/EPLs.h"
#include "Adapter/ExternalMedia.h"
#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/MediaPresetHelper.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Model/OrvanAppModel.h"
#include "ServerTickets.h"

namespace {

// The server reads the device's media list again.
void RefreshDeviceOf(int mediaPresetId) {
  // Goes from the preset to its connected printer, whose id is used as the id of the output
  // device.
  COutputDeviceAdapter(CMediaPresetAdapter(mediaPresetId).GetConnectedPrinterId()).SetConfigUpdated();
}

// One flag per medium: a preset of presets carries its product id (a medium without one maps
// to nothing).
void AppendMappings(const std::vector<int>& externalMediaIds, const std::vector<int>& presets,
                    std::vector<bool>& mapped) {
  // The product ids are read once, before the loop over the media. With 50 presets and 10 media
  // that makes 50 preset reads instead of up to 500.
  std::vector<wxString> products;
  for (const int preset : presets) products.push_back(CMediaPresetAdapter(preset).GetExternalMediaProductId());
  // Flags are appended in the order of the media and mapped is not cleared first. Flag i belongs
  // to medium i only if the caller passes an empty vector.
  for (const int medium : externalMediaIds) {
    const wxString product = CEMTHelper(medium).GetProductId();
    // A preset without a mapping has an empty product id too, so without the first test it would
    // match a medium that has none. The comparison ignores case: "AB-1" matches "ab-1".
    mapped.push_back(!product.empty() && std::any_of(products.begin(), products.end(), [&](const wxString& p) {
      return p.IsSameAs(product, false);
    }));
  }
}

}  // namespace

// The device reads its media list again only once the preset changed.
bool COrvanAppModel::MapExternalMedia(int mediaPresetId, int externalMediaId) {
  // Both tickets must be on the server before the preset is written. If either is absent, the
  // result is false and nothing changes.
  if (!OnServer(TT_MEDIAPRESET, mediaPresetId) || !OnServer(TT_EXTERNALMEDIA, externalMediaId)) return false;
  if (!CMediaPresetAdapter(mediaPresetId).MapExternalMedia(externalMediaId)) return false;
  RefreshDeviceOf(mediaPresetId);
  return true;
}

bool COrvanAppModel::IsExternalMediaMapped(int mediaPresetId) {
  return CMediaPresetAdapter(mediaPresetId).IsExternalMediaMapped();
}

// Writes the medium's side of the mapping, where MapExternalMedia writes the preset's side. A
// ticket that is not on the server ends the call without a sign to the caller.
void COrvanAppModel::MapExternalMediaToPreset(int mediaPresetId, int externalMediaId,
                                              const std::vector<int>& linearisationIds) {
  if (!OnServer(TT_MEDIAPRESET, mediaPresetId) || !OnServer(TT_EXTERNALMEDIA, externalMediaId)) return;
  CEMTHelper medium(externalMediaId);
  // The preset's old pairs go first, so the new list replaces them: after linearisations 1 and 2,
  // a call with 3 and 4 leaves 3 and 4, not all four.
  medium.RemoveMediaPreset(mediaPresetId);
  medium.AddMediaPresetLinearisations(mediaPresetId, linearisationIds);
  RefreshDeviceOf(mediaPresetId);
}

// Returns -1 for a preset without a product id, which GetMediaPresetMappedLinearisations takes as
// "not mapped".
int COrvanAppModel::GetExternalMediaIdOfPreset(int mediaPresetId) {
  const wxString product = CMediaPresetAdapter(mediaPresetId).GetExternalMediaProductId();
  return product.empty() ? -1 : CEMT(product).GetId();
}

// Asks the medium about its stored presets, while GetExternalMediaPresetMappingsForDevice compares
// product ids. The two read different sides of the mapping.
bool COrvanAppModel::IsExternalMediaMappedForDevice(int externalMediaId, int deviceId) {
  std::vector<int> presets;
  CMediaPresetHelper().GetMediaPresetIDsOfPrinter(deviceId, presets);
  return CEMTHelper(externalMediaId).IsMappedToAnyMediaPreset(presets);
}

void COrvanAppModel::GetExternalMediaPresetMappings(const std::vector<int>& externalMediaIds,
                                                    std::vector<bool>& mapped) {
  std::vector<int> presets;
  CMediaPresetHelper().GetMediaPresetIDs(presets);
  AppendMappings(externalMediaIds, presets, mapped);
}

void COrvanAppModel::GetExternalMediaPresetMappingsForDevice(const std::vector<int>& externalMediaIds, int deviceId,
                                                             std::vector<bool>& mapped) {
  std::vector<int> presets;
  CMediaPresetHelper().GetMediaPresetIDsOfPrinter(deviceId, presets);
  AppendMappings(externalMediaIds, presets, mapped);
}

void COrvanAppModel::DeleteExternalMedia(std::vector<int>& ids) { CEMTs().DeleteExternalMedia(ids); }

void COrvanAppModel::GetMediaPresetMappedLinearisations(int mediaPresetId, std::vector<int>& linearisationIds) {
  CMediaPresetAdapter preset(mediaPresetId);
  const int medium = GetExternalMediaIdOfPreset(mediaPresetId);
  // Without a medium the caller's list is left as it was, not emptied.
  if (medium == -1) return;
  std::vector<wxString> paths;
  CEMTHelper(medium).GetMediaPresetPaths(mediaPresetId, paths);
  CEPLs linearisations(preset.GetModelGroupId());
  // The paths are looked up within the preset's own model group. Each path adds one entry in
  // order, and the result of the lookup is kept whatever it is.
  for (const wxString& path : paths) linearisationIds.push_back(linearisations.FindLinearisationByPath(path));
}
