// Users, their connections and workspace layouts against the seeded server: user tickets 1 to
// 6 (user ids 1, 2, 4, 5, 6, 7; ticket 3 locked; ticket 5 without a name), user id 4 connected
// to workflow 2 and device 3 only, the operator (user id 2) connected to the server.
#include <algorithm>
#include <atomic>
#include <thread>

#include <settara/ISettara.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Adapter/UserAdapter.h"
#include "Adapter/UserConnectionAdapter.h"
#include "Adapter/UserInfoAdapter.h"
#include "HelperClass/Md5.h"
#include "HelperClass/WorkspaceDataGenerator.h"
#include "SystemUserFixture.h"

namespace {

using Numbers = std::vector<double>;
using Texts = std::vector<std::string>;

// Reads results straight from the server rather than through the adapter, so a change that is
// still pending cannot pass for a written one.
class Users : public SystemUserFixture {
 protected:
  // The hook is static and outlives the test. The renaming test installs one that refers to a
  // local vector, and a failed ASSERT there would leave the hook pointing at a dead variable
  // without this reset.
  void TearDown() override {
    UserAdapter::SetMessagePopupHook(nullptr);
    SystemUserFixture::TearDown();
  }
  // The connected-user lists of every device and workflow, in ticket order.
  std::vector<Numbers> Connections() {
    // Devices come first, then workflows. Two results can be compared index by index as long as no
    // device or workflow is added or removed in between.
    std::vector<Numbers> out;
    for (int id : Server().ticketIds(TT_OUTPUTDEVICE))
      out.push_back(ServerNumbers(TT_OUTPUTDEVICE, id, "Output/Prn/ConnectedUser/ID"));
    for (int id : Server().ticketIds(TT_WORKFLOW))
      out.push_back(ServerNumbers(TT_WORKFLOW, id, "Workflow/ConnectedUser/ID"));
    return out;
  }
  // Takes its list by value, so the caller's snapshot stays as it was. The new id goes last, which
  // is where the tests expect the adapter to put it.
  static Numbers With(Numbers values, double added) {
    values.push_back(added);
    return values;
  }
  // Looks for the initial password, its digest and the password set in the list test. Only lines
  // captured so far are examined, so it belongs at the end of a test.
  void ExpectNoSecretLogged() {
    for (const auto& line : m_Log.Lines()) {
      EXPECT_EQ(line.text.find(kNewUserPassword), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find(Md5HexUpper(kNewUserPassword)), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("Fresh-Secret"), std::string::npos) << line.text;
    }
  }

  // As a fixture member it exists before SetUp and until after TearDown, so messages from logging
  // in are captured too.
  gatekin::test::LogCapture m_Log;
};

TEST_F(Users, CreatedUserIsConnectedEverywhereAndDeletedEverywhere) {
  LogInAsAdmin();
  const std::vector<Numbers> before = Connections();
  UserAdapter users;
  // Ticket ids and user ids are separate numbers. Six tickets exist, so the new ticket is 7, while
  // the highest user id in use is 7, so the new user id is 8. General/ID holds the former and
  // User/ID the latter.
  const int id = users.AddUserToServe("Guest");
  ASSERT_EQ(id, 7) << "user tickets 1 to 6 exist";
  EXPECT_EQ(ServerNumbers(TT_USER, 7, "User/ID"), Numbers{8});
  EXPECT_EQ(ServerNumbers(TT_USER, 7, "General/ID"), Numbers{7});
  EXPECT_EQ(ServerTexts(TT_USER, 7, "User/Name"), Texts{"Guest"});
  // The server holds the upper-case MD5 hex text of the password, not the password.
  EXPECT_EQ(ServerTexts(TT_USER, 7, "User/Password"), Texts{Md5HexUpper(kNewUserPassword)});
  EXPECT_EQ(ServerNumbers(TT_USER, 7, "User/AccessLevel"), Numbers{1});
  EXPECT_EQ(ServerNumbers(TT_USER, 7, "User/Locked"), Numbers{0});
  EXPECT_EQ(ServerTexts(TT_USER, 7, "User/Ticket/Version"), Texts{"7.3.2.0"});
  EXPECT_EQ(ServerNumbers(TT_USER, 7, "workspace/version"), Numbers{double(CWorkspace_Data_Generator().GetVersion())});
  EXPECT_FALSE(ServerNumbers(TT_USER, 7, "workspace/subgroup/id").empty());
  EXPECT_EQ(ServerNumbers(TT_USER, 7, "User/Ticket/CreatedTime").size(), 1u);

  const std::vector<Numbers> after = Connections();
  ASSERT_EQ(after.size(), before.size());
  // Every list must have gained exactly user id 8 at its end; device 3, for example, goes from 1,
  // 2, 4 to 1, 2, 4, 8.
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], With(before[i], 8)) << i;
  EXPECT_FALSE(users.HasAnyChanges()) << "all at once";
  EXPECT_TRUE(m_Log.Has("UserAdapter::AddUserToServe(): User Guest is added to server", 6));

  // Deletion takes the ticket id, 7, yet has to remove user id 8 from the lists. Comparing with
  // the first snapshot also shows that no other user was dropped.
  users.DeleteUser(id);
  EXPECT_EQ(Connections(), before);
  EXPECT_FALSE(Server().hasTicket(TT_USER, 7));
  ExpectNoSecretLogged();
}

TEST_F(Users, DuplicateIsConnectedOnlyWhereTheSourceIs) {
  LogInAsAdmin();
  const std::vector<Numbers> before = Connections();
  // The argument 3 is a ticket id; the source's connections are found under its user id, 4. The
  // copy gets user id 8 and joins the lists that contain 4.
  const int id = UserAdapter().DuplicateUser(3, "locked copy");
  ASSERT_EQ(id, 7);
  EXPECT_EQ(ServerNumbers(TT_USER, 7, "User/ID"), Numbers{8});
  EXPECT_EQ(ServerTexts(TT_USER, 7, "User/Name"), Texts{"locked copy"});
  EXPECT_EQ(ServerNumbers(TT_USER, 7, "User/Locked"), Numbers{1}) << "copied";
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, 3, "Output/Prn/ConnectedUser/ID"), (Numbers{1, 2, 4, 8}));
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 2, "Workflow/ConnectedUser/ID"), (Numbers{1, 4, 8}));
  const std::vector<Numbers> after = Connections();
  // Counts the lists that differ, so a copy connected to a further device or workflow fails
  // although the two lists checked above are right.
  int changed = 0;
  for (size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
  EXPECT_EQ(changed, 2);
  EXPECT_TRUE(m_Log.Has("UserAdapter::DuplicateUser(): Duplicate Username locked copy with UserTicketID 3", 6));
}

// A user the server keeps keeps its connections: the operator may not delete users.
TEST_F(Users, ARefusedDeletionLeavesTheConnections) {
  AsOperator();
  LogIn();
  const std::vector<Numbers> before = Connections();
  // If the connections were removed although the server refuses the deletion, the user would
  // remain but have lost device 3 and workflow 2.
  UserAdapter().DeleteUser(3);  // user id 4, connected to device 3 and workflow 2
  EXPECT_TRUE(Server().hasTicket(TT_USER, 3));
  EXPECT_EQ(Connections(), before);
}

TEST_F(Users, WithoutSessionNothingIsCreated) {
  // No LogIn comes before this. Both calls report failure as -1, which cannot be mistaken for a
  // ticket id.
  EXPECT_EQ(UserAdapter().AddUserToServe("Guest"), -1);
  EXPECT_EQ(UserAdapter().DuplicateUser(3, "copy"), -1);
  EXPECT_FALSE(Server().hasTicket(TT_USER, 7));
}

TEST_F(Users, RenamingValidatesAgainstTheServer) {
  std::vector<UserMessagePopup> shown;
  UserAdapter::SetMessagePopupHook([&](const UserMessagePopup& popup) { shown.push_back(popup); });
  LogIn();
  UserAdapter users;
  // Ticket 4 is "Night Shift". The same name in other letter case gives 1 and changes nothing;
  // blanks give 2 and a name taken by another user gives 3, both with the old name put back; a
  // usable name gives 0 and loses its trailing blanks.
  const struct {
    const char* name;
    int code;
    const char* pending;  // null: nothing pending
  } cases[] = {
      {"night SHIFT", 1, nullptr},
      {"   ", 2, "Night Shift"},
      {"PRINT room", 3, "Night Shift"},
      {"Day Shift  ", 0, "Day Shift"},
  };
  for (const auto& c : cases) {
    // Each case has to start from the server's name, without the name left pending by the case
    // before.
    users.DiscardAllChanges();
    EXPECT_EQ(users.SetUserName(4, c.name, true), c.code) << c.name;
    if (c.pending)
      EXPECT_EQ(users.GetUserDisplayName(4), c.pending) << c.name;
    else
      EXPECT_FALSE(users.HasChanges(TT_USER, 4)) << c.name;
  }
  EXPECT_EQ(ServerTexts(TT_USER, 4, "User/Name"), Texts{"Night Shift"}) << "all pending";
  // Four cases but two popups: only the codes 2 and 3 tell the user something, in the order of the
  // table.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].message, "T:kUserNameInvalid");
  EXPECT_EQ(shown[1].message, "T:kUserNameExists");
  EXPECT_EQ(shown[0].title, "T:KINFORMATION");
  EXPECT_EQ(shown[0].heading, "");
  EXPECT_EQ(shown[0].button, "T:kOk");

  UserAdapter::SetMessagePopupHook(nullptr);
  wxString name = "admin";
  // The name is passed by reference and replaced by the current one when it is refused, so "admin"
  // turns into "Night Shift".
  EXPECT_EQ(users.ValidateUserName(4, name), 3) << "codes stay without a popup";
  EXPECT_EQ(name, "Night Shift");
  // With validation off, the blanks are neither refused nor trimmed.
  EXPECT_EQ(users.SetUserName(4, "   ", false), 0) << "no validation";
  EXPECT_EQ(users.GetStringValue(TT_USER, 4, "User/Name", "unset"), "   ") << "stored as given";
}

TEST_F(Users, ListsIdsNamesAndPendingChanges) {
  SetInt(TT_USER, 5, "User/Edit/DenyColorManagement", 1);
  LogIn();
  UserIdentificationList list;
  // An entry already in the list must be gone afterwards: the sizes agree only if GetUserList
  // replaces the content instead of appending.
  list.push_back(std::make_unique<UserIdentification>());
  UserAdapter users;
  users.GetUserList(list);
  const std::vector<int> tickets = Server().ticketIds(TT_USER);
  ASSERT_EQ(list.size(), tickets.size());
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->ticketId, tickets[i]);
  // Index 2 is ticket 3, whose user id is 4. A locked user is listed, but as not enabled.
  const auto& locked = *list[2];
  EXPECT_EQ(std::tuple(locked.ticketId, locked.userId, locked.name, locked.enabled),
            std::tuple(3, 4, wxString("locked"), false));
  EXPECT_EQ(list[4]->name, "Scanner Station") << "no name: the producer";
  EXPECT_EQ(users.GetUserIdOfTicket(99), -1);
  EXPECT_EQ(users.GetLoggedInUserId(), 2);

  UserAdapter admin(1);
  // The level of ticket 1 cannot be changed: the call is ignored and leaves nothing pending,
  // whereas ticket 4 below accepts a new level.
  admin.SetAccessLevel(4);
  EXPECT_FALSE(admin.HasChanges(TT_USER, 1)) << "ticket 1 keeps its level";
  UserAdapter nightShift(4);
  nightShift.SetAccessLevel(8);
  EXPECT_EQ(nightShift.GetIntValue("User/AccessLevel", 0), 8);
  // The digest is formed when the password is set, so even the pending value does not hold the
  // plain text.
  EXPECT_TRUE(nightShift.SetPassword("Fresh-Secret"));
  EXPECT_EQ(nightShift.GetStringValue("User/Password", ""), Md5HexUpper("Fresh-Secret"));
  EXPECT_EQ(nightShift.GetUserName(), "Night Shift");
  EXPECT_TRUE(nightShift.GetColorManagementAllowed());
  // The stored flag denies, the getter allows: the 1 set on ticket 5 reads as false, and ticket 4
  // reads as true.
  EXPECT_FALSE(UserAdapter(5).GetColorManagementAllowed());
  EXPECT_TRUE(ServerTexts(TT_USER, 4, "User/Password").empty()) << "pending";
  ExpectNoSecretLogged();
}

// The list asks for the number of users and then for their ids; a user that goes in between
// must not leave an entry for a ticket that never was.
TEST_F(Users, AListHoldsOnlyTheIdsTheServerAnswered) {
  LogIn();
  const std::vector<int> seeded = Server().ticketIds(TT_USER);
  std::atomic<bool> stop{false};
  // Creates and deletes one user over and over with short pauses, so that the count and the ids
  // requested by the list can fall on different sides of a change.
  std::thread churn([&] {
    while (!stop) {
      const int id = Server().createTicket(TT_USER);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      Server().deleteTicket(TT_USER, id);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  });
  int full = 0;
  bool stray = false;
  for (int round = 0; round < 300 && !stray; ++round) {
    UserIdentificationList list;
    UserAdapter().GetUserList(list);
    size_t seen = 0;
    for (const auto& user : list) {
      const bool known = std::find(seeded.begin(), seeded.end(), user->ticketId) != seeded.end();
      seen += known;
      // A ticket made by the thread gets an id above the seeded ones and may rightly appear. With
      // seeds 1 to 6 an unknown 7 is accepted, while an unknown 0 can only be an invented entry.
      if (!known && user->ticketId <= seeded.back()) stray = true;
    }
    // Counts the rounds that listed all seeded users; without it, lists that always came back
    // empty would pass.
    full += seen == seeded.size();
  }
  // The thread ends only on this flag, so it has to be set before join, which would otherwise wait
  // forever.
  stop = true;
  churn.join();
  EXPECT_FALSE(stray) << "an entry for a ticket id the server never named";
  EXPECT_GT(full, 0);
}

TEST_F(Users, ConnectionTicketsTellWhoIsConnected) {
  LogIn();
  UserConnectionAdapter connections;
  EXPECT_TRUE(connections.IsUserConnected(2));
  EXPECT_FALSE(connections.IsUserConnected(4));
  // Maps a user id to its ticket id: user id 7 belongs to ticket 6, and user id 3 is not in use,
  // which gives -1.
  EXPECT_EQ(CUserInfoAdapter::GetUserTicketId(7), 6);
  EXPECT_EQ(CUserInfoAdapter::GetUserTicketId(3), -1);
}

// ---- workspace layout of user ticket 6: groups 1, 2, 3; subgroups 10 (expanded), 11, 12.

class Workspace : public Users {
 protected:
  using Ints = std::vector<int>;
  // The server's numbers arrive as doubles and are turned into ints to compare with plain lists.
  Ints Stored(const char* key) {
    Ints out;
    for (double v : ServerNumbers(TT_USER, 6, key)) out.push_back(static_cast<int>(v));
    return out;
  }
  CUserInfoAdapter m_Info{6};
};

TEST_F(Workspace, VisibilityAndExpansion) {
  // User ticket 4: group arrays of unequal lengths.
  SetNumbers<int>(TT_USER, 4, "workspace/group/id", {1, 2, 3});
  SetNumbers<int>(TT_USER, 4, "workspace/group/visible/admin", {0, 0, 0});
  SetNumbers<int>(TT_USER, 4, "workspace/group/visible/user", {0, 0});
  LogIn();
  // Visible overall means visible for both admin and user: 10 and 12 each fail on one side, 11
  // passes. The unknown id 99 counts as visible and expanded.
  const struct {
    int id;
    bool admin, user, both, expanded;
  } subgroups[] = {{10, true, false, false, true}, {11, true, true, true, false}, {12, false, true, false, true},
                   {99, true, true, true, true}};
  for (auto s : subgroups) {
    EXPECT_EQ(m_Info.IsSubgroupVisibleForAdmin(s.id), s.admin) << s.id;
    EXPECT_EQ(m_Info.IsSubgroupVisibleForUser(s.id), s.user) << s.id;
    EXPECT_EQ(m_Info.IsSubgroupVisible(s.id), s.both) << s.id;
    EXPECT_EQ(m_Info.IsSubgroupExpanded(s.id), s.expanded) << s.id;
  }
  int group = 2;
  EXPECT_FALSE(m_Info.IsGroupVisibleForAdmin(group));
  EXPECT_TRUE(m_Info.IsGroupVisibleForUser(group));
  EXPECT_FALSE(m_Info.IsGroupVisible(group));

  CUserInfoAdapter unequal(4);
  EXPECT_FALSE(unequal.IsGroupVisibleForAdmin(group)) << "the admin arrays agree";
  // The user array has two flags for three ids, so it is not used at all. Group 2 therefore counts
  // as visible overall too, although its admin flag is a valid 0.
  for (int g : {1, 2, 3}) {
    EXPECT_TRUE(unequal.IsGroupVisibleForUser(g)) << "unequal arrays: visible";
    EXPECT_TRUE(unequal.IsGroupVisible(g));
  }
  EXPECT_EQ(m_Info.GetUserName(), "Print Room");
  EXPECT_TRUE(m_Info.HasWorkspaceData());
  EXPECT_FALSE(CUserInfoAdapter(5).HasWorkspaceData());
}

TEST_F(Workspace, SettersWriteAtOnce) {
  LogInAsAdmin();
  // Flags are matched by id, not by position: group 3 gets 0, group 2 gets 1, group 1 keeps its
  // value. The unknown id 42 is skipped and not added to the stored ids.
  m_Info.SetGroupsVisibleForAdmin({3, 2, 42}, {0, 1, 1});
  EXPECT_EQ(Stored("workspace/group/visible/admin"), (Ints{1, 1, 0}));
  EXPECT_EQ(Stored("workspace/group/id"), (Ints{1, 2, 3}));
  m_Info.SetSubgroupsVisibleForUser({10}, {1});
  EXPECT_EQ(Stored("workspace/subgroup/visible/user"), (Ints{1, 1, 1}));

  // Two ids with one flag, then one id with none: a call whose lists differ in length is dropped
  // as a whole, not applied as far as it goes.
  m_Info.SetGroupsVisibleForUser({1, 2}, {0});
  m_Info.SetSubgroupsVisibleForAdmin({10}, {});
  EXPECT_EQ(Stored("workspace/group/visible/user"), (Ints{1, 1, 0})) << "mismatched inputs write nothing";
  EXPECT_EQ(Stored("workspace/subgroup/visible/admin"), (Ints{1, 1, 0}));

  // The stored flag is inverted: 0 means expanded and 1 collapsed. Expanding 11 therefore leaves
  // 0, 0, 0, and collapsing 10 gives 1, 0, 0.
  int subgroup = 11;
  m_Info.SetSubgroupExpanded(subgroup, true);
  EXPECT_EQ(Stored("workspace/subgroup/expanded"), (Ints{0, 0, 0}));
  subgroup = 10;
  m_Info.SetSubgroupExpanded(subgroup, false);
  EXPECT_EQ(Stored("workspace/subgroup/expanded"), (Ints{1, 0, 0}));
  EXPECT_FALSE(m_Info.IsSubgroupExpanded(subgroup));

  m_Info.SetUserName("Press Room");
  m_Info.SetWorkspaceModified();
  m_Info.SetDevicePermissionsModified();
  EXPECT_EQ(ServerTexts(TT_USER, 6, "User/Name"), Texts{"Press Room"});
  EXPECT_EQ(ServerNumbers(TT_USER, 6, "User/Workspace/Modified"), Numbers{1});
  EXPECT_EQ(ServerNumbers(TT_USER, 6, "User/DevicePermissions/Modified"), Numbers{1});
  EXPECT_FALSE(m_Info.HasAnyChanges());
}

TEST_F(Workspace, RegeneratedLayoutReplacesTheStoredOne) {
  LogInAsAdmin();
  EXPECT_FALSE(m_Info.DoesWorkspaceVersionMatch()) << "the seed holds version 1";
  m_Info.RegenerateWorkspaceData();
  EXPECT_TRUE(m_Info.DoesWorkspaceVersionMatch());
  EXPECT_FALSE(m_Info.HasAnyChanges()) << "written at once";

  // A second, independent run of the generator supplies the expected ids, so the test needs no
  // change when the layout does.
  SETMULTIPAR_LIST generated;
  CWorkspace_Data_Generator().Generate(generated);
  Ints ids;
  // The array carries no count here; a null or empty key marks its end. Each matching entry
  // contributes one int, in the order of the layout.
  for (STICKET_MULTIPAR* r = generated.GetArray(); r && r->key && *r->key; ++r)
    if (std::string(r->key) == "workspace/subgroup/id") ids.push_back(*static_cast<const int32_t*>(r->value));
  EXPECT_EQ(Stored("workspace/subgroup/id"), ids);
  Ints groupIds;
  m_Info.GetGroupIds(groupIds);
  EXPECT_EQ(Stored("workspace/group/id"), groupIds);
  // If the new layout were written over the old one without removing it, a longer old array would
  // leave extra flags behind and no longer fit the ids.
  EXPECT_EQ(Stored("workspace/subgroup/expanded").size(), ids.size()) << "no stale elements";
}

// In Turkish, i becomes the dotted capital U+0130 and the dotless U+0131 becomes plain I; in
// German, i becomes I. The language comes from the settings at the time of the call, so switching
// it between two calls is enough.
TEST(ToUpperLocaleAware, TurkishDottedCapitalI) {
  gatekin::test::TempFolder folder;
  ISettara* settings = GetSettara();
  ASSERT_TRUE(settings->Initialize(folder.Path() + "/Veltrope_Config.xml"));
  settings->SetLanguageCode("tr_TR");
  const wxString turkish = ToUpperLocaleAware(L"istanbul \u0131s\u0131k");
  settings->SetLanguageCode("de_DE");
  const wxString german = ToUpperLocaleAware(L"istanbul \u00e4");
  // Both results are held in local strings by now, so the comparisons no longer need the settings.
  settings->Release();
  EXPECT_EQ(turkish, wxString(L"\u0130STANBUL ISIK"));
  EXPECT_EQ(german, wxString(L"ISTANBUL \u00c4"));
}

}  // namespace
