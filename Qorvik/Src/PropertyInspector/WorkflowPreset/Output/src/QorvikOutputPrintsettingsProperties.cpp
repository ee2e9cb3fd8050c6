/*
 * Connects the controls of the print-settings form to the workflow ticket. RefreshControls carries
 * values from the ticket to the controls, and the event handlers carry edits back, each through an
 * adapter made on the spot for the current ticket id. The flag m_ready is false until the first
 * refresh has finished and again during each later one, so that values set by code are not written
 * back as if the user had entered them. Page selection and reverse order share one page code in
 * the ticket, so a change to either rebuilds it in ApplyPrintPages.
 */
#include "Output/QorvikOutputPrintsettingsProperties.h"

#include <algorithm>
#include <iterator>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include "Adapter/QorvikOutputPrintSettingsAdapter.h"
#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsDlg.h"
#include "CustomControl/Labels.h"
#include "Event/ViewEvents.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsDlg.h"
#include "Model/IModel.h"
#include "Output/QorvikOutputPrintSettings5_0.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

constexpr int kMinCopies = 1;
constexpr int kMaxCopies = 9999;
// The drop-down arrow and the field's padding beside an entry's text.
constexpr int kChoiceChromeWidth = 56;
const char kActivateCopyCount[] = "Output/ActivateCopyCount";
const char* const kListenedKeys[] = {kActivateCopyCount, nullptr};

// The numbers are the ids the form gives its controls. An entry whose id matches no control there
// would label nothing.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1002, "kPages"},
    {1000, "k_Client_Copies"},
    {1005, "kMarquillO_SortCopies"},
    {1006, "k_Client_MarquillO_Print_Inverse"},
    {1004, "Print jobs that exceed the Printable Area"},
    {1008, "Advanced Settings"},
    {1009, "Other Settings"},
};

// These three serve both to fill the choice and to recognise its selection later, so the two sides
// compare the same text. As functions they translate when called and not during static
// initialisation.
wxString AllPages() { return TranslateKey("All"); }
wxString EvenPages() { return TranslateKey("k_Client_EvenPages"); }
wxString OddPages() { return TranslateKey("k_Client_OddPages"); }

}  // namespace

// The controls are children of the form, not of this panel. Command events climb from child to
// parent in wxWidgets, which is how they reach this table.
wxBEGIN_EVENT_TABLE(QorvikOutputPrintsettingsProperties, SubPropertiesPanelBase)
  EVT_TEXT(1001, QorvikOutputPrintsettingsProperties::OnCopiesCount_SpinCtrlChanged)
  EVT_CHECKBOX(1005, QorvikOutputPrintsettingsProperties::OnSortCopies_CheckBoxChanged)
  EVT_CHECKBOX(1004, QorvikOutputPrintsettingsProperties::OnCropImageCheckBoxChanged)
  EVT_CHOICE(1003, QorvikOutputPrintsettingsProperties::OnPagesChoiceChanged)
  EVT_CHECKBOX(1006, QorvikOutputPrintsettingsProperties::OnReverseOrderCheckBoxChanged)
  EVT_BUTTON(1009, QorvikOutputPrintsettingsProperties::OnOtherSettingsButton)
  EVT_BUTTON(1008, QorvikOutputPrintsettingsProperties::OnAdvancedSettingsButton)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikOutputPrintsettingsProperties::OnUpdateEvt)
  EVT_RIGHT_DOWN(QorvikOutputPrintsettingsProperties::OnRightDown)
wxEND_EVENT_TABLE()

QorvikOutputPrintsettingsProperties::QorvikOutputPrintsettingsProperties(wxWindow* parent, int id,
                                                                         const wxPoint& pos, const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("OutputPrintsettingsProperties");
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  m_form = new CQorvikOutputPrintSettings5_0(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  sizer->Add(m_form, 1, wxEXPAND, 0);
  m_form->SetBackgroundColour(GetBackgroundColour());
  SetSizer(sizer);
  // Needs the form to exist, and must come before anything that uses the control pointers. Since
  // m_ready is still false, the text events that setting up the copies field may raise write
  // nothing to the ticket.
  InitializeDataMembers();
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  RegisterKeyListeners(kListenedKeys, this);
}

QorvikOutputPrintsettingsProperties::~QorvikOutputPrintsettingsProperties() {
  UnregisterKeyListeners(kListenedKeys, this);
}

// The pointers are borrowed: the controls belong to the form's window and are destroyed with it,
// so this class must not delete them.
void QorvikOutputPrintsettingsProperties::InitializeDataMembers() {
  m_copiesLabel = m_form->m_copiesLabel;
  m_copies = m_form->m_copies;
  m_printBeyondCheck = m_form->m_printBeyondPrintableArea;
  m_sortCopiesCheck = m_form->m_sortCopies;
  m_reverseOrderCheck = m_form->m_reverseOrder;
  m_pagesChoice = m_form->m_pages;
  m_advancedButton = m_form->m_advancedSettings;
  m_otherButton = m_form->m_otherSettings;

  m_copies->SetIncrement(1);
  m_copies->SetRange(kMinCopies, kMaxCopies);
  m_copies->SetIntegerValidator(false);
  m_pagesChoice->Clear();
  // The order is fixed by OnPagesChoiceChanged, which reads index 0 as All, 1 as Even and anything
  // else as Odd.
  m_pagesChoice->Append(AllPages());
  m_pagesChoice->Append(EvenPages());
  m_pagesChoice->Append(OddPages());
  m_pagesChoice->SetSelection(0);
  FitChoiceToEntries();
  m_reverseOrderCheck->SetValue(false);
}

// The form's width shortens translated entries on GTK; the entries' own width wins.
void QorvikOutputPrintsettingsProperties::FitChoiceToEntries() {
  int widest = 0;
  for (const wxString& entry : m_pagesChoice->GetStrings()) widest = std::max(widest, m_pagesChoice->GetTextExtent(entry).x);
  // With a minimum of 75, a widest entry of 60 needs 60 + 56 = 116 and widens the control, while
  // one of 15 needs 71 and leaves it alone. The control is never made narrower here.
  const int needed = widest + kChoiceChromeWidth;
  if (needed > m_pagesChoice->GetMinSize().x) {
    m_pagesChoice->SetMinSize(wxSize(needed, -1));
    m_form->Layout();
  }
}

void QorvikOutputPrintsettingsProperties::UpdateProperties() {
  IModel* const model = GetModel();
  // Without a model this is false, so the button is shown.
  const bool withoutSeparation = model && model->IsPrinterTypeWithoutSeparationChoice(GetTicketId(), GetTicketType());
  m_otherButton->Show(!withoutSeparation);
  // Enabling comes first because RefreshControls may then disable the copies field and the sort
  // box; in the reverse order that would be undone.
  EnablePanelTree(this, this, true);
  RefreshControls();
}

void QorvikOutputPrintsettingsProperties::RefreshControls() {
  // Blocks the handlers that test the flag, as setting the copies field can send the same text
  // event as typing.
  m_ready = false;
  QorvikOutputPrintSettingsAdapter adapter(GetTicketId());
  const int count = adapter.GetCopyCount();
  // A fixed count shows 1 in a disabled field and leaves the ticket's own count alone. Otherwise
  // the stored count is brought into range for display: 0 shows as 1 and 12000 as 9999.
  if (adapter.IsCopyCountFixed()) {
    m_copies->Enable(false);
    m_copies->SetValue(1.0);
  } else {
    m_copies->SetValue(static_cast<double>(std::clamp(count, kMinCopies, kMaxCopies)));
  }
  m_printBeyondCheck->SetValue(adapter.GetPrintBeyondPrintableArea());
  m_sortCopiesCheck->SetValue(adapter.GetSortCopies());
  // Comes after the sort box has been set, because one copy must clear it again. With m_ready
  // false this changes only the box, not the ticket.
  HandleActivateCopyCount(m_copies->GetValue() > 1 ? 1 : 0);
  m_reverseOrderCheck->SetValue(adapter.GetReverseOrder());

  const wxString stored = adapter.GetPrintChoice();
  // The ticket holds the untranslated words Even and Odd; any other value is shown as All.
  const wxString shown = stored == "Even" ? EvenPages() : stored == "Odd" ? OddPages() : AllPages();
  // Falls back to the first entry when the translation is empty or matches no entry, so something
  // is always selected.
  if (shown.empty() || !m_pagesChoice->SetStringSelection(shown)) m_pagesChoice->SetSelection(0);
  m_ready = true;
}

void QorvikOutputPrintsettingsProperties::HandleActivateCopyCount(int active) {
  m_sortCopiesCheck->Enable(active != 0);
  if (active != 0) return;
  // The ticket must be written explicitly, because SetValue on a wxCheckBox sends no event and
  // OnSortCopies_CheckBoxChanged would not run.
  if (m_ready) QorvikOutputPrintSettingsAdapter(GetTicketId()).SetSortCopies(0);
  m_sortCopiesCheck->SetValue(false);
}

void QorvikOutputPrintsettingsProperties::EnableChildren(bool enable) {
  Enable(enable);
  // Enabling the panel alone would not settle the sort box, so its state is worked out again from
  // the ticket's copy count. At one copy or fewer this takes the clearing path, including the
  // ticket write once the panel is loaded.
  HandleActivateCopyCount(QorvikOutputPrintSettingsAdapter(GetTicketId()).GetCopyCount() > 1 ? 1 : 0);
}

void QorvikOutputPrintsettingsProperties::ApplyPrintPages() {
  QorvikOutputPrintSettingsAdapter adapter(GetTicketId());
  const wxString shown = m_pagesChoice->GetStringSelection();
  const bool reverse = m_reverseOrderCheck->GetValue();
  // All pages in normal order need no page code, so the code is marked unused and its text is left
  // untouched.
  if (shown == AllPages() && !reverse) {
    adapter.SetPrintPagesUsed(0);
    return;
  }
  wxString pages;
  if (shown == OddPages())
    pages = "o";
  else if (shown == EvenPages())
    pages = "e";
  // The letters add up: Odd with reverse gives "or", Even alone gives "e", and All with reverse
  // gives just "r".
  if (reverse) pages += "r";
  adapter.SetPrintPagesUsed(-1);
  adapter.SetPrintPages(pages);
}

// Typing and the arrows both arrive here; the field's own handler has taken the text by now.
void QorvikOutputPrintsettingsProperties::OnCopiesCount_SpinCtrlChanged(wxCommandEvent&) {
  // Skips the changes RefreshControls makes itself; otherwise merely showing a stored 12000 would
  // write the clamped 9999 back.
  if (!m_ready) return;
  QorvikOutputPrintSettingsAdapter(GetTicketId()).SetCopyCount(static_cast<int>(m_copies->GetValue()));
}

void QorvikOutputPrintsettingsProperties::OnSortCopies_CheckBoxChanged(wxCommandEvent&) {
  QorvikOutputPrintSettingsAdapter(GetTicketId()).SetSortCopies(m_sortCopiesCheck->GetValue() ? 1 : 0);
}

void QorvikOutputPrintsettingsProperties::OnCropImageCheckBoxChanged(wxCommandEvent&) {
  QorvikOutputPrintSettingsAdapter(GetTicketId()).SetPrintBeyondPrintableArea(m_printBeyondCheck->GetValue());
}

void QorvikOutputPrintsettingsProperties::OnPagesChoiceChanged(wxCommandEvent&) {
  if (!m_ready) return;
  const int entry = m_pagesChoice->GetSelection();
  // Two records are kept in step: the plain word, which RefreshControls reads to restore the
  // choice, and the page code built next. Picking the third entry stores "Odd" and then "o", or
  // "or" when reverse is ticked.
  QorvikOutputPrintSettingsAdapter(GetTicketId()).SetPrintChoice(entry == 0 ? "All" : entry == 1 ? "Even" : "Odd");
  ApplyPrintPages();
}

void QorvikOutputPrintsettingsProperties::OnReverseOrderCheckBoxChanged(wxCommandEvent&) {
  if (!m_ready) return;
  QorvikOutputPrintSettingsAdapter(GetTicketId()).SetInverseOrder(m_reverseOrderCheck->GetValue() ? 0 : -1);
  // The page code carries the order too, so it is rebuilt here. With All selected, ticking the box
  // turns an unused code into "r".
  ApplyPrintPages();
}

void QorvikOutputPrintsettingsProperties::OnOtherSettingsButton(wxCommandEvent&) {
  ShowOutputOtherSettingsDialog(this, GetModel(), GetTicketId(), GetTicketType());
}

void QorvikOutputPrintsettingsProperties::OnAdvancedSettingsButton(wxCommandEvent&) {
  ShowOutputAdvancedSettingsDialog(this, GetModel(), GetTicketId(), GetTicketType());
}

void QorvikOutputPrintsettingsProperties::OnUpdateEvt(wxCommandEvent& event) {
  const auto* const update = dynamic_cast<const UpdateViewEvent*>(&event);
  // The handler accepts update events for any window id, so it drops those of another event class
  // and those meant for another ticket. Type and id must both match.
  if (!update || update->GetTicketType() != GetTicketType() || update->GetTicketId() != GetTicketId()) return;
  if (update->GetKey() == kActivateCopyCount) HandleActivateCopyCount(update->GetIntValue());
}
