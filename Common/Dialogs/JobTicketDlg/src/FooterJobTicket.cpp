/*
 * Runs the footer dialog: it loads a ticket's footer settings into the controls, gathers the
 * user's edits in a pending batch and applies that batch to the ticket on OK. One item table ties
 * each checkbox id to its key, its getter and its special flag, so loading, collecting and single
 * clicks follow the same rows. UpdateGUIandRequestFileFromServer fills the controls and then calls
 * EnableLine per section, which decides what may be edited. Key listeners report changes made
 * elsewhere, and the destructor undoes the registrations. Sections fold on a header click, and the
 * panels paint their own gradient.
 */
#include "JobTicketDlg/FooterJobTicket.h"

#include <algorithm>

#include <Quillet/Quillet.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/Labels.h"
#include "CustomControl/TransparentControls.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"
#include "FooterTables.h"
#include "HelperClass/DataFolders.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "PropertiesBase/PropertyEvents.h"
#include "Resource/BitmapTables.h"

namespace footer {

// Builds a row from one name, so key, getter and setter cannot drift apart: JobID yields the text
// "JobID" together with GetFooterShowJobID and SetFooterShowJobID.
#define FOOTER_ITEM(id, name, line, special) \
  { id, #name, line, special, &ProductionAdapter::GetFooterShow##name, &ProductionAdapter::SetFooterShow##name }

const std::vector<Item>& Items() {
  // Built on the first call, which avoids depending on the order in which static objects are
  // initialised.
  static const std::vector<Item> items{
      FOOTER_ITEM(1031, DateAndTime, 1, true),      FOOTER_ITEM(1028, Filename, 1, true),
      FOOTER_ITEM(1030, JobID, 1, false),           FOOTER_ITEM(1029, Filetype, 1, false),
      FOOTER_ITEM(1037, Profiles, 2, true),         FOOTER_ITEM(1040, VisualCorrection, 2, false),
      FOOTER_ITEM(1038, Renderintent, 2, false),    FOOTER_ITEM(1051, CleanColor, 3, false),
      FOOTER_ITEM(1039, Linearization, 2, false),   FOOTER_ITEM(1048, ColorAdjustment, 3, false),
      FOOTER_ITEM(1058, Workflow, 4, false),        FOOTER_ITEM(1063, PrintResolution, 4, false),
      FOOTER_ITEM(1059, PrinterName, 4, true),      FOOTER_ITEM(1061, RIPResolution, 4, false),
      FOOTER_ITEM(1060, Scaling, 4, true),          FOOTER_ITEM(1062, FinalRun, 4, true),
      FOOTER_ITEM(1069, Colorant, 5, true),         FOOTER_ITEM(1046, CC3, 3, false),
      FOOTER_ITEM(1047, SpotColorCC3, 3, false),    FOOTER_ITEM(1070, Substrate, 5, true),
      FOOTER_ITEM(1049, VPC, 3, false),             FOOTER_ITEM(1052, PrintingLayers, 3, false),
      FOOTER_ITEM(1071, System, 5, true),           FOOTER_ITEM(1050, SPT, 3, false),
      FOOTER_ITEM(1077, BCT, 6, false),             FOOTER_ITEM(1078, SpotColorNames, 6, true),
      FOOTER_ITEM(1079, PrintCounter, 6, false),    FOOTER_ITEM(1080, UserDefComment, 6, false),
      FOOTER_ITEM(1082, PSDAssessment, 6, false),
  };
  return items;
}
#undef FOOTER_ITEM

// Returns null for an id that is no item, and OnItemChecked relies on that.
const Item* FindItem(int id) {
  for (const Item& item : Items())
    if (item.id == id) return &item;
  return nullptr;
}

// Adjacent literals are joined by the compiler, so the prefix must itself be a string literal.
#define SHOW_KEYS(prefix)                                                                                       \
  prefix "DateAndTime", prefix "Filename", prefix "JobID", prefix "Filetype", prefix "Profiles",                 \
      prefix "VisualCorrection", prefix "Renderintent", prefix "CleanColor", prefix "Linearization",             \
      prefix "ColorAdjustment", prefix "Workflow", prefix "PrintResolution", prefix "PrinterName",               \
      prefix "RIPResolution", prefix "Scaling", prefix "FinalRun", prefix "Colorant", prefix "CC3",              \
      prefix "SpotColorCC3", prefix "Substrate", prefix "VPC", prefix "System", prefix "SPT", prefix "BCT",       \
      prefix "SpotColorNames", prefix "PrintCounter", prefix "UserDefComment", prefix "PSDAssessment"

// The closing null ends the loop in OnUpdateView, so it has to stay last.
const char* const kNormalKeys[] = {"Logo/LogoFile", "Footer/Show/Title", SHOW_KEYS("Footer/Show/"),
                                   "Footer/UserDefComment", "Footer/PSDAssessment", nullptr};
const char* const kNestingKeys[] = {"Logo/Nesting/LogoFile",        "Footer/Nesting/Show/Title",
                                    SHOW_KEYS("Footer/Nesting/Show/"), "Footer/Nesting/UserDefComment",
                                    "Footer/Nesting/PSDAssessment",  nullptr};
#undef SHOW_KEYS
const char* const kAlwaysListened[] = {"Job/Display/Status", "System/Logo/TicketID", nullptr};

// For example, "JobID" with normal false gives "Footer/Nesting/Show/JobID".
std::string ItemKey(const char* name, bool normal) {
  return std::string(normal ? "Footer/Show/" : "Footer/Nesting/Show/") + name;
}

}  // namespace footer

namespace {

constexpr int kDialogWidth = 600;
constexpr int kDialogHeight = 450;
constexpr int kSwitchIds[] = {1016, 1026, 1035, 1044, 1056, 1067, 1075};

const WINDOW_LABEL_ENTRY kLabels[] = {
    {1015, "Footer Image"},       {1031, "kDateAndTimeOfPrint"}, {1028, "kFileName"},
    {1030, "kJobID"},             {1029, "kFileFormat"},         {1037, "kICCProfileNames"},
    {1040, "kVisualCorrection"},  {1038, "kRenderingIntents"},   {1051, "kCleanColor"},
    {1039, "Calibration"},        {1048, "kColorAdjustment"},    {1058, "Workflow"},
    {1063, "Resolution"},         {1059, "kPrinterName"},        {1061, "kfullRipResolution"},
    {1060, "kScaling"},           {1062, "kfinalRunCharacter"},  {1069, "Ink type"},
    {1046, "kLab3CC"},            {1047, "kSpotColor3CC"},       {1070, "Media name"},
    {1049, "kVPC"},               {1052, "Printing layers"},     {1071, "kSystemDesignation"},
    {1050, "kSPT"},               {1077, "kClientSpotColorTable"}, {1078, "kSpotColorNames"},
    {1079, "k_Client_Copies"},    {1080, "kUserdefinedText"},    {1085, "kOk"},
    {5101, "Cancel"},             {1019, "Upload..."},           {1084, "kReset"},
    {1011, "Save..."},            {1012, "Delete..."},           {1020, "kDelete"},
    {1019, "Upload..."},          {1082, "K_Client_Visual_Assessment"}, {1021, "TIFF,JPG  max. 5cm x 5cm"},
};
// Adding or removing a row without adjusting the number stops the build.
static_assert(sizeof(kLabels) / sizeof(kLabels[0]) == 39);

using UpdateViewEventFunction = void (wxEvtHandler::*)(UpdateViewEvent&);
using ServerNotificationEventFunction = void (wxEvtHandler::*)(ServerNotificationEvent&);

// Each section owns three consecutive ids from its first one: 1042 lies in 1041 to 1043 and gives
// section 3. Other ids give -1.
int SectionOfWindow(int id) {
  static const int first[] = {1013, 1023, 1032, 1041, 1053, 1064, 1072};
  for (int section = 0; section < 7; ++section)
    if (id >= first[section] && id <= first[section] + 2) return section;
  return -1;
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(FooterJobTicket, JobTicketContentDialog_fbp)
  EVT_CHECKBOX(1016, FooterJobTicket::OnLineSwitchChecked)
  EVT_CHECKBOX(1026, FooterJobTicket::OnLineSwitchChecked)
  EVT_CHECKBOX(1035, FooterJobTicket::OnLineSwitchChecked)
  EVT_CHECKBOX(1044, FooterJobTicket::OnLineSwitchChecked)
  EVT_CHECKBOX(1056, FooterJobTicket::OnLineSwitchChecked)
  EVT_CHECKBOX(1067, FooterJobTicket::OnLineSwitchChecked)
  EVT_CHECKBOX(1075, FooterJobTicket::OnLineSwitchChecked)
  EVT_CHECKBOX(1031, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1028, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1030, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1029, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1037, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1040, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1038, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1051, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1039, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1048, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1058, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1063, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1059, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1061, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1060, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1062, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1069, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1046, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1047, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1070, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1049, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1052, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1071, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1050, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1077, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1078, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1079, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1080, FooterJobTicket::OnItemChecked)
  EVT_CHECKBOX(1082, FooterJobTicket::OnItemChecked)
  EVT_TEXT(1081, FooterJobTicket::OnCommentTextChanged)
  EVT_TEXT(1083, FooterJobTicket::OnPsdAssessmentTextChanged)
  EVT_BUTTON(1011, FooterJobTicket::OnSavePresetButtonClicked)
  EVT_BUTTON(1012, FooterJobTicket::OnDeletePresetButtonClicked)
  EVT_BUTTON(1085, FooterJobTicket::OnOk)
  EVT_BUTTON(5101, FooterJobTicket::OnCancel)
  EVT_CHOICE(1010, FooterJobTicket::OnPresetSelected)
  EVT_BUTTON(1019, FooterJobTicket::OnLogoUploadButtonClicked)
  EVT_CHOICE(1018, FooterJobTicket::OnLogoSelected)
  wx__DECLARE_EVT1(VT_EVT_UPDATE_VIEW, wxID_ANY,
                   wxEVENT_HANDLER_CAST(UpdateViewEventFunction, FooterJobTicket::OnUpdateView))
  wx__DECLARE_EVT1(VT_EVT_SERVER_NOTIFICATION, FooterJobTicket::kFileReceivedEventId,
                   wxEVENT_HANDLER_CAST(ServerNotificationEventFunction, FooterJobTicket::OnLogoFileReceived))
  EVT_BUTTON(1020, FooterJobTicket::OnLogoDeleteButtonClicked)
  EVT_BUTTON(1084, FooterJobTicket::OnReset)
  EVT_COMMAND(wxID_ANY, wxEVT_CLOSE_DIALOG_REQUEST, FooterJobTicket::OnCloseRequest)
  EVT_COMMAND(wxID_ANY, wxEVT_REFRESH_LISTS, FooterJobTicket::OnCloseRequest)
wxEND_EVENT_TABLE()
// clang-format on

FooterJobTicket::FooterJobTicket(int ticketType, int ticketId, bool normalFooter, wxWindow* parent, wxWindowID id,
                                 const wxString& title, const wxPoint& position, const wxSize& size, long style)
    : JobTicketContentDialog_fbp(parent, id, title, position, size, style),
      m_normalFooter(normalFooter),
      m_localLogoFolder(GetLogosFolder()),
      m_ticketType(ticketType),
      m_ticketId(ticketId) {
  // Each registration here has its counterpart in the destructor. FooterKeys depends on
  // m_normalFooter, which must therefore keep its value for the dialog's lifetime, or the wrong
  // keys would be unregistered.
  RegisterKeyListeners(footer::kAlwaysListened, this);
  RegisterKeyListeners(FooterKeys(), this);
  // The -1 ends the list.
  const int events[] = {VT_EVT_SERVER_NOTIFICATION, wxEVT_CLOSE_DIALOG_REQUEST, wxEVT_REFRESH_LISTS, -1};
  RegisterForEvents(events, this);

  // The adapter needs its ticket before the preset and the footer values are read through it
  // below.
  m_ticketAdapter.SetTicket(m_ticketType, m_ticketId);
  m_pendingBatch.Clear();

  m_scrolledWindow->SetMaxSize(wxSize(kDialogWidth, -1));
  // The largest and the smallest width are both 600, so the user can change the height alone.
  SetMaxSize(wxSize(kDialogWidth, -1));
  SetMinSize(wxSize(kDialogWidth, kDialogHeight));
  SetSize(wxSize(kDialogWidth, kDialogHeight));
  m_scrolledWindow->SetBackgroundColour(wxColour(255, 255, 255));
  // A horizontal rate of 0 turns sideways scrolling off; vertically one unit is 20 pixels.
  m_scrolledWindow->SetScrollRate(0, 20);

  InitControls();
  TranslateWindowLabels(this, kLabels, static_cast<int>(sizeof(kLabels) / sizeof(kLabels[0])));
  // Has to follow the table translation, which sets these two labels as well and would remove the
  // added space.
  Item(1077)->SetLabel(TranslateKey("kClientSpotColorTable") + " ");
  Item(1050)->SetLabel(TranslateKey("kSPT") + " ");
  for (int line = 1; line <= 6; ++line)
    m_sectionLabels[static_cast<size_t>(line)]->SetLabel(
        wxString::Format("%s %d", TranslateKey("TicketLine"), line));
  m_presetLabel->SetLabel(TranslateKey("Preset:"));
  m_sectionLabels[0]->SetLabel(TranslateKey("Footer Image"));

  // Both lists are filled before the code below looks up the ticket's preset and logo in them.
  FillPresetChoice(m_presetChoice);
  FillLogoChoice();
  ShowNoLogoPicture();

  const wxSize display = wxGetDisplaySize();
  // Centres the dialog: on a 1920 by 1080 display it moves to (660, 315).
  Move((display.x - kDialogWidth) / 2, (display.y - kDialogHeight) / 2);
  m_scrolledWindow->FitInside();

  wxString presetName;
  int presetId = -1;
  m_ticketAdapter.GetJobTicketPreset(presetName, presetId, m_normalFooter);
  // The search ignores case. An empty name is not looked up and counts as no preset.
  const int found = presetName.empty() ? wxNOT_FOUND : m_presetChoice->FindString(presetName, false);
  if (found != wxNOT_FOUND) {
    m_presetChoice->SetSelection(found);
    m_presetAdapter.SetTicket(TT_JOBTICKETPRESET, presetId);
  } else {
    m_presetChoice->SetSelection(0);
  }
  // The values come from the ticket itself even when a preset was found; the preset is merely
  // shown as selected.
  UpdateGUIandRequestFileFromServer(m_ticketAdapter, m_normalFooter, true);

  ApplyPresetButtonRule();
  m_resetting = false;
  // Opening the dialog is no edit, so Reset stays off until the user changes something.
  m_resetButton->Disable();
  HideLogoStatus();
}

FooterJobTicket::~FooterJobTicket() {
  DisconnectHeaderMouseEvents();
  const int events[] = {VT_EVT_SERVER_NOTIFICATION, wxEVT_CLOSE_DIALOG_REQUEST, wxEVT_REFRESH_LISTS, -1};
  UnregisterFromEvents(events, this);
  UnregisterKeyListeners(footer::kAlwaysListened, this);
  UnregisterKeyListeners(FooterKeys(), this);
  ClearPresetItems();
}

const char* const* FooterJobTicket::FooterKeys() const {
  return m_normalFooter ? footer::kNormalKeys : footer::kNestingKeys;
}

// Gives null when the id is missing or is not a checkbox. Callers use the result without a check,
// so each id in the item table needs its checkbox.
wxCheckBox* FooterJobTicket::Item(int id) const { return dynamic_cast<wxCheckBox*>(FindWindow(id)); }

void FooterJobTicket::InitControls() {
  wxFont bold = GetFont();
  bold.SetWeight(wxFONTWEIGHT_BOLD);
  for (CTransparentStaticText* label : m_sectionLabels) {
    label->SetForegroundColour(wxColour(0, 0, 0, 255));
    label->SetFont(bold);
  }
  m_savePresetButton->Disable();
  // A job cannot delete presets. The button is also hidden in its sizer, so that the row closes
  // the gap.
  if (m_ticketType == TT_JOB) {
    m_deletePresetButton->Hide();
    m_presetRowSizer->Hide(m_deletePresetButton);
    m_presetRowSizer->Layout();
  }
  for (size_t section = 0; section < m_sectionStates.size(); ++section) {
    m_sectionStates[section] = kExpanded;
    m_sectionButtons[section]->SetBitmap(JobTicketDialogBitmapsFunc(kExpanded));
  }
  for (size_t section = 0; section < m_lineSwitches.size(); ++section) {
    // The switches are hidden but still in use: loading sets their values, and those values decide
    // whether each line is enabled.
    m_lineSwitches[section]->Hide();
    m_headerSizers[section]->Hide(m_lineSwitches[section], true);
  }
  Layout();
  ConnectHeaderMouseEvents();
}

// Mouse events do not travel up from a child to its parent window, so a click on the button or the
// label of a header needs its own binding.
void FooterJobTicket::ConnectHeaderMouseEvents() {
  for (size_t section = 0; section < m_sectionButtons.size(); ++section) {
    m_sectionButtons[section]->Bind(wxEVT_LEFT_DOWN, &FooterJobTicket::OnHeaderMouseDown, this);
    m_sectionLabels[section]->Bind(wxEVT_LEFT_DOWN, &FooterJobTicket::OnHeaderMouseDown, this);
  }
}

// Unbind finds a binding by the same event, method and object, so this must mirror
// ConnectHeaderMouseEvents.
void FooterJobTicket::DisconnectHeaderMouseEvents() {
  for (size_t section = 0; section < m_sectionButtons.size(); ++section) {
    m_sectionButtons[section]->Unbind(wxEVT_LEFT_DOWN, &FooterJobTicket::OnHeaderMouseDown, this);
    m_sectionLabels[section]->Unbind(wxEVT_LEFT_DOWN, &FooterJobTicket::OnHeaderMouseDown, this);
  }
}

// Enables or disables the controls of one section and reports its number through lineIndex. An
// unknown id leaves lineIndex untouched, which lets OnLineSwitchChecked recognise it by its
// starting value of -1.
void FooterJobTicket::EnableLine(int switchId, bool enable, int& lineIndex) {
  const bool special = m_ticketAdapter.IsSpecialVerificationMethod(true, m_ticketId);
  const auto plain = [&](std::initializer_list<int> ids) {
    for (const int id : ids) Item(id)->Enable(enable);
  };
  // Under a special verification method these items stay disabled even when their line is on, so
  // the user cannot change them.
  const auto locked = [&](std::initializer_list<int> ids) {
    for (const int id : ids) Item(id)->Enable(enable && !special);
  };
  switch (switchId) {
    case 1016: {
      lineIndex = 0;
      m_uploadButton->Enable(enable);
      const wxString selected = m_logoChoice->GetStringSelection();
      const wxString none = TranslateKey("kNone");
      // The "none" entry cannot be deleted, so the button stays off for it; with another logo, or
      // with nothing selected, it follows the switch.
      m_logoDeleteButton->Enable(selected == none && !selected.empty() ? false : enable);
      m_logoChoice->Enable(enable);
      break;
    }
    case 1026:
      lineIndex = 1;
      locked({1031, 1028});
      plain({1030, 1029});
      break;
    case 1035:
      lineIndex = 2;
      locked({1037});
      plain({1038, 1039, 1040});
      break;
    case 1044:
      lineIndex = 3;
      plain({1051, 1048, 1046, 1047, 1049, 1050, 1052});
      break;
    case 1056:
      lineIndex = 4;
      plain({1058});
      locked({1059, 1060});
      plain({1061});
      locked({1062});
      plain({1063});
      break;
    case 1067:
      lineIndex = 5;
      locked({1069, 1070, 1071});
      break;
    case 1075:
      lineIndex = 6;
      plain({1077});
      locked({1078});
      plain({1079, 1080});
      // The text needs both its own checkbox and the line to be on.
      m_commentText->Enable(Item(1080)->GetValue() && enable);
      plain({1082});
      m_assessmentText->Enable(Item(1082)->GetValue() && enable);
      break;
    default:
      break;
  }
}

// Loads the controls from the given adapter, which need not be the ticket's own. The order
// matters: values come first, then the forced items, and EnableLine last, because it reads the
// checkboxes and the logo choice.
void FooterJobTicket::UpdateGUIandRequestFileFromServer(ProductionAdapter& adapter, bool normal, bool enable) {
  // Deleting needs a real preset in the choice and a workflow ticket.
  m_deletePresetButton->Enable(!IsPlaceholderSelected() && m_ticketType == TT_WORKFLOW);

  wxString logo = adapter.GetLogoFile(normal);
  const wxString none = TranslateKey("kNone");
  // A ticket without a logo is looked up under the translated "none" text, so that it can match
  // that entry of the list.
  if (logo.empty()) logo = none;
  const int index = m_logoChoice->FindString(logo, false);
  // The logo is not in the list: the first entry is selected and no file is requested.
  if (index == wxNOT_FOUND) {
    m_logoDeleteButton->Disable();
    ShowNoLogoPicture();
    m_logoChoice->SetSelection(0);
  } else {
    m_logoChoice->SetSelection(index);
    const wxString local = LocalLogoPath(logo);
    // LocalLogoPath gives an empty path for a name that is not a plain file name, so such a name
    // never reaches the file check.
    if (!local.empty() && wxFileExists(local)) {
      LoadLogoPreviewImage(local);
    } else {
      m_logoDeleteButton->Disable();
      ShowNoLogoPicture();
      if (!logo.empty() && logo != none) {
        // The name is noted before the request goes out, so it is already in place when an answer
        // comes.
        m_requestedLogoName = logo;
        RequestLogoFromServer();
      }
    }
    // Replaces the state set in the branch above: a listed logo can be deleted even while its
    // picture has not arrived.
    m_logoDeleteButton->Enable(logo != none);
  }

  for (const footer::Item& item : footer::Items()) {
    wxCheckBox* const box = Item(item.id);
    // Item 1082 keeps its state here; EnableLine sets it further down, with the last section.
    if (item.id != 1082) box->Enable(enable);
    box->SetValue((adapter.*item.get)(normal) > 0);
  }
  m_commentText->Enable(Item(1080)->GetValue() && enable);
  // Also kept as the text to return to when later typing goes over the length limit.
  m_lastComment = adapter.GetFooterUserDefComment(normal);
  // ChangeValue sends no text event. SetValue would, and loading would then be recorded as an
  // edit.
  m_commentText->ChangeValue(m_lastComment);
  m_assessmentText->Enable(Item(1082)->GetValue() && enable);
  m_lastAssessment = adapter.GetFooterPSDAssessment(normal);
  m_assessmentText->ChangeValue(m_lastAssessment);

  m_lineSwitches[0]->SetValue(adapter.GetFooterLine() > 0);
  // A special verification method forces its items on, whatever the loaded values say. The test
  // uses the ticket's own adapter, so it holds for other adapters' values too, and EnableLine then
  // locks these boxes.
  if (m_ticketAdapter.IsSpecialVerificationMethod(true, m_ticketId))
    for (const footer::Item& item : footer::Items())
      if (item.special) Item(item.id)->SetValue(true);

  int index0 = 0;
  m_lineSwitches[0]->Enable();
  EnableLine(kSwitchIds[0], m_lineSwitches[0]->GetValue(), index0);
  for (size_t line = 1; line < m_lineSwitches.size(); ++line) {
    // The ticket lines take the same value as the image switch, so loading turns the sections on
    // or off together.
    m_lineSwitches[line]->SetValue(adapter.GetFooterLine() > 0);
    int lineIndex = static_cast<int>(line);
    EnableLine(kSwitchIds[line], m_lineSwitches[line]->GetValue(), lineIndex);
  }
  // Recomputes the scroll range after the controls have changed.
  m_scrolledWindow->FitInside();
  m_scrolledWindow->Refresh();
}

// Writes the state of the controls into the pending batch, whether or not the user touched them;
// OnReset uses it after reloading.
void FooterJobTicket::CollectFooterSettings() {
  if (m_logoChoice->GetSelection() != wxNOT_FOUND) {
    const wxString selected = m_logoChoice->GetStringSelection();
    // The "none" text is a translation for display, so it is recorded as an empty name.
    SetLogoFileKey(selected == TranslateKey("kNone") ? wxString() : selected);
  }
  for (const footer::Item& item : footer::Items())
    m_pendingBatch.AddInt(footer::ItemKey(item.name, m_normalFooter).c_str(), Item(item.id)->GetValue() ? 1 : 0, -1);
  m_pendingBatch.AddString(m_normalFooter ? "Footer/UserDefComment" : "Footer/Nesting/UserDefComment",
                           m_commentText->GetValue(), -1);
  m_pendingBatch.AddString(m_normalFooter ? "Footer/PSDAssessment" : "Footer/Nesting/PSDAssessment",
                           m_assessmentText->GetValue(), -1);
}

void FooterJobTicket::SetLogoFileKey(const wxString& name) {
  wxString value = name;
  // "a.tif" becomes "$(LOGO)/a.tif". A name that already has the prefix is not given a second one,
  // and an empty name stays empty to mean no logo.
  if (!value.empty() && !value.Contains("$(LOGO)/")) value = wxString::Format("%s/%s", "$(LOGO)", name);
  m_pendingBatch.AddString(m_normalFooter ? "Logo/LogoFile" : "Logo/Nesting/LogoFile", value, -1);
}

// Name and id are recorded as a pair, so that they cannot point to different presets.
void FooterJobTicket::SetPresetReference(const wxString& name, int id) {
  m_pendingBatch.AddString(m_normalFooter ? "Edit/JobTicket/PresetName" : "Nesting/JobTicket/PresetName", name, -1);
  m_pendingBatch.AddInt(m_normalFooter ? "Edit/JobTicket/PresetId" : "Nesting/JobTicket/PresetId", id, -1);
}

void FooterJobTicket::SetCommentKey(const wxString& text) {
  m_pendingBatch.AddString(m_normalFooter ? "Footer/UserDefComment" : "Footer/Nesting/UserDefComment", text, -1);
}

void FooterJobTicket::SetPsdAssessmentKey(const wxString& text) {
  m_pendingBatch.AddString(m_normalFooter ? "Footer/PSDAssessment" : "Footer/Nesting/PSDAssessment", text, -1);
}

void FooterJobTicket::EnableReset() {
  // While OnReset reloads the controls, changes must not count as user edits.
  if (!m_resetting) m_resetButton->Enable();
}

void FooterJobTicket::OnItemChecked(wxCommandEvent& event) {
  EnableReset();
  const footer::Item* const item = footer::FindItem(event.GetId());
  if (!item) return;
  const bool checked = Item(item->id)->GetValue();
  m_pendingBatch.AddInt(footer::ItemKey(item->name, m_normalFooter).c_str(), checked ? 1 : 0, -1);
  if (item->id == 1080) {
    m_commentText->Enable(checked);
    m_commentText->SetFocus();
  } else if (item->id == 1082) {
    m_assessmentText->Enable(checked);
    m_assessmentText->SetFocus();
  }
  // A change by hand departs from the chosen preset. With the placeholder selected there is no
  // preset to leave.
  if (!IsPlaceholderSelected()) NoPresetFallback();
}

void FooterJobTicket::OnLineSwitchChecked(wxCommandEvent& event) {
  EnableReset();
  // Stays -1 for an id that EnableLine does not know, and then no line key is recorded.
  int lineIndex = -1;
  EnableLine(event.GetId(), event.GetInt() > 0, lineIndex);
  if (event.GetId() == 1016) {
    if (event.GetInt() > 0 && m_logoChoice->GetSelection() != wxNOT_FOUND)
      SetLogoFileKey(m_logoChoice->GetStringSelection());
    else if (event.GetInt() == 0)
      SetLogoFileKey(wxString());  // no logo, as the choice's first item records it
  }
  if (lineIndex >= 0) {
    const wxString line = lineIndex == 0 ? wxString("ImageLine") : wxString::Format("Line%d", lineIndex);
    // Switch 1044 of a nesting footer gives "Footer/Nesting/Line3"; switch 1016 of a normal one
    // gives "Footer/ImageLine".
    const wxString key = (m_normalFooter ? "Footer/" : "Footer/Nesting/") + line;
    m_pendingBatch.AddInt(key.utf8_str(), event.GetInt(), -1);
  }
  ApplyPresetButtonRule();
  m_scrolledWindow->FitInside();
  m_scrolledWindow->Refresh();
}

// Shared by both text fields: `last` is the field's latest accepted text, and `record` the setter
// that puts its key into the pending batch.
void FooterJobTicket::OnTextChanged(wxTextCtrl* text, wxString& last,
                                    void (FooterJobTicket::*record)(const wxString&)) {
  EnableReset();
  const wxString value = text->GetValue();
  // 255 characters are still accepted; the 256th brings the warning and restores the text before
  // it.
  if (value.length() > static_cast<size_t>(kTextLimit)) {
    CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), "",
                        TranslateKey("k_Client_You_have_reached_the_limit_of_the_text_length"), TranslateKey("kOk"),
                        wxDefaultPosition, wxDefaultSize, 0x20001800, "CMessagePopup");
    popup.ShowModal();
    // No text event follows from ChangeValue, so the handler does not call itself. The cursor is
    // then put back at the end for further typing.
    text->ChangeValue(last);
    text->SetInsertionPointEnd();
    return;
  }
  // Updated after the length check, so it holds a text within the limit.
  last = value;
  (this->*record)(value);
  ApplyPresetButtonRule();
}

void FooterJobTicket::OnCommentTextChanged(wxCommandEvent&) {
  OnTextChanged(m_commentText, m_lastComment, &FooterJobTicket::SetCommentKey);
}

void FooterJobTicket::OnPsdAssessmentTextChanged(wxCommandEvent&) {
  OnTextChanged(m_assessmentText, m_lastAssessment, &FooterJobTicket::SetPsdAssessmentKey);
}

void FooterJobTicket::EndWith(int code) {
  // EndModal is valid only for a dialog shown with ShowModal; shown otherwise, the dialog stores
  // the code and hides, and is not destroyed here.
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}

void FooterJobTicket::OnOk(wxCommandEvent&) {
  // Without pending changes OK sends nothing and leaves the Ripped key alone; with changes that
  // key is set to 0 in the same batch.
  if (m_pendingBatch.Count() > 0) {
    m_pendingBatch.AddInt("Job/Identification/Ripped", 0, -1);
    m_ticketAdapter.ApplyParameterList(m_pendingBatch, true);
    m_pendingBatch.Clear();
  }
  // The caller can tell the endings apart: 5100 for OK, 5101 for Cancel and 0 for a requested
  // close.
  EndWith(5100);
}

void FooterJobTicket::OnCancel(wxCommandEvent&) {
  m_pendingBatch.Clear();
  EndWith(5101);
}

// Also bound to the list refresh event, so a refresh ends the dialog and drops the pending edits,
// as a close request does.
void FooterJobTicket::OnCloseRequest(wxCommandEvent&) {
  m_pendingBatch.Clear();
  EndWith(0);
}

void FooterJobTicket::OnReset(wxCommandEvent&) {
  m_resetting = true;
  UpdateGUIandRequestFileFromServer(m_ticketAdapter, m_normalFooter, true);
  // The reloaded values go into the pending batch, so that a later OK records what the controls
  // show now.
  CollectFooterSettings();
  m_resetting = false;
  // The click came from an enabled button, so the toggle switches it off until the next edit.
  m_resetButton->Enable(!m_resetButton->IsEnabled());
}

void FooterJobTicket::OnUpdateView(UpdateViewEvent& event) {
  // Logo changes come first because they need not concern this ticket, whereas the code below
  // drops events for other tickets.
  if (OnLogoUpdate(event)) return;
  if (event.GetTicketType() != m_ticketType || event.GetTicketId() != m_ticketId) return;
  const char* listed = nullptr;
  // The comparison ignores case and ends at the first match or at the closing null. `listed`
  // points into the table, so it outlives the event.
  for (const char* const* key = FooterKeys(); *key && !listed; ++key)
    if (event.GetKey().IsSameAs(*key, false)) listed = *key;
  if (!listed) return;
  if (RemoveListenedKey(listed)) return;  // our own preset choice caused it
  NoPresetFallback();
}

void FooterJobTicket::OnHeaderClick(wxMouseEvent& event) {
  const auto* const window = dynamic_cast<wxWindow*>(event.GetEventObject());
  const int section = window ? SectionOfWindow(window->GetId()) : -1;
  if (section < 0) return;
  const size_t at = static_cast<size_t>(section);
  const bool wasCollapsed = m_sectionStates[at] == kCollapsed;
  m_sectionStates[at] = wasCollapsed ? kExpanded : kCollapsed;
  // The content is shown if it was collapsed and hidden if not, including the nested sizers.
  m_mainSizer->Show(m_contentSizers[at], wasCollapsed, true);
  m_sectionButtons[at]->SetBitmap(JobTicketDialogBitmapsFunc(static_cast<size_t>(m_sectionStates[at])));
  m_sectionButtons[at]->Refresh();
  // The line below the last section belongs to its content and disappears with it.
  if (section == 6) {
    m_bottomLine->Show(wasCollapsed);
    Layout();
  }
  m_mainSizer->Layout();
  // Folding changes the content's height, so the scroll range must follow the new layout.
  m_scrolledWindow->FitInside();
  m_scrolledWindow->Refresh(true);
}

// GTK cannot read back the pixels of a paint DC: the gradient is drawn into a bitmap, each
// child takes the colour under its place from there, and the bitmap goes to the screen.
void FooterJobTicket::PaintGradientBackground(wxWindow* window, bool recolourChildren) {
  // Created before the early return, because a paint handler has to create a paint DC even when it
  // draws nothing.
  wxBufferedPaintDC dc(window);
  const wxSize size = window->GetClientSize();
  // An empty window has no valid bitmap, and the clamping below needs a size of at least 1.
  if (size.x <= 0 || size.y <= 0) return;
  wxBitmap bitmap(size);
  wxMemoryDC memory(bitmap);
  memory.GradientFillLinear(wxRect(size), wxColour(255, 255, 255), wxColour(235, 235, 235), wxDOWN);
  wxFont font = GetDefaultGuiFont();
  font.SetWeight(wxFONTWEIGHT_BOLD);
  memory.SetFont(font);
  if (recolourChildren && window->GetSizer()) {
    for (wxWindow* child : window->GetChildren()) {
      // The search includes nested sizers; a child that is in none of them keeps its colour.
      wxSizerItem* const item = window->GetSizer()->GetItem(child, true);
      if (!item) continue;
      wxColour colour;
      const wxPoint at = item->GetPosition();
      // A child may lie outside the visible area: in a panel 300 wide, x 320 is read at 299.
      if (!memory.GetPixel(std::clamp(at.x, 0, size.x - 1), std::clamp(at.y, 0, size.y - 1), &colour)) continue;
      // Refreshing an unchanged child on each paint would keep asking for new paints.
      if (child->GetBackgroundColour() != colour) {
        child->SetBackgroundColour(colour);
        child->Refresh();
      }
    }
  }
  dc.Blit(0, 0, size.x, size.y, &memory, 0, 0);
}

// The scrolled window leaves its children's colours alone; the header and content panels below
// recolour theirs. None of these handlers skips the event, so the gradient is not painted over by
// the default handling.
void FooterJobTicket::OnScrolledWindowPaint(wxPaintEvent&) { PaintGradientBackground(m_scrolledWindow, false); }
void FooterJobTicket::OnFooterImageHeaderPaint(wxPaintEvent&) { PaintGradientBackground(m_headerPanels[0], true); }
void FooterJobTicket::OnFooterImageContentPaint(wxPaintEvent&) { PaintGradientBackground(m_contentPanels[0], true); }
void FooterJobTicket::OnLine1HeaderPaint(wxPaintEvent&) { PaintGradientBackground(m_headerPanels[1], true); }
void FooterJobTicket::OnLine1ContentPaint(wxPaintEvent&) { PaintGradientBackground(m_contentPanels[1], true); }
void FooterJobTicket::OnLine2HeaderPaint(wxPaintEvent&) { PaintGradientBackground(m_headerPanels[2], true); }
void FooterJobTicket::OnLine2ContentPaint(wxPaintEvent&) { PaintGradientBackground(m_contentPanels[2], true); }
void FooterJobTicket::OnLine3HeaderPaint(wxPaintEvent&) { PaintGradientBackground(m_headerPanels[3], true); }
void FooterJobTicket::OnLine3ContentPaint(wxPaintEvent&) { PaintGradientBackground(m_contentPanels[3], true); }
void FooterJobTicket::OnLine4HeaderPaint(wxPaintEvent&) { PaintGradientBackground(m_headerPanels[4], true); }
void FooterJobTicket::OnLine4ContentPaint(wxPaintEvent&) { PaintGradientBackground(m_contentPanels[4], true); }
void FooterJobTicket::OnLine5HeaderPaint(wxPaintEvent&) { PaintGradientBackground(m_headerPanels[5], true); }
void FooterJobTicket::OnLine5ContentPaint(wxPaintEvent&) { PaintGradientBackground(m_contentPanels[5], true); }
void FooterJobTicket::OnLine6HeaderPaint(wxPaintEvent&) { PaintGradientBackground(m_headerPanels[6], true); }
void FooterJobTicket::OnLine6ContentPaint(wxPaintEvent&) { PaintGradientBackground(m_contentPanels[6], true); }
