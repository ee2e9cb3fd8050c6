// The device selector over the seeded simulated server, with a logged-in model, the printer's
// configuration in a temporary folder and a dictionary whose texts differ from their keys.
// Runs under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/timer.h>
#include <wx/stdpaths.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include "Adapter/TicketTypes.h"
#include "CustomTicketFolder.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/FoldPanelItem.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "DeviceSelection/DeviceSelectorDlg.h"
#include "DeviceSelection/DeviceSelectorView.h"
#include "DeviceSelection/PropertiesDialogs.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "CustomControl/FoldPanelBar.h"
#include "CustomControl/ListBook.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/PropertyPage.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"
#include "PropertyInspector/VeltropeMediaPresetsPropertyManager.h"
#include "PropertyInspector/VeltropeWorkspacePresetsPropertyManager.h"
#include "PropertyPages/WorkSpacePresetPages.h"
#include "PropertyPages/WorkspacePresetsPropertyManager.h"
#include "settara/Sticket.h"
#include "TicketTable.h"
#include "DeviceSelection/VeltropeProcessKeysListener.h"
#include "Event/Broadcaster.h"
#include "Localization/ProgramFolder.h"
#include "Event/ViewEvents.h"
#include "custom_control/ModalSeam.h"
#include "VeltropeAdapter.h"
#include "ModelFixture.h"
#include "RealInput.h"
#include "UiTestSupport.h"
#include "WindowManager.h"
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

  // A pick of the user names the picked entry in its choice's tooltip.
  const auto tip = [&](int id) { return Choice(id)->GetToolTipText(); };
  EXPECT_EQ(tip(CDeviceSelectorView::ID_WORKFLOW_CHOICE), "Spare workflow");
  Pick(CDeviceSelectorView::ID_MEDIA_CHOICE, "Photo matte 180");
  EXPECT_EQ(tip(CDeviceSelectorView::ID_MEDIA_CHOICE), "Photo matte 180");

  // Another device selects its own lists; picking the first device again gives its defaults,
  // not the stored choice.
  wxChoice* devices = Choice(CDeviceSelectorView::ID_DEVICE_CHOICE);
  ASSERT_GT(devices->GetCount(), 1u);
  for (unsigned i = 0; i < devices->GetCount(); ++i) {
    Pick(CDeviceSelectorView::ID_DEVICE_CHOICE, devices->GetString(i));
    const bool empty = Choice(CDeviceSelectorView::ID_WORKFLOW_CHOICE)->GetCount() == 0;
    // An empty list leaves its choice and its Customize button disabled, and OK with them: the
    // choice would send jobs without a workflow or media preset.
    EXPECT_EQ(Choice(CDeviceSelectorView::ID_WORKFLOW_CHOICE)->IsEnabled(), !empty);
    EXPECT_EQ(Control(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW)->IsEnabled(), !empty);
    EXPECT_EQ(Control(CDeviceSelectorView::ID_OK)->IsEnabled(),
              !empty && Choice(CDeviceSelectorView::ID_MEDIA_CHOICE)->GetCount() > 0)
        << devices->GetString(i);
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
  BasePropertyAdapter().SetStringValue(TT_MEDIAPRESET, 1, "MediaPreset/Name", "edited", -1);
  uitest::Pump();
  EXPECT_EQ(flags(), (std::vector<bool>{true, true, false}));
  // The notice of an edit dropped before it arrives (or of a merged copy) marks nothing.
  notify(TT_WORKFLOW, kOtherWorkflow, "Workflow/Description", false);
  EXPECT_EQ(flags(), (std::vector<bool>{true, true, false}));
  BasePropertyAdapter().DiscardAllChanges();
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
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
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

// ---- the property dialogs and the driver's inspectors

constexpr const char* kEditedKey = "Workflow/Description";
constexpr const char* kEditedMediaKey = "MediaPreset/Description";
constexpr int kCopiesField = 1001;  // in the workflow printer tab's print settings
constexpr int kManageSourceProfiles = 1004;  // in the workflow colour tab's colour management
constexpr int kSourceProfilesOk = 16523;
constexpr const char* kWorkflowFlag = "Veltrope/Workflow/UseLocalSettings";

// A panel that refuses its input: a page that cannot be saved.
class RefusingPanel : public SubPropertiesPanelBase {
 public:
  explicit RefusingPanel(wxWindow* parent) : SubPropertiesPanelBase(parent, wxID_ANY) {}
  void UpdateProperties() override {}
  int GetPanelId() override { return 9999; }
  bool ValidateInput() override { return false; }
};
class RefusingPage : public CPropertyPage {
 public:
  explicit RefusingPage(wxWindow* parent) : CPropertyPage(parent) {}
  int GetPageId() override { return kWorkSpacePresetPrinterMediaPageId; }
  void CreateCtrls() override {
    const CFoldPanel section = AddFoldPanel("REFUSES", 0, false);
    auto* panel = new RefusingPanel(section.GetParent());
    panel->SetFoldPanelId(0);
    AddPropertiesPanel(section, panel);
  }
};

class PropertyDialogsTest : public DeviceSelectorTest {
 protected:
  void SetUp() override {
    DeviceSelectorTest::SetUp();
    // The icons lie beside the test program, as they do beside the driver library.
    SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
    Translate("kConfirm", "Bestaetigen");
    Translate("SaveChangesConfirm", "Aenderungen speichern?");
    Translate("Use local settings", "Lokale Einstellungen");
    SetText(TT_WORKFLOW, kOtherWorkflow, kEditedKey, "server text");
    InstallCustomTicketSaving();
    CustomTicketFolder::GetInstance().SetDataFolder("PRN-SELECTOR");
    std::filesystem::create_directories(CustomTicketFolder::GetInstance().GetDataFolder().utf8_string());
    Store("DEV-UID-0001", "WF-UID-0003", "MP-UID-0002");
  }
  void TearDown() override {
    std::filesystem::remove_all(CustomTicketFolder::GetInstance().GetDataFolder().utf8_string());
    CustomTicketFolder::GetInstance().Clear();
    SetProgramFolder("");
    DeviceSelectorTest::TearDown();
  }

  // Clicks a Customize button; the property dialog it shows is handed to `act`, and every
  // save question is answered with `answer` (and counted).
  int Customize(int button, const std::function<void(wxDialog&)>& act, int answer = kConfirmDiscard) {
    uitest::ModalAnswer modal([&](wxDialog& dialog) {
      if (auto* popup = dynamic_cast<CSaveConfirmationPopup*>(&dialog)) {
        m_questions.emplace_back(popup->GetTitle(), popup->GetName());
        return answer;
      }
      act(dialog);
      return dialog.GetReturnCode();
    });
    uitest::SendButtonClick(Control(button));
    return modal.Count();
  }
  CVeltropeWorkspacePresetsPropertyManager* WorkflowInspector(wxDialog& dialog) {
    auto* workflow = dynamic_cast<CWorkflowPropertiesDlg*>(&dialog);
    return workflow != nullptr ? workflow->GetView()->GetManager() : nullptr;
  }
  // The box on the button bar (a section may use its id too).
  static wxCheckBox* Box(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
      if (auto* box = dynamic_cast<wxCheckBox*>(child); box != nullptr && box->GetId() == 1001) return box;
      if (wxCheckBox* inner = Box(child)) return inner;
    }
    return nullptr;
  }
  // The panel of a page's first section.
  static SubPropertiesPanelBase* SectionPanel(CPropertyPage& page) {
    for (wxWindow* child : page.GetFoldPanelBar()->GetFoldPanel(0).GetParent()->GetChildren())
      if (auto* panel = dynamic_cast<SubPropertiesPanelBase*>(child)) return panel;
    return nullptr;
  }
  // The user's edit of the shown workflow, with its notifications delivered.
  static void Edit(const char* text) {
    BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kOtherWorkflow, kEditedKey, text, -1);
    uitest::Pump();
  }
  static wxString Shown() { return BasePropertyAdapter().GetStringValue(TT_WORKFLOW, kOtherWorkflow, kEditedKey, ""); }
  static bool PresetFlag() { return CVeltropeAdapter(TT_WORKFLOW, kOtherWorkflow).GetWorkflowUseLocalSettings(); }
  // The user clicks the box.
  static void Toggle(wxCheckBox* box) {
    box->SetValue(!box->GetValue());
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetEventObject(box);
    click.SetInt(box->GetValue() ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(click);
    uitest::Pump();
  }
  // The saved local copy's text, "<none>" without a file.
  std::string CustomText(int type = TT_WORKFLOW, const char* key = kEditedKey) {
    STICKET_ACCESS* custom = LoadCustomTicket(CustomTicketFolder::GetInstance(), type);
    if (custom == nullptr) return "<none>";
    const std::string text = TextOf(custom, key);
    veltrope::DriverTicketTable()->ReleaseTicket(&custom);
    return text;
  }
  // The saved local copy's number, -1 without a file or the key.
  int CustomInt(int type, const char* key) {
    STICKET_ACCESS* custom = LoadCustomTicket(CustomTicketFolder::GetInstance(), type);
    if (custom == nullptr) return -1;
    int value = -1;
    if (!IntOf(custom, key, value)) value = -1;
    veltrope::DriverTicketTable()->ReleaseTicket(&custom);
    return value;
  }
  void WriteCustomCopy(const char* text) {
    CustomTicketFolder::GetInstance().SetDeviceGUID("DEV-UID-0001");
    CustomTicketFolder::GetInstance().SetWorkflowUniqueId("WF-UID-0003");
    STICKET_ACCESS* custom = NewTicket();
    Put(custom, kEditedKey, text);
    SaveCustomTicket(CustomTicketFolder::GetInstance(), TT_WORKFLOW, custom);
  }

  std::vector<std::pair<wxString, wxString>> m_questions;
};

TEST_F(PropertyDialogsTest, TheCustomizeButtonsOpenTheChosenPresetsInTheirDialogs) {
  ASSERT_TRUE(Open());
  wxDialog* first = nullptr;
  const auto workflow = [&](wxDialog& dialog) {
    ASSERT_NE(WorkflowInspector(dialog), nullptr);
    first = &dialog;
    EXPECT_EQ(dialog.GetTitle(), "Arbeitsablauf");
    // 500 x 600, wider where the print settings' texts need it.
    EXPECT_EQ(dialog.GetSize().GetHeight(), 600);
    EXPECT_GE(dialog.GetSize().GetWidth(), 500);
    auto* inspector = WorkflowInspector(dialog);
    EXPECT_EQ(inspector->GetName(), "CVeltropeWorkspacePresetsPropertyManager");
    EXPECT_EQ(inspector->GetTicketType(), TT_WORKFLOW);
    EXPECT_EQ(inspector->GetTicketId(), kOtherWorkflow);
    EXPECT_EQ(Box(inspector)->GetLabel(), "Lokale Einstellungen");
    EXPECT_TRUE(dialog.Close()) << "nothing changed: it closes at once";
  };
  EXPECT_EQ(Customize(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, workflow), 1);
  EXPECT_TRUE(m_questions.empty());
  EXPECT_EQ(first->GetReturnCode(), 5101);
  EXPECT_EQ(CustomTicketFolder::GetInstance().GetWorkflowUniqueId(), "WF-UID-0003");

  const auto media = [&](wxDialog& dialog) {
    auto* mediaDialog = dynamic_cast<CMediaPropertiesDlg*>(&dialog);
    ASSERT_NE(mediaDialog, nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Medium");
    EXPECT_EQ(dialog.GetSize(), wxSize(720, 700));
    auto* inspector = mediaDialog->GetView()->GetManager();
    EXPECT_EQ(inspector->GetTicketType(), TT_MEDIAPRESET);
    EXPECT_EQ(inspector->GetTicketId(), kOtherMedia);
    // The driver's two media tabs, Media first; Device Settings holds the special settings.
    const auto& pages = inspector->GetPages();
    EXPECT_EQ(inspector->GetListBook()->GetSelection(), 0);
    if (pages.size() == 2u) {
      EXPECT_EQ(pages[0]->GetName(), "CVeltropeMediaPresetSettingsPage");
      EXPECT_EQ(pages[0]->GetTitle(), "MEDIUM");
      EXPECT_EQ(pages[0]->GetPageId(), 1557);
      EXPECT_EQ(pages[1]->GetName(), "CVeltropeMediaPresetPrinterPage");
      EXPECT_EQ(pages[1]->GetTitle(), "DEVICE SETTINGS");
      EXPECT_EQ(pages[1]->GetPageId(), 1558);
      EXPECT_EQ(pages[1]->GetFoldPanelBar()->GetCount(), 1u);
    } else {
      ADD_FAILURE() << "the media inspector has " << pages.size() << " tabs";
    }
    EXPECT_TRUE(dialog.Close());
  };
  EXPECT_EQ(Customize(CDeviceSelectorView::ID_CUSTOMIZE_MEDIA, media), 1);
  EXPECT_EQ(CustomTicketFolder::GetInstance().GetMediaUniqueId(), "MP-UID-0002");

  // The same workflow dialog again, loaded afresh: the configuration's flag ticks the box now.
  m_config->SetUseLocalSettings(true, true);
  Pick(CDeviceSelectorView::ID_WORKFLOW_CHOICE, "Proof workflow");
  EXPECT_EQ(Customize(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW,
                      [&](wxDialog& dialog) {
                        EXPECT_EQ(&dialog, first);
                        EXPECT_EQ(WorkflowInspector(dialog)->GetTicketId(), 1);
                        EXPECT_TRUE(Box(WorkflowInspector(dialog))->GetValue());
                        dialog.Close();
                      }),
            1);
  EXPECT_EQ(CustomTicketFolder::GetInstance().GetWorkflowUniqueId(), "WF-UID-0001");
}

// Exits the running modal loop every 20 seconds, so that a loop that never returns fails its
// test instead of stopping the program.
class LoopWatchdog {
 public:
  LoopWatchdog() {
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      m_fired = true;
      if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->Exit(wxID_ABORT);
    });
    m_timer.Start(20000);
  }
  bool Fired() const { return m_fired; }

 private:
  wxTimer m_timer;
  bool m_fired = false;
};

// The connection lost before the selector's loop starts (while its lists were filled): the
// user is told once, the loop ends as soon as it starts and the selector never shows; nor does
// anything the dying selector would open.
TEST_F(DeviceSelectorTest, ALossBeforeTheLoopStartsEndsItAtOnceAndOpensNothingMore) {
  ASSERT_TRUE(Open());
  std::vector<wxString> messages;
  std::vector<std::pair<wxString, int>> others;
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    if (auto* message = dynamic_cast<CMessagePopup*>(&dialog)) {
      messages.push_back(message->GetMessage()->GetLabel());
      return kPopupOk;
    }
    const int code = dialog.wxDialog::ShowModal();
    others.emplace_back(dialog.GetName(), code);
    return code;
  });
  wxCommandEvent lost(VT_EVT_SERVER_MESSAGE, -1);
  lost.SetInt(kServerMessageConnectionLost);
  lost.SetString("127.0.0.1");
  m_dialog->GetEventHandler()->ProcessEvent(lost);
  EXPECT_TRUE(m_dialog->ConnectionWasLost());
  // A click on the dying selector, and the loop that starts only now.
  uitest::SendButtonClick(Control(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW));
  const LoopWatchdog watchdog;
  EXPECT_EQ(ShowModalDialog(*m_dialog), CDeviceSelectorDlg::kConnectionLost);
  EXPECT_FALSE(watchdog.Fired()) << "the selector's loop did not end";
  EXPECT_FALSE(m_dialog->IsShown());
  EXPECT_EQ(messages.size(), 1u);
  for (const auto& [name, code] : others)
    EXPECT_TRUE(name == "CDeviceSelectorDlg" ? code == CDeviceSelectorDlg::kConnectionLost : code == wxID_CANCEL)
        << name << " " << code;
  EXPECT_FALSE(Control(CDeviceSelectorView::ID_OK)->IsEnabled()) << "the lost session's choice stays open";
  // The Customize click's dialog, then the selector: each tried to open and was ended.
  ASSERT_EQ(others.size(), 2u);
  EXPECT_NE(others.front().first, "CDeviceSelectorDlg");
  EXPECT_EQ(others.back().first, "CDeviceSelectorDlg");
}

// The connection is lost while a property dialog runs its own loop over the selector's: the
// property dialog ends first, then the selector with its own code. The session is gone after
// it, so each dialog has a test of its own.
class LostUnderPropertyDialogTest : public PropertyDialogsTest, public ::testing::WithParamInterface<int> {};

TEST_P(LostUnderPropertyDialogTest, EndsThePropertyDialogAndThenTheSelector) {
  const int button = GetParam();
  ASSERT_TRUE(Open());
  std::vector<wxString> shown;
  uitest::ModalAnswer modal([&](wxDialog& dialog) {
    shown.push_back(dialog.GetName());
    if (dynamic_cast<CMessagePopup*>(&dialog) != nullptr) return kPopupOk;
    if (&dialog == m_dialog.get()) {
      dialog.CallAfter([this, button] { uitest::SendButtonClick(Control(button)); });
    } else {
      wxCommandEvent lost(VT_EVT_SERVER_MESSAGE, -1);
      lost.SetInt(kServerMessageConnectionLost);
      lost.SetString("127.0.0.1");
      m_dialog->GetEventHandler()->AddPendingEvent(lost);
    }
    return dialog.wxDialog::ShowModal();
  });
  const LoopWatchdog watchdog;
  EXPECT_EQ(ShowModalDialog(*m_dialog), CDeviceSelectorDlg::kConnectionLost);
  EXPECT_FALSE(watchdog.Fired()) << "a modal loop did not end";
  EXPECT_EQ(shown, (std::vector<wxString>{"CDeviceSelectorDlg", "CMediaPropertiesDlg", "CMessagePopup"}));
}

INSTANTIATE_TEST_SUITE_P(EitherDialog, LostUnderPropertyDialogTest,
                         ::testing::Values(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW,
                                           CDeviceSelectorView::ID_CUSTOMIZE_MEDIA));

// Escape closes a property dialog as its close box does: with edits pending it asks first.
TEST_F(PropertyDialogsTest, EscapeAsksAboutPendingEditsBeforeClosing) {
  ASSERT_TRUE(Open());
  const CVeltropeProcessKeysListener listener;
  Customize(
      CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW,
      [&](wxDialog& dialog) {
        Edit("edited");
        uitest::SendKey(&dialog, wxEVT_CHAR_HOOK, WXK_ESCAPE);
        uitest::Pump();
        EXPECT_TRUE(WorkflowInspector(dialog)->IsModified());
      },
      5101);
  ASSERT_EQ(m_questions.size(), 1u);
  EXPECT_EQ(m_questions[0].second, "CSaveConfirmationPopup");
  EXPECT_EQ(Shown(), "edited") << "the edit stays after Cancel";

  // Without edits Escape closes at once.
  m_questions.clear();
  BasePropertyAdapter().DiscardAllChanges();
  wxDialog* closed = nullptr;
  Customize(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, [&](wxDialog& dialog) {
    dialog.SetReturnCode(0);
    uitest::SendKey(&dialog, wxEVT_CHAR_HOOK, WXK_ESCAPE);
    closed = &dialog;
  });
  EXPECT_TRUE(m_questions.empty());
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->GetReturnCode(), 5101);
}

// The property dialogs as a desktop shows them: under a window manager, in their real modal
// loops, with keys and clicks through the X server.
class PropertyDialogsUnderWindowManager : public vtwm::UnderWindowManager<PropertyDialogsTest> {
 protected:
  void SetUp() override {
    PropertyDialogsTest::SetUp();
    // A folder of the suite's own: the program's other suites run beside this one, each in its
    // own process, and the others share one folder.
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    CustomTicketFolder::GetInstance().SetDataFolder(wxString::FromUTF8("PRN-SELECTOR-" + suite));
    std::filesystem::create_directories(CustomTicketFolder::GetInstance().GetDataFolder().utf8_string());
    ASSERT_TRUE(s_windowManager->Running()) << "openbox did not start";
    ASSERT_TRUE(m_input.Available()) << "the display offers no XTest";
  }
  // Clicks a Customize button; the property dialog runs its real modal loop, in which `act`
  // plays the user (the loop must end by what it does, else it is ended and the case fails).
  void CustomizeShown(int button, const std::function<void(wxDialog&)>& act) {
    uitest::ModalAnswer modal([&](wxDialog& dialog) {
      if (auto* popup = dynamic_cast<CSaveConfirmationPopup*>(&dialog)) {
        m_questions.emplace_back(popup->GetTitle(), popup->GetName());
        return kConfirmDiscard;
      }
      return uitest::RunModalLoop(dialog, act);
    });
    uitest::SendButtonClick(Control(button));
  }
  static CPropertyManager* Inspector(wxDialog& dialog) {
    if (auto* workflow = dynamic_cast<CWorkflowPropertiesDlg*>(&dialog)) return workflow->GetView()->GetManager();
    if (auto* media = dynamic_cast<CMediaPropertiesDlg*>(&dialog)) return media->GetView()->GetManager();
    return nullptr;
  }
  // The user's click in the middle of the window.
  void ClickOn(wxWindow* window) {
    const wxPoint at = window->GetScreenRect().GetPosition() + window->GetSize() / 2;
    m_input.Click(at.x, at.y);
  }

  // The user's click on a tab of the list above the pages (every tab before it shown).
  void ClickOnTab(CPropertyManager& inspector, int index) {
    wxWindow* const list = uitest::FindDescendant<CListView>(inspector.GetListBook());
    ASSERT_NE(list, nullptr);
    const wxPoint at = list->GetScreenPosition() + wxPoint(kTabWidth * index + kTabWidth / 2, list->GetSize().y / 2);
    m_input.Click(at.x, at.y);
  }
  static constexpr int kTabWidth = 48;

  // The user types the copies on the printer tab, the section opened by a click on its arrow.
  void TypeCopies(CPropertyManager& inspector, const std::string& copies) {
    ClickOnTab(inspector, 2);
    ASSERT_TRUE(uitest::PumpUntil([&] { return inspector.GetListBook()->GetSelection() == 2; }));
    wxWindow* const field = inspector.GetPages()[2]->FindWindow(kCopiesField);
    ASSERT_NE(field, nullptr);
    wxTextCtrl* const text = uitest::FindDescendant<wxTextCtrl>(field);
    ASSERT_NE(text, nullptr);
    auto* const section = uitest::FindDescendant<CFoldPanelItem>(inspector.GetPages()[2]);
    ASSERT_NE(section, nullptr);
    if (!text->IsShownOnScreen()) {
      wxWindow* const caption = section->GetChildren().front();
      const wxPoint arrow = caption->GetScreenPosition() + wxPoint(12, caption->GetSize().y / 2);
      m_input.Click(arrow.x, arrow.y);
      ASSERT_TRUE(uitest::PumpUntil([text] { return text->IsShownOnScreen(); }));
    }
    ASSERT_TRUE(uitest::PumpPaints(text, 1));
    ClickOn(text);
    ASSERT_TRUE(uitest::PumpUntil([text] { return wxWindow::FindFocus() == text; }));
    m_input.Press(vtwm::Key::End);
    for (int i = 0; i < 4; ++i) m_input.Press(vtwm::Key::BackSpace);
    m_input.Type(copies);
  }

  vtwm::RealInput m_input;
};

// Save clicked with the mouse greys itself and Cancel; the focus it took goes to a control that
// takes keys, so that a real Escape closes the window as the close box does, once: nothing is
// left to ask about. The workflow's copies are typed on its printer tab; the media preset's
// Device Settings tab shows its one section closed, with no control in it.
TEST_F(PropertyDialogsUnderWindowManager, EscapeAfterAClickOnSaveClosesTheWindow) {
  struct Case {
    const char* what;
    int button;
    int page;
    std::function<void(CPropertyManager&)> edit;
    std::function<bool()> saved;
  };
  const Case cases[] = {
      {"workflow", CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, 2,
       [this](CPropertyManager& inspector) {
         wxWindow* const copies = inspector.GetPages()[2]->FindWindow(kCopiesField);
         ASSERT_NE(copies, nullptr);
         wxTextCtrl* const text = uitest::FindDescendant<wxTextCtrl>(copies);
         ASSERT_NE(text, nullptr);
         // The print settings open with a click on the arrow of their caption.
         auto* const section = uitest::FindDescendant<CFoldPanelItem>(inspector.GetPages()[2]);
         ASSERT_NE(section, nullptr);
         wxWindow* const caption = section->GetChildren().front();
         const wxPoint arrow = caption->GetScreenPosition() + wxPoint(12, caption->GetSize().y / 2);
         m_input.Click(arrow.x, arrow.y);
         ASSERT_TRUE(uitest::PumpUntil([text] { return text->IsShownOnScreen(); }));
         ASSERT_TRUE(uitest::PumpPaints(text, 1));
         ClickOn(text);
         ASSERT_TRUE(uitest::PumpUntil([text] { return wxWindow::FindFocus() == text; }));
         m_input.Press(vtwm::Key::End);
         for (int i = 0; i < 4; ++i) m_input.Press(vtwm::Key::BackSpace);
         m_input.Type("2");
       },
       [this] { return CustomInt(TT_WORKFLOW, "Output/CopyCount") == 2; }},
      {"media", CDeviceSelectorView::ID_CUSTOMIZE_MEDIA, 1,
       [](CPropertyManager&) {
         BasePropertyAdapter().SetStringValue(TT_MEDIAPRESET, kOtherMedia, kEditedMediaKey, "edited", -1);
       },
       [this] { return CustomText(TT_MEDIAPRESET, kEditedMediaKey) == "edited"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Open());
    const CVeltropeProcessKeysListener listener;
    int escapes = 0;
    bool closed = false;
    CustomizeShown(c.button, [&](wxDialog& dialog) {
      CPropertyManager* const inspector = Inspector(dialog);
      ASSERT_NE(inspector, nullptr);
      ASSERT_TRUE(uitest::PumpPaints(&dialog, 2));
      ClickOnTab(*inspector, c.page);
      ASSERT_TRUE(uitest::PumpUntil([&] { return inspector->GetListBook()->GetSelection() == c.page; }));
      ASSERT_TRUE(uitest::PumpPaints(&dialog, 1));
      c.edit(*inspector);
      uitest::Pump();
      wxWindow* const save = inspector->FindWindow(kPropertyManagerSaveId);
      ASSERT_TRUE(uitest::PumpUntil([save] { return save->IsEnabled(); }));
      uitest::PumpPaints(&dialog, 1);
      ClickOn(save);
      ASSERT_TRUE(uitest::PumpUntil([save] { return !save->IsEnabled(); })) << "the click did not save";
      EXPECT_FALSE(inspector->IsModified());
      uitest::SaveCapture(&dialog, std::string("property_dialog_saved_") + c.what);
      // A person presses again when nothing happened.
      while (escapes < 2 && !closed) {
        m_input.Press(vtwm::Key::Escape);
        ++escapes;
        closed = uitest::PumpUntil([&dialog] { return !dialog.IsModal(); }, 1500);
      }
    });
    EXPECT_TRUE(closed) << "Escape left the window open";
    EXPECT_EQ(escapes, 1) << "one Escape closes it";
    EXPECT_TRUE(m_questions.empty()) << "nothing was left to ask about";
    EXPECT_TRUE(c.saved()) << "the local copy holds the saved edit";
    m_dialog.reset();
  }
}

// Tab from the device list reaches every control that takes the keyboard once, in the order they
// stand on the screen: top to bottom, and left to right in a row.
TEST_F(PropertyDialogsUnderWindowManager, TabFollowsTheControlsAsTheyStandOnTheScreen) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  ASSERT_TRUE(Open());
  std::vector<int> reached;
  std::vector<int> onScreen;
  uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& dialog) {
    ASSERT_TRUE(uitest::PumpUntil([&] { return gtk_window_is_active(GTK_WINDOW(dialog.GetHandle())); }));
    uitest::PumpPaints(&dialog, 2);
    Control(CDeviceSelectorView::ID_DEVICE_CHOICE)->SetFocus();
    ASSERT_TRUE(uitest::PumpUntil([&] { return wxWindow::FindFocus() == Control(CDeviceSelectorView::ID_DEVICE_CHOICE); }));
    std::vector<std::pair<wxPoint, int>> places;
    for (const int id : {CDeviceSelectorView::ID_DEVICE_CHOICE, CDeviceSelectorView::ID_WORKFLOW_CHOICE,
                         CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, CDeviceSelectorView::ID_MEDIA_CHOICE,
                         CDeviceSelectorView::ID_CUSTOMIZE_MEDIA, CDeviceSelectorView::ID_CHANGE_SERVER,
                         CDeviceSelectorView::ID_CANCEL, CDeviceSelectorView::ID_OK}) {
      const wxRect rect = Control(id)->GetScreenRect();
      places.push_back({wxPoint(rect.x, rect.y + rect.height / 2), id});
    }
    // One row where the middles lie within a few pixels of each other.
    std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
      if (std::abs(a.first.y - b.first.y) > 8) return a.first.y < b.first.y;
      return a.first.x < b.first.x;
    });
    for (const auto& place : places) onScreen.push_back(place.second);
    // The control whose widget holds the toolkit's focus (a choice's focus sits in its button).
    const auto focusedControl = [&] {
      GtkWidget* const focus = gtk_window_get_focus(GTK_WINDOW(dialog.GetHandle()));
      for (const auto& place : places) {
        GtkWidget* const widget = Control(place.second)->GetHandle();
        if (focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget))) return place.second;
      }
      return -1;
    };
    reached.push_back(focusedControl());
    for (size_t i = 1; i < places.size(); ++i) {
      GtkWidget* const before = gtk_window_get_focus(GTK_WINDOW(dialog.GetHandle()));
      m_input.Press(vtwm::Key::Tab);
      uitest::PumpUntil([&] { return gtk_window_get_focus(GTK_WINDOW(dialog.GetHandle())) != before; }, 1000);
      reached.push_back(focusedControl());
    }
    uitest::SaveCapture(&dialog, "device_selector_tabbed");
    dialog.EndModal(CDeviceSelectorView::ID_CANCEL);
  });
  EXPECT_EQ(reached, onScreen);
}

// The box stays as the user clicked it: cleared, it is not ticked again by the edits the
// reload brings; ticked again, the window holds what it held when opened, so Save and Cancel
// are grey. Either start: local settings in use or not.
TEST_F(PropertyDialogsUnderWindowManager, TheLocalSettingsBoxStaysAsClicked) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  WriteCustomCopy("custom text");
  for (const bool useLocal : {true, false}) {
    SCOPED_TRACE(useLocal ? "in use at opening" : "not in use at opening");
    m_config->SetUseLocalSettings(true, useLocal);
    ASSERT_TRUE(Open());
    const CVeltropeProcessKeysListener listener;
    bool checked = false;
    CustomizeShown(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, [&](wxDialog& dialog) {
      CPropertyManager* const inspector = Inspector(dialog);
      ASSERT_NE(inspector, nullptr);
      wxCheckBox* const box = Box(inspector);
      ASSERT_NE(box, nullptr);
      wxWindow* const save = inspector->FindWindow(kPropertyManagerSaveId);
      wxWindow* const cancel = inspector->FindWindow(kPropertyManagerCancelId);
      ASSERT_TRUE(uitest::PumpPaints(&dialog, 2));
      ASSERT_EQ(box->GetValue(), useLocal);
      const auto lit = [&] { return save->IsEnabled() || cancel->IsEnabled(); };
      EXPECT_FALSE(lit());
      if (useLocal) TypeCopies(*inspector, "2");
      ClickOn(box);
      ASSERT_TRUE(uitest::PumpUntil([&] { return box->GetValue() != useLocal; })) << "the click reached the box";
      uitest::PumpFor(1500);  // the reload's notifications, the pages' commit timers
      EXPECT_EQ(box->GetValue(), !useLocal) << "the box stays as clicked";
      EXPECT_TRUE(lit()) << "a change to save";
      uitest::SaveCapture(&dialog, std::string("local_settings_clicked_") + (useLocal ? "off" : "on"));
      ClickOn(box);
      ASSERT_TRUE(uitest::PumpUntil([&] { return box->GetValue() == useLocal; })) << "the second click";
      uitest::PumpFor(1500);
      EXPECT_EQ(box->GetValue(), useLocal);
      EXPECT_FALSE(lit()) << "back as opened: nothing to save or cancel";
      EXPECT_FALSE(inspector->IsModified());
      EXPECT_EQ(Shown(), useLocal ? "custom text" : "server text");
      uitest::SaveCapture(&dialog, std::string("local_settings_clicked_back_") + (useLocal ? "on" : "off"));
      checked = true;
      dialog.Close();
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(m_questions.empty()) << "closing asked about changes";
    m_questions.clear();
    EXPECT_EQ(m_config->GetUseLocalSettings(true), useLocal);
    m_dialog.reset();
  }
}

// The windows of the settings window on a screen of 1280 x 720, a laptop's: each opens with its
// frame inside the screen, and with its buttons on it. Manage Source Profiles needs more height
// than the screen has: its rows scroll between its title and its buttons.
class PropertyDialogsOnASmallScreen : public PropertyDialogsUnderWindowManager {
 protected:
  // The window with its frame, where the window manager put it.
  static wxRect Frame(wxWindow& window) {
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gtk_widget_get_window(window.GetHandle()), &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
  }
  // Until the window manager has placed the window and it has drawn itself.
  static void Settle(wxDialog& dialog) {
    uitest::PumpUntil([&dialog] { return gtk_widget_get_mapped(dialog.GetHandle()); });
    wxRect last;
    uitest::PumpUntil([&] {
      uitest::PumpFor(100);
      const wxRect now = Frame(dialog);
      return std::exchange(last, now) == now;
    });
    uitest::PumpPaints(&dialog, 1);
  }
  // The part of the window that the screen shows, whatever scrolls inside it.
  static bool OnTheScreen(wxWindow& window) {
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const wxRect rect = window.GetScreenRect();
    for (wxWindow* parent = window.GetParent(); parent != nullptr; parent = parent->GetParent()) {
      if (!parent->GetScreenRect().Contains(rect)) return false;
      if (parent->IsTopLevel()) break;
    }
    return window.IsShownOnScreen() && screen.Contains(rect);
  }
  struct Placed {
    std::string window;
    wxRect frame;
    bool buttonsShown = false;
  };
  void Record(wxDialog& dialog, const std::string& name, std::initializer_list<wxWindow*> buttons) {
    Settle(dialog);
    SaveScreen("small_screen_" + name);
    bool shown = true;
    for (wxWindow* button : buttons) shown = shown && button != nullptr && OnTheScreen(*button);
    m_placed.push_back({name, Frame(dialog), shown});
  }
  static void SaveScreen(const std::string& name) {
    GdkWindow* const root = gdk_get_default_root_window();
    GdkPixbuf* const shot =
        gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    if (shot == nullptr) return;
    std::filesystem::create_directories("captures");
    gdk_pixbuf_save(shot, ("captures/" + name + ".png").c_str(), "png", nullptr, nullptr);
    g_object_unref(shot);
  }

  std::vector<Placed> m_placed;
};

TEST_F(PropertyDialogsOnASmallScreen, EveryWindowOpensInsideTheScreenWithItsButtonsOnIt) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const wxRect screen = wxDisplay(0u).GetGeometry();
  ASSERT_EQ(screen.GetSize(), wxSize(1280, 720));
  ASSERT_TRUE(Open());
  const CVeltropeProcessKeysListener listener;
  bool profilesOpened = false;
  const uitest::ModalAnswer modal([&](wxDialog& dialog) {
    // Leaving the workflow window drops the colour management turned on to get here.
    if (dynamic_cast<CSaveConfirmationPopup*>(&dialog) != nullptr) return kConfirmDiscard;
    return uitest::RunModalLoop(dialog, [&](wxDialog& shown) {
      if (wxWindow* const ok = shown.FindWindow(kSourceProfilesOk)) {
        profilesOpened = true;
        wxWindow* const cancel = shown.FindWindow(wxID_CANCEL);
        Record(shown, "source_profiles", {cancel, ok});
        ClickOn(cancel);
        uitest::PumpUntil([&shown] { return !shown.IsModal(); });
        return;
      }
      CPropertyManager* const inspector = Inspector(shown);
      ASSERT_NE(inspector, nullptr) << shown.GetName();
      const bool workflow = dynamic_cast<CWorkflowPropertiesDlg*>(&shown) != nullptr;
      Record(shown, workflow ? "workflow" : "media",
             {inspector->FindWindow(kPropertyManagerSaveId), inspector->FindWindow(kPropertyManagerCancelId)});
      if (workflow) {
        // Colour tab, its section opened, Manage Source Profiles.
        ClickOnTab(*inspector, 1);
        ASSERT_TRUE(uitest::PumpUntil([&] { return inspector->GetListBook()->GetSelection() == 1; }));
        uitest::PumpPaints(&shown, 1);
        CPropertyPage* const colour = inspector->GetPages()[1];
        wxWindow* const button = colour->FindWindow(kManageSourceProfiles);
        ASSERT_NE(button, nullptr);
        if (!button->IsShownOnScreen()) {
          auto* const section = uitest::FindDescendant<CFoldPanelItem>(colour);
          ASSERT_NE(section, nullptr);
          wxWindow* const caption = section->GetChildren().front();
          const wxPoint arrow = caption->GetScreenPosition() + wxPoint(12, caption->GetSize().y / 2);
          m_input.Click(arrow.x, arrow.y);
          ASSERT_TRUE(uitest::PumpUntil([button] { return button->IsShownOnScreen(); }));
          uitest::PumpPaints(&shown, 1);
        }
        // Colour management is off in this workflow: its caption's box turns it on.
        if (!button->IsEnabled()) {
          auto* const section = uitest::FindDescendant<CFoldPanelItem>(colour);
          wxCheckBox* const on = uitest::FindDescendant<wxCheckBox>(section->GetChildren().front());
          ASSERT_NE(on, nullptr);
          ClickOn(on);
          ASSERT_TRUE(uitest::PumpUntil([button] { return button->IsEnabled(); })) << "colour management stays off";
          uitest::PumpPaints(&shown, 1);
        }
        ClickOn(button);
        ASSERT_TRUE(uitest::PumpUntil([&] { return profilesOpened; }, 5000)) << "Manage Source Profiles did not open";
      }
      m_input.Press(vtwm::Key::Escape);
      uitest::PumpUntil([&shown] { return !shown.IsModal(); });
    });
  });
  for (const int button : {CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, CDeviceSelectorView::ID_CUSTOMIZE_MEDIA})
    uitest::SendButtonClick(Control(button));
  ASSERT_EQ(m_placed.size(), 3u);
  for (const Placed& placed : m_placed) {
    SCOPED_TRACE(placed.window);
    EXPECT_TRUE(screen.Contains(placed.frame)) << placed.frame.x << "," << placed.frame.y << " " << placed.frame.width
                                               << "x" << placed.frame.height;
    EXPECT_TRUE(placed.buttonsShown) << "a button lies off the screen";
  }
}

struct CloseCase {
  const char* what;
  int answer;
  bool refusingPage;
  bool closes;
  const char* shownAfter;
  const char* customAfter;
  bool configFlagAfter;
};

TEST_F(PropertyDialogsTest, ClosingWithChangesAsksWhetherToSaveThem) {
  const CloseCase cases[] = {
      {"Cancel keeps the dialog and the edit", 5101, false, false, "edited", "<none>", false},
      {"No discards the edit and closes", kConfirmDiscard, false, true, "server text", "<none>", false},
      {"Yes saves and closes", kConfirmSave, false, true, "edited", "edited", true},
      {"Yes with a page that refuses stays with the edit", kConfirmSave, true, false, "edited", "<none>", false},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.what);
    m_config->SetUseLocalSettings(true, false);
    std::filesystem::remove(CustomTicketFileName(CustomTicketFolder::GetInstance().GetDataFolder(), TT_WORKFLOW,
                                                 "WF-UID-0003").utf8_string());
    m_questions.clear();
    ASSERT_TRUE(Open());
    const CVeltropeProcessKeysListener listener;
    bool closed = false;
    Customize(
        CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW,
        [&](wxDialog& dialog) {
          auto* inspector = WorkflowInspector(dialog);
          if (c.refusingPage) {
            auto* page = new RefusingPage(inspector->GetBook());
            page->CreateCtrls();
            inspector->AddPage(page);
            inspector->InitializePages();
          }
          Edit("edited");
          // The edit marked the preset and ticked the box.
          EXPECT_TRUE(PresetFlag());
          EXPECT_TRUE(Box(inspector)->GetValue());
          EXPECT_TRUE(inspector->IsModified());
          closed = dialog.Close();
          uitest::Pump();
          EXPECT_EQ(inspector->IsModified(), c.answer == 5101 || c.refusingPage);
        },
        c.answer);
    ASSERT_EQ(m_questions.size(), c.refusingPage ? 0u : 1u) << "a page that refuses stops the close before the question";
    if (!c.refusingPage) {
      EXPECT_EQ(m_questions[0].first, "BESTAETIGEN");
      EXPECT_EQ(m_questions[0].second, "CSaveConfirmationPopup");
    }
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(Shown(), c.shownAfter);
    EXPECT_EQ(CustomText(), c.customAfter) << "the local copy is written only by a save";
    EXPECT_EQ(m_config->GetUseLocalSettings(true), c.configFlagAfter);
    EXPECT_EQ(ServerTexts(TT_WORKFLOW, kOtherWorkflow, kEditedKey), std::vector<std::string>{"server text"});
    BasePropertyAdapter().DiscardAllChanges();
    m_dialog.reset();
  }
}

// The box, the preset key and the configuration flag, moment by moment.
TEST_F(PropertyDialogsTest, TheLocalSettingsBoxFollowsItsStateTable) {
  WriteCustomCopy("custom text");
  ASSERT_TRUE(Open());
  const CVeltropeProcessKeysListener listener;
  Customize(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, [&](wxDialog& dialog) {
    auto* inspector = WorkflowInspector(dialog);
    wxCheckBox* box = Box(inspector);
    // Load: the box from the configuration flag (clear); the local copy stays out.
    EXPECT_FALSE(box->GetValue());
    EXPECT_EQ(Shown(), "server text");
    EXPECT_FALSE(inspector->IsModified());

    // The user ticks the box: the local copy merged, the key a pending 1, the flag unchanged.
    Toggle(box);
    EXPECT_TRUE(box->GetValue());
    EXPECT_EQ(Shown(), "custom text");
    EXPECT_TRUE(PresetFlag());
    EXPECT_TRUE(inspector->IsModified());
    EXPECT_FALSE(m_config->GetUseLocalSettings(true));

    // The user clears it after an edit: every pending edit dropped, the server's values back.
    Edit("edited");
    Toggle(box);
    EXPECT_FALSE(box->GetValue());
    EXPECT_EQ(Shown(), "server text");
    EXPECT_FALSE(PresetFlag());
    EXPECT_FALSE(m_config->GetUseLocalSettings(true));

    // Another key changes: the listener sets the key and the subscriber ticks the box, without
    // merging the local copy.
    Edit("edited again");
    EXPECT_TRUE(box->GetValue());
    EXPECT_TRUE(PresetFlag());
    EXPECT_EQ(Shown(), "edited again");

    // Save: the flag written from the box, everything committed into the local copy.
    ASSERT_TRUE(inspector->ValidateAndSave());
    uitest::Pump();
    EXPECT_TRUE(m_config->GetUseLocalSettings(true));
    EXPECT_EQ(CustomText(), "edited again");
    EXPECT_FALSE(inspector->IsModified());

    // Cancel: the box from the flag whatever the key says, the pending changes dropped and the
    // saved copy merged again.
    m_config->SetUseLocalSettings(true, false);
    Edit("unsaved");
    EXPECT_TRUE(box->GetValue());
    inspector->Discard();
    uitest::Pump();
    EXPECT_FALSE(box->GetValue());
    EXPECT_FALSE(inspector->IsModified());
    m_config->SetUseLocalSettings(true, true);
    Edit("unsaved");
    inspector->Discard();
    uitest::Pump();
    EXPECT_TRUE(box->GetValue());
    EXPECT_EQ(Shown(), "edited again");
    EXPECT_EQ(ServerTexts(TT_WORKFLOW, kOtherWorkflow, kEditedKey), std::vector<std::string>{"server text"});
    dialog.Close();
  });
}

// A local copy that cannot be written: Save says so and keeps the edit; once the folder can
// take it, the next Save writes the file. The server is never written.
TEST_F(PropertyDialogsTest, ASaveTheCustomFileCannotTakeKeepsTheEdit) {
  Translate("kLocalChangesNotSaved", "Lokale Einstellungen nicht gespeichert");
  ASSERT_TRUE(Open());
  const std::string folder = CustomTicketFolder::GetInstance().GetDataFolder().utf8_string();
  std::vector<wxString> messages;
  Customize(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, [&](wxDialog& dialog) {
    if (auto* popup = dynamic_cast<CInfoPopup*>(&dialog)) {
      messages.push_back(popup->GetMessage()->GetLabel());
      dialog.SetReturnCode(kPopupOk);
      return;
    }
    auto* inspector = WorkflowInspector(dialog);
    Edit("edited");
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(inspector->ValidateAndSave());
    EXPECT_EQ(messages, std::vector<wxString>{"Lokale Einstellungen nicht gespeichert"});
    EXPECT_TRUE(inspector->IsModified());
    EXPECT_EQ(Shown(), "edited");

    std::filesystem::create_directories(folder);
    EXPECT_TRUE(inspector->ValidateAndSave());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(CustomText(), "edited");
    EXPECT_FALSE(inspector->IsModified());
    EXPECT_EQ(ServerTexts(TT_WORKFLOW, kOtherWorkflow, kEditedKey), std::vector<std::string>{"server text"});
    dialog.Close();
  });
}

// The program sets the box without the box's event; the subscriber reacts to the flag of any
// workflow preset, never clears the box and ignores media presets.
TEST_F(PropertyDialogsTest, TheBoxIsSetWithoutItsEventAndTickedByAnyFlaggedPreset) {
  ASSERT_TRUE(Open());
  Customize(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, [&](wxDialog& dialog) {
    auto* inspector = WorkflowInspector(dialog);
    int clicks = 0;
    inspector->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent& event) {
      ++clicks;
      event.Skip();
    });
    inspector->SetUseLocalSettingsCheckBox(true);
    inspector->SetUseLocalSettingsCheckBox(true);
    EXPECT_TRUE(Box(inspector)->GetValue());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(inspector->IsModified()) << "no handler ran: nothing pending";
    inspector->SetUseLocalSettingsCheckBox(false);
    EXPECT_FALSE(Box(inspector)->GetValue());

    CVeltropeAdapter(TT_MEDIAPRESET, kOtherMedia).SetMediaUseLocalSettings(true);
    uitest::Pump();
    EXPECT_FALSE(Box(inspector)->GetValue()) << "a media preset's flag";
    CVeltropeAdapter(TT_WORKFLOW, 1).SetWorkflowUseLocalSettings(false);
    uitest::Pump();
    EXPECT_FALSE(Box(inspector)->GetValue());
    CVeltropeAdapter(TT_WORKFLOW, 1).SetWorkflowUseLocalSettings(true);
    uitest::Pump();
    EXPECT_TRUE(Box(inspector)->GetValue()) << "another workflow preset's flag";
    CVeltropeAdapter(TT_WORKFLOW, 1).SetWorkflowUseLocalSettings(false);
    uitest::Pump();
    EXPECT_TRUE(Box(inspector)->GetValue()) << "never cleared by the subscriber";
    BasePropertyAdapter().DiscardAllChanges();
    dialog.Close();
  });
}

// The media inspector keeps its own flag (kind false).
TEST_F(PropertyDialogsTest, TheMediaInspectorSavesItsOwnFlag) {
  ASSERT_TRUE(Open());
  Customize(CDeviceSelectorView::ID_CUSTOMIZE_MEDIA, [&](wxDialog& dialog) {
    auto* inspector = dynamic_cast<CMediaPropertiesDlg&>(dialog).GetView()->GetManager();
    Toggle(Box(inspector));
    EXPECT_TRUE(CVeltropeAdapter(TT_MEDIAPRESET, kOtherMedia).GetMediaUseLocalSettings());
    EXPECT_TRUE(inspector->ValidateAndSave());
    EXPECT_TRUE(m_config->GetUseLocalSettings(false));
    EXPECT_FALSE(m_config->GetUseLocalSettings(true));
    dialog.Close();
  });
}

// The driver's workflow inspector: Layout, Color and Printer, one section each, with the ids of
// the full pages; only colour management carries a caption check box.
TEST_F(PropertyDialogsTest, TheDriverWorkflowInspectorHasLayoutColorAndPrinter) {
  ASSERT_TRUE(Open());
  Translate("Layout", "Anordnung");
  Translate("Color", "Farbe");
  Customize(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, [&](wxDialog& dialog) {
    auto* inspector = WorkflowInspector(dialog);
    ASSERT_NE(inspector, nullptr);
    struct Row {
      const char* name;
      const char* title;
      int pageId;
      int sectionId;
      bool checkBox;
    };
    const Row rows[] = {
        {"CVeltropeWorkSpacePresetLayoutPage", "ANORDNUNG", 1552, 1, false},
        {"CVeltropeWorkSpacePresetColourPage", "FARBE", 1554, 1, true},
        {"CVeltropeWorkSpacePresetPrinter_MediaPage", "DRUCKER", 1555, 0, false},
    };
    const auto& pages = inspector->GetPages();
    ASSERT_EQ(pages.size(), std::size(rows));
    for (size_t i = 0; i < pages.size(); ++i) {
      const Row& row = rows[i];
      SCOPED_TRACE(row.name);
      EXPECT_EQ(pages[i]->GetName(), row.name);
      EXPECT_EQ(pages[i]->GetTitle(), row.title);
      EXPECT_EQ(pages[i]->GetPageId(), row.pageId);
      EXPECT_TRUE(pages[i]->GetTabBitmap().IsOk());
      EXPECT_TRUE(pages[i]->GetTabBitmapSelected().IsOk());
      EXPECT_TRUE(pages[i]->GetTabBitmapHover().IsOk());
      CFoldPanelBar* bar = pages[i]->GetFoldPanelBar();
      ASSERT_EQ(bar->GetCount(), 1u);
      CFoldPanelItem* section = bar->GetFoldPanel(0).GetParent();
      ASSERT_NE(SectionPanel(*pages[i]), nullptr);
      EXPECT_EQ(SectionPanel(*pages[i])->GetFoldPanelId(), row.sectionId);
      wxWindow* box = section->GetCaptionBar()->FindWindow(kCaptionCheckBoxId);
      EXPECT_EQ(box != nullptr && box->IsShown(), row.checkBox);
    }
    EXPECT_TRUE(dialog.Close());
  });
}

TEST_F(PropertyDialogsTest, TheFullWorkflowInspectorHasSixTabsInOrder) {
  StartModel();
  const char* const titles[] = {"File", "Layout", "Finishing", "Color", "Printer", "Verify"};
  const char* const names[] = {"Datei", "Anordnung", "Endbearbeitung", "Farbe", "Drucker", "Pruefung"};
  for (int i = 0; i < 6; ++i) Translate(titles[i], names[i]);
  uitest::TestFrame frame(wxSize(500, 600));
  auto* inspector = new CWorkspacePresetsPropertyManager(frame.Panel());
  inspector->CreateCtrls();
  const auto& pages = inspector->GetPages();
  ASSERT_EQ(pages.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(titles[i]);
    EXPECT_EQ(pages[i]->GetTitle(), wxString(names[i]).Upper());
    EXPECT_EQ(pages[i]->GetPageId(), 1551 + i);
    EXPECT_TRUE(pages[i]->GetTabBitmap().IsOk());
    EXPECT_TRUE(pages[i]->GetTabBitmapSelected().IsOk());
    EXPECT_TRUE(pages[i]->GetTabBitmapHover().IsOk());
  }
  EXPECT_EQ(pages[0]->GetName(), "CWorkSpacePresetFilePage");
  EXPECT_EQ(pages[4]->GetName(), "CWorkSpacePresetPrinter_MediaPage");
  // Every tab with all its sections (their order is tested with the workflow pages).
  const size_t sections[] = {5, 5, 2, 3, 2, 3};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pages[i]->GetFoldPanelBar()->GetCount(), sections[i]) << titles[i];
  // Save and the modification test cover what is written while the inspector is the editing
  // window (after input in it), its loaded ticket's or not.
  inspector->SetModel(m_Model.get());
  inspector->LoadTicket(TT_WORKFLOW, 1);
  EXPECT_FALSE(inspector->IsModified());
  uitest::SendFocus(pages[0], true);
  Edit("pending");
  EXPECT_TRUE(inspector->IsModified());
  inspector->Revert();
  EXPECT_FALSE(inspector->IsModified());
  EXPECT_EQ(Shown(), "server text");
}

TEST_F(PropertyDialogsTest, Screenshots) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  ASSERT_TRUE(Open());
  std::string workflowShot, mediaShot;
  const auto capture = [this](std::string& path, const char* name) {
    return [this, &path, name](wxDialog& dialog) {
      // Every tab of the workflow dialog, its section unfolded; the Printer tab last.
      if (auto* inspector = WorkflowInspector(dialog)) {
        const char* const tabs[] = {"_layout", "_color", ""};
        const auto& pages = inspector->GetPages();
        ASSERT_EQ(pages.size(), std::size(tabs));
        for (size_t i = 0; i < pages.size(); ++i) {
          inspector->SelectPage(static_cast<int>(i));
          ASSERT_NE(SectionPanel(*pages[i]), nullptr);
          pages[i]->CollapseFoldPanel(SectionPanel(*pages[i])->GetFoldPanelId(), false);
          uitest::Pump();
          path = uitest::SaveCapture(&dialog, std::string(name) + tabs[i]);
        }
      } else {
        // The media tab's sections unfolded.
        if (auto* media = dynamic_cast<CMediaPropertiesDlg*>(&dialog)) {
          for (CPropertyPage* page : media->GetView()->GetManager()->GetPages())
            for (int section = 0; section < 3; ++section) page->CollapseFoldPanel(section, false);
          uitest::Pump();
        }
        path = uitest::SaveCapture(&dialog, name);
      }
      // Nothing of the sections is cut at the dialog's right edge.
      if (auto* inspector = WorkflowInspector(dialog)) {
        CFoldPanelBar* bar = inspector->GetPages().back()->GetFoldPanelBar();
        ASSERT_EQ(bar->GetCount(), 1u);
        for (wxWindow* panel : bar->GetFoldPanel(0).GetParent()->GetChildren()) {
          const int right = dialog.ScreenToClient(panel->GetScreenPosition()).x + panel->GetBestSize().GetWidth();
          EXPECT_LE(right, dialog.GetClientSize().GetWidth());
        }
      }
      dialog.Close();
    };
  };
  // Real modal loops (the answer steps aside for them): the dialogs are on the screen when
  // captured.
  uitest::ModalAnswer modal([&](wxDialog& dialog) {
    const ModalHandler answer = SetModalHandler({});
    const bool workflow = dynamic_cast<CWorkflowPropertiesDlg*>(&dialog) != nullptr;
    const int result = uitest::ShowModalAndThen(
        dialog, workflow ? capture(workflowShot, "workflow_properties") : capture(mediaShot, "media_properties"));
    SetModalHandler(answer);
    return result;
  });
  uitest::SendButtonClick(Control(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW));
  uitest::SendButtonClick(Control(CDeviceSelectorView::ID_CUSTOMIZE_MEDIA));
  EXPECT_FALSE(workflowShot.empty());
  EXPECT_FALSE(mediaShot.empty());
}

}  // namespace
