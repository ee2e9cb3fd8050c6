// A filled tree list on the screen: titles, cells, the selected row's fill and the indent.
#include <algorithm>
#include <cmath>

#include <wx/settings.h>

#include "TreeListTestSupport.h"

using namespace tltest;
using treelist::Item;

namespace {

// The fill of a selected row depends on the focus, so both system colours count and the result
// does not hinge on which window is active.
bool IsHighlight(const wxImage& image, int x, int y) {
  const wxColour focused = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  const wxColour unfocused = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  const wxColour pixel(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
  return pixel == focused || pixel == unfocused;
}

int HighlightPixels(const wxImage& image, const wxRect& rect) {
  int count = 0;
  // GetBottom and GetRight are the last pixels inside the rectangle, hence the <= in both loops.
  for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
    for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x) count += IsHighlight(image, x, y) ? 1 : 0;
  return count;
}

TEST(Screenshot, FilledTreeListScreenshot) {
  const long style = wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT | wxTR_NO_LINES | wxTR_HAS_BUTTONS | wxTR_MULTIPLE;
  TreeFrame frame(style, wxSize(360, 180), wxPoint(860, 60));
  RecordingCtrl* const control = frame.control;
  control->AddColumn("Name", 140);
  control->AddColumn("Type", 90);
  control->AddColumn("Size", 90, wxALIGN_RIGHT);
  const wxTreeItemId root = control->AddRoot("Root");
  const char* const rows[][3] = {{"Glossy", "Paper", "12 KB"}, {"Canvas", "Textile", "3 MB"}, {"Vinyl", "Film", "800 B"}};
  std::vector<wxTreeItemId> items;
  for (const auto& row : rows) {
    items.push_back(control->AppendItem(root, row[0]));
    control->SetItemText(items.back(), 1, row[1]);
    control->SetItemText(items.back(), 2, row[2]);
  }
  // The child goes below Canvas, and expanding Canvas puts it between Canvas and Vinyl on the
  // screen.
  const wxTreeItemId child = control->AppendItem(items[1], "Matte");
  control->SetItemText(child, 1, "Textile");
  control->SetItemText(child, 2, "1 MB");
  frame.rows->Expand(items[1]);
  frame.rows->SelectItem(items[2]);
  frame.Show();
  uitest::PumpUntil([&frame] { return !frame.rows->IsDirty(); });
  // The dirty flag clears when the layout is done, which says nothing about painting, so a full
  // repaint is forced before the capture.
  frame.control->Refresh();
  uitest::PumpPaints(frame.control);
  const std::string path = uitest::SaveCapture(control, "treelist_filled");
  const wxImage image(wxString::FromUTF8(path));
  ASSERT_TRUE(image.IsOk());

  const int header = control->GetHeaderHeight();
  const int lineHeight = frame.rows->GetLineHeight();
  const wxColour background = frame.rows->GetBackgroundColour();
  // Each title inside its own header button.
  const int lefts[] = {0, 140, 230};
  const int widths[] = {140, 90, 90};
  for (int column = 0; column < 3; ++column) {
    // The inset keeps the button's edges out, so the first pixel can serve as the face colour. For
    // column 1 the strip starts at x = 144 and is 82 px wide.
    const wxRect inside(lefts[column] + 4, 3, widths[column] - 8, header - 6);
    const wxImage strip = image.GetSubImage(inside);
    const wxColour face(strip.GetRed(0, 0), strip.GetGreen(0, 0), strip.GetBlue(0, 0));
    EXPECT_GT(uitest::CountPixelsUnlike(image, inside, face), 10) << "title " << column;
  }
  // Rows: the unselected ones show their texts on the plain background in every column.
  const std::vector<wxTreeItemId> shown = {items[0], items[1], child, items[2]};
  for (std::size_t row = 0; row < shown.size(); ++row) {
    const int top = header + I(shown[row])->GetY();
    EXPECT_EQ(I(shown[row])->GetY(), static_cast<int>(row) * lineHeight);
    // 320 is the sum of the column widths, 140 + 90 + 90; a pixel is cut at top and bottom so that
    // neighbouring rows cannot bleed in.
    const wxRect whole(0, top + 1, 320, lineHeight - 2);
    if (shown[row] == items[2]) {
      // Half is enough, because the texts cover part of the fill.
      EXPECT_GT(HighlightPixels(image, whole), whole.width * whole.height / 2) << "the selected row is filled";
      continue;
    }
    EXPECT_EQ(HighlightPixels(image, whole), 0) << "row " << row;
    for (int column = 0; column < 3; ++column) {
      const wxRect cell(lefts[column] + 1, top + 1, widths[column] - 2, lineHeight - 2);
      EXPECT_GT(uitest::CountPixelsUnlike(image, cell, background), 5) << "row " << row << " column " << column;
    }
  }
  // The right-aligned size column: its texts end near the column's right edge.
  const int firstTop = header + I(items[0])->GetY();
  // The size column spans x 230 to 319. The strip from 290 must hold text and the one from 232
  // must be empty, which a left-aligned text would fail.
  EXPECT_GT(uitest::CountPixelsUnlike(image, wxRect(290, firstTop + 1, 28, lineHeight - 2), background), 5);
  EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(232, firstTop + 1, 20, lineHeight - 2), background), 0);
  // The child's label starts one indent further right than its parent's.
  EXPECT_EQ(I(child)->GetTextX() - I(items[1])->GetTextX(), 16);
  const int childTop = header + I(child)->GetY();
  // The strip starts where the parent's text does and is 14 px wide, 2 less than the indent, so it
  // must be blank in the child's row.
  EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(I(items[1])->GetTextX(), childTop + 1, 14, lineHeight - 2),
                                      background),
            0);
}

// The relative luminance that WCAG defines, from 0 for black to 1 for white. Each sRGB channel is
// made linear before weighting: a value of 128 becomes about 0.216, not 0.5.
double Luminance(const wxColour& colour) {
  const auto channel = [](unsigned char value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.Red()) + 0.7152 * channel(colour.Green()) + 0.0722 * channel(colour.Blue());
}

// The order of the colours does not matter. Equal colours give 1, and black against white gives
// 1.05 / 0.05 = 21.
double Contrast(const wxColour& a, const wxColour& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A selected row of a list without the focus: the text on the grey fill reads as well as the
// usual text on the plain rows (at least 4.5:1).
TEST(Screenshot, UnfocusedSelectionTextContrastsWithItsFill) {
  TreeFrame frame(wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT | wxTR_NO_LINES, wxSize(300, 120), wxPoint(860, 440));
  frame.control->AddColumn("Name", 200);
  const wxTreeItemId root = frame.control->AddRoot("Root");
  const wxTreeItemId selected = frame.control->AppendItem(root, "Glossy paper HHHH");
  frame.control->AppendItem(root, "Canvas");
  frame.rows->SelectItem(selected);
  frame.Show();
  // Tells the rows that they have lost the focus, so the repaint below uses the unfocused fill
  // wherever the real focus is.
  uitest::SendFocus(frame.rows, false);
  uitest::PumpUntil([&frame] { return !frame.rows->IsDirty(); });
  frame.rows->Refresh();
  uitest::PumpPaints(frame.rows);
  uitest::SaveCapture(frame.control, "treelist_unfocused_selection");
  const wxImage image = uitest::Capture(frame.rows);

  const wxColour fill = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  const wxRect row(0, I(selected)->GetY() + 1, 200, frame.rows->GetLineHeight() - 2);
  int filled = 0;
  // Starts at the ratio of two equal colours. The highest ratio in the row stands for the text
  // colour, since smoothed glyph edges blend into the fill and score lower.
  double best = 1.0;
  for (int y = row.GetTop(); y <= row.GetBottom(); ++y)
    for (int x = row.GetLeft(); x <= row.GetRight(); ++x) {
      const wxColour pixel(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
      if (pixel == fill) ++filled;
      best = std::max(best, Contrast(pixel, fill));
    }
  // Guards the contrast check: on a row without the fill, the plain background itself could give a
  // high ratio.
  EXPECT_GT(filled, row.width * row.height / 2) << "the row shows the unfocused fill";
  EXPECT_GE(best, 4.5) << "the selected text against its fill";
}

TEST(Screenshot, RightAlignedTextWiderThanItsColumnStartsAtTheMargin) {
  TreeFrame frame(wxTR_HIDE_ROOT | wxTR_NO_LINES, wxSize(300, 120), wxPoint(860, 300));
  frame.control->AddColumn("Name", 100);
  frame.control->AddColumn("Size", 60, wxALIGN_RIGHT);
  const wxTreeItemId root = frame.control->AddRoot("Root");
  const wxTreeItemId wide = frame.control->AppendItem(root, "wide");
  // Sixteen wide letters cannot fit into 60 px, so aligning them right would push their start out
  // of the column to the left.
  frame.control->SetItemText(wide, 1, "WWWWWWWWWWWWWWWW");
  const wxTreeItemId narrow = frame.control->AppendItem(root, "narrow");
  frame.control->SetItemText(narrow, 1, "1");
  frame.Show();
  uitest::PumpUntil([&frame] { return !frame.rows->IsDirty(); });
  uitest::PumpPaints(frame.rows);
  const std::string path = uitest::SaveCapture(frame.control, "treelist_right_overflow");
  const wxImage image(wxString::FromUTF8(path));
  ASSERT_TRUE(image.IsOk());
  const int header = frame.control->GetHeaderHeight();
  const int lineHeight = frame.rows->GetLineHeight();
  const wxColour background = frame.rows->GetBackgroundColour();
  const int wideTop = header + I(wide)->GetY();
  const int narrowTop = header + I(narrow)->GetY();
  // The size column spans x 100 to 159. The strip at its left edge shows the start of the wide
  // text, while the narrow text leaves it blank.
  EXPECT_GT(uitest::CountPixelsUnlike(image, wxRect(101, wideTop + 1, 12, lineHeight - 2), background), 5);
  EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(101, narrowTop + 1, 12, lineHeight - 2), background), 0);
  // The short text still ends at the right, so the left start is used for the overflow alone.
  EXPECT_GT(uitest::CountPixelsUnlike(image, wxRect(140, narrowTop + 1, 18, lineHeight - 2), background), 0);
  // The strip from x = 161 is just past the column's right edge.
  EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(161, wideTop + 1, 30, lineHeight - 2), background), 0)
      << "clipped to its column";
}

}  // namespace
