// Renames, defaults, templates, name checks, copies and moves of workflows and media presets,
// through the model against the seeded server. Every write here goes to the server at once.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"

namespace {

class ModelPresets : public ServerFamiliesFixture {
 protected:
  // Takes the last id of the type's list, so it relies on new tickets being listed last. The type
  // must have at least one ticket, since back() on an empty vector is undefined.
  int NewestTicket(int type) { return Server().ticketIds(type).back(); }
};

TEST_F(ModelPresets, RenamesGoToTheServerAtOnceWithTheirCaseRules) {
  // "Admin" is the name that is later changed in letter case only, and "Boss" on user 3 is the one
  // that user 1 later collides with.
  SetText(TT_USER, 1, "User/Name", "Admin");
  SetText(TT_USER, 3, "User/Name", "Boss");
  MakeOperatorAdministrator();
  StartModel();
  // Without this, writes made while the model starts could be counted as writes of the renames
  // below.
  m_Sim.Server().clearRecords();

  // Devices and users keep a name that differs only in letter case.
  m_Model->ChangeDeviceName(1, "ROLL PRINTER IP");
  m_Model->ChangeUserName(1, "ADMIN");
  // These two calls repeat the present name exactly, letter case included. For workflows and media
  // presets a change of case alone would be written, as the table below shows.
  m_Model->ChangeWorkflowName(2, "Poster workflow");
  m_Model->ChangeMediaPresetName(3, "Poster paper A2");
  // One sum covers all four tickets: the counts cannot be negative, so zero means that none of
  // them was written.
  EXPECT_EQ(WritesTo(TT_OUTPUTDEVICE, 1) + WritesTo(TT_USER, 1) + WritesTo(TT_WORKFLOW, 2) +
                WritesTo(TT_MEDIAPRESET, 3),
            0u);

  // Workflows and media presets take it; every new name is made unique.
  const std::tuple<std::function<void()>, int, int, const char*, const char*> cases[] = {
      {[&] { m_Model->ChangeDeviceName(1, "Roll printer URL"); }, TT_OUTPUTDEVICE, 1,
       "Output/Prn/Info/Manufacturer/PrnName", "'Roll printer URL1'"},
      {[&] { m_Model->ChangeUserName(1, "Boss"); }, TT_USER, 1, "User/Name", "'Boss1'"},
      {[&] { m_Model->ChangeWorkflowName(1, "PROOF WORKFLOW"); }, TT_WORKFLOW, 1, "Workflow/Name", "'PROOF WORKFLOW'"},
      {[&] { m_Model->ChangeMediaPresetName(1, "proof gloss 250"); }, TT_MEDIAPRESET, 1, "MediaPreset/Name",
       "'proof gloss 250'"},
  };
  // The value is read straight after the call, with no waiting, and nothing may stay pending.
  // "Boss" already belongs to user 3, so user 1 becomes "Boss1". "PROOF WORKFLOW" gets no number,
  // because a ticket's own old name does not count as a clash.
  for (const auto& [rename, type, id, key, expected] : cases) {
    rename();
    EXPECT_EQ(ServerValue(type, id, key), expected) << key;
    EXPECT_FALSE(Pending(type, id)) << key;
  }
}

TEST_F(ModelPresets, DefaultsMoveFromTheOldPresetToTheNewOne) {
  // Gives device 1 a second workflow, 6, and a second media preset, 4, so that its defaults have
  // somewhere to move.
  SeedSecondPresetsOnDeviceOne();
  StartModel();
  m_Sim.Server().clearRecords();

  // The first argument is the device, the second the preset. Preset 1 is already the default of
  // device 1 in both families.
  m_Model->SetDefaultWorkflow(1, 1);
  m_Model->SetDefaultMediaPreset(1, 1);
  EXPECT_EQ(WritesTo(TT_WORKFLOW, 1) + WritesTo(TT_MEDIAPRESET, 1), 0u) << "unchanged: nothing written";

  // A move takes two writes in each family: the new preset's flag becomes 1 and the old one's 0.
  // Both are checked, because a device would otherwise end up with two defaults or with none.
  m_Model->SetDefaultWorkflow(1, 6);
  m_Model->SetDefaultMediaPreset(1, 4);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 6, "Workflow/Default"), "1");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 1, "Workflow/Default"), "0");
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, 4, "MediaPreset/Default"), "1");
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, 1, "MediaPreset/Default"), "0");
  // The server's tickets can be compared at once, but the model's own getters are polled until
  // they report the new defaults.
  ASSERT_TRUE(WaitUntil([&] { return m_Model->GetDefaultWorkflow(1) == 6 && m_Model->GetDefaultMediaPreset(1) == 4; }));

  // A device without a default gets one; no other preset is touched.
  EXPECT_EQ(m_Model->GetDefaultWorkflow(5), -1);
  // The total taken below must contain only the two calls for device 5.
  m_Sim.Server().clearRecords();
  m_Model->SetDefaultWorkflow(5, 3);
  m_Model->SetDefaultMediaPreset(5, 2);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 3, "Workflow/Default"), "1");
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, 2, "MediaPreset/Default"), "1");
  // This counts writes to tickets of every type, so exactly two means one for each new default and
  // none for clearing an old one.
  EXPECT_EQ(m_Sim.Records(dravix::SimRecord::Kind::Write).size(), 2u);
  EXPECT_FALSE(Pending(TT_WORKFLOW, 3) || Pending(TT_MEDIAPRESET, 2));

  // The arguments are the workflow, the preset to be replaced and the new preset. Workflow 1 uses
  // preset 1, so it changes to 2.
  m_Model->UpdateWorkflowMediaPreset(1, 1, 2);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 1, "Workflow/MediaPresetId"), "2");
  m_Sim.Server().clearRecords();
  // Workflow 2 uses preset 3, not 9, so the replacement does not apply to it.
  m_Model->UpdateWorkflowMediaPreset(2, 9, 1);
  EXPECT_EQ(WritesTo(TT_WORKFLOW, 2), 0u) << "another preset than the old one stays";
}

TEST_F(ModelPresets, WorkflowsSavedAsTemplates) {
  // The hot folder and the general id get values here so that their absence from the template
  // further down proves that they were dropped, not that they never existed.
  SetText(TT_WORKFLOW, 1, "Workflow/HotFolder", "/srv/hot");
  SetInt(TT_WORKFLOW, 1, "General/ID", 5);
  StartModel();

  std::vector<int> two;
  // With several sources each template gets the name plus a running number from 1, and the ids
  // come back in the order of the sources.
  m_Model->SaveWorkflowAsTemplate("Basic", "Two of them", {1, 2}, two);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, two[0], "Workflow/Name"), "'Basic1'");
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, two[1], "Workflow/Name"), "'Basic2'");
  std::vector<int> one;
  // A single source keeps the bare name. "Basic1" and "Basic2" exist by now, but they do not clash
  // with "Basic".
  m_Model->SaveWorkflowAsTemplate("Basic", "", {3}, one);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, one[0], "Workflow/Name"), "'Basic'");

  const int t = two[0];
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, t, "Workflow/SubType"), "3");
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, t, "Workflow/Description"), "'Two of them'");
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, t, "Workflow/Default"), "0");
  // The template belongs to no user and no printer: each list holds the single entry -1 in place
  // of the source's connections.
  EXPECT_EQ(ServerNumbers(TT_WORKFLOWTEMPLATE, t, "Workflow/ConnectedUser/ID"), std::vector<double>{-1});
  EXPECT_EQ(ServerNumbers(TT_WORKFLOWTEMPLATE, t, "Workflow/ConnectedPrinter/ID"), std::vector<double>{-1});
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, t, "Workflow/InputState"), "1") << "settings are copied";
  // These keys tie a workflow to its own identity, device, media preset or folder, so the template
  // must not have them at all; an empty or zero value would fail too.
  for (const char* key : {"Workflow/UniqueID", "Workflow/MediaPresetId", "Workflow/HotFolder", "General/ID",
                          "Workflow/PreviousConnectedPrinter/ID", "Workflow/Ticket/CreatedTime"})
    EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, t, key), "<none>") << key;
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, t, "Workflow/Creator"),
            "'" + BasePropertyAdapter().GetcpUserName().utf8_string() + "'");
  // Only the presence of the date is checked, since its value depends on when the test runs.
  EXPECT_NE(ServerValue(TT_WORKFLOWTEMPLATE, t, "Workflow/CreationDate"), "<none>");

  int named = -5;
  // A single source also gets a number when the name is taken, so "Proof template" becomes "Proof
  // template1".
  m_Model->SaveAsWorkflow("Proof template", "", 2, named);
  ASSERT_NE(named, -1);
  EXPECT_EQ(ServerValue(TT_WORKFLOWTEMPLATE, named, "Workflow/Name"), "'Proof template1'") << "made unique";
}

TEST_F(ModelPresets, NameChecksAndPresetsInUseLookAtTheDevicesPresets) {
  SeedSecondPresetsOnDeviceOne();
  StartModel();
  // Workflow 6 shares device 1 with workflow 1, "Proof workflow". The comparison ignores letter
  // case, so the name is refused and the refusal is logged.
  EXPECT_FALSE(m_Model->CheckIfWorkFlowPresetNameValid(6, "proof WORKFLOW"));
  EXPECT_TRUE(m_Log.Has("COrvanAppModel::CheckIfWorkFlowPresetNameValid(): Preset workflow name proof WORKFLOW", 6));
  // A workflow may keep its own name, so the check has to leave out the ticket it is asked about.
  EXPECT_TRUE(m_Model->CheckIfWorkFlowPresetNameValid(1, "Proof workflow"));
  EXPECT_TRUE(m_Model->CheckIfWorkFlowPresetNameValid(6, "Poster workflow")) << "another device's name";
  EXPECT_FALSE(m_Model->CheckIfMediaPresetNameValid(4, "PROOF GLOSS 250"));
  EXPECT_TRUE(m_Log.Has("COrvanAppModel::CheckIfMediaPresetNameValid(): Preset Media name PROOF GLOSS 250", 6));
  EXPECT_TRUE(m_Model->CheckIfMediaPresetNameValid(1, "proof gloss 250"));

  std::vector<int> inUse;
  // One preset in use is enough to refuse the whole request, although preset 4 alone could go.
  // Workflows 1 and 6 both use preset 1, which must not put it into the list twice.
  EXPECT_FALSE(m_Model->CanDeleteMediaPreset(1, {1, 4}, inUse));
  EXPECT_EQ(inUse, std::vector<int>{1}) << "used by two workflows, listed once";
  inUse.clear();
  EXPECT_TRUE(m_Model->CanDeleteMediaPreset(1, {4}, inUse));
  // True as soon as any listed preset is used: 4 is not, 1 is. The unused one stands first, so the
  // search has to go past it. An empty list answers false.
  EXPECT_TRUE(m_Model->IsMediaPresetUsedByWorkflows(1, {4, 1}));
  EXPECT_FALSE(m_Model->IsMediaPresetUsedByWorkflows(1, {4}));
  EXPECT_FALSE(m_Model->IsMediaPresetUsedByWorkflows(1, {}));
}

TEST_F(ModelPresets, CopiesMovesAndDuplicates) {
  SetText(TT_USER, 1, "User/Name", "Admin");
  MakeOperatorAdministrator();
  StartModel();

  // Preset 1 belongs to device 1 and cannot serve device 4, so the copy takes that device's
  // default, preset 3. The name stays as it is, because no workflow of device 4 has it.
  const int copy = m_Model->CopyWorkflowToDevice(0, 1, 4);
  ASSERT_NE(copy, -1);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/Name"), "'Proof workflow'");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/ConnectedPrinter/ID"), "4");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, copy, "Workflow/MediaPresetId"), "3") << "the device's default preset";

  // A move keeps the ticket and answers its own id, where a copy answers a new one. The media
  // preset is again replaced by the target device's default.
  EXPECT_EQ(m_Model->MoveWorkflowToDevice(3, 1), 3);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 3, "Workflow/ConnectedPrinter/ID"), "1");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, 3, "Workflow/MediaPresetId"), "1");

  const int preset = m_Model->CopyMediaPresetToDevice(0, 2, 4);
  ASSERT_NE(preset, -1);
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, preset, "MediaPreset/Name"), "'Photo matte 180'");
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, preset, "MediaPreset/ConnectedPrinter/ID"), "4");

  std::vector<int> workflows, presets;
  // Duplicates stay on the device of their source; workflow 2 and media preset 3 are both on
  // device 4.
  m_Model->DuplicateWorkflows({2}, workflows);
  m_Model->DuplicateMediaPresets({3}, presets);
  ASSERT_EQ(workflows.size(), 1u);
  ASSERT_EQ(presets.size(), 1u);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, workflows[0], "Workflow/ConnectedPrinter/ID"), "4");
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, presets[0], "MediaPreset/ConnectedPrinter/ID"), "4");

  // Counting first shows that exactly one user was added, which also makes the newest ticket the
  // duplicate.
  const size_t users = Server().ticketIds(TT_USER).size();
  m_Model->DuplicateUser(1, "Admin");
  ASSERT_EQ(Server().ticketIds(TT_USER).size(), users + 1);
  // The requested name is user 1's own. A duplicate is a different ticket, so it does clash and
  // gets a number.
  EXPECT_EQ(ServerValue(TT_USER, NewestTicket(TT_USER), "User/Name"), "'Admin1'");
}

// Ids that no ticket has, empty names, and items of another device: each call answers its
// failure value and the server's tickets stay as they were.
TEST_F(ModelPresets, CallsOnTicketsThatDoNotExistChangeNothing) {
  StartModel();
  constexpr int kNone = 987654;
  const std::string done = "(nothing)";
  // Wraps a call whose result is ignored, so that it fits a table of text answers. The inner
  // lambda must capture by value: call and the temporary behind it are gone by the time the table
  // is run.
  const auto nothing = [&](const std::function<void()>& call) {
    return [=] {
      call();
      return done;
    };
  };
  // Nothing runs while the table is built; the loop below makes the calls one by one.
  std::vector<std::tuple<const char*, std::function<std::string()>, std::string>> cases = {
      {"SetUserDevicePermissionsModified", nothing([&] { m_Model->SetUserDevicePermissionsModified(kNone); }), done},
      {"SetUserWorkspaceModified", nothing([&] { m_Model->SetUserWorkspaceModified(-1); }), done},
      {"SetDefaultMediaPreset", nothing([&] { m_Model->SetDefaultMediaPreset(1, kNone); }), done},
      {"SetDefaultMediaPreset of another device", nothing([&] { m_Model->SetDefaultMediaPreset(1, 3); }), done},
      {"SetDefaultWorkflow", nothing([&] { m_Model->SetDefaultWorkflow(1, kNone); }), done},
      {"SetDefaultWorkflow of another device", nothing([&] { m_Model->SetDefaultWorkflow(1, 2); }), done},
      {"UpdateWorkflowMediaPreset", nothing([&] { m_Model->UpdateWorkflowMediaPreset(-1, -1, 1); }), done},
      {"MoveWorkflowToDevice", [&] { return std::to_string(m_Model->MoveWorkflowToDevice(kNone, 1)); }, "-1"},
      {"MoveWorkflowToDevice to no device", [&] { return std::to_string(m_Model->MoveWorkflowToDevice(1, kNone)); },
       "-1"},
      {"MapExternalMedia", nothing([&] { m_Model->MapExternalMedia(kNone, 1); }), done},
      {"MapExternalMedia of no medium", nothing([&] { m_Model->MapExternalMedia(1, kNone); }), done},
      {"MapExternalMediaToPreset", nothing([&] { m_Model->MapExternalMediaToPreset(kNone, 1, {1}); }), done},
      {"DuplicateWorkflows",
       [&] {
         std::vector<int> ids;
         // Each source that fails still gets an entry, so two bad ids give "{-1,-1}" and results
         // can be matched to sources by position.
         m_Model->DuplicateWorkflows({kNone, -1}, ids);
         return IdsText(ids);
       },
       "{-1,-1}"},
      {"CopyWorkflowToDevice", [&] { return std::to_string(m_Model->CopyWorkflowToDevice(0, kNone, 1)); }, "-1"},
      {"CopyWorkflowToDevice to no device",
       [&] { return std::to_string(m_Model->CopyWorkflowToDevice(0, 1, kNone)); }, "-1"},
      {"CopyMediaPresetToDevice", [&] { return std::to_string(m_Model->CopyMediaPresetToDevice(0, kNone, 1)); },
       "-1"},
      {"DuplicateMediaPresets",
       [&] {
         std::vector<int> ids;
         m_Model->DuplicateMediaPresets({-1}, ids);
         return IdsText(ids);
       },
       "{-1}"},
      {"SaveAsWorkflow without a name",
       [&] {
         // Starts at 5 so that the expected -1 can only come from the call.
         int id = 5;
         m_Model->SaveAsWorkflow("", "d", 1, id);
         return std::to_string(id);
       },
       "-1"},
      {"SaveAsWorkflow of no workflow",
       [&] {
         int id = 5;
         m_Model->SaveAsWorkflow("T", "d", kNone, id);
         return std::to_string(id);
       },
       "-1"},
      {"CreateUser", [&] { return std::to_string(m_Model->CreateUser("")); }, "-1"},
      {"CreateUser of blanks", [&] { return std::to_string(m_Model->CreateUser("  ")); }, "-1"},
      {"DuplicateUser", nothing([&] { m_Model->DuplicateUser(kNone, "Copy"); }), done},
      {"DuplicateUser without a name", nothing([&] { m_Model->DuplicateUser(1, ""); }), done},
      {"DuplicateMediaPresetWithMapping", nothing([&] { m_Model->DuplicateMediaPresetWithMapping(kNone, 1); }), done},
      {"DuplicateMediaPresetWithMapping of no medium",
       nothing([&] { m_Model->DuplicateMediaPresetWithMapping(1, kNone); }), done},
      {"SaveWorkflowAsTemplate",
       [&] {
         std::vector<int> ids;
         m_Model->SaveWorkflowAsTemplate("T", "d", {kNone}, ids);
         return IdsText(ids);
       },
       "{-1}"},
      {"GetWorkspaceGroups",
       [&] {
         std::vector<int> ids, admin, hidden;
         std::vector<wxString> names;
         m_Model->GetWorkspaceGroups(kNone, ids, names, admin, hidden);
         // Joins the ids and the number of names into one text, so "{}0" means that both lists
         // stayed empty.
         return IdsText(ids) + std::to_string(names.size());
       },
       "{}0"},
  };
  // One snapshot serves all cases, because none of them may change a ticket.
  const auto before = ServerTickets();
  for (const auto& [name, call, answer] : cases) {
    m_Sim.Server().clearRecords();
    EXPECT_EQ(call(), answer) << name;
    EXPECT_TRUE(ServerTickets() == before) << name << " changed the server's tickets";
    // Equal tickets alone would not reveal a write of the same value, or a ticket created and
    // deleted again, so the requests themselves are checked too.
    for (const auto kind : {dravix::SimRecord::Kind::Write, dravix::SimRecord::Kind::PutKeys,
                            dravix::SimRecord::Kind::Create, dravix::SimRecord::Kind::Delete})
      EXPECT_TRUE(m_Sim.Records(kind).empty()) << name << " asked the server to change a ticket";
  }
}

TEST_F(ModelPresets, RelationsOfWorkflowsPresetsAndDevices) {
  StartModel();
  EXPECT_EQ(m_Model->GetWorkflowMediaPresetId(2), 3);
  EXPECT_EQ(m_Model->GetWorkflowConnectedPrinterId(2), 4);
  EXPECT_EQ(m_Model->GetWorkflowPreviousPrinterId(2), 4);
  // For an unknown id the workflow getter answers -1, while the media preset's printer getter
  // below answers 0. Callers must not test both in the same way.
  EXPECT_EQ(m_Model->GetWorkflowMediaPresetId(77), -1);
  EXPECT_EQ(m_Model->GetMediaPresetPrinterId(2), 5);
  EXPECT_EQ(m_Model->GetMediaPresetPreviousPrinterId(2), 5);
  EXPECT_EQ(m_Model->GetMediaPresetPrinterId(77), 0);
  EXPECT_TRUE(m_Model->IsDefaultWorkflow(1));
  EXPECT_FALSE(m_Model->IsDefaultWorkflow(2));
  EXPECT_TRUE(m_Model->GetWorkflowInputState(1));
  EXPECT_TRUE(m_Model->IsDefaultMediaPreset(3));
  EXPECT_FALSE(m_Model->IsDefaultMediaPreset(2));
  // This method marks a clash with "_(1)", unlike the plain digit that the renames append. The
  // name is taken on device 1 but free on device 4.
  EXPECT_EQ(m_Model->GetUniqueMediaPresetName(1, "Proof gloss 250"), "Proof gloss 250_(1)");
  EXPECT_EQ(m_Model->GetUniqueMediaPresetName(4, "Proof gloss 250"), "Proof gloss 250");
}

}  // namespace
