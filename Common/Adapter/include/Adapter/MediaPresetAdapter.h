#pragma once
// One media preset (TT_MEDIAPRESET): its name, device, paper profile, print direction, visual
// correction and its mapping to an external medium. Never attached: every call names
// (17, preset id). Setters stay pending; the default flag, a rename and a mapping go to the
// server at once.
#include <wx/arrstr.h>
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CMediaPresetAdapter : public BasePropertyAdapter {
 public:
  explicit CMediaPresetAdapter(int mediaPresetId);
  ~CMediaPresetAdapter() override = default;

  wxString GetName();
  void SetName(const wxString& name);
  // Immediate, on any preset; true when the server took the name.
  bool Rename(int mediaPresetId, const wxString& name);
  int GetConnectedPrinterId();
  int GetPreviousPrinterId();
  bool IsDefault();
  // Immediate; true when the server took the flag.
  bool SetDefault(bool isDefault);
  wxString GetUniqueIdOf(int mediaPresetId);
  int GetModelGroupId();
  void SetBPLPath(const wxString& path);
  int GetPrintDirection();
  void SetPrintDirection(int direction);
  wxString GetExternalMediaProductId();
  bool IsExternalMediaMapped() { return !GetExternalMediaProductId().empty(); }
  wxString GetPresetString(const char* key, const wxString& defaultValue);
  // Pending removal of the whole key.
  void RemoveValue(const char* key);

  // The paper profile of the preset's group with the preset's path, ignoring case; -1 when none.
  int GetLinearisationId();
  double GetMaxMediaWidth();
  double GetMaxMediaHeight();
  bool IsRoll();
  bool IsSheet();

  // The file name of the visual-correction path.
  wxString GetVisualCorrection();
  // The system's visual corrections: full paths and their file names.
  void GetVisualCorrections(wxArrayString& names, wxArrayString& paths);
  // An empty path turns the correction off.
  void SetVisualCorrection(const wxString& path);

  // Maps the preset to the external medium (TT_EXTERNALMEDIA): a new custom paper of the
  // medium's size, the preset renamed after the medium's product id, and the preset's
  // linearisation pairs moved over from the medium it was mapped to. Immediate. False, with the
  // preset unchanged and no custom paper left, when no custom paper could be made or the server
  // did not take the preset's new values. The caller then marks the device's configuration
  // updated.
  bool MapExternalMedia(int externalMediumId);

 private:
  // The printer-info ticket of the preset's printer and paper profile.
  int PrinterInfoId();

  const int m_PresetId;
};
