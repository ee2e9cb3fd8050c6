/*
 * Seeds a test server with named users and their device and workflow grants, logs a client in, and
 * helps tests click list rows or log in a second time. SetUp writes its records before StartAs
 * runs, and StartAs has to precede ShowUsersView, because the view works on the m_Model made
 * there. Row clicks find the row by name, wait for the layout and send mouse positions to the rows
 * window. Sessions kept by LogInElsewhere live in m_held, which TearDown empties before the base
 * fixture closes down.
 */
#include "UsersFixture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <Gatekin/IGatekin.h>

#include "HelperClass/DataFolders.h"

#include "TreeListView/MainWindow.h"
#include "TreeListView/OptionLists.h"
#include "TreeListView/TreeListItem.h"
#include "Users/UsersView.h"

namespace users_test {

namespace {

// The data folder is found once per process: the root is set before any test runs.
class MachineRoot : public ::testing::Environment {
 public:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/usersenv-root-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_root = pattern;
    ::setenv("VELTROPE_PLATFORM_ROOT", m_root.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }

 private:
  std::string m_root;
};
// googletest takes ownership and deletes the object; registering it during static initialisation
// puts its SetUp ahead of the first test.
[[maybe_unused]] ::testing::Environment* const g_machineRoot = ::testing::AddGlobalTestEnvironment(new MachineRoot);

using List = ADVCTRLSNEW::CCheckBoxOptionslistctrl;

// Looks at the root's direct children and compares column 1, the name; column 0 holds the state.
// With two rows of one name the first wins, and with none the invalid id makes ClickRow return
// false.
wxTreeItemId FindRow(List* list, const std::string& name) {
  wxTreeItemIdValue cookie;
  const wxTreeItemId root = list->GetRootItem();
  for (wxTreeItemId row = list->GetFirstChild(root, cookie); row.IsOk(); row = list->GetNextChild(root, cookie))
    if (list->GetItemText(row, 1).utf8_string() == name) return row;
  return wxTreeItemId();
}

// The row's state box as the rows window places it, in scrolled coordinates.
bool ClickRow(List* list, const std::string& name, bool onBox) {
  const wxTreeItemId row = FindRow(list, name);
  if (!row.IsOk()) return false;
  treelist::MainWindow* const rows = list->GetMainWindow();
  uitest::PumpUntil([rows] { return !rows->IsDirty(); });
  const auto box = rows->CellBoxes(treelist::ItemOf(row))[0];
  const wxPoint at(onBox ? box.left + 8 : box.columnX + box.width + 40, box.top + 8);
  // Mouse events carry window coordinates, while the box lies in the scrolled content: without the
  // conversion a scrolled list would take the click at the wrong place.
  uitest::Click(rows, rows->CalcScrolledPosition(at));
  uitest::Pump();
  return true;
}

}  // namespace

std::vector<std::string> Rows(List* list) {
  std::vector<std::string> rows;
  wxTreeItemIdValue cookie;
  const wxTreeItemId root = list->GetRootItem();
  for (wxTreeItemId row = list->GetFirstChild(root, cookie); row.IsOk(); row = list->GetNextChild(root, cookie))
    rows.push_back((list->GetItemText(row, 0) + " " + list->GetItemText(row, 1)).utf8_string());
  return rows;
}

bool ClickBox(List* list, const std::string& name) { return ClickRow(list, name, true); }
bool ClickName(List* list, const std::string& name) { return ClickRow(list, name, false); }

// Owns one interface reference and one login. The destructor logs out before it releases, since
// Logout still needs the interface. make_shared fills the fields in declared order, so gatekin
// stays ahead of key.
struct UsersFixture::HeldSession {
  IGatekinV2* gatekin;
  std::string key;
  ~HeldSession() {
    gatekin->Logout(key);
    gatekin->Release();
  }
};

void UsersFixture::SetUp() {
  MgmtDialogFixture::SetUp();
  // A user id of -1 leaves the id unset. For the other three the id is the ticket plus one: ticket
  // 5, Carla, has id 6. Grants list ids, while selections and captions use tickets.
  for (const auto& [ticket, name, userId] : std::vector<std::tuple<int, const char*, int>>{
           {0, "System", -1}, {kAnna, "Anna", kAnnaUserId}, {kBen, "Ben", 4}, {kCarla, "Carla", 6}}) {
    SetText(TT_USER, ticket, "User/Name", name);
    if (userId >= 0) SetInt(TT_USER, ticket, "User/ID", userId);
    SetInt(TT_USER, ticket, "User/AccessLevel", 1);
  }
  SetNumbers<int>(TT_OUTPUTDEVICE, 1, "Output/Prn/ConnectedUser/ID", {1, 2, kAnnaUserId});
  SetInt(TT_WORKFLOW, 1, "Workflow/Default", 1);
  SetInt(TT_WORKFLOW, 2, "Workflow/Default", 1);
  SetText(TT_WORKFLOW, 4, "Workflow/Name", "Second proof");
  SetInt(TT_WORKFLOW, 4, "Workflow/ConnectedPrinter/ID", 1);
  SetNumbers<int>(TT_WORKFLOW, 4, "Workflow/ConnectedUser/ID", {1, kAnnaUserId});
  for (const auto& [key, text] :
       std::vector<std::pair<std::string, std::string>>{{"kUser", "User"},
                                                        {"kConfirm", "Confirm"},
                                                        {"kWarning", "Warning"},
                                                        {"kUserName", "User name"},
                                                        {"kPassword", "Password"},
                                                        {"SaveChangesConfirm", "Do you want to save your changes?"},
                                                        {"Duplicate verb", "Duplicate"}})
    Translate(key, text);
}

void UsersFixture::TearDown() {
  // Sessions log out and the view's frame goes before the base fixture's tear-down; the pump then
  // lets pending window events run out.
  m_held.clear();
  m_viewFrame.reset();
  uitest::Pump();
  MgmtDialogFixture::TearDown();
}

void UsersFixture::StartAsAdmin() { StartAs(gatekin::test::kAdmin, gatekin::test::kAdminPassword); }

void UsersFixture::StartAs(const std::string& user, const std::string& password) {
  m_App = CLoginApp::GetInstance();
  ASSERT_EQ(m_App->DoLogin(nullptr, wxString::FromUTF8(user), wxString::FromUTF8(password), "127.0.0.1"),
            LOGIN_SUCCESS);
  m_App->SubscribeNotifications();  // as the driver does after its login
  m_Model = std::make_unique<COrvanAppModel>();
  m_Model->AddUserWorkspaceData();
  m_frame = std::make_unique<uitest::TestFrame>();
}

void UsersFixture::ConfigureNewUserPassword(const std::string& password) {
  EnsureDataFolders();
  const std::string file = GetDataFolder().utf8_string() + "Config.ini";
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  if (password.empty()) return;
  std::ofstream(file) << "[Login]\r\nNewUserPassword=" << password << "\r\n";
  ::chmod(file.c_str(), 0600);  // it holds a password
}

CUsersView* UsersFixture::ShowUsersView() {
  m_viewFrame = std::make_unique<uitest::TestFrame>(wxSize(960, 620));
  auto* const view = new CUsersView(m_viewFrame->Panel(), m_Model.get());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(view, 1, wxEXPAND);
  m_viewFrame->Panel()->SetSizer(sizer);
  m_viewFrame->Show();
  m_viewFrame->Panel()->Layout();
  uitest::Pump();
  return view;
}

LOGIN_RV UsersFixture::LogInElsewhere(const std::string& user, const std::string& password, bool hold) {
  IGatekinV2* const gatekin = GetGatekinV2();
  std::string key;
  const LOGIN_RV result = gatekin->LoginEx("127.0.0.1", user, password, key, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0);
  if (result == LOGIN_SUCCESS) {
    // Without hold this is the sole owner, so the session logs out at the end of the block and the
    // caller gets LOGIN_SUCCESS for a login that has already ended.
    auto session = std::make_shared<HeldSession>(gatekin, key);
    if (hold) m_held.push_back(session);
  } else {
    // A refused login has nothing to log out, but the reference is still given back.
    gatekin->Release();
  }
  return result;
}

std::vector<int> UsersFixture::ServerIds(int type, int id, const char* key) {
  std::vector<int> ids;
  for (const double value : ServerNumbers(type, id, key)) ids.push_back(static_cast<int>(value));
  return ids;
}

int UsersFixture::ShowAndAct(wxDialog& dialog, const std::function<void(wxDialog&)>& act, int code) {
  dialog.Show();  // which initialises it
  uitest::PumpPaints(&dialog);
  act(dialog);
  dialog.Hide();
  return code;
}

}  // namespace users_test
