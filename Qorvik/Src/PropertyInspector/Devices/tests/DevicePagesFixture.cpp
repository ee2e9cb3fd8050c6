/*
 * Opens device pages over a running model, either the connection page alone or inside the property
 * manager, and gives tests the means to operate and inspect them. Both ways of opening start the
 * model if there is none, build a new frame and leave the page in m_page, which Form and Popups
 * then use. Input helpers send the control's event and pump the event loop, so its effects can be
 * checked on return. The Pending helpers look past the page at the changes waiting to be saved,
 * which ClickSave sends off through the manager.
 */
#include "DevicePagesFixture.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketUpdateList.h"
#include "Connection/DeviceConnectionProperties.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "Dialogs/InfoPopup.h"
#include "Localization/ProgramFolder.h"
#include "Login/LoginApp.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertyInspector/DevicePropertyManager.h"

namespace devicepages_test {

void DevicePagesFixture::SetUp() {
  ModelFixture::SetUp();
  // The folder of the test executable, with a trailing separator so that file names can be
  // appended directly.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"k_Client_PrintviaIPNetWork", "Print via IP network"},
           {"k_Client_PrinttoSytemPrinter", "Print to system printer"},
           {"k_Client_PrintviaPort", "Print via port"},
           {"k_Client_Fileoutput", "File output"},
           {"kPrinterConnectionok", "The printer answers."},
           {"kPrinterConnectionnotok", "The printer does not answer."},
           {"kPrinterConnectionbusy", "The printer is busy."},
           {"kPrinterConnectioninfotitle", "Printer connection"},
           {"kNone", "None"}})
    Translate(key, text);
}

// Popups go first, while the page that is their parent still exists. The frame goes before the
// base class ends the model, because its pages hold plain pointers to that model; the pump lets
// delayed deletions finish in between.
void DevicePagesFixture::TearDown() {
  ClosePopups();
  m_manager = nullptr;
  m_frame.reset();
  uitest::Pump();
  SetProgramFolder("");
  ModelFixture::TearDown();
}

DeviceConnectionProperties* DevicePagesFixture::OpenConnection(int device, wxSize size) {
  // A second call in the same test keeps the model with its pending changes and replaces only the
  // frame and the page.
  if (!m_Model) {
    StartModel();
    CLoginApp::GetInstance()->SubscribeNotifications();  // as the driver does after its login
  }
  m_frame = std::make_unique<uitest::TestFrame>(size);
  m_page = new DeviceConnectionProperties(m_frame->Panel());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_page, 1, wxEXPAND);
  m_frame->Panel()->SetSizer(sizer);
  m_page->SetModel(m_Model.get());
  m_page->SetTicket(TT_OUTPUTDEVICE, device);
  m_page->UpdateProperties();
  m_frame->Show();
  m_frame->Panel()->Layout();
  uitest::Pump();
  return m_page;
}

// Needs an opened page, as m_page is null until then.
CQorvikOutputDeviceConnection* DevicePagesFixture::Form() const { return m_page->GetForm(); }

DeviceConnectionProperties* DevicePagesFixture::OpenInManager(int device, wxSize size) {
  if (!m_Model) {
    StartModel();
    CLoginApp::GetInstance()->SubscribeNotifications();
  }
  m_frame = std::make_unique<uitest::TestFrame>(size);
  m_manager = new CDevicePropertyManager(m_frame->Panel());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_manager, 1, wxEXPAND);
  m_frame->Panel()->SetSizer(sizer);
  // The manager's controls are created before it gets the model and loads the ticket into them.
  m_manager->CreateCtrls();
  m_manager->SetModel(m_Model.get());
  m_manager->LoadTicket(TT_OUTPUTDEVICE, device);
  m_frame->Show();
  m_frame->Frame()->Layout();
  uitest::Pump();
  // The manager creates the page itself, so it is looked up among its descendants. The result is
  // null if there is none, and callers should check it.
  m_page = uitest::FindDescendant<DeviceConnectionProperties>(m_manager);
  return m_page;
}

void DevicePagesFixture::ClickSave() {
  // Needs OpenInManager first: only that sets m_manager.
  uitest::SendButtonClick(m_manager->FindWindow(kPropertyManagerSaveId));
  uitest::Pump();
}

void DevicePagesFixture::Pick(wxChoice* choice, int index) {
  // SetSelection changes the choice without sending an event, so the event a user's pick would
  // cause is built here with the index and text.
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(index);
  event.SetString(choice->GetString(index));
  choice->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

void DevicePagesFixture::Click(wxButton* button) {
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

std::vector<wxString> DevicePagesFixture::Entries(wxChoice* choice) {
  std::vector<wxString> entries;
  for (unsigned i = 0; i < choice->GetCount(); ++i) entries.push_back(choice->GetString(i));
  return entries;
}

bool DevicePagesFixture::Shown(wxSizer* sizer) {
  // Spacers are ignored and an empty sizer counts as shown. Only a window's own flag is read, so a
  // hidden parent goes unnoticed.
  for (wxSizerItem* item : sizer->GetChildren()) {
    if (item->IsWindow() && !item->GetWindow()->IsShown()) return false;
    if (item->IsSizer() && !Shown(item->GetSizer())) return false;
  }
  return true;
}

bool DevicePagesFixture::IsPending(int device, const char* key) {
  // Asks the pending list itself. The value readers below cannot tell an edit from a stored value,
  // since they fall back to the server's.
  return GetTicketUpdateList()->IsKeyPending(TT_OUTPUTDEVICE, device, key);
}
int DevicePagesFixture::PendingInt(int device, const char* key) {
  // An unlikely default makes a missing value stand out in a failed comparison.
  return BasePropertyAdapter().GetIntValue(TT_OUTPUTDEVICE, device, key, -12345);
}
double DevicePagesFixture::PendingNumber(int device, const char* key) {
  return BasePropertyAdapter().GetDoubleValue(TT_OUTPUTDEVICE, device, key, -12345);
}
std::string DevicePagesFixture::PendingText(int device, const char* key) {
  return BasePropertyAdapter().GetStringValue(TT_OUTPUTDEVICE, device, key, "<none>").utf8_string();
}
bool DevicePagesFixture::HasAnyPending() {
  // Looks at device numbers 1 to 39, which covers the seed's 21 to 32; a seed device from 40 up
  // would need a higher limit.
  for (int device = 1; device < 40; ++device)
    if (BasePropertyAdapter().HasChanges(TT_OUTPUTDEVICE, device)) return true;
  return false;
}

std::vector<CMessagePopup*> DevicePagesFixture::Popups() const {
  std::vector<CMessagePopup*> popups;
  // Only popups whose parent is the current page count, so those of a page opened earlier are left
  // out.
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* const popup = dynamic_cast<CMessagePopup*>(window); popup && popup->GetParent() == m_page)
      popups.push_back(popup);
  return popups;
}

std::string DevicePagesFixture::MessageOf(CMessagePopup* popup) {
  return popup->GetMessage()->GetLabel().utf8_string();
}
std::string DevicePagesFixture::TitleOf(CMessagePopup* popup) { return popup->GetTitle().utf8_string(); }

void DevicePagesFixture::ClosePopups() {
  // Popups returns its own vector, so destroying windows does not disturb the loop. Destroy may
  // delay the deletion, and the pump lets it happen.
  for (CMessagePopup* popup : Popups()) popup->Destroy();
  uitest::Pump();
}

}  // namespace devicepages_test
