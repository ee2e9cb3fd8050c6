// The workflow-preset context menu and the commands a list of workflow presets runs, on a
// logged-in model over the seeded simulated server: every command's effect on the server's
// tickets, the null model, and a pick in the menu reaching the analytics and then the owner.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <custom_control/ModalSeam.h>
#include <wx/panel.h>

#include "CustomControl/AnalyticsManager.h"
#include "MenuCommands/Copy2PrinterPresetCommand.h"
#include "MenuCommands/DeviceListCommand.h"
#include "MenuCommands/DuplicatePresetCommand.h"
#include "MenuCommands/RenamePresetCommand.h"
#include "MenuCommands/SaveAsTemplatePresetCommand.h"
#include "MenuCommands/WorkFlowPresetMenu_Factory.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"
#include "PrinterPageFixture.h"

namespace printer_page_test {
namespace {

namespace rec = NelbyAnalytics::record;

constexpr int kDevice = 1;
constexpr int kDefaultWorkflow = 1;     // the seed's default of device 1
constexpr int kNonDefaultWorkflow = 6;  // on device 1, not the default
constexpr int kOperator = 7;            // the simulated server's id of the test's user

// Runs a command as the list's executor does: model, execute, release.
void RunCommand(IPresetCommand* command, IModel* model) {
  // The model has to be set before Execute, which works on it. Release gives up the command
  // created with new, so it must not be used afterwards; results reach the caller through the
  // pointers given to its constructor.
  command->SetModel(model);
  command->Execute();
  command->Release();
}

class PresetCommands : public PrinterPageFixture {
 protected:
  void SetUp() override {
    PrinterPageFixture::SetUp();
    SetText(TT_WORKFLOW, kNonDefaultWorkflow, "Workflow/Name", "Other");
    SetInt(TT_WORKFLOW, kNonDefaultWorkflow, "Workflow/ConnectedPrinter/ID", kDevice);
    SetInt(TT_WORKFLOW, kNonDefaultWorkflow, "Workflow/MediaPresetId", 1);
    // Workflow 6 is explicitly not the default, so the test that moves the default starts from
    // workflow 1 having it.
    SetInt(TT_WORKFLOW, kNonDefaultWorkflow, "Workflow/Default", 0);
    // The test's user works on the first three devices.
    for (const int device : {1, 2, 3})
      SetNumbers(TT_OUTPUTDEVICE, device, "Output/Prn/ConnectedUser/ID", std::vector<int>{1, 2, kOperator});
    // The texts differ from their keys, so a menu that showed the bare key would fail.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"Rename", "Rename preset"}, {"Delete", "Delete preset"}, {"Duplicate verb", "Duplicate preset"},
             {"Save as Template", "Save as a template"}, {"Set as Default", "Make default"},
             {"Copy to Printer", "Copy to another printer"}})
      Translate(key, text);
  }
  // Reads the simulated server rather than the client's model, so it counts what has really
  // arrived there. The ids are compared as text because ServerValue returns text.
  std::vector<int> WorkflowsOn(int device) {
    std::vector<int> ids;
    for (const int id : Server().ticketIds(TT_WORKFLOW))
      if (ServerValue(TT_WORKFLOW, id, "Workflow/ConnectedPrinter/ID") == std::to_string(device)) ids.push_back(id);
    return ids;
  }
};

TEST_F(PresetCommands, RenamingSeveralNumbersAllButTheFirst) {
  // The ids have gaps on purpose: the number added to a name follows the position in the list, not
  // the id. Positions 0, 1 and 2 give Poster, Poster1 and Poster2.
  for (const int id : {7, 9, 12}) {
    SetText(TT_WORKFLOW, id, "Workflow/Name", "Draft " + std::to_string(id));
    SetInt(TT_WORKFLOW, id, "Workflow/ConnectedPrinter/ID", 4);
  }
  StartModel();
  RunCommand(new CRenamePresetCommand({7, 9, 12}, "Poster"), m_Model.get());
  // The server's values hold texts in single quotes and numbers without. The name query further
  // down gives the bare text.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 7, "Workflow/Name"), "'Poster'");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 9, "Workflow/Name"), "'Poster1'");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 12, "Workflow/Name"), "'Poster2'");

  wxString name = "unchanged";
  RunCommand(new CGetPresetNameCommand(9, &name), m_Model.get());
  EXPECT_EQ(name, "Poster1");
}

TEST_F(PresetCommands, SetAsDefaultMovesTheDefaultOfThatPrinter) {
  StartModel();
  // Both tickets are checked: giving workflow 6 the default has to take it from workflow 1, as
  // they share device 1.
  RunCommand(new CSetAsDefaultPresetCommand(kDevice, kNonDefaultWorkflow), m_Model.get());
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kNonDefaultWorkflow, "Workflow/Default"), "1");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kDefaultWorkflow, "Workflow/Default"), "0");
  // The printer id comes first: another printer's id changes nothing.
  RunCommand(new CSetAsDefaultPresetCommand(4, kDefaultWorkflow), m_Model.get());
  // Workflow 1 is not on printer 4, so the request has no effect and workflow 6 keeps the default.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kNonDefaultWorkflow, "Workflow/Default"), "1");
}

TEST_F(PresetCommands, TheDefaultQueryStopsAtTheFirstDefaultAndClearsItsFlag) {
  StartModel();
  struct Case {
    std::vector<int> ids;
    bool expected;
  };
  // The default counts in either position. An empty list and the unknown id 999 both give false.
  const Case cases[] = {{{}, false},
                        {{kNonDefaultWorkflow}, false},
                        {{kDefaultWorkflow, kNonDefaultWorkflow}, true},
                        {{kNonDefaultWorkflow, kDefaultWorkflow}, true},
                        {{999}, false}};
  for (const auto& [ids, expected] : cases) {
    // The flag starts as the opposite of the expected result, so a command that never writes it
    // fails in each case.
    bool hasDefault = !expected;
    RunCommand(new CWorkflowPresetListHasDefaultCommand(ids, &hasDefault), m_Model.get());
    EXPECT_EQ(hasDefault, expected) << ids.size();
  }
  // Starts as true, so false afterwards proves that the command clears the flag before it needs
  // the model.
  bool withoutModel = true;
  RunCommand(new CWorkflowPresetListHasDefaultCommand({kDefaultWorkflow}, &withoutModel), nullptr);
  EXPECT_FALSE(withoutModel) << "cleared even without a model";
}

TEST_F(PresetCommands, TheDeviceListAppendsTheUsersDevicesWithTheirNames) {
  StartModel();
  std::vector<int> expectedIds;
  // The expected ids come from the model itself, so the test holds whatever devices the seed gives
  // the user.
  m_Model->GetDeviceIDsOfCurrentUser(expectedIds);
  ASSERT_FALSE(expectedIds.empty());
  // Both lists start with one entry to show what is kept. With devices 1, 2 and 3 the ids become
  // 99, 1, 2, 3 and the names Kept followed by four names, as 99 gets one too. The lists stay
  // parallel only if both are passed in empty.
  std::vector<int> ids{99};
  std::vector<wxString> names{"Kept"};
  RunCommand(new CDeviceListCommand(&ids, &names), m_Model.get());
  ASSERT_EQ(ids.size(), expectedIds.size() + 1);
  EXPECT_EQ(ids.front(), 99);
  EXPECT_TRUE(std::equal(expectedIds.begin(), expectedIds.end(), ids.begin() + 1));
  // One name for every id the list then holds, after the names it had.
  ASSERT_EQ(names.size(), ids.size() + 1);
  EXPECT_EQ(names.front(), "Kept");
  // The names are shifted by one against the ids because of the entry they started with.
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(names[i + 1], m_Model->GetDeviceName(ids[i])) << ids[i];
  EXPECT_EQ(names.back(), m_Model->GetDeviceName(expectedIds.back()));
  EXPECT_FALSE(names.back().empty());
}

TEST_F(PresetCommands, DuplicatesAndTemplatesAreMadeOnTheServer) {
  StartModel();
  // Workflow 2's copy is expected on device 4, so only that device is counted.
  const std::vector<int> before = WorkflowsOn(4);
  RunCommand(new CDuplicatePresetCommand({2}), m_Model.get());
  EXPECT_EQ(WorkflowsOn(4).size(), before.size() + 1);

  const std::vector<int> templatesBefore = Server().ticketIds(TT_WORKFLOWTEMPLATE);
  RunCommand(new CSaveAsTemplatePresetCommand({kDefaultWorkflow}, "Banner template", "For banners"), m_Model.get());
  const std::vector<int> templates = Server().ticketIds(TT_WORKFLOWTEMPLATE);
  ASSERT_EQ(templates.size(), templatesBefore.size() + 1);
  // The new template is taken to be the last id listed, which the size check before it makes sure
  // exists.
  const int made = templates.back();
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, made, "Workflow/Name"), "'Banner template'");
}

TEST_F(PresetCommands, WithoutAModelNoCommandTouchesTheServer) {
  StartModel();
  // Drops the records made while the model started, so the check for writes below sees only what
  // the commands do.
  m_Sim.Server().clearRecords();
  const size_t workflows = Server().ticketIds(TT_WORKFLOW).size();
  wxString name = "unchanged";
  std::vector<int> ids;
  std::vector<wxString> names;
  // Functions rather than finished commands, because RunCommand releases what it gets. The query
  // for a default is not among them: it writes its flag even without a model.
  const std::vector<std::function<IPresetCommand*()>> commands = {
      [] { return new CRenamePresetCommand({kNonDefaultWorkflow}, "Renamed"); },
      [] { return new CSetAsDefaultPresetCommand(kDevice, kNonDefaultWorkflow); },
      [] { return new CDuplicatePresetCommand({kNonDefaultWorkflow}); },
      [] { return new CSaveAsTemplatePresetCommand({kNonDefaultWorkflow}, "T", "D"); },
      [] { return new CCopy2PrinterPresetCommand("", {kNonDefaultWorkflow}, 3); },
      [&] { return new CGetPresetNameCommand(kNonDefaultWorkflow, &name); },
      [&] { return new CDeviceListCommand(&ids, &names); },
  };
  for (const auto& make : commands) RunCommand(make(), nullptr);
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::Write).empty());
  // Checks the tickets as well as the write records, so a copy made or a name changed would show
  // in either.
  EXPECT_EQ(Server().ticketIds(TT_WORKFLOW).size(), workflows);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kNonDefaultWorkflow, "Workflow/Name"), "'Other'");
  EXPECT_EQ(name, "unchanged");
  EXPECT_TRUE(ids.empty());
  EXPECT_TRUE(names.empty());
}

// Needs neither model nor server, so it runs without the fixture.
TEST(WorkFlowPresetMenu, ItemsInOrderWithTranslatedTexts) {
  CWorkFlowPresetMenu menu;
  std::vector<int> ids;
  // A separator is entered as 0, which makes its place in the order visible: five commands, the
  // separator, then the submenu.
  for (const wxMenuItem* item : menu.GetMenuItems()) ids.push_back(item->IsSeparator() ? 0 : item->GetId());
  ASSERT_EQ(ids.size(), 7u);
  // The submenu's own id is left out of the comparison; the next check asks only for its kind.
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 6), (std::vector<int>{3551, 3552, 3553, 3554, 3555, 0}));
  EXPECT_TRUE(menu.GetMenuItems()[6]->IsSubMenu());
  EXPECT_EQ(menu.GetCopyToPrinterItem()->GetSubMenu(), menu.GetCopyToPrinterMenu());

  // An entry's id is 9550 plus the device id, so devices 3 and 12 become 9553 and 9562. The pick
  // can be turned back into a device that way.
  menu.SetCopyToPrinterItems({3, 12}, {"Sheet printer file", "Flatbed"});
  const wxMenuItem* const sheet = menu.GetCopyToPrinterMenu()->FindItem(9553);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetItemLabelText(), "Sheet printer file");
  EXPECT_NE(menu.GetCopyToPrinterMenu()->FindItem(9562), nullptr);

  const std::vector<std::tuple<int, std::function<void(bool)>>> switches = {
      {3551, [&](bool on) { menu.EnableRename(on); }},       {3552, [&](bool on) { menu.EnableDelete(on); }},
      {3553, [&](bool on) { menu.EnableDuplicate(on); }},    {3554, [&](bool on) { menu.EnableSaveAsTemplate(on); }},
      {3555, [&](bool on) { menu.EnableSetAsDefault(on); }},
  };
  // Each switch is tried while the others are on, so one wired to the wrong item shows up as a
  // disabled neighbour.
  for (const auto& [id, enable] : switches) {
    enable(false);
    EXPECT_FALSE(menu.FindItem(id)->IsEnabled()) << id;
    for (const int other : {3551, 3552, 3553, 3554, 3555}) {
      if (other != id) {
        EXPECT_TRUE(menu.FindItem(other)->IsEnabled()) << id << " left " << other;
      }
    }
    enable(true);
    EXPECT_TRUE(menu.FindItem(id)->IsEnabled()) << id;
  }
  menu.EnableCopyToPrinter(false);
  EXPECT_FALSE(menu.GetCopyToPrinterItem()->IsEnabled());
  menu.EnableCopyToPrinter(true);
  EXPECT_TRUE(menu.GetCopyToPrinterItem()->IsEnabled());
}

// Uses the fixture because its SetUp enters the translations; they have to be there before the
// menu is built.
TEST_F(PresetCommands, TheMenusTextsComeFromTheDictionary) {
  CWorkFlowPresetMenu menu;
  const std::vector<std::tuple<int, wxString>> texts = {{3551, "Rename preset"},      {3552, "Delete preset"},
                                                        {3553, "Duplicate preset"},   {3554, "Save as a template"},
                                                        {3555, "Make default"}};
  for (const auto& [id, text] : texts) EXPECT_EQ(menu.FindItem(id)->GetItemLabelText(), text) << id;
  EXPECT_EQ(menu.GetCopyToPrinterItem()->GetItemLabelText(), "Copy to another printer");
}

TEST(WorkFlowPresetMenu, CopyToPrinterNeedsADevice) {
  CWorkFlowPresetMenu before;
  // Enabling has no effect while the submenu has no device, whether the items were never set or
  // set from empty lists.
  before.EnableCopyToPrinter(true);
  EXPECT_FALSE(before.GetCopyToPrinterItem()->IsEnabled()) << "no items yet";
  CWorkFlowPresetMenu empty;
  empty.SetCopyToPrinterItems({}, {});
  EXPECT_EQ(empty.GetCopyToPrinterMenu()->GetMenuItemCount(), 0u);
  EXPECT_FALSE(empty.GetCopyToPrinterItem()->IsEnabled());
  empty.EnableCopyToPrinter(true);
  EXPECT_FALSE(empty.GetCopyToPrinterItem()->IsEnabled());
}

// The list's sequence: the devices without its own printer in the submenu, a pick of device 3,
// the report to the analytics and the copy the owner then makes.
TEST_F(PresetCommands, APickOfDevice3IsReportedThenCopiesTheSelectionThere) {
  StartModel();
  // Analytics are stopped and the recorded events cleared, so the single event expected below can
  // only come from this pick.
  AnalyticsManager::Shutdown();
  rec::Clear();
  uitest::TestFrame frame;
  const std::vector<int> selected = {kDefaultWorkflow, kNonDefaultWorkflow};
  std::vector<int> handled;
  // Plays the owner of the menu: it notes each pick and makes the copy itself, as the menu only
  // reports what was chosen.
  frame.Panel()->Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
    handled.push_back(event.GetId());
    // The fixed commands have ids below the base and are only noted. For a copy the base is taken
    // off again, so 9553 gives device 3.
    if (event.GetId() < kWorkflowCopyToPrinterBase) return;
    const int target = event.GetId() - kWorkflowCopyToPrinterBase;
    RunCommand(new CCopy2PrinterPresetCommand(wxEmptyString, selected, target), m_Model.get());
  });

  CWorkFlowPresetMenu menu;
  std::vector<int> devices;
  std::vector<wxString> names;
  RunCommand(new CDeviceListCommand(&devices, &names), m_Model.get());
  // Equal sizes because both lists were passed in empty; the erase below relies on the same index
  // meaning the same device in both.
  ASSERT_EQ(devices.size(), names.size());
  const auto own = std::find(devices.begin(), devices.end(), kDevice);
  ASSERT_NE(own, devices.end());
  // The name goes first: erasing from the devices invalidates the iterator from which the index is
  // worked out.
  names.erase(names.begin() + (own - devices.begin()));
  devices.erase(own);
  menu.SetCopyToPrinterItems(devices, names);
  menu.EnableCopyToPrinter(true);
  EXPECT_EQ(menu.GetCopyToPrinterMenu()->FindItem(9550 + kDevice), nullptr) << "the list's own printer";
  const wxMenuItem* const third = menu.GetCopyToPrinterMenu()->FindItem(9553);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->GetItemLabelText(), m_Model->GetDeviceName(3));
  EXPECT_TRUE(menu.GetCopyToPrinterItem()->IsEnabled());

  const std::vector<int> before = WorkflowsOn(3);
  // Answers the popup with 9553 instead of showing it and waiting for a user. The previous handler
  // is put back right after, so it does not affect other tests.
  const PopupMenuHandler previous = SetPopupMenuHandler([](wxMenu&) { return 9553; });
  ShowPopupMenu(*frame.Panel(), menu, wxPoint(10, 10));
  SetPopupMenuHandler(previous);
  uitest::Pump();

  // The report may arrive later than the pick, so the test waits for it before it reads the
  // events.
  ASSERT_TRUE(rec::WaitForEvents(1, 5000));
  const std::vector<rec::Call> events = rec::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].properties.at("ID"), "9553");
  EXPECT_EQ(handled, std::vector<int>{9553}) << "the owner gets the pick after the menu";
  const std::vector<int> after = WorkflowsOn(3);
  // Both selected workflows are copied, so device 3 gains exactly two.
  ASSERT_EQ(after.size(), before.size() + 2);
  // The copies are the ids that were not on device 3 before. Their names are sorted so that the
  // order of copying does not matter.
  std::vector<std::string> copied;
  for (const int id : after)
    if (std::find(before.begin(), before.end(), id) == before.end())
      copied.push_back(ServerValue(TT_WORKFLOW, id, "Workflow/Name"));
  std::sort(copied.begin(), copied.end());
  EXPECT_EQ(copied, (std::vector<std::string>{"'Other'", "'Proof workflow'"}));
  // Leaves no running analytics and no events behind for the tests that follow.
  AnalyticsManager::Shutdown();
  rec::Clear();
}

}  // namespace
}  // namespace printer_page_test
