// The device and workspace access of user Anna, clicked as a user does: what the lists show,
// when OK is refused, what OK writes to the server, and a write the server refuses.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "CustomControl/FlatButton.h"
#include "DeliveredEnglish.h"
#include "DeviceManagementDlg/DeviceandPresetManagementDlg.h"
#include "DeviceManagementDlg/DeviceandPresetManagementView.h"
#include "TreeListView/OptionLists.h"
#include "UsersFixture.h"
#include "WorkspaceManagementDlg/WorkspaceManagementDlg.h"
#include "WorkspaceManagementDlg/WorkspaceManagementView.h"

namespace users_test {
namespace {

using Texts = std::vector<std::string>;
using Ids = std::vector<int>;
using Kind = dravix::SimRecord::Kind;
const char kDeviceUsers[] = "Output/Prn/ConnectedUser/ID";
const char kWorkflowUsers[] = "Workflow/ConnectedUser/ID";
const char kNoDeviceMessage[] = "You need to grant access to at least one output device.";
const char kLayoutMessage[] = "Atleast One Tab and One Option for each Tab should be Enabled";

// Common ground for both dialogs: Open starts the client as admin and shows the dialog for Anna, a
// test clicks through its view, and saved results are read from the server rather than from the
// dialog. Dialog is the class under test; it needs GetView() and the constructor used in Open.
template <class Dialog>
class AccessDialogFixture : public UsersFixture {
 protected:
  void TearDown() override {
    // The dialog was given the raw model pointer and has the frame as parent, so it goes before
    // the base fixture is torn down.
    m_dialog.reset();
    UsersFixture::TearDown();
  }
  void Open() {
    StartAsAdmin();
    m_dialog = std::make_unique<Dialog>(m_frame->Frame(), m_Model.get(), kAnna, wxID_ANY, "ACCESS");
    m_dialog->Show();  // which initialises it
    uitest::PumpPaints(m_dialog.get());
  }
  // OK as the user presses it: it writes the choices and ends the dialog.
  void PressOk() {
    // A refused save leaves the dialog shown and fails the check below, so this is for the
    // successful case alone.
    uitest::SendButtonClick(m_dialog->GetView()->GetOkButton());
    EXPECT_FALSE(m_dialog->IsShown());
  }
  // The user ids of the tickets whose key lists Anna.
  std::vector<int> GrantedTo(int type, const char* key) {
    // Asks the server ticket by ticket, so the result shows what was really written; the ids keep
    // the order of ticketIds.
    std::vector<int> granted;
    for (const int id : Server().ticketIds(type)) {
      const std::vector<int> users = ServerIds(type, id, key);
      if (std::find(users.begin(), users.end(), kAnnaUserId) != users.end()) granted.push_back(id);
    }
    return granted;
  }
  // Adds up both record kinds. Taken before and after OK, an equal sum shows that OK sent neither.
  size_t ServerWrites() { return m_Sim.Records(Kind::PutKeys).size() + m_Sim.Records(Kind::Write).size(); }

  std::unique_ptr<Dialog> m_dialog;
};

// ---- devices and workflows

using DeviceAccess = AccessDialogFixture<CDeviceandPresetManagementDlg>;

// The digit before a name is the row's state: 1 for ticked plus 2 for fixed. So 0 is unticked, 1
// ticked, 2 fixed but unticked and 3 fixed and ticked.
const Texts kSeededDevices{"1 Roll printer IP",    "0 Roll printer URL",     "0 Sheet printer file",
                           "0 Sheet printer host", "0 Roll printer spooler", "0 Sheet printer host port"};

TEST_F(DeviceAccess, OpensOnTheFirstDeviceWithTheUsersGrantsScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  CDeviceandPresetManagementView* const view = m_dialog->GetView();
  EXPECT_EQ(Rows(view->GetDeviceList()), kSeededDevices);
  EXPECT_EQ(view->GetSelectedDeviceId(), 1);
  // The default workflow is fixed, granted or not.
  EXPECT_EQ(Rows(view->GetWorkflowList()), (Texts{"2 Proof workflow", "1 Second proof"}));
  // Only one of six devices is ticked, so the box for all of them is off; Proof workflow at 2 is
  // unticked, which keeps the workflow box off too.
  EXPECT_FALSE(view->GetDeviceAccess());
  EXPECT_FALSE(view->GetWorkflowAccess());
  EXPECT_TRUE(view->GetWorkflowList()->IsEnabled());
  EXPECT_TRUE(view->GetOkButton()->IsEnabled());
  EXPECT_FALSE(view->IsMessageShown());
  Capture(m_dialog.get(), "device_management_dialogScreenshot");
}

// One row of the table: the clicks to make and what must hold after them. The texts use the state
// digits of kSeededDevices. The granted ids and modified are compared only when okEnabled is true,
// since a refused case returns before OK is pressed.
struct DeviceCase {
  const char* label;
  std::function<void(CDeviceandPresetManagementView&)> clicks;
  Texts devices;
  Texts workflows;
  bool workflowsEnabled;
  bool okEnabled;
  Ids grantedDevices;
  Ids grantedWorkflows;
  int modified;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the bytes of the struct.
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.label; }

class DeviceAccessCases : public DeviceAccess, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceAccessCases, ListsAfterTheClicksAndWhatOkSaves) {
  const DeviceCase& c = GetParam();
  Open();
  CDeviceandPresetManagementView* const view = m_dialog->GetView();
  // Counted after Open, so writes made while starting and showing the dialog do not enter the
  // comparison.
  const size_t writesBefore = ServerWrites();
  c.clicks(*view);
  EXPECT_EQ(Rows(view->GetDeviceList()), c.devices);
  EXPECT_EQ(Rows(view->GetWorkflowList()), c.workflows);
  EXPECT_EQ(view->GetWorkflowList()->IsEnabled(), c.workflowsEnabled);
  EXPECT_EQ(view->GetOkButton()->IsEnabled(), c.okEnabled);
  EXPECT_EQ(view->IsMessageShown(), !c.okEnabled);
  if (!c.okEnabled) {
    EXPECT_EQ(view->GetMessageLabel()->GetLabel(), kNoDeviceMessage);
    Capture(m_dialog.get(), "device_management_messageScreenshot");
    return;
  }
  PressOk();
  EXPECT_EQ(GrantedTo(TT_OUTPUTDEVICE, kDeviceUsers), c.grantedDevices);
  EXPECT_EQ(GrantedTo(TT_WORKFLOW, kWorkflowUsers), c.grantedWorkflows);
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/DevicePermissions/Modified"), std::to_string(c.modified));
  if (c.modified == 0) {
    // Stricter than comparing values: writing the same grants again would leave them equal but
    // raise the count.
    EXPECT_EQ(ServerWrites(), writesBefore);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Clicks, DeviceAccessCases,
    ::testing::Values(
        DeviceCase{"NoClicksWriteNothing", [](auto&) {}, kSeededDevices, {"2 Proof workflow", "1 Second proof"}, true,
                   true, {1}, {4}, 0},
        // The box of an unselected device shows that device's workflows; the selection stays.
        DeviceCase{"ATickedDeviceGrantsItsDefaultWorkflowUntickingKeepsIt",
                   [](auto& view) {
                     // Ticking the host grants its default, Poster workflow, which is id 2 on the
                     // server. The second click takes the device back but not that workflow, so OK
                     // leaves devices {1} and workflows {2, 4}, with 4 from the seeded grants.
                     ASSERT_TRUE(ClickBox(view.GetDeviceList(), "Sheet printer host"));
                     EXPECT_EQ(Rows(view.GetWorkflowList()), Texts{"3 Poster workflow"});
                     EXPECT_TRUE(view.GetWorkflowAccess());
                     EXPECT_EQ(view.GetSelectedDeviceId(), 1);
                     ASSERT_TRUE(ClickBox(view.GetDeviceList(), "Sheet printer host"));
                   },
                   kSeededDevices, {"3 Poster workflow"}, false, true, {1}, {2, 4}, 1},
        DeviceCase{"WorkflowAccessOffKeepsTheDefault",
                   [](auto& view) {
                     // On grants Proof workflow (1) beside Second proof (4); off takes 4 away and
                     // leaves the fixed default, so the server ends with {1}.
                     UsersFixture::Tick(view.GetWorkflowAccessBox(), true);
                     EXPECT_EQ(Rows(view.GetWorkflowList()), (Texts{"3 Proof workflow", "1 Second proof"}));
                     UsersFixture::Tick(view.GetWorkflowAccessBox(), false);
                   },
                   kSeededDevices, {"3 Proof workflow", "0 Second proof"}, true, true, {1}, {1}, 1},
        DeviceCase{"ADeviceWithoutWorkflows",
                   [](auto& view) {
                     // A click on the name selects the device without ticking it. With no
                     // workflows to list the box reads as ticked, and as no grant changed,
                     // modified stays 0 and nothing is written.
                     ASSERT_TRUE(ClickName(view.GetDeviceList(), "Roll printer URL"));
                     EXPECT_EQ(view.GetSelectedDeviceId(), 2);
                     EXPECT_TRUE(view.GetWorkflowAccess());
                   },
                   kSeededDevices, {}, false, true, {1}, {4}, 0},
        DeviceCase{"DeviceAccessOnGrantsAllWithTheirDefaults",
                   [](auto& view) { UsersFixture::Tick(view.GetDeviceAccessBox(), true); },
                   {"1 Roll printer IP", "1 Roll printer URL", "1 Sheet printer file", "1 Sheet printer host",
                    "1 Roll printer spooler", "1 Sheet printer host port"},
                   {"3 Proof workflow", "1 Second proof"}, true, true, {1, 2, 3, 4, 5, 6}, {1, 2, 4}, 1},
        DeviceCase{"DeviceAccessOffRefusesOk",
                   [](auto& view) {
                     // The first tick grants every device and its default workflow; the second
                     // clears the devices alone, so Proof workflow still shows 3 while its list is
                     // disabled and OK is refused.
                     UsersFixture::Tick(view.GetDeviceAccessBox(), true);
                     UsersFixture::Tick(view.GetDeviceAccessBox(), false);
                   },
                   {"0 Roll printer IP", "0 Roll printer URL", "0 Sheet printer file", "0 Sheet printer host",
                    "0 Roll printer spooler", "0 Sheet printer host port"},
                   {"3 Proof workflow", "1 Second proof"}, false, false, {}, {}, 0},
        // The message goes as soon as one device is granted again.
        DeviceCase{"GrantingADeviceAgainAllowsOk",
                   [](auto& view) {
                     UsersFixture::Tick(view.GetDeviceAccessBox(), false);
                     EXPECT_TRUE(view.IsMessageShown());
                     // Device 3 lists no workflows, so it adds none: workflow 4 from the seeded
                     // grants stays the only one.
                     ASSERT_TRUE(ClickBox(view.GetDeviceList(), "Sheet printer file"));
                   },
                   {"0 Roll printer IP", "0 Roll printer URL", "1 Sheet printer file", "0 Sheet printer host",
                    "0 Roll printer spooler", "0 Sheet printer host port"},
                   {}, true, true, {3}, {4}, 1}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST_F(DeviceAccess, AGrantTheServerRefusesKeepsTheDialogOpenWithTheChoices) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  CDeviceandPresetManagementView* const view = m_dialog->GetView();
  ASSERT_TRUE(ClickBox(view->GetDeviceList(), "Sheet printer file"));
  const Texts clicked = Rows(view->GetDeviceList());
  // From here until clearFaults the server refuses writes to output device tickets with access
  // denied.
  Server().failCommand("write:" + std::to_string(TT_OUTPUTDEVICE), COMERR_ACCESS_DENIED);
  // Sent directly, as PressOk expects the dialog to close.
  uitest::SendButtonClick(view->GetOkButton());
  EXPECT_TRUE(m_dialog->IsShown()) << "not closed as on success";
  EXPECT_EQ(view->GetMessageLabel()->GetLabel(), "The server refused the changes: access denied. They were not saved.");
  EXPECT_EQ(Rows(view->GetDeviceList()), clicked) << "the choice is kept";
  EXPECT_EQ(GrantedTo(TT_OUTPUTDEVICE, kDeviceUsers), Ids{1}) << "read back from the server";
  uitest::PumpPaints(m_dialog.get());
  Capture(m_dialog.get(), "device_management_refusedScreenshot");

  Server().clearFaults();
  // No further click is made: the grant for device 3 is saved from the choices the dialog kept,
  // beside the seeded device 1.
  PressOk();
  EXPECT_EQ(GrantedTo(TT_OUTPUTDEVICE, kDeviceUsers), (Ids{1, 3}));
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/DevicePermissions/Modified"), "1");
}

// ---- workspace tabs and options

struct Tab {
  int id;
  const char* name;
  int product;
  int visible;
  int canBeHidden;
};
struct Option {
  int id;
  const char* name;
  int tab;
  int visible;
  int canBeHidden;
};
struct Layout {
  std::vector<Tab> tabs;
  std::vector<Option> options;
};

// File cannot be hidden, nor its first option; Color hides its second option. The server
// client's own group (product 1) is not listed.
Layout BaseLayout() {
  return {
      {{1651, "File", 2, 1, 0}, {1652, "Layout", 2, 1, 1}, {1654, "Color", 2, 1, 1}, {1551, "Qorvik_FILE", 1, 1, 0}},
      {{3001, "Source file", 1651, 1, 0},
       {3002, "Warnings", 1651, 1, 1},
       {3101, "Nesting", 1652, 1, 1},
       {3301, "Adjustment", 1654, 1, 1},
       {3302, "Management", 1654, 0, 1}}};
}

class WorkspaceAccess : public AccessDialogFixture<CWorkspaceManagementDlg> {
 protected:
  // Turns the rows of the layout into the parallel columns the server stores: index i of each
  // group key belongs to one tab, index i of each subgroup key to one option. One push per row and
  // column keeps the lengths equal, without which the view lists nothing.
  void SeedLayout(const Layout& layout) {
    std::vector<int> ids, products, visible, hidden, optionIds, groups, optionVisible, optionHidden, expanded;
    std::vector<std::string> names, optionNames;
    for (const Tab& t : layout.tabs) {
      ids.push_back(t.id);
      names.push_back(t.name);
      products.push_back(t.product);
      visible.push_back(t.visible);
      hidden.push_back(t.canBeHidden);
    }
    for (const Option& o : layout.options) {
      optionIds.push_back(o.id);
      optionNames.push_back(o.name);
      groups.push_back(o.tab);
      optionVisible.push_back(o.visible);
      optionHidden.push_back(o.canBeHidden);
      expanded.push_back(1);
    }
    SetNumbers(TT_USER, kAnna, "workspace/group/id", ids);
    SetTexts(TT_USER, kAnna, "workspace/group/name", names);
    SetNumbers(TT_USER, kAnna, "workspace/group/productid", products);
    SetNumbers(TT_USER, kAnna, "workspace/group/visible/admin", visible);
    // The user's own column starts with the same values as the admin's, so a save that touched it
    // would show as a difference.
    SetNumbers(TT_USER, kAnna, "workspace/group/visible/user", visible);
    SetNumbers(TT_USER, kAnna, "workspace/group/canbehidden", hidden);
    SetNumbers(TT_USER, kAnna, "workspace/subgroup/id", optionIds);
    SetTexts(TT_USER, kAnna, "workspace/subgroup/name", optionNames);
    SetNumbers(TT_USER, kAnna, "workspace/subgroup/group/id", groups);
    SetNumbers(TT_USER, kAnna, "workspace/subgroup/visible/admin", optionVisible);
    SetNumbers(TT_USER, kAnna, "workspace/subgroup/visible/user", optionVisible);
    SetNumbers(TT_USER, kAnna, "workspace/subgroup/canbehidden", optionHidden);
    SetNumbers(TT_USER, kAnna, "workspace/subgroup/expanded", expanded);
  }
  void Open(const Layout& layout) {
    // Has to come first: opening the dialog reads the layout and selects its first tab.
    SeedLayout(layout);
    AccessDialogFixture::Open();
  }
  CWorkspaceManagementView* View() { return m_dialog->GetView(); }
  // The layout is refused: OK off and the warning shown, or neither.
  void ExpectRefused(bool refused) {
    EXPECT_EQ(View()->GetOkButton()->IsEnabled(), !refused);
    EXPECT_EQ(View()->IsMessageShown(), refused);
    if (refused) {
      EXPECT_EQ(View()->GetMessageLabel()->GetLabel(), kLayoutMessage);
    }
  }
};

TEST_F(WorkspaceAccess, OpensOnTheFirstTabWithTheStoredVisibilityScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open(BaseLayout());
  // The view upper-cases the names. FILE shows 3 because it is visible and cannot be hidden, and
  // the fourth seeded group, Qorvik_FILE, is absent.
  EXPECT_EQ(Rows(View()->GetTabList()), (Texts{"3 FILE", "1 LAYOUT", "1 COLOR"}));
  EXPECT_EQ(Rows(View()->GetOptionList()), (Texts{"3 SOURCE FILE", "1 WARNINGS"}));
  EXPECT_EQ(View()->GetSelectedTabId(), 1651);
  EXPECT_TRUE(View()->GetTabsValue());
  EXPECT_TRUE(View()->GetOptionsValue());
  ExpectRefused(false);
  Capture(m_dialog.get(), "workspace_management_dialogScreenshot");

  // Selecting COLOR swaps the option list; MANAGEMENT is stored as 0, so the box for all options
  // goes off.
  ASSERT_TRUE(ClickName(View()->GetTabList(), "COLOR"));
  EXPECT_EQ(Rows(View()->GetOptionList()), (Texts{"1 ADJUSTMENT", "0 MANAGEMENT"}));
  EXPECT_FALSE(View()->GetOptionsValue());
}

// One row of the table: a change to the base layout, the clicks, and the lists and verdict
// expected after them. OK is not pressed in these cases; saving is tested further down.
struct WorkspaceCase {
  const char* label;
  std::function<void(Layout&)> layout;
  std::function<void(CWorkspaceManagementView&)> clicks;
  Texts tabs;
  Texts options;
  bool refused;
};

void PrintTo(const WorkspaceCase& c, std::ostream* os) { *os << c.label; }

class WorkspaceAccessCases : public WorkspaceAccess, public ::testing::WithParamInterface<WorkspaceCase> {};

TEST_P(WorkspaceAccessCases, ListsAndValidityAfterTheClicks) {
  const WorkspaceCase& c = GetParam();
  Layout layout = BaseLayout();
  // BaseLayout returns a fresh copy, so a case can change it without affecting the next; the
  // change has to be made before Open seeds the server.
  c.layout(layout);
  Open(layout);
  c.clicks(*View());
  EXPECT_EQ(Rows(View()->GetTabList()), c.tabs);
  EXPECT_EQ(Rows(View()->GetOptionList()), c.options);
  ExpectRefused(c.refused);
  if (c.refused) Capture(m_dialog.get(), "workspace_management_warningScreenshot");
}

// A callable that does nothing, since the test calls layout in every case and an empty
// std::function would throw.
const auto kNoChange = [](Layout&) {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Clicks, WorkspaceAccessCases,
    ::testing::Values(
        // A tab that cannot hide stays, ticked and fixed, and keeps the layout valid.
        WorkspaceCase{"TabsOffKeepsAFixedTab", kNoChange,
                      [](auto& view) { UsersFixture::Tick(view.GetTabsBox(), false); },
                      {"3 FILE", "0 LAYOUT", "0 COLOR"}, {"3 SOURCE FILE", "1 WARNINGS"}, false},
        WorkspaceCase{"TabsOffWithoutAFixedTabIsRefused", [](Layout& l) { l.tabs[0].canBeHidden = 1; },
                      [](auto& view) { UsersFixture::Tick(view.GetTabsBox(), false); },
                      {"0 FILE", "0 LAYOUT", "0 COLOR"}, {"3 SOURCE FILE", "1 WARNINGS"}, true},
        // Options all hidden refuse the layout, also in a tab that is hidden itself.
        WorkspaceCase{"HiddenOptionsEvenOfAHiddenTab", kNoChange,
                      [](auto& view) {
                        // ADJUSTMENT was the one visible option of COLOR, so unticking it leaves
                        // the flags 0, 0 and refuses the layout. Hiding COLOR afterwards does not
                        // lift that, as CheckValidState looks at hidden tabs too.
                        ASSERT_TRUE(ClickName(view.GetTabList(), "COLOR"));
                        ASSERT_TRUE(ClickBox(view.GetOptionList(), "ADJUSTMENT"));
                        ASSERT_TRUE(ClickBox(view.GetTabList(), "COLOR"));
                        EXPECT_FALSE(view.GetOptionList()->IsEnabled());
                        EXPECT_FALSE(view.GetTabsValue());
                      },
                      {"3 FILE", "1 LAYOUT", "0 COLOR"}, {"0 ADJUSTMENT", "0 MANAGEMENT"}, true},
        // A stored layout that is invalid is silent until the first click.
        WorkspaceCase{"ATabWithoutOptionsAtTheFirstClick",
                      [](Layout& l) { l.tabs.push_back({1655, "Printer", 2, 1, 1}); },
                      [](auto& view) {
                        // Printer has no options, so the layout is invalid from the start, but
                        // opening does not run CheckValidState.
                        EXPECT_FALSE(view.IsMessageShown());
                        EXPECT_TRUE(view.GetOkButton()->IsEnabled());
                        // Any tick would do: the click runs the check, which fails on PRINTER.
                        // FILE itself still passes, as SOURCE FILE stays shown.
                        ASSERT_TRUE(ClickBox(view.GetOptionList(), "WARNINGS"));
                      },
                      {"3 FILE", "1 LAYOUT", "1 COLOR", "1 PRINTER"}, {"3 SOURCE FILE", "0 WARNINGS"}, true},
        // The box of an unselected tab decides the option list by that tab.
        WorkspaceCase{"UntickingATabDisablesTheOptionsTickingEnables", kNoChange,
                      [](auto& view) {
                        // FILE stays selected throughout, so the options being switched off and on
                        // are those of FILE while LAYOUT is toggled.
                        ASSERT_TRUE(ClickBox(view.GetTabList(), "LAYOUT"));
                        EXPECT_FALSE(view.GetOptionList()->IsEnabled());
                        EXPECT_FALSE(view.GetTabsValue());
                        ASSERT_TRUE(ClickBox(view.GetTabList(), "LAYOUT"));
                        EXPECT_TRUE(view.GetOptionList()->IsEnabled());
                        EXPECT_TRUE(view.GetTabsValue());
                      },
                      {"3 FILE", "1 LAYOUT", "1 COLOR"}, {"3 SOURCE FILE", "1 WARNINGS"}, false},
        WorkspaceCase{"OptionsOffKeepsTheFixedOne", kNoChange,
                      [](auto& view) { UsersFixture::Tick(view.GetOptionsBox(), false); },
                      {"3 FILE", "1 LAYOUT", "1 COLOR"}, {"3 SOURCE FILE", "0 WARNINGS"}, false}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST_F(WorkspaceAccess, SaveChangesWritesOnlyWhatWasClicked) {
  Open(BaseLayout());
  const size_t writes = ServerWrites();
  PressOk();
  EXPECT_EQ(ServerWrites(), writes) << "no clicks write nothing";
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Workspace/Modified"), "0");

  // OK ended the first dialog; the new one has its own presenter and starts with no pending
  // choices.
  m_dialog = std::make_unique<CWorkspaceManagementDlg>(m_frame->Frame(), m_Model.get(), kAnna, wxID_ANY, "ACCESS");
  m_dialog->Show();
  uitest::PumpPaints(m_dialog.get());
  ASSERT_TRUE(ClickBox(View()->GetOptionList(), "WARNINGS"));
  ASSERT_TRUE(ClickBox(View()->GetTabList(), "COLOR"));
  PressOk();
  // In seeded order 3001, 3002, 3101, 3301, 3302: WARNINGS is the second and goes from 1 to 0, and
  // MANAGEMENT was 0 already.
  EXPECT_EQ(ServerIds(TT_USER, kAnna, "workspace/subgroup/visible/admin"), (Ids{1, 0, 1, 1, 0}));
  // COLOR, third in the column, goes to 0. The fourth entry is the unlisted product 1 group, which
  // has to keep its value.
  EXPECT_EQ(ServerIds(TT_USER, kAnna, "workspace/group/visible/admin"), (Ids{1, 1, 0, 1}));
  EXPECT_EQ(ServerIds(TT_USER, kAnna, "workspace/subgroup/visible/user"), (Ids{1, 1, 1, 1, 0})) << "not the user's";
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Workspace/Modified"), "1");
}

TEST_F(WorkspaceAccess, ALayoutTheServerRefusesKeepsTheDialogOpenWithTheChoices) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open(BaseLayout());
  ASSERT_TRUE(ClickBox(View()->GetTabList(), "COLOR"));
  // Layout and modified flag both lie on the user ticket, so this one fault refuses both writes.
  Server().failCommand("write:" + std::to_string(TT_USER), COMERR_ACCESS_DENIED);
  uitest::SendButtonClick(View()->GetOkButton());
  EXPECT_TRUE(m_dialog->IsShown()) << "not closed as on success";
  EXPECT_EQ(View()->GetMessageLabel()->GetLabel(),
            "The server refused the changes: access denied. They were not saved.");
  EXPECT_EQ(Rows(View()->GetTabList()), (Texts{"3 FILE", "1 LAYOUT", "0 COLOR"})) << "the choice is kept";
  // Still the four seeded values: the list above shows the choice, but the server has not taken
  // it.
  EXPECT_EQ(ServerIds(TT_USER, kAnna, "workspace/group/visible/admin"), (Ids{1, 1, 1, 1})) << "read back";
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Workspace/Modified"), "0");
  uitest::PumpPaints(m_dialog.get());
  Capture(m_dialog.get(), "workspace_management_refusedScreenshot");

  Server().clearFaults();
  // The presenter still has COLOR pending as 0, so a second OK without a new click writes it and
  // sets the modified flag.
  PressOk();
  EXPECT_EQ(ServerIds(TT_USER, kAnna, "workspace/group/visible/admin"), (Ids{1, 1, 0, 1}));
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Workspace/Modified"), "1");
}

}  // namespace
}  // namespace users_test
