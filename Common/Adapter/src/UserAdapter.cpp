/*
 * Creates, copies, deletes, lists and renames users, each held as a ticket of type TT_USER, and
 * keeps the connection lists of devices and workflows in step with them. Creation first builds a
 * parameter list, then hands CreateWholeTicket a callback that adds the identity for the given
 * ticket ID, merges the list and connects the user. Ticket ID and user ID are different numbers:
 * the connection lists hold user IDs, while most methods here take ticket IDs. The popup hook is
 * shared by all instances and guarded by a mutex.
 */
#include "Adapter/UserAdapter.h"

#include <cstdint>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <string>

#include <Localization/TranslationDictionary.h>
#include <Quillet/Quillet.h>

#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "HelperClass/DataFolders.h"
#include "HelperClass/Md5.h"
#include "HelperClass/WorkspaceDataGenerator.h"
#include "Login/LoginApp.h"
#include "ParameterListHelpers.h"
#include "platform/ini.h"

namespace {

const char kUserName[] = "User/Name";
const char kUserId[] = "User/ID";
const char kGeneralId[] = "General/ID";
const char kPassword[] = "User/Password";
const char kLocked[] = "User/Locked";
const char kUserCreated[] = "User/Ticket/CreatedTime";
const char kUserModified[] = "User/Ticket/LastModifiedTime";
const char kDeviceUsers[] = "Output/Prn/ConnectedUser/ID";
const char kWorkflowUsers[] = "Workflow/ConnectedUser/ID";

struct Connections {
  int type;
  const char* key;
};
// ForEachConnectionList walks this table, so a row added here takes part in connecting, copying
// and disconnecting users without further changes.
constexpr Connections kConnections[] = {{TT_OUTPUTDEVICE, kDeviceUsers}, {TT_WORKFLOW, kWorkflowUsers}};

std::mutex gHookMutex;
UserAdapter::MessagePopupHook gPopupHook;

// The password a new user starts with: an installation setting, never built in.
std::string NewUserPassword() {
  const std::string settings = std::string(GetDataFolder().utf8_str()) + "Config.ini";
  return plat::readIniString(settings, "Login", "NewUserPassword", "", 1024);
}

// Both IDs derive from the new ticket: ticket 41 gets "General/ID" 41 and "User/ID" 42. Callers
// that connect the new user must pass the same ticket ID plus one.
void AddUserIdentity(SETMULTIPAR_LIST& list, int ticketId) {
  AddInt(list, kGeneralId, ticketId);
  AddInt(list, kUserId, ticketId + 1);
  const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
  list.Add(kUserModified, STICKET_TYPE_UINT32, &now, -1);
  list.Add(kUserCreated, STICKET_TYPE_UINT32, &now, -1);
}

// Visits every device and workflow with the key of its connected users.
template <class Visit>
void ForEachConnectionList(ParentBasePropertyAdapter& adapter, Visit visit) {
  for (const Connections& c : kConnections) {
    // The IDs of one type are collected before the first visit, so a visitor may merge into these
    // tickets while the loop runs.
    std::vector<int> ids;
    adapter.GetTicketIDs(c.type, ids);
    for (const int id : ids) visit(c, id);
  }
}

// Immediate.
bool Append(ParentBasePropertyAdapter& adapter, const Connections& c, int ticketId, int userId) {
  SETMULTIPAR_LIST list;
  // Index -2 appends an element to the array, so the users already connected stay in it.
  list.Add(c.key, STICKET_TYPE_INT, &userId, -2);
  return adapter.Merge(c.type, ticketId, list);
}

// Removes the user from the connection list of one ticket at once, when it is there.
bool Disconnect(ParentBasePropertyAdapter& adapter, const Connections& c, int ticketId, int userId) {
  const int index = adapter.FindIntIndex(c.type, ticketId, c.key, userId);
  // A user who is not in the list counts as success, so callers log only removals that were
  // refused.
  if (index < 0) return true;
  SETMULTIPAR_LIST list;
  list.Add(c.key, STICKET_TYPE_NONE, nullptr, index);
  return adapter.Merge(c.type, ticketId, list);
}

// A new user is connected everywhere wanted or nowhere: a refused connection takes back the ones
// made before it.
template <class Wanted>
bool ConnectWhere(ParentBasePropertyAdapter& adapter, int userId, Wanted wanted) {
  // Holds the accepted connections for the way back. If the second of three wanted tickets
  // refuses, the first is disconnected again and the third is not tried.
  std::vector<std::pair<const Connections*, int>> made;
  bool refused = false;
  ForEachConnectionList(adapter, [&](const Connections& c, int id) {
    // The walk cannot be stopped early, so after a refusal the remaining visits end here.
    if (refused || !wanted(c, id)) return;
    if (Append(adapter, c, id, userId))
      made.emplace_back(&c, id);
    else
      refused = true;
  });
  if (!refused) return true;
  UndoKeepingFailure([&] {
    for (const auto& [c, id] : made)
      if (!Disconnect(adapter, *c, id, userId))
        QLOG(1, "UserAdapter: new user %d stays connected to ticket %d of type %d", userId, id, c->type);
  });
  return false;
}

}  // namespace

// With ticket ID -1 the adapter stands for no particular user; methods that work on m_TicketId
// need the other constructor.
UserAdapter::UserAdapter() { SetTicket(TT_USER, -1); }
UserAdapter::UserAdapter(int userTicketId) { SetTicket(TT_USER, userTicketId); }

// Setting an empty hook turns the popups off, since ShowPopup then returns without a call.
void UserAdapter::SetMessagePopupHook(MessagePopupHook hook) {
  const std::lock_guard lock(gHookMutex);
  gPopupHook = std::move(hook);
}

void UserAdapter::ShowPopup(const char* messageKey) {
  // The hook is copied under the lock and called after its release, so a popup that stays open, or
  // a hook that sets another hook, does not block on gHookMutex.
  MessagePopupHook hook;
  {
    const std::lock_guard lock(gHookMutex);
    hook = gPopupHook;
  }
  if (!hook) return;
  hook({ToUpperLocaleAware(TranslateKey("kInformation")), TranslateKey(""), TranslateKey(messageKey),
        TranslateKey("kOk")});
}

// Gathers what does not depend on the new ticket ID first, so a failing password digest ends the
// call before a ticket is requested. The result is the ticket ID, not the user ID; a negative
// result means failure.
int UserAdapter::AddUserToServe(const wxString& name) {
  QTRACE_SCOPE();
  // An empty password would let anyone log in under the new name.
  const std::string configured = NewUserPassword();
  std::string password;
  try {
    if (!configured.empty()) password = Md5HexUpper(configured);
  } catch (const std::runtime_error& e) {
    QLOG(1, "UserAdapter::AddUserToServe(): no password digest (%s); the user is not created", e.what());
    return -1;
  }
  const std::string utf8 = name.utf8_string();
  SETMULTIPAR_LIST list;
  list.Add(kUserName, STICKET_TYPE_STRING, utf8.c_str(), -1);
  AddInt(list, "User/AccessLevel", 1);
  AddInt(list, "User/Description", 1);
  AddInt(list, "User/Group", 0);
  if (!password.empty()) list.Add(kPassword, STICKET_TYPE_STRING, password.c_str(), -1);
  // With no password configured the user starts locked and without a password key.
  // WaitsForPassword recognises this state, and the first SetPassword with a non-empty password
  // ends it.
  AddInt(list, kLocked, password.empty() ? 1 : 0);
  AddInt(list, "User/Workspace/Allocated", 0);
  CWorkspace_Data_Generator().Generate(list);

  const std::string version = GetStringValue(TT_SYSTEM, 1, "System/TicketVersion", wxString()).utf8_string();
  const int newId = CreateWholeTicket(TT_USER, [&](int id) {
    AddUserIdentity(list, id);
    list.Add("User/Ticket/Version", STICKET_TYPE_STRING, version.c_str(), -1);
    // The user is connected only after the merge succeeded. id + 1 must match the "User/ID" that
    // AddUserIdentity has just put into the list.
    return Merge(TT_USER, id, list) && ConnectToAll(id + 1);
  });
  if (newId >= 0) QLOG(6, "UserAdapter::AddUserToServe(): User %s is added to server", utf8.c_str());
  return newId;
}

int UserAdapter::DuplicateUser(int userTicketId, const wxString& newName) {
  QTRACE_SCOPE();
  // These keys identify the source user and stay out of the copy; new values for them are added
  // below. Password, lock state and access level are not listed, so the copy takes them over.
  static const char* const kOwnKeys[] = {kUserName, kGeneralId, kUserId, kUserModified, kUserCreated, nullptr};
  // Owns the copied values: the source ticket may change while the new one is made.
  SETMULTIPAR_LIST list(true);
  FilteredMerge(list, TT_USER, userTicketId, kOwnKeys);
  const std::string utf8 = newName.utf8_string();
  list.Add(kUserName, STICKET_TYPE_STRING, utf8.c_str(), -1);
  const int sourceUserId = GetUserIdOfTicket(userTicketId);
  const int newId = CreateWholeTicket(TT_USER, [&](int id) {
    AddUserIdentity(list, id);
    // A source without a "User/ID" reads as -1, and its copy is then made without connections
    // instead of failing.
    return Merge(TT_USER, id, list) && (sourceUserId < 0 || ConnectWhereConnected(sourceUserId, id + 1));
  });
  if (newId >= 0)
    QLOG(6, "UserAdapter::DuplicateUser(): Duplicate Username %s with UserTicketID %d", utf8.c_str(), userTicketId);
  return newId;
}

bool UserAdapter::ConnectToAll(int userId) {
  return ConnectWhere(*this, userId, [](const Connections&, int) { return true; });
}

bool UserAdapter::ConnectWhereConnected(int sourceUserId, int userId) {
  return ConnectWhere(*this, userId,
                      [&](const Connections& c, int id) { return FindIntIndex(c.type, id, c.key, sourceUserId) >= 0; });
}

void UserAdapter::DisconnectFromAll(int userId) {
  ForEachConnectionList(*this, [&](const Connections& c, int id) {
    if (!Disconnect(*this, c, id, userId))
      QLOG(1, "UserAdapter::DeleteUser(): user %d stays connected to ticket %d of type %d", userId, id, c.type);
  });
}

void UserAdapter::DeleteUser(const int& userTicketId) {
  QTRACE_SCOPE();
  // The connection lists hold the ticket's own "User/ID", whoever made the user.
  const int userId = GetUserIdOfTicket(userTicketId);
  // The user ID had to be read before this call, because the ticket is gone afterwards. The lists
  // are cleaned only once the deletion succeeded, so a refused deletion leaves the user connected
  // as before.
  if (!DeleteTicket(TT_USER, userTicketId)) {
    QLOG(1, "UserAdapter::DeleteUser(): the server did not delete user ticket %d", userTicketId);
    return;
  }
  if (userId >= 0) DisconnectFromAll(userId);
}

void UserAdapter::GetUserList(UserIdentificationList& users) {
  users.clear();
  std::vector<int> ids;
  ReadTicketIds(TT_USER, ids);
  for (const int id : ids) {
    auto user = std::make_unique<UserIdentification>();
    user->userId = GetUserIdOfTicket(id);
    user->ticketId = id;
    user->name = GetUserDisplayName(id);
    // A ticket without a lock entry counts as enabled.
    user->enabled = GetIntValue(TT_USER, id, kLocked, 0) == 0;
    users.push_back(std::move(user));
  }
}

int UserAdapter::GetUserIdOfTicket(int userTicketId) { return GetIntValue(TT_USER, userTicketId, kUserId, -1); }
int UserAdapter::GetLoggedInUserId() { return GetUserId(); }
bool UserAdapter::IsLoggedInUserAdmin() { return CLoginApp::GetInstance()->IsUserAdmin(); }

// Needs both conditions: a locked user who already has a password is not waiting, so SetPassword
// leaves that lock in place.
bool UserAdapter::WaitsForPassword(int userTicketId) {
  return GetIntValue(TT_USER, userTicketId, kLocked, 0) != 0 &&
         GetStringValue(TT_USER, userTicketId, kPassword, wxString()).empty();
}

wxString UserAdapter::GetUserDisplayName(int userTicketId) {
  // The first non-empty of three keys wins; the result is empty when none of them holds text.
  wxString name = GetStringValue(TT_USER, userTicketId, kUserName, wxString());
  if (name.empty()) name = GetStringValue(TT_USER, userTicketId, "Input/PDF/Producer", wxString());
  if (name.empty()) name = GetStringValue(TT_USER, userTicketId, "Input/Creator", wxString());
  return name;
}

wxString UserAdapter::GetUserName() { return GetUserDisplayName(m_TicketId); }

// The stored flag is a denial, so it is inverted here, and a missing entry means allowed.
bool UserAdapter::GetColorManagementAllowed() { return GetIntValue("User/Edit/DenyColorManagement", 0) == 0; }

void UserAdapter::SetAccessLevel(int level) {
  // Tickets 0 and 1 keep their access level, and an adapter without a user (-1) does nothing.
  if (m_TicketId > 1) SetIntValue("User/AccessLevel", level);
}

bool UserAdapter::SetPassword(const wxString& password) {
  try {
    // Computed first, so that an exception leaves both the lock and the old password untouched.
    const wxString digest = wxString::FromUTF8(Md5HexUpper(password.utf8_string()));
    // Must come before the password is written, because WaitsForPassword looks for an empty stored
    // one. An empty new password does not unlock.
    if (!password.empty() && WaitsForPassword(m_TicketId)) SetIntValue(kLocked, 0);
    return SetStringValue(kPassword, digest);
  } catch (const std::runtime_error& e) {
    QLOG(1, "UserAdapter::SetPassword(): no password digest (%s); the password stays", e.what());
    return false;
  }
}

// Returns 0 for a usable name, 1 when it equals the current one apart from case, 2 when nothing is
// left after trimming and 3 when another user has it. Codes 2 and 3 show a popup and put the
// current name back into name; code 0 returns it without trailing blanks.
int UserAdapter::ValidateUserName(int userTicketId, wxString& name) {
  wxString current;
  m_Link->GetStringValue(TT_USER, userTicketId, kUserName, current, -1);
  if (name.IsSameAs(current, false)) return 1;
  name.Trim(true);
  if (name.empty()) {
    ShowPopup("kUserNameInvalid");
    name = current;
    return 2;
  }
  // The list carries display names, so a name that a user shows only through a fallback key is
  // taken too.
  UserIdentificationList users;
  GetUserList(users);
  for (const auto& user : users)
    if (user->ticketId != userTicketId && user->name.IsSameAs(name, false)) {
      ShowPopup("kUserNameExists");
      name = current;
      return 3;
    }
  return 0;
}

int UserAdapter::SetUserName(int userTicketId, const wxString& name, bool validate) {
  wxString checked = name;
  int code = 0;
  if (validate) {
    code = ValidateUserName(userTicketId, checked);
    if (code == 1) return 1;
  }
  // After codes 2 and 3 checked holds the current name again, so the rejected one is not stored.
  // Without validation the name is written as given.
  SetStringValue(TT_USER, userTicketId, kUserName, checked, -1);
  return code;
}
