/*
 * Builds the two preset dialogs and decides when each may close. A dialog holds a view and a view
 * holds an inspector; the templates below make both pairs, so the media and workflow sides differ
 * mainly in types, size and load. Create must come before Init, because Init loads through the
 * view that Create made. Init passes the chosen id down to LoadPreset, while a close request goes
 * through CloseWhenAllowed to the view's CanClose, which validates the pages and asks about
 * unsaved edits.
 */
#include "DeviceSelection/PropertiesDialogs.h"

#include <algorithm>
#include <string>

#include <wx/sizer.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "Event/ViewEvents.h"
#include "HelperClass/DeviceTickets.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "PropertiesBase/PropertyPage.h"
#include "PropertyInspector/VeltropeMediaPresetsPropertyManager.h"
#include "PropertyInspector/VeltropeWorkspacePresetsPropertyManager.h"
#include "Quillet/Quillet.h"
#include "VeltropeAdapter.h"
#include "settara/ISettara.h"

namespace {

constexpr long kChildStyle = wxTAB_TRAVERSAL | wxNO_BORDER;
// Both the return code of a dialog closed from here and the code of the save question that keeps
// the dialog open.
constexpr int kClosed = 5101;

// The widest section of the inspector's pages with the room a page keeps around it (the
// section's margins and a scroll bar).
int WidestSection(CPropertyManager& manager) {
  // Added to every panel's best width, so a panel that wants 400 counts as 468.
  constexpr int kAround = 24 + 24 + 20;
  int widest = 0;
  for (CPropertyPage* page : manager.GetPages()) {
    CFoldPanelBar* const bar = page->GetFoldPanelBar();
    // The null test stands in the loop condition, so a page without a bar adds nothing and
    // GetCount is not called on it.
    for (size_t i = 0; bar != nullptr && i < bar->GetCount(); ++i)
      for (wxWindow* panel : bar->GetFoldPanel(i).GetParent()->GetChildren())
        widest = std::max(widest, panel->GetBestSize().GetWidth() + kAround);
  }
  return widest;
}

// Where the pages' texts need more room than the given size, the dialog grows to show them.
void FitContents(wxDialog& dialog, CPropertyManager* manager) {
  const wxSize size = dialog.GetSize();
  wxSize fitting = size;
  fitting.IncTo(dialog.GetBestSize());
  // The section's width is a client width, so the frame's share is added: in a dialog 500 wide
  // with a client area of 490, a section of 520 asks for 530. The height 0 changes nothing, since
  // IncTo only ever grows a side.
  if (manager != nullptr)
    fitting.IncTo(wxSize(WidestSection(*manager) + size.GetWidth() - dialog.GetClientSize().GetWidth(), 0));
  // Create has already centred the dialog; only a changed size needs centring again.
  if (fitting == size) return;
  dialog.SetSize(fitting);
  dialog.Centre(wxBOTH);
}

// Both dialogs: the view fills the dialog.
template <class View>
View* AddView(wxDialog& dialog, const wxString& name) {
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  auto* const view = new View(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, kChildStyle, name);
  sizer->Add(view, 1, wxEXPAND | wxALL, 0);
  dialog.SetSizer(sizer);
  return view;
}

// Both views: the inspector fills the view.
template <class Manager>
Manager* AddManager(wxPanel& view, const wxString& name) {
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  auto* const manager = new Manager(&view, wxID_ANY, wxDefaultPosition, wxDefaultSize, kChildStyle, name);
  manager->CreateCtrls();
  sizer->Add(manager, 1, wxEXPAND, 0);
  view.SetSizer(sizer);
  view.Layout();
  return manager;
}

// The load shared by both views, after the device tickets (media only).
template <class Manager>
void LoadPreset(Manager& manager, IModel* model, bool workflow, int ticketType, int ticketId) {
  manager.SetModel(model);
  manager.ApplyWorkspaceLayout();
  manager.RefreshPanelLayouts();
  ISettara* const config = GetSettara();
  // The flag is kept per kind: true asks for the workflow's, false for the media's. Without a
  // configuration the box is cleared and no local copy is applied.
  const bool useLocal = config != nullptr && config->GetUseLocalSettings(workflow);
  manager.SetUseLocalSettingsCheckBox(useLocal);
  // Goes before LoadTicket, so that the pages are filled with the local copy's values already in
  // place.
  if (useLocal) ApplyCustomTicket(ticketType, ticketId);
  manager.LoadTicket(ticketType, ticketId);
}

// True: keep the dialog open (cancelled, or the save was refused).
bool AskToSave(CPropertyManager* manager, wxWindow* view) {
  if (manager == nullptr || !manager->IsModified()) return false;
  CSaveConfirmationPopup popup(view, wxID_ANY, ToUpperLocaleAware(TranslateKey("kConfirm")),
                               TranslateKey("SaveChangesConfirm"), TranslateKey("Cancel"), TranslateKey("Yes"),
                               TranslateKey("No"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                               "CSaveConfirmationPopup");
  switch (popup.ShowModal()) {
    case kClosed:
      return true;
    case kConfirmSave:
      // Evaluation stops at the first refusal, so ValidateAndSave is not reached while a page
      // objects. The negation turns a finished save into false, which lets the dialog close.
      return !(manager->ValidatePages() && manager->CanApplyPages() && manager->ValidateAndSave());
    case kConfirmDiscard:
      manager->Discard();
      return false;
    default:
      return false;
  }
}

// The close box of either dialog.
template <class View>
void CloseWhenAllowed(wxDialog& dialog, View* view, wxCloseEvent& event) {
  // When the event cannot be vetoed, the dialog closes even after the view has refused.
  if (view == nullptr || !view->CanClose()) {
    if (event.CanVeto()) {
      event.Veto();
      return;
    }
  }
  // Hidden and kept: the next opening loads it again.
  if (dialog.IsModal()) {
    // EndModal is valid only inside a modal loop; the other branch sets the same return code by
    // hand, so a caller reads 5101 either way.
    dialog.EndModal(kClosed);
  } else {
    dialog.SetReturnCode(kClosed);
    dialog.Hide();
  }
}

// Escape closes as the close box does, asking about unsaved changes first. Left to the
// toolkit, it would click the inspector's Cancel, which throws the edits away.
void CloseOnEscape(wxDialog& dialog, wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_ESCAPE) {
    event.Skip();
    return;
  }
  // Close sends a close event that can be vetoed, so this ends in CloseWhenAllowed.
  dialog.Close();
}

// Server messages of other kinds stop here without effect; a lost connection goes to the login
// application's instance with the event's text as UTF-8.
void PassConnectionLost(const wxCommandEvent& event) {
  if (event.GetInt() != kServerMessageConnectionLost) return;
  CLoginApp::GetInstance()->OnConnectionLost(std::string(event.GetString().utf8_str()));
}

}  // namespace

// ---- the views

wxIMPLEMENT_DYNAMIC_CLASS(CMediaPropertiesView, wxPanel);
wxBEGIN_EVENT_TABLE(CMediaPropertiesView, wxPanel)
  EVT_COMMAND(wxID_ANY, VT_EVT_SERVER_MESSAGE, CMediaPropertiesView::OnConnectionLost)
wxEND_EVENT_TABLE()

CMediaPropertiesView::CMediaPropertiesView() = default;

// Create calls the virtual CreateManager, but during construction that call resolves to this
// class's own version; an override in a derived class is not reached this way.
CMediaPropertiesView::CMediaPropertiesView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, const wxString& name) {
  Create(parent, id, pos, size, style, name);
}

bool CMediaPropertiesView::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                  const wxString& name) {
  m_manager = nullptr;
  const bool created = wxPanel::Create(parent, id, pos, size, style, name);
  CreateManager();
  SetLabel(name);
  return created;
}

void CMediaPropertiesView::CreateManager() {
  m_manager = AddManager<CVeltropeMediaPresetsPropertyManager>(*this, "CVeltropeMediaPresetsPropertyManager");
}

void CMediaPropertiesView::LoadMedia(const CDeviceDetails& details, IModel* model) {
  QTRACE_SCOPE();
  if (model == nullptr || m_manager == nullptr) return;
  // The media pages read the device's printer, paper, profile, linearisation and option tickets.
  LoadDeviceTickets(details.m_iDeviceId);
  LoadPreset(*m_manager, model, false, TT_MEDIAPRESET, details.m_iMediaId);
}

// The pages are validated first: invalid input keeps the dialog open without the save question
// being shown. ConfirmSaveChanges answers true for staying open, hence the negation.
bool CMediaPropertiesView::CanClose() {
  return m_manager != nullptr && m_manager->ValidatePages() && !ConfirmSaveChanges();
}

bool CMediaPropertiesView::ConfirmSaveChanges() { return AskToSave(m_manager, this); }

void CMediaPropertiesView::OnConnectionLost(wxCommandEvent& event) { PassConnectionLost(event); }

wxIMPLEMENT_DYNAMIC_CLASS(CWorkflowPropertiesView, wxPanel);
wxBEGIN_EVENT_TABLE(CWorkflowPropertiesView, wxPanel)
  EVT_COMMAND(wxID_ANY, VT_EVT_SERVER_MESSAGE, CWorkflowPropertiesView::OnConnectionLost)
wxEND_EVENT_TABLE()

CWorkflowPropertiesView::CWorkflowPropertiesView() = default;

CWorkflowPropertiesView::CWorkflowPropertiesView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style, const wxString& name) {
  Create(parent, id, pos, size, style, name);
}

bool CWorkflowPropertiesView::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style, const wxString& name) {
  m_manager = nullptr;
  const bool created = wxPanel::Create(parent, id, pos, size, style, name);
  CreateManager();
  SetLabel(name);
  return created;
}

void CWorkflowPropertiesView::CreateManager() {
  m_manager =
      AddManager<CVeltropeWorkspacePresetsPropertyManager>(*this, "CVeltropeWorkspacePresetsPropertyManager");
}

// Unlike LoadMedia it loads no device tickets first. The true selects the workflow's use-local
// flag in LoadPreset.
void CWorkflowPropertiesView::LoadWorkflow(const CDeviceDetails& details, IModel* model) {
  if (model == nullptr || m_manager == nullptr) return;
  LoadPreset(*m_manager, model, true, TT_WORKFLOW, details.m_iWorkflowId);
}

bool CWorkflowPropertiesView::CanClose() {
  return m_manager != nullptr && m_manager->ValidatePages() && !ConfirmSaveChanges();
}

bool CWorkflowPropertiesView::ConfirmSaveChanges() { return AskToSave(m_manager, this); }

void CWorkflowPropertiesView::OnConnectionLost(wxCommandEvent& event) { PassConnectionLost(event); }

// ---- the dialogs

wxIMPLEMENT_DYNAMIC_CLASS(CMediaPropertiesDlg, wxDialog);
// The hook sees a key before the focused control does, so Escape works wherever the focus is.
wxBEGIN_EVENT_TABLE(CMediaPropertiesDlg, wxDialog)
  EVT_CLOSE(CMediaPropertiesDlg::OnClose)
  EVT_CHAR_HOOK(CMediaPropertiesDlg::OnCharHook)
wxEND_EVENT_TABLE()

bool CMediaPropertiesDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style, const wxString& name) {
  QTRACE_SCOPE();
  m_view = nullptr;
  const bool created = wxDialog::Create(parent, id, title, pos, size, style, name);
  // Replaces the size argument, as Centre replaces the position. FitContents can only enlarge it,
  // so 720 x 700 is the least size.
  SetSize(wxSize(720, 700));
  Centre(wxBOTH);
  CreateView();
  FitContents(*this, m_view != nullptr ? m_view->GetManager() : nullptr);
  return created;
}

void CMediaPropertiesDlg::CreateView() { m_view = AddView<CMediaPropertiesView>(*this, "CMediaPropertiesView"); }

// Does nothing until Create has made the view. It can run again for another preset, since closing
// only hides the dialog.
void CMediaPropertiesDlg::Init(const CDeviceDetails& details, IModel* model) {
  QTRACE_SCOPE();
  if (m_view != nullptr) m_view->LoadMedia(details, model);
}

void CMediaPropertiesDlg::OnClose(wxCloseEvent& event) { CloseWhenAllowed(*this, m_view, event); }

void CMediaPropertiesDlg::OnCharHook(wxKeyEvent& event) { CloseOnEscape(*this, event); }

wxIMPLEMENT_DYNAMIC_CLASS(CWorkflowPropertiesDlg, wxDialog);
wxBEGIN_EVENT_TABLE(CWorkflowPropertiesDlg, wxDialog)
  EVT_CLOSE(CWorkflowPropertiesDlg::OnClose)
  EVT_CHAR_HOOK(CWorkflowPropertiesDlg::OnCharHook)
wxEND_EVENT_TABLE()

bool CWorkflowPropertiesDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                    const wxSize& size, long style, const wxString& name) {
  m_view = nullptr;
  const bool created = wxDialog::Create(parent, id, title, pos, size, style, name);
  // The starting size; a wide section makes the dialog wider but does not add height.
  SetSize(wxSize(500, 600));
  Centre(wxBOTH);
  CreateView();
  FitContents(*this, m_view != nullptr ? m_view->GetManager() : nullptr);
  return created;
}

void CWorkflowPropertiesDlg::CreateView() {
  m_view = AddView<CWorkflowPropertiesView>(*this, "CWorkflowPropertiesView");
}

void CWorkflowPropertiesDlg::Init(const CDeviceDetails& details, IModel* model) {
  if (m_view != nullptr) m_view->LoadWorkflow(details, model);
}

void CWorkflowPropertiesDlg::OnClose(wxCloseEvent& event) { CloseWhenAllowed(*this, m_view, event); }

void CWorkflowPropertiesDlg::OnCharHook(wxKeyEvent& event) { CloseOnEscape(*this, event); }
