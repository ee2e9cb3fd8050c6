// Ticket id lists, names, user connections, has-jobs questions and the create and delete tasks
// of devices, workflows and media presets, through the model against the seeded server.
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"
#include "SeedUsers.h"

namespace {

using Kind = dravix::SimRecord::Kind;

// Tests that need other than the seeded ticket values write them to the server before StartModel,
// so the model has them when it is first asked. A value changed after the start reaches the model
// later and has to be waited for with WaitUntil.
class ModelDevices : public ServerFamiliesFixture {
 protected:
  size_t Records(Kind kind, const std::string& name) { return m_Sim.Records(kind, name).size(); }
};

// ---- lists

TEST_F(ModelDevices, TicketListsAndTheDevicesAUserIsConnectedTo) {
  // Device 4 is the only one of the two that lists kOperator, the user the model is logged in as.
  // That is what makes the current user's list below come out as {4}.
  SetNumbers<int>(TT_OUTPUTDEVICE, 3, "Output/Prn/ConnectedUser/ID", {1});
  SetNumbers<int>(TT_OUTPUTDEVICE, 4, "Output/Prn/ConnectedUser/ID", {1, kOperator});
  StartModel();

  // The 42 is a marker. It survives the type without tickets, but GetDeviceIDs and GetUserIDs
  // replace what the vector held, unlike the per-user lists further down, which add to it.
  std::vector<int> ids{42};
  m_Model->GetTicketIDs(TT_CUTMATERIAL, ids);
  EXPECT_EQ(ids, std::vector<int>{42}) << "a type without tickets keeps the vector";
  m_Model->GetDeviceIDs(ids);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  m_Model->GetUserIDs(ids);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, kOperator}));

  std::vector<int> ofUser;
  m_Model->GetDeviceIDsOfUser(2, ofUser);
  m_Model->GetDeviceIDsOfUser(2, ofUser);
  EXPECT_EQ(ofUser, (std::vector<int>{1, 2, 5, 1, 2, 5})) << "the lists append";

  std::vector<int> mine;
  m_Model->GetDeviceIDsOfCurrentUser(mine);
  EXPECT_EQ(mine, std::vector<int>{4});
  // Device 3 also belongs to printer 102 but is connected to user 1 alone, so asking for 102 gives
  // only device 4.
  std::vector<int> ofPrinter;
  m_Model->GetDeviceIDsOfPrinter(101, ofPrinter);
  EXPECT_TRUE(ofPrinter.empty()) << "only the current user's devices";
  m_Model->GetDeviceIDsOfPrinter(102, ofPrinter);
  EXPECT_EQ(ofPrinter, std::vector<int>{4});

  // One flag is added per asked id, in the order asked, behind the 9 already there. Device 1 is
  // connected to user 2 and gets 1; devices 3 and 4 are not, and the unknown id 77 gets 0 rather
  // than being skipped, so flags and ids stay aligned.
  std::vector<int> flags{9};
  m_Model->GetDeviceConnectionFlags(2, {1, 3, 4, 77}, flags);
  EXPECT_EQ(flags, (std::vector<int>{9, 1, 0, 0, 0}));
}

// A workflow is listed only if both its printer and its user match. Workflows 6 and 9 are put on
// device 1 for user 2, which gives {1, 6, 9}, while user 5 is named only in workflow 9 and gets
// {9}.
TEST_F(ModelDevices, WorkflowsOfAUserOnADeviceKeepTheUserListsOrder) {
  SetInt(TT_WORKFLOW, 6, "Workflow/ConnectedPrinter/ID", 1);
  SetNumbers<int>(TT_WORKFLOW, 6, "Workflow/ConnectedUser/ID", {2});
  SetInt(TT_WORKFLOW, 9, "Workflow/ConnectedPrinter/ID", 1);
  SetNumbers<int>(TT_WORKFLOW, 9, "Workflow/ConnectedUser/ID", {5, 2});
  StartModel();

  const std::tuple<int, int, std::vector<int>> cases[] = {
      {2, 1, {1, 6, 9}},
      {1, 1, {1}},
      {2, 4, {}},
      {5, 1, {9}},
  };
  for (const auto& [user, device, expected] : cases) {
    // The -7 shows that the ids are appended, and that a pair without a match leaves the vector as
    // it was.
    std::vector<int> ids{-7};
    m_Model->GetWorkflowIDsOfPrinterForUser(user, device, ids);
    std::vector<int> withMark{-7};
    withMark.insert(withMark.end(), expected.begin(), expected.end());
    EXPECT_EQ(ids, withMark) << user << " on " << device;
  }
  // The flags ignore the device: workflow 3 gets 1 for user 2 although it is not in that user's
  // list for device 1.
  std::vector<int> flags;
  m_Model->GetWorkflowConnectionFlags(2, {1, 2, 3, 6}, flags);
  EXPECT_EQ(flags, (std::vector<int>{1, 0, 1, 1}));
}

// ---- names and ids

TEST_F(ModelDevices, NamesAndUniqueIds) {
  SetText(TT_OUTPUTDEVICE, 2, "Output/Prn/Config/UniqueIDModifiable", "");
  SetText(TT_OUTPUTDEVICE, 3, "Output/Prn/Config/UniqueIDModifiable", "MINE");
  SetText(TT_USER, 1, "User/Name", "Admin");
  // Without User/Name the name comes from the Input keys. User 2 has both of them, which shows
  // that the producer is preferred to the creator; user 3 gets by with the creator.
  RemoveKey(TT_USER, 2, "User/Name");
  RemoveKey(TT_USER, 3, "User/Name");
  SetText(TT_USER, 2, "Input/PDF/Producer", "Producer name");
  SetText(TT_USER, 2, "Input/Creator", "Not this one");
  SetText(TT_USER, 3, "Input/Creator", "Creator name");
  // User ids are made to differ from ticket ids, so mixing them up shows: ticket 2 holds user
  // kOperator and ticket 3 holds user 33. An unknown id gives -1 in either direction.
  SetInt(TT_USER, 2, "User/ID", kOperator);
  SetInt(TT_USER, 3, "User/ID", 33);
  StartModel();

  EXPECT_EQ(m_Model->GetDeviceUniqueID(1), "DEV-UID-0001");
  EXPECT_EQ(m_Model->GetDeviceUniqueID(2), "") << "an empty modifiable id wins";
  EXPECT_EQ(m_Model->GetDeviceUniqueID(3), "MINE");
  EXPECT_EQ(m_Model->GetUserName(1), "Admin");
  EXPECT_EQ(m_Model->GetUserName(2), "Producer name");
  EXPECT_EQ(m_Model->GetUserName(3), "Creator name");

  EXPECT_EQ(m_Model->GetLoggedInUserId(), kOperator);
  EXPECT_EQ(m_Model->GetCurrentUserTicketId(), 2);
  EXPECT_EQ(m_Model->GetUserTicketId(33), 3);
  EXPECT_EQ(m_Model->GetUserTicketId(99), -1);
  EXPECT_EQ(m_Model->GetUserIdOfTicket(2), kOperator);
  EXPECT_EQ(m_Model->GetUserIdOfTicket2(3), 33);
  EXPECT_EQ(m_Model->GetUserIdOfTicket(9), -1) << "no such user ticket";

  EXPECT_EQ(m_Model->GetDeviceName(3), "Sheet printer file");
  EXPECT_EQ(m_Model->GetDeviceParentId(3), 102);
  EXPECT_EQ(m_Model->GetDevicePrinterType(3), 1);
  EXPECT_EQ(m_Model->GetWorkflowName(2), "Poster workflow");
  EXPECT_EQ(m_Model->GetWorkflowUniqueID(2), "WF-UID-0002");
  EXPECT_EQ(m_Model->GetWorkflowPrinterId(2), 4);
  EXPECT_EQ(m_Model->GetWorkflowPrinterId(77), -1);
  EXPECT_EQ(m_Model->GetMediaPresetUniqueID(3), "MP-UID-0003");
  // The device or workflow id is the first argument and the user the second.
  EXPECT_TRUE(m_Model->IsUserConnectedToDevice(1, 2));
  EXPECT_FALSE(m_Model->IsUserConnectedToDevice(1, kOperator));
  EXPECT_TRUE(m_Model->IsUserConnectedToWorkflow(3, 2));
  EXPECT_FALSE(m_Model->IsUserConnectedToWorkflow(2, 2));
}

// Both checks ignore case and leave out the device given as except, so a device may keep its own
// name or id while another device may not take it.
TEST_F(ModelDevices, DeviceNameAndUniqueIdChecks) {
  StartModel();
  // except, text, name valid, unique id valid
  const std::tuple<int, const char*, bool, bool> cases[] = {
      {1, "roll printer ip", true, true},  // its own name
      {2, "ROLL PRINTER IP", false, true},
      {2, "dev-uid-0001", true, false},
      {1, "DEV-UID-0001", true, true},
      {2, "Brand new", true, true},
      {2, "", true, false},
  };
  // Each text goes through both checks, which shows that they are independent: a name already
  // taken is still free as a unique id, and the other way round.
  for (const auto& [except, text, nameValid, idValid] : cases) {
    EXPECT_EQ(m_Model->CheckIfDeviceNameValid(except, text), nameValid) << text;
    EXPECT_EQ(m_Model->CheckIfDeviceUniqueIDValid(except, text), idValid) << text;
  }
}

// Sub type 3 can be deleted unless the id is 0, sub type 4 can be deleted even then, and sub type
// 0 cannot. A template without a sub type, such as 6, can be deleted.
TEST_F(ModelDevices, OnlyClientTemplatesOtherThanTemplateZeroCanBeDeleted) {
  SetInt(TT_WORKFLOWTEMPLATE, 3, "Workflow/SubType", 0);
  SetInt(TT_WORKFLOWTEMPLATE, 4, "Workflow/SubType", 3);
  SetInt(TT_WORKFLOWTEMPLATE, 5, "Workflow/SubType", 4);
  SetInt(TT_WORKFLOWTEMPLATE, 0, "Workflow/SubType", 3);
  SetText(TT_WORKFLOWTEMPLATE, 6, "Workflow/Name", "No sub type");
  StartModel();
  const std::tuple<int, bool> cases[] = {{3, false}, {1, false}, {2, false}, {4, true}, {5, true}, {0, false}, {6, true}};
  for (const auto& [id, deletable] : cases) EXPECT_EQ(m_Model->CanDeleteWorkflowTemplate(id), deletable) << id;
  // The answer for template 0 was false just before, so a true can only come from the new sub type
  // once it has reached the model.
  SetInt(TT_WORKFLOWTEMPLATE, 0, "Workflow/SubType", 4);
  EXPECT_TRUE(WaitUntil([&] { return m_Model->CanDeleteWorkflowTemplate(0); })) << "sub type 4 goes even as id 0";
}

// ---- has-jobs questions

TEST_F(ModelDevices, HasJobsQuestionsAnswerFromTheJobsAndCountAFailureAsJobs) {
  StartModel();
  using Question = std::function<bool(IModel&, const std::vector<int>&)>;
  // The three methods are wrapped to one signature so that a single loop can put them through the
  // same steps.
  const Question device = [](IModel& m, const std::vector<int>& ids) { return m.DoesDeviceListReferenceJobs(ids); };
  const Question workflow = [](IModel& m, const std::vector<int>& ids) {
    return m.IsTarvoWorkflowReferencedInJobs(ids);
  };
  const Question media = [](IModel& m, const std::vector<int>& ids) { return m.IsTarvoMediaReferencedInJobs(ids); };
  // question, command, ids with jobs, ids without
  const std::tuple<Question, const char*, std::vector<int>, std::vector<int>> cases[] = {
      {device, "remote.job.devicehasjobs", {2, 4}, {2, 3}},
      {workflow, "remote.job.workflowhasjobs", {3, 2}, {3}},
      {media, "remote.job.mediahasjobs", {3}, {2}},
  };
  // One id with jobs is enough for the whole list: devices {2, 4} give true and {2, 3} false, so
  // the jobs are those of device 4.
  for (const auto& [ask, command, withJobs, without] : cases) {
    EXPECT_TRUE(ask(*m_Model, withJobs)) << command;
    EXPECT_FALSE(ask(*m_Model, without)) << command;
    // The ids are the ones that just answered false, so the true below comes from the failure
    // alone. Clearing the log keeps out lines of earlier rounds.
    Server().failCommand(command, 5);
    m_Log.Clear();
    EXPECT_TRUE(ask(*m_Model, without)) << command << ": an unanswered question stops a delete";
    EXPECT_TRUE(m_Log.Has("it counts as having jobs", 1)) << command;
    // The failure is switched off first; otherwise the true below could come from it and not from
    // the answer that lacks the key.
    Server().failCommand(command, 0);
    dravix::SimScript silent;
    silent.fixed = true;
    Server().scriptCommand(command, silent);
    EXPECT_TRUE(ask(*m_Model, without)) << command << ": an answer without the key counts as jobs";
    Server().clearScript(command);
  }
  EXPECT_FALSE(m_Model->DoesDeviceListReferenceJobs({}));
  // The question for a single device also counts a failure as jobs, but logs its own line. The log
  // is cleared because the whole list of error lines is compared.
  Server().failCommand("remote.job.devicehasjobs", 5);
  m_Log.Clear();
  EXPECT_TRUE(m_Model->DoesTarvoDeviceReferencesJobs(2));
  EXPECT_EQ(ModelErrorLines(),
            std::vector<std::string>{"COrvanAppModel::DoesTarvoDeviceReferencesJobs(),Has jobs command failed"});
}

// ---- creation and deletion

TEST_F(ModelDevices, CreateTasksMakeTheTicketsTheirRecordsAsk) {
  StartModel();
  // The create calls return -1 even when the creation succeeds, because the work is done in a
  // task. The new ids have to be read from the server afterwards.
  EXPECT_EQ(m_Model->CreateDevice("New roll", "A second roll", 0, 101), -1);
  EXPECT_EQ(m_Model->CreateWorkflow(1, 1, "New workflow", 1), -1);
  EXPECT_EQ(m_Model->CreateMediaPreset(4, "New preset"), -1);
  ASSERT_TRUE(WaitUntil([&] {
    return Server().ticketIds(TT_OUTPUTDEVICE).size() == 7 && Server().ticketIds(TT_WORKFLOW).size() == 4 &&
           Server().ticketIds(TT_MEDIAPRESET).size() == 4;
  }));
  // The last id is taken as the new ticket, and the name check that follows confirms it.
  // ServerValue puts text in single quotes and leaves numbers bare.
  const int device = Server().ticketIds(TT_OUTPUTDEVICE).back();
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, device, "Output/Prn/Info/Manufacturer/PrnName"), "'New roll'");
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, device, "Output/Prn/Info/Parent/ID"), "101");
  // The description is checked in the request that was sent, not in the ticket. The size is
  // asserted first because create[0] must exist.
  const auto create = Commands("remote.device.create");
  ASSERT_EQ(create.size(), 1u);
  EXPECT_EQ(TextAt(create[0].request, 24 + 258), "A second roll");
  const int workflow = Server().ticketIds(TT_WORKFLOW).back();
  EXPECT_EQ(ServerValue(TT_WORKFLOW, workflow, "Workflow/Name"), "'New workflow'");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, workflow, "Workflow/ConnectedPrinter/ID"), "1");
  const int preset = Server().ticketIds(TT_MEDIAPRESET).back();
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, preset, "MediaPreset/Name"), "'New preset'");
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, preset, "MediaPreset/ConnectedPrinter/ID"), "4");
  EXPECT_TRUE(ModelErrorLines().empty());

  // The server refuses a device of a printer it does not know: a line in the log.
  m_Model->CreateDevice("Orphan", "", 0, 999);
  EXPECT_TRUE(WaitUntil([&] { return m_Log.Has("Create Device failed", 1); }));
}

TEST_F(ModelDevices, DeleteTasksSendOneCommandPerIdInOrder) {
  StartModelAsAdmin();  // they serve other users too
  m_Model->DeleteDevices({3, 2});
  m_Model->DeleteWorkflows({3});
  m_Model->DeleteMediaPresets({2});
  // Device 2 is the last id of its list, so once it is gone the command for device 3 has been sent
  // as well and both can be counted.
  ASSERT_TRUE(WaitUntil([&] {
    return !Server().hasTicket(TT_OUTPUTDEVICE, 2) && !Server().hasTicket(TT_WORKFLOW, 3) &&
           !Server().hasTicket(TT_MEDIAPRESET, 2);
  }));
  const auto deletes = Commands("remote.device.delete");
  ASSERT_EQ(deletes.size(), 2u);
  // The commands follow the order of the list passed in, 3 before 2, and are not sorted.
  EXPECT_EQ(WordAt(deletes[0].request, 5), 3);
  EXPECT_EQ(WordAt(deletes[1].request, 5), 2);
  EXPECT_FALSE(Server().hasTicket(TT_OUTPUTDEVICE, 3));
  EXPECT_TRUE(Server().hasTicket(TT_OUTPUTDEVICE, 1));

  // The unknown id 99 comes first on purpose: device 1 can only disappear if the task goes on
  // after a failure. The log then needs no wait of its own, since 99 was handled before 1.
  m_Model->DeleteDevices({99, 1});
  EXPECT_TRUE(WaitUntil([&] { return !Server().hasTicket(TT_OUTPUTDEVICE, 1); })) << "a failed id keeps no other";
  EXPECT_TRUE(m_Log.Has("Delete device failed", 1));
}

}  // namespace
