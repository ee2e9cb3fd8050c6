/*
 * Connects the spot colour form to a ticket. UpdateProperties attaches the adapter and
 * FillSpotColorSettings fills the choices, the search order and the replacement colour while
 * m_ready is low; later edits go through handlers that write to the ticket. Three pieces of state
 * must stay in step with the controls: m_searchOrder with the four priority choices,
 * m_libraryPaths with the library choice, and m_swatch with the colour field. When the server's
 * list of tables changes, the library choice is rebuilt and a vanished table is dropped.
 */
#include "Color/QorvikSpotColorProperties.h"

#include <algorithm>
#include <iterator>

#include <settara/SetMultiParList.h>
#include <settara/SticketTypes.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Color/Qorvik_SpotColor_7_0.h"
#include "Event/ViewEvents.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"

namespace {

constexpr const char* kSpotColorTableKey = "Workflow/SpotColorTable";
// Keys are compared with exact case, so this is a different key from System/SpotColorTable, which
// is listened to beside it.
constexpr const char* kServerTableListKey = "System/SpotcolorTable";

const char* const kSpotColorListenedKeys[] = {"Job/Display/Status", "System/SpotColorTable", kServerTableListKey,
                                              "System/UsePANTONE_PLUSSpotColorTable", nullptr};

const WINDOW_LABEL_ENTRY kSpotColorLabels[] = {
    {1000, "Input handling"},       {1002, "Rendering intent"},
    {1005, "Spot Color Library:"},  {1007, "Spot color priority"},
    {1015, "Spot color handling"},  {1018, "kUnknownSpotColors"},
    {1019, "kReplaceUnknownDefault"}, {1021, "k_Client_CYANCOLON"},
    {1023, "k_Client_MAGENTACOLON"}, {1025, "YellowC"},
    {1027, "k_Client_KEYCOLON"},    {1029, "kReset"},
};

// The position in this array and the next is the value stored in the ticket, so entries must not
// be reordered.
const char* const kInputHandlingTexts[] = {"Automatic (default)", "Force CMYK", "Force Multicolor"};
const char* const kHandlingTexts[] = {"Automatic (default)", "Proof", "Production"};

constexpr std::array<int, 3> kGrey{192, 192, 192};
// What the swatch shows right after the default replacement colour was written.
constexpr std::array<int, 3> kDefaultReplacementSwatch{255, 128, 64};
// In the order cyan, magenta, yellow, black, the same as the form's m_cmyk fields.
constexpr int kDefaultReplacement[4] = {0, 50, 100, 0};

// The number a search source's text stands for; any other text is none.
int PriorityValue(const wxString& text) {
  if (text == TranslateKey("kINTERNAL")) return 1;
  if (text == TranslateKey("kLAB")) return 2;
  if (text == TranslateKey("CMYK")) return 3;
  if (text == TranslateKey("kSOURCE_FILE")) return 0;
  return -1;
}

// The leading decimal digits of the text; 0 when there are none.
int LeadingDigits(const wxString& text) {
  int value = 0;
  for (const wxUniChar c : text) {
    if (c < '0' || c > '9') break;
    // The cap keeps a long run of digits from overflowing: at most 1000000 * 10 + 9 is computed,
    // which fits an int. "12a3" gives 12.
    value = std::min(value * 10 + static_cast<int>(c - '0'), 1000000);
  }
  return value;
}

// The match is case-sensitive. A text that is not in the list leaves the current selection as it
// was.
void SelectText(wxChoice* choice, const wxString& text) {
  const int index = choice->FindString(text, true);
  if (index != wxNOT_FOUND) choice->SetSelection(index);
}

}  // namespace

// The priority choices and the CMYK fields have ids two apart, since their handlers work out the
// index as (id - first id) / 2.
wxBEGIN_EVENT_TABLE(QorvikSpotColorProperties, SubPropertiesPanelBase)
  EVT_CHOICE(1003, QorvikSpotColorProperties::OnRenderingIntentChanged)
  EVT_CHOICE(1001, QorvikSpotColorProperties::OnInputHandlingChanged)
  EVT_CHOICE(1016, QorvikSpotColorProperties::OnSpotColorHandlingChanged)
  EVT_CHOICE(1006, QorvikSpotColorProperties::OnLibraryChanged)
  EVT_CHOICE(1008, QorvikSpotColorProperties::OnPriorityChanged)
  EVT_CHOICE(1010, QorvikSpotColorProperties::OnPriorityChanged)
  EVT_CHOICE(1012, QorvikSpotColorProperties::OnPriorityChanged)
  EVT_CHOICE(1014, QorvikSpotColorProperties::OnPriorityChanged)
  EVT_CHECKBOX(1019, QorvikSpotColorProperties::OnPrintUnknownChanged)
  EVT_TEXT(1022, QorvikSpotColorProperties::OnCmykValueChanged)
  EVT_TEXT(1024, QorvikSpotColorProperties::OnCmykValueChanged)
  EVT_TEXT(1026, QorvikSpotColorProperties::OnCmykValueChanged)
  EVT_TEXT(1028, QorvikSpotColorProperties::OnCmykValueChanged)
  EVT_BUTTON(1029, QorvikSpotColorProperties::OnReset)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikSpotColorProperties::OnKeyChanged)
  EVT_RIGHT_DOWN(QorvikSpotColorProperties::OnRightDown)
wxEND_EVENT_TABLE()

QorvikSpotColorProperties::QorvikSpotColorProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, int /*view*/)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("QorvikSpotColorProperties");
  m_form = new CQorvik_SpotColor_7_0(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND);
  SetSizer(sizer);
  // The controls are filled before the key listeners are registered, so a change of the server's
  // tables finds a finished form.
  InitializeDataMembers();
  TranslateWindowLabels(this, kSpotColorLabels, static_cast<int>(std::size(kSpotColorLabels)));
  Layout();
  Refresh();
  RegisterKeyListeners(kSpotColorListenedKeys, this);
  PaintSwatch(m_swatch);
}

QorvikSpotColorProperties::~QorvikSpotColorProperties() { UnregisterKeyListeners(kSpotColorListenedKeys, this); }

void QorvikSpotColorProperties::InitializeDataMembers() {
  // Stays low until UpdateProperties has loaded a ticket, so that filling the choices here is not
  // taken for an edit.
  m_ready = false;
  CQorvik_SpotColor_7_0& f = *m_form;
  for (wxStaticText* heading : {f.m_inputHandlingHeading, f.m_libraryHeading, f.m_unknownHeading, f.m_priorityHeading})
    SetUiFont(heading, -1, 700);
  wxArrayString priorities;
  m_adapter.PopulateSearchPriorityItems(priorities);
  for (wxChoice* position : f.m_priority) FillChoiceWithNone(position, priorities, false);
  wxArrayString intents;
  m_adapter.PopulateSpotColorRenderingIntents(intents);
  FillChoiceWithNone(f.m_intent, intents, false);
  // No minus sign is accepted, so the fields cannot go negative by typing. Four digits can be
  // entered, and OnCmykValueChanged brings anything above 100 back to 100.
  wxTextValidator digits(wxFILTER_INCLUDE_CHAR_LIST);
  digits.SetCharIncludes("0123456789");
  for (wxTextCtrl* field : f.m_cmyk) {
    field->SetValidator(digits);
    field->SetMaxLength(4);
  }
  f.m_inputHandling->Clear();
  for (const char* text : kInputHandlingTexts) f.m_inputHandling->Append(TranslateKey(text));
  // Asked once and remembered: without the feature the handling choice is hidden and left empty,
  // and FillSpotColorSettings skips it.
  m_handlingShown = SupportedFeatureAdapter().IsFeature14Supported();
  f.m_handling->Show(m_handlingShown);
  f.m_handlingLabel->Show(m_handlingShown);
  if (m_handlingShown) {
    f.m_handling->Clear();
    for (const char* text : kHandlingTexts) f.m_handling->Append(TranslateKey(text));
  }
  const wxBitmap arrow = LoadColorIcon("ColorAdjBitmaps_33.png", wxBITMAP_TYPE_PNG);
  for (wxStaticBitmap* bitmap : f.m_priorityArrow) bitmap->SetBitmap(arrow);
}

void QorvikSpotColorProperties::UpdateProperties() {
  m_adapter.Attach(GetTicketType(), GetTicketId());
  m_ready = false;
  FillSpotColorSettings();
  m_ready = true;
}

// Loads the attached ticket into the controls. The order matters in two places: the libraries are
// refilled before one is selected, and the replacement check box is set before
// EnableSpotColorControls reads it.
void QorvikSpotColorProperties::FillSpotColorSettings() {
  CQorvik_SpotColor_7_0& f = *m_form;
  const int input = m_adapter.GetOGasSpotColor();
  // Values other than 1 and 2 fall back to entry 0: 2 shows "Force Multicolor", while -1 shows
  // "Automatic (default)".
  SelectText(f.m_inputHandling, TranslateKey(kInputHandlingTexts[input == 1 || input == 2 ? input : 0]));
  if (m_handlingShown) {
    const int mode = m_adapter.GetSpotColorSpeedMode();
    SelectText(f.m_handling, TranslateKey(kHandlingTexts[mode == 1 || mode == 2 ? mode : 0]));
  }
  RefillSpotColorLibraries();
  SelectText(f.m_intent, m_adapter.GetSpotColorRenderingIntent());
  wxString path;
  wxString library = m_adapter.GetSpotColorTable(path);
  // A stored library that the server does not list is shown as none; the ticket is not changed
  // here. The search ignores case.
  if (library.empty() || f.m_library->FindString(library, false) == wxNOT_FOUND) library = TranslateKey("kNone");
  f.m_library->SetSelection(f.m_library->FindString(library, false));
  UpdateReplaceColourControls();
  SelectSearchOrder();
  EnableSpotColorControls(true);
}

// An order shorter than the four positions leaves the rest at none; nothing past it is read.
void QorvikSpotColorProperties::SelectSearchOrder() {
  wxArrayString texts;
  // Order and texts run in parallel: one position indexes both. The order is kept as a member
  // because OnPriorityChanged edits it and writes it back whole.
  m_adapter.GetSpotColorSearchOrder(m_searchOrder, texts);
  for (size_t position = 0; position < std::size(m_form->m_priority); ++position) {
    wxChoice* const choice = m_form->m_priority[position];
    if (position >= m_searchOrder.size()) {
      choice->SetSelection(0);
      continue;
    }
    const int index = choice->FindString(texts[position], true);
    if (index != wxNOT_FOUND) choice->SetSelection(index);
  }
}

// Rebuilds the choice and its paths together. None is put in front, so entry i of the choice
// belongs to m_libraryPaths[i - 1]. Clearing drops the selection, so callers must select an entry
// afterwards.
void QorvikSpotColorProperties::RefillSpotColorLibraries() {
  m_libraryPaths.clear();
  wxChoice* const library = m_form->m_library;
  library->Clear();
  wxArrayString names;
  m_adapter.GetSystemSpotColorTables(names, m_libraryPaths);
  library->Append(TranslateKey("kNone"));
  for (const wxString& name : names) library->Append(name);
}

// With replacement off, the fields keep their text and only the swatch turns grey. ChangeValue
// raises no text event, so loading does not write the values back.
void QorvikSpotColorProperties::UpdateReplaceColourControls() {
  CQorvik_SpotColor_7_0& f = *m_form;
  const bool replace = m_adapter.IsReplaceSpotAction();
  f.m_replaceUnknown->SetValue(replace);
  if (replace) {
    const int values[4] = {m_adapter.GetDefaultSpotColorCyan(), m_adapter.GetDefaultSpotColorMagenta(),
                           m_adapter.GetDefaultSpotColorYellow(), m_adapter.GetDefaultSpotColorBlack()};
    for (int channel = 0; channel < 4; ++channel)
      f.m_cmyk[channel]->ChangeValue(wxString::Format("%d", values[channel]));
    PaintSwatch(CmykToSwatchColour(values[0], values[1], values[2], values[3]));
  } else {
    PaintSwatch(kGrey);
  }
}

std::array<int, 3> QorvikSpotColorProperties::CmykToSwatchColour(int cyan, int magenta, int yellow, int black) {
  std::array<int, 3> colour{};
  const int channels[3] = {cyan, magenta, yellow};
  for (int n = 0; n < 3; ++n) {
    // Black covers its share first and the ink adds to what is left. Ink 50 with black 50 gives
    // (50 * 50 / 100 + 50) / 100 = 0.75, and 0.25 * 255 = 63.75 is cut to 63.
    const float share = static_cast<float>((static_cast<double>((100 - black) * channels[n]) / 100 + black) / 100);
    // Stored values beyond 0..100 would leave the colour's range.
    colour[n] = std::clamp(static_cast<int>((1.0f - share) * 255.0f), 0, 255);
  }
  return colour;
}

void QorvikSpotColorProperties::PaintSwatch(const std::array<int, 3>& colour) {
  m_swatch = colour;
  m_form->m_swatch->SetBackgroundColour(GetSwatchColour());
  // Setting a background colour does not repaint the window by itself.
  m_form->m_swatch->Refresh();
}

void QorvikSpotColorProperties::EnableReplacementFields(bool enable) {
  for (wxTextCtrl* field : m_form->m_cmyk) field->Enable(enable);
  m_form->m_reset->Enable(enable);
}

void QorvikSpotColorProperties::EnableSpotColorControls(bool enable) {
  // Switching on the whole tree also enables the replacement fields, so the next step narrows them
  // to the state of the check box. Switching off needs no such step.
  EnablePanelTree(this, this, enable);
  if (enable) EnableReplacementFields(m_form->m_replaceUnknown->GetValue());
}

void QorvikSpotColorProperties::OnInputHandlingChanged(wxCommandEvent&) {
  if (!m_ready) return;
  // The selected index is itself the stored value, matching the order of kInputHandlingTexts.
  m_adapter.SetOGasSpotColor(m_form->m_inputHandling->GetSelection());
}

void QorvikSpotColorProperties::OnSpotColorHandlingChanged(wxCommandEvent&) {
  if (!m_ready) return;
  m_adapter.SetSpotColorSpeedMode(m_form->m_handling->GetSelection());
}

void QorvikSpotColorProperties::OnRenderingIntentChanged(wxCommandEvent&) {
  if (!m_ready) return;
  // Stored as the text of the entry, not as its index.
  m_adapter.SetSpotColorRenderingIntent(m_form->m_intent->GetStringSelection());
}

void QorvikSpotColorProperties::OnLibraryChanged(wxCommandEvent&) {
  if (!m_ready) return;
  const int index = m_form->m_library->GetSelection();
  // Entry 0 is none and writes an empty path. The others are shifted by one: entry 2 takes
  // m_libraryPaths[1]. With nothing selected the index is -1 and nothing is written.
  if (index == 0)
    m_adapter.SetSpotColorTable(wxString(), false);
  else if (index >= 1 && static_cast<size_t>(index) <= m_libraryPaths.size())
    m_adapter.SetSpotColorTable(m_libraryPaths[index - 1], false);
}

// A source can take one position only: choosing it elsewhere sets its old position to none. A
// choice past the end of a shorter order first pads the order with none.
void QorvikSpotColorProperties::OnPriorityChanged(wxCommandEvent& event) {
  if (!m_ready) return;
  // Id 1012 gives (1012 - 1008) / 2 = 2, the third position. A negative result would wrap to a
  // huge size_t and fail the bound test below.
  const size_t position = static_cast<size_t>((event.GetId() - 1008) / 2);
  if (position >= std::size(m_form->m_priority)) return;
  const int value = PriorityValue(m_form->m_priority[position]->GetStringSelection());
  // A position past the end counts as none, so choosing none there returns early instead of
  // lengthening the order.
  const int current = position < m_searchOrder.size() ? m_searchOrder[position] : -1;
  if (value == current) return;
  ClearDuplicatePriority(value, position);
  // With the order {1}, choosing source 3 at position 2 pads it to {1, -1, -1} and then stores {1,
  // -1, 3}.
  if (position >= m_searchOrder.size()) m_searchOrder.resize(position + 1, -1);
  m_searchOrder[position] = value;
  m_adapter.SetSearchPriority(m_searchOrder);
}

// Only real sources must be unique; none may repeat. With {1, 2, 3, 0}, choosing 2 at position 0
// clears position 1, and the caller ends with {2, -1, 3, 0}. SetSelection raises no event, so this
// does not re-enter OnPriorityChanged.
void QorvikSpotColorProperties::ClearDuplicatePriority(int value, size_t position) {
  if (value == -1) return;
  for (size_t other = 0; other < m_searchOrder.size(); ++other) {
    if (other == position || m_searchOrder[other] != value) continue;
    // The stored order may be longer than the four choices, so the control is touched only where
    // one exists.
    if (other < std::size(m_form->m_priority)) m_form->m_priority[other]->SetSelection(0);
    m_searchOrder[other] = -1;
  }
}

// SetValue is used on purpose: its text event brings each field to OnCmykValueChanged, which
// writes the channel to the ticket. With ChangeValue, or with m_ready low, the ticket would keep
// its old colour.
void QorvikSpotColorProperties::WriteDefaultReplacement() {
  for (int channel = 0; channel < 4; ++channel)
    m_form->m_cmyk[channel]->SetValue(wxString::Format("%d", kDefaultReplacement[channel]));
}

void QorvikSpotColorProperties::OnPrintUnknownChanged(wxCommandEvent&) {
  if (!m_ready) return;
  const bool replace = m_form->m_replaceUnknown->GetValue();
  m_adapter.SetReplaceSpotAction(replace ? 1 : 0);
  EnableReplacementFields(replace);
  WriteDefaultReplacement();
  // Painted last, because the text events raised by the defaults also repaint the swatch. The
  // defaults are written whether the box was ticked or cleared.
  PaintSwatch(replace ? kDefaultReplacementSwatch : kGrey);
}

void QorvikSpotColorProperties::OnCmykValueChanged(wxCommandEvent& event) {
  if (!m_ready) return;
  // Id 1026 gives (1026 - 1022) / 2 = 2, the yellow channel.
  const int channel = (event.GetId() - 1022) / 2;
  if (channel < 0 || channel > 3) return;
  int values[4];
  // All four channels are read because the swatch needs the full colour, but only the edited one
  // is limited and written to the ticket.
  for (int n = 0; n < 4; ++n) values[n] = LeadingDigits(m_form->m_cmyk[n]->GetValue());
  if (values[channel] > 100) {
    values[channel] = 100;
    // ChangeValue corrects the text without a second event, so the handler does not re-enter
    // itself.
    m_form->m_cmyk[channel]->ChangeValue("100");
  }
  // In the order of the m_cmyk fields, so that the channel number picks the matching setter.
  void (ColorAdapter::*const setters[4])(int) = {&ColorAdapter::SetDefaultSpotColorCyan,
                                                  &ColorAdapter::SetDefaultSpotColorMagenta,
                                                  &ColorAdapter::SetDefaultSpotColorYellow,
                                                  &ColorAdapter::SetDefaultSpotColorBlack};
  (m_adapter.*setters[channel])(values[channel]);
  PaintSwatch(CmykToSwatchColour(values[0], values[1], values[2], values[3]));
}

void QorvikSpotColorProperties::OnReset(wxCommandEvent&) {
  if (!m_ready) return;
  WriteDefaultReplacement();
  PaintSwatch(kDefaultReplacementSwatch);
}

void QorvikSpotColorProperties::OnKeyChanged(wxCommandEvent& event) {
  const auto* const update = dynamic_cast<const UpdateViewEvent*>(&event);
  // The table list belongs to the system ticket; the other listened keys arrive here too and are
  // passed over.
  if (update && update->GetKey() == kServerTableListKey && update->GetTicketType() == TT_SYSTEM)
    OnSpotColorTableListChanged();
}

// The server's tables changed: a library it no longer offers shows none, and the workflow
// forgets it on the server at once, so that no job asks for the missing table.
void QorvikSpotColorProperties::OnSpotColorTableListChanged() {
  int type = -1;
  int id = -1;
  GetTicket(type, id);
  // With no ticket there is no workflow whose library could be checked.
  if (id == -1) return;
  RefillSpotColorLibraries();
  wxChoice* const library = m_form->m_library;
  // With an empty list only the display falls back to none; the method returns before it would
  // change the stored table.
  if (m_libraryPaths.empty()) {
    library->SetSelection(0);
    return;
  }
  wxString path;
  wxString name = m_adapter.GetSpotColorTable(path);
  // A ticket without a table name is looked up under a name built from its id: id 7 gives
  // "SpotColorTable_7_00.bct".
  if (name.empty()) name = wxString::Format("SpotColorTable_%d_%02d.bct", id, 0);
  if (library->FindString(name, false) == wxNOT_FOUND) {
    name = TranslateKey("kNone");
    // The server is written to only when the ticket still holds a path, so a ticket without a
    // table causes no traffic.
    if (!m_adapter.GetSpotColorTablePath().empty()) {
      SETMULTIPAR_LIST list(false);
      list.Add(kSpotColorTableKey, STICKET_TYPE_STRING, "", -1);
      m_adapter.SetMultiParameterOnServer(type, id, list);
    }
  }
  // This lookup finds an entry in either case: the name was matched above, or it is the none entry
  // that the refill added.
  library->SetSelection(library->FindString(name, false));
}
