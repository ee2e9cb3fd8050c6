#pragma once
// The contour-cut settings of one job or workflow ticket: the switch, the named cut settings
// (parallel lists, entry i of each belongs to the name at index i), the separations that carry
// the cut lines, the cutter, what the input file declared and the medium of the output device.
//
// List reads into a std::vector replace the output only when the key can be read (those noted
// as cleared first empty it before) and answer true. Reads into a wxArrayString or wxVector
// empty the output and read up to the first missing element; true when any was read.
// Indexed setters write at the index given; -2 appends.
#include <cstdint>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/PropertyAdapter.h"

class CutMarkAdapter : public BasePropertyAdapter {
 public:
  CutMarkAdapter() = default;
  ~CutMarkAdapter() override = default;
  // (TT_JOB, job id) or (TT_WORKFLOW, workflow id).
  virtual void Attach(int ticketType, int ticketId);

  int GetContourCutActive();
  void SetContourCutActive(const int& value);
  int GetContourCutLevel1BoxToCut();
  void SetContourCutLevel1BoxToCut(const int& value);
  int GetContourCutValueChange();
  void SetContourCutValueChange(int value);
  int GetInputFileType();
  wxString GetMediaName();
  double GetMediaWidth();
  double GetMediaHeight();
  double GetMediaThickness();

  bool GetContourCutSeparationNames(wxArrayString& names);
  // Replaces the whole list.
  void SetContourCutSeparationNames(const wxArrayString& names);
  // Cleared first.
  bool GetInputContourCutMethods(std::vector<wxString>& methods);
  bool GetInputZccCutModes(std::vector<wxString>& modes);
  bool GetInputSpotColors(wxArrayString& names);
  bool GetInputSpotColorDefined(wxVector<int>& flags);
  bool GetInputSpotColorsAsRGB(wxVector<int>& colours);

  bool GetContourCutNames(std::vector<wxString>& names);
  void SetContourCutName(const wxString& name, int index);
  bool GetContourCutMethods(std::vector<wxString>& methods);
  void SetContourCutMethod(const wxString& method, int index);
  bool GetZccCutModes(std::vector<wxString>& modes);
  void SetZccCutMode(const wxString& mode, int index);
  // Cleared first.
  bool GetZccHasAdvancedSettings(std::vector<int>& flags);
  void SetZccHasAdvancedSetting(const int& value, int index);
  bool GetZccGroovingAngles(wxVector<double>& angles);
  // Only 0, 15, 22.5, 30 and 45 are kept; any other angle (NaN too) is written as 0.
  void SetZccGroovingAngle(const double& angle, int index);
  bool GetZccBitDiameters(wxVector<double>& values);
  void SetZccBitDiameter(const double& value, int index);
  bool GetZccLineLengths(wxVector<double>& values);
  void SetZccLineLength(const double& value, int index);
  bool GetZccZDepths(wxVector<double>& values);
  void SetZccZDepth(const double& value, int index);

  // The cutter: a child job whose parent does not repeat itself reads its parent's.
  wxString GetCutterManufacturer();
  wxString GetCutterModel();
  int GetCutterModelId();

  // The medium of the output device named by "Workflow/ConnectedPrinter/ID".
  wxString GetDeviceMediaName();
  double GetDeviceMediaWidth();
  double GetDeviceMediaHeight();
  double GetDeviceMediaThickness();

  // Exact, case-sensitive; -1 when no entry has the name.
  int GetContourCutNameIndex(const wxString& name);
  // method "Register" and cutMode "Standard" unless the entry of that name says otherwise;
  // without such an entry the cut mode is the key's single value. True when the name was found.
  bool GetContourCutSettings(const wxString& name, wxString& method, wxString& cutMode);
  // Renames the entry straight on the server: only the element the server holds under the old
  // name is written, so the ticket's other pending changes stay pending. A pending copy of the
  // name list is renamed too, or the next save would put the old name back. False when the
  // server refused the write (the reason stays noted).
  bool RenameContourCutName(const wxString& oldName, const wxString& newName);
  // Entry index of all eight cut-setting keys; -1 removes the keys whole.
  void RemoveContourCutSettings(int index);
  // Sends this ticket's pending changes only; 0 when nothing was pending.
  uint64_t AcceptChanges();

 private:
  double DeviceMedia(const char* key);
};
