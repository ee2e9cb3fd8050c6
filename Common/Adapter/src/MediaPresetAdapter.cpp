/*
 * Reads and changes one media preset ticket, and maps the preset to an external medium. Simple
 * properties go straight to the ticket under the preset ID held by the object. Questions about the
 * printer's abilities first resolve the printer info that belongs to the preset and then ask
 * CPrinterInfoAdapter. Mapping joins both: it fits a paper to the printer, creates it, writes it
 * into the preset, and finally moves the preset from its old medium to the new one.
 */
#include "Adapter/MediaPresetAdapter.h"

#include <string>
#include <vector>

#include <HelperClass/TextHelpers.h>
#include <Quillet/Quillet.h>

#include "Adapter/CustomPaperAdapter.h"
#include "Adapter/DravixLink.h"
#include "Adapter/EPLs.h"
#include "Adapter/ExternalMedia.h"
#include "Adapter/FindPrnPresetAdapter.h"
#include "Adapter/MediaPresetHelper.h"
#include "Adapter/MediaSettingsAdapter.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "AdapterKeys.h"

namespace {

const char kProductId[] = "External/Media/ProductID";
const char kVisualCorrection[] = "CMM/VisualCorrection";
const char kUseVisualCorrection[] = "CMM/UseVisualCorrection";
const char kPrintDirection[] = "Output/Prn/Specific/PrintDirection";

// The size of a new custom paper for an external medium, and the tray it is fed from.
struct PaperFit {
  int width = 0;
  int height = 0;
  // Stays -1 only until FitPaper picks a tray, which it does on both of its paths.
  int tray = -1;
  double left = 0, right = 0, top = 0, bottom = 0;
};

// A sheet keeps its size and takes the default sheet tray with no margins; a roll of open
// length (height 0 or less) gets the printer's largest height and the margins of the first
// medium of its tray.
PaperFit FitPaper(CPrinterInfoAdapter& info, double width, double height, bool borderless) {
  PaperFit fit;
  fit.width = static_cast<int>(width);
  // The cast drops fractions, so a width of 0.9 becomes 0 and takes the printer's largest width,
  // just as zero or a negative width does.
  if (fit.width < 1) fit.width = static_cast<int>(info.GetMaxMediaWidth());
  fit.height = static_cast<int>(height);
  // The test is on the truncated height: 297.6 is a sheet of 297, while 0.5 becomes 0 and is
  // treated as a roll. Sheets leave here with all four margins still 0.
  if (fit.height > 0) {
    fit.tray = info.GetDefaultSheetTray();
    return fit;
  }
  const double maxHeight = info.GetMaxMediaHeight();
  // A printer without roll media still gets a tray, the default one for sheets.
  fit.tray = info.HasRollMedia() ? info.GetDefaultRollTray() : info.GetDefaultSheetTray();
  std::vector<int> ids;
  std::vector<wxString> names;
  info.GetMediaList(fit.tray, borderless, ids, names);
  // If the tray lists no medium, the margins are asked for with medium -1.
  const int medium = ids.empty() ? -1 : ids.front();
  fit.height = static_cast<int>(maxHeight);
  info.GetMediaMargins(fit.tray, medium, borderless, fit.left, fit.right, fit.top, fit.bottom);
  return fit;
}

}  // namespace

CMediaPresetAdapter::CMediaPresetAdapter(int mediaPresetId) : m_PresetId(mediaPresetId) {}

wxString CMediaPresetAdapter::GetName() {
  return GetStringValue(TT_MEDIAPRESET, m_PresetId, kMediaPresetName, wxString());
}

void CMediaPresetAdapter::SetName(const wxString& name) {
  SetStringValue(TT_MEDIAPRESET, m_PresetId, kMediaPresetName, name, -1);
}

// Works on the preset passed in, not on the object's own, and reports whether the merge succeeded,
// which SetName does not.
bool CMediaPresetAdapter::Rename(int mediaPresetId, const wxString& name) {
  QTRACE_SCOPE();
  // Kept in a named string so that the pointer given to the list is still valid when Merge runs.
  const std::string utf8 = name.utf8_string();
  SETMULTIPAR_LIST list;
  list.Add(kMediaPresetName, STICKET_TYPE_STRING, utf8.c_str(), -1);
  return Merge(TT_MEDIAPRESET, mediaPresetId, list);
}

int CMediaPresetAdapter::GetConnectedPrinterId() {
  return GetIntValue(TT_MEDIAPRESET, m_PresetId, kMediaPresetDevice, 0);
}

int CMediaPresetAdapter::GetPreviousPrinterId() {
  return GetIntValue(TT_MEDIAPRESET, m_PresetId, "MediaPreset/PreviousConnectedPrinter/ID", 0);
}

// Only a stored 1 counts; a missing flag reads as 0 and means not default.
bool CMediaPresetAdapter::IsDefault() { return GetIntValue(TT_MEDIAPRESET, m_PresetId, kMediaPresetDefault, 0) == 1; }

// Writes the flag of this preset alone. Code that wants a single default per printer has to see to
// the other presets itself.
bool CMediaPresetAdapter::SetDefault(bool isDefault) {
  QTRACE_SCOPE();
  const int value = isDefault ? 1 : 0;
  SETMULTIPAR_LIST list;
  list.Add(kMediaPresetDefault, STICKET_TYPE_INT, &value, -1);
  return Merge(TT_MEDIAPRESET, m_PresetId, list);
}

wxString CMediaPresetAdapter::GetUniqueIdOf(int mediaPresetId) {
  return GetStringValue(TT_MEDIAPRESET, mediaPresetId, "MediaPreset/UniqueID", wxString());
}

int CMediaPresetAdapter::GetModelGroupId() {
  return GetIntValue(TT_MEDIAPRESET, m_PresetId, "MediaPreset/Model/GroupID", 0);
}

void CMediaPresetAdapter::SetBPLPath(const wxString& path) {
  // Stored as the server's own presets name their calibrations.
  SetStringValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Linearization/BPLPath",
                 CDravixLink::GetInstance()->GetServerMacroForm(path), -1);
}

int CMediaPresetAdapter::GetPrintDirection() { return GetIntValue(TT_MEDIAPRESET, m_PresetId, kPrintDirection, -1); }

void CMediaPresetAdapter::SetPrintDirection(int direction) {
  SetIntValue(TT_MEDIAPRESET, m_PresetId, kPrintDirection, direction, -1);
}

wxString CMediaPresetAdapter::GetExternalMediaProductId() {
  return GetStringValue(TT_MEDIAPRESET, m_PresetId, kProductId, wxString());
}

wxString CMediaPresetAdapter::GetPresetString(const char* key, const wxString& defaultValue) {
  return GetStringValue(TT_MEDIAPRESET, m_PresetId, key, defaultValue);
}

// The call is qualified so that it reaches the base class version with ticket type and ID, not
// this one-argument method.
void CMediaPresetAdapter::RemoveValue(const char* key) {
  ParentBasePropertyAdapter::RemoveValue(TT_MEDIAPRESET, m_PresetId, key, -1, true);
}

// Searches the linearisations of the preset's model group for the stored calibration path. The
// path is passed as stored, so after SetBPLPath it is in the server's macro form, not a local
// path.
int CMediaPresetAdapter::GetLinearisationId() {
  return CEPLs(GetModelGroupId())
      .FindLinearisationByPath(GetStringValue(TT_MEDIAPRESET, m_PresetId, "Output/Prn/Linearization/BPLPath",
                                              wxString()));
}

// Resolved again on every call, so the size and media queries below follow a change of the
// preset's printer.
int CMediaPresetAdapter::PrinterInfoId() {
  return CFindPrnPresetAdapter(TT_MEDIAPRESET, m_PresetId).FindLinearisationIndex();
}

double CMediaPresetAdapter::GetMaxMediaWidth() {
  return CPrinterInfoAdapter(PrinterInfoId()).GetMaxMediaWidth();
}

double CMediaPresetAdapter::GetMaxMediaHeight() {
  return CPrinterInfoAdapter(PrinterInfoId()).GetMaxMediaHeight();
}

bool CMediaPresetAdapter::IsRoll() {
  return CPrinterInfoAdapter(PrinterInfoId()).HasRollMedia();
}

bool CMediaPresetAdapter::IsSheet() {
  return CPrinterInfoAdapter(PrinterInfoId()).HasSheetMedia();
}

// Returns the bare file name for display. The stored value is a path, and SetVisualCorrection
// expects a path too, so this result is not meant to be passed back to it.
wxString CMediaPresetAdapter::GetVisualCorrection() {
  return GetFileNameFromPath(GetStringValue(TT_MEDIAPRESET, m_PresetId, kVisualCorrection, wxString()));
}

// Appends to both arrays in step, so the name at an index belongs to the path at the same index.
// An entry from paths is what SetVisualCorrection takes.
void CMediaPresetAdapter::GetVisualCorrections(wxArrayString& names, wxArrayString& paths) {
  std::vector<wxString> all;
  GetStringArray(TT_SYSTEM, 1, "System/Linearisation/Visual", all);
  for (const wxString& path : all) {
    paths.Add(path);
    names.Add(GetFileNameFromPath(path));
  }
}

// The flag and the path are kept in agreement: an empty path turns the correction off and removes
// the stored curve, any other path turns it on and stores the curve.
void CMediaPresetAdapter::SetVisualCorrection(const wxString& path) {
  if (path.empty()) {
    SetIntValue(TT_MEDIAPRESET, m_PresetId, kUseVisualCorrection, 0, -1);
    ParentBasePropertyAdapter::RemoveValue(TT_MEDIAPRESET, m_PresetId, kVisualCorrection, -1, true);
    return;
  }
  SetIntValue(TT_MEDIAPRESET, m_PresetId, kUseVisualCorrection, 1, -1);
  // Stored as the server names its curves, "$(LIN_VISUAL)/...", as the calibration is.
  SetStringValue(TT_MEDIAPRESET, m_PresetId, kVisualCorrection, CDravixLink::GetInstance()->GetServerMacroForm(path),
                 -1);
}

// Creates a custom paper for the medium, then writes its tray, size, name and product into the
// preset in one merge. Returns false if either step fails, and a paper created before a failed
// merge is deleted again. The external medium's own list of presets is touched only after the
// merge has succeeded.
bool CMediaPresetAdapter::MapExternalMedia(int externalMediumId) {
  QTRACE_SCOPE();
  CEMTHelper medium(externalMediumId);
  const wxString productId = medium.GetProductId();
  // Taken from the preset's present settings, because it decides which media and margins FitPaper
  // looks up for a roll.
  const bool borderless = CMediaSettingsAdapter(m_PresetId).IsNoMargin();
  CPrinterInfoAdapter info(PrinterInfoId());
  const PaperFit fit = FitPaper(info, medium.GetWidth(), medium.GetHeight(), borderless);

  CCustomPaperAdapter papers(GetModelGroupId());
  const int sizeId = papers.AddCustomPaper(fit.width, fit.height, fit.tray, fit.left, fit.right, fit.top, fit.bottom);
  if (sizeId < 0) {
    // A size id of -1 would leave the preset without a medium.
    QLOG(1, "CMediaPresetAdapter::MapExternalMedia: no custom paper for preset %d", m_PresetId);
    return false;
  }

  // Must be read before the merge, which overwrites the product ID. Afterwards the old medium
  // could no longer be found from the preset.
  const wxString oldProductId = GetExternalMediaProductId();
  const int oldMedium = oldProductId.empty() ? -1 : CEMT(oldProductId).GetId();
  // The preset is renamed after the product, made distinct from the names on its connected
  // printer. The preset's own present name is among those compared.
  const std::string name =
      CMediaPresetHelper().MakeUniqueMediaPresetName(GetConnectedPrinterId(), productId).utf8_string();
  // Both strings need to live until Merge, since the list is given pointers into them.
  const std::string product = productId.utf8_string();
  SETMULTIPAR_LIST list;
  list.Add("Output/Prn/Specific/MediaSource", STICKET_TYPE_INT, &fit.tray, -1);
  list.Add("Output/Prn/Media/Size/ID", STICKET_TYPE_INT, &sizeId, -1);
  list.Add(kMediaPresetName, STICKET_TYPE_STRING, name.c_str(), -1);
  list.Add(kProductId, STICKET_TYPE_STRING, product.c_str(), -1);
  if (!Merge(TT_MEDIAPRESET, m_PresetId, list)) {
    QLOG(1, "CMediaPresetAdapter::MapExternalMedia: the server did not map preset %d to medium %d", m_PresetId,
         externalMediumId);
    // The paper made for the mapping goes with it.
    UndoKeepingFailure([&] {
      if (!papers.DeleteCustomPaper(sizeId))
        QLOG(1, "CMediaPresetAdapter::MapExternalMedia: custom paper %d stays behind", sizeId);
    });
    return false;
  }

  // A preset that was not mapped before has no old medium, so there is nothing to move it from.
  if (oldMedium != -1) CEMTHelper(oldMedium).MoveMediaPreset(externalMediumId, m_PresetId);
  return true;
}
