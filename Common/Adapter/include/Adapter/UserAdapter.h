#pragma once
// The server's users (TT_USER tickets): creating, duplicating and deleting them together with
// their connections to output devices and workflows (at once), listing them, their ids and
// names, and the pending changes of name, password and access level. A user made here has the
// user id "User/ID" = its ticket id + 1; the connection lists hold user ids.
#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

// One user of a user list.
struct UserIdentification {
  int userId = -1;  // "User/ID", -1 when absent
  int ticketId = -1;
  wxString name;  // the display name
  bool enabled = true;  // "User/Locked" is 0
};
using UserIdentificationList = std::vector<std::unique_ptr<UserIdentification>>;

// The texts of the information popup that name validation shows.
struct UserMessagePopup {
  wxString title;
  wxString heading;
  wxString message;
  wxString button;
};

class UserAdapter : public BasePropertyAdapter {
 public:
  UserAdapter();
  explicit UserAdapter(int userTicketId);
  ~UserAdapter() override = default;

  // The user interface shows the popup (modal, on its thread); without a hook nothing is shown.
  using MessagePopupHook = std::function<void(const UserMessagePopup&)>;
  static void SetMessagePopupHook(MessagePopupHook hook);

  // The new ticket id, -1 when the server did not make the whole user (no ticket and no
  // connection is left then). The new user has the password of the setting [Login]
  // NewUserPassword of the data folder's "Config.ini" and is connected to every device and
  // workflow. Without that setting the user has no password and stays locked until one is given.
  int AddUserToServe(const wxString& name);
  // A copy connected wherever the source user is; the new ticket id or -1, as for a new user.
  int DuplicateUser(int userTicketId, const wxString& newName);
  // Deletes the ticket, then removes the user from every device and workflow; a user the
  // server keeps keeps its connections.
  void DeleteUser(const int& userTicketId);

  // Every user ticket in the server's order; empty when the server gives no list.
  void GetUserList(UserIdentificationList& users);
  int GetUserIdOfTicket(int userTicketId);
  int GetLoggedInUserId();
  // Whether the session's user is an administrator, as the server said at login.
  static bool IsLoggedInUserAdmin();
  // Locked and without a password: a new user that waits for an administrator's password.
  bool WaitsForPassword(int userTicketId);
  // "User/Name", else "Input/PDF/Producer", else "Input/Creator".
  wxString GetUserDisplayName(int userTicketId);
  wxString GetUserName();
  bool GetColorManagementAllowed();

  // Pending. The users with ticket ids 0 and 1 keep their level.
  void SetAccessLevel(int level);
  // Pending; the server keeps the upper-case MD5 digest of the password's UTF-8 bytes. A user
  // that waits for a password is unlocked with it.
  bool SetPassword(const wxString& password);
  // 0 new and valid, 1 unchanged (any letter case), 2 empty after trimming its end, 3 another
  // user's name (any letter case). For 2 and 3 the popup is shown and name becomes the current
  // name again.
  int ValidateUserName(int userTicketId, wxString& name);
  // Pending "User/Name". With validation, 1 writes nothing; 2 and 3 write the current name.
  int SetUserName(int userTicketId, const wxString& name, bool validate);

 private:
  // Immediate; a refused connection takes back those made before it. True when all were made.
  bool ConnectToAll(int userId);
  bool ConnectWhereConnected(int sourceUserId, int userId);
  void DisconnectFromAll(int userId);
  static void ShowPopup(const char* messageKey);
};
