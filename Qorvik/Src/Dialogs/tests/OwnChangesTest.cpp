// Each window's button commits only the tickets that window edits: a workflow description the
// user typed in an open workflow inspector stays pending, and off the server, through OK in the
// server information view, Apply in the server file paths view and Save in the users view; the
// inspector's own Save then stores it, its Cancel drops it. The users view does not count it as
// its own either.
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
#include "File/QorvikWorkflowBasicInformation.h"
#include "File/WorkflowBasicInformationProperties.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertyPages/WorkspacePresetsPropertyManager.h"
#include "ServerInfo/ServerFilePath.h"
#include "ServerInfo/ServerInfo.h"
#include "Users/UserInformationProperties.h"
#include "Users/UserPropertyManager.h"
#include "Users/UsersView.h"
#include "UiTestSupport.h"
#include "UsersFixture.h"

namespace users_test {
namespace {

constexpr int kWorkflow = 4;
constexpr const char* kDescription = "Workflow/Description";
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
    auto* const panel = uitest::FindDescendant<WorkflowBasicInformationProperties>(m_inspector);
    ASSERT_NE(panel, nullptr);
    m_stored = ServerValue(TT_WORKFLOW, kWorkflow, kDescription);
    Type(panel->GetForm()->m_description, kTyped);
    uitest::Pump();
    ASSERT_TRUE(IsPending(TT_WORKFLOW, kWorkflow, kDescription));
    ASSERT_TRUE(m_inspector->IsModified());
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
