// Copies, new tickets, renames, moves, defaults and grants the server refuses: each answers its
// failure, leaves the server's tickets as they were (a ticket made for it is deleted again),
// keeps nothing pending and notes why.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"

namespace {

// Makes the simulated server refuse one kind of command, calls the model, and checks the answer,
// the noted reason and the server's tickets. The tickets are compared with a snapshot taken after
// the model has started, so a half-finished operation shows up as a difference. TakeServerFailure
// hands out the noted reason and resets it, so a leftover has to be taken before the call under
// test. Faults stay armed until clearFaults, which therefore comes before any step that the server
// should accept.
class ModelRefusals : public ServerFamiliesFixture {
 protected:
  void SetUp() override {
    // The base class goes first, since the seeding below needs the server it prepares. The tests
    // start the model themselves, after all of this is in place.
    ServerFamiliesFixture::SetUp();
    SetText(TT_USER, 1, "User/Name", "Admin");
    MakeOperatorAdministrator();
    SeedSecondPresetsOnDeviceOne();
    // A contour-cut list of the system ticket.
    SetTexts(TT_SYSTEM, 1, "System/ContourCutNameList", {"CutContour", "Spot"});
    // The types run parallel to the names above: "CutContour" has 0 and "Spot" has 1.
    SetNumbers<int>(TT_SYSTEM, 1, "System/ContourCutType", {0, 1});
  }
  // Asks about every ticket at once, so a change left on a ticket that the call touched only in
  // passing is found as well.
  bool AnythingPending() { return BasePropertyAdapter().HasAnyChanges(); }
};

// Turns a yes or no into text, so that it fits the same answer column as ids and id lists.
std::string DoneText(bool done) { return done ? "true" : "false"; }

// One row of the table of refusals. The calls capture the running test by reference, so a row must
// not outlive it.
struct Refusal {
  const char* name;
  // The server's command that fails: "write:<type>".
  int refusedType;
  // Runs only after the fault is armed, and gives the model's answer as text.
  std::function<std::string()> call;
  std::string answer;
};

TEST_F(ModelRefusals, ARefusedWriteLeavesTheServerAsItWasAndAnswersFailure) {
  StartModel();
  const std::vector<Refusal> cases = {
      // Creations whose first write is refused.
      {"DuplicateWorkflows", TT_WORKFLOW,
       [&] {
         std::vector<int> ids;
         // The refused source still gets its entry in the list, as -1.
         m_Model->DuplicateWorkflows({2}, ids);
         return IdsText(ids);
       },
       "{-1}"},
      {"CopyWorkflowToDevice", TT_WORKFLOW, [&] { return std::to_string(m_Model->CopyWorkflowToDevice(0, 1, 4)); },
       "-1"},
      {"DuplicateMediaPresets", TT_MEDIAPRESET,
       [&] {
         std::vector<int> ids;
         m_Model->DuplicateMediaPresets({3}, ids);
         return IdsText(ids);
       },
       "{-1}"},
      {"CopyMediaPresetToDevice", TT_MEDIAPRESET,
       [&] { return std::to_string(m_Model->CopyMediaPresetToDevice(0, 2, 4)); }, "-1"},
      {"SaveWorkflowAsTemplate", TT_WORKFLOWTEMPLATE,
       [&] {
         std::vector<int> ids;
         m_Model->SaveWorkflowAsTemplate("Basic", "d", {1}, ids);
         return IdsText(ids);
       },
       "{-1}"},
      {"SaveAsWorkflow", TT_WORKFLOWTEMPLATE,
       [&] {
         // Any value other than -1 would do here; it shows that the failure value was really
         // assigned.
         int id = 5;
         m_Model->SaveAsWorkflow("Basic", "d", 1, id);
         return std::to_string(id);
       },
       "-1"},
      {"CreateUser", TT_USER, [&] { return std::to_string(m_Model->CreateUser("Newbie")); }, "-1"},
      // The user is written and connected to the devices; the workflows refuse it, so the
      // devices' connections are taken back too.
      {"CreateUser with its workflow connections refused", TT_WORKFLOW,
       [&] { return std::to_string(m_Model->CreateUser("Newbie")); }, "-1"},
      {"DuplicateUser", TT_USER, [&] { return std::to_string(m_Model->DuplicateUser(1, "Copy")); }, "-1"},
      {"DuplicateUser with its connections refused", TT_OUTPUTDEVICE,
       [&] { return std::to_string(m_Model->DuplicateUser(1, "Copy")); }, "-1"},
      // Renames, moves and defaults.
      {"ChangeDeviceName", TT_OUTPUTDEVICE, [&] { return DoneText(m_Model->ChangeDeviceName(1, "Renamed")); }, "false"},
      {"ChangeWorkflowName", TT_WORKFLOW, [&] { return DoneText(m_Model->ChangeWorkflowName(1, "Renamed")); }, "false"},
      {"ChangeMediaPresetName", TT_MEDIAPRESET, [&] { return DoneText(m_Model->ChangeMediaPresetName(1, "Renamed")); },
       "false"},
      {"ChangeUserName", TT_USER, [&] { return DoneText(m_Model->ChangeUserName(1, "Renamed")); }, "false"},
      {"MoveWorkflowToDevice", TT_WORKFLOW, [&] { return std::to_string(m_Model->MoveWorkflowToDevice(3, 1)); },
       "-1"},
      {"SetDefaultWorkflow", TT_WORKFLOW, [&] { return DoneText(m_Model->SetDefaultWorkflow(1, 6)); }, "false"},
      {"SetDefaultMediaPreset", TT_MEDIAPRESET, [&] { return DoneText(m_Model->SetDefaultMediaPreset(1, 4)); },
       "false"},
      {"UpdateContourCutName", TT_SYSTEM, [&] { return DoneText(m_Model->UpdateContourCutName("Renamed", "Spot")); },
       "false"},
      {"UpdateContourCutName of a new name", TT_SYSTEM,
       [&] { return DoneText(m_Model->UpdateContourCutName("Added", "")); }, "false"},
      {"UpdateContourCutNameList", TT_SYSTEM,
       [&] {
         wxArrayString names;
         // The list is shorter than the seeded one, so accepting it would change the system
         // ticket.
         names.Add("CutContour");
         return DoneText(m_Model->UpdateContourCutNameList(names));
       },
       "false"},
      {"SetContourCutTypes", TT_SYSTEM, [&] { return DoneText(m_Model->SetContourCutTypes({0})); }, "false"},
      // Grants.
      {"SetDeviceConnectedUsers", TT_OUTPUTDEVICE,
       [&] { return DoneText(m_Model->SetDeviceConnectedUsers(9, {1, 2}, {1, 0})); }, "false"},
      {"SetWorkflowConnectedUsers", TT_WORKFLOW,
       [&] { return DoneText(m_Model->SetWorkflowConnectedUsers(9, {1, 2}, {1, 0})); }, "false"},
      {"SetUserDevicePermissionsModified", TT_USER,
       [&] { return DoneText(m_Model->SetUserDevicePermissionsModified(1)); }, "false"},
      {"SetUserWorkspaceModified", TT_USER, [&] { return DoneText(m_Model->SetUserWorkspaceModified(1)); }, "false"},
  };
  // Taken after StartModel, so that nothing done at startup counts as a change. It holds for all
  // rows, because each must leave the tickets as they were.
  const auto before = ServerTickets();
  for (const auto& [name, type, call, answer] : cases) {
    // Only writes of this type fail; creating a ticket still works. A creation therefore gets as
    // far as a new ticket, which the model has to delete again for the comparison below to hold.
    Server().failCommand("write:" + std::to_string(type), COMERR_ACCESS_DENIED);
    // Throws away a reason left from earlier, which could otherwise pass for the one this call
    // should note.
    TakeServerFailure();
    EXPECT_EQ(call(), answer) << name;
    EXPECT_EQ(TakeServerFailure(), ServerFailure::kAccessDenied) << name;
    // Disarms the fault before the next row, which would otherwise run with two types refused.
    Server().clearFaults();
    EXPECT_TRUE(ServerTickets() == before) << name << " changed the server's tickets";
    // A change left pending could reach the server with a later write, although the caller was
    // told that it failed.
    EXPECT_FALSE(AnythingPending()) << name << " left a refused change pending";
  }
}

// A creation the server refuses altogether answers failure and writes nothing.
TEST_F(ModelRefusals, ARefusedCreationAnswersFailureAndWritesNothing) {
  StartModel();
  const auto before = ServerTickets();
  // Here the creation itself is refused, not the write after it, so there is no ticket to fill or
  // to delete.
  Server().failCommand("create:" + std::to_string(TT_USER), COMERR_ACCESS_DENIED);
  // Leaves only the requests of the two calls below in the records.
  m_Sim.Server().clearRecords();
  EXPECT_EQ(m_Model->CreateUser("Newbie"), -1);
  EXPECT_EQ(m_Model->DuplicateUser(1, "Copy"), -1);
  EXPECT_EQ(TakeServerFailure(), ServerFailure::kAccessDenied);
  // Shows that the model stops at the refused creation and does not go on to write a user or its
  // connections.
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::Write).empty());
  EXPECT_TRUE(ServerTickets() == before);
}

// The names and defaults stay as the server holds them, and the next accepted change of the
// system ticket does not carry a refused contour-cut name along.
TEST_F(ModelRefusals, ARefusedContourCutNameIsNotWrittenLater) {
  StartModel();
  Server().failCommand("write:" + std::to_string(TT_SYSTEM), COMERR_ACCESS_DENIED);
  // Tries to replace "Spot" by "Refused". Had the model kept that change, the accepted rename
  // below would have written "Accepted|Refused".
  EXPECT_FALSE(m_Model->UpdateContourCutName("Refused", "Spot"));
  Server().clearFaults();
  ASSERT_TRUE(m_Model->UpdateContourCutName("Accepted", "CutContour"));
  // Only the first entry changes, from "CutContour" to "Accepted"; "Spot" is still there.
  EXPECT_EQ(ServerElements(TT_SYSTEM, 1, "System/ContourCutNameList"), "Accepted|Spot");
  // The renamed entry's type goes from 0 to 1, while that of "Spot" keeps its 1.
  EXPECT_EQ(ServerElements(TT_SYSTEM, 1, "System/ContourCutType"), "1|1");
}

// A refusal says why: the server's code where it gives one, else that it did not answer.
TEST_F(ModelRefusals, TheReasonNotedFollowsTheServersAnswer) {
  StartModel();
  // Two codes have a reason of their own; -7 stands for any other code and ends up as the general
  // refusal.
  const std::tuple<int, ServerFailure> cases[] = {
      {COMERR_ACCESS_DENIED, ServerFailure::kAccessDenied},
      {COMERR_BAD_ARGUMENT, ServerFailure::kNoSuchTicket},
      {-7, ServerFailure::kRefused},
  };
  for (const auto& [code, reason] : cases) {
    // The same command is armed again in each round with the next code, and the reason must follow
    // the new one.
    Server().failCommand("write:" + std::to_string(TT_WORKFLOW), code);
    EXPECT_FALSE(m_Model->ChangeWorkflowName(1, "Renamed")) << code;
    EXPECT_EQ(TakeServerFailure(), reason) << code;
    // Taking the reason clears it, so a second call must find none.
    EXPECT_EQ(TakeServerFailure(), ServerFailure::kNone) << "taken once";
  }
  Server().clearFaults();
  // The same rename goes through once the fault is gone, and a success notes no reason.
  EXPECT_TRUE(m_Model->ChangeWorkflowName(1, "Renamed"));
  EXPECT_EQ(TakeServerFailure(), ServerFailure::kNone);
  // The entry comes from the refused rounds above, since the last rename succeeded.
  EXPECT_TRUE(m_Log.Has("COrvanAppModel::ChangeWorkflowName(): the server did not rename workflow 1", 1));
}

}  // namespace
