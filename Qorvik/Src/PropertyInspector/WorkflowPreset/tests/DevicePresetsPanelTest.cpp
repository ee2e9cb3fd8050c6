// The devices view over a logged-in model on the seeded simulated server: selections and the
// managers they show, the question before unsaved changes are left, and the refusals,
// deletions and creations of devices, workflows and media presets, which reach the server as
// queued tasks.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <dravix/DravixInterface.h>
#include <dravix/TicketValues.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "Adapter/ConnectionAdapter.h"
#include "Adapter/QorvikWorkflowDetailsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/FoldPanelBar.h"
#include "CustomControl/FlatButton.h"
#include "CustomControl/ListBook.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "File/QorvikWorkflowBasicInformation.h"
#include "File/WorkflowBasicInformationProperties.h"
#include "Localization/ProgramFolder.h"
#include "Login/LoginApp.h"
#include "MediaPropertyPages/MediaPresetsPropertyManager.h"
#include "MenuCommands/WorkFlowPresetMenu_Factory.h"
#include "ModelFixture.h"
#include "Output/QorvikOutputPrintSettings5_0.h"
#include "Output/QorvikOutputPrintsettingsProperties.h"
#include "PropertiesBase/PropertyPage.h"
#include "PropertyInspector/DeviceMenu.h"
#include "PropertyInspector/DevicePresetsPanel.h"
#include "PropertyInspector/DevicePropertyManager.h"
#include "PropertyInspector/MediaPresetListCtrl.h"
#include "PropertyInspector/WorkflowPresetListCtrl.h"
#include "Preset/MediaPresetMenu.h"
#include "PropertyPages/WorkspacePresetsPropertyManager.h"
#include "RealInput.h"
#include "SaveAsTemplateDlg/SaveAsTemplateDlg.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/wxNewTreelistctrl2.h"
#include "UiTestSupport.h"
#include "WindowManager.h"
#include "Wizards/AddDeviceWizard.h"
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplateDlg.h"
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplateView.h"
#include "custom_control/ModalSeam.h"

namespace devices_view_test {
namespace {

// The seed: device 1 has jobs, its default workflow 1 (running, with jobs) and its default media
// 1 (with jobs); device 4 has jobs. Added here: device 5 holds running workflow 3, stopped
// workflow 4, media 2 used by workflow 3 and free media 6; device 2 holds the default stopped
// workflow 5 and the default media 5; device 4 holds media 7, which only jobs use.
constexpr int kJobsDevice = 1, kFreeDevice = 2, kSheetDevice = 3, kBusyDevice = 4, kSpareDevice = 5, kLastDevice = 6;
constexpr int kJobsWorkflow = 1, kRunningWorkflow = 3, kStoppedWorkflow = 4, kDefaultWorkflow = 5;
constexpr int kWorkflowMedia = 2, kDefaultMedia = 5, kFreeMedia = 6, kJobsOnlyMedia = 7;

// What the modal seam saw: the dialog's class, and its message or error line.
struct Seen {
  std::string kind;
  std::string text;
};

class DevicesViewTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
    SetInt(TT_WORKFLOW, kRunningWorkflow, "Workflow/InputState", 1);
    AddWorkflow(kStoppedWorkflow, kSpareDevice, "Night workflow", kWorkflowMedia, false);
    AddWorkflow(kDefaultWorkflow, kFreeDevice, "Default workflow", kDefaultMedia, true);
    AddMedia(kDefaultMedia, kFreeDevice, "Banner 510", true);
    AddMedia(kFreeMedia, kSpareDevice, "Canvas 380", false);
    AddMedia(kJobsOnlyMedia, kBusyDevice, "Film 175", false);
    SetInt(TT_JOB, 8, "Job/Identification/WorkflowID", 2);
    SetInt(TT_JOB, 8, "Workflow/ConnectedPrinter/ID", kBusyDevice);
    SetInt(TT_JOB, 8, "Workflow/MediaPresetId", kJobsOnlyMedia);
    // The logged-in user (whichever id the server gives it) may print to all but devices 3 and 6.
    for (const int device : {kJobsDevice, kFreeDevice, kBusyDevice, kSpareDevice})
      SetNumbers(TT_OUTPUTDEVICE, device, "Output/Prn/ConnectedUser/ID", std::vector<int>{2, 7});
    // The sheet printer's devices take no new media.
    SetInt(TT_PRINTER, 102, "Output/Prn/Info/Manufacturer/PrnType", 8);
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kName", "Name"}, {"Media", "Media"}, {"kOk", "OK"}, {"kInformation", "Information"}})
      Translate(key, text);
    if (AsAdministrator())
      StartModelAsAdmin();
    else
      StartModel();
    CLoginApp::GetInstance()->SubscribeNotifications();  // as the driver does after its login
  }
  void TearDown() override {
    SetPopupMenuHandler(nullptr);
    m_frame.reset();
    uitest::Pump();
    SetProgramFolder("");
    ModelFixture::TearDown();
  }

  // Deleting devices that serve other users is an administrator's.
  virtual bool AsAdministrator() const { return false; }

  void AddWorkflow(int id, int device, const std::string& name, int media, bool isDefault) {
    SetText(TT_WORKFLOW, id, "Workflow/Name", name);
    SetInt(TT_WORKFLOW, id, "Workflow/ConnectedPrinter/ID", device);
    SetInt(TT_WORKFLOW, id, "Workflow/MediaPresetId", media);
    SetInt(TT_WORKFLOW, id, "Workflow/Default", isDefault ? 1 : 0);
    SetInt(TT_WORKFLOW, id, "Workflow/InputState", 0);
  }
  void AddMedia(int id, int device, const std::string& name, bool isDefault) {
    SetText(TT_MEDIAPRESET, id, "MediaPreset/Name", name);
    SetInt(TT_MEDIAPRESET, id, "MediaPreset/ConnectedPrinter/ID", device);
    SetInt(TT_MEDIAPRESET, id, "MediaPreset/Default", isDefault ? 1 : 0);
  }

  void Open(wxSize size = wxSize(1180, 820)) {
    m_frame = std::make_unique<uitest::TestFrame>(size, wxPoint(0, 0));
    m_view = new CDevicePresetsPanel(m_frame->Panel(), m_Model.get());
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_view, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    m_frame->Show();
    m_frame->Panel()->Layout();
    uitest::Pump();
  }

  CFoldPanel Caption(int device) const {
    CFoldPanelBar* const bar = m_view->GetDeviceBar();
    for (size_t i = 0; i < bar->GetCount(); ++i) {
      const CFoldPanel fold = bar->GetFoldPanel(i);
      const auto* data = dynamic_cast<const CFoldPanelItemData*>(fold.GetParent()->GetUserData());
      if (data && data->GetId() == device) return fold;
    }
    return CFoldPanel();
  }
  // A click on the device's caption; with control held it adds to the selection.
  void ClickDevice(int device, bool control = false) {
    const CFoldPanel fold = Caption(device);
    ASSERT_TRUE(fold.IsOk()) << device;
    fold.GetParent()->GetCaptionBar()->Select(true, true, control);
    uitest::Pump();
  }
  void RightClickDevice(int device) {
    FBCaptionBar* const caption = Caption(device).GetParent()->GetCaptionBar();
    uitest::SendMouse(caption, wxEVT_RIGHT_UP, wxPoint(20, 5));
    uitest::Pump();
  }
  CWorkflowPresetListCtrl* Workflows(int device) const {
    return m_view->GetPresetPanel(device)->GetWorkflowList();
  }
  CMediaPresetListCtrl* Media(int device) const { return m_view->GetPresetPanel(device)->GetMediaList(); }

  // The rows (0-based) of a list's tree, the first replacing the selection, as the user would.
  static void SelectRows(ADVCTRLSNEW::wxNewTreeListCtrl2* tree, const std::vector<int>& rows) {
    wxTreeItemIdValue cookie;
    std::vector<wxTreeItemId> items;
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie))
      items.push_back(item);
    bool first = true;
    for (const int row : rows) {
      ASSERT_LT(static_cast<size_t>(row), items.size());
      tree->GetMainWindow()->SelectItem(items[row], wxTreeItemId(), first);
      first = false;
    }
    uitest::Pump();
  }
  static std::vector<std::string> RowTexts(ADVCTRLSNEW::wxNewTreeListCtrl2* tree) {
    std::vector<std::string> texts;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie))
      texts.push_back(tree->GetItemText(item, 0).utf8_string());
    return texts;
  }

  // Answers the dialogs in turn (past the end: Cancel) and records each one.
  using Answer = std::function<int(wxDialog&)>;
  void Script(std::deque<Answer> answers) {
    m_answers = std::move(answers);
    m_seen.clear();
    m_modal.reset();  // it puts back the handler it replaced
    m_modal = std::make_unique<uitest::ModalAnswer>([this](wxDialog& dialog) {
      dialog.InitDialog();  // as showing it does
      m_seen.push_back(Describe(dialog));
      if (m_answers.empty()) return static_cast<int>(kPopupCancel);
      const Answer answer = m_answers.front();
      m_answers.pop_front();
      return answer(dialog);
    });
  }
  static Answer Returns(int code) {
    return [code](wxDialog&) { return code; };
  }
  // Types the name into a name dialog and presses OK.
  static Answer EnterName(const wxString& name) {
    return [name](wxDialog& dialog) {
      auto* const input = dynamic_cast<CUserInputWithErrorDisplayStringDlg*>(&dialog);
      if (!input) return static_cast<int>(kPopupCancel);
      input->GetView()->SetName(name);
      return static_cast<int>(kPopupOk);
    };
  }
  static Seen Describe(wxDialog& dialog) {
    if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog))
      return {popup->GetCancelButton()->IsShown() ? "question" : "message",
              popup->GetMessage()->GetLabel().utf8_string()};
    if (auto* const input = dynamic_cast<CUserInputWithErrorDisplayStringDlg*>(&dialog))
      return {"name " + input->GetView()->GetName().utf8_string(),
              input->GetView()->GetErrorText()->GetLabel().utf8_string()};
    if (dynamic_cast<CAddDeviceWizard*>(&dialog)) return {"wizard", ""};
    return {dialog.GetName().utf8_string(), ""};
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const Seen& seen : m_seen) kinds.push_back(seen.kind);
    return kinds;
  }

  // The commands of a name the server received, with the id field (word 5 of the record).
  std::vector<int> DeleteCommands(const std::string& name) {
    std::vector<int> ids;
    for (const auto& record : Commands(name)) ids.push_back(WordAt(record.request, 5));
    return ids;
  }
  // Waits for the queued task's command to reach the server.
  bool WaitForCommand(const std::string& name, size_t count = 1) {
    return WaitUntil([&] { return Commands(name).size() >= count; });
  }

  std::unique_ptr<uitest::TestFrame> m_frame;
  CDevicePresetsPanel* m_view = nullptr;
  std::deque<Answer> m_answers;
  std::vector<Seen> m_seen;
  std::unique_ptr<uitest::ModalAnswer> m_modal;
};

TEST_F(DevicesViewTest, ListsEveryDeviceWithItsWorkflowsAndMedia) {
  Open();
  ASSERT_EQ(m_view->GetDeviceBar()->GetCount(), 6u);
  EXPECT_EQ(Caption(kSpareDevice).GetParent()->GetCaptionBar()->GetCaptionText(), "Roll printer spooler");
  EXPECT_EQ(RowTexts(Workflows(kSpareDevice)->GetTree()),
            (std::vector<std::string>{"Spare workflow", "Night workflow"}));
  EXPECT_EQ(RowTexts(Media(kSpareDevice)->GetTree()), (std::vector<std::string>{"Photo matte 180", "Canvas 380"}));
  EXPECT_TRUE(RowTexts(Workflows(kSheetDevice)->GetTree()).empty());
  EXPECT_EQ(m_view->GetShownManager(), nullptr);
}

// Each kind of item shows its own manager alone, loaded with the item; the others' selections go.
TEST_F(DevicesViewTest, SelectionsShowTheirManager) {
  Open();
  SelectRows(Workflows(kSpareDevice)->GetTree(), {1});
  ASSERT_EQ(m_view->GetShownManager(), m_view->GetWorkflowManager());
  EXPECT_EQ(m_view->GetWorkflowManager()->GetTicketType(), TT_WORKFLOW);
  EXPECT_EQ(m_view->GetWorkflowManager()->GetTicketId(), kStoppedWorkflow);
  std::vector<int> pages;
  for (CPropertyPage* page : m_view->GetWorkflowManager()->GetPages()) pages.push_back(page->GetPageId());
  EXPECT_EQ(pages, (std::vector<int>{1551, 1552, 1553, 1554, 1555, 1556}));
  EXPECT_FALSE(m_view->GetDeviceManager()->IsShown());

  SelectRows(Media(kFreeDevice)->GetTree(), {0});
  ASSERT_EQ(m_view->GetShownManager(), m_view->GetMediaManager());
  EXPECT_EQ(m_view->GetMediaManager()->GetTicketId(), kDefaultMedia);
  EXPECT_TRUE(Workflows(kSpareDevice)->GetSelectedPresetIds().empty());

  // Workflows of two devices are never selected together.
  SelectRows(Workflows(kSpareDevice)->GetTree(), {0});
  SelectRows(Workflows(kFreeDevice)->GetTree(), {0});
  EXPECT_TRUE(Workflows(kSpareDevice)->GetSelectedPresetIds().empty());
  EXPECT_EQ(Workflows(kFreeDevice)->GetSelectedPresetIds(), std::vector<int>{kDefaultWorkflow});
  std::vector<int> media;
  Media(kFreeDevice)->GetSelectedMediaPresets(media);
  EXPECT_TRUE(media.empty());

  ClickDevice(kSheetDevice);
  ASSERT_EQ(m_view->GetShownManager(), m_view->GetDeviceManager());
  EXPECT_EQ(m_view->GetDeviceManager()->GetTicketType(), TT_OUTPUTDEVICE);
  EXPECT_EQ(m_view->GetDeviceManager()->GetTicketId(), kSheetDevice);
  EXPECT_EQ(m_view->GetDeviceManager()->GetPages().size(), 2u);
  EXPECT_TRUE(Workflows(kFreeDevice)->GetSelectedPresetIds().empty());
  EXPECT_EQ(m_view->GetSelectedDevices(), std::vector<int>{kSheetDevice});

  // Selecting a workflow clears the device selection.
  SelectRows(Workflows(kFreeDevice)->GetTree(), {0});
  EXPECT_TRUE(m_view->GetSelectedDevices().empty());
}

// Leaving unsaved changes asks: Cancel stays, No drops them, Yes saves them; a failed check
// while saving stays too.
TEST_F(DevicesViewTest, UnsavedChangesAreAskedAboutFirst) {
  Open();
  SelectRows(Workflows(kSpareDevice)->GetTree(), {1});
  const auto rename = [] {
    QorvikWorkflowDetailsAdapter workflow;
    workflow.SetTicket(TT_WORKFLOW, kStoppedWorkflow);
    workflow.SetWorkflowName("Evening workflow");
  };

  rename();
  Script({Returns(kPopupCancel)});
  ClickDevice(kFreeDevice);
  EXPECT_EQ(Kinds(), std::vector<std::string>{"CSaveConfirmationPopup"});
  EXPECT_EQ(m_view->GetShownManager(), m_view->GetWorkflowManager());
  EXPECT_TRUE(m_view->GetSelectedDevices().empty());
  EXPECT_TRUE(Pending(TT_WORKFLOW, kStoppedWorkflow));

  Script({Returns(kConfirmDiscard)});
  SelectRows(Media(kFreeDevice)->GetTree(), {0});
  EXPECT_EQ(m_view->GetShownManager(), m_view->GetMediaManager());
  EXPECT_FALSE(Pending(TT_WORKFLOW, kStoppedWorkflow));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kStoppedWorkflow, "Workflow/Name"), "'Night workflow'");

  SelectRows(Workflows(kSpareDevice)->GetTree(), {1});
  rename();
  Script({Returns(kConfirmSave)});
  ClickDevice(kJobsDevice);
  EXPECT_EQ(m_view->GetShownManager(), m_view->GetDeviceManager());
  EXPECT_FALSE(Pending(TT_WORKFLOW, kStoppedWorkflow));
  EXPECT_TRUE(WaitUntil(
      [&] { return ServerValue(TT_WORKFLOW, kStoppedWorkflow, "Workflow/Name") == "'Evening workflow'"; }));

  // The device's raw port out of range: its page refuses to save, and the device stays.
  CConnectionAdapter(kJobsDevice).SetRawPort(70000);
  Script({Returns(kConfirmSave), Returns(kPopupOk)});
  SelectRows(Workflows(kSpareDevice)->GetTree(), {0});
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"CSaveConfirmationPopup", "message"}));
  EXPECT_EQ(m_view->GetShownManager(), m_view->GetDeviceManager());
  EXPECT_TRUE(Workflows(kSpareDevice)->GetSelectedPresetIds().empty());
  EXPECT_TRUE(Pending(TT_OUTPUTDEVICE, kJobsDevice));

  // A port in range is saved on the server.
  CConnectionAdapter(kJobsDevice).SetRawPort(9200);
  Script({Returns(kConfirmSave)});
  SelectRows(Workflows(kSpareDevice)->GetTree(), {0});
  EXPECT_EQ(m_view->GetShownManager(), m_view->GetWorkflowManager());
  EXPECT_TRUE(WaitUntil([&] { return ServerValue(TT_OUTPUTDEVICE, kJobsDevice, "Port/Ip/Raw/Port") == "9200"; }));
}

// The cases that remove, add or rename presets and devices: a suite of their own, so that the
// view's two halves run beside each other.
class DevicesViewEditTest : public DevicesViewTest {};

class DevicesViewAdminTest : public DevicesViewTest {
 protected:
  bool AsAdministrator() const override { return true; }
};

TEST_F(DevicesViewAdminTest, DevicesWithJobsOrRunningWorkflowsAreNotDeleted) {
  Open();
  Script({});
  m_view->DeleteSelectedDevices();
  ASSERT_EQ(m_seen.size(), 1u);
  EXPECT_EQ(m_seen[0].text, "Please select a valid device.");

  ClickDevice(kSpareDevice);
  ClickDevice(kBusyDevice, true);
  Script({});
  m_view->DeleteSelectedDevices();
  ASSERT_EQ(m_seen.size(), 1u);
  EXPECT_EQ(m_seen[0].text, "The device you are trying to delete has jobs in it.");

  ClickDevice(kSpareDevice);
  Script({});
  m_view->DeleteSelectedDevices();
  ASSERT_EQ(m_seen.size(), 1u);
  EXPECT_EQ(m_seen[0].text, "Please deactivate the workflow before deleting");
  EXPECT_TRUE(Commands("remote.device.delete").empty());

  // A device without jobs and running workflows goes after the question, as a queued task.
  ClickDevice(kSheetDevice);
  ClickDevice(kLastDevice, true);
  Script({Returns(kPopupCancel)});
  m_view->DeleteSelectedDevices();
  EXPECT_EQ(Kinds(), std::vector<std::string>{"question"});
  Script({Returns(kPopupOk)});
  m_view->DeleteSelectedDevices();
  ASSERT_TRUE(WaitForCommand("remote.device.delete", 2));
  EXPECT_EQ(DeleteCommands("remote.device.delete"), (std::vector<int>{kSheetDevice, kLastDevice}));
  EXPECT_TRUE(uitest::PumpUntil([&] { return m_view->GetDeviceBar()->GetCount() == 4u; }, 10000));
  EXPECT_FALSE(Caption(kSheetDevice).IsOk());
}

TEST_F(DevicesViewEditTest, WorkflowRemovalChecksJobsDefaultAndInput) {
  Open();
  const struct {
    int device, row;
    const char* message;
  } refused[] = {
      {kJobsDevice, 0, "The workflow you are trying to delete is referenced by job(s)."},
      {kFreeDevice, 0, "The workflow you are trying to delete is set as default."},
      {kSpareDevice, 0, "Please deactivate the workflow before deleting"},
  };
  for (const auto& c : refused) {
    SelectRows(Workflows(c.device)->GetTree(), {c.row});
    Script({});
    uitest::SendButtonClick(Workflows(c.device)->GetRemoveButton());
    uitest::Pump();
    ASSERT_EQ(m_seen.size(), 1u) << c.message;
    EXPECT_EQ(m_seen[0].text, c.message);
  }
  SelectRows(Workflows(kSpareDevice)->GetTree(), {1});
  Script({Returns(kPopupOk)});
  uitest::SendButtonClick(Workflows(kSpareDevice)->GetRemoveButton());
  EXPECT_EQ(Kinds(), std::vector<std::string>{"question"});
  ASSERT_TRUE(WaitForCommand("remote.workflow.delete"));
  EXPECT_EQ(DeleteCommands("remote.workflow.delete"), std::vector<int>{kStoppedWorkflow});
  EXPECT_TRUE(uitest::PumpUntil(
      [&] { return RowTexts(Workflows(kSpareDevice)->GetTree()) == std::vector<std::string>{"Spare workflow"}; },
      10000));
}

TEST_F(DevicesViewEditTest, MediaRemovalNamesTheStrongestReason) {
  Open();
  const struct {
    int device, row;
    const char* message;
  } refused[] = {
      // Default, with jobs and in a workflow: the workflow is named.
      {kJobsDevice, 0, "The media you are trying to delete is referenced by printer workflow(s)."},
      {kBusyDevice, 1, "The media you are trying to delete is referenced by job(s)."},
      {kFreeDevice, 0, "The media you are trying to delete is set as default."},
      {kSpareDevice, 0, "The media you are trying to delete is referenced by printer workflow(s)."},
  };
  ASSERT_EQ(RowTexts(Media(kBusyDevice)->GetTree()), (std::vector<std::string>{"Poster paper A2", "Film 175"}));
  for (const auto& c : refused) {
    SelectRows(Media(c.device)->GetTree(), {c.row});
    Script({});
    uitest::SendButtonClick(Media(c.device)->GetRemoveButton());
    uitest::Pump();
    ASSERT_EQ(m_seen.size(), 1u) << c.message;
    EXPECT_EQ(m_seen[0].text, c.message);
  }
  EXPECT_TRUE(Commands("remote.mediapreset.delete").empty());
  SelectRows(Media(kSpareDevice)->GetTree(), {1});
  Script({Returns(kPopupOk)});
  uitest::SendButtonClick(Media(kSpareDevice)->GetRemoveButton());
  ASSERT_TRUE(WaitForCommand("remote.mediapreset.delete"));
  EXPECT_EQ(DeleteCommands("remote.mediapreset.delete"), std::vector<int>{kFreeMedia});
}

// The first showing proposes a free name; a taken one comes back with its error.
TEST_F(DevicesViewEditTest, NewMediaNeedsANameTheDeviceDoesNotUse) {
  Open();
  Script({EnterName(""), EnterName("Canvas 380"), EnterName("Canvas 500")});
  uitest::SendButtonClick(Media(kSpareDevice)->GetNewButton());
  ASSERT_EQ(m_seen.size(), 3u);
  EXPECT_EQ(m_seen[0].kind, "name Media");
  EXPECT_EQ(m_seen[0].text, "");
  EXPECT_EQ(m_seen[1].kind, "name ");
  EXPECT_EQ(m_seen[1].text, "Name cannot be empty.");
  EXPECT_EQ(m_seen[2].kind, "name Canvas 380");
  EXPECT_EQ(m_seen[2].text, "Media name already exists.");
  EXPECT_TRUE(m_view->IsMediaCreationPending());
  ASSERT_TRUE(WaitForCommand("remote.mediapreset.create"));
  const auto created = Commands("remote.mediapreset.create").front();
  EXPECT_EQ(TextAt(created.request, 24), "Canvas 500");
  EXPECT_EQ(WordAt(created.request, 5), kSpareDevice);
  EXPECT_TRUE(uitest::PumpUntil(
      [&] { return RowTexts(Media(kSpareDevice)->GetTree()).size() == 3u; }, 10000));
  EXPECT_EQ(RowTexts(Media(kSpareDevice)->GetTree()).back(), "Canvas 500");
  EXPECT_FALSE(m_view->IsMediaCreationPending());
}

TEST_F(DevicesViewEditTest, NewWorkflowFromTheChosenTemplate) {
  Open();
  Script({[](wxDialog& dialog) {
    auto* const chooser = dynamic_cast<CWorkflowPresetTemplateDlg*>(&dialog);
    if (!chooser) return static_cast<int>(kPopupCancel);
    chooser->GetView()->SelectType(2);
    chooser->GetView()->SelectTemplate(2);
    return static_cast<int>(wxID_OK);
  }});
  uitest::SendButtonClick(Workflows(kFreeDevice)->GetNewButton());
  ASSERT_EQ(Kinds(), std::vector<std::string>{"CWorkflowPresetTemplateDlg"});
  ASSERT_TRUE(WaitForCommand("remote.workflow.create"));
  const auto created = Commands("remote.workflow.create").front();
  EXPECT_EQ(TextAt(created.request, 24), "Poster template");
  EXPECT_EQ(WordAt(created.request, 2), kFreeDevice);
  EXPECT_EQ(WordAt(created.request, 3), 2);              // the template
  EXPECT_EQ(WordAt(created.request, 5), kDefaultMedia);  // the device's default media
  EXPECT_TRUE(uitest::PumpUntil(
      [&] { return RowTexts(Workflows(kFreeDevice)->GetTree()).size() == 2u; }, 10000));
}

TEST_F(DevicesViewTest, DeviceMenuEnablesWhatTheDeviceAllows) {
  Open();
  struct State {
    bool newMedia = false, rename = false, saveEnvironment = false;
  } state;
  SetPopupMenuHandler([&state](wxMenu& menu) {
    state = {menu.IsEnabled(kDeviceMenuNewMedia), menu.IsEnabled(kDeviceMenuRename),
             menu.IsEnabled(kDeviceMenuSaveEnvironment)};
    return wxID_NONE;
  });
  ClickDevice(kSpareDevice);
  RightClickDevice(kSpareDevice);
  EXPECT_TRUE(state.newMedia);
  EXPECT_TRUE(state.rename);
  EXPECT_TRUE(state.saveEnvironment);
  ClickDevice(kSheetDevice, true);  // a printer of type 8, and two devices
  RightClickDevice(kSheetDevice);
  EXPECT_FALSE(state.newMedia);
  EXPECT_FALSE(state.saveEnvironment);
  EXPECT_TRUE(state.rename);
  ClickDevice(kSpareDevice);
  CConnectionAdapter(kSpareDevice).SetRawPort(9101);
  RightClickDevice(kSpareDevice);
  EXPECT_FALSE(state.rename);
  EXPECT_FALSE(state.saveEnvironment);
}

TEST_F(DevicesViewEditTest, RenamingSeveralDevicesNamesThemAll) {
  Open();
  ClickDevice(kFreeDevice);
  ClickDevice(kSheetDevice, true);
  ClickDevice(kLastDevice, true);
  ASSERT_EQ(m_view->GetSelectedDevices(), (std::vector<int>{kFreeDevice, kSheetDevice, kLastDevice}));
  Script({EnterName(""), EnterName("Plotter")});
  SetPopupMenuHandler([](wxMenu&) { return kDeviceMenuRename; });
  RightClickDevice(kLastDevice);
  ASSERT_EQ(m_seen.size(), 2u);
  EXPECT_EQ(m_seen[0].kind, "name Roll printer URL");
  EXPECT_EQ(m_seen[1].text, "Name cannot be empty.");
  // The model keeps device names unique: the later ones get a number.
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, kFreeDevice, "Output/Prn/Info/Manufacturer/PrnName"), "'Plotter'");
  for (const int device : {kSheetDevice, kLastDevice})
    EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, device, "Output/Prn/Info/Manufacturer/PrnName").rfind("'Plotter", 0), 0u)
        << device;
  EXPECT_TRUE(uitest::PumpUntil(
      [&] { return Caption(kFreeDevice).GetParent()->GetCaptionBar()->GetCaptionText() == "Plotter"; }, 10000));

  // Saving an environment asks nothing without a selected device.
  SelectRows(Workflows(kFreeDevice)->GetTree(), {0});
  ASSERT_TRUE(m_view->GetSelectedDevices().empty());
  Script({});
  wxCommandEvent save(wxEVT_MENU, kDeviceMenuSaveEnvironment);
  m_view->GetEventHandler()->ProcessEvent(save);
  EXPECT_TRUE(m_seen.empty());
}

TEST_F(DevicesViewTest, WorkflowMenuFollowsTheSelection) {
  Open();
  struct State {
    bool remove = false, setDefault = false, rename = false;
    std::vector<int> targets;
  } state;
  SetPopupMenuHandler([&state](wxMenu& menu) {
    state = {menu.IsEnabled(kWorkflowPresetDelete), menu.IsEnabled(kWorkflowPresetSetAsDefault),
             menu.IsEnabled(kWorkflowPresetRename), {}};
    if (auto* const presets = dynamic_cast<CWorkFlowPresetMenu*>(&menu))
      for (wxMenuItem* item : presets->GetCopyToPrinterMenu()->GetMenuItems())
        state.targets.push_back(item->GetId() - kWorkflowCopyToPrinterBase);
    return wxID_NONE;
  });
  const auto openMenu = [&](int device) {
    wxTreeEvent event(wxEVT_TREE_ITEM_MENU, Workflows(device)->GetTree()->GetId());
    event.SetEventObject(Workflows(device)->GetTree());
    event.SetPoint(wxPoint(10, 10));
    Workflows(device)->GetTree()->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  };
  SelectRows(Workflows(kFreeDevice)->GetTree(), {0});  // the default
  openMenu(kFreeDevice);
  EXPECT_FALSE(state.remove);
  EXPECT_FALSE(state.setDefault);
  EXPECT_TRUE(state.rename);
  // The user's other devices.
  EXPECT_EQ(state.targets, (std::vector<int>{kJobsDevice, kBusyDevice, kSpareDevice}));
  SelectRows(Workflows(kSpareDevice)->GetTree(), {0, 1});
  openMenu(kSpareDevice);
  EXPECT_TRUE(state.remove);
  EXPECT_FALSE(state.setDefault);

  // Rename gives the later ones a number.
  Script({EnterName("Shift")});
  SetPopupMenuHandler([](wxMenu&) { return kWorkflowPresetRename; });
  openMenu(kSpareDevice);
  EXPECT_EQ(m_seen.size(), 1u);
  EXPECT_TRUE(WaitUntil([&] {
    return ServerValue(TT_WORKFLOW, kRunningWorkflow, "Workflow/Name") == "'Shift'" &&
           ServerValue(TT_WORKFLOW, kStoppedWorkflow, "Workflow/Name") == "'Shift1'";
  }));
}

// The wizard and the import dialog open from their buttons; a cancelled wizard leaves nothing
// pending.
TEST_F(DevicesViewTest, AddAndImportButtonsOpenTheirDialogs) {
  Open();
  Script({});
  uitest::SendButtonClick(m_view->FindWindow(kAddDeviceButtonId));
  EXPECT_EQ(Kinds(), std::vector<std::string>{"wizard"});
  EXPECT_FALSE(m_view->IsDeviceCreationPending());
  Script({});
  uitest::SendButtonClick(m_view->FindWindow(kImportEnvironmentButtonId));
  EXPECT_EQ(Kinds(), std::vector<std::string>{"CRestoreEnvironmentDlg"});
  EXPECT_FALSE(m_view->FindWindow(kAddFirstDeviceButtonId)->IsShown());
}

// A dialog opened from a list runs while the list's handler waits: the server's news of a
// deletion rebuild the lists only after the dialog has ended.
TEST_F(DevicesViewTest, ListsAreRebuiltOnlyOnceARunningDialogHasEnded) {
  Open();
  CMediaPresetListCtrl* const shown = Media(kSpareDevice);
  bool keptWhileShown = false;
  wxDialog dialog(m_frame->Frame(), wxID_ANY, "WAIT");
  uitest::ShowModalAndThen(dialog, [&](wxDialog& running) {
    m_Model->DeleteMediaPresets({kFreeMedia});
    WaitUntil([&] { return !Server().hasTicket(TT_MEDIAPRESET, kFreeMedia); });
    uitest::PumpFor(300);
    keptWhileShown = Media(kSpareDevice) == shown && RowTexts(shown->GetTree()).size() == 2u;
    running.EndModal(wxID_OK);
  });
  EXPECT_TRUE(keptWhileShown);
  EXPECT_TRUE(uitest::PumpUntil(
      [&] { return RowTexts(Media(kSpareDevice)->GetTree()) == std::vector<std::string>{"Photo matte 180"}; }, 10000));
}

// ---- what the server refuses

// The lists' commands the server refuses: the lists stay as the server holds its tickets, no
// new row is selected, and one popup says why in the shipped words.
class DevicesViewRefusalTest : public DevicesViewTest {
 protected:
  void SetUp() override {
    AsOperator();
    DevicesViewTest::SetUp();
  }
  using Tickets = std::map<std::pair<int, int>, std::vector<dravix::KeyValue>>;
  // Every workflow, template and media preset as the server holds it.
  Tickets PresetTickets() {
    Tickets tickets;
    for (const int type : {TT_WORKFLOW, TT_WORKFLOWTEMPLATE, TT_MEDIAPRESET})
      for (const int id : Server().ticketIds(type)) tickets[{type, id}] = Server().keys(type, id);
    return tickets;
  }
  // Every row of both kinds of list, by device.
  std::map<int, std::vector<std::string>> AllRows() {
    std::map<int, std::vector<std::string>> rows;
    for (const int device : {kJobsDevice, kFreeDevice, kBusyDevice, kSpareDevice}) {
      rows[device] = RowTexts(Workflows(device)->GetTree());
      for (const std::string& row : RowTexts(Media(device)->GetTree())) rows[device].push_back("media " + row);
    }
    return rows;
  }
  // The row's item menu, the entry picked in place of the user.
  void PickFromMenu(ADVCTRLSNEW::wxNewTreeListCtrl2* tree, int entry) {
    SetPopupMenuHandler([entry](wxMenu&) { return entry; });
    wxTreeEvent event(wxEVT_TREE_ITEM_MENU, tree->GetId());
    event.SetEventObject(tree);
    event.SetPoint(wxPoint(10, 10));
    tree->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  static Answer NameTemplate(const wxString& name) {
    return [name](wxDialog& dialog) {
      auto* const asked = dynamic_cast<CSaveAsTemplateDlg*>(&dialog);
      if (!asked) return static_cast<int>(kPopupCancel);
      asked->GetView()->SetName(name);
      return static_cast<int>(wxID_OK);
    };
  }
};

TEST_F(DevicesViewRefusalTest, ARefusedCopyRenameOrDefaultLeavesTheListsAndSaysWhy) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  const char* const denied = "The server refused the change: access denied. It was not made.";
  const char* const refused = "The server refused the change. It was not made.";
  const struct {
    const char* label;
    std::string fail;  // the server's command that fails
    int code;
    bool media;  // else the workflow list
    int entry;
    std::deque<Answer> dialogs;  // before the popup
    const char* message;
  } cases[] = {
      {"duplicate workflow", "create:2", COMERR_ACCESS_DENIED, false, kWorkflowPresetDuplicate, {}, denied},
      {"copy workflow", "create:2", -7, false, kWorkflowCopyToPrinterBase + kFreeDevice, {}, refused},
      {"save as template", "create:8", COMERR_ACCESS_DENIED, false, kWorkflowPresetSaveAsTemplate,
       {NameTemplate("Night template")}, denied},
      {"rename workflow", "write:2", COMERR_ACCESS_DENIED, false, kWorkflowPresetRename, {EnterName("Day")}, denied},
      {"workflow default", "write:2", COMERR_ACCESS_DENIED, false, kWorkflowPresetSetAsDefault, {}, denied},
      {"duplicate media", "create:17", COMERR_ACCESS_DENIED, true, kMediaPresetDuplicate, {}, denied},
      {"copy media", "create:17", -7, true, kCopyToPrinterBase + kFreeDevice, {}, refused},
      {"rename media", "write:17", COMERR_ACCESS_DENIED, true, kMediaPresetRename, {EnterName("Linen")}, denied},
      {"media default", "write:17", COMERR_ACCESS_DENIED, true, kMediaPresetSetAsDefault, {}, denied},
  };
  for (const auto& c : cases) {
    // The second row of each list: the stopped workflow, the free media preset.
    ADVCTRLSNEW::wxNewTreeListCtrl2* const tree =
        c.media ? Media(kSpareDevice)->GetTree() : Workflows(kSpareDevice)->GetTree();
    SelectRows(tree, {1});
    const auto tickets = PresetTickets();
    const auto rows = AllRows();
    Server().failCommand(c.fail, c.code);
    Script(c.dialogs);
    m_answers.push_back(Returns(kPopupOk));
    PickFromMenu(tree, c.entry);
    Server().clearFaults();
    uitest::PumpFor(300);  // the server's news of any ticket made and deleted
    ASSERT_EQ(m_seen.size(), c.dialogs.size() + 1) << c.label;
    EXPECT_EQ(m_seen.back().kind, "message") << c.label;
    EXPECT_EQ(m_seen.back().text, c.message) << c.label;
    EXPECT_TRUE(PresetTickets() == tickets) << c.label << " changed the server's tickets";
    EXPECT_EQ(AllRows(), rows) << c.label;
    std::vector<int> selected;
    if (c.media)
      Media(kSpareDevice)->GetSelectedMediaPresets(selected);
    else
      selected = Workflows(kSpareDevice)->GetSelectedPresetIds();
    EXPECT_EQ(selected, std::vector<int>{c.media ? kFreeMedia : kStoppedWorkflow}) << c.label;
    EXPECT_TRUE(Workflows(kFreeDevice)->GetSelectedPresetIds().empty()) << c.label;
  }

  // The device bar's rename, of two devices, told once.
  ClickDevice(kSpareDevice);
  ClickDevice(kFreeDevice, true);
  Server().failCommand("write:7", COMERR_ACCESS_DENIED);
  Script({EnterName("Renamed"), Returns(kPopupOk)});
  SetPopupMenuHandler([](wxMenu&) { return kDeviceMenuRename; });
  RightClickDevice(kFreeDevice);
  Server().clearFaults();
  uitest::PumpFor(300);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"name Roll printer URL", "message"}));
  ASSERT_EQ(m_seen.size(), 2u);
  EXPECT_EQ(m_seen.back().text, denied);
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, kSpareDevice, "Output/Prn/Info/Manufacturer/PrnName"), "'Roll printer spooler'");
  EXPECT_EQ(Caption(kFreeDevice).GetParent()->GetCaptionBar()->GetCaptionText(), "Roll printer URL");
}

// Deleting a device or a workflow that serves another user is an administrator's: the operator
// is told once the queued deletion comes back refused, and the device or workflow stays listed.
TEST_F(DevicesViewRefusalTest, ADeletionTakingFromOtherUsersIsRefusedAndSaysWhy) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetNumbers(TT_WORKFLOW, kStoppedWorkflow, "Workflow/ConnectedUser/ID", std::vector<int>{2, 7});
  Open();
  const struct {
    const char* label;
    const char* command;
    int type, id;
    std::function<void()> remove;
  } cases[] = {
      {"device", "remote.device.delete", TT_OUTPUTDEVICE, kFreeDevice,
       [&] {
         ClickDevice(kFreeDevice);
         m_view->DeleteSelectedDevices();
       }},
      {"workflow", "remote.workflow.delete", TT_WORKFLOW, kStoppedWorkflow,
       [&] {
         SelectRows(Workflows(kSpareDevice)->GetTree(), {1});
         uitest::SendButtonClick(Workflows(kSpareDevice)->GetRemoveButton());
       }},
  };
  for (const auto& c : cases) {
    const auto rows = AllRows();
    const size_t devices = m_view->GetDeviceBar()->GetCount();
    Script({Returns(kPopupOk), [&](wxDialog& popup) {
              popup.Show();
              uitest::PumpPaints(&popup, 3);
              uitest::SaveCapture(&popup, std::string("devices-view-refused-delete-") + c.label);
              popup.Hide();
              return static_cast<int>(kPopupOk);
            }});
    c.remove();
    ASSERT_TRUE(WaitForCommand(c.command)) << c.label;
    EXPECT_TRUE(uitest::PumpUntil([&] { return m_seen.size() >= 2u; }, 10000)) << c.label;
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"question", "message"})) << c.label;
    EXPECT_EQ(m_seen[1].text, "The server refused the change: access denied. It was not made.") << c.label;
    uitest::PumpFor(300);
    EXPECT_TRUE(Server().hasTicket(c.type, c.id)) << c.label;
    EXPECT_EQ(m_view->GetDeviceBar()->GetCount(), devices) << c.label;
    EXPECT_TRUE(Caption(kFreeDevice).IsOk()) << c.label;
    EXPECT_EQ(AllRows(), rows) << c.label;
    Server().clearRecords();
  }
  uitest::PumpPaints(m_frame->Frame(), 3);
  uitest::SaveCapture(m_frame->Frame(), "devices-view-after-refused-delete");
}

// The popup over the view it speaks for; the popup centres itself on the screen, which the
// view fills.
TEST_F(DevicesViewRefusalTest, RefusedDuplicateScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open(wxSize(1280, 1024));
  SelectRows(Workflows(kSpareDevice)->GetTree(), {1});
  Server().failCommand("create:2", COMERR_ACCESS_DENIED);
  std::string path;
  Script({[&](wxDialog& popup) {
    popup.Show();
    uitest::PumpPaints(&popup, 3);
    wxImage over = uitest::Capture(m_frame->Frame());
    const wxPoint at = popup.GetScreenPosition() - m_frame->Frame()->GetScreenPosition();
    over.Paste(uitest::Capture(&popup), at.x, at.y);
    std::filesystem::create_directories("captures");
    path = (std::filesystem::absolute("captures") / "devices-view-refused-duplicate.png").string();
    over.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    popup.Hide();
    return static_cast<int>(kPopupOk);
  }});
  PickFromMenu(Workflows(kSpareDevice)->GetTree(), kWorkflowPresetDuplicate);
  EXPECT_EQ(Kinds(), std::vector<std::string>{"message"});
  EXPECT_TRUE(wxFileName::FileExists(path));
}

// The user's edits in a workflow inspector: what they type, then a click on its Save.
void TypeInto(wxTextCtrl* field, const wxString& text) {
  field->ChangeValue(text);
  wxCommandEvent typed(wxEVT_TEXT, field->GetId());
  typed.SetEventObject(field);
  typed.SetString(text);
  field->GetEventHandler()->ProcessEvent(typed);
  uitest::Pump();
}
void TypeCopies(CPropertyManager& inspector, const char* count) {
  inspector.GetListBook()->GetListView()->SetSelection(4);
  uitest::Pump();
  auto* const panel = uitest::FindDescendant<QorvikOutputPrintsettingsProperties>(&inspector);
  ASSERT_NE(panel, nullptr);
  TypeInto(panel->GetForm()->m_copies->GetTextCtrl(), count);
}
void PressSave(CPropertyManager& inspector) {
  uitest::SendButtonClick(inspector.FindWindow(kPropertyManagerSaveId));
  uitest::Pump();
}

// A manager the view does not show claims nothing: the media manager, hidden since the user left
// media 2 for a workflow printing on it, holds back none of the media's changes the workflow's
// pages make.
TEST_F(DevicesViewTest, AHiddenManagerLeavesTheShownOneItsMediaEdit) {
  constexpr const char* kVerifyMode = "Output/Prn/Specific/Measurement/VerifyMode";
  Open();
  SelectRows(Media(kSpareDevice)->GetTree(), {0});
  ASSERT_EQ(m_view->GetMediaManager()->GetTicketId(), kWorkflowMedia);
  SelectRows(Workflows(kSpareDevice)->GetTree(), {1});
  CWorkspacePresetsPropertyManager& inspector = *m_view->GetWorkflowManager();
  ASSERT_EQ(inspector.GetTicketId(), kStoppedWorkflow);
  ASSERT_FALSE(m_view->GetMediaManager()->IsShown());
  // The pages' writes, the workflow's description and its media's verify mode, made after the
  // user's input in the inspector.
  uitest::SendFocus(inspector.GetPages().front(), true);
  BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kStoppedWorkflow, "Workflow/Description", "typed", -1);
  BasePropertyAdapter().SetIntValue(TT_MEDIAPRESET, kWorkflowMedia, kVerifyMode, 1, -1);
  ASSERT_TRUE(inspector.IsModified());
  Script({});
  PressSave(inspector);
  EXPECT_TRUE(m_seen.empty()) << "nothing to tell";
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kStoppedWorkflow, "Workflow/Description"), "'typed'");
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, kWorkflowMedia, kVerifyMode), "1") << "the media edit went with the Save";
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kWorkflowMedia));
  EXPECT_FALSE(inspector.IsModified());
}

// A Save the server takes only in part says what was stored and what was not, by the names the
// server holds, and why the rest was not; what was not stays pending for the next Save. The
// scripted refusal is the only one: the session's user administers the server.
TEST_F(DevicesViewTest, APartlyRefusedSaveSaysWhatWasStored) {
  constexpr const char* kVerifyMode = "Output/Prn/Specific/Measurement/VerifyMode";
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  SelectRows(Workflows(kSpareDevice)->GetTree(), {1});
  CWorkspacePresetsPropertyManager& inspector = *m_view->GetWorkflowManager();
  ASSERT_EQ(inspector.GetTicketId(), kStoppedWorkflow);
  uitest::SendFocus(inspector.GetPages().front(), true);
  BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kStoppedWorkflow, "Workflow/Description", "typed", -1);
  BasePropertyAdapter().SetIntValue(TT_MEDIAPRESET, kWorkflowMedia, kVerifyMode, 1, -1);
  // A rename still pending: the preset is named as the server holds it.
  BasePropertyAdapter().SetStringValue(TT_MEDIAPRESET, kWorkflowMedia, "MediaPreset/Name", "Typed matte", -1);
  Server().failCommand("write:17", COMERR_ACCESS_DENIED);
  Script({[&](wxDialog& popup) {
    popup.Show();
    uitest::PumpPaints(&popup, 3);
    uitest::SaveCapture(&popup, "DevicesViewPartlyRefusedSave");
    popup.Hide();
    return static_cast<int>(kPopupOk);
  }});
  PressSave(inspector);
  Server().clearFaults();
  ASSERT_EQ(m_seen.size(), 1u);
  EXPECT_EQ(m_seen[0].kind, "message");
  EXPECT_EQ(m_seen[0].text,
            "The changes of the workflow \"Night workflow\" were saved; those of the media preset \"Photo matte 180\" "
            "were not.\nThe server refused them: access denied. They are kept: save them again.");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kStoppedWorkflow, "Workflow/Description"), "'typed'");
  EXPECT_NE(ServerValue(TT_MEDIAPRESET, kWorkflowMedia, kVerifyMode), "1");
  EXPECT_FALSE(Pending(TT_WORKFLOW, kStoppedWorkflow));
  EXPECT_TRUE(Pending(TT_MEDIAPRESET, kWorkflowMedia));
  EXPECT_TRUE(inspector.IsModified());

  Script({});
  PressSave(inspector);
  EXPECT_TRUE(m_seen.empty());
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, kWorkflowMedia, kVerifyMode), "1");
  EXPECT_FALSE(inspector.IsModified());
}

// A child workflow's inspector beside the view: the parent's copy count the child's Copies write
// is the inspector's. Leaving a device in the view asks nothing and drops nothing; the
// inspector's Save stores child and parent alike.
TEST_F(DevicesViewTest, AChildsInspectorBesideKeepsTheParentsCount) {
  SetInt(TT_WORKFLOW, kStoppedWorkflow, "General/ParentID", kRunningWorkflow);
  SetInt(TT_WORKFLOW, kRunningWorkflow, "Output/CopyCount", 1);
  Open(wxSize(1180, 700));
  ClickDevice(kJobsDevice);
  uitest::TestFrame frame(wxSize(720, 800), wxPoint(0, 0));
  auto* const inspector = new CWorkspacePresetsPropertyManager(frame.Panel());
  inspector->CreateCtrls();
  frame.ShowAlone(inspector, wxEXPAND, 0);
  inspector->SetModel(m_Model.get());
  inspector->LoadTicket(TT_WORKFLOW, kStoppedWorkflow);
  TypeCopies(*inspector, "3");
  ASSERT_EQ(BasePropertyAdapter().GetIntValue(TT_WORKFLOW, kRunningWorkflow, "Output/CopyCount", 0), 3);

  Script({Returns(kConfirmDiscard)});
  ClickDevice(kFreeDevice);
  EXPECT_TRUE(m_seen.empty()) << "the view has nothing to ask about";
  EXPECT_EQ(m_view->GetSelectedDevices(), std::vector<int>{kFreeDevice});
  EXPECT_EQ(BasePropertyAdapter().GetIntValue(TT_WORKFLOW, kRunningWorkflow, "Output/CopyCount", 0), 3);
  PressSave(*inspector);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kStoppedWorkflow, "Output/CopyCount"), "3");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kRunningWorkflow, "Output/CopyCount"), "3") << "child and parent print alike";
  EXPECT_FALSE(inspector->IsModified());
}

TEST_F(DevicesViewTest, DevicesViewScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  SelectRows(Workflows(kSpareDevice)->GetTree(), {1});
  ClickDevice(kJobsDevice);
  ASSERT_EQ(m_view->GetShownManager(), m_view->GetDeviceManager());
  CFoldPanelBar* const sections = m_view->GetDeviceManager()->GetPages().front()->GetFoldPanelBar();
  sections->Expand(sections->GetFoldPanel(0));
  uitest::PumpPaints(m_frame->Frame(), 3);
  uitest::SaveCapture(m_frame->Frame(), "devices-view-device");
  SelectRows(Workflows(kSpareDevice)->GetTree(), {1});
  ASSERT_EQ(m_view->GetShownManager(), m_view->GetWorkflowManager());
  uitest::PumpPaints(m_frame->Frame(), 3);
  const std::string path = uitest::SaveCapture(m_frame->Frame(), "devices-view-workflow");
  EXPECT_TRUE(wxFileName::FileExists(path));
}

// The devices view as a person uses it, under a window manager: the wheel, clicks and keys go
// through the X server.
class DevicesViewTyping : public vtwm::UnderWindowManager<DevicesViewTest> {
 protected:
  void SetUp() override {
    DevicesViewTest::SetUp();
    ASSERT_TRUE(s_windowManager->Running()) << "openbox did not start";
    ASSERT_TRUE(m_input.Available()) << "the display offers no XTest";
  }
  // A click at the point of the window (its own coordinates).
  void ClickOn(wxWindow* window, wxPoint at) {
    const wxPoint screen = window->ClientToScreen(at);
    m_input.Click(screen.x, screen.y);
    uitest::PumpFor(150);
  }
  void ClickCentre(wxWindow* window) { ClickOn(window, wxPoint(window->GetSize().x / 2, window->GetSize().y / 2)); }
  // The list's row, the device bar turned by the wheel until the row shows.
  void ClickRow(ADVCTRLSNEW::wxNewTreeListCtrl2* tree, int row) {
    wxTreeItemIdValue cookie;
    wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie);
    for (int i = 0; i < row; ++i) item = tree->GetNextChild(tree->GetRootItem(), cookie);
    ASSERT_TRUE(item.IsOk());
    const wxRect bar = m_view->GetDeviceBar()->GetScreenRect();
    wxRect rect;
    const auto shown = [&] {
      tree->GetMainWindow()->GetBoundingRect(item, rect);
      const wxPoint at = tree->GetMainWindow()->ClientToScreen(rect.GetPosition());
      return bar.Contains(wxRect(at, rect.GetSize()));
    };
    // Over the bar's scroll bar: the lists under the pointer would scroll themselves.
    m_input.MovePointer(bar.GetRight() - 2, bar.y + bar.height / 2);
    for (int turns = 0; !shown() && turns < 40; ++turns) {
      m_input.TurnWheel(1);
      uitest::PumpFor(30);
    }
    ASSERT_TRUE(shown());
    ClickOn(tree->GetMainWindow(), wxPoint(rect.x + 20, rect.y + rect.height / 2));
  }

  vtwm::RealInput m_input;
};

// The description typed into the workflow manager's File page is the workflow's: Save stores it
// on the server, Cancel takes back what was typed after and stores nothing.
TEST_F(DevicesViewTyping, TheDescriptionTypedIsStoredBySaveAndDroppedByCancel) {
  constexpr const char* kDescription = "Workflow/Description";
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  m_frame->Frame()->Raise();
  uitest::PumpPaints(m_frame->Frame(), 2);
  ClickRow(Workflows(kSpareDevice)->GetTree(), 1);
  CWorkspacePresetsPropertyManager& inspector = *m_view->GetWorkflowManager();
  ASSERT_EQ(m_view->GetShownManager(), &inspector);
  ASSERT_EQ(inspector.GetTicketId(), kStoppedWorkflow);
  CFoldPanelItem* const section = inspector.GetPages().front()->GetFoldPanelBar()->GetFoldPanel(0).GetParent();
  if (!section->IsExpanded()) {
    FBCaptionBar* const caption = section->GetCaptionBar();
    ClickOn(caption, wxPoint(12, caption->GetSize().y / 2));  // the arrow
  }
  ASSERT_TRUE(section->IsExpanded());
  auto* const panel = uitest::FindDescendant<WorkflowBasicInformationProperties>(section);
  ASSERT_NE(panel, nullptr);
  wxTextCtrl* const field = panel->GetForm()->m_description;
  ClickCentre(field);
  ASSERT_TRUE(uitest::PumpUntil([field] { return field->HasFocus(); }));
  m_input.Type("Matte rolls overnight");
  ASSERT_TRUE(uitest::PumpUntil([field] { return field->GetValue() == "Matte rolls overnight"; }));
  uitest::PumpPaints(m_frame->Frame(), 2);
  uitest::SaveCapture(m_frame->Frame(), "devices-view-description-typed");
  Script({});
  ClickCentre(inspector.FindWindow(kPropertyManagerSaveId));
  EXPECT_TRUE(m_seen.empty()) << "nothing to tell";
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kStoppedWorkflow, kDescription), "'Matte rolls overnight'");
  EXPECT_FALSE(Pending(TT_WORKFLOW, kStoppedWorkflow));

  ClickOn(field, wxPoint(field->GetSize().x - 8, field->GetSize().y - 8));
  m_input.Press(vtwm::Key::End);
  m_input.Type(", then gloss");
  ASSERT_TRUE(uitest::PumpUntil([field] { return field->GetValue().EndsWith(", then gloss"); }));
  ASSERT_TRUE(inspector.IsModified());
  ClickCentre(inspector.FindWindow(kPropertyManagerCancelId));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kStoppedWorkflow, kDescription), "'Matte rolls overnight'");
  EXPECT_FALSE(Pending(TT_WORKFLOW, kStoppedWorkflow));
  EXPECT_EQ(field->GetValue(), "Matte rolls overnight");
  EXPECT_TRUE(m_seen.empty());
}

// The child's inspector beside the devices view, which shows the parent: Copies typed there with
// real keys write the parent's count too, and the inspector's Save stores both. The view only
// shows the parent: it counts nothing as its own, asks nothing when the user leaves it, and the
// parent keeps the count the child's Save stored.
TEST_F(DevicesViewTyping, TheChildsSaveStoresTheParentsCountTheViewShowingTheParentOnlyShowsIt) {
  constexpr const char* kCopies = "Output/CopyCount";
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetInt(TT_WORKFLOW, kStoppedWorkflow, "General/ParentID", kRunningWorkflow);
  SetInt(TT_WORKFLOW, kStoppedWorkflow, kCopies, 1);
  SetInt(TT_WORKFLOW, kRunningWorkflow, kCopies, 1);
  Open();
  m_frame->Frame()->Raise();
  uitest::PumpPaints(m_frame->Frame(), 2);
  ClickRow(Workflows(kSpareDevice)->GetTree(), 0);
  CWorkspacePresetsPropertyManager& shown = *m_view->GetWorkflowManager();
  ASSERT_EQ(m_view->GetShownManager(), &shown);
  ASSERT_EQ(shown.GetTicketId(), kRunningWorkflow);

  uitest::TestFrame frame(wxSize(900, 620), wxPoint(360, 380));
  auto* const inspector = new CWorkspacePresetsPropertyManager(frame.Panel());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(inspector, 1, wxEXPAND);
  frame.Panel()->SetSizer(sizer);
  inspector->CreateCtrls();
  frame.Show();
  inspector->SetModel(m_Model.get());
  inspector->LoadTicket(TT_WORKFLOW, kStoppedWorkflow);
  frame.Panel()->Layout();
  frame.Frame()->Raise();
  uitest::PumpPaints(frame.Frame(), 2);
  CListView* const tabs = inspector->GetListBook()->GetListView();
  const wxRect printer = tabs->GetItemRect(4);
  ClickOn(tabs, wxPoint(printer.x + printer.width / 2, printer.y + printer.height / 2));
  ASSERT_TRUE(uitest::PumpUntil([&] { return inspector->GetListBook()->GetSelection() == 4; }));
  auto* const panel = uitest::FindDescendant<QorvikOutputPrintsettingsProperties>(inspector);
  ASSERT_NE(panel, nullptr);
  wxTextCtrl* const copies = panel->GetForm()->m_copies->GetTextCtrl();
  ClickCentre(copies);
  ASSERT_TRUE(uitest::PumpUntil([copies] { return copies->HasFocus(); }));
  m_input.Press(vtwm::Key::End);
  for (size_t i = copies->GetValue().size(); i > 0; --i) m_input.Press(vtwm::Key::BackSpace);
  m_input.Type("3");
  m_input.Press(vtwm::Key::Tab);
  ASSERT_TRUE(uitest::PumpUntil(
      [] { return BasePropertyAdapter().GetIntValue(TT_WORKFLOW, kRunningWorkflow, kCopies, 0) == 3; }))
      << "the parent's count follows the child's";
  uitest::PumpPaints(frame.Frame(), 2);
  uitest::SaveCapture(frame.Frame(), "devices-view-child-copies-typed");
  EXPECT_FALSE(shown.IsModified()) << "the view only shows the parent";

  Script({});
  ClickCentre(inspector->FindWindow(kPropertyManagerSaveId));
  EXPECT_TRUE(m_seen.empty()) << "nothing to tell";
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kStoppedWorkflow, kCopies), "3");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kRunningWorkflow, kCopies), "3") << "child and parent print alike";
  EXPECT_FALSE(Pending(TT_WORKFLOW, kStoppedWorkflow));
  EXPECT_FALSE(Pending(TT_WORKFLOW, kRunningWorkflow));
  EXPECT_FALSE(inspector->IsModified());
  EXPECT_FALSE(shown.IsModified());

  m_frame->Frame()->Raise();
  uitest::PumpPaints(m_frame->Frame(), 2);
  ClickRow(Workflows(kSpareDevice)->GetTree(), 1);
  EXPECT_TRUE(m_seen.empty()) << "the view has nothing to ask about";
  EXPECT_EQ(shown.GetTicketId(), kStoppedWorkflow);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kRunningWorkflow, kCopies), "3");
}

}  // namespace
}  // namespace devices_view_test
