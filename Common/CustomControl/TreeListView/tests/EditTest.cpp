// In-place editing: opening, ending, writing back, moving between editable cells; the ellipsis.
#include <wx/dcmemory.h>

#include "TreeListTestSupport.h"
#include "TreeListView/EllipsizeText.h"

using namespace tltest;
using treelist::EditTextCtrl;
using treelist::Item;

namespace {

// Without wxTR_EDIT_LABELS no editor opens, which the NoEditStyle case relies on.
constexpr long kEditStyle = wxTR_HIDE_ROOT | wxTR_EDIT_LABELS | wxTR_NO_LINES;

// Columns: Name (editable), Size (not), Note (editable, right-aligned); rows A and B.
struct EditTree {
  // Widths 100, 60 and 80 put the Note column at x 160, the figure the placement test expects.
  explicit EditTree(long style = kEditStyle) : frame(style), log(frame.control) {
    frame.control->AddColumn("Name", 100, 0, -1, true, true);
    frame.control->AddColumn("Size", 60);
    frame.control->AddColumn("Note", 80, wxALIGN_RIGHT, -1, true, true);
    root = frame.control->AddRoot("Root");
    a = frame.control->AppendItem(root, "A");
    b = frame.control->AppendItem(root, "B");
    for (const wxTreeItemId& id : {a, b}) {
      frame.control->SetItemText(id, 1, "1 KB");
      frame.control->SetItemText(id, 2, "note");
    }
    frame.Show();
    // Layout and first paint are finished before a test starts, so label positions are valid and
    // no late paint falls into it.
    uitest::PumpUntil([this] { return !frame.rows->IsDirty(); });
    frame.rows->Update();
    uitest::PumpPaints(frame.rows);
  }
  EditTextCtrl* Editor() const { return frame.rows->GetEditControl(); }
  // Sends the character event straight to the editor, so the test does not depend on the real
  // keyboard focus. An editor must be open.
  void Key(int code, bool shift = false) {
    wxKeyEvent event(wxEVT_CHAR);
    event.SetEventObject(Editor());
    event.m_keyCode = code;
    event.m_shiftDown = shift;
    Editor()->ProcessWindowEvent(event);
  }
  // The declaration order matters: log is constructed from frame.control, so frame has to come
  // first.
  TreeFrame frame;
  EventLog log;
  wxTreeItemId root, a, b;
};

// The count of begin events separates two kinds of refusal: an unsuitable column or style stops
// before any event (0), while a veto needs the event to be sent first (1).
struct NoEditorCase {
  const char* name;
  long style;
  int column;
  bool veto;
  std::size_t beginEvents;
};

class NoEditor : public ::testing::TestWithParam<NoEditorCase> {};

TEST_P(NoEditor, OpensNothing) {
  const NoEditorCase& c = GetParam();
  EditTree tree(c.style);
  if (c.veto) tree.log.veto = wxEVT_TREE_BEGIN_LABEL_EDIT;
  tree.frame.rows->EditLabel(tree.a, c.column);
  EXPECT_EQ(tree.Editor(), nullptr);
  EXPECT_EQ(tree.log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT).size(), c.beginEvents);
}

// The three columns have the indices 0 to 2, so 3 is the first one out of range.
INSTANTIATE_TEST_SUITE_P(Cases, NoEditor,
                         ::testing::Values(NoEditorCase{"ColumnNotEditable", kEditStyle, 1, false, 0},
                                           NoEditorCase{"NoEditStyle", wxTR_HIDE_ROOT, 0, false, 0},
                                           NoEditorCase{"ColumnOutOfRange", kEditStyle, 3, false, 0},
                                           NoEditorCase{"BeginVetoed", kEditStyle, 0, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the rectangle asked for, the begin event, and that opening a second editor ends the
// first. Note starts at 100 + 60 = 160 and is 80 wide.
TEST(Edit, OpensOverTheCellItWasAskedFor) {
  EditTree tree;
  tree.frame.rows->EditLabel(tree.b, 2);
  ASSERT_NE(tree.Editor(), nullptr);
  const int lineHeight = tree.frame.rows->GetLineHeight();
  const Item* const b = I(tree.b);
  // Right-aligned: the cell's own left edge; one pixel down.
  EXPECT_EQ(tree.frame.rows->askedEditor, wxRect(160, b->GetY() + 1, 80, lineHeight));
  EXPECT_EQ(tree.frame.rows->askedStyle, wxTE_RIGHT);
  EXPECT_EQ(tree.Editor()->GetValue(), "note");
  EXPECT_EQ(tree.frame.rows->GetEditColumn(), 2);
  const auto begin = tree.log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT);
  ASSERT_EQ(begin.size(), 1u);
  EXPECT_EQ(begin[0].integer, 2);
  EXPECT_EQ(begin[0].item, b);

  tree.frame.rows->EditLabel(tree.a, 0);
  const Item* const a = I(tree.a);
  EXPECT_EQ(tree.frame.rows->askedEditor, wxRect(a->GetTextX() - 3, a->GetY() + 1, a->GetWidth(), lineHeight))
      << "the label, left-aligned";
  EXPECT_EQ(tree.log.Of(wxEVT_TREE_END_LABEL_EDIT).size(), 1u) << "the open editor ended first";
  // The text in the first editor was not touched, and unchanged text ends as cancelled.
  EXPECT_TRUE(tree.log.Of(wxEVT_TREE_END_LABEL_EDIT)[0].cancelled);
}

// Although "changed" was typed, the end event carries the value the edit began with, and the cell
// is not written.
TEST(Edit, EscapeReportsTheStartValueAndKeepsTheCell) {
  EditTree tree;
  tree.frame.rows->EditLabel(tree.a, 0);
  tree.Editor()->SetValue("changed");
  tree.Key(WXK_ESCAPE);
  const auto end = tree.log.Of(wxEVT_TREE_END_LABEL_EDIT);
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0].label, "A");
  EXPECT_TRUE(end[0].cancelled);
  EXPECT_EQ(end[0].integer, 0);
  EXPECT_EQ(tree.frame.control->GetItemText(tree.a, 0), "A");
  EXPECT_EQ(tree.Editor(), nullptr);
}

// Here cancelled is the flag expected on the end event and stored the text left in the cell. The
// two can differ: a vetoed change is reported as not cancelled, yet the cell keeps "note".
struct EnterCase {
  const char* name;
  const char* typed;
  bool veto;
  const char* replace;
  bool cancelled;
  const char* stored;
};

class Enter : public ::testing::TestWithParam<EnterCase> {};

TEST_P(Enter, AcceptsUnlessUnchangedOrVetoed) {
  const EnterCase& c = GetParam();
  EditTree tree;
  if (c.veto) tree.log.veto = wxEVT_TREE_END_LABEL_EDIT;
  tree.log.replaceLabel = c.replace;
  tree.frame.rows->EditLabel(tree.a, 2);
  // Kept because the row window may forget its editor once the edit ends, while the object is
  // still needed for the second finish below.
  EditTextCtrl* const editor = tree.Editor();
  editor->SetValue(c.typed);
  tree.Key(WXK_RETURN);
  const auto end = tree.log.Of(wxEVT_TREE_END_LABEL_EDIT);
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0].label, c.typed);
  EXPECT_EQ(end[0].cancelled, c.cancelled);
  EXPECT_EQ(tree.frame.control->GetItemText(tree.a, 2), c.stored);
  // The focus loss that follows, or a second finish, ends nothing again.
  uitest::SendFocus(editor, false);
  editor->Finish(false, EditTextCtrl::kStay);
  EXPECT_EQ(tree.log.Of(wxEVT_TREE_END_LABEL_EDIT).size(), 1u);
  // Lets pending events run while the tree still exists.
  uitest::Pump();
}

INSTANTIATE_TEST_SUITE_P(Cases, Enter,
                         ::testing::Values(EnterCase{"Changed", "remark", false, "", false, "remark"},
                                           EnterCase{"Unchanged", "note", false, "", true, "note"},
                                           EnterCase{"Vetoed", "remark", true, "", false, "note"},
                                           EnterCase{"HandlerReplacesTheLabel", "remark", false, "REMARK", false,
                                                     "REMARK"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moving the focus away writes the text back as Return does, and no editor remains.
TEST(Edit, LosingTheFocusAccepts) {
  EditTree tree;
  tree.frame.rows->EditLabel(tree.b, 0);
  tree.Editor()->SetValue("Bee");
  uitest::SendFocus(tree.Editor(), false);
  EXPECT_EQ(tree.frame.control->GetItemText(tree.b, 0), "Bee");
  EXPECT_EQ(tree.Editor(), nullptr);
}

// Follows the current cell from A/Name to A/Note and B/Name, then back to A/Note with Shift. Each
// Tab ends the open edit and moves the cell; the next editor opens later, when the rename timer
// fires.
TEST(Edit, TabMovesToTheNextEditableCellThenToTheNextRow) {
  EditTree tree;
  treelist::MainWindow* const rows = tree.frame.rows;
  // Tab moves the current item and column, so the starting cell is set explicitly.
  rows->SetCurrentItem(I(tree.a));
  rows->SetCurrentColumn(0);
  rows->EditLabel(tree.a, 0);
  tree.Key(WXK_TAB);
  EXPECT_EQ(rows->GetCurrentColumn(), 2) << "the size column is not editable";
  EXPECT_TRUE(rows->GetRenameTimer()->IsRunning());
  EXPECT_EQ(rows->GetRenameTimer()->GetInterval(), 250);
  // Fires the timer by hand, so the test need not wait the 250 ms.
  rows->GetRenameTimer()->Notify();
  ASSERT_NE(tree.Editor(), nullptr);
  EXPECT_EQ(rows->GetEditItem(), I(tree.a));
  EXPECT_EQ(rows->GetEditColumn(), 2);

  // Note is the last editable column, so the move goes on to the first editable one of the next
  // row and takes the selection along.
  tree.Key(WXK_TAB);
  EXPECT_EQ(rows->GetCurrentItem(), I(tree.b));
  EXPECT_EQ(rows->GetCurrentColumn(), 0);
  EXPECT_EQ(tree.frame.control->GetSelection(), tree.b);
  rows->GetRenameTimer()->Notify();
  EXPECT_EQ(rows->GetEditItem(), I(tree.b));

  tree.Key(WXK_TAB, true);
  EXPECT_EQ(rows->GetCurrentItem(), I(tree.a)) << "back to the last editable cell of the row above";
  EXPECT_EQ(rows->GetCurrentColumn(), 2);
  // The last Tab started the timer again; left running, it could open another editor.
  rows->GetRenameTimer()->Stop();
}

// The text of 200 letters is wider than the window, so the growth has to stop at its right edge.
// The maximum allows for an editor that already reached past that edge: it may keep its width but
// not grow.
TEST(Edit, KeyUpWidensTheEditorUpToTheRightEdge) {
  EditTree tree;
  tree.frame.rows->EditLabel(tree.a, 0);
  EditTextCtrl* const editor = tree.Editor();
  const int before = editor->GetSize().x;
  editor->SetValue(wxString('W', 200));
  uitest::SendKey(editor, wxEVT_KEY_UP, 'W');
  EXPECT_GT(editor->GetSize().x, before);
  EXPECT_LE(editor->GetPosition().x + editor->GetSize().x,
            std::max(tree.frame.rows->GetClientSize().x, editor->GetPosition().x + before));
  tree.Key(WXK_ESCAPE);
}

// Deleting the rows under an open editor must end the edit once, drop the typed text and clear the
// edit item, which would otherwise point to a deleted row.
TEST(Edit, DeletingTheRowEndsTheEditAsCancelled) {
  EditTree tree;
  tree.frame.rows->EditLabel(tree.b, 0);
  tree.Editor()->SetValue("gone");
  tree.frame.control->DeleteChildren(tree.root);
  const auto end = tree.log.Of(wxEVT_TREE_END_LABEL_EDIT);
  ASSERT_EQ(end.size(), 1u);
  EXPECT_TRUE(end[0].cancelled);
  EXPECT_EQ(tree.Editor(), nullptr);
  EXPECT_EQ(tree.frame.rows->GetEditItem(), nullptr);
}

TEST(Ellipsize, KeepsShortTextsAndShortensLongOnes) {
  wxBitmap bitmap(10, 10);
  wxMemoryDC dc(bitmap);
  dc.SetFont(wxFont(wxFontInfo(10)));
  // A width of 0 means no limit.
  EXPECT_EQ(treelist::EllipsizeText(dc, "abc", 0), "abc") << "never shortened";
  const wxString text = "A rather long column title";
  EXPECT_EQ(treelist::EllipsizeText(dc, text, 1000), text);
  const int width = dc.GetTextExtent("A rather").x;
  const wxString shortened = treelist::EllipsizeText(dc, text, width);
  EXPECT_TRUE(shortened.EndsWith("..."));
  // The shortened text, dots included, leaves 5 pixels of the width free.
  EXPECT_LE(dc.GetTextExtent(shortened).x + 5, width);
  // Without its three dots the result must be the beginning of the original text.
  EXPECT_TRUE(text.StartsWith(shortened.Left(shortened.length() - 3)));
  // One pixel holds nothing, yet the first letter and the dots are kept, so the result may be
  // wider than the width asked for.
  const wxString tiny = treelist::EllipsizeText(dc, text, 1);
  EXPECT_EQ(tiny, "A...") << "at least one character";
}

}  // namespace
