// The users view and its user page on the seeded users: what a click, a right click and the
// buttons do, the user page's limits and echoes, users made, renamed and deleted here as the
// server then logs them in, and what a session that is not an administrator's may change.
#include <functional>
#include <string>
#include <vector>

#include <dravix/DravixInterface.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/AnalyticsManager.h"
#include "DeliveredEnglish.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/FoldPanelBar.h"
#include "DeliveredEnglish.h"
#include "DeviceManagementDlg/DeviceandPresetManagementDlg.h"
#include "DeviceManagementDlg/DeviceandPresetManagementView.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "Event/Broadcaster.h"
#include "NelbyAnalytics/NelbyAnalyticsRecord.h"
#include "PropertiesBase/PropertyManager.h"
#include "UsersFixture.h"
#include "Users/UserInformationProperties.h"
#include "Users/UserMenu.h"
#include "Users/UserPropertyManager.h"
#include "Users/UsersView.h"
#include "WorkspaceManagementDlg/WorkspaceManagementDlg.h"
#include "custom_control/ModalSeam.h"

namespace users_test {
namespace {

using Texts = std::vector<std::string>;
using Ids = std::vector<int>;
namespace rec = NelbyAnalytics::record;

// Upper-case MD5 of the UTF-8 bytes.
constexpr const char* kSixtyFourPs = "94D558E493C54FC79AD27CA75DF5037F";
constexpr const char* kOtherDigest = "795F3202B17CB6BC3D4B771D8C6C9EAF";   // "other"
constexpr const char* kSecretDigest = "E09AD9AE61D94042CAD563A146BB68DA";  // "Secret-1"
constexpr const char* kTrickyDigest = "74AC2FB30BF6F730B4572DDFF583C11F";  // "Tr1cky Pass"
// Compared whole with a popup's label, so the tests that use this text or the next keep a
// DeliveredEnglish object alive, and a change of wording has to be made here too.
constexpr const char* kRefused = "The server refused the changes: access denied. They were not saved.";
constexpr const char* kNotReached =
    "The changes could not be saved on the server. They are kept: save them again when the server answers.";

std::string Quoted(const char* text) { return std::string("'") + text + "'"; }

// Picks a menu entry in place of the user while it lives, and keeps what the menu showed.
class MenuPick {
 public:
  // The handler keeps a pointer to this object, which is why copying is deleted. The member
  // enabled is declared before m_previous and so exists before the handler is installed.
  explicit MenuPick(int pick)
      : m_previous(SetPopupMenuHandler([this, pick](wxMenu& menu) {
          // An entry missing from the menu adds nothing, so the vector comes out shorter than
          // three and a comparison with three flags fails. A pick of wxID_NONE looks at the menu
          // without running a command.
          for (const int id : {kUserMenuRename, kUserMenuDelete, kUserMenuDuplicate})
            if (const wxMenuItem* item = menu.FindItem(id)) enabled.push_back(item->IsEnabled());
          return pick;
        })) {}
  // Puts back the handler found at construction, so nested picks have to end in reverse order, as
  // scoped objects do.
  ~MenuPick() { SetPopupMenuHandler(m_previous); }
  MenuPick(const MenuPick&) = delete;
  MenuPick& operator=(const MenuPick&) = delete;

  std::vector<bool> enabled;  // Rename, Delete, Duplicate

 private:
  PopupMenuHandler m_previous;
};

// The name dialog answered with one name per showing; each showing's error line is kept.
struct NameAnswers {
  // The answers by showing: the first name goes to the first showing. Tests fill this member and
  // leave the two records below empty.
  std::vector<wxString> names;
  std::vector<std::string> errors;
  std::vector<std::string> titles;
  int operator()(wxDialog& dialog) {
    auto* const input = dynamic_cast<CUserInputWithErrorDisplayStringDlg*>(&dialog);
    // Other dialogs are confirmed without a record, so titles and errors count showings of the
    // name dialog alone.
    if (!input) return kPopupOk;
    // The dialog is answered here in place of being shown, so its initialisation has to be run by
    // hand before the title and the error line are read.
    input->InitDialog();
    titles.push_back(dialog.GetTitle().utf8_string());
    errors.push_back(input->GetView()->GetErrorText()->GetLabel().utf8_string());
    // The error just stored gives the number of this showing. With the names "", "   " and
    // "Benjamin", the third showing has three errors, index 2 and the answer "Benjamin"; a fourth
    // would be cancelled, which also ends a dialog that keeps asking.
    const size_t shown = errors.size() - 1;
    if (shown >= names.size()) return kPopupCancel;
    input->GetView()->GetNameField()->ChangeValue(names[shown]);
    return kPopupOk;
  }
};

class UsersView : public UsersFixture {
 protected:
  // For tests in the administrator's session. The others call StartAs and set m_view themselves,
  // since the helpers below go through that pointer.
  void Start() {
    StartAsAdmin();
    m_view = ShowUsersView();
  }
  // Finds the caption by the ticket in the panel's user data and not by its text, because tests
  // rename users. Null means that the bar has no such user, which WaitForCaption uses to see one
  // appear or go.
  FBCaptionBar* Caption(int userTicketId) const {
    CFoldPanelBar* const bar = m_view->GetUsersBar();
    for (size_t i = 0; i < bar->GetCount(); ++i) {
      CFoldPanelItem* const item = bar->GetFoldPanel(i).GetParent();
      const auto* const data = dynamic_cast<const CFoldPanelItemData*>(item->GetUserData());
      if (data && data->GetId() == userTicketId) return item->GetCaptionBar();
    }
    return nullptr;
  }
  Texts Captions() const {
    Texts captions;
    CFoldPanelBar* const bar = m_view->GetUsersBar();
    for (size_t i = 0; i < bar->GetCount(); ++i)
      captions.push_back(bar->GetFoldPanel(i).GetParent()->GetCaptionBar()->GetCaptionText().utf8_string());
    return captions;
  }
  // A click on the caption; with control, the caption joins the selection.
  void SelectUser(int userTicketId, bool control = false) {
    FBCaptionBar* const caption = Caption(userTicketId);
    ASSERT_NE(caption, nullptr) << userTicketId;
    // The extending selection calls the caption directly, while the plain one takes the path of a
    // real mouse click. The plain click replaces the selection, so a multiple selection starts
    // with it.
    if (control)
      caption->Select(true, true, true);
    else
      uitest::Click(caption, wxPoint(40, 5));
    uitest::Pump();
  }
  // Opens the context menu, so a MenuPick has to be alive to answer it. The command picked can
  // show a dialog within this call, which is why tests also set up a ModalAnswer first.
  void RightClick(int userTicketId) {
    uitest::SendMouse(Caption(userTicketId), wxEVT_RIGHT_UP, wxPoint(40, 5));
    uitest::Pump();
  }
  UserInformationProperties* Page() const { return m_view->GetPropertyManager()->GetUserPage()->GetInformation(); }
  // A user without a workspace layout finds the section folded: a double click on its caption
  // opens it.
  void OpenInformation() {
    auto* const section = dynamic_cast<CFoldPanelItem*>(Page()->GetParent());
    ASSERT_NE(section, nullptr);
    // The click goes to a folded section only; the assertion after the pump makes sure that the
    // fields can be reached before a test goes on.
    if (!section->IsExpanded()) uitest::SendMouse(section->GetCaptionBar(), wxEVT_LEFT_DCLICK, wxPoint(40, 5));
    uitest::Pump();
    ASSERT_TRUE(section->IsExpanded());
  }
  wxWindow* SaveButton() const { return m_view->GetPropertyManager()->FindWindow(kPropertyManagerSaveId); }
  // Presses a button and answers the dialogs it shows; the names of the dialogs shown.
  Texts Press(
      wxWindow* button, std::function<int(wxDialog&)> answer = [](wxDialog&) { return kPopupOk; }) {
    // The answer is in force just for this click and the pump after it. Names are kept in the
    // order shown, so an empty result proves that the button asked nothing and reported nothing.
    Texts shown;
    uitest::ModalAnswer modal([&](wxDialog& dialog) {
      shown.push_back(dialog.GetName().utf8_string());
      // The cast also accepts types derived from CInfoPopup, so the text of a CMessagePopup is
      // collected here as well.
      if (const auto* popup = dynamic_cast<const CInfoPopup*>(&dialog))
        messages.push_back(popup->GetMessage()->GetLabel().utf8_string());
      return answer(dialog);
    });
    uitest::SendButtonClick(button);
    uitest::Pump();
    return shown;
  }
  bool WaitForCaption(int userTicketId, bool present) {
    // The bar follows the server's notifications, so the caption is polled for up to ten seconds;
    // on a timeout the result is false and not a failure by itself.
    return uitest::PumpUntil([&] { return (Caption(userTicketId) != nullptr) == present; }, 10000);
  }

  CUsersView* m_view = nullptr;
  // Press appends and does not clear, so a test with several cases empties this before the press
  // it wants to compare.
  Texts messages;
};

TEST_F(UsersView, ListsEveryUserAndLoadsTheChosenOneScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Start();
  EXPECT_EQ(Captions(), (Texts{"System", "admin", "Anna", "Ben", "Carla", "operator"}));
  // The view opens with the first user, ticket 0, already selected.
  EXPECT_EQ(m_view->GetSelectedUsers(), Ids{0});
  SelectUser(kAnna);
  EXPECT_EQ(m_view->GetSelectedUsers(), Ids{kAnna});
  EXPECT_EQ(m_view->GetPropertyManager()->GetTicketId(), kAnna);
  EXPECT_EQ(Page()->GetUserNameField()->GetValue(), "Anna");
  EXPECT_TRUE(Page()->GetPasswordField()->HasFlag(wxTE_PASSWORD));
  EXPECT_TRUE(Page()->GetRetypePasswordField()->HasFlag(wxTE_PASSWORD));
  Capture(m_viewFrame->Frame(), "users_viewScreenshot");
  Capture(Page(), "user_pageScreenshot");
}

TEST_F(UsersView, TheMenuAllowsRenameAndDeleteForFreeUnchangedUsersOnly) {
  Start();
  const struct {
    const char* label;
    Ids selection;
    bool pendingChange;
    bool renameDelete;
  } cases[] = {
      {"two free users", {kAnna, kCarla}, false, true},
      {"a system user among them", {1, kAnna}, false, false},
      {"pending changes", {kAnna}, true, false},
  };
  for (const auto& c : cases) {
    SelectUser(c.selection.front());
    // The first user was chosen by a plain click, which drops the selection of the case before;
    // the rest join it. The assertion below confirms the set, because the menu's state depends on
    // it.
    for (size_t i = 1; i < c.selection.size(); ++i) SelectUser(c.selection[i], true);
    ASSERT_EQ(m_view->GetSelectedUsers(), c.selection) << c.label;
    // Raises the model's flag for pending changes without an edit, so that the case depends on
    // neither the user page nor a save question.
    if (c.pendingChange) m_Model->SetUpdlActive(true);
    MenuPick pick(wxID_NONE);
    RightClick(c.selection.back());
    // Duplicate stays enabled in all three cases: copying neither alters the chosen users nor
    // removes them, so system users and pending changes do not block it.
    EXPECT_EQ(pick.enabled, (std::vector<bool>{c.renameDelete, c.renameDelete, true})) << c.label;
    BasePropertyAdapter().DiscardAllChanges();
  }
}

TEST_F(UsersView, AMenuCommandIsReportedAndReachesTheView) {
  Start();
  SelectUser(kBen);
  NameAnswers answers;  // none: the name dialog is cancelled
  {
    MenuPick pick(kUserMenuDuplicate);
    // Passed by reference because the test reads the titles afterwards; a copy would keep them to
    // itself.
    uitest::ModalAnswer modal(std::ref(answers));
    RightClick(kBen);
  }
  EXPECT_EQ(answers.titles, Texts{"DUPLICATE USER"});
  // Events reach the record some time after the command, so the test waits for the first one, up
  // to five seconds, before it indexes the list.
  ASSERT_TRUE(rec::WaitForEvents(1, 5000));
  EXPECT_EQ(rec::Events()[0].properties.at("ID"), "5753");
  // The record is shared by the whole process. It is emptied for later tests, after the manager
  // that feeds it has been shut down.
  AnalyticsManager::Shutdown();
  rec::Clear();
}

TEST_F(UsersView, SystemUsersAreNeitherDeletedNorAskedFor) {
  Start();
  SelectUser(0);
  SelectUser(kOperator, true);
  // One message covers both users, and the question that precedes a deletion is not shown: the
  // system users are found before the user is asked.
  EXPECT_EQ(Press(m_view->GetDeleteButton()), Texts{"CMessagePopup"});
  EXPECT_EQ(messages, Texts{"Selected user(s) are system users "});
  EXPECT_TRUE(Server().hasTicket(TT_USER, 0));
  EXPECT_TRUE(Server().hasTicket(TT_USER, kOperator));
}

TEST_F(UsersView, AnEmptyNameIsAskedForAgain) {
  Start();
  SelectUser(kBen);
  // The first two names are refused, so the dialog comes back twice. The error line belongs to the
  // name before it: the first showing has none, the second answers "" and the third answers the
  // spaces.
  NameAnswers answers{{"", "   ", "Benjamin"}, {}, {}};
  {
    MenuPick pick(kUserMenuRename);
    uitest::ModalAnswer modal(std::ref(answers));
    RightClick(kBen);
  }
  EXPECT_EQ(answers.titles, (Texts{"RENAME USER", "RENAME USER", "RENAME USER"}));
  EXPECT_EQ(answers.errors, (Texts{"", "Name cannot be empty.", "Name cannot be empty."})) << "spaces are no name";
  EXPECT_EQ(ServerValue(TT_USER, kBen, "User/Name"), "'Benjamin'");
  // The server has the new name when the menu command returns, but the caption changes with the
  // notification, so it is waited for.
  EXPECT_TRUE(uitest::PumpUntil([&] { return Caption(kBen)->GetCaptionText() == "Benjamin"; }, 10000));
}

TEST_F(UsersView, TheSaveQuestionDecidesWhetherTheSelectionMoves) {
  Start();
  SelectUser(kAnna);
  Type(Page()->GetUserNameField(), "Annabel");
  {
    // Cancel must leave three things in place: the selected caption, the page's ticket and the
    // edit not yet saved. The count shows that the question came once and not again while the
    // selection was put back.
    uitest::ModalAnswer cancel(kPopupCancel);
    SelectUser(kBen);
    EXPECT_EQ(cancel.Count(), 1);
  }
  EXPECT_EQ(m_view->GetSelectedUsers(), Ids{kAnna});
  EXPECT_EQ(m_view->GetPropertyManager()->GetTicketId(), kAnna);
  EXPECT_EQ(PendingText(TT_USER, kAnna, "User/Name"), "Annabel");
  {
    // Save writes Annabel first and then lets the click go through, so the page shows Ben although
    // the edit belonged to Anna.
    uitest::ModalAnswer save(kConfirmSave);
    SelectUser(kBen);
  }
  EXPECT_EQ(m_view->GetSelectedUsers(), Ids{kBen});
  EXPECT_EQ(Page()->GetUserNameField()->GetValue(), "Ben");
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Name"), "'Annabel'");
}

// ---- the user page

TEST_F(UsersView, TheNameIsCutAt128WithTheCursorAtItsEnd) {
  Start();
  SelectUser(kAnna);
  wxTextCtrl* const name = Page()->GetUserNameField();
  Type(name, wxString('n', 130));
  EXPECT_EQ(name->GetValue(), wxString('n', 128));
  // Replacing a control's text can send the cursor to the start, where further typing would go in
  // front; hence the check of its position. Of 130 letters typed, 128 stay, both in the field and
  // in the pending value.
  EXPECT_EQ(name->GetInsertionPoint(), 128);
  EXPECT_EQ(PendingText(TT_USER, kAnna, "User/Name"), std::string(128, 'n'));
}

TEST_F(UsersView, PasswordsAreCutAt64AndTheLastFieldTypedWins) {
  Start();
  SelectUser(kAnna);
  Type(Page()->GetPasswordField(), wxString('p', 70));
  EXPECT_EQ(Page()->GetPasswordField()->GetValue(), wxString('p', 64));
  // The digest is that of the 64 letters left in the field and not of the 70 typed, so what is
  // stored agrees with what the page holds.
  EXPECT_EQ(PendingText(TT_USER, kAnna, "User/Password"), kSixtyFourPs);
  Type(Page()->GetRetypePasswordField(), wxString('p', 70));
  EXPECT_EQ(Page()->GetRetypePasswordField()->GetValue(), wxString('p', 64));
  Type(Page()->GetRetypePasswordField(), "other");
  // The two fields differ now, yet the pending digest follows the later one. The comparison of the
  // fields waits until Save, as DifferingPasswordsAreNotSaved shows.
  EXPECT_EQ(PendingText(TT_USER, kAnna, "User/Password"), kOtherDigest);
}

TEST_F(UsersView, TheRoleOfAUserChangesButNotTheSystemUsers) {
  Start();
  const struct {
    int user;
    const char* shown;
    const char* picked;
    int pending;  // -1: none
  } cases[] = {{kAnna, "Operator", "Administrator", 16}, {1, "Administrator", "Operator", -1}};
  for (const auto& c : cases) {
    SelectUser(c.user);
    EXPECT_EQ(Page()->GetUserRoleChoice()->GetStringSelection(), c.shown) << c.user;
    ASSERT_TRUE(Pick(Page()->GetUserRoleChoice(), c.picked));
    EXPECT_EQ(IsPending(TT_USER, c.user, "User/AccessLevel"), c.pending != -1) << c.user;
    // Read only when a change is expected, since the system user has no pending value to compare.
    if (c.pending != -1) {
      EXPECT_EQ(PendingInt(TT_USER, c.user, "User/AccessLevel"), c.pending);
    }
    BasePropertyAdapter().DiscardAllChanges();
  }
}

TEST_F(UsersView, RenamesReachTheNameFieldButItsOwnEditsDoNotEcho) {
  Start();
  SelectUser(kAnna);
  wxTextCtrl* const name = Page()->GetUserNameField();
  // Counts the field's change events. A rename that arrives from outside has to set the text
  // without one, or the page would take it for typing and make it a pending edit.
  int textEvents = 0;
  name->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
    ++textEvents;
    // A handler bound later runs first. Without Skip the page's own handler would miss the event
    // sent by hand further down, and no edit would become pending.
    event.Skip();
  });
  NameAnswers answers{{"Anneliese"}, {}, {}};
  {
    MenuPick pick(kUserMenuRename);
    uitest::ModalAnswer modal(std::ref(answers));
    RightClick(kAnna);
  }
  EXPECT_TRUE(uitest::PumpUntil([&] { return name->GetValue() == "Anneliese"; }, 10000));
  EXPECT_EQ(textEvents, 0);

  // An empty name selects the field's text and leaves it. The page's queue is run alone: a focus
  // change of another window would drop the selection before it is looked at.
  Broadcaster::GetInstance()->NotifyKeyChanged("User/Name", TT_USER, kAnna, 4, L"", 1);
  static_cast<wxEvtHandler*>(Page())->ProcessPendingEvents();
  long from = -1, to = -1;
  name->GetSelection(&from, &to);
  EXPECT_EQ(name->GetValue(), "Anneliese");
  // The selection runs from 0 to 9, the nine letters of Anneliese: the whole text is marked and
  // kept.
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 9);

  // The notification of the page's own edit does not overwrite what was typed since.
  name->ChangeValue("Anna B");
  // ChangeValue sends no event, so the edit is announced by hand. The page handles it at once and
  // makes "Anna B" pending, while the notification waits in the queue. The field then moves on to
  // "Anna Be" before the queue runs, which is the moment an echo would put the older text back.
  wxCommandEvent typed(wxEVT_TEXT, name->GetId());
  typed.SetEventObject(name);
  name->GetEventHandler()->ProcessEvent(typed);
  name->ChangeValue("Anna Be");
  static_cast<wxEvtHandler*>(Page())->ProcessPendingEvents();
  EXPECT_EQ(name->GetValue(), "Anna Be");
  // Still the earlier text, because the second ChangeValue sent no event: the last letter is in
  // the field but was not reported as an edit.
  EXPECT_EQ(PendingText(TT_USER, kAnna, "User/Name"), "Anna B");
}

TEST_F(UsersView, DifferingPasswordsAreNotSaved) {
  Start();
  SelectUser(kAnna);
  Type(Page()->GetPasswordField(), "Secret-1");
  Type(Page()->GetRetypePasswordField(), "Secret-2");
  EXPECT_EQ(Press(SaveButton()), Texts{"CMessagePopup"});
  EXPECT_EQ(messages, Texts{"The passwords do not match."});
  // Anna has no password in the seed, so a missing key proves that neither of the two digests was
  // written.
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Password"), "<none>");
  Type(Page()->GetRetypePasswordField(), "Secret-1");
  // Correcting the second field is enough. The same Save now passes without a popup.
  EXPECT_TRUE(Press(SaveButton()).empty());
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Password"), std::string("'") + kSecretDigest + "'");
}

TEST_F(UsersView, TheAccessButtonsOpenTheirDialogsAndOkSaves) {
  Start();
  SelectUser(kAnna);
  Texts titles;
  // One handler serves both buttons and tells the dialogs apart by type: the device dialog is
  // changed and confirmed, the other one cancelled. ShowAndAct gives the code back to the caller
  // as the modal result.
  const auto answer = [&](wxDialog& dialog) {
    titles.push_back(dialog.GetName().utf8_string() + " " + dialog.GetTitle().utf8_string());
    if (auto* devices = dynamic_cast<CDeviceandPresetManagementDlg*>(&dialog))
      return ShowAndAct(
          dialog,
          [devices](wxDialog&) {
            ASSERT_TRUE(ClickBox(devices->GetView()->GetDeviceList(), "Sheet printer host"));
            // OK writes the choices before the dialog ends.
            uitest::SendButtonClick(devices->GetView()->GetOkButton());
          },
          wxID_OK);
    // Cancel drops what the dialog collected.
    return ShowAndAct(
        dialog, [](wxDialog&) {}, wxID_CANCEL);
  };
  // The two ids are the page's access buttons, devices first and workspace second; the expected
  // titles below confirm this order.
  Press(Page()->FindWindow(1012), answer);
  Press(Page()->FindWindow(1013), answer);
  EXPECT_EQ(titles,
            (Texts{"CDeviceandPresetManagementDlg DEVICE SETTINGS", "CWorkspaceManagementDlg WORKSPACE SETTINGS"}));
  // Device 4 is the one whose box was clicked. It lists user ids, so the search is for 3 and not
  // for Anna's ticket 2.
  const Ids users = ServerIds(TT_OUTPUTDEVICE, 4, "Output/Prn/ConnectedUser/ID");
  EXPECT_NE(std::find(users.begin(), users.end(), kAnnaUserId), users.end());
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/DevicePermissions/Modified"), "1");
  // Still 0 because the workspace dialog was cancelled, whereas the confirmed device dialog set
  // its own flag to 1.
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Workspace/Modified"), "0");
}

// ---- end to end: the server logs in whom the view made

TEST_F(UsersView, AConnectedUserIsNotDeleted) {
  // Carla is seeded without a password; the digest lets a second session log in as her.
  SetText(TT_USER, kCarla, "User/Password", kSecretDigest);
  Start();
  ASSERT_EQ(LogInElsewhere("Carla", "Secret-1", true), LOGIN_SUCCESS);
  // Asks by user id, 6 for ticket 5. The model learns of the other session through a notification,
  // and a deletion tried before that would find her free.
  ASSERT_TRUE(uitest::PumpUntil([&] { return m_Model->IsUserConnected(6); }, 10000));
  SelectUser(kCarla);
  // The deletion is asked about first and confirmed, and only then refused because the user is
  // active. The session has to be held until here.
  EXPECT_EQ(Press(m_view->GetDeleteButton()), (Texts{"CInfoPopup", "CMessagePopup"}));
  EXPECT_EQ(messages.back(), "Selected user(s) are active ");
  EXPECT_TRUE(Server().hasTicket(TT_USER, kCarla));
}

TEST_F(UsersView, AUserMadeHereLogsInAsItIsNamedUntilItIsDeleted) {
  Start();
  const Ids before = Server().ticketIds(TT_USER);
  EXPECT_TRUE(Press(m_view->GetAddButton()).empty());
  // Takes the last ticket as the new one; the size check after it makes sure that exactly one was
  // added.
  const int user = Server().ticketIds(TT_USER).back();
  ASSERT_EQ(before.size() + 1, Server().ticketIds(TT_USER).size());
  ASSERT_TRUE(WaitForCaption(user, true));
  // The page has to show the new user before anything is typed, or the password would go to the
  // user shown before.
  ASSERT_TRUE(uitest::PumpUntil([&] { return m_view->GetPropertyManager()->GetTicketId() == user; }, 10000));
  EXPECT_EQ(m_view->GetSelectedUsers(), Ids{user});
  EXPECT_EQ(Page()->GetUserNameField()->GetValue(), "User");

  Type(Page()->GetPasswordField(), "Tr1cky Pass");
  Type(Page()->GetRetypePasswordField(), "Tr1cky Pass");
  EXPECT_TRUE(Press(SaveButton()).empty());
  EXPECT_EQ(ServerValue(TT_USER, user, "User/Password"), std::string("'") + kTrickyDigest + "'");
  // Not held, so each of these logins ends at once and does not keep the user connected for the
  // deletion below.
  EXPECT_EQ(LogInElsewhere("User", "Tr1cky Pass"), LOGIN_SUCCESS);
  EXPECT_EQ(LogInElsewhere("User", "Tr1cky"), WRONG_PASSWORD);

  NameAnswers answers{{"Print Room"}, {}, {}};
  {
    MenuPick pick(kUserMenuRename);
    uitest::ModalAnswer modal(std::ref(answers));
    RightClick(user);
  }
  // The rename changes the name alone: the password set before still works under the new name, and
  // the old name no longer logs in.
  EXPECT_EQ(LogInElsewhere("Print Room", "Tr1cky Pass"), LOGIN_SUCCESS);
  EXPECT_NE(LogInElsewhere("User", "Tr1cky Pass"), LOGIN_SUCCESS);

  // The sessions above ended: the server no longer lists the user as connected.
  ASSERT_TRUE(uitest::PumpUntil([&] { return !m_Model->IsUserConnected(user + 1); }, 10000));
  // The sole dialog is the question, since the user is neither a system user nor connected. The
  // server drops the ticket at once and the caption follows later.
  EXPECT_EQ(Press(m_view->GetDeleteButton()), Texts{"CInfoPopup"});
  EXPECT_FALSE(Server().hasTicket(TT_USER, user));
  EXPECT_TRUE(WaitForCaption(user, false));
  EXPECT_NE(LogInElsewhere("Print Room", "Tr1cky Pass"), LOGIN_SUCCESS);

  // Neither the password nor its digest reached a log line.
  for (const auto& line : m_Log.Lines()) {
    EXPECT_EQ(line.text.find("Tr1cky Pass"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kTrickyDigest), std::string::npos) << line.text;
  }
}

// ---- what the session's role allows

TEST_F(UsersView, AnOperatorSeesTheOthersReadOnlyAndChangesOnlyTheirOwnPasswordScreenshot) {
  DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  AsOperator();
  StartAs(gatekin::test::kUser, gatekin::test::kPassword);
  m_view = ShowUsersView();
  EXPECT_FALSE(m_view->GetAddButton()->IsEnabled());
  EXPECT_FALSE(m_view->GetDeleteButton()->IsEnabled());
  SelectUser(kAnna);
  OpenInformation();
  EXPECT_EQ(Page()->GetUserNameField()->GetValue(), "Anna");
  {
    MenuPick pick(wxID_NONE);
    RightClick(kAnna);
    // Even Duplicate is closed to an operator, unlike for an administrator with a system user
    // selected.
    EXPECT_EQ(pick.enabled, (std::vector<bool>{false, false, false}));
  }
  const struct {
    int user;
    bool password;
  } pages[] = {{kAnna, false}, {kOperator, true}};
  for (const auto& p : pages) {
    // The operator comes last in the table, so the page is still theirs when the password is typed
    // after the loop.
    SelectUser(p.user);
    EXPECT_FALSE(Page()->GetUserNameField()->IsEnabled()) << p.user;
    EXPECT_FALSE(Page()->GetUserRoleChoice()->IsEnabled()) << p.user;
    EXPECT_FALSE(Page()->FindWindow(1012)->IsEnabled()) << p.user;
    EXPECT_FALSE(Page()->FindWindow(1013)->IsEnabled()) << p.user;
    EXPECT_EQ(Page()->GetPasswordField()->IsEnabled(), p.password) << p.user;
    EXPECT_EQ(Page()->GetRetypePasswordField()->IsEnabled(), p.password) << p.user;
  }
  Capture(m_viewFrame->Frame(), "users_view_operatorScreenshot");

  Type(Page()->GetPasswordField(), "Tr1cky Pass");
  Type(Page()->GetRetypePasswordField(), "Tr1cky Pass");
  EXPECT_TRUE(Press(SaveButton()).empty());
  EXPECT_EQ(ServerValue(TT_USER, kOperator, "User/Password"), Quoted(kTrickyDigest));
  EXPECT_EQ(LogInElsewhere(gatekin::test::kUser, "Tr1cky Pass"), LOGIN_SUCCESS);
  EXPECT_EQ(LogInElsewhere(gatekin::test::kUser, gatekin::test::kPassword), WRONG_PASSWORD);
}

// A server that refuses what the client offered: Anna logged in as an administrator and lost the
// role since. The Save says why and keeps the edits; the selection stays with them.
TEST_F(UsersView, ARefusedSaveIsShownAndKeepsTheEdits) {
  DeliveredEnglish english;
  SetText(TT_USER, kAnna, "User/Password", kSecretDigest);
  // The order matters: Anna logs in while the server has her at 16, so the client offers an
  // administrator's controls. Her level drops to 1 after that, and the refusal has to come from
  // the server.
  SetInt(TT_USER, kAnna, "User/AccessLevel", 16);
  StartAs("Anna", "Secret-1");
  m_view = ShowUsersView();
  SetInt(TT_USER, kAnna, "User/AccessLevel", 1);
  SelectUser(kBen);
  const struct {
    const char* label;
    std::function<void()> edit;
    const char* key;
  } cases[] = {
      {"name", [&] { Type(Page()->GetUserNameField(), "Mallory"); }, "User/Name"},
      {"password",
       [&] {
         Type(Page()->GetPasswordField(), "Secret-2");
         Type(Page()->GetRetypePasswordField(), "Secret-2");
       },
       "User/Password"},
      {"role", [&] { ASSERT_TRUE(Pick(Page()->GetUserRoleChoice(), "Administrator")); }, "User/AccessLevel"},
  };
  for (const auto& c : cases) {
    // The whole record is compared, so a save that was refused but had written some other key
    // would show up as well.
    const auto before = Server().keys(TT_USER, kBen);
    c.edit();
    messages.clear();
    EXPECT_EQ(Press(SaveButton()), Texts{"CMessagePopup"}) << c.label;
    EXPECT_EQ(messages, Texts{kRefused}) << c.label;
    EXPECT_EQ(Server().keys(TT_USER, kBen), before) << c.label;
    EXPECT_TRUE(IsPending(TT_USER, kBen, c.key)) << c.label;
    EXPECT_TRUE(m_view->GetPropertyManager()->IsModified()) << c.label;
    // The refused edit is kept, so it is dropped here; otherwise the next case would save two
    // changes at once.
    m_view->GetPropertyManager()->Discard();
  }

  Type(Page()->GetUserNameField(), "Mallory");
  {
    // The same answer serves the save question and the popup about the refusal. The move to Carla
    // needs a save that succeeded, so Ben stays selected with the edit pending.
    uitest::ModalAnswer save(kConfirmSave);
    SelectUser(kCarla);
  }
  EXPECT_EQ(m_view->GetSelectedUsers(), Ids{kBen});
  EXPECT_EQ(PendingText(TT_USER, kBen, "User/Name"), "Mallory");
  EXPECT_EQ(ServerValue(TT_USER, kBen, "User/Name"), "'Ben'");
}

// A server that does not answer has refused nothing: the Save says so and keeps the edit, which
// the next Save stores once the server answers again.
TEST_F(UsersView, ASaveTheServerDoesNotAnswerIsToldAsSuchAndKeepsTheEdit) {
  DeliveredEnglish english;
  Start();
  SelectUser(kBen);
  Type(Page()->GetUserNameField(), "Benedikt");
  // Stopped after the edit was typed, so the page is loaded and the save is what meets the
  // silence.
  Server().stop();
  EXPECT_EQ(Press(SaveButton()), Texts{"CMessagePopup"});
  EXPECT_EQ(messages, Texts{kNotReached});
  EXPECT_EQ(PendingText(TT_USER, kBen, "User/Name"), "Benedikt");
  EXPECT_TRUE(m_view->GetPropertyManager()->IsModified());
  StartServerAgain();
  messages.clear();
  // Nothing is typed again: what reaches the server is the edit that the failed Save kept.
  EXPECT_TRUE(Press(SaveButton()).empty());
  EXPECT_EQ(ServerValue(TT_USER, kBen, "User/Name"), "'Benedikt'");
  EXPECT_FALSE(m_view->GetPropertyManager()->IsModified());
}

TEST_F(UsersView, TheLastAdministratorKeepsTheRole) {
  DeliveredEnglish english;
  SetText(TT_USER, kAnna, "User/Password", kSecretDigest);
  SetInt(TT_USER, kAnna, "User/AccessLevel", 16);
  // Takes the level from the seeded administrator, which leaves Anna as the one user at 16. Giving
  // up her own role would leave the server without an administrator.
  SetInt(TT_USER, 1, "User/AccessLevel", 1);
  AsOperator();
  StartAs("Anna", "Secret-1");
  m_view = ShowUsersView();
  SelectUser(kAnna);
  ASSERT_TRUE(Pick(Page()->GetUserRoleChoice(), "Operator"));
  EXPECT_EQ(Press(SaveButton()), Texts{"CMessagePopup"});
  EXPECT_EQ(messages, Texts{kRefused});
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/AccessLevel"), "16");
}

TEST_F(UsersView, AnErasedPasswordIsNotSavedAndUntouchedFieldsKeepIt) {
  DeliveredEnglish english;
  SetText(TT_USER, kAnna, "User/Password", kSecretDigest);
  Start();
  SelectUser(kAnna);
  for (wxTextCtrl* const field : {Page()->GetPasswordField(), Page()->GetRetypePasswordField()}) {
    // A letter is typed and erased to make the field touched but empty. That state is refused,
    // while a field left alone means that the password stays as it is, as the save of the name
    // below shows.
    Type(field, "x");
    Type(field, "");
    messages.clear();
    EXPECT_EQ(Press(SaveButton()), Texts{"CMessagePopup"});
    EXPECT_EQ(messages, Texts{"The password cannot be empty."});
    EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Password"), Quoted(kSecretDigest));
    // Clears the touched state along with the edits, so the second field is tried by itself and
    // the later save of the name is not refused for a password.
    m_view->GetPropertyManager()->Discard();
  }
  Type(Page()->GetUserNameField(), "Annabel");
  EXPECT_TRUE(Press(SaveButton()).empty());
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Name"), "'Annabel'");
  EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Password"), Quoted(kSecretDigest));
  EXPECT_EQ(LogInElsewhere("Annabel", "Secret-1"), LOGIN_SUCCESS);
  EXPECT_EQ(LogInElsewhere("Annabel", ""), WRONG_PASSWORD);
}

// Without a configured password a new user cannot log in until an administrator gives one.
TEST_F(UsersView, ANewUserHasTheConfiguredPasswordOrWaitsLockedForOneScreenshot) {
  DeliveredEnglish english;
  Start();
  const struct {
    const char* configured;
    // An empty setting means no file, hence a locked user. The second case sets one in the same
    // process and gets an open user, so the setting has to be read for each new user and not once.
    bool locked;
  } cases[] = {{"", true}, {"N3w-User-Pa55", false}};
  for (const auto& c : cases) {
    ConfigureNewUserPassword(c.configured);
    EXPECT_TRUE(Press(m_view->GetAddButton()).empty()) << c.configured;
    const int user = Server().ticketIds(TT_USER).back();
    ASSERT_TRUE(uitest::PumpUntil([&] { return m_view->GetPropertyManager()->GetTicketId() == user; }, 10000));
    // Taken from the page because the second user is made while the first still exists, so its
    // name is not assumed here.
    const std::string name = Page()->GetUserNameField()->GetValue().utf8_string();
    EXPECT_EQ(ServerValue(TT_USER, user, "User/Locked"), c.locked ? "1" : "0") << c.configured;
    EXPECT_EQ(Page()->GetLockNote()->IsShown(), c.locked) << c.configured;
    // An empty password is refused in both cases, for the locked user and for the one with a
    // configured password.
    EXPECT_NE(LogInElsewhere(name, ""), LOGIN_SUCCESS) << c.configured;
    if (!c.locked) {
      EXPECT_EQ(LogInElsewhere(name, c.configured), LOGIN_SUCCESS);
      continue;
    }
    EXPECT_EQ(ServerValue(TT_USER, user, "User/Password"), "<none>");
    EXPECT_EQ(Page()->GetLockNote()->GetLabel(),
              "This user is locked and cannot log in until an administrator gives a password.");
    Capture(Page(), "user_page_lockedScreenshot");
    Type(Page()->GetPasswordField(), "Tr1cky Pass");
    Type(Page()->GetRetypePasswordField(), "Tr1cky Pass");
    EXPECT_TRUE(Press(SaveButton()).empty());
    // Saving a password also lifts the lock; the administrator has no separate step to take.
    EXPECT_EQ(ServerValue(TT_USER, user, "User/Locked"), "0");
    EXPECT_EQ(LogInElsewhere(name, "Tr1cky Pass"), LOGIN_SUCCESS);
  }
  // Removes the file, as the data folder is shared by the tests of this process.
  ConfigureNewUserPassword("");
}

// A new or duplicated user the server refuses: no new user on the server or in the bar, the
// selection stays, and one popup says why. A user made later is not taken for the refused one.
TEST_F(UsersView, ARefusedNewOrDuplicateUserIsToldAndLeavesNoRow) {
  DeliveredEnglish english;
  Start();
  const struct {
    const char* label;
    std::string fail;
    bool duplicate;  // else Add
    // Also the selection expected afterwards, since a refusal must not move it.
    Ids selection;
  } cases[] = {
      {"new user", "create:1", false, {kBen}},
      {"duplicate of two", "create:1", true, {kAnna, kBen}},
      // The copy is made, but its device connections refused: it is taken back.
      {"duplicate, connections refused", "write:7", true, {kAnna}},
  };
  for (const auto& c : cases) {
    SelectUser(c.selection.front());
    for (size_t i = 1; i < c.selection.size(); ++i) SelectUser(c.selection[i], true);
    const Ids users = Server().ticketIds(TT_USER);
    const Texts captions = Captions();
    // The fault is set after the users and captions are recorded, so that they describe the state
    // before the attempt.
    Server().failCommand(c.fail, COMERR_ACCESS_DENIED);
    messages.clear();
    Texts shown;
    if (c.duplicate) {
      // One name for up to two copies: if the dialog were shown again for the second user, it
      // would be cancelled. Either way a single popup is expected for the whole command.
      NameAnswers answers{{"Copy of Ben"}, {}, {}};
      MenuPick pick(kUserMenuDuplicate);
      // Press works on a button, so the menu command gets its own handler. Popups are counted and
      // confirmed, and the name dialog goes to the prepared answers without being counted.
      uitest::ModalAnswer modal([&](wxDialog& dialog) {
        if (const auto* popup = dynamic_cast<const CInfoPopup*>(&dialog)) {
          shown.push_back(dialog.GetName().utf8_string());
          messages.push_back(popup->GetMessage()->GetLabel().utf8_string());
          // The cast gives both returns of the lambda the type int, which the deduction of its
          // result needs.
          return static_cast<int>(kPopupOk);
        }
        return answers(dialog);
      });
      RightClick(c.selection.back());
    } else {
      shown = Press(m_view->GetAddButton());
    }
    // Lifted before the checks, and so that the user made after the loop is not refused too.
    Server().clearFaults();
    uitest::PumpFor(300);  // the server's news of a ticket made and deleted
    EXPECT_EQ(shown, Texts{"CMessagePopup"}) << c.label;
    EXPECT_EQ(messages, Texts{"The server refused the change: access denied. It was not made."}) << c.label;
    EXPECT_EQ(Server().ticketIds(TT_USER), users) << c.label;
    EXPECT_EQ(Captions(), captions) << c.label;
    EXPECT_EQ(m_view->GetSelectedUsers(), c.selection) << c.label;
  }
  // Made through the model and not with the view's button. The view selects a user it added
  // itself, so if a refused attempt were still awaited, this one would be taken for it and
  // selected.
  const int made = m_Model->CreateUser("Made elsewhere");
  ASSERT_GE(made, 0);
  ASSERT_TRUE(WaitForCaption(made, true));
  // Gives a late selection time to happen; without the wait the check could pass too early. Anna
  // is the selection of the last case.
  uitest::PumpFor(300);
  EXPECT_EQ(m_view->GetSelectedUsers(), Ids{kAnna});
}

TEST_F(UsersView, AnEmptyOrTakenNameIsNotSaved) {
  DeliveredEnglish english;
  Start();
  SelectUser(kAnna);
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"", "The user name is invalid."}, {"   ", "The user name is invalid."}, {"BEN", "A user of this name already exists."}, {"carla ", "A user of this name already exists."}};
  for (const auto& c : cases) {
    Type(Page()->GetUserNameField(), c.typed);
    messages.clear();
    EXPECT_EQ(Press(SaveButton()), Texts{"CMessagePopup"}) << "'" << c.typed << "'";
    EXPECT_EQ(messages, Texts{c.message}) << "'" << c.typed << "'";
    EXPECT_EQ(ServerValue(TT_USER, kAnna, "User/Name"), "'Anna'") << "'" << c.typed << "'";
    // Drops the refused name, so the next case starts from Anna's stored one.
    m_view->GetPropertyManager()->Discard();
  }
}

}  // namespace
}  // namespace users_test
