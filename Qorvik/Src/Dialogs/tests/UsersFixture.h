#pragma once
// The users, their device and workspace access, on the model seed with named users, logged in as
// the administrator: user tickets 0 "System", 1 "admin", 2 "Anna" (user id 3), 3 "Ben" (4),
// 5 "Carla" (6) and 7 "operator" (not an administrator). The program has a machine root of its
// own, so that a test can give the data folder a "Config.ini". Devices 1 (user 3 granted) to 6; workflows 1 (the default, not
// granted to user 3) and 4 "Second proof" (granted) of device 1, 2 (the default) of device 4,
// 3 of device 5; device 2 has none.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Gatekin/LoginTypes.h>

#include "MgmtDialogFixture.h"

class CUsersView;
class wxDialog;

namespace ADVCTRLSNEW {
class CCheckBoxOptionslistctrl;
}

namespace users_test {

constexpr int kAnna = 2;
constexpr int kAnnaUserId = 3;
constexpr int kBen = 3;
constexpr int kCarla = 5;
constexpr int kOperator = 7;

// One row of a check-box list: its state and its name, "1 Proof workflow".
std::vector<std::string> Rows(ADVCTRLSNEW::CCheckBoxOptionslistctrl* list);
// Clicks the state box of the row with that name, as a user does; false when there is none.
bool ClickBox(ADVCTRLSNEW::CCheckBoxOptionslistctrl* list, const std::string& name);
// Clicks beside the box of the row with that name, which selects it.
bool ClickName(ADVCTRLSNEW::CCheckBoxOptionslistctrl* list, const std::string& name);

class UsersFixture : public mgmt_test::MgmtDialogFixture {
 public:
  // A click on the box, for the tables of cases.
  static void Tick(wxCheckBox* box, bool on) { Check(box, on); }

 protected:
  void SetUp() override;
  void TearDown() override;
  // As the administrator, with the administrator's workspace layout in place as the driver makes it.
  void StartAsAdmin();
  // As that user, the same way.
  void StartAs(const std::string& user, const std::string& password);
  // The setting [Login] NewUserPassword of the data folder's "Config.ini"; empty: no file.
  static void ConfigureNewUserPassword(const std::string& password);
  // A view in a frame of its own, shown.
  CUsersView* ShowUsersView();
  // A login of another session; it stays open while held.
  LOGIN_RV LogInElsewhere(const std::string& user, const std::string& password, bool hold = false);
  // The user ids a key of a device or workflow lists.
  std::vector<int> ServerIds(int type, int id, const char* key);
  // Shows a dialog that came through the modal seam, lets the test act on it and answers with code.
  static int ShowAndAct(wxDialog& dialog, const std::function<void(wxDialog&)>& act, int code);

  std::unique_ptr<uitest::TestFrame> m_viewFrame;

 private:
  struct HeldSession;
  std::vector<std::shared_ptr<HeldSession>> m_held;
};

}  // namespace users_test
