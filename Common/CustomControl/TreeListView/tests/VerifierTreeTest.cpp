// The verifier tree: its value texts, the status choice and the two numeric editors.
#include <memory>

#include <wx/choice.h>

#include "CustomControl/ChoiceEllipsis.h"
#include "TreeListView/ADVCTRLS/ValueList.h"
#include "VerifierSupport.h"

using namespace verifiertest;
using tltest::EventLog;
using tltest::I;

namespace {

// Here last is an index, not a count: three numbers give 2, and an empty text gives 0 with a first
// value of 0. A word that is no number still takes its place as 0, so the 3 in "x 2,5 3" stays at
// index 2. Beyond seven numbers last stops at 7, and the values compared are the first seven.
TEST(ValueTexts, ParseTakesAtMostSevenNumbers) {
  struct Case {
    const char* text;
    int last;
    std::vector<double> first;
  };
  const Case cases[] = {
      {"1.5 2 10", 2, {1.5, 2, 10}},
      {"  1    2  ", 1, {1, 2}},
      {"", 0, {0}},
      {"x 2,5 3", 2, {0, 0, 3}},
      {"1 2 3 4 5 6 7", 6, {1, 2, 3, 4, 5, 6, 7}},
      {"1 2 3 4 5 6 7 8 9", 7, {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& one : cases) {
    const ADVCTRLS::ValueList list = ADVCTRLS::ParseValueList(one.text);
    EXPECT_EQ(list.last, one.last) << one.text;
    for (std::size_t i = 0; i < one.first.size(); ++i) EXPECT_DOUBLE_EQ(list.values[i], one.first[i]) << one.text;
  }
  // Formatting gives two decimals to each number and fills the places after the last one with
  // "0.00".
  const ADVCTRLS::FormattedValueList formatted = ADVCTRLS::FormatValueList("1.5 2 10");
  EXPECT_EQ(formatted.last, 2);
  EXPECT_EQ(formatted.values[0], "1.50");
  EXPECT_EQ(formatted.values[2], "10.00");
  EXPECT_EQ(formatted.values[3], "0.00");
}

// In these cases the second and third parts get two spaces for each character they are short of
// six: "2.00" gets four, "10.00" two, and "123456" none, so it runs into the 7 before it. The
// first part gets one space fewer, three for "1.50". Outer spaces are dropped before counting, and
// a blank part becomes "0.0".
TEST(ValueTexts, ComposedValueAlignsWithTwoSpacesAMissingCharacter) {
  struct Case {
    const char* first;
    const char* second;
    const char* third;
    const char* composed;
  };
  const Case cases[] = {
      {"1.50", "2.00", "10.00", "   1.50    2.00  10.00"},
      {"1.5", "2.25", "10.00", "     1.5    2.25  10.00"},
      {"  ", " 7 ", "123456", "     0.0          7123456"},
  };
  for (const Case& one : cases)
    EXPECT_EQ(ADVCTRLS::ComposeValueList(one.first, one.second, one.third), one.composed) << one.first;
}

TEST(VerifierEdit, StatusChoiceSendsThePickAndLeavesTheCell) {
  VerifierPage page;
  page.Add("Delta E", "1.5 2 10");
  const wxTreeItemId item = page.Add("Delta H", "3", "Informative");
  page.Show();
  // The status column runs from 340 to 470, so x 400 falls inside it.
  const wxPoint onStatus(400, I(item)->GetY() + 10);
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetPosition(onStatus);
  click.SetLeftDown(true);
  page.Rows()->ProcessWindowEvent(click);
  ASSERT_EQ(page.Rows()->GetCurrentItem(), I(item));
  // Logged from here on, so that the click above leaves nothing in the counts.
  EventLog log(page.control);
  page.control->EditVerifierCell(item, 2, 1, false);
  wxChoice_Ellipsis* const choice = page.Rows()->GetChoiceEditor();
  ASSERT_TRUE(choice->IsShown());
  EXPECT_EQ(log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT).size(), 1u);
  ASSERT_EQ(choice->GetCount(), 3u);
  EXPECT_EQ(choice->GetString(0), "Normative");
  EXPECT_EQ(choice->GetString(2), "Off");
  EXPECT_EQ(choice->GetSelection(), 1);
  // The status column starts at 340 and is centred: x - 1, less 2, then 10 to the right;
  // centred in the row, which is as high as the choice at least.
  EXPECT_GE(page.Rows()->GetLineHeight(), choice->GetBestSize().y);
  EXPECT_EQ(choice->GetPosition(), wxPoint(340 - 1 - 2 + 10, I(item)->GetY() + (page.Rows()->GetLineHeight() -
                                                                                 choice->GetBestSize().y) / 2));
  // The column's 130 less the shift of 10 to the right.
  EXPECT_EQ(choice->GetSize().x, 120);
  // Keeps copies, because an event object lasts no longer than its handling.
  std::vector<wxTreeEvent> picks;
  page.control->Bind(ADVCTRLS::wxEVT_TREELIST_CHOICE_EDITED, [&](wxTreeEvent& event) { picks.push_back(event); });
  // SetSelection sends no event in wxWidgets, so the user's pick has to be sent by hand
  // afterwards.
  choice->SetSelection(2);
  wxCommandEvent picked(wxEVT_CHOICE, choice->GetId());
  picked.SetEventObject(choice);
  picked.SetInt(2);
  choice->ProcessWindowEvent(picked);
  EXPECT_FALSE(choice->IsShown());
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].GetString(), "Off");
  EXPECT_EQ(picks[0].GetInt(), 2);
  EXPECT_EQ(picks[0].GetItem(), item);
  EXPECT_EQ(picks[0].GetId(), 1012);
  EXPECT_EQ(picks[0].GetEventObject(), page.control);
  // The pick is only reported: the cell keeps its text unless a handler of the event writes the
  // new one.
  EXPECT_EQ(page.control->GetItemText(item, 2), "Informative");
  page.control->EditVerifierCell(item, 2, 0, false);
  ASSERT_TRUE(choice->IsShown());
  page.Rows()->ProcessWindowEvent(click);
  EXPECT_FALSE(choice->IsShown()) << "a selection hides it";
}

// A shown page with the panel open on the cell "1.5 2 10" of the first of two rows.
struct OpenPanel {
  OpenPanel() {
    item = page.Add("Delta E", "1.5 2 10");
    other = page.Add("Delta H", "1");
    page.Show();
    // Created after Show and before the edit opens, so that it records what the edit itself sends.
    log = std::make_unique<EventLog>(page.control);
    page.control->EditVerifierCell(item, 1, 0, true);
    panel = page.Rows()->GetEditorPanel();
  }
  std::vector<tltest::TreeEventRecord> Ends() const { return log->Of(wxEVT_TREE_END_LABEL_EDIT); }

  VerifierPage page;
  wxTreeItemId item;
  wxTreeItemId other;
  // Declared after the page and so destroyed before it, while the control it was given still
  // exists.
  std::unique_ptr<EventLog> log;
  ADVCTRLS::EditorCtrl* panel = nullptr;
};

// The open status choice as the screen shows it: whole, inside its own row, and the row under
// it as it was before the choice opened.
TEST(VerifierEdit, StatusChoiceFitsItsRowAndTheNextRowStaysVisible) {
  VerifierPage page;
  const wxTreeItemId item = page.Add("Delta E", "1.5 2 10");
  const wxTreeItemId next = page.Add("Delta H", "3", "Informative");
  // Wide enough for the whole status column.
  page.frame.Frame()->SetSize(500, 350);
  // The columns need 240 + 100 + 130 = 470, which the page's usual width of 370 would cut off.
  page.control->SetSize(490, 350);
  page.Show();
  const int rowHeight = page.Rows()->GetLineHeight();
  // Has to be taken before the choice opens, as it is the reference for the pixel comparison
  // below.
  const wxImage before = uitest::Capture(page.Rows());
  page.control->EditVerifierCell(item, 2, 0, false);
  wxChoice_Ellipsis* const choice = page.Rows()->GetChoiceEditor();
  ASSERT_TRUE(choice->IsShown());
  uitest::PumpPaints(page.control);
  uitest::SaveCapture(page.control, "verifier_status_choice");
  const wxImage after = uitest::Capture(page.Rows());

  const wxRect shown = choice->GetRect();
  EXPECT_GE(shown.height, choice->GetBestSize().y) << "the choice keeps its own height";
  EXPECT_GE(shown.y, I(item)->GetY()) << "inside its row";
  EXPECT_LE(shown.GetBottom(), I(item)->GetY() + rowHeight - 1) << "inside its row";
  // Compares no further than the columns' 470 pixels, and no further than the image, since reading
  // a pixel outside a wxImage is not allowed. The check that follows guards the height in the same
  // way.
  const wxRect nextRow(0, I(next)->GetY(), std::min(after.GetWidth(), 470), rowHeight);
  ASSERT_LE(nextRow.GetBottom(), after.GetHeight() - 1);
  int changed = 0;
  for (int y = nextRow.GetTop(); y <= nextRow.GetBottom(); ++y)
    for (int x = nextRow.GetLeft(); x <= nextRow.GetRight(); ++x)
      if (before.GetRed(x, y) != after.GetRed(x, y) || before.GetGreen(x, y) != after.GetGreen(x, y) ||
          before.GetBlue(x, y) != after.GetBlue(x, y))
        ++changed;
  EXPECT_EQ(changed, 0) << "the next row is not covered";
}

TEST(VerifierEdit, PanelShowsTwoDecimalsAndComposesTheValue) {
  OpenPanel edit;
  ASSERT_NE(edit.panel, nullptr);
  // The tolerance column starts at 240 and is centred: x - 1, less 2; its width + 8, less 1.
  EXPECT_EQ(edit.panel->GetRect(),
            wxRect(240 - 1 - 2, I(edit.item)->GetY() - 1, 100 + 8 - 1, I(edit.item)->GetHeight() + 3));
  const auto& fields = edit.panel->Fields();
  EXPECT_EQ(fields[0]->GetValue(), "1.50");
  EXPECT_EQ(fields[1]->GetValue(), "2.00");
  EXPECT_EQ(fields[2]->GetValue(), "10.00");
  // The fields share the full 108 in thirds of 36, although the panel itself is 107 wide.
  EXPECT_EQ(fields[0]->GetSize().x, 108 / 3);
  // Enter in the middle field ends the edit for all three, not just for that field.
  uitest::SendKey(fields[1], wxEVT_KEY_DOWN, WXK_RETURN);
  EXPECT_TRUE(edit.panel->IsFinished());
  // The row window has let go of the panel by now, but the panel can still be asked until events
  // are pumped, so the checks come before the Pump at the end.
  EXPECT_EQ(edit.page.Rows()->GetEditorPanel(), nullptr);
  ASSERT_EQ(edit.Ends().size(), 1u);
  // Nothing was typed, yet the composed spacing and decimals differ from "1.5 2 10", so the edit
  // counts as a change and is written to the cell.
  EXPECT_EQ(edit.Ends()[0].label, "   1.50    2.00  10.00");
  EXPECT_FALSE(edit.Ends()[0].cancelled) << "it differs from the start value";
  EXPECT_EQ(edit.page.control->GetItemText(edit.item, 1), "   1.50    2.00  10.00");
  uitest::Pump();
}

TEST(VerifierEdit, EscapeInAnyFieldCancels) {
  for (std::size_t field = 0; field < 3; ++field) {
    // Each field needs a panel of its own, as the first Escape ends the whole edit.
    OpenPanel edit;
    ASSERT_NE(edit.panel, nullptr);
    // Gives Escape a real change to throw away; without it, an unchanged cell would prove little.
    edit.panel->Fields()[field]->ChangeValue("7");
    uitest::SendKey(edit.panel->Fields()[field], wxEVT_KEY_DOWN, WXK_ESCAPE);
    EXPECT_TRUE(edit.panel->IsFinished()) << field;
    ASSERT_EQ(edit.Ends().size(), 1u);
    EXPECT_TRUE(edit.Ends()[0].cancelled);
    // The original spelling is back, not the two-decimal form the fields showed.
    EXPECT_EQ(edit.page.control->GetItemText(edit.item, 1), "1.5 2 10");
    uitest::Pump();
  }
}

TEST(VerifierEdit, FocusMovingBetweenFieldsKeepsTheEditAndLeavingAccepts) {
  OpenPanel edit;
  ASSERT_NE(edit.panel, nullptr);
  const auto& fields = edit.panel->Fields();
  fields[1]->SetFocus();
  ASSERT_TRUE(uitest::PumpUntil([&] { return wxWindow::FindFocus() == fields[1]; }));
  // Reports the first field's loss of focus while the second already holds it: the panel must see
  // that the focus is still inside and stay open.
  uitest::SendFocus(fields[0], false);
  // Leaves time for an ending that is put off until later events.
  uitest::PumpFor(50);
  // A finished panel has gone with its fields: stop here rather than touch them.
  ASSERT_FALSE(edit.panel->IsFinished());
  fields[1]->ChangeValue("3");
  // Stands on the frame's panel, outside the tree, so that focusing it truly leaves the editor.
  auto* const outside = new wxTextCtrl(edit.page.frame.Panel(), wxID_ANY, "", wxPoint(0, 340), wxSize(80, 30));
  outside->SetFocus();
  ASSERT_TRUE(uitest::PumpUntil([&] { return edit.panel->IsFinished(); }));
  // The typed "3" is taken as it is, without decimals. It is five characters short of six and so
  // gets ten spaces.
  EXPECT_EQ(edit.page.control->GetItemText(edit.item, 1), "   1.50          3  10.00");
  uitest::Pump();
}

TEST(VerifierEdit, NumericFieldTakesDigitsAndTheDecimalPoint) {
  VerifierPage page;
  const wxTreeItemId item = page.Add("Delta E", "2.5");
  page.Show();
  // With false as the last argument the value column opens the plain text editor; with true it
  // opens the panel of three fields.
  page.control->EditVerifierCell(item, 1, 0, false);
  treelist::EditTextCtrl* const editor = page.Rows()->GetEditControl();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetValue(), "2.5");
  const auto* const validator = dynamic_cast<wxTextValidator*>(editor->GetValidator());
  ASSERT_NE(validator, nullptr);
  EXPECT_EQ(validator->GetCharIncludes(), "0123456789.") << "not the page's editor validator";
  // This editor takes Enter as a character event, while the panel's fields take it as a key press.
  uitest::SendKey(editor, wxEVT_CHAR, WXK_RETURN);
  EXPECT_EQ(page.Rows()->GetEditControl(), nullptr);
  uitest::Pump();
}

TEST(VerifierEdit, RequestsThatOpenNothing) {
  struct Case {
    const char* what;
    long style;
    int column;
    bool validItem;
    bool veto;
  };
  const Case cases[] = {
      {"invalid item", kPageStyle, 1, false, false},
      {"negative column", kPageStyle, -1, true, false},
      {"column beyond", kPageStyle, 3, true, false},
      {"no label editing", kPageStyle & ~wxTR_EDIT_LABELS, 1, true, false},
      {"vetoed", kPageStyle, 1, true, true},
  };
  for (const Case& one : cases) {
    VerifierPage page(wxPoint(20, 20), one.style);
    const wxTreeItemId item = page.Add("Delta E", "1.5 2 10");
    page.Show();
    // Asks for the status choice first, so that the checks below also cover a choice left over
    // from an earlier request.
    page.control->EditVerifierCell(item, 2, 0, false);
    EventLog log(page.control);
    // Set after the first request, so the veto meets only the second one.
    if (one.veto) log.veto = wxEVT_TREE_BEGIN_LABEL_EDIT;
    // A default wxTreeItemId is invalid. Columns run from 0 to 2, so 3 is the first one beyond.
    page.control->EditVerifierCell(one.validItem ? item : wxTreeItemId(), one.column, 0, true);
    EXPECT_EQ(page.Rows()->GetEditorPanel(), nullptr) << one.what;
    EXPECT_EQ(page.Rows()->GetEditControl(), nullptr) << one.what;
    EXPECT_FALSE(page.Rows()->GetChoiceEditor()->IsShown()) << one.what;
    if (one.veto) {
      EXPECT_EQ(page.Rows()->GetEditItem(), I(item)) << "the edit item stays set";
    }
  }
}

TEST(VerifierEdit, DeletingARowEndsThePanel) {
  OpenPanel edit;
  ASSERT_NE(edit.panel, nullptr);
  // The deleted row is not the one being edited, but the panel still ends, and as cancelled.
  edit.page.control->Delete(edit.other);
  EXPECT_TRUE(edit.panel->IsFinished());
  ASSERT_EQ(edit.Ends().size(), 1u);
  EXPECT_TRUE(edit.Ends()[0].cancelled);
  // One of the two rows is left; the hidden root is not counted.
  EXPECT_EQ(edit.page.control->GetCount(), 1u);
  uitest::Pump();
}

}  // namespace
