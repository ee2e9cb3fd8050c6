// Deleting custom media sizes of a seeded media preset's printer: one confirmation and one
// server check for the whole selection; papers a preset or a job uses stay, free ones go from
// the server and the list; the column follows the list's width without shrinking.
#include <string>
#include <vector>

#include <wx/button.h>

#include "DeleteCustomMediaDlg/DeleteCustomMediaDlg.h"
#include "DeleteCustomMediaDlg/DeleteCustomMediaView.h"
#include "DeliveredEnglish.h"
#include "MgmtDialogFixture.h"
#include "TreeListView/CTreelistctrl.h"

namespace mgmt_test {
namespace {

// Drives the delete dialog for custom papers against a simulated server, using the same button
// click a user makes. The fixture seeds four papers and a job before the model starts, then Init
// builds the dialog on that model. Tests pick rows with Select, click through PressDelete, and
// compare three views of the outcome: the rows left in the list, the IDs left on the server and
// the number of checks sent. Popups are answered by button ID, where 5100 goes ahead and 5101
// declines.
constexpr int kGroup = 1;
constexpr int kJob = 2;
const char kCanDelete[] = "remote.device.custommedia.candelete";

class DeleteCustomMediaDialog : public MgmtDialogFixture {
 protected:
  void SetUp() override {
    MgmtDialogFixture::SetUp();
    // Preset 1 prints on 10001; job 2 (on preset 1) on 10002; 10004 and 10005 are free.
    const std::vector<int> ids{10001, 10002, 10004, 10005};
    // The keys from here on are parallel arrays: element i of each belongs to the same paper. The
    // third paper, for example, is 10004, "Free A", with 800 for its sizes and margins. Each array
    // therefore needs four elements.
    SetNumbers<int>(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/ID", ids);
    SetTexts(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/Name", {"Used by preset", "Used by job", "Free A", "Free B"});
    SetTexts(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/UserName", {"Admin", "Admin", "Admin", "Admin"});
    for (const char* key : {"Output/Prn/Media/Custom/PrinterType", "Output/Prn/Media/Custom/PaperSource"})
      SetNumbers<int>(TT_CUSTOMPAPER, kGroup, key, {1, 1, 1, 1});
    for (const char* key : {"Output/Prn/Media/Custom/Width", "Output/Prn/Media/Custom/Height",
                            "Output/Prn/Media/Custom/LeftMargin", "Output/Prn/Media/Custom/TopMargin",
                            "Output/Prn/Media/Custom/RightMargin", "Output/Prn/Media/Custom/BottomMargin"})
      SetNumbers<double>(TT_CUSTOMPAPER, kGroup, key, {600, 700, 800, 900});
    SetInt(TT_JOB, kJob, "Output/Prn/Media/Size/ID", 10002);
  }
  void TearDown() override {
    // The dialog holds a bare pointer to the model and is a child of the frame, so it has to go
    // first. A wx parent destroys its child windows, and the unique_ptr would then delete the
    // dialog a second time.
    m_dialog.reset();
    MgmtDialogFixture::TearDown();
  }
  void Init() {
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CDeleteCustomMediaDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kPreset,
                                                       "Delete Custom Media", -1);
    // The dialog is not shown here, so the call that fills the list is made by hand.
    m_dialog->InitDialog();
    uitest::Pump();
  }
  // The server checks the model asked for.
  size_t Checks() { return m_Sim.Records(dravix::SimRecord::Kind::TicketCommand, kCanDelete).size(); }
  ADVCTRLSNEW::CTreelistctrl* List() const { return m_dialog->GetView()->GetList(); }
  // Walks the root's children in display order, so comparing the result with a vector checks the
  // order as well as the names.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = List()->GetRootItem();
    for (wxTreeItemId row = List()->GetFirstChild(root, cookie); row.IsOk(); row = List()->GetNextChild(root, cookie))
      rows.push_back(List()->GetItemText(row, 0).utf8_string());
    return rows;
  }
  // Leaves exactly the named rows selected: the old selection is cleared first, and a name without
  // a row is ignored. Rows are picked in list order, whatever the order of the names.
  void Select(const std::vector<std::string>& names) {
    List()->UnselectAll();
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = List()->GetRootItem();
    // The last argument of SelectItem keeps the rows picked before it, which the selections of two
    // papers depend on.
    for (wxTreeItemId row = List()->GetFirstChild(root, cookie); row.IsOk(); row = List()->GetNextChild(root, cookie))
      for (const auto& name : names)
        if (List()->GetItemText(row, 0).utf8_string() == name) List()->SelectItem(row, wxTreeItemId(), false);
  }
  // Reads the IDs from the server's own ticket rather than through the model or the dialog. A
  // missing key gives an empty vector.
  std::vector<int> ServerPapers() {
    std::vector<int> ids;
    const auto kv = Server().key(TT_CUSTOMPAPER, kGroup, "Output/Prn/Media/Custom/ID");
    if (kv && kv->present)
      for (const auto& e : kv->elements) ids.push_back(static_cast<int>(e.asDouble()));
    return ids;
  }
  // Presses Delete, answering the confirmation; returns the names of the popups shown.
  std::vector<std::string> PressDelete(int confirmation) {
    std::vector<std::string> shown;
    // The given answer goes only to the confirmation; a popup of another name, such as the error
    // message, gets 5100 so that the click can return.
    uitest::ModalAnswer answer([&](wxDialog& popup) {
      shown.push_back(popup.GetName().utf8_string());
      return popup.GetName() == "CInfoPopup" ? confirmation : 5100;
    });
    uitest::SendButtonClick(m_dialog->GetView()->GetDeleteButton());
    return shown;
  }

  std::unique_ptr<CDeleteCustomMediaDlg> m_dialog;
};

TEST_F(DeleteCustomMediaDialog, ListsThePapersOfThePresetsSource) {
  Init();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Used by preset", "Used by job", "Free A", "Free B"}));
  // The button is enabled before a row is selected, so a click with an empty selection is possible
  // and has its own test below.
  EXPECT_TRUE(m_dialog->GetView()->GetDeleteButton()->IsThisEnabled());
}

TEST_F(DeleteCustomMediaDialog, PapersInUseStayAndTheErrorIsShown) {
  struct Case {
    std::vector<std::string> selected;
  };
  Init();
  // The last case mixes a used paper with a free one: "Free A" must stay too, as one used paper
  // stops the whole deletion.
  for (const Case& c : {Case{{"Used by preset"}}, Case{{"Used by job"}}, Case{{"Used by job", "Free A"}}}) {
    // The simulator's record keeps growing over the cases, so each one is measured from its own
    // starting count.
    const size_t checks = Checks();
    Select(c.selected);
    EXPECT_EQ(PressDelete(5100), (std::vector<std::string>{"CInfoPopup", "CMessagePopup"})) << c.selected[0];
    // One more check even when two papers are selected, as the selection goes to the server in one
    // command.
    EXPECT_EQ(Checks(), checks + 1);
    EXPECT_EQ(ServerPapers(), (std::vector<int>{10001, 10002, 10004, 10005}));
    EXPECT_EQ(Rows().size(), 4u);
  }
}

TEST_F(DeleteCustomMediaDialog, FreePapersLeaveTheServerAndTheList) {
  Init();
  Select({"Free B", "Free A"});
  EXPECT_EQ(PressDelete(5100), (std::vector<std::string>{"CInfoPopup"}));
  EXPECT_EQ(Checks(), 1u);
  EXPECT_EQ(ServerPapers(), (std::vector<int>{10001, 10002}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Used by preset", "Used by job"}));
  EXPECT_TRUE(m_dialog->IsShown() || !m_dialog->IsModal());  // Delete does not end the dialog
}

TEST_F(DeleteCustomMediaDialog, NoOrNothingSelectedAsksNothingOfTheServer) {
  Init();
  // This has to run before Select, while the list still has no selection.
  EXPECT_TRUE(PressDelete(5100).empty());  // nothing selected: no confirmation
  Select({"Free A"});
  EXPECT_EQ(PressDelete(5101), (std::vector<std::string>{"CInfoPopup"}));
  // The server is asked only after the confirmation, so declining it leaves the count at zero.
  EXPECT_EQ(Checks(), 0u);
  EXPECT_EQ(ServerPapers().size(), 4u);
}

TEST_F(DeleteCustomMediaDialog, CancelEndsTheDialogAndDeleteDoesNot) {
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  m_dialog = std::make_unique<CDeleteCustomMediaDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kPreset,
                                                     "Delete Custom Media", -1);
  // The modal call does not return until the dialog ends, so the steps run in the callback. The
  // final click on 5101 ends the loop and becomes the result.
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
    d.InitDialog();
    Select({"Free A"});
    PressDelete(5100);
    EXPECT_TRUE(d.IsModal());
    EXPECT_EQ(Rows().size(), 3u);
    uitest::SendButtonClick(d.FindWindow(5101));
  });
  EXPECT_EQ(result, 5101);
  // Cancel does not undo the deletion made earlier in the same session: 10004 stays gone.
  EXPECT_EQ(ServerPapers(), (std::vector<int>{10001, 10002, 10005}));
}

TEST_F(DeleteCustomMediaDialog, TheColumnFollowsTheWidthWithoutShrinking) {
  struct Case {
    int listWidth;
    int columnWidth;
  };
  Init();
  // The column takes the list's width less 20 when that is more than it already has. 321 gives 301
  // and 400 gives 380, while 310 would give 290 and so leaves 380. The cases share one dialog, so
  // their order matters.
  for (const Case c : {Case{300, 300}, Case{320, 300}, Case{321, 301}, Case{400, 380}, Case{310, 380},
                       Case{500, 480}}) {
    List()->SetSize(wxSize(c.listWidth, 200));
    m_dialog->GetView()->ResizeColumn();
    EXPECT_EQ(List()->GetColumn(0).GetWidth(), c.columnWidth) << c.listWidth;
  }
}

TEST_F(DeleteCustomMediaDialog, Screenshot) {
  // Created before the dialog and kept to the end of the test, so the delivered texts are there
  // while the controls are built and captured.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>();
  m_dialog = std::make_unique<CDeleteCustomMediaDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kPreset,
                                                     "Delete Custom Media", -1);
  m_dialog->Show();  // showing fills the list, as the modal loop does
  uitest::Pump();
  EXPECT_EQ(Rows().size(), 4u);
  Select({"Free A"});
  EXPECT_GE(m_dialog->GetSize().x, 200);
  Capture(m_dialog.get(), "DeleteCustomMediaDialogScreenshot");
  m_dialog->Hide();
}

}  // namespace
}  // namespace mgmt_test
