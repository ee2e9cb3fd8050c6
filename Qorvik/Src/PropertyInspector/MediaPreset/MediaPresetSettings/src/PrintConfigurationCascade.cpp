// The calibration chooser of the print configuration section: nine choices, each narrowing
// the printer's paper profiles by the choices above it, and the step that writes the chosen
// calibration into the preset.
#include <cmath>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Adapter/EPLPropsReader.h"
#include "Adapter/EPLs.h"
#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Localization/TranslationDictionary.h"
#include "MediaPresetSettings/MediaPrintConfigurationForm.h"
#include "MediaPresetSettings/WorkspaceMediaPrintConfigrationProperties.h"

namespace {

// The wildcard is a translated word, looked up on each call. The queries receive it as an ordinary
// filter text.
wxString AnyText() { return TranslateKey("Any"); }

// An empty or dashed value of a calibration is the wildcard.
wxString Normalised(const wxString& value) {
  // Tests the dashes both raw and translated. An empty text or "--" gives the wildcard; "Matte"
  // comes back unchanged.
  if (value.empty() || value.IsSameAs("--", false) || value.IsSameAs(TranslateKey("--"), false)) return AnyText();
  return value;
}

// A choice without entries counts as the wildcard. One that has entries but no selection gives an
// empty string, so callers can meet both.
wxString SelectedText(const wxChoice* choice) {
  if (choice->GetCount() == 0) return AnyText();
  return choice->GetStringSelection();
}

// The id is stored in the client data pointer itself, not behind it, hence the cast through
// intptr_t. The result is -1 when nothing is selected or the entries carry no such data; the code
// below takes -1 to mean no calibration.
int SelectedId(const wxChoice* choice) {
  const int selection = choice->GetSelection();
  if (selection == wxNOT_FOUND || !choice->HasClientUntypedData()) return -1;
  return static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(static_cast<unsigned>(selection))));
}

// The resolution a calibration was made at; 0 x 0 for none.
void ResolutionOf(int linearisationId, int& x, int& y) {
  // The zeros are set first, so that the early return for -1 leaves a defined result. Otherwise
  // the values are rounded to the nearest integer: 719.6 gives 720.
  x = 0;
  y = 0;
  if (linearisationId == -1) return;
  CEPLPropsReader reader(linearisationId);
  x = static_cast<int>(std::lround(reader.GetResolutionXValue()));
  y = static_cast<int>(std::lround(reader.GetResolutionYValue()));
}

}  // namespace

using Panel = CWorkspaceMediaPrintConfigrationProperties;

// These six getters return the shown text and not the id attached to an entry, so the filters
// match by name in the current language.
wxString Panel::GetSelectedInkType() { return SelectedText(m_form->m_inkTypeChoice); }
wxString Panel::GetSelectedMediaName() { return SelectedText(m_form->m_mediaNameChoice); }
wxString Panel::GetSelectedDotSize() { return SelectedText(m_form->m_dotSizeChoice); }
wxString Panel::GetSelectedColorMode() { return SelectedText(m_form->m_colorModeChoice); }
wxString Panel::GetSelectedPrintMode() { return SelectedText(m_form->m_printModeChoice); }
wxString Panel::GetSelectedHalftone() { return SelectedText(m_form->m_halftoningChoice); }

// Gives -1 x -1 when no resolution is selected, unlike ResolutionOf, which gives 0 x 0. The
// numbers come from the object attached to the entry, so the text is never parsed.
void Panel::SelectedResolution(int& x, int& y) {
  x = -1;
  y = -1;
  wxChoice* const choice = m_form->m_resolutionChoice;
  const int selection = choice->GetSelection();
  if (selection == wxNOT_FOUND || !choice->HasClientObjectData()) return;
  const auto* const data = dynamic_cast<CResolutionClientData*>(choice->GetClientObject(static_cast<unsigned>(selection)));
  if (data == nullptr) return;
  x = data->m_resolutionX;
  y = data->m_resolutionY;
}

// Takes a snapshot of all the choices, including those below the one that has just changed. Their
// old values do no harm to the next query, because a fill step passes on only the filters above
// its own list and then overwrites its own field with the first new entry.
Panel::Filters Panel::SelectedFilters() {
  Filters filters;
  filters.inkType = GetSelectedInkType();
  filters.mediaName = GetSelectedMediaName();
  SelectedResolution(filters.x, filters.y);
  filters.dotSize = GetSelectedDotSize();
  filters.colorMode = GetSelectedColorMode();
  filters.printMode = GetSelectedPrintMode();
  filters.halftone = GetSelectedHalftone();
  return filters;
}

namespace {
// The profile queries are made for the printer model group of the preset, and the group is read
// from the preset again on every call.
int GroupOf(int presetId) { return CMediaPresetAdapter(presetId).GetModelGroupId(); }
}  // namespace

// First step of the chain. With cascade set, each step fills its list, takes the first entry and
// calls the next step, down to the calibration. Without it only this one list is filled. The write
// flag is merely handed down; ApplyCalibration is where it decides whether the preset changes. An
// empty list ends the chain here, and the choices below keep their content.
void Panel::FillMediaNames(const wxString& inkType, bool write, bool cascade) {
  std::vector<wxString> names;
  CEPLs(GroupOf(GetTicketId())).GetMediaNameList(inkType, names);
  FillChoice(m_form->m_mediaNameChoice, names);
  if (!names.empty() && cascade) FillResolutions(inkType, names.front(), write, cascade);
}

void Panel::FillResolutions(const wxString& inkType, const wxString& mediaName, bool write, bool cascade) {
  std::vector<int> xs;
  std::vector<int> ys;
  std::vector<wxString> texts;
  CEPLs(GroupOf(GetTicketId())).GetResolutionList(inkType, mediaName, xs, ys, texts);
  wxChoice* const choice = m_form->m_resolutionChoice;
  choice->Clear();
  // Stops at the shortest of the three lists, so that no index runs past an end. The choice owns
  // the attached objects and deletes them on Clear.
  for (size_t i = 0; i < texts.size() && i < xs.size() && i < ys.size(); ++i)
    choice->Append(texts[i], new CResolutionClientData(xs[i], ys[i]));
  // Returning before SetSelection leaves the selection to RefreshFromPreset. A count above zero
  // also proves that xs and ys have a first element, which the call below needs.
  if (choice->GetCount() == 0 || !cascade) return;
  choice->SetSelection(0);
  FillDotSizes(inkType, mediaName, xs.front(), ys.front(), write, cascade);
}

void Panel::FillDotSizes(const wxString& inkType, const wxString& mediaName, int x, int y, bool write, bool cascade) {
  std::vector<int> ids;
  std::vector<wxString> texts;
  CEPLs(GroupOf(GetTicketId())).GetDotSizeList(inkType, mediaName, x, y, ids, texts);
  FillChoiceWithIds(m_form->m_dotSizeChoice, texts, ids);
  if (texts.empty() || !cascade) return;
  // From here on the chain carries its criteria in a Filters value. Each step works on its own
  // copy and adds one field, so the caller's filters stay as they were.
  Filters filters;
  filters.inkType = inkType;
  filters.mediaName = mediaName;
  filters.x = x;
  filters.y = y;
  filters.dotSize = texts.front();
  FillColorModes(filters, write, cascade);
}

// Queries with the fields down to dotSize only; whatever colorMode held on entry is replaced by
// the first result before the next step.
void Panel::FillColorModes(Filters filters, bool write, bool cascade) {
  std::vector<int> ids;
  std::vector<wxString> texts;
  CEPLs(GroupOf(GetTicketId()))
      .GetColorModeList(filters.inkType, filters.mediaName, filters.x, filters.y, filters.dotSize, ids, texts);
  FillChoiceWithIds(m_form->m_colorModeChoice, texts, ids);
  if (texts.empty() || !cascade) return;
  filters.colorMode = texts.front();
  FillPrintModes(filters, write, cascade);
}

// The print modes come from the print quality list, so filters.printMode holds a print quality
// name. ApplyCalibration relies on this when it stores that name in the preset.
void Panel::FillPrintModes(Filters filters, bool write, bool cascade) {
  std::vector<int> ids;
  std::vector<wxString> texts;
  CEPLs(GroupOf(GetTicketId()))
      .GetPrintQualityList(filters.inkType, filters.mediaName, filters.x, filters.y, filters.dotSize,
                           filters.colorMode, ids, texts);
  FillChoiceWithIds(m_form->m_printModeChoice, texts, ids);
  if (texts.empty() || !cascade) return;
  filters.printMode = texts.front();
  FillHalftones(filters, write, cascade);
}

// Adds the last of the text filters. The profile type that follows is passed separately as a
// number.
void Panel::FillHalftones(Filters filters, bool write, bool cascade) {
  std::vector<int> ids;
  std::vector<wxString> texts;
  CEPLs(GroupOf(GetTicketId()))
      .GetHalftoneList(filters.inkType, filters.mediaName, filters.x, filters.y, filters.dotSize, filters.colorMode,
                       filters.printMode, ids, texts);
  FillChoiceWithIds(m_form->m_halftoningChoice, texts, ids);
  if (texts.empty() || !cascade) return;
  filters.halftone = texts.front();
  FillProfileTypes(filters, write, cascade);
}

// The text filters of this list come from the choices as they stand, the resolution from the
// arguments.
void Panel::FillProfileTypes(Filters filters, bool write, bool cascade) {
  std::vector<int> ids;
  std::vector<wxString> texts;
  CEPLs(GroupOf(GetTicketId()))
      .GetInkSaveList(GetSelectedInkType(), GetSelectedMediaName(), filters.x, filters.y, GetSelectedDotSize(),
                      GetSelectedColorMode(), GetSelectedPrintMode(), GetSelectedHalftone(), ids, texts);
  FillChoiceWithIds(m_form->m_profileTypeChoice, texts, ids);
  if (texts.empty() || !cascade) return;
  // Code 0 stands for neither "Normal" nor "Ink Save", as in OnProfileTypeChanged, so the cascade
  // starts without choosing between them.
  FillCalibrations(filters, 0, write, cascade);
}

// Unlike the steps above, this one has no early return for an empty result.
// ApplySelectedCalibration must run then too, because a missing calibration is what brings up the
// warning.
void Panel::FillCalibrations(const Filters& filters, int profileType, bool write, bool cascade) {
  std::vector<int> ids;
  std::vector<wxString> names;
  std::vector<wxString> paths;
  CEPLs(GroupOf(GetTicketId()))
      .FindLinearisations(filters.inkType, filters.mediaName, filters.x, filters.y, filters.dotSize,
                          filters.colorMode, filters.printMode, filters.halftone, ids, names, paths, false,
                          static_cast<unsigned>(profileType));
  FillChoiceWithIds(m_form->m_calibrationChoice, names, ids);
  if (cascade) ApplySelectedCalibration(filters, write);
}

// Replaces the resolution of the filters by the one the calibration was made at. Without a
// selected calibration that is 0 x 0, and ApplyCalibration continues with id -1.
void Panel::ApplySelectedCalibration(const Filters& filters, bool write) {
  const int id = SelectedId(m_form->m_calibrationChoice);
  Filters applied = filters;
  ResolutionOf(id, applied.x, applied.y);
  ApplyCalibration(applied, id, write);
}

// The visibility of the text stands for the whole row. Returning when nothing changes spares a
// layout on each calibration change.
void Panel::ShowWarningRow(bool show) {
  if (m_form->m_warningText->IsShown() == show) return;
  m_form->m_warningSizer->ShowItems(show);
  m_form->Layout();
  PostRelayout();
}

// Every path ends here. It sets the warning row, shows the values of the calibration and, if write
// is set, stores them in the preset. An id of -1 means that no calibration fits; the list is then
// filled from a second search, the only one here that passes true as its next to last argument,
// and the warning appears.
void Panel::ApplyCalibration(const Filters& filters, int linearisationId, bool write) {
  CQorvikMediaPrintConfigration& f = *m_form;
  if (linearisationId == -1) {
    std::vector<int> ids;
    std::vector<wxString> names;
    std::vector<wxString> paths;
    CEPLs(GroupOf(GetTicketId()))
        .FindLinearisations(filters.inkType, filters.mediaName, filters.x, filters.y, filters.dotSize,
                            filters.colorMode, filters.printMode, filters.halftone, ids, names, paths, true, 0);
    FillChoiceWithIds(f.m_calibrationChoice, names, ids);
    ShowWarningRow(true);
  } else {
    ShowWarningRow(false);
  }

  // The value texts are set for -1 as well, so that those of the previous calibration do not stay
  // on screen.
  CEPLPropsReader reader(linearisationId);
  f.m_iccValue->SetLabel(reader.GetPaperProfileName());
  f.m_iccValue->SetToolTip(reader.GetPaperProfile(wxEmptyString));
  f.m_mediaTypeValue->SetLabel(reader.GetMediaTypeName());
  f.m_mediaTypeValue->SetToolTip(reader.GetMediaTypeName());
  f.m_deviceLinkValue->SetLabel(reader.GetDeviceLinkProfileName());
  f.m_deviceLinkValue->SetToolTip(reader.GetStringByKey("CMM/DeviceLinkProfile"));
  // Wrap puts line breaks into the present text and SetLabel replaces them, so wrapping has to
  // follow the labels.
  for (wxStaticText* value : {f.m_iccValue, f.m_mediaTypeValue, f.m_deviceLinkValue}) value->Wrap(200);

  // Up to here only controls have changed. RefreshFromPreset passes false and so can display a
  // preset without altering it.
  if (!write) return;
  // Without a calibration the stored path is cleared, so that the preset does not keep pointing at
  // the previous one.
  CMediaPresetAdapter(GetTicketId()).SetBPLPath(linearisationId == -1 ? wxString() : reader.GetBPLPath());
  QorvikMediaSpecialSettingsAdapter special(GetTicketId());
  // With no calibration to read from, only the resolution and the print quality name from the
  // filters are stored. The numeric print quality and the heater temperatures stay as they are.
  if (linearisationId == -1) {
    special.SetPrinterResolution(filters.x, filters.y);
    special.SetPrintQualityName(filters.printMode);
    return;
  }
  special.SetPrinterResolution(reader.GetResolutionXValue(), reader.GetResolutionYValue());
  special.SetPrintQuality(reader.GetPrintQuality());
  special.SetPrintQualityName(reader.GetPrintQualityName());
  std::vector<double> celsius;
  // The calibration is asked for temperatures only if the printer has heaters. If it supplies
  // none, the preset keeps its own.
  if (special.HasHeaters() && reader.GetHeaters(celsius)) special.SetHeaterTemperatures(celsius);
}

// Works the opposite way to the handlers: it starts from a calibration and sets the choices to
// match. All fills run with write and cascade off, so each loads one list and the selection is
// made here from the calibration's own values, not from the first entry.
void Panel::RefreshFromPreset(int linearisationId) {
  CQorvikMediaPrintConfigration& f = *m_form;
  const wxString any = AnyText();
  CEPLPropsReader reader(linearisationId);
  Filters filters;

  std::vector<int> inkIds;
  std::vector<wxString> inkTypes;
  CEPLs(GroupOf(GetTicketId())).GetInkTypeList(inkIds, inkTypes);
  FillChoiceWithIds(f.m_inkTypeChoice, inkTypes, inkIds);
  filters.inkType = reader.GetInkTypeName();
  if (filters.inkType.empty()) filters.inkType = any;
  SelectChoiceByString(f.m_inkTypeChoice, filters.inkType);

  FillMediaNames(filters.inkType, false, false);
  filters.mediaName = Normalised(reader.GetMediaName());
  FillResolutions(filters.inkType, filters.mediaName, false, false);
  SelectChoiceByString(f.m_mediaNameChoice, filters.mediaName);

  filters.x = reader.GetResolutionX();
  filters.y = reader.GetResolutionY();
  // Zero means that the calibration names no resolution, and it becomes the -1 that
  // SelectedResolution also uses for none. Each axis is treated separately: 0 x 720 gives -1 x
  // 720.
  if (filters.x == 0) filters.x = -1;
  if (filters.y == 0) filters.y = -1;
  FillDotSizes(filters.inkType, filters.mediaName, filters.x, filters.y, false, false);
  // Clears the selection first, so that a resolution missing from the list leaves nothing
  // selected. The match is made on both numbers, and the first hit ends the search.
  f.m_resolutionChoice->SetSelection(wxNOT_FOUND);
  for (unsigned i = 0; i < f.m_resolutionChoice->GetCount(); ++i) {
    const auto* const data = dynamic_cast<CResolutionClientData*>(f.m_resolutionChoice->GetClientObject(i));
    if (data && data->m_resolutionX == filters.x && data->m_resolutionY == filters.y) {
      f.m_resolutionChoice->SetSelection(static_cast<int>(i));
      break;
    }
  }

  filters.dotSize = Normalised(reader.GetDotSizeName());
  FillColorModes(filters, false, false);
  SelectChoiceByString(f.m_dotSizeChoice, filters.dotSize);
  filters.colorMode = Normalised(reader.GetOutputColorModeName());
  FillPrintModes(filters, false, false);
  SelectChoiceByString(f.m_colorModeChoice, filters.colorMode);
  filters.printMode = Normalised(reader.GetPrintQualityName());
  FillHalftones(filters, false, false);
  SelectChoiceByString(f.m_printModeChoice, filters.printMode);
  filters.halftone = Normalised(reader.GetHalftoneName());
  FillProfileTypes(filters, false, false);
  SelectChoiceByString(f.m_halftoningChoice, filters.halftone);

  // Label and choice are shown or hidden together. Without the feature the calibrations are
  // searched with code 0.
  const bool profileTypes = SupportedFeatureAdapter().IsFeature11Supported();
  f.m_profileTypeLabel->Show(profileTypes);
  f.m_profileTypeChoice->Show(profileTypes);
  if (profileTypes) {
    // The result is a number with three cases: 0 gives "Normal" and code 1, a positive value gives
    // "Ink Save" and code 2, and a negative one gives an empty text and is itself the code.
    const int inkSaving = reader.HasEmbeddedInkSavingDVLs();
    const wxString text = inkSaving == 0 ? TranslateKey("Normal") : inkSaving > 0 ? TranslateKey("Ink Save") : wxString();
    const int code = inkSaving == 0 ? 1 : inkSaving > 0 ? 2 : inkSaving;
    FillCalibrations(filters, code, false, false);
    SelectChoiceByString(f.m_profileTypeChoice, text);
  } else {
    FillCalibrations(filters, 0, false, false);
  }
  // The selection has to come last, because for -1 ApplyCalibration refills the calibration choice
  // and would undo it.
  ApplyCalibration(filters, linearisationId, false);
  SelectChoiceById(f.m_calibrationChoice, linearisationId);
}

// ---- the choices' handlers: each refills the choices below it and writes the first match

void Panel::OnInkTypeChanged(wxCommandEvent&) { FillMediaNames(GetSelectedInkType(), true, true); }

// Starts the chain one step lower, so the ink type and media name lists stay untouched.
void Panel::OnMediaNameChanged(wxCommandEvent&) {
  FillResolutions(GetSelectedInkType(), GetSelectedMediaName(), true, true);
}

// The -1 values remain when no resolution is selected and go into the query as they are.
void Panel::OnResolutionChanged(wxCommandEvent&) {
  int x = -1;
  int y = -1;
  SelectedResolution(x, y);
  FillDotSizes(GetSelectedInkType(), GetSelectedMediaName(), x, y, true, true);
}

// These four handlers pass the whole snapshot; the step called fills the list directly below the
// changed choice.
void Panel::OnDotSizeChanged(wxCommandEvent&) { FillColorModes(SelectedFilters(), true, true); }
void Panel::OnColorModeChanged(wxCommandEvent&) { FillPrintModes(SelectedFilters(), true, true); }
void Panel::OnPrintModeChanged(wxCommandEvent&) { FillHalftones(SelectedFilters(), true, true); }
void Panel::OnHalftoneChanged(wxCommandEvent&) { FillProfileTypes(SelectedFilters(), true, true); }

void Panel::OnProfileTypeChanged(wxCommandEvent&) {
  const wxString text = m_form->m_profileTypeChoice->GetStringSelection();
  // Turns the translated text back into the codes that RefreshFromPreset uses: 2 for "Ink Save", 1
  // for "Normal" and 0 for anything else.
  const int code = text == TranslateKey("Ink Save") ? 2 : text == TranslateKey("Normal") ? 1 : 0;
  const Filters filters = SelectedFilters();
  std::vector<int> ids;
  std::vector<wxString> names;
  std::vector<wxString> paths;
  CEPLs(GroupOf(GetTicketId()))
      .FindLinearisations(filters.inkType, filters.mediaName, filters.x, filters.y, filters.dotSize,
                          filters.colorMode, filters.printMode, filters.halftone, ids, names, paths, false,
                          static_cast<unsigned>(code));
  FillChoiceWithIds(m_form->m_calibrationChoice, names, ids);
  // An empty result stops here, so the value texts, the warning row and the preset keep their
  // previous state. FillCalibrations, by contrast, would go on with -1.
  if (!names.empty()) ApplySelectedCalibration(filters, true);
}

void Panel::OnCalibrationChanged(wxCommandEvent&) {
  Filters filters = SelectedFilters();
  const int id = SelectedId(m_form->m_calibrationChoice);
  // The calibration's own resolution takes the place of the selected one, as in
  // ApplySelectedCalibration.
  ResolutionOf(id, filters.x, filters.y);
  ApplyCalibration(filters, id, true);
  // Unlike the handlers above, this one also refreshes the whole section after writing. Freeze
  // holds back the repainting meanwhile and needs its matching Thaw, or the panel would stop being
  // drawn.
  Freeze();
  UpdateProperties();
  Thaw();
}
