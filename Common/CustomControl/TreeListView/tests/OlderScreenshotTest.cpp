// A verifier tree with a row of three numbers, a sub-header row and a plain row, and a
// workspace tree with a disabled row, as the management client shows them.
#include <wx/dcclient.h>

#include "TreeListView/ADVCTRLS/CWorkspaceTreelistctrl.h"
#include "VerifierSupport.h"

using namespace verifiertest;
using tltest::I;

namespace {

// Pixels clearly darker than the background in a band of the image.
int Ink(const wxImage& image, const wxRect& rect) {
  // The sum of the three channels is compared with 480, so a pixel counts when its channels
  // average below 160. The rectangle is clipped to the image, and one of zero or negative width
  // gives 0.
  int ink = 0;
  for (int x = std::max(0, rect.x); x < rect.GetRight() + 1 && x < image.GetWidth(); ++x)
    for (int y = std::max(0, rect.y); y < rect.GetBottom() + 1 && y < image.GetHeight(); ++y)
      ink += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160 ? 1 : 0;
  return ink;
}

// Starts from white and replaces it on a strictly smaller channel sum, so an all-white area
// returns white. The rectangle isn't clipped here, so callers must keep it inside the image.
wxColour Darkest(const wxImage& image, const wxRect& rect) {
  wxColour darkest = *wxWHITE;
  for (int x = rect.x; x <= rect.GetRight(); ++x)
    for (int y = rect.y; y <= rect.GetBottom(); ++y) {
      const int sum = image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y);
      if (sum < darkest.Red() + darkest.Green() + darkest.Blue())
        darkest = wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
  return darkest;
}

TEST(OlderScreenshot, VerifierNumbersAndWorkspaceDisabledRowScreenshot) {
  VerifierPage page(wxPoint(440, 20));
  page.frame.Frame()->SetSize(560, 350);
  page.control->SetSize(540, 350);
  // A tolerance column wide enough for the three numbers in this font.
  page.control->GetHeaderWindow()->SetColumnWidth(1, 170);
  page.control->GetHeaderWindow()->SetColumnWidth(2, 100);
  const wxTreeItemId triple = page.Add("Delta E 2000", "1.5 2 10");
  const wxTreeItemId letters = page.Add("Lab", "ABC", "");
  const wxTreeItemId plain = page.Add("Delta H", "1.5 2", "Off");
  page.Show();
  const wxImage shot(wxString::FromUTF8(uitest::SaveCapture(page.control, "treelist_older_verifier")));
  ASSERT_TRUE(shot.IsOk());

  // Row positions count from the top of the rows window, but the capture takes in the whole
  // control, so the header height is added to each band.
  const int top = page.control->GetHeaderHeight();
  // Measuring with the rows' own font keeps the expected positions right whatever font the machine
  // uses.
  wxClientDC dc(page.Rows());
  dc.SetFont(page.Rows()->GetFont());
  const int block = dc.GetTextExtent("88.88  88.88  88.88").x;
  const int step = dc.GetTextExtent("88.88  ").x;
  // The block of three slots is centred in the 170 px column, which starts at x 240. A block 120
  // wide leaves a slack of 48 and starts at 266; one 169 wide leaves -1, so the start falls back
  // to 242.
  const int slack = 170 - block - 2;
  const int start = 240 + 2 + (slack / 2 >= 1 ? slack / 2 : 0);
  // Two pixels are left off above and below, so that whatever is drawn along the row's edges isn't
  // counted as text.
  const auto band = [&](const wxTreeItemId& item, int left, int width) {
    return wxRect(left, top + I(item)->GetY() + 2, width, I(item)->GetHeight() - 4);
  };
  const char* const numbers[] = {"1.5", "2", "10"};
  for (int i = 0; i < 3; ++i) {
    // Each number stands at the left of its own slot, one step after the last, however short it
    // is. The gap up to the next slot has to be blank, which fails if the text is drawn as one
    // run.
    const int x = start + i * step;
    const int width = dc.GetTextExtent(numbers[i]).x;
    EXPECT_GT(Ink(shot, band(triple, x, width)), 0) << numbers[i];
    EXPECT_EQ(Ink(shot, band(triple, x + width + 2, step - width - 4)), 0) << "after " << numbers[i];
  }
  for (int i = 0; i < 3; ++i) {
    // Letters use a fixed pitch of 33 px instead of the measured step, with centres 13, 46 and 79
    // px after the start. The inked band reaches 5 px to each side; the blank one covers 8 to 24
    // px past the centre, short of the next letter.
    const int centre = start + 13 + 33 * i;
    EXPECT_GT(Ink(shot, band(letters, centre - 5, 11)), 0) << "letter " << i;
    EXPECT_EQ(Ink(shot, band(letters, centre + 8, 33 - 16)), 0) << "after letter " << i;
  }
  // Two numbers don't make a triple, so this value is expected as one centred text with its single
  // space kept.
  const int plainWidth = dc.GetTextExtent("1.5 2").x;
  const int plainX = 240 + 2 + (170 - plainWidth - 2) / 2;
  EXPECT_GT(Ink(shot, band(plain, plainX, plainWidth)), 0);
  EXPECT_EQ(Ink(shot, band(plain, 240, plainX - 241)), 0) << "plain text, centred";
  // The blank band ends at x 407, just inside the column, whose last pixel is 409.
  EXPECT_EQ(Ink(shot, band(plain, plainX + plainWidth + 1, 409 - plainX - plainWidth - 2)), 0);

  uitest::TestFrame frame(wxSize(370, 120), wxPoint(440, 420));
  auto* const workspace = new ADVCTRLS::CWorkspaceTreelistctrl(
      frame.Panel(), 1000, wxDefaultPosition, wxSize(370, 120),
      wxBORDER_SIMPLE | wxTR_FULL_ROW_HIGHLIGHT | wxTR_HIDE_ROOT | wxTR_EDIT_LABELS | wxTR_MULTIPLE | wxTR_NO_LINES);
  workspace->SetSize(370, 120);
  // Without a header the rows begin at the top of the control, so rowBand adds no header height.
  workspace->SetHeaderHeight(0);
  workspace->SetLineHeight(20);
  ADVCTRLS::wxTreeListColumnInfo2 column("MethodName", 330, wxALIGN_CENTRE_VERTICAL, -1, true, true);
  column.SetMenuIndex(0);
  workspace->AddColumn(column);
  workspace->EnableColumnMenu(false);
  const wxTreeItemId root = workspace->AddRoot("Root");
  const wxTreeItemId enabled = workspace->AppendItem(root, "Cut all lines");
  const wxTreeItemId disabled = workspace->AppendItem(root, "Kiss cut, locked");
  workspace->SetDisabled(disabled);
  frame.Show();
  // Row positions can be relied on once the pending layout is done, so wait for that before
  // painting and measuring.
  uitest::PumpUntil([&] { return !workspace->GetMainWindow()->IsDirty(); });
  workspace->Refresh();
  uitest::PumpPaints(workspace);
  const wxImage rows(wxString::FromUTF8(uitest::SaveCapture(workspace, "treelist_older_workspace")));
  ASSERT_TRUE(rows.IsOk());
  const auto rowBand = [&](const wxTreeItemId& item) {
    return wxRect(2, I(item)->GetY() + 2, 300, I(item)->GetHeight() - 4);
  };
  // An exact match also proves that no pixel in the row is darker than the grey of the disabled
  // text.
  EXPECT_EQ(Darkest(rows, rowBand(disabled)), wxColour(192, 192, 192));
  // Smoothed glyph edges may keep thin strokes from reaching the full text colour, so this asks
  // for a channel average below 100 and not for an exact colour.
  const wxColour text = Darkest(rows, rowBand(enabled));
  EXPECT_LT(text.Red() + text.Green() + text.Blue(), 3 * 100);
}

}  // namespace
