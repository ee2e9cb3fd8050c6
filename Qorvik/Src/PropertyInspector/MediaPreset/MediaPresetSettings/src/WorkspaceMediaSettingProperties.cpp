/*
 * Shows the paper source, format and size of one media preset and writes the user's choices back
 * to that preset's ticket. The fields depend on each other in a fixed order: the source decides
 * which formats are listed, and the format decides the size shown. A choice made by the user is
 * stored in the ticket before the size is redrawn, while changes reported from the ticket arrive
 * in OnKeyChanged and refill the affected part. Lengths stay in millimetres in the ticket and
 * become display units only at the fields. m_ready separates edits by the user from values the
 * panel sets itself.
 */
#include "MediaPresetSettings/WorkspaceMediaSettingProperties.h"

#include <cmath>
#include <iterator>
#include <vector>

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/CustomPaperAdapter.h"
#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/MediaSettingsAdapter.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/QorvikMediaCorrectionAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/Button.h"
#include "CustomControl/Labels.h"
#include "DeleteCustomMediaDlg/DeleteCustomMediaDlg.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/SaveCancelDlg.h"
#include "Event/ViewEvents.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "MediaPresetSettings/MediaSettingForm.h"
#include "Quillet/Quillet.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "custom_control/ModalSeam.h"

namespace {

// The length limits are in millimetres and pass through ToScreen before they reach a spin control.
// The width limit works out at 5308.6 mm.
constexpr double kMinimumLength = 50;
// 209 inches.
constexpr double kMaximumWidth = 209 * 25.4;
constexpr double kMaximumHeight = 100000;
// How many generated ids NewPaperId tries before it searches the number range in order.
constexpr int kPaperDraws = 100;

// The constructor and the destructor pass this same list, so registration and removal stay
// matched. The null pointer marks its end. A key that needs a reaction must be here and also have
// a branch in OnKeyChanged, which compares the same strings.
const char* const kListenedKeys[] = {"Edit/MediaCorrection/PresetId",
                                     "Output/Prn/Printer/Model",
                                     "Output/Prn/Specific/NoMargin",
                                     "System/LastProfileScanTime",
                                     "Output/Prn/Media/Custom/ID",
                                     "Output/Prn/Media/Size/ID",
                                     "Output/Prn/Media/Spec/ShrinkageCorrectionX",
                                     "Output/Prn/Media/Spec/ShrinkageCorrectionY",
                                     "Output/Prn/Linearization/BPLPath",
                                     nullptr};

// The list ends with -1. It is static so that the returned pointer stays valid after the call.
const int* MediaSettingEvents() {
  static const int events[] = {EVT_MEASUREMENT_UNIT_CHANGED, VT_EVT_SERVER_NOTIFICATION, -1};
  return events;
}

// Pairs window ids in the form with the text keys to translate for them; the ids must match those
// the form gives its windows.
const WINDOW_LABEL_ENTRY kMediaSettingLabels[] = {
    {1000, "Media size"}, {1004, "Media format:"}, {1002, "kSource"}, {1008, "Width"},
    {1009, "Height"},     {1012, "kmm"},           {1013, "k_Client_MediaSizeCorrected"},
};

// The client data pointer is not an address: it carries the numeric id of the entry itself. The
// result is -1 when nothing is selected or the entries carry no such data, so callers can pass on
// the result for an empty list.
int IdOf(const wxChoice* choice) {
  const int selection = choice->GetSelection();
  if (selection == wxNOT_FOUND || !choice->HasClientUntypedData()) return -1;
  return static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(static_cast<unsigned>(selection))));
}

double ToScreen(double millimetres) { return GetUnitConverter().ConvertToCurrent(millimetres, UNIT_MM); }

}  // namespace

wxBEGIN_EVENT_TABLE(CWorkspaceMediaSettingProperties, SubPropertiesPanelBase)
  EVT_COMMAND_RANGE(0, 4, EVT_MEASUREMENT_UNIT_CHANGED, CWorkspaceMediaSettingProperties::OnUnitChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, CWorkspaceMediaSettingProperties::OnKeyChanged)
  EVT_CHOICE(1005, CWorkspaceMediaSettingProperties::OnFormatChanged)
  EVT_BUTTON(1006, CWorkspaceMediaSettingProperties::OnAddClicked)
  EVT_BUTTON(1007, CWorkspaceMediaSettingProperties::OnDeleteClicked)
  EVT_CHOICE(1003, CWorkspaceMediaSettingProperties::OnSourceChanged)
  EVT_TEXT(1010, CWorkspaceMediaSettingProperties::OnSizeTextChanged)
  EVT_TEXT(1011, CWorkspaceMediaSettingProperties::OnSizeTextChanged)
  EVT_RIGHT_DOWN(CWorkspaceMediaSettingProperties::OnRightDown)
wxEND_EVENT_TABLE()

CWorkspaceMediaSettingProperties::CWorkspaceMediaSettingProperties(wxWindow* parent, wxWindowID id,
                                                                   const wxPoint& pos, const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("CWorkspaceMediaSettingProperties");
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  m_form = new CQorvikMediaMediaSetting(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  sizer->Add(m_form, 1, wxEXPAND, 0);
  SetSizer(sizer);
  // Text events raised while the fields are being set up must not count as user edits. The flag
  // turns true only once ShowFormatSize has put a real size into the fields.
  m_ready = false;
  InitSizeFields();
  RegisterForEvents(MediaSettingEvents(), this);
  RegisterKeyListeners(kListenedKeys, this);
  TranslateWindowLabels(this, kMediaSettingLabels, static_cast<int>(std::size(kMediaSettingLabels)));
  // The unit label names the display unit of the converter the size fields use.
  m_form->m_unitLabel->SetLabel(TranslateKey(GetUnitConverter().GetUnitName()));
}

// Both registrations hold a pointer to this panel, so they have to end before it is destroyed.
CWorkspaceMediaSettingProperties::~CWorkspaceMediaSettingProperties() {
  UnregisterFromEvents(MediaSettingEvents(), this);
  UnregisterKeyListeners(kListenedKeys, this);
}

void CWorkspaceMediaSettingProperties::EnablePanel(bool enable) { EnablePanelTree(this, this, enable); }

bool CWorkspaceMediaSettingProperties::IsNoMargin() { return CMediaSettingsAdapter(GetTicketId()).IsNoMargin(); }
int CWorkspaceMediaSettingProperties::SelectedSource() { return IdOf(m_form->m_sourceChoice); }
int CWorkspaceMediaSettingProperties::SelectedFormat() { return IdOf(m_form->m_formatChoice); }

// Sets range, step and number format for the current display unit. The ranges are the fixed limits
// and hold only until ShowFormatSize replaces the upper ones with those of the printer.
void CWorkspaceMediaSettingProperties::InitSizeFields() {
  const int32_t unit = GetUnitConverter().GetUnit();
  CQorvikMediaMediaSetting& f = *m_form;
  f.m_widthSpin->SetRange(ToScreen(kMinimumLength), ToScreen(kMaximumWidth));
  f.m_heightSpin->SetRange(ToScreen(kMinimumLength), ToScreen(kMaximumHeight));
  for (wxSpinCtrlDbl* spin : {f.m_widthSpin, f.m_heightSpin}) {
    spin->SetIncrement(1);
    SetSpinCtrlFormatForUnit(spin, unit);
  }
  f.m_unitLabel->SetLabel(TranslateKey(GetUnitConverter().GetUnitName()));
}

// Lists the trays for the current margin setting and selects the one stored in the ticket, or the
// first if that tray is not offered. The id is read back from the control because of this
// fallback, so it can differ from the ticket, which is not written here. No trays gives -1.
int CWorkspaceMediaSettingProperties::FillSourceChoice() {
  CPrinterInfoAdapter printer(CMediaSettingsAdapter(GetTicketId()).GetLinearisationIndex());
  std::vector<int> ids;
  std::vector<wxString> names;
  printer.GetTrays(ids, names, IsNoMargin());
  for (wxString& name : names) name = TranslateKey(name);
  wxChoice* const choice = m_form->m_sourceChoice;
  FillChoiceWithIds(choice, names, ids);
  int selected = -1;
  SelectChoiceByIdOrFirst(choice, CMediaSettingsAdapter(GetTicketId()).GetMediaSource(), &selected);
  return choice->GetCount() == 0 ? -1 : IdOf(choice);
}

// Lists the printer's media for the source, followed by the custom papers, and returns the id of
// the selected format or -1 for an empty list. With selectFirst the resulting format is written to
// the ticket together with its size. Without it the ticket's own format is selected and the ticket
// stays unchanged, even if the selection has to fall back to the first entry.
int CWorkspaceMediaSettingProperties::FillFormatChoice(int source, bool noMargin, bool selectFirst) {
  CMediaSettingsAdapter media(GetTicketId());
  CPrinterInfoAdapter printer(media.GetLinearisationIndex());
  std::vector<int> ids;
  std::vector<wxString> names;
  printer.GetMediaList(source, noMargin, ids, names);
  // Custom papers are left out in one case only: no-margin printing is on and the media settings
  // do not support borderless. With margins they are listed whatever that support says.
  const bool customListed = !IsNoMargin() || media.IsBorderlessSupported();
  if (customListed && ids.size() == names.size()) {
    std::vector<int> paperIds;
    std::vector<wxString> paperNames;
    CCustomPaperAdapter(CMediaPresetAdapter(GetTicketId()).GetModelGroupId()).GetCustomPapers(source, paperIds, paperNames);
    // Ids and names are matched by position, so lists of different length cannot be joined. The
    // custom papers are then dropped and the printer's media remain.
    if (paperIds.size() == paperNames.size()) {
      ids.insert(ids.end(), paperIds.begin(), paperIds.end());
      names.insert(names.end(), paperNames.begin(), paperNames.end());
    }
    // Deleting is offered only if this source has at least one custom paper.
    m_form->m_deleteButton->Enable(!paperIds.empty());
  }
  wxChoice* const choice = m_form->m_formatChoice;
  FillChoiceWithIds(choice, names, ids);
  int format = -1;
  if (selectFirst) {
    format = choice->GetCount() == 0 ? -1 : IdOf(choice);
    media.SetSizeId(format);
    StoreFormat(source, format, noMargin);
  } else {
    SelectChoiceByIdOrFirst(choice, media.GetSizeId(), &format);
    format = choice->GetCount() == 0 ? -1 : IdOf(choice);
  }
  // The size about to be shown belongs to a listed format, so there is nothing new to add until
  // the user edits a field.
  m_form->m_addButton->Enable(false);
  return format;
}

// Copies size, margins and name of a format into the ticket, from the custom papers if they know
// the id and otherwise from the printer. The format id itself is not written here; callers set it
// with SetSizeId beforehand.
void CWorkspaceMediaSettingProperties::StoreFormat(int source, int format, bool noMargin) {
  double width = 0, height = 0, left = 0, right = 0, top = 0, bottom = 0;
  wxString name;
  CMediaSettingsAdapter media(GetTicketId());
  CCustomPaperAdapter papers(CMediaPresetAdapter(GetTicketId()).GetModelGroupId());
  if (papers.HasPaperId(format)) {
    width = papers.GetWidth(format);
    height = papers.GetHeight(format);
    left = papers.GetLeftMargin(format);
    right = papers.GetRightMargin(format);
    top = papers.GetTopMargin(format);
    bottom = papers.GetBottomMargin(format);
    name = papers.GetName(format);
  } else {
    CPrinterInfoAdapter printer(media.GetLinearisationIndex());
    printer.GetMediaSize(source, format, noMargin, width, height);
    printer.GetMediaMargins(source, format, noMargin, left, right, top, bottom);
    name = printer.GetMediaName(source, format, noMargin);
    double measureLeft = 0, measureRight = 0;
    printer.GetMediaRange(source, format, noMargin, measureLeft, measureRight);
    media.SetMeasureLeftRight(measureLeft, measureRight);
  }
  media.SetWidth(width);
  media.SetHeight(height);
  media.SetMargins(left, right, top, bottom);
  media.SetSizeName(name);
}

// Puts the size of a format into the fields without changing the ticket. The corrected size comes
// from the ticket's width and height instead, so a newly chosen format has to be stored with
// StoreFormat before this call.
void CWorkspaceMediaSettingProperties::ShowFormatSize(int source, int format, bool noMargin) {
  CPrinterInfoAdapter printer(CMediaSettingsAdapter(GetTicketId()).GetLinearisationIndex());
  const double maxWidth = printer.GetMaxMediaWidth();
  const double maxHeight = printer.GetMaxMediaHeight();
  double width = 0, height = 0;
  CCustomPaperAdapter papers(CMediaPresetAdapter(GetTicketId()).GetModelGroupId());
  if (papers.HasPaperId(format)) {
    width = papers.GetWidth(format);
    height = papers.GetHeight(format);
  } else {
    printer.GetMediaSize(source, format, noMargin, width, height);
  }
  // Text events caused by the setters below would otherwise look like typing and enable the add
  // button.
  m_ready = false;
  CQorvikMediaMediaSetting& f = *m_form;
  // The ranges are set before the values, so that the new size is entered under this printer's
  // limits and not those of the previous one.
  f.m_widthSpin->SetRange(ToScreen(kMinimumLength), ToScreen(maxWidth));
  f.m_heightSpin->SetRange(ToScreen(kMinimumLength), ToScreen(maxHeight));
  f.m_widthSpin->SetValue(ToScreen(width));
  f.m_heightSpin->SetValue(ToScreen(height));
  UpdateCorrectedSize();
  m_ready = true;
}

// Rebuilds both choices and the size fields from the ticket and writes nothing back. If the stored
// tray or format is no longer offered, the panel shows the fallback while the ticket keeps its
// value.
void CWorkspaceMediaSettingProperties::RefreshMediaSize() {
  m_ready = false;
  const int source = FillSourceChoice();
  const bool noMargin = IsNoMargin();
  const int format = FillFormatChoice(source, noMargin, false);
  ShowFormatSize(source, format, noMargin);
  m_ready = true;
}

void CWorkspaceMediaSettingProperties::UpdateProperties() {
  QTRACE_SCOPE();
  // Enabling comes before the refill because the refill sets the add and delete buttons by its own
  // rules, which enabling the whole tree afterwards could override.
  if (!IsEnabled()) EnablePanelTree(this, this, true);
  RefreshMediaSize();
  UpdateCorrectedSize();
}

// Shows the size with shrinkage correction, or hides that row if correction is unsupported or not
// applied. The factors are percentages by which the ticket's size is divided: a width of 1000 mm
// with a factor of 98 gives about 1020.4 mm.
void CWorkspaceMediaSettingProperties::UpdateCorrectedSize() {
  QorvikMediaCorrectionAdapter correction(GetTicketId());
  CQorvikMediaMediaSetting& f = *m_form;
  const bool wasShown = f.m_correctedSize->IsShown();
  if (correction.IsShrinkageSupported() && correction.isShrinkingApplied()) {
    CMediaSettingsAdapter media(GetTicketId());
    const double correctedWidth = media.GetWidth() * 100 / correction.GetShrinkageCorrectionX();
    const double correctedHeight = media.GetHeight() * 100 / correction.GetShrinkageCorrectionY();
    const UnitConverter& units = GetUnitConverter();
    if (!wasShown) f.m_correctedSizer->ShowItems(true);
    f.m_correctedSize->SetLabel(units.FormatValue(correctedWidth, UNIT_MM) + " x " +
                                units.FormatValue(correctedHeight, UNIT_MM) + " " + units.GetUnitName());
    // The surrounding layout changes only when the row appears or disappears; a new text in a
    // visible row needs no relayout. It runs after SetLabel so that the row is measured with its
    // text.
    if (!wasShown) {
      f.Layout();
      PostRelayout();
    }
  } else if (wasShown) {
    f.m_correctedSizer->ShowItems(false);
    f.Layout();
    PostRelayout();
  }
}

// The fields hold numbers in the display unit, so range and format are renewed first and the size
// is then converted again from millimetres. The refresh must come second, since it also restores
// the printer's own limits.
void CWorkspaceMediaSettingProperties::OnUnitChanged(wxCommandEvent&) {
  InitSizeFields();
  RefreshMediaSize();
  UpdateCorrectedSize();
}

// Reacts to ticket changes by refilling only what the key affects. Custom papers live in a ticket
// identified by the model group, whereas the other keys count only if they come from this panel's
// own preset.
void CWorkspaceMediaSettingProperties::OnKeyChanged(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (event == nullptr) return;
  const wxString key = event->GetKey();
  const int type = event->GetTicketType();
  const int id = event->GetTicketId();
  const auto RefillFormats = [this](bool writeChangedId) {
    const int source = FillSourceChoice();
    const bool noMargin = IsNoMargin();
    const int format = FillFormatChoice(source, noMargin, false);
    CMediaSettingsAdapter media(GetTicketId());
    // The selection can move when a custom paper disappears. If the ticket holds 10005 and the
    // refilled list falls back to format 3, then 3 is written. An unchanged id is not written
    // again, which avoids a needless change to the ticket.
    if (writeChangedId && format != media.GetSizeId()) media.SetSizeId(format);
    ShowFormatSize(source, format, noMargin);
  };
  if (type == TT_CUSTOMPAPER && id == CMediaPresetAdapter(GetTicketId()).GetModelGroupId() &&
      key == "Output/Prn/Media/Custom/ID") {
    RefillFormats(true);
    return;
  }
  if (type != TT_MEDIAPRESET || id != GetTicketId()) return;
  if (key == "Output/Prn/Media/Size/ID") {
    // Here the ticket's format id is itself what changed, so it is only read and not written back.
    RefillFormats(false);
  } else if (key == "Output/Prn/Media/Spec/ShrinkageCorrectionX" || key == "Output/Prn/Media/Spec/ShrinkageCorrectionY" ||
             key == "Edit/MediaCorrection/PresetId") {
    UpdateCorrectedSize();
  } else if (key == "Output/Prn/Linearization/BPLPath") {
    // Trays, media and size limits are read through the linearisation index, so a new path calls
    // for a full refresh.
    UpdateProperties();
  } else if (key == "Output/Prn/Specific/NoMargin") {
    // The margin setting decides which trays and media are offered, so the format is chosen anew
    // from the new list and stored.
    const int source = FillSourceChoice();
    FillFormatChoice(source, IsNoMargin(), true);
  }
}

// Formats belong to a source, so a new source starts with a newly selected format, which
// FillFormatChoice also stores.
void CWorkspaceMediaSettingProperties::OnSourceChanged(wxCommandEvent&) {
  const int source = SelectedSource();
  CMediaSettingsAdapter media(GetTicketId());
  media.SetMediaSource(source);
  // The ticket receives the tray name as the printer adapter returns it; the translated name is
  // used only in the choice.
  media.SetMediaSourceName(CPrinterInfoAdapter(media.GetLinearisationIndex()).GetTrayName(source));
  const bool noMargin = IsNoMargin();
  const int format = FillFormatChoice(source, noMargin, true);
  ShowFormatSize(source, format, noMargin);
}

void CWorkspaceMediaSettingProperties::OnFormatChanged(wxCommandEvent&) {
  const int source = SelectedSource();
  const int format = SelectedFormat();
  const bool noMargin = IsNoMargin();
  CMediaSettingsAdapter(GetTicketId()).SetSizeId(format);
  // Must precede ShowFormatSize, which computes the corrected size from the width and height
  // stored here.
  StoreFormat(source, format, noMargin);
  ShowFormatSize(source, format, noMargin);
  m_form->m_addButton->Enable(false);
}

// An edited size can be saved as a custom paper, under the same margin condition that lets
// FillFormatChoice list such papers. Otherwise the new paper would not appear in the list.
void CWorkspaceMediaSettingProperties::OnSizeTextChanged(wxCommandEvent&) {
  if (!m_ready) return;
  m_form->m_addButton->Enable(!IsNoMargin() || CMediaSettingsAdapter(GetTicketId()).IsBorderlessSupported());
}

void CWorkspaceMediaSettingProperties::OnAddClicked(wxCommandEvent&) { CreateCustomMedia(); }

// The format list is not refilled here; that happens in OnKeyChanged when the custom paper key is
// reported as changed.
void CWorkspaceMediaSettingProperties::OnDeleteClicked(wxCommandEvent&) {
  CDeleteCustomMediaDlg dialog(this, GetModel(), wxID_ANY, GetTicketId(), TranslateKey("Delete Custom Media"), -1,
                               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxBORDER_NONE, wxEmptyString);
  ShowModalDialog(dialog);
}

// Returns an id no custom paper of this model group uses, or -1 if none is found.
int CWorkspaceMediaSettingProperties::NewPaperId() {
  CCustomPaperAdapter papers(CMediaPresetAdapter(GetTicketId()).GetModelGroupId());
  for (int draw = 0; draw < kPaperDraws; ++draw) {
    const int id = papers.GeneratePaperId();
    if (!papers.HasPaperId(id)) return id;
  }
  // Repeated collisions suggest a crowded range, so the lowest free id is taken: with 10000 and
  // 10001 in use the result is 10002.
  for (int id = 10000; id <= 19999; ++id)
    if (!papers.HasPaperId(id)) return id;
  return -1;
}

// Saves the edited size as a named custom paper and makes it the preset's format. Cancelling,
// running out of ids or a failed write returns false before the preset's ticket has been touched.
bool CWorkspaceMediaSettingProperties::CreateCustomMedia() {
  CQorvikMediaMediaSetting& f = *m_form;
  const int32_t unit = GetUnitConverter().GetUnit();
  // The fields hold display units, but the paper is stored in millimetres.
  const double width = ConvertToMillimetres(f.m_widthSpin->GetValue(), unit);
  const double height = ConvertToMillimetres(f.m_heightSpin->GetValue(), unit);
  const int source = SelectedSource();
  const int format = SelectedFormat();
  const bool noMargin = IsNoMargin();
  CMediaSettingsAdapter media(GetTicketId());
  CPrinterInfoAdapter printer(media.GetLinearisationIndex());
  CCustomPaperAdapter papers(CMediaPresetAdapter(GetTicketId()).GetModelGroupId());
  double left = 0, right = 0, top = 0, bottom = 0;
  printer.GetMediaMargins(source, format, noMargin, left, right, top, bottom);
  // The new paper inherits the margins of the format selected when the size was edited. If that
  // format is itself a custom paper, its own margins replace those asked from the printer.
  if (papers.HasPaperId(format)) {
    left = papers.GetLeftMargin(format);
    right = papers.GetRightMargin(format);
    top = papers.GetTopMargin(format);
    bottom = papers.GetBottomMargin(format);
  }
  std::vector<int> mediaIds;
  std::vector<wxString> mediaNames;
  printer.GetMediaList(source, noMargin, mediaIds, mediaNames);
  const wxString defaultName = wxString::Format("%.3lf X %.3lf", f.m_widthSpin->GetValue(), f.m_heightSpin->GetValue());

  bool duplicate = false;
  wxString name;
  // Asks until a usable name is entered or the user cancels. The error popup appears at the start
  // of the next round, before the prompt is shown again.
  for (;;) {
    if (duplicate) {
      CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("Error")), wxEmptyString,
                          TranslateKey("A print configuration set of this name already exists. Please choose a "
                                       "different name."),
                          TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
                          "CMessagePopup");
      popup.ShowModal();
    }
    SaveCancelDlg prompt(this, wxID_ANY, TranslateKey("kCustomePaperSize"), wxEmptyString,
                         ToUpperLocaleAware(TranslateKey("kPlsEnterName")), wxDefaultPosition, wxDefaultSize, false,
                         defaultName);
    if (prompt.ShowCentred() == kPopupCancel) return false;
    name = prompt.GetEnteredName();
    // Only trailing blanks are removed, so a name made up of blanks becomes empty.
    name.Trim(true);
    // Cleared before the check for an empty name, so that an empty entry after a duplicate asks
    // again without repeating the error.
    duplicate = false;
    if (name.empty()) continue;
    int index = 0;
    // Upper and lower case count as equal: "a4" is refused if the printer lists "A4".
    for (const wxString& medium : mediaNames) duplicate = duplicate || medium.IsSameAs(name, false);
    duplicate = duplicate || papers.HasPaperName(name, index);
    if (!duplicate) break;
  }

  const int id = NewPaperId();
  if (id == -1) {
    QLOG(1, "CWorkspaceMediaSettingProperties::CreateCustomMedia(): no free custom paper id");
    return false;
  }
  // The paper goes to the device's ticket at once; without it the preset keeps its format.
  if (!papers.WritePaper(id, name, width, height, source, left, right, top, bottom)) {
    QLOG(1, "CWorkspaceMediaSettingProperties::CreateCustomMedia(): the custom paper %d could not be written", id);
    return false;
  }
  // The paper has already been written at this point, which StoreFormat relies on to find the id
  // among the custom papers. The refill then selects the new paper because the ticket already
  // names it.
  media.SetSizeId(id);
  StoreFormat(source, id, noMargin);
  const int shown = FillFormatChoice(source, noMargin, false);
  ShowFormatSize(source, shown, noMargin);
  UpdateCorrectedSize();
  return true;
}
