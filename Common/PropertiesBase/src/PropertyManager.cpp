/*
 * Keeps the pages in a tab book above a Cancel and Save bar and moves one ticket through them.
 * LoadTicket stores the ticket's type and id, and InitializePages hands them to the pages. The
 * Save button first asks the pages whether they can apply, then validates them, and only then
 * calls the derived inspector's Save; Cancel reverts and reloads. Load, save and discard each run
 * inside an EditingWindow scope, and the tickets that object reports are the ones SaveOnServer
 * sends. Pages come first, then the model, then the ticket, because tab visibility is asked of the
 * model.
 */
#include "PropertiesBase/PropertyManager.h"

#include <wx/accel.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

#include "Adapter/DravixLink.h"
#include "Adapter/EditingWindow.h"
#include "Adapter/SaveAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/BaseWindows.h"
#include "CustomControl/FlatButton.h"
#include "CustomControl/ListBook.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "PropertiesBase/PropertyEvents.h"
#include "PropertiesBase/PropertyPage.h"
#include "Quillet/Quillet.h"

namespace {

// Tabs above the pages, drawn as images only.
constexpr long kBookStyle = 260;

// The first control on the screen under the window that takes the keyboard focus itself. A
// panel only hands the focus on to its children, and where none of them can take it, the focus
// ends up nowhere, with the keys lost.
wxWindow* FirstFocusableControl(wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) {
    // A hidden or disabled child rules out its whole subtree, and a top-level child such as a
    // dialog is a window of its own.
    if (child->IsTopLevel() || !child->IsShownOnScreen() || !child->IsEnabled()) continue;
    if (wxWindow* const found = FirstFocusableControl(child)) return found;
    // Only a window without children is returned, so the search goes depth first down to the
    // controls themselves.
    if (child->GetChildren().empty() && child->AcceptsFocusFromKeyboard()) return child;
  }
  return nullptr;
}

using Tickets = std::vector<std::pair<int, int>>;

// The name the server holds: a rename still pending is not yet the item's name.
wxString StoredName(int type, int id, const char* key, const wxString& shown) {
  wxString stored;
  // Any result but 1, or an empty stored name, falls back to the name the caller passed in.
  if (CDravixLink::GetInstance()->GetStringValue(type, id, key, stored, 0) != 1 || stored.empty()) return shown;
  return stored;
}

// The tickets as the user knows them: "the workflow "Proof", the media preset "Matte"", by the
// names the server holds.
wxString TicketsText(const Tickets& tickets, IModel* model) {
  wxString text;
  for (const auto& [type, id] : tickets) {
    // A type not listed below keeps this general word and gets no name.
    const char* kind = "kItemOther";
    wxString name;
    if (type == TT_WORKFLOW) {
      kind = "kItemWorkflow";
      if (model) name = StoredName(type, id, "Workflow/Name", model->GetWorkflowName(id));
    } else if (type == TT_MEDIAPRESET) {
      kind = "kItemMediaPreset";
      if (model) name = StoredName(type, id, "MediaPreset/Name", model->GetMediaPresetName(id));
    } else if (type == TT_OUTPUTDEVICE) {
      kind = "kItemOutputDevice";
      if (model) name = model->GetDeviceName(id);
    } else if (type == TT_USER) {
      kind = "kItemUser";
      if (model) name = StoredName(type, id, "User/Name", model->GetUserName(id));
    }
    const wxString item =
        name.empty() ? TranslateKey(kind) : wxString::Format(TranslateKey("kItemNamed"), TranslateKey(kind), name);
    // Tickets that would read the same are told once: two media presets without a known name give
    // a single "media preset" entry.
    if (text.Contains(item)) continue;
    if (!text.empty()) text += ", ";
    text += item;
  }
  return text;
}

}  // namespace

wxBEGIN_EVENT_TABLE(CPropertyManager, wxPanel)
  EVT_CLISTBOOK_PAGE_CHANGED(wxID_ANY, CPropertyManager::OnBookPageChanged)
  EVT_PROPERTY_MANAGER_APPLY_WORKSPACE_SETTINGS(CPropertyManager::OnApplyWorkSpaceRestrictions)
  EVT_PROPERTY_MANAGER_APPLY_SAVE(CPropertyManager::OnApplySave)
  EVT_BUTTON(kPropertyManagerSaveId, CPropertyManager::OnSaveClicked)
  EVT_BUTTON(kPropertyManagerCancelId, CPropertyManager::OnCancelClicked)
  EVT_UPDATE_UI(kPropertyManagerSaveId, CPropertyManager::OnUpdateButtons)
  EVT_UPDATE_UI(kPropertyManagerCancelId, CPropertyManager::OnUpdateButtons)
  EVT_MENU(kPropertyManagerSaveId, CPropertyManager::OnSaveShortcut)
wxEND_EVENT_TABLE()

CPropertyManager::CPropertyManager(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style, const wxString& name)
    : AUTLLabelledT<CPropertyManager, wxPanel>(parent, id, pos, size, style, name),
      // A manager its view hides (the devices view keeps all three) claims nothing.
      m_editing(std::make_unique<EditingWindow>(
          [this]() -> EditingWindow::Tickets {
            // The type is -1 until the first LoadTicket, so a manager without a ticket claims
            // nothing either.
            if (m_ticketType < 0 || !IsShown()) return {};
            return {{m_ticketType, m_ticketId}};
          },
          this)) {
  SetLabel(name);
  m_mainSizer = new wxBoxSizer(wxVERTICAL);

  m_book = new CListBook(this, wxID_ANY, kBookStyle, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                         "CListBook");
  m_book->SetBackgroundColour(*wxWHITE);
  m_book->SetListForegroundColour(wxColour(90, 93, 103));
  m_book->SetListHighlightColour(wxColour(108, 173, 239));
  m_book->SetListHighlightTextColour(*wxWHITE);
  m_book->SetListItemSize(48, 78);
  m_book->SetListFont(GetDefaultUiFont());
  m_book->SetListMargins(0, 0, 0, 0);

  auto* const bar = new wxVarnockPanelHolder(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                             "wxVarnockPanel");
  bar->SetLabel("CPropertyManagerPanel");
  bar->SetOwnBackgroundColour(*wxWHITE);
  auto* const separator = new wxVarnockPanelHolder(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                   wxTAB_TRAVERSAL, "wxVarnockPanel");
  // The sizer gives the separator no share of the spare height, so this minimum is what keeps it
  // visible as a line one pixel high.
  separator->SetMinSize(wxSize(1, 1));
  separator->SetSize(wxSize(1, 1));
  separator->SetOwnBackgroundColour(wxColour(222, 222, 222));

  m_buttonSizer = new wxBoxSizer(wxHORIZONTAL);
  m_cancelButton = new wxFlatButton(bar, kPropertyManagerCancelId, TranslateKey("Cancel"));
  m_saveButton = new wxFlatButton(bar, kPropertyManagerSaveId, TranslateKey("Save"));
  // OnUpdateButtons depends on update events. With this flag the buttons still get them when the
  // application limits such events to windows that ask for them.
  for (wxWindow* button : {static_cast<wxWindow*>(m_cancelButton), static_cast<wxWindow*>(m_saveButton)})
    button->SetExtraStyle(button->GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);

  // Accelerators arrive as menu commands; OnSaveShortcut turns this one into the Save click.
  wxAcceleratorEntry save(wxACCEL_CTRL, 'S', kPropertyManagerSaveId);
  SetAcceleratorTable(wxAcceleratorTable(1, &save));

  m_buttonSizer->AddStretchSpacer(1);
  m_buttonSizer->Add(m_cancelButton, 0, wxALL, 5);
  m_buttonSizer->AddSpacer(20);
  m_buttonSizer->Add(m_saveButton, 0, wxALL, 5);
  m_buttonSizer->AddSpacer(10);
  bar->SetSizer(m_buttonSizer);

  m_mainSizer->Add(m_book, 1, wxEXPAND);
  m_mainSizer->Add(separator, 0, wxEXPAND);
  m_mainSizer->Add(bar, 0, wxEXPAND);
  SetSizer(m_mainSizer);
  Layout();
}

// ---- pages

void CPropertyManager::AddPage(CPropertyPage* page) {
  if (!page) return;
  // The position in m_pages is also the tab's index in the book, and the other methods use one for
  // the other without a lookup. Pages must therefore be added here and never to the book alone.
  // The page is stored first, so a page change raised while the book adds it would already find
  // it.
  m_pages.push_back(page);
  m_book->AddPage(page, page->GetTitle(), page->GetTabBitmap(), page->GetTabBitmapSelected(),
                  page->GetTabBitmapHover());
}

wxWindow* CPropertyManager::GetBook() const { return m_book; }

void CPropertyManager::SelectPage(int index) { m_book->ChangeSelection(index); }

void CPropertyManager::SetModel(IModel* model) {
  // Only pages already added get the model; AddPage does not pass it on to later ones.
  m_model = model;
  for (CPropertyPage* page : m_pages) page->SetModel(model);
}

bool CPropertyManager::IsGroupVisible(CPropertyPage* page) {
  // Without a model the answer is false. Callers that act only on true then leave the tab as it
  // is.
  return m_model && m_model->IsWorkspaceGroupVisible(m_model->GetCurrentUserTicketId(), page->GetPageId());
}

void CPropertyManager::ApplyWorkspaceLayout() {
  wxWindowUpdateLocker freeze(this);
  for (CPropertyPage* page : m_pages) page->ApplyWorkspaceLayout();
  // Without this return IsGroupVisible would answer false for each page and hide all the tabs.
  if (!m_model) return;
  for (size_t j = 0; j < m_pages.size(); ++j) m_book->ShowPage(static_cast<int>(j), IsGroupVisible(m_pages[j]));
}

void CPropertyManager::RefreshPanelLayouts() {
  if (!m_model) return;
  for (CPropertyPage* page : m_pages) page->RefreshPanelLayouts();
}

void CPropertyManager::LoadTicket(int type, int id) {
  // The scope opens before the panels load, so that what they write meanwhile counts as this
  // inspector's.
  const EditingWindow::Scope editing(*m_editing);
  m_ticketType = type;
  m_ticketId = id;
  InitializePages();
}

// Defined here because the header only declares EditingWindow, and the unique_ptr needs the
// complete type to delete it.
CPropertyManager::~CPropertyManager() = default;

std::vector<std::pair<int, int>> CPropertyManager::GetEditedTickets() const { return m_editing->Edited(); }

// A tab whose group is visible is shown only while one of its visible panels applies.
void CPropertyManager::InitializePages() {
  QTRACE_PERF_SCOPE();
  for (size_t i = 0; i < m_pages.size(); ++i) {
    CPropertyPage* const page = m_pages[i];
    wxWindowUpdateLocker freeze(page);
    // The panels need the new ticket before UpdatePanelVisibility asks whether they apply to it. A
    // tab whose group the layout hides is not touched, so loading a ticket cannot bring it back.
    page->InitializePanels(m_ticketType, m_ticketId);
    if (IsGroupVisible(page)) m_book->ShowPage(static_cast<int>(i), page->UpdatePanelVisibility());
  }
}

// ---- save and revert

bool CPropertyManager::CanApplyPages() {
  for (CPropertyPage* page : m_pages)
    if (!page->CanApplyPanels()) return false;
  return true;
}

bool CPropertyManager::ValidatePages() {
  // The first refusal ends the round; the pages after it are not validated.
  for (CPropertyPage* page : m_pages)
    if (!page->ValidatePanels()) return false;
  return true;
}

bool CPropertyManager::ValidateAndSave() {
  // The scope also spans the derived Save. The result comes from IsModified, which is true in the
  // base class, so an inspector that does not override it would get false even after a good save.
  const EditingWindow::Scope editing(*m_editing);
  if (!ValidatePages()) return false;
  Save();
  // A save that went through leaves nothing to save.
  return !IsModified();
}

void CPropertyManager::ShowSaveFailure(const char* reasonKey) {
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), wxEmptyString,
                      TranslateKey(reasonKey), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  popup.ShowModal();
}

void CPropertyManager::ShowServerSaveFailure() { ShowServerFailure(this, "kWarning", true); }

void CPropertyManager::SaveOnServer() {
  const Tickets tickets = GetEditedTickets();
  TICKET_UPDATE_LIST& pending = *GetTicketUpdateList();
  // This has to be noted before the save: afterwards a ticket that was stored and one that never
  // changed look the same, both without pending changes.
  Tickets changed;
  // Local status tickets are left out of the report only; the adapter below still gets the full
  // list.
  for (const auto& [type, id] : tickets)
    if (type != TT_LOCALSTATUS && !pending.HasNoChanges(type, id)) changed.emplace_back(type, id);
  TakeServerFailure();  // the reason told is this save's
  // A result of 0 ends the save without a popup.
  if (CSaveAdapter(tickets).AcceptChangesOnServer() == 0) return;
  Tickets stored, kept;
  // If two tickets had changes and one still has them now, stored and kept hold one each and the
  // popup text names both. If both still have them, stored is empty and no such text is made.
  for (const auto& [type, id] : changed) (pending.HasNoChanges(type, id) ? stored : kept).emplace_back(type, id);
  wxString done;
  if (!stored.empty() && !kept.empty())
    done = wxString::Format(TranslateKey("kChangesPartlySaved"), TicketsText(stored, m_model),
                            TicketsText(kept, m_model));
  ShowServerFailure(this, "kWarning", true, done);
}

bool CPropertyManager::Discard() {
  QTRACE_PERF_SCOPE();
  const EditingWindow::Scope editing(*m_editing);
  // Revert has to come before the reload, or the pages would load the very values being thrown
  // away.
  Revert();
  InitializePages();
  return true;
}

// ---- events

void CPropertyManager::OnBookPageChanged(CListBookEvent& event) {
  const int index = event.GetSelection();
  if (index < 0 || index >= static_cast<int>(m_pages.size())) return;
  CPropertyPage* const page = m_pages[static_cast<size_t>(index)];
  wxWindowUpdateLocker freeze(page);
  // Loading a ticket fills the panels of a shown page only, so a page that was hidden at that time
  // catches up here.
  page->RefreshPanels();
  if (IsGroupVisible(page)) m_book->ShowPage(index, page->UpdatePanelVisibility());
}

void CPropertyManager::OnApplyWorkSpaceRestrictions(wxPropertyManagerApplyWorkspaceSettingsEvent&) {
  QTRACE_PERF_SCOPE();
  wxWindowUpdateLocker freeze(this);
  // ApplyWorkspaceLayout shows a tab by its group alone; this pass hides it again when none of its
  // panels applies.
  for (size_t i = 0; i < m_pages.size(); ++i)
    if (IsGroupVisible(m_pages[i])) m_book->ShowPage(static_cast<int>(i), m_pages[i]->UpdatePanelVisibility());
}

// The event keeps its false when a panel refuses; it goes no further.
void CPropertyManager::OnApplySave(wxPropertyManagerApplySaveEvent& event) {
  // The answer is written into the event object, so the sender has to have it processed at once: a
  // queued event is a clone, and its result would not reach the sender.
  if (CanApplyPages()) event.SetResult(ValidateAndSave());
}

void CPropertyManager::OnSaveClicked(wxCommandEvent&) {
  QTRACE_PERF_SCOPE();
  if (CanApplyPages()) ValidateAndSave();
}

void CPropertyManager::OnCancelClicked(wxCommandEvent&) {
  QTRACE_PERF_SCOPE();
  Discard();
}

void CPropertyManager::OnUpdateButtons(wxUpdateUIEvent&) {
  // Update events arrive again and again while the program is idle, and for both buttons, so a
  // derived IsModified should be quick.
  const bool modified = IsModified();
  // The focus must move before the buttons are disabled, while the focused one can still be
  // recognised.
  if (!modified) KeepFocusOffTheButtons();
  m_saveButton->Enable(modified);
  m_cancelButton->Enable(modified);
}

// A focused button that disables itself leaves nothing in the window with the focus, and the
// keyboard (Escape too) with nowhere to go: the focus moves to a control of the shown page, or
// to the tabs above it.
void CPropertyManager::KeepFocusOffTheButtons() {
  const wxWindow* const focus = wxWindow::FindFocus();
  // Focus anywhere else stays put, so an update does not disturb the user's typing.
  if (focus != m_saveButton && focus != m_cancelButton) return;
  const int index = m_book->GetSelection();
  wxWindow* control = nullptr;
  // The book may have no selection; control then stays null and the search goes on in the book.
  if (index >= 0 && index < static_cast<int>(m_pages.size()))
    control = FirstFocusableControl(m_pages[static_cast<size_t>(index)]);
  // A page of closed sections offers no control: the tabs above it take the focus then.
  if (control == nullptr) control = FirstFocusableControl(m_book);
  if (control != nullptr) control->SetFocus();
}

void CPropertyManager::OnSaveShortcut(wxCommandEvent&) {
  // The click goes through the button's own handler and, as a command event, travels up to this
  // manager's OnSaveClicked. The shortcut and the mouse thus share one path, including any handler
  // bound to the button.
  wxCommandEvent click(wxEVT_BUTTON, kPropertyManagerSaveId);
  click.SetEventObject(m_saveButton);
  m_saveButton->GetEventHandler()->ProcessEvent(click);
}
