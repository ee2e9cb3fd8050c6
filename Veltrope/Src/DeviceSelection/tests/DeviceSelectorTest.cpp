// The device selector over the seeded simulated server, with a logged-in model, the printer's
// configuration in a temporary folder and a dictionary whose texts differ from their keys.
// Runs under Xvfb.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/choice.h>
#include <wx/stattext.h>

#include "Adapter/TicketTypes.h"
#include "CustomTicketFolder.h"
#include "Dialogs/InfoPopup.h"
#include "DeviceSelection/DeviceSelectorDlg.h"
#include "DeviceSelection/DeviceSelectorView.h"
#include "DeviceSelection/VeltropeProcessKeysListener.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "custom_control/ModalSeam.h"
#include "VeltropeAdapter.h"
#include "ModelFixture.h"
#include "UiTestSupport.h"
#include "settara/ISettara.h"

namespace {

constexpr int kDevice = 1;
constexpr int kOtherWorkflow = 3;  // moved to the first device by the fixture
constexpr int kOtherMedia = 2;
constexpr int kOperator = 7;  // the simulated server's id of the test's user

class DeviceSelectorTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // The test's user on the first two devices (the second has neither workflows nor media)
    // and a second workflow and media preset on the first device, neither of them its default.
    for (const int device : {1, 2})
      SetNumbers(TT_OUTPUTDEVICE, device, "Output/Prn/ConnectedUser/ID", std::vector<int>{1, 2, kOperator});
    SetNumbers(TT_WORKFLOW, 1, "Workflow/ConnectedUser/ID", std::vector<int>{1, 2, kOperator});
    SetInt(TT_WORKFLOW, kOtherWorkflow, "Workflow/ConnectedPrinter/ID", kDevice);
    SetNumbers(TT_WORKFLOW, kOtherWorkflow, "Workflow/ConnectedUser/ID", std::vector<int>{1, 2, kOperator});
    SetInt(TT_MEDIAPRESET, kOtherMedia, "MediaPreset/ConnectedPrinter/ID", kDevice);
    Translate("Printer", "Drucker");
    Translate("Workflow", "Arbeitsablauf");
    Translate("Media", "Medium");
    Translate("Customize workflow...", "Arbeitsablauf anpassen...");
    Translate("Customize media...", "Medium anpassen...");
    Translate("Change server...", "Server wechseln...");
    Translate("Cancel", "Abbrechen");
    Translate("kOk", "OK");
    Translate("No Devices configured yet", "Noch keine Drucker eingerichtet");
    m_config = GetSettara();
    ASSERT_TRUE(m_config->Initialize(m_Local.Path() + "/Veltrope_Config.xml"));
  }
  void TearDown() override {
    m_dialog.reset();
    m_config->Release();
    ModelFixture::TearDown();
  }

  void Store(const std::string& device, const std::string& workflow, const std::string& media) {
    m_config->SetOutputDeviceUniqueId(device);
    m_config->SetWorkflowUniqueId(workflow);
    m_config->SetMediaUniqueId(media);
  }
  // The dialog over a logged-in model, filled as its creator fills it before showing it.
  bool Open() {
    if (!m_Model) StartModel();
    m_dialog = std::make_unique<CDeviceSelectorDlg>(nullptr, m_Model.get(), wxID_ANY, "EXAMPLE ROLL PRINTER");
    return m_dialog->Initialize();
  }
  wxChoice* Choice(int id) const { return dynamic_cast<wxChoice*>(m_dialog->FindWindow(id)); }
  wxWindow* Control(int id) const { return m_dialog->FindWindow(id); }
  wxString Selected(int id) const { return Choice(id)->GetStringSelection(); }
  // The user picks an entry: the choice's event, as a real pick sends it.
  void Pick(int id, const wxString& name) {
    wxChoice* choice = Choice(id);
    ASSERT_TRUE(choice->SetStringSelection(name)) << name;
    wxCommandEvent event(wxEVT_CHOICE, id);
    event.SetEventObject(choice);
    event.SetInt(choice->GetSelection());
    choice->GetEventHandler()->ProcessEvent(event);
  }

  ISettara* m_config = nullptr;
  std::unique_ptr<CDeviceSelectorDlg> m_dialog;
};

TEST_F(DeviceSelectorTest, TheStoredChoiceIsPreselectedAndReadBackWithItsUniqueIds) {
  Store("DEV-UID-0001", "WF-UID-0003", "MP-UID-0002");
  ASSERT_TRUE(Open());
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_DEVICE_CHOICE), "Roll printer IP");
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_WORKFLOW_CHOICE), "Spare workflow");
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_MEDIA_CHOICE), "Photo matte 180");
  EXPECT_EQ(m_dialog->GetSelectedDeviceId(), kDevice);
  EXPECT_EQ(m_dialog->GetSelectedWorkflowId(), kOtherWorkflow);
  EXPECT_EQ(m_dialog->GetSelectedMediaId(), kOtherMedia);
  EXPECT_EQ(m_dialog->GetSelectedDeviceUniqueId(), "DEV-UID-0001");
  EXPECT_EQ(m_dialog->GetSelectedWorkflowUniqueId(), "WF-UID-0003");
  EXPECT_EQ(m_dialog->GetSelectedMediaUniqueId(), "MP-UID-0002");
  // The chosen device names the files of the saved local copies.
  EXPECT_EQ(CustomTicketFolder::GetInstance().GetDeviceGUID(), "DEV-UID-0001");
  // Texts come from the dictionary.
  EXPECT_EQ(Control(CDeviceSelectorView::ID_PRINTER_LABEL)->GetLabel(), "Drucker");
  EXPECT_EQ(Control(CDeviceSelectorView::ID_CUSTOMIZE_MEDIA)->GetLabel(), "Medium anpassen...");
}

struct StaleCase {
  const char* what;
  const char* device;
  const char* workflow;
  const char* media;
  const char* workflowShown;
  const char* mediaShown;
};

TEST_F(DeviceSelectorTest, StaleOrMissingStoredIdsFallBackToTheDefaults) {
  // The defaults are the second entries, so that they differ from the first ones.
  SetInt(TT_WORKFLOW, 1, "Workflow/Default", 0);
  SetInt(TT_WORKFLOW, kOtherWorkflow, "Workflow/Default", 1);
  SetInt(TT_MEDIAPRESET, 1, "MediaPreset/Default", 0);
  SetInt(TT_MEDIAPRESET, kOtherMedia, "MediaPreset/Default", 1);
  const StaleCase cases[] = {
      {"nothing stored", "", "", "", "Spare workflow", "Photo matte 180"},
      {"stale device", "DEV-UID-9999", "WF-UID-0001", "MP-UID-0001", "Proof workflow", "Proof gloss 250"},
      {"stale workflow and media", "DEV-UID-0001", "WF-UID-9999", "MP-UID-9999", "Spare workflow", "Photo matte 180"},
  };
  for (const StaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    Store(c.device, c.workflow, c.media);
    ASSERT_TRUE(Open());
    // A stale device selects the first of the user's devices; its stored workflow and media
    // still count.
    EXPECT_EQ(Choice(CDeviceSelectorView::ID_DEVICE_CHOICE)->GetSelection(), 0);
    EXPECT_EQ(Selected(CDeviceSelectorView::ID_WORKFLOW_CHOICE), c.workflowShown);
    EXPECT_EQ(Selected(CDeviceSelectorView::ID_MEDIA_CHOICE), c.mediaShown);
    m_dialog.reset();
  }
}

TEST_F(DeviceSelectorTest, WithoutStoredIdsOrDefaultsTheFirstEntriesAreSelected) {
  SetInt(TT_WORKFLOW, 1, "Workflow/Default", 0);
  SetInt(TT_MEDIAPRESET, 1, "MediaPreset/Default", 0);
  Store("DEV-UID-0001", "WF-UID-9999", "");
  ASSERT_TRUE(Open());
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_WORKFLOW_CHOICE), "Proof workflow");
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_MEDIA_CHOICE), "Proof gloss 250");
}

TEST_F(DeviceSelectorTest, ThePicksOfTheUserDriveTheOtherLists) {
  Store("DEV-UID-0001", "WF-UID-0003", "MP-UID-0002");
  ASSERT_TRUE(Open());
  // A workflow selects the media preset it links to, by name.
  Pick(CDeviceSelectorView::ID_WORKFLOW_CHOICE, "Proof workflow");
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_MEDIA_CHOICE), "Proof gloss 250");
  Pick(CDeviceSelectorView::ID_WORKFLOW_CHOICE, "Spare workflow");
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_MEDIA_CHOICE), "Photo matte 180");
  // A linked preset that the list does not hold leaves the selection; one without a name
  // selects the first entry.
  BasePropertyAdapter().SetIntValue(TT_WORKFLOW, kOtherWorkflow, "Workflow/MediaPresetId", 3, -1);
  Pick(CDeviceSelectorView::ID_WORKFLOW_CHOICE, "Spare workflow");
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_MEDIA_CHOICE), "Photo matte 180");
  BasePropertyAdapter().SetIntValue(TT_WORKFLOW, kOtherWorkflow, "Workflow/MediaPresetId", -1, -1);
  Pick(CDeviceSelectorView::ID_WORKFLOW_CHOICE, "Spare workflow");
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_MEDIA_CHOICE), "Proof gloss 250");

  // Another device selects its own lists; picking the first device again gives its defaults,
  // not the stored choice.
  wxChoice* devices = Choice(CDeviceSelectorView::ID_DEVICE_CHOICE);
  ASSERT_GT(devices->GetCount(), 1u);
  for (unsigned i = 0; i < devices->GetCount(); ++i) {
    Pick(CDeviceSelectorView::ID_DEVICE_CHOICE, devices->GetString(i));
    const bool empty = Choice(CDeviceSelectorView::ID_WORKFLOW_CHOICE)->GetCount() == 0;
    // An empty list leaves its choice and its Customize button disabled.
    EXPECT_EQ(Choice(CDeviceSelectorView::ID_WORKFLOW_CHOICE)->IsEnabled(), !empty);
    EXPECT_EQ(Control(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW)->IsEnabled(), !empty);
    if (empty) {
      EXPECT_EQ(m_dialog->GetSelectedWorkflowId(), -1);
      EXPECT_EQ(m_dialog->GetSelectedWorkflowUniqueId(), "");
    }
  }
  Pick(CDeviceSelectorView::ID_DEVICE_CHOICE, "Roll printer IP");
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_WORKFLOW_CHOICE), "Proof workflow");
  EXPECT_EQ(Selected(CDeviceSelectorView::ID_MEDIA_CHOICE), "Proof gloss 250");
}

TEST_F(DeviceSelectorTest, AUserWithoutDevicesIsToldAndTheStoredUniqueIdsAreCleared) {
  Store("DEV-UID-0001", "WF-UID-0001", "MP-UID-0001");
  m_config->SetOutputDeviceId(1);
  for (int device = 1; device <= 5; ++device)
    SetNumbers(TT_OUTPUTDEVICE, device, "Output/Prn/ConnectedUser/ID", std::vector<int>{99});
  std::vector<std::pair<wxString, wxString>> shown;
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    auto* message = dynamic_cast<CMessagePopup*>(&dialog);
    if (message != nullptr) shown.emplace_back(message->GetTitle(), message->GetMessage()->GetLabel());
    return kPopupOk;
  });
  // Without a manager nobody can be asked for another login: the selection ends.
  EXPECT_FALSE(Open());
  ASSERT_EQ(answer.Count(), 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "ZANTREL TARVO UNIVERSAL DRIVER");
  EXPECT_EQ(shown[0].second, "Noch keine Drucker eingerichtet");
  EXPECT_EQ(m_config->GetOutputDeviceUniqueId(), "");
  EXPECT_EQ(m_config->GetWorkflowUniqueId(), "");
  EXPECT_EQ(m_config->GetMediaUniqueId(), "");
  EXPECT_EQ(m_config->GetOutputDeviceId(), 1);
}

TEST_F(DeviceSelectorTest, TheServerLabelShowsTheNameAndTheResolvedAddress) {
  StartModelOnRemoteServer("localhost");
  ASSERT_TRUE(Open());
  const wxString label = Control(CDeviceSelectorView::ID_SERVER_LABEL)->GetLabel();
  EXPECT_TRUE(label.EndsWith("(127.0.0.1)")) << label;
  EXPECT_EQ(label, m_Model->GetServerName() + "(127.0.0.1)");
}

// Edits made in this process mark their preset as locally customised; the flags themselves,
// other ticket types and changes the server reports do not.
TEST_F(DeviceSelectorTest, TheKeysListenerFlagsThePresetOfAnEdit) {
  StartModel();
  const CVeltropeProcessKeysListener listener;
  const auto flags = [] {
    return std::vector<bool>{CVeltropeAdapter(TT_WORKFLOW, 1).GetWorkflowUseLocalSettings(),
                             CVeltropeAdapter(TT_MEDIAPRESET, 1).GetMediaUseLocalSettings(),
                             CVeltropeAdapter(TT_WORKFLOW, kOtherWorkflow).GetWorkflowUseLocalSettings()};
  };
  const auto notify = [](int type, int id, const char* key, bool fromServer) {
    const int32_t value = 1;
    Broadcaster::GetInstance()->NotifyKeyChanged(key, type, id, 2, &value, fromServer ? 1 : 0);
    uitest::Pump();
  };
  notify(TT_WORKFLOW, 1, "Workflow/Description", true);
  notify(TT_OUTPUTDEVICE, 1, "Output/Prn/Name", false);
  notify(TT_WORKFLOW, 1, "VELTROPE/workflow/UseLocalSettings", false);
  notify(TT_MEDIAPRESET, 1, "veltrope/media/uselocalsettings", false);
  EXPECT_EQ(flags(), (std::vector<bool>{false, false, false}));

  // A real edit of the workflow: a pending change with its notification.
  BasePropertyAdapter().SetStringValue(TT_WORKFLOW, 1, "Workflow/Description", "edited", -1);
  uitest::Pump();
  EXPECT_EQ(flags(), (std::vector<bool>{true, false, false}));
  notify(TT_MEDIAPRESET, 1, "MediaPreset/Name", false);
  EXPECT_EQ(flags(), (std::vector<bool>{true, true, false}));
}

// A lost connection ends the shown dialog with its own code after telling the user; the
// translation's "%s" takes the server address and its other '%' stay as they are.
TEST_F(DeviceSelectorTest, ALostConnectionEndsTheDialog) {
  Translate("The connection to the Server has been interrupted. Exiting...", "Verbindung zu %s (100%) verloren");
  ASSERT_TRUE(Open());
  std::vector<std::pair<wxString, wxString>> messages;
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    if (auto* message = dynamic_cast<CMessagePopup*>(&dialog)) {
      messages.emplace_back(message->GetTitle(), message->GetMessage()->GetLabel());
      return kPopupOk;
    }
    wxCommandEvent lost(VT_EVT_SERVER_MESSAGE, -1);
    lost.SetInt(kServerMessageConnectionLost);
    lost.SetString("127.0.0.1");
    dialog.GetEventHandler()->AddPendingEvent(lost);
    return dialog.wxDialog::ShowModal();
  });
  EXPECT_EQ(ShowModalDialog(*m_dialog), CDeviceSelectorDlg::kConnectionLost);
  EXPECT_TRUE(m_dialog->ConnectionWasLost());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, "Zantrel Tarvo Vururazir Driver");
  EXPECT_EQ(messages[0].second, "Verbindung zu 127.0.0.1 (100%) verloren");
}

TEST_F(DeviceSelectorTest, Screenshot) {
  Store("DEV-UID-0001", "WF-UID-0003", "MP-UID-0002");
  ASSERT_TRUE(Open());
  std::string path;
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& dialog) {
    path = uitest::SaveCapture(&dialog, "device_selector");
    dialog.EndModal(CDeviceSelectorView::ID_OK);
  });
  EXPECT_EQ(result, CDeviceSelectorView::ID_OK);
  EXPECT_FALSE(path.empty());
  // Every control lies inside the dialog's client area.
  const wxSize client = m_dialog->GetClientSize();
  for (int id = CDeviceSelectorView::ID_PRINTER_LABEL; id <= CDeviceSelectorView::ID_SERVER_LABEL; ++id) {
    const wxRect rect(m_dialog->ScreenToClient(Control(id)->GetScreenPosition()), Control(id)->GetSize());
    EXPECT_TRUE(wxRect(client).Contains(rect)) << id;
  }
}

}  // namespace
