#include "Doorlin.h"

#include <wx/app.h>
#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "Doorlin_fbp.h"
#include "LoginDefaults.h"
#include "TarvoServersList.h"
#include "platform/machine.h"

namespace doorlin {

namespace {

// Shown in the password field in place of a password the caller already has.
const wxString kPasswordPlaceholder = "@#@#@#";
constexpr unsigned long kBusyMilliseconds = 2000;

bool isBlank(const wxString& text) { return text.Strip(wxString::trailing).empty(); }

// Event handlers and interface calls swallow exceptions: none may reach wxWidgets or the caller.
template <typename F>
void guarded(F&& work) {
  try {
    work();
  } catch (...) {
  }
}

}  // namespace

wxBEGIN_EVENT_TABLE(Doorlin, wxDialog)
  EVT_BUTTON(ID_OK, Doorlin::OnOK)
  EVT_BUTTON(ID_CANCEL, Doorlin::OnCancel)
  EVT_TEXT_ENTER(ID_SERVER_BOX, Doorlin::OnServerEnter)
  EVT_THREAD(Doorlin::kServerFoundEventId, Doorlin::OnServerFound)
wxEND_EVENT_TABLE()

wxString ServerFromBoxText(const wxString& text) {
  const size_t open = text.find('(');
  if (open == wxString::npos) return text;
  const size_t close = text.find(')', open + 1);
  return text.substr(open + 1, close == wxString::npos ? wxString::npos : close - open - 1);
}

Doorlin::Doorlin(wxWindow* parent, TranslateCallback translate)
    : wxDialog(parent, wxID_ANY, "Login..", wxDefaultPosition, wxSize(250, 250),
               wxDEFAULT_DIALOG_STYLE),
      m_translate(translate),
      m_panel(new Doorlin_fbp(this)) {
  auto* layout = new wxBoxSizer(wxVERTICAL);
  layout->Add(m_panel, 1, wxEXPAND);
  SetSizer(layout);
  FitToContents();
  m_plainClient = GetClientSize();
  CentreOnScreen();
}

// The fields are 250 wide inside their box: where the 250-pixel dialog would cut them, or a
// reason above them, it takes the size its contents need.
void Doorlin::FitToContents() {
  // The panel's own size is the least it takes.
  wxSize panel = m_panel->GetMinSize();
  panel.IncTo(m_panel->GetSizer()->GetMinSize());
  m_panel->SetMinSize(panel);
  const wxSize needed = GetSizer()->ComputeFittingClientSize(this);
  wxSize client = GetClientSize();
  client.IncTo(needed);
  SetMinClientSize(needed);
  SetClientSize(client);
  Layout();
}

Doorlin::~Doorlin() { TarvoServersList::GetInstance().Detach(this); }

void Doorlin::SetTexts(wxString title, wxString serverLabel, wxString userLabel,
                       wxString passwordLabel, wxString okLabel, wxString cancelLabel) {
  guarded([&] {
    SetTitle(title);
    m_panel->m_serverLabel->SetLabel(serverLabel);
    m_panel->m_userLabel->SetLabel(userLabel);
    m_panel->m_passwordLabel->SetLabel(passwordLabel);
    m_panel->m_okButton->SetLabel(okLabel);
    m_panel->m_cancelButton->SetLabel(cancelLabel);
  });
}

int Doorlin::Login(wxString server, wxString user, wxString password) {
  int result = 0;
  guarded([&] {
    m_user.clear();
    m_password.clear();
    m_server.clear();
    m_panel->m_okButton->SetDefault();

    if (server.empty()) {
      m_panel->m_serverBox->SetValue(DefaultServerName());
      m_panel->m_userField->ChangeValue(DefaultUserName());
      m_panel->m_passwordField->ChangeValue(DefaultLoginPassword());
      StoreValues();
    } else {
      m_server = server;
      m_user = user;
      m_password = password;
    }
    if (!user.empty()) m_panel->m_userField->ChangeValue(user);
    // The field never shows a password the caller passed in.
    if (!password.empty()) {
      m_password = password;
      m_panel->m_passwordField->ChangeValue(kPasswordPlaceholder);
    }
    m_panel->m_serverBox->SetValue(m_server);
    // What the user has to type comes first: the password where the user name is known.
    const bool passwordToType = !m_panel->m_userField->IsEmpty() && m_panel->m_passwordField->IsEmpty();
    (passwordToType ? m_panel->m_passwordField : m_panel->m_userField)->SetFocus();

    BringWindowToFront();
    if (ShowModal() == ID_OK) {
      result = 1;
      return;
    }
    ShowBusyMessage();
  });
  return result;
}

wxString Doorlin::GetUser() { return m_user; }

wxString Doorlin::GetPassword() { return m_password; }

wxString Doorlin::GetServer() { return m_server; }

void Doorlin::Release() {
  guarded([this] {
    // Detached first: entries still queued for this dialog are dropped.
    TarvoServersList::GetInstance().Detach(this);
    Destroy();
  });
}

void Doorlin::SetReason(wxString reason) {
  guarded([&] {
    wxStaticText* const shown = m_panel->m_reason;
    shown->SetLabel(reason);
    // As wide as the fields' box, on as many lines as the text needs.
    shown->Wrap(m_panel->m_passwordField->GetSize().GetWidth());
    shown->Show(!reason.empty());
    m_panel->Layout();
    FitToContents();
    // The reason's lines come on top of the dialog as it opens without one: the fields and the
    // buttons keep the room they had below them, whatever slack the first size left.
    wxSize client = m_plainClient;
    if (!reason.empty()) {
      const wxSizerItem* const item = m_panel->GetSizer()->GetItem(shown);
      client.IncBy(0, shown->GetBestSize().GetHeight() + (item != nullptr ? item->GetBorder() : 0));
    }
    client.IncTo(GetMinClientSize());
    SetClientSize(client);
    Layout();
    CentreOnScreen();
  });
}

void Doorlin::AppendServerEntry(const wxString& entry) { m_panel->m_serverBox->Append(entry); }

void Doorlin::ClearServerEntries() { m_panel->m_serverBox->Clear(); }

void Doorlin::StoreValues() {
  m_user = m_panel->m_userField->GetValue();
  const wxString typed = m_panel->m_passwordField->GetValue();
  if (typed != kPasswordPlaceholder) m_password = typed;
  m_server = ServerFromBoxText(m_panel->m_serverBox->GetValue());
}

void Doorlin::Finish(int code) {
  if (IsModal())
    EndModal(code);
  else
    SetReturnCode(code);
}

void Doorlin::ShowCheckMessage(const wxString& key) const {
  wxMessageBox(m_translate(key), m_translate("Zantrel Tarvo Vururazir Driver"),
               wxOK | wxICON_INFORMATION, nullptr);
}

void Doorlin::OnOK(wxCommandEvent&) {
  guarded([this] {
    if (m_translate) {
      if (isBlank(m_panel->m_serverBox->GetValue())) {
        ShowCheckMessage("Please provide valid server name.");
        return;
      }
      if (isBlank(m_panel->m_userField->GetValue())) {
        ShowCheckMessage("kUserNameInvalid");
        return;
      }
    }
    StoreValues();
    Finish(ID_OK);
  });
}

void Doorlin::OnCancel(wxCommandEvent&) {
  guarded([this] { Finish(ID_CANCEL); });
}

void Doorlin::OnServerEnter(wxCommandEvent&) {
  guarded([this] {
    StoreValues();
    Finish(ID_OK);
  });
}

void Doorlin::OnServerFound(wxThreadEvent& event) {
  guarded([&] { TarvoServersList::GetInstance().AddServer(this, event.GetString()); });
}

// The desktop lets a new window take the foreground; raising it once it is shown is enough.
void Doorlin::BringWindowToFront() {
  CallAfter([this] {
    if (IsShown()) Raise();
  });
}

namespace {

// Maps and paints what was shown, and takes no input: the caller's own loop may have ended.
void PaintPending() {
  if (wxEventLoopBase* const active = wxEventLoopBase::GetActive()) {
    active->YieldFor(wxEVT_CATEGORY_UI);
    return;
  }
  wxGUIEventLoop loop;
  const wxEventLoopActivator activate(&loop);
  loop.YieldFor(wxEVT_CATEGORY_UI);
}

}  // namespace

// The thread sleeps while the message stands, in short steps that let the toolkit map and paint
// it: a window shown just before a sleep would never reach the screen.
void Doorlin::ShowBusyMessage() {
  wxBusyInfo busy(wxBusyInfoFlags().Parent(this).Text("Working, please wait..."));
  constexpr unsigned long kStep = 50;
  for (unsigned long slept = 0; slept < kBusyMilliseconds; slept += kStep) {
    PaintPending();
    plat::sleepMs(kStep);  // the system's fixed waits all go through the platform
  }
}

}  // namespace doorlin

extern "C" DOORLIN_API IDoorlin* GetDoorlin(wxWindow* parent, TranslateCallback translate) {
  try {
    if (!wxTheApp) return nullptr;
    auto* dialog = new doorlin::Doorlin(parent, translate);
    doorlin::TarvoServersList::GetInstance().StartDiscovery(dialog);
    return dialog;
  } catch (...) {
    return nullptr;
  }
}
