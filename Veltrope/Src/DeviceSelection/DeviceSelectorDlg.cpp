#include "DeviceSelectorDlg.h"

#include <algorithm>
#include <vector>

#include <gtk/gtk.h>
#include <wx/busyinfo.h>
#include <wx/display.h>
#include <wx/modalhook.h>
#include <wx/sizer.h>

#include "DeviceSelectorPresenter.h"
#include "DeviceSelectorView.h"
#include "DriverMessage.h"
#include "Event/ViewEvents.h"
#include "HelperClass/DriverLogger.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "VeltropeAdapterHelper.h"
#include "VeltropeResult.h"

namespace {

// A dialog larger than the work area of the screen it opens on takes the area's size. Where its
// contents cannot shrink to that, they scroll between its title and its own buttons (the
// toolkit's layout adaptation). A dialog centred on a window near the screen's edge would open
// partly off it: it moves inside the area, as far as its size allows.
void FitOnScreen(wxDialog& dialog) {
  const int display = wxDisplay::GetFromWindow(&dialog);
  const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
  wxRect rect = dialog.GetRect();
  if (rect.width > area.width || rect.height > area.height) {
    const wxSize frame = rect.GetSize() - dialog.GetClientSize();
    const wxSize room = area.GetSize() - frame;
    const wxSize least = dialog.GetSizer() != nullptr ? dialog.GetSizer()->GetMinSize() : wxSize();
    if ((least.x > room.x || least.y > room.y) && !dialog.GetLayoutAdaptationDone()) {
      dialog.SetLayoutAdaptationMode(wxDIALOG_ADAPTATION_MODE_ENABLED);
      dialog.DoLayoutAdaptation();
    }
    wxSize size = rect.GetSize();
    size.DecTo(area.GetSize());
    // The adaptation's least size may be the screen's whole height.
    wxSize smallest = dialog.GetMinSize();
    smallest.DecTo(size);
    dialog.SetMinSize(smallest);
    dialog.SetSize(size);
    rect.SetSize(dialog.GetSize());
  }
  rect.x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
  rect.y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
  if (rect.GetPosition() != dialog.GetPosition()) dialog.Move(rect.GetPosition());
}

// A dialog whose window is not made yet has the toolkit first ask the window manager for the
// frame's size, and the window is then mapped where it was made, at the screen's corner, not
// where the dialog was moved to: the window is made here and moved there before it is shown. A
// dialog still sizes itself when it is shown (its init event fills it): once its loop runs, it
// fits again.
void PlaceOnScreen(wxDialog& dialog) {
  // A native message box makes its window only inside its loop and places it itself.
  if (dialog.GetHandle() == nullptr || dialog.IsShown()) return;
  FitOnScreen(dialog);
  gtk_widget_realize(dialog.GetHandle());
  const wxPoint at = dialog.GetPosition();
  gdk_window_move(gtk_widget_get_window(dialog.GetHandle()), at.x, at.y);
  dialog.CallAfter([&dialog] { FitOnScreen(dialog); });
}

}  // namespace

// The dialogs in their modal loops while the selector lives, innermost last. A dialog leaves
// the list once its loop has returned. Once the connection is lost no dialog opens any more but
// the message that says so: the selector's own loop, should it start only now, ends at once.
class CDeviceSelectorDlg::ModalStack : public wxModalDialogHook {
 public:
  explicit ModalStack(CDeviceSelectorDlg& owner) : m_owner(owner) { Register(); }
  wxDialog* Innermost() const { return m_dialogs.empty() ? nullptr : m_dialogs.back(); }

 protected:
  int Enter(wxDialog* dialog) override {
    if (m_owner.m_connectionLost && !m_owner.m_tellingLoss)
      return dialog == &m_owner ? CDeviceSelectorDlg::kConnectionLost : wxID_CANCEL;
    PlaceOnScreen(*dialog);
    m_dialogs.push_back(dialog);
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    const auto it = std::find(m_dialogs.rbegin(), m_dialogs.rend(), dialog);
    if (it != m_dialogs.rend()) m_dialogs.erase(std::next(it).base());
    // The loop beneath runs again: the ending goes on from there.
    if (m_owner.m_connectionLost && dialog != &m_owner) m_owner.CallAfter(&CDeviceSelectorDlg::EndLostRequest);
  }

 private:
  CDeviceSelectorDlg& m_owner;
  std::vector<wxDialog*> m_dialogs;
};

wxBEGIN_EVENT_TABLE(CDeviceSelectorDlg, wxDialog)
  EVT_BUTTON(CDeviceSelectorView::ID_CHANGE_SERVER, CDeviceSelectorDlg::OnChangeServer)
  EVT_INIT_DIALOG(CDeviceSelectorDlg::OnInitDialog)
  EVT_COMMAND(wxID_ANY, VT_EVT_SERVER_MESSAGE, CDeviceSelectorDlg::OnServerMessage)
wxEND_EVENT_TABLE()

CDeviceSelectorDlg::CDeviceSelectorDlg(wxWindow* parent, IModel* model, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name), m_modalStack(std::make_unique<ModalStack>(*this)) {
  SetBackgroundColour(*wxWHITE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  m_view = new CDeviceSelectorView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                                   "DeviceSelectorView");
  sizer->Add(m_view, 1, wxEXPAND);
  SetMinSize(wxSize(500, -1));
  SetSizer(sizer);
  sizer->Fit(this);
  Layout();
  m_presenter = std::make_unique<CDeviceSelectorPresenter>(m_view, model);
  CLoginApp::GetInstance()->SetNotificationWindow(this);
  // A window whose save met a refused login offers the login dialog through the selector.
  CLoginApp::GetInstance()->SetLoginPrompt([this] { return LogInFromUser(); });
  Centre(wxBOTH);
}

CDeviceSelectorDlg::~CDeviceSelectorDlg() {
  CLoginApp::GetInstance()->SetLoginPrompt(nullptr);
  CLoginApp::GetInstance()->SetNotificationWindow(nullptr);
  m_presenter.reset();
}

bool CDeviceSelectorDlg::Initialize() {
  if (m_initialized >= 0) return m_initialized == 1;
  for (;;) {
    if (m_presenter->InitalizeView()) break;
    const int login = m_manager != nullptr ? m_manager->DoLogin(true) : VR_LOGIN_CANCELLED;
    if (login == VR_LOGGED_IN || login == VR_ALREADY_LOGGED_IN) {
      AttachToSession();
    } else if (login == VR_LOGIN_CANCELLED || login == VR_FAILED) {
      // Nobody can be asked again (cancelled, or no dialog can be shown): the selection ends.
      m_initialized = 0;
      return false;
    }
  }
  // The dialog may have grown with the server label.
  GetSizer()->SetSizeHints(this);
  Centre(wxBOTH);
  m_initialized = 1;
  return true;
}

void CDeviceSelectorDlg::OnInitDialog(wxInitDialogEvent& event) {
  // The creator initialises before showing (the toolkit sends this event only once the window
  // is up); an abandoned initialisation ends a loop started without it.
  if (!Initialize() && IsModal()) EndModal(wxID_CANCEL);
  event.Skip();
}

void CDeviceSelectorDlg::AttachToSession() {
  CLoginApp* session = CLoginApp::GetInstance();
  session->SetNotificationWindow(this);
  try {
    CVeltropeAdapterHelper().ResetLocalContainer(session->GetContainer());
  } catch (const std::exception&) {
    CLogger::GetInstance()->Log(1, "CDeviceSelectorDlg: the new session has no ticket container");
  }
}

bool CDeviceSelectorDlg::LogInFromUser() {
  if (m_manager == nullptr) return false;
  const int login = m_manager->DoLogin(true);
  if (login != VR_LOGGED_IN && login != VR_ALREADY_LOGGED_IN) return false;
  AttachToSession();
  return true;
}

void CDeviceSelectorDlg::OnChangeServer(wxCommandEvent&) {
  if (m_manager == nullptr) return;
  if (m_manager->DoLogin(true) != VR_LOGGED_IN) return;
  AttachToSession();
  // The lists still show the earlier server's devices: none of them may be stored for this one.
  if (!m_presenter->InitalizeView()) m_view->EnableControls(false);
}

void CDeviceSelectorDlg::OnServerMessage(wxCommandEvent& event) {
  if (event.GetInt() != kServerMessageConnectionLost || m_connectionLost) return;
  m_connectionLost = true;
  // Nothing of the lost session may be chosen or opened from here on.
  m_view->Enable(false);
  const wxString message =
      FormatTranslated(TranslateKey("The connection to the Server has been interrupted. Exiting..."), event.GetString());
  m_tellingLoss = true;
  ShowErrorMessage(message, "Zantrel Tarvo Vururazir Driver");
  m_tellingLoss = false;
  CLoginApp::GetInstance()->OnConnectionLost(std::string(event.GetString().utf8_str()));
  if (m_manager != nullptr) m_manager->SelectorClosed();
  // Other printers' jobs may run in this process: the request ends instead of the process.
  const wxBusyInfo busy(TranslateKey("Working, please wait..."), this);
  EndLostRequest();
}

void CDeviceSelectorDlg::EndLostRequest() {
  wxDialog* const innermost = m_modalStack->Innermost();
  if (innermost == nullptr || innermost == this) {
    if (IsModal()) EndModal(kConnectionLost);
    return;
  }
  // Ended already, its loop not yet left: its exit comes back here.
  if (innermost->IsModal()) innermost->EndModal(wxID_CANCEL);
}

int CDeviceSelectorDlg::GetSelectedDeviceId() const { return m_view->GetSelectedDeviceId(); }
int CDeviceSelectorDlg::GetSelectedWorkflowId() const { return m_view->GetSelectedWorkflowId(); }
int CDeviceSelectorDlg::GetSelectedMediaId() const { return m_view->GetSelectedMediaId(); }

wxString CDeviceSelectorDlg::GetSelectedDeviceUniqueId() const {
  return m_presenter->GetDeviceUniqueId(GetSelectedDeviceId());
}
wxString CDeviceSelectorDlg::GetSelectedWorkflowUniqueId() const {
  return m_presenter->GetWorkflowUniqueId(GetSelectedWorkflowId());
}
wxString CDeviceSelectorDlg::GetSelectedMediaUniqueId() const {
  return m_presenter->GetMediaUniqueId(GetSelectedMediaId());
}
