// Users, templates, unique names, connections, the workspace layout and the environment tasks,
// through the model against the seeded server.
#include <filesystem>
#include <system_error>
#include <string>
#include <tuple>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "HelperClass/WorkspaceDataGenerator.h"
#include "ServerFamiliesFixture.h"
#include "SeedUsers.h"

namespace {

// The logged-in user's ticket.
constexpr int kOwnTicket = 2;

// Each test seeds tickets beside the model, starts it with StartModel(), calls the model and
// compares what the simulated server then holds. SetUp prepares the logged-in user, and SetLayout
// gives a ticket a small workspace layout whose numbers the layout tests trace. Seeding comes
// before StartModel(), so the model finds the values when it starts. Where a test checks Pending,
// it asserts that the call has already accepted its own changes and left none waiting.
class ModelUsers : public ServerFamiliesFixture {
 protected:
  void SetUp() override {
    ServerFamiliesFixture::SetUp();
    // Ticket 2 carries user id 7, so ticket number and user id differ here and a mix-up of the two
    // would show.
    SetInt(TT_USER, kOwnTicket, "User/ID", kOperator);
    MakeOperatorAdministrator();
  }
  // Read from the generator rather than written as a number, so the layout tests hold when the
  // layout version is raised.
  static int LayoutVersion() { return CWorkspace_Data_Generator().GetVersion(); }
  // Groups 10 (product 2), 20 (product 1) and 30 (product 2); subgroups 100 and 101 of group 10,
  // 200 of group 20; subgroup 101 is collapsed.
  void SetLayout(int ticket) {
    // The group keys are parallel arrays: position i in each describes the id at position i. Group
    // 20 sits at index 1, so it is "B", hidden for the admin (0), visible for the user (1) and of
    // product 1. A group added here needs an entry in every array, since unequal lengths are a
    // case of their own in the tests below.
    SetNumbers<int>(TT_USER, ticket, "workspace/group/id", {10, 20, 30});
    SetTexts(TT_USER, ticket, "workspace/group/name", {"A", "B", "C"});
    SetNumbers<int>(TT_USER, ticket, "workspace/group/visible/admin", {1, 0, 1});
    SetNumbers<int>(TT_USER, ticket, "workspace/group/visible/user", {1, 1, 0});
    SetNumbers<int>(TT_USER, ticket, "workspace/group/productid", {2, 1, 2});
    SetNumbers<int>(TT_USER, ticket, "workspace/group/canbehidden", {0, 1, 1});
    SetNumbers<int>(TT_USER, ticket, "workspace/subgroup/id", {100, 101, 200});
    SetTexts(TT_USER, ticket, "workspace/subgroup/name", {"a", "b", "c"});
    // Subgroups name their parent by group id, not by position. Group 30 has none.
    SetNumbers<int>(TT_USER, ticket, "workspace/subgroup/group/id", {10, 10, 20});
    SetNumbers<int>(TT_USER, ticket, "workspace/subgroup/visible/admin", {1, 0, 1});
    SetNumbers<int>(TT_USER, ticket, "workspace/subgroup/visible/user", {1, 1, 1});
    SetNumbers<int>(TT_USER, ticket, "workspace/subgroup/canbehidden", {0, 0, 1});
    // Stored the other way round from the key's name: 0 is open and 1 is collapsed.
    SetNumbers<int>(TT_USER, ticket, "workspace/subgroup/expanded", {0, 1, 0});
    SetInt(TT_USER, ticket, "workspace/version", LayoutVersion());
  }
  std::vector<double> Numbers(int ticket, const char* key) { return ServerNumbers(TT_USER, ticket, key); }
};

// ---- workspace layout

TEST_F(ModelUsers, ALayoutOfTheCurrentVersionIsKept) {
  SetLayout(kOwnTicket);
  StartModel();
  // Drops the records made so far, so the count below covers AddUserWorkspaceData alone.
  m_Sim.Server().clearRecords();
  m_Model->AddUserWorkspaceData();
  // Counting writes catches what the ids alone would not: a rewrite with the same values.
  EXPECT_EQ(WritesTo(TT_USER, kOwnTicket), 0u);
  EXPECT_EQ(Numbers(kOwnTicket, "workspace/group/id"), (std::vector<double>{10, 20, 30}));
}

TEST_F(ModelUsers, ALayoutOfAnotherVersionIsRegenerated) {
  SetLayout(kOwnTicket);
  // One above the current version, so the layout must be replaced for being different, not just
  // for being older.
  SetInt(TT_USER, kOwnTicket, "workspace/version", LayoutVersion() + 1);
  StartModel();
  m_Model->AddUserWorkspaceData();
  EXPECT_EQ(ServerValue(TT_USER, kOwnTicket, "workspace/version"), std::to_string(LayoutVersion()));
  // SetLayout stores three subgroups. More than three shows that the built-in layout took their
  // place, without tying the test to its exact size.
  EXPECT_GT(Numbers(kOwnTicket, "workspace/subgroup/id").size(), 3u);
  EXPECT_FALSE(Pending(TT_USER, kOwnTicket));
}

TEST_F(ModelUsers, WorkspaceGroupsAndSubgroups) {
  SetLayout(kOwnTicket);
  StartModel();
  std::vector<int> ids, admin, hidden;
  std::vector<wxString> names;
  // Group 20 is of product 1 and drops out of all four lists together, so they stay aligned. The
  // visibility flags do not filter: group 30 is hidden for the user and is still listed.
  m_Model->GetWorkspaceGroups(kOwnTicket, ids, names, admin, hidden);
  EXPECT_EQ(ids, (std::vector<int>{10, 30})) << "product id 2 only";
  EXPECT_EQ(Utf8(names), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(admin, (std::vector<int>{1, 1}));
  EXPECT_EQ(hidden, (std::vector<int>{0, 1}));

  std::vector<int> subIds, subAdmin, subHidden;
  std::vector<wxString> subNames;
  // Chosen by parent id alone; 101 is listed although its admin flag is 0.
  m_Model->GetWorkspaceSubgroups(kOwnTicket, 10, subIds, subNames, subAdmin, subHidden);
  EXPECT_EQ(subIds, (std::vector<int>{100, 101}));
  EXPECT_EQ(Utf8(subNames), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(subAdmin, (std::vector<int>{1, 0}));

  std::vector<int> allIds, allAdmin;
  std::vector<wxString> allNames;
  // This call does not filter by product, so group 20 is back.
  m_Model->GetWorkspaceGroupInfo(kOwnTicket, allIds, allNames, allAdmin);
  EXPECT_EQ(allIds, (std::vector<int>{10, 20, 30}));

  // A user without a layout gets the built-in one.
  std::vector<int> builtIn, a, h;
  std::vector<wxString> n;
  // Reading has a side effect here: the built-in layout is also written to ticket 3, which the
  // check of the server's subgroup ids shows.
  m_Model->GetWorkspaceGroups(3, builtIn, n, a, h);
  EXPECT_FALSE(builtIn.empty());
  EXPECT_FALSE(Numbers(3, "workspace/subgroup/id").empty());
}

TEST_F(ModelUsers, WorkspaceLookups) {
  SetLayout(kOwnTicket);
  // Two ids but one flag. The lookup must then answer true, the same as for an absent id, even
  // though the one stored flag is 0.
  SetNumbers<int>(TT_USER, 3, "workspace/group/id", {1, 2});
  SetNumbers<int>(TT_USER, 3, "workspace/group/visible/admin", {0});
  StartModel();
  using Lookup = bool (IModel::*)(const int&, const int&);
  // lookup, ticket, id, answer
  const std::tuple<Lookup, int, int, bool> cases[] = {
      {&IModel::IsWorkspaceGroupVisibleForAdmin, kOwnTicket, 10, true},
      {&IModel::IsWorkspaceGroupVisibleForAdmin, kOwnTicket, 20, false},
      {&IModel::IsWorkspaceGroupVisibleForAdmin, kOwnTicket, 99, true},  // absent id
      {&IModel::IsWorkspaceGroupVisibleForAdmin, 3, 1, true},            // unequal arrays
      {&IModel::IsWorkspaceGroupVisibleForUser, kOwnTicket, 30, false},
      {&IModel::IsWorkspaceGroupVisible, kOwnTicket, 10, true},
      {&IModel::IsWorkspaceGroupVisible, kOwnTicket, 20, false},
      {&IModel::IsWorkspaceGroupVisible, kOwnTicket, 30, false},
      {&IModel::IsWorkspaceSubgroupVisibleForAdmin, kOwnTicket, 101, false},
      {&IModel::IsWorkspaceSubgroupVisibleForUser, kOwnTicket, 101, true},
      {&IModel::IsWorkspaceSubgroupVisible, kOwnTicket, 101, false},
      {&IModel::IsWorkspaceSubgroupExpanded, kOwnTicket, 100, true},
      {&IModel::IsWorkspaceSubgroupExpanded, kOwnTicket, 101, false},  // the stored 1 is collapsed
      {&IModel::IsWorkspaceSubgroupExpanded, kOwnTicket, 999, true},
  };
  // The combined lookups need both flags: group 20 fails on the admin flag, group 30 on the user
  // flag. The member pointer is applied to the raw pointer, hence get(). A failure prints ticket
  // and id but not which lookup was called.
  for (const auto& [lookup, ticket, id, answer] : cases)
    EXPECT_EQ((m_Model.get()->*lookup)(ticket, id), answer) << ticket << "/" << id;
}

TEST_F(ModelUsers, WorkspaceArrayWritesAndTheWritesRefused) {
  SetLayout(kOwnTicket);
  SetNumbers<int>(TT_USER, 3, "workspace/group/id", {1, 2});
  SetNumbers<int>(TT_USER, 3, "workspace/group/visible/admin", {0});
  SetNumbers<int>(TT_USER, 3, "workspace/subgroup/id", {1, 2});
  SetNumbers<int>(TT_USER, 3, "workspace/subgroup/expanded", {0});
  StartModel();

  // Group 20 is at index 1, so {1, 0, 1} becomes {1, 1, 1}. Id 99 is not in the layout: its flag
  // is dropped and the id array does not grow.
  m_Model->SetWorkspaceGroupsVisibleForAdmin(kOwnTicket, {20, 99}, {1, 0});
  EXPECT_EQ(Numbers(kOwnTicket, "workspace/group/visible/admin"), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(Numbers(kOwnTicket, "workspace/group/id"), (std::vector<double>{10, 20, 30}));
  m_Model->SetWorkspaceSubgroupsVisibleForUser(kOwnTicket, {200}, {0});
  EXPECT_EQ(Numbers(kOwnTicket, "workspace/subgroup/visible/user"), (std::vector<double>{1, 1, 0}));
  // The setter takes the plain meaning and stores the reverse: closing 100 writes 1 and opening
  // 101 writes 0, which turns {0, 1, 0} into {1, 0, 0}.
  m_Model->SetWorkspaceSubgroupExpanded(kOwnTicket, 100, false);
  m_Model->SetWorkspaceSubgroupExpanded(kOwnTicket, 101, true);
  EXPECT_EQ(Numbers(kOwnTicket, "workspace/subgroup/expanded"), (std::vector<double>{1, 0, 0}));
  EXPECT_FALSE(Pending(TT_USER, kOwnTicket));

  m_Sim.Server().clearRecords();
  // Two kinds of mismatch are refused: here the arguments differ in length, while in the two calls
  // on ticket 3 the stored arrays do.
  m_Model->SetWorkspaceGroupsVisibleForUser(kOwnTicket, {10, 20}, {0});
  m_Model->SetWorkspaceGroupsVisibleForAdmin(3, {1}, {1});
  m_Model->SetWorkspaceSubgroupExpanded(3, 1, false);
  EXPECT_EQ(WritesTo(TT_USER, kOwnTicket) + WritesTo(TT_USER, 3), 0u) << "unequal arrays write nothing";
  EXPECT_EQ(Numbers(3, "workspace/group/visible/admin"), std::vector<double>{0});
}

// ---- users, connections and flags

TEST_F(ModelUsers, UsersAreCreatedCheckedAndDeleted) {
  SetText(TT_USER, 1, "User/Name", "Admin");
  // IsUserConnected(42) at the end rests on this ticket; no ticket seeded here holds 43.
  SetInt(12, 1, "General/ID", 42);
  StartModel();
  const int created = m_Model->CreateUser("Newbie");
  ASSERT_NE(created, -1);
  // The name check ignores case. With -1 no ticket is exempt, so the new user's own name counts as
  // taken. The wait allows for the name reaching the check only after CreateUser has returned.
  EXPECT_TRUE(WaitUntil([&] { return !m_Model->CheckIfUserNameValid(-1, "NEWBIE"); }));
  EXPECT_TRUE(m_Model->CheckIfUserNameValid(created, "newbie")) << "its own name";
  EXPECT_FALSE(m_Model->CheckIfUserNameValid(created, "admin"));
  m_Model->DeleteUsers({created});
  EXPECT_FALSE(Server().hasTicket(TT_USER, created));

  EXPECT_TRUE(m_Model->IsUserConnected(42));
  EXPECT_FALSE(m_Model->IsUserConnected(43));
}

// A user ticket of the server's own has "User/ID" = its ticket id, one the model makes its id
// plus one: either way the ticket's "User/ID" is what the connection lists hold.
TEST_F(ModelUsers, DeletingAUserDisconnectsItsOwnUserId) {
  SetText(TT_USER, 5, "User/Name", "Seeded");
  SetInt(TT_USER, 5, "User/ID", 5);
  // The two lists hold the ids in opposite order, so only removal by value leaves 6 in both.
  SetNumbers<int>(TT_OUTPUTDEVICE, 1, "Output/Prn/ConnectedUser/ID", {5, 6});
  SetNumbers<int>(TT_WORKFLOW, 1, "Workflow/ConnectedUser/ID", {6, 5});
  StartModel();
  m_Model->DeleteUsers({5});
  EXPECT_FALSE(Server().hasTicket(TT_USER, 5));
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, 1, "Output/Prn/ConnectedUser/ID"), std::vector<double>{6});
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 1, "Workflow/ConnectedUser/ID"), std::vector<double>{6});

  const int created = m_Model->CreateUser("Newbie");
  ASSERT_NE(created, -1);
  // Ticket id and user id differ by one here, so a delete that searched the lists for the ticket
  // id would leave this user connected.
  const double userId = created + 1;
  ASSERT_EQ(ServerNumbers(TT_USER, created, "User/ID"), std::vector<double>{userId});
  // Creating a user also connects it to device 1, at the end of the list.
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, 1, "Output/Prn/ConnectedUser/ID"), (std::vector<double>{6, userId}));
  m_Model->DeleteUsers({created});
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, 1, "Output/Prn/ConnectedUser/ID"), std::vector<double>{6});
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 1, "Workflow/ConnectedUser/ID"), std::vector<double>{6});
}

TEST_F(ModelUsers, ConnectionsAndUserFlagsAreWrittenAtOnce) {
  StartModel();
  // User 9 is connected to the workflows flagged 1 and kept off those flagged 0. The ids already
  // in the list keep their places and 9 goes to the end.
  m_Model->SetWorkflowConnectedUsers(9, {1, 2}, {1, 0});
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 1, "Workflow/ConnectedUser/ID"), (std::vector<double>{1, 2, 9}));
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 2, "Workflow/ConnectedUser/ID"), std::vector<double>{1});
  m_Model->SetWorkflowConnectedUsers(2, {1}, {0});
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 1, "Workflow/ConnectedUser/ID"), (std::vector<double>{1, 9}));

  m_Sim.Server().clearRecords();
  // Lengths differ both ways: one id with two flags, then two ids with one flag.
  m_Model->SetDeviceConnectedUsers(9, {1}, {1, 1});
  m_Model->SetWorkflowConnectedUsers(9, {2, 3}, {1});
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::Write).empty()) << "one more flag than ids changes nothing";
  // The flag -1 does not connect: once user 1 is taken off device 2 below, only 2 is left there
  // and not 9.
  m_Model->SetDeviceConnectedUsers(9, {1, 2}, {1, -1});
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, 1, "Output/Prn/ConnectedUser/ID"), (std::vector<double>{1, 2, 9}));
  m_Model->SetDeviceConnectedUsers(1, {2}, {0});
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, 2, "Output/Prn/ConnectedUser/ID"), std::vector<double>{2});

  m_Model->SetUserDevicePermissionsModified(1);
  m_Model->SetUserWorkspaceModified(3);
  EXPECT_EQ(ServerValue(TT_USER, 1, "User/DevicePermissions/Modified"), "1");
  EXPECT_EQ(ServerValue(TT_USER, 3, "User/Workspace/Modified"), "1");
  EXPECT_FALSE(Pending(TT_USER, 1) || Pending(TT_WORKFLOW, 1) || Pending(TT_OUTPUTDEVICE, 1));
}

// ---- templates and unique names

TEST_F(ModelUsers, TemplatesAreListedAndDeleted) {
  StartModel();
  // Starts with an entry to show that the call appends and does not clear. Ids and names line up
  // by index only when the caller passes both empty.
  std::vector<int> ids{0}, subTypes;
  std::vector<wxString> names;
  m_Model->GetWorkflowTemplates(ids, names, subTypes);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2})) << "appended";
  EXPECT_EQ(Utf8(names), (std::vector<std::string>{"Proof template", "Poster template"}));
  EXPECT_EQ(subTypes, (std::vector<int>{1, 2}));
  EXPECT_EQ(m_Model->GetWorkflowTemplateDescription(1), "Contract proof");
  EXPECT_EQ(m_Model->GetWorkflowTemplateName(2), "Poster template");
  m_Model->DeleteWorkflowTemplates({2});
  EXPECT_FALSE(Server().hasTicket(TT_WORKFLOWTEMPLATE, 2));
  EXPECT_TRUE(Server().hasTicket(TT_WORKFLOWTEMPLATE, 1));
  EXPECT_EQ(m_Model->GetMediaPresetName(2), "Photo matte 180");
  EXPECT_EQ(m_Model->GetMediaPresetConnectedPrinterId(2), 5);
}

TEST_F(ModelUsers, UniqueNamesTakeTheSmallestFreeNumber) {
  SetText(TT_OUTPUTDEVICE, 1, "Output/Prn/Info/Manufacturer/PrnName", "Plotter");
  SetText(TT_OUTPUTDEVICE, 2, "Output/Prn/Info/Manufacturer/PrnName", "Plotter2");
  SetText(TT_OUTPUTDEVICE, 3, "Output/Prn/Info/Manufacturer/PrnName", "Plotter5");
  // A user with a device's name: each kind of ticket is searched on its own, so "Plotter" is still
  // free as a user name.
  SetText(TT_USER, 1, "User/Name", "Plotter2");
  SetText(TT_WORKFLOWTEMPLATE, 3, "Workflow/Name", "Proof template1");
  SetText(TT_WORKFLOWTEMPLATE, 4, "Workflow/Name", "Proof template+2");
  // 4294967299 is 2^32 + 3. Cut to 32 bits it would read as 3 and wrongly take that number.
  SetText(TT_WORKFLOWTEMPLATE, 5, "Workflow/Name", "Proof template4294967299");
  SetText(TT_WORKFLOWTEMPLATE, 6, "Workflow/Name", "Proof template-4");
  StartModel();
  // The base is taken, and so are 2 and 5; the smallest free number from 1 up is 1.
  EXPECT_EQ(m_Model->GetUniqueDeviceName("Plotter"), "Plotter1");
  EXPECT_EQ(m_Model->GetUniqueDeviceName("Roller  "), "Roller") << "trailing blanks go";
  // Digits at the end of the wanted name belong to the base: "Plotter2" is taken, so 1 is put
  // after it.
  EXPECT_EQ(m_Model->GetUniqueDeviceName("Plotter2"), "Plotter21");
  EXPECT_EQ(m_Model->GetUniqueUserName("Plotter"), "Plotter") << "the base itself is free";
  // "Proof template" and its 1 are taken, and "+2" is read as 2, which leaves 3.
  EXPECT_EQ(m_Model->GetUniqueWorkflowTemplateName("Proof template"), "Proof template3")
      << "a number beyond int and a negative one count as none";
}

// ---- environments

TEST_F(ModelUsers, AnEnvironmentIsSavedToTheLocalFileAndRestored) {
  StartModel();
  const std::string local = m_Local.Path() + "/env1.env";
  // 77 is a marker that neither result checked here (0 and -2) equals, so WaitChanged can tell
  // when the background work has set its status.
  m_Model->SetSaveEnvironmentStatus(77);
  m_Model->SaveAsEnvironment(1, wxString::FromUTF8(local));
  ASSERT_TRUE(WaitChanged(&IModel::GetSaveEnvironmentStatus, 77));
  EXPECT_EQ(m_Model->GetSaveEnvironmentStatus(), 0);
  // Fetched in the background: done once the local file holds all the server handed over.
  ASSERT_TRUE(WaitUntil([&] {
    const auto gets = m_Sim.Records(dravix::SimRecord::Kind::GetFile);
    std::error_code ec;
    // The size test comes first because gets[0] needs an entry. The error_code overload makes a
    // local file that does not exist yet a mismatch to be polled again, not an exception.
    return gets.size() == 1 && gets[0].bytes > 0 && std::filesystem::file_size(local, ec) == gets[0].bytes;
  }));

  // A device of the saved name would stay as it is: the saved one comes back once deleted.
  ASSERT_TRUE(Server().deleteTicket(TT_OUTPUTDEVICE, 1));
  // Counted after the deletion, so one more device afterwards is the restored one.
  const size_t devices = Server().ticketIds(TT_OUTPUTDEVICE).size();
  m_Model->SetRestoreEnvironmentStatus(77);
  m_Model->RestoreEnvironment(wxString::FromUTF8(local), 1, 1);
  ASSERT_TRUE(WaitChanged(&IModel::GetRestoreEnvironmentStatus, 77));
  EXPECT_EQ(m_Model->GetRestoreEnvironmentStatus(), 0);
  EXPECT_EQ(Server().ticketIds(TT_OUTPUTDEVICE).size(), devices + 1);
  EXPECT_EQ(m_Model->GetRestoredDeviceID(), Server().ticketIds(TT_OUTPUTDEVICE).back());
  // Still only the fetch made by the save: restoring downloads nothing.
  EXPECT_EQ(m_Sim.Records(dravix::SimRecord::Kind::GetFile).size(), 1u) << "the uploaded file stays as it is";

  // The status is 0 from the restore above. Without the marker the wait would end at once on that
  // old result.
  m_Model->SetRestoreEnvironmentStatus(77);
  m_Model->RestoreEnvironment(wxString::FromUTF8(m_Local.Path() + "/missing.env"), 1, 0);
  ASSERT_TRUE(WaitChanged(&IModel::GetRestoreEnvironmentStatus, 77));
  EXPECT_EQ(m_Model->GetRestoreEnvironmentStatus(), -2) << "no such file on the server";
}

}  // namespace
