#pragma once
// The operations on several media presets at once: ids, unique names, copies to a device,
// duplicates beside their source and the presets the device's workflows use. New presets are
// created on the server at once.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CMediaPresetHelper : public BasePropertyAdapter {
 public:
  void GetMediaPresetIDs(std::vector<int>& ids);
  void GetMediaPresetIDsOfPrinter(int deviceId, std::vector<int>& ids);
  // base, or base_(n) when a preset of the device already has the name.
  wxString MakeUniqueMediaPresetName(int deviceId, const wxString& base);
  // A copy on the device under the name; its id, or -1.
  int CopyMediaPreset(const wxString& name, int mediaPresetId, int deviceId);
  // A copy of each preset on its own device under a new name, without the external-media
  // mapping; one id (or -1) per input.
  void DuplicateMediaPresets(const std::vector<int>& mediaPresetIds, std::vector<int>& newIds);
  // Appends, in input order, the presets a workflow of the device uses.
  void GetPresetsInUse(int deviceId, const std::vector<int>& mediaPresetIds, std::vector<int>& inUse);
};
