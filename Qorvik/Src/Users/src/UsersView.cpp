/*
 * Keeps a bar of users beside the pages of the selected one. Selecting a caption raises two
 * events: the first may ask about unsaved changes and veto the move, the second loads the user
 * into the property manager. Adding, deleting and duplicating only send a request to the model;
 * the bar is rebuilt when the server's notification arrives, and a new name reaches its caption
 * through the view update. While the bar is refilled its own selection events are passed over, so
 * that the page keeps what it shows.
 */
#include "Users/UsersView.h"

#include <algorithm>
#include <memory>

#include <wx/sizer.h>
#include <wx/valtext.h>

#include "Adapter/BlankName.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Adapter/UserAdapter.h"
#include "CustomControl/AnalyticControls.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/CaptionBarEvent.h"
#include "CustomControl/CaptionBarStyle.h"
#include "CustomControl/FoldPanelBar.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/SaveConfirmationPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "Event/Broadcaster.h"
#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/PropertyPage.h"
#include "PropertyInspector/PresetListShared.h"
#include "UserKeys.h"
#include "Users/UserMenu.h"
#include "Users/UserPropertyManager.h"
#include "custom_control/ModalSeam.h"

namespace {

constexpr int kAddUserId = 1902;
constexpr int kDeleteUsersId = 1903;
// The view events of user tickets made and deleted on the server.
constexpr int kUserCreatedEventId = 10000012;
constexpr int kUserDeletedEventId = 10000013;
// The null pointer ends the list; the lists of event types below end with -1 in the same way.
const char* const kNameKeys[] = {kNameKey, nullptr};
constexpr int kBarWidth = 220;

// Tickets 0 and 1 can be neither deleted nor renamed from the menu; OnUserContextMenu tests the
// same bound as user > 1.
bool IsSystemUser(int userTicketId) { return userTicketId == 0 || userTicketId == 1; }

// Only an administrator makes, renames, duplicates and deletes users.
bool MayManageUsers() { return UserAdapter::IsLoggedInUserAdmin(); }

// Gives -1 for an empty panel or one without user data. Zero would not do as the mark for none,
// since it is the ticket of a system user.
int TicketIdOf(const CFoldPanel& panel) {
  const auto* const data =
      panel.IsOk() ? dynamic_cast<const CFoldPanelItemData*>(panel.GetParent()->GetUserData()) : nullptr;
  return data ? data->GetId() : -1;
}

void ShowMessage(wxWindow* parent, const char* messageKey) {
  CMessagePopup popup(parent, wxID_ANY, ToUpperLocaleAware(TranslateKey("kInformation")), TranslateKey(""),
                      TranslateKey(messageKey), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  ShowModalDialog(popup);
}

}  // namespace

wxBEGIN_EVENT_TABLE(CUsersView, wxPanel)
  EVT_BUTTON(kAddUserId, CUsersView::OnAddUser)
  EVT_BUTTON(kDeleteUsersId, CUsersView::OnDeleteUsers)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_SELECTION_CHANGED, CUsersView::OnUserSelected)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_SELECTION_CHANGING, CUsersView::OnUserSelectionChanging)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_CONTEXT_MENU, CUsersView::OnUserContextMenu)
  EVT_MENU(wxID_ANY, CUsersView::OnUserMenuCommand)
  EVT_SIZE(CUsersView::OnSize)
  EVT_COMMAND(wxID_ANY, VT_EVT_SERVER_NOTIFICATION, CUsersView::OnUsersChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, CUsersView::OnUserNameChanged)
wxEND_EVENT_TABLE()

CUsersView::CUsersView(wxWindow* parent, IModel* model, wxWindowID id, const wxPoint& position, const wxSize& size,
                       long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name), m_model(model) {
  SetBackgroundColour(*wxWHITE);
  // Stays empty until FillUsersBar puts the bar in; it has to exist before that call.
  m_barSizer = new wxBoxSizer(wxVERTICAL);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  m_addButton = GetAnalyticControlFactory()->CreateFlatButton(this, kAddUserId, TranslateKey("Add"), wxDefaultPosition,
                                                              wxDefaultSize, "Add User|Tab:Users");
  m_deleteButton = GetAnalyticControlFactory()->CreateFlatButton(
      this, kDeleteUsersId, TranslateKey("Delete"), wxDefaultPosition, wxDefaultSize, "Delete User|Tab:Users");
  buttons->Add(m_addButton, 0, wxALL, 5);
  buttons->Add(m_deleteButton, 0, wxALL, 5);
  // Set once, for the user logged in when the view is made. The handlers ask MayManageUsers again
  // before they act.
  m_addButton->Enable(MayManageUsers());
  m_deleteButton->Enable(MayManageUsers());
  auto* const left = new wxBoxSizer(wxVERTICAL);
  left->Add(m_barSizer, 1, wxEXPAND);
  left->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);

  m_innerWindow = new wxPanel(this, wxID_ANY);
  m_innerWindow->SetBackgroundColour(*wxWHITE);
  m_propertyManager = new CUserPropertyManager(m_innerWindow);
  m_propertyManager->CreateCtrls();
  // The manager needs its model before SelectUser, at the end of the constructor, loads the first
  // user into it.
  m_propertyManager->SetModel(m_model);
  m_propertyManager->ApplyWorkspaceLayout();
  auto* const inner = new wxBoxSizer(wxVERTICAL);
  inner->Add(m_propertyManager, 1, wxEXPAND);
  m_innerWindow->SetSizer(inner);

  auto* const top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(left, 0, wxEXPAND | wxALL, 5);
  top->Add(m_innerWindow, 1, wxEXPAND);
  SetSizer(top);

  FillUsersBar({});
  // The event type is made when the library loads: read here, not in a static initialiser.
  const int notifications[] = {VT_EVT_SERVER_NOTIFICATION, -1};
  Broadcaster::GetInstance()->RegisterEvents(notifications, this);
  Broadcaster::GetInstance()->RegisterKeyListeners(kNameKeys, this);
  // Until here AskSaveChanges answers at once that the caller may go on, so nothing can ask while
  // the view is being built.
  m_saveQueryEnabled = true;
  // Selecting through the bar also loads the user, by way of OnUserSelected; a server without
  // users leaves the pages without one.
  if (m_usersBar->GetCount() > 0) SelectUser(TicketIdOf(m_usersBar->GetFoldPanel(0)));
  Layout();
}

CUsersView::~CUsersView() {
  // Undoes both registrations of the constructor, so that the broadcaster sends nothing to a
  // destroyed view.
  Broadcaster::GetInstance()->UnregisterKeyListeners(kNameKeys, this);
  const int notifications[] = {VT_EVT_SERVER_NOTIFICATION, -1};
  Broadcaster::GetInstance()->UnregisterEvents(notifications, this);
}

// ---- the bar

void CUsersView::FillUsersBar(const std::vector<int>& selected) {
  // The bar is rebuilt whole rather than patched: the new one is filled first and then takes the
  // place of the old one.
  auto* const bar =
      new CFoldPanelBar(this, wxID_ANY, wxNullBitmap, wxNullBitmap, wxDefaultPosition, wxSize(kBarWidth, -1),
                        wxTAB_TRAVERSAL | wxNO_BORDER | wxVERTICAL, kFoldBarControlSelect);
  bar->SetBackgroundColour(*wxWHITE);
  std::vector<int> users;
  // Without a model the list stays empty, so the loop below never reaches the null pointer.
  if (m_model) m_model->GetUserIDs(users);
  for (const int user : users)
    bar->AddFoldPanel(m_model->GetUserName(user), new CFoldPanelItemData(user), true, ListCaptionStyle());
  if (m_usersBar) {
    // Replace only swaps the sizer's entry and leaves the old window alive, hence the Destroy.
    // Fold panels taken from the old bar must not be used afterwards.
    m_barSizer->Replace(m_usersBar, bar);
    m_usersBar->Destroy();
  } else {
    m_barSizer->Add(bar, 1, wxEXPAND);
  }
  m_usersBar = bar;
  // Through the bar's own selection, so that it knows what is selected.
  m_refilling = true;
  // The first user found is selected alone and the others are added to it. For 4, 7 and 9 the last
  // argument is false, true, true; if 4 was deleted it is skipped, and 7 becomes the one selected
  // alone.
  bool first = true;
  for (const int user : selected) {
    const CFoldPanel panel = FindUser(user);
    if (!panel.IsOk()) continue;
    panel.GetParent()->GetCaptionBar()->Select(true, true, !first);
    first = false;
  }
  // Has to be cleared again, or later clicks would neither ask about changes nor load a user.
  m_refilling = false;
  Layout();
}

CFoldPanel CUsersView::FindUser(int userTicketId) const {
  for (size_t i = 0; i < m_usersBar->GetCount(); ++i)
    if (TicketIdOf(m_usersBar->GetFoldPanel(i)) == userTicketId) return m_usersBar->GetFoldPanel(i);
  // An empty panel means not found; callers test it with IsOk.
  return CFoldPanel();
}

void CUsersView::SelectUser(int userTicketId) {
  const CFoldPanel panel = FindUser(userTicketId);
  // Raises the same events as a click, so unsaved changes are asked about first and the page
  // follows. A user who is not in the bar changes nothing.
  if (panel.IsOk()) panel.GetParent()->GetCaptionBar()->Select(true, true, false);
}

std::vector<int> CUsersView::GetSelectedUsers() const {
  std::vector<int> users;
  for (size_t i = 0; i < m_usersBar->GetCount(); ++i) {
    const CFoldPanel panel = m_usersBar->GetFoldPanel(i);
    if (panel.IsOk() && panel.GetParent()->IsSelected()) users.push_back(TicketIdOf(panel));
  }
  return users;
}

// -1 for a caption that is not one of the users'.
int CUsersView::UserOf(const FBCaptionBarEvent& event) const {
  // The tag is taken as a fold panel item, and it counts only if it sits in this bar. A caption on
  // the user's own pages, which are fold panels too, gives -1, and the handlers let its event
  // pass.
  const auto* const item = static_cast<const CFoldPanelItem*>(event.GetTag());
  if (!item || item->GetParent() != m_usersBar->GetInnerPanel()) return -1;
  const auto* const data = dynamic_cast<const CFoldPanelItemData*>(item->GetUserData());
  return data ? data->GetId() : -1;
}

// ---- saving

bool CUsersView::AskSaveChanges() {
  // With the query switched off the caller goes on and the changes stay pending, neither saved nor
  // dropped.
  if (!m_saveQueryEnabled) return false;
  if (!m_propertyManager || !m_propertyManager->IsModified()) return false;
  CSaveConfirmationPopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kConfirm")),
                               TranslateKey("SaveChangesConfirm"), TranslateKey("Cancel"), TranslateKey("Yes"),
                               TranslateKey("No"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                               "CSaveConfirmationPopup");
  switch (popup.ShowModal()) {
    case kPopupCancel:
      return true;
    case kConfirmSave:
      // A page that fails its check stops the caller, so the user stays where the wrong input can
      // be corrected.
      if (m_propertyManager->ValidatePages() && m_propertyManager->CanApplyPages()) {
        m_propertyManager->ValidateAndSave();
        // Changes the server refused are still there: the caller must not go on past them.
        return m_propertyManager->IsModified();
      }
      return true;
    case kConfirmDiscard:
      m_propertyManager->Discard();
      return false;
    default:
      return false;
  }
}

// ---- handlers

void CUsersView::OnUserSelectionChanging(FBCaptionBarEvent& event) {
  // Skipped events go on to other handlers; this view neither asks nor vetoes for them.
  if (m_refilling || UserOf(event) < 0) return event.Skip();
  // The veto keeps the old selection, so the page and the bar go on showing the same user.
  if (AskSaveChanges()) event.Veto();
}

void CUsersView::OnUserSelected(FBCaptionBarEvent& event) {
  const int user = UserOf(event);
  if (m_refilling || user < 0) return event.Skip();
  // Loads the user of this event; when several captions are selected, the page still shows a
  // single user.
  m_propertyManager->LoadTicket(TT_USER, user);
}

void CUsersView::OnAddUser(wxCommandEvent&) {
  // AskSaveChanges comes last because it may open a popup, which makes no sense when the user
  // could not be added anyway.
  if (!m_model || !MayManageUsers() || AskSaveChanges()) return;
  // Set before the request, so that OnUsersChanged finds it when the news of the new ticket comes
  // and selects that user. A negative result of CreateUser takes it back.
  m_newUserPending = true;
  RunTellingRefusal(*this, [this](bool* refused) {
    if (m_model->CreateUser(m_model->GetUniqueUserName(TranslateKey("kUser"))) >= 0) return;
    // No user to select when the server's news of the made and deleted ticket come.
    m_newUserPending = false;
    *refused = true;
  });
}

void CUsersView::OnDeleteUsers(wxCommandEvent&) { DeleteSelectedUsers(); }

void CUsersView::DeleteSelectedUsers() {
  if (!m_model || !MayManageUsers() || AskSaveChanges()) return;
  // Read after the save question, which runs a dialog of its own.
  const std::vector<int> users = GetSelectedUsers();
  if (users.empty()) return;
  // One system user stops the whole command: with 1 and 5 selected, 5 is not deleted either.
  if (std::any_of(users.begin(), users.end(), IsSystemUser))
    return ShowMessage(this, "Selected user(s) are system users ");
  CInfoPopup question(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), TranslateKey(""),
                      TranslateKey("Are you sure you want to delete selected user(s)?"), TranslateKey("Cancel"),
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
  // The connections are looked up only after the answer, so a user who logged in while the
  // question was open still stops the deletion.
  if (ShowModalDialog(question) != kPopupOk) return;
  // The model asks by user id; the ticket id is another user's id.
  if (std::any_of(users.begin(), users.end(),
                  [this](int user) { return m_model->IsUserConnected(m_model->GetUserIdOfTicket(user)); }))
    return ShowMessage(this, "Selected user(s) are active ");
  // The captions are not touched here; they go when the server's notification refills the bar.
  m_model->DeleteUsers(users);
}

void CUsersView::OnUserContextMenu(FBCaptionBarEvent& event) {
  if (UserOf(event) < 0) return event.Skip();
  CUserMenu menu;
  const std::vector<int> users = GetSelectedUsers();
  // Every selected user has to pass: with 1 and 5 selected, 1 fails and both commands are off. A
  // pending change anywhere in the model switches them off too. An empty selection passes the
  // test, but the commands then return without doing anything.
  const bool enable = m_model &&
                      std::all_of(users.begin(), users.end(),
                                  [this](int user) {
                                    return user > 1 && !m_model->IsUserConnected(m_model->GetUserIdOfTicket(user));
                                  }) &&
                      !m_model->IsValueChanged();
  menu.EnableRenameDelete(enable && MayManageUsers());
  // Duplicating leaves the original as it is, so neither a connected nor a system user prevents
  // it.
  menu.Enable(kUserMenuDuplicate, MayManageUsers());
  // The bar gives the position in its own coordinates.
  ShowPopupMenu(*this, menu, ScreenToClient(m_usersBar->ClientToScreen(event.GetPosition())));
}

wxString CUsersView::AskName(const char* titleKey, const wxString& name, bool withValidator) {
  wxString error;
  for (;;) {
    // Each round makes a new dialog that starts from the given name, not from the blank one just
    // refused. The error text is empty the first time and filled from the second on.
    CUserInputWithErrorDisplayStringDlg dialog(this, 0, wxID_ANY, ToUpperLocaleAware(TranslateKey(titleKey)), name,
                                               error, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                                               "CUserInputWithErrorDisplayStringDlg");
    if (withValidator) {
      // Keeps backslashes, line breaks and tabs out of the name; only Rename asks for it.
      wxTextValidator validator(wxFILTER_EXCLUDE_CHAR_LIST);
      validator.SetCharExcludes("\\\r\n\t");
      dialog.SetValidator(validator);
    }
    if (ShowModalDialog(dialog) != kPopupOk) return wxString();
    const wxString value = dialog.GetValue();
    // A blank name is never returned, so an empty result can only mean that the user cancelled.
    if (!IsBlankName(value)) return value;
    error = TranslateKey("Name cannot be empty.");
  }
}

void CUsersView::OnUserMenuCommand(wxCommandEvent& event) {
  const int command = event.GetId();
  // Goes first because DeleteSelectedUsers makes its own checks of rights and selection.
  if (command == kUserMenuDelete) return DeleteSelectedUsers();
  // The event table catches all menu ids, so foreign commands have to be passed on.
  if (command != kUserMenuRename && command != kUserMenuDuplicate) return event.Skip();
  const std::vector<int> users = GetSelectedUsers();
  if (users.empty() || !m_model || !MayManageUsers()) return;
  const bool rename = command == kUserMenuRename;
  const wxString value =
      AskName(rename ? "Rename User" : "Duplicate User", m_model->GetUserName(users.front()), rename);
  if (value.empty()) return;
  // Once for the whole command, however many users it missed.
  RunTellingRefusal(*this, [&](bool* refused) {
    // A refusal does not end the loop, and once set the mark stays: with results true, false, true
    // all three users are tried and the refusal is told one time. ChangeUserName answers with a
    // bool, DuplicateUser with a number that is negative on failure.
    for (const int user : users) {
      const bool done = rename ? m_model->ChangeUserName(user, value) : m_model->DuplicateUser(user, value) >= 0;
      *refused = *refused || !done;
    }
  });
}

void CUsersView::OnSize(wxSizeEvent& event) {
  // Size events can arrive before the constructor has made the inner window. The Skip below lets
  // wxWidgets lay out the sizers as usual.
  if (m_innerWindow) m_innerWindow->Refresh(true);
  event.Skip();
}

// ---- the model's news

void CUsersView::OnUsersChanged(wxCommandEvent& event) {
  const auto* const notification = dynamic_cast<const ServerNotificationEvent*>(&event);
  if (!notification || notification->GetTicketType() != TT_USER) return;
  const int id = notification->GetId();
  if (id != kUserCreatedEventId && id != kUserDeletedEventId) return;
  // Takes the selection from the old bar before it is replaced; users who are gone simply drop out
  // of it.
  FillUsersBar(GetSelectedUsers());
  // The refill does not load anything, so the page may still hold a deleted user. In that case the
  // first user of the bar is selected; if the loaded user is still there, the page and its edits
  // stay untouched.
  const int loaded = m_propertyManager->GetTicketId();
  if (id == kUserCreatedEventId && m_newUserPending && FindUser(notification->GetTicketId()).IsOk()) {
    // Cleared before selecting, so that later creations, such as duplicates, do not move the
    // selection.
    m_newUserPending = false;
    SelectUser(notification->GetTicketId());
  } else if (!FindUser(loaded).IsOk() && m_usersBar->GetCount() > 0) {
    // The shown user is gone.
    SelectUser(TicketIdOf(m_usersBar->GetFoldPanel(0)));
  }
}

void CUsersView::OnUserNameChanged(wxCommandEvent& event) {
  const auto* const update = dynamic_cast<const UpdateViewEvent*>(&event);
  // Other keys and ticket types arrive through the same event and are ignored.
  if (!update || update->GetTicketType() != TT_USER || update->GetKey() != kNameKey || !m_model) return;
  const CFoldPanel panel = FindUser(update->GetTicketId());
  // The text is read back from the model, the same source FillUsersBar uses, so that a caption
  // reads the same after a rename and after a refill.
  if (panel.IsOk()) panel.GetParent()->GetCaptionBar()->SetCaptionText(m_model->GetUserName(update->GetTicketId()));
}
