// Each window's button commits only the tickets that window edits: a workflow description the
// user typed in an open workflow inspector stays pending, and off the server, through OK in the
// server information view, Apply in the server file paths view and Save in the users view; the
// inspector's own Save then stores it, its Cancel drops it. The users view does not count it as
// its own either, nor the parent's copy count a child's inspector writes; and a server view whose
// host closes takes its own edit along.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomControl/CaptionBar.h"
#include "CustomControl/FoldPanelBar.h"
#include "CustomControl/ListBook.h"
#include "File/QorvikWorkflowBasicInformation.h"
#include "File/WorkflowBasicInformationProperties.h"
#include "Output/QorvikOutputPrintSettings5_0.h"
#include "Output/QorvikOutputPrintsettingsProperties.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertyPages/WorkspacePresetsPropertyManager.h"
#include "ServerInfo/ServerFilePath.h"
#include "ServerInfo/ServerInfo.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "Users/UserInformationProperties.h"
#include "Users/UserPropertyManager.h"
#include "Users/UsersView.h"
#include "UiTestSupport.h"
#include "UsersFixture.h"

namespace users_test {
namespace {

constexpr int kWorkflow = 4;
constexpr int kParent = 1;
constexpr const char* kDescription = "Workflow/Description";
constexpr const char* kCopies = "Output/CopyCount";
constexpr const char* kPantonePlus = "System/UsePANTONE_PLUSSpotColorTable";
constexpr const char* kTyped = "typed, not saved";

class OwnChanges : public UsersFixture {
 protected:
  void TearDown() override {
    BasePropertyAdapter().DiscardAllChanges();
    m_otherFrame.reset();
    m_inspectorFrame.reset();
    UsersFixture::TearDown();
  }
  // The workflow inspector on workflow 4 with the user's description typed into its File page.
  void OpenInspectorAndType() {
    OpenInspector();
    auto* const panel = uitest::FindDescendant<WorkflowBasicInformationProperties>(m_inspector);
    ASSERT_NE(panel, nullptr);
    m_stored = ServerValue(TT_WORKFLOW, kWorkflow, kDescription);
    Type(panel->GetForm()->m_description, kTyped);
    uitest::Pump();
    ASSERT_TRUE(IsPending(TT_WORKFLOW, kWorkflow, kDescription));
    ASSERT_TRUE(m_inspector->IsModified());
  }
  void OpenInspector() {
    m_inspectorFrame = std::make_unique<uitest::TestFrame>(wxSize(720, 900), wxPoint(0, 0));
    m_inspector = new CWorkspacePresetsPropertyManager(m_inspectorFrame->Panel());
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_inspector, 1, wxEXPAND);
    m_inspectorFrame->Panel()->SetSizer(sizer);
    m_inspector->CreateCtrls();
    m_inspectorFrame->Show();
    m_inspector->SetModel(m_Model.get());
    m_inspector->LoadTicket(TT_WORKFLOW, kWorkflow);
    m_inspectorFrame->Frame()->Layout();
    uitest::Pump();
  }
  // Copies typed on the Printer page of the inspector, the user's choice of tab.
  void TypeCopies(const char* count) {
    m_inspector->GetListBook()->GetListView()->SetSelection(4);
    uitest::Pump();
    auto* const panel = uitest::FindDescendant<QorvikOutputPrintsettingsProperties>(m_inspector);
    ASSERT_NE(panel, nullptr);
    Type(panel->GetForm()->m_copies->GetTextCtrl(), count);
  }
  // The typed description is still the inspector's: pending, and not on the server.
  void ExpectStillTheInspectors() {
    EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, kDescription), kTyped);
    EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, kDescription), m_stored);
    EXPECT_TRUE(m_inspector->IsModified());
  }
  wxWindow* OtherHost(wxSize size) {
    m_otherFrame = std::make_unique<uitest::TestFrame>(size, wxPoint(730, 0));
    m_otherFrame->Show();
    return m_otherFrame->Panel();
  }
  static void Fill(wxWindow* host, wxWindow* view) {
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view, 1, wxEXPAND);
    host->SetSizer(sizer);
    host->Layout();
    uitest::Pump();
  }

 public:
  // The other windows' buttons, for the table of cases.
  // OK in the server information view, after one of its own changes.
  void OkInServerInformation() {
    wxWindow* const host = OtherHost(wxSize(620, 900));
    auto* const view = wxDynamicCast(wxCreateDynamicObject("CServerInfo"), CServerInfo);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Build(host, m_Model.get()));
    Fill(host, view);
    const char* const key = "System/UsePANTONE_PLUSSpotColorTable";
    const bool on = !view->GetPantonePlusBox()->GetValue();
    Check(view->GetPantonePlusBox(), on);
    uitest::SendButtonClick(view->GetOkButton());
    EXPECT_EQ(ServerValue(TT_SYSTEM, 0, key), on ? "1" : "0") << "the view's own change is saved";
  }
  void ApplyInServerFilePaths() {
    wxWindow* const host = OtherHost(wxSize(520, 640));
    auto* const view = wxDynamicCast(wxCreateDynamicObject("CServerFilePath"), CServerFilePath);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Build(host, m_Model.get()));
    Fill(host, view);
    uitest::SendButtonClick(view->GetApplyButton());
  }
  // Save in the users view, after a rename of Ben there.
  void SaveInUsers() {
    CUsersView* const view = ShowUsersView();
    m_otherFrame = std::move(m_viewFrame);
    SelectBen(view);
    UserInformationProperties* const page = view->GetPropertyManager()->GetUserPage()->GetInformation();
    Type(page->GetUserNameField(), "Benedikt");
    uitest::SendButtonClick(view->GetPropertyManager()->FindWindow(kPropertyManagerSaveId));
    uitest::Pump();
    EXPECT_EQ(ServerValue(TT_USER, kBen, "User/Name"), "'Benedikt'") << "the view's own change is saved";
  }

 protected:
  static void SelectBen(CUsersView* view) {
    CFoldPanelBar* const bar = view->GetUsersBar();
    for (size_t i = 0; i < bar->GetCount(); ++i) {
      CFoldPanelItem* const item = bar->GetFoldPanel(i).GetParent();
      const auto* const data = dynamic_cast<const CFoldPanelItemData*>(item->GetUserData());
      if (data && data->GetId() == kBen) uitest::Click(item->GetCaptionBar(), wxPoint(40, 5));
    }
    uitest::Pump();
  }

  std::unique_ptr<uitest::TestFrame> m_inspectorFrame;
  std::unique_ptr<uitest::TestFrame> m_otherFrame;
  CWorkspacePresetsPropertyManager* m_inspector = nullptr;
  std::string m_stored;
};

TEST_F(OwnChanges, AnotherWindowsButtonLeavesTheInspectorsEditToTheInspector) {
  const struct {
    const char* window;
    void (OwnChanges::*press)();
    bool saveAfter;  // else Cancel
  } cases[] = {
      {"OK in server information", &OwnChanges::OkInServerInformation, true},
      {"Apply in server file paths", &OwnChanges::ApplyInServerFilePaths, false},
      {"Save in users", &OwnChanges::SaveInUsers, true},
  };
  StartAsAdmin();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    OpenInspectorAndType();
    (this->*c.press)();
    ExpectStillTheInspectors();
    if (c.saveAfter) {
      uitest::SendButtonClick(m_inspector->FindWindow(kPropertyManagerSaveId));
      EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, kDescription), std::string("'") + kTyped + "'");
    } else {
      uitest::SendButtonClick(m_inspector->FindWindow(kPropertyManagerCancelId));
      EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, kDescription), m_stored);
    }
    EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, kDescription));
    m_otherFrame.reset();
    m_inspectorFrame.reset();
  }
}

// A child prints as many copies as its parent: the count typed in the child's inspector is the
// parent's too, and both are the inspector's. The users view beside, where nothing changed, asks
// nothing, and neither its Save nor its Cancel takes the parent's count; the inspector's Save
// stores child and parent alike.
TEST_F(OwnChanges, TheParentsCountTypedInAChildsInspectorIsTheInspectors) {
  SetInt(TT_WORKFLOW, kWorkflow, "General/ParentID", kParent);
  SetInt(TT_WORKFLOW, kParent, kCopies, 1);
  StartAsAdmin();
  OpenInspector();
  const std::string childStored = ServerValue(TT_WORKFLOW, kWorkflow, kCopies);
  TypeCopies("3");
  ASSERT_EQ(PendingInt(TT_WORKFLOW, kParent, kCopies), 3) << "the parent's count follows";
  CUsersView* const view = ShowUsersView();
  const auto parentsCountStaysTheInspectors = [&](const char* after) {
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kParent, kCopies), 3) << after;
    EXPECT_EQ(ServerValue(TT_WORKFLOW, kParent, kCopies), "1") << after;
    EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, kCopies), childStored) << after;
  };
  int questions = 0;
  {
    const uitest::ModalAnswer answer([&](wxDialog&) {
      ++questions;
      return kConfirmDiscard;
    });
    SelectBen(view);
  }
  EXPECT_EQ(questions, 0) << "the users view has nothing to ask about";
  EXPECT_FALSE(view->GetPropertyManager()->IsModified());
  parentsCountStaysTheInspectors("choosing another user");
  UserInformationProperties* const page = view->GetPropertyManager()->GetUserPage()->GetInformation();
  Type(page->GetUserNameField(), "Benedikt");
  uitest::SendButtonClick(view->GetPropertyManager()->FindWindow(kPropertyManagerSaveId));
  EXPECT_EQ(ServerValue(TT_USER, kBen, "User/Name"), "'Benedikt'");
  parentsCountStaysTheInspectors("the users view's Save");
  Type(page->GetUserNameField(), "Ben");
  uitest::SendButtonClick(view->GetPropertyManager()->FindWindow(kPropertyManagerCancelId));
  parentsCountStaysTheInspectors("the users view's Cancel");

  EXPECT_TRUE(m_inspector->IsModified());
  uitest::SendButtonClick(m_inspector->FindWindow(kPropertyManagerSaveId));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, kCopies), "3");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kParent, kCopies), "3") << "child and parent print alike";
  EXPECT_FALSE(IsPending(TT_WORKFLOW, kParent, kCopies));
}

// A server view that ends without OK or Cancel, its host closed, keeps nothing pending: the
// PANTONE PLUS table switched there is not stored by the next inspector's Save.
TEST_F(OwnChanges, AClosedServerViewsSwitchIsNotStoredByTheNextSave) {
  StartAsAdmin();
  const std::string stored = ServerValue(TT_SYSTEM, 0, kPantonePlus);
  wxWindow* const host = OtherHost(wxSize(620, 900));
  auto* const view = wxDynamicCast(wxCreateDynamicObject("CServerInfo"), CServerInfo);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->Build(host, m_Model.get()));
  Fill(host, view);
  Check(view->GetPantonePlusBox(), !view->GetPantonePlusBox()->GetValue());
  ASSERT_TRUE(IsPending(TT_SYSTEM, 0, kPantonePlus));
  m_otherFrame.reset();
  EXPECT_FALSE(IsPending(TT_SYSTEM, 0, kPantonePlus)) << "the view took its switch along";

  OpenInspectorAndType();
  uitest::SendButtonClick(m_inspector->FindWindow(kPropertyManagerSaveId));
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, kDescription), std::string("'") + kTyped + "'");
  EXPECT_EQ(ServerValue(TT_SYSTEM, 0, kPantonePlus), stored);
}

// Choosing another user asks about the user's own unsaved edits only.
TEST_F(OwnChanges, TheUsersViewAsksNothingAboutAnotherWindowsEdit) {
  StartAsAdmin();
  OpenInspectorAndType();
  CUsersView* const view = ShowUsersView();
  int questions = 0;
  {
    const uitest::ModalAnswer answer([&](wxDialog&) {
      ++questions;
      return kPopupCancel;
    });
    SelectBen(view);
  }
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(view->GetPropertyManager()->GetTicketId(), kBen);
  EXPECT_FALSE(view->GetPropertyManager()->IsModified());
  ExpectStillTheInspectors();
}

}  // namespace
}  // namespace users_test
