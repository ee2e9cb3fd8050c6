/*
 * Tests what the button base class gives its derived buttons, and the tiling draw helper. The
 * layout cases build a button in a parent of fixed height and read the sizes it settles on. The
 * repaint tests count Refresh calls to show that changes are only marked at first and carried out
 * at idle time. The tiling tests draw into a bitmap in memory and read single pixels back.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>

#include "UiTestSupport.h"
#include "custom_control/ButtonBase.h"
#include "custom_control/PaintDC.h"
#include "custom_control/ToggleButton.h"

namespace {

wxBitmap Filled(int width, int height, const wxColour& colour) {
  wxBitmap bitmap(width, height, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  return bitmap;
}

// A base button as a derived class would make it, counting the real refreshes.
class CountingButton : public CButtonBase {
 public:
  CountingButton(wxWindow* parent, const wxBitmap& bitmap, bool verticalMargin, bool showLabel = false)
      : CButtonBase(parent, wxID_ANY, "Label", bitmap, bitmap, bitmap, bitmap, *wxWHITE, false, 0,
                    wxDefaultPosition, wxDefaultSize, verticalMargin, showLabel) {
    UpdateLayout();
  }
  // Still calls the base, so the window is really repainted and the paint events that the test
  // waits for arrive.
  void Refresh(bool erase = true, const wxRect* rect = nullptr) override {
    ++refreshes;
    CButtonBase::Refresh(erase, rect);
  }
  int refreshes = 0;
};

struct LayoutCase {
  const char* name;
  int bitmapSize;
  bool verticalMargin;
  wxSize expected;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, SizeFollowsTheParentsHeight) {
  const LayoutCase& c = GetParam();
  uitest::TestFrame frame;
  // The height of 24 is the input that matters: the expected sizes below follow from it.
  auto* const parent = new wxPanel(frame.Panel(), wxID_ANY, wxDefaultPosition, wxSize(100, 24));
  auto* const button = new CountingButton(parent, Filled(c.bitmapSize, c.bitmapSize, *wxRED), c.verticalMargin);
  EXPECT_EQ(button->GetMinSize(), c.expected);
  EXPECT_EQ(button->GetMaxSize(), c.expected);
  EXPECT_EQ(button->GetSize(), c.expected);
}

// In a parent 24 high, a 16-pixel bitmap gives a 16 by 16 button, or 20 by 16 with the vertical
// margin on. A 40-pixel bitmap is too large and shrinks to 22, two less than the parent.
INSTANTIATE_TEST_SUITE_P(Cases, Layout,
                         ::testing::Values(LayoutCase{"tooHighFallsBackToBitmap", 16, false, wxSize(16, 16)},
                                           LayoutCase{"marginFits", 16, true, wxSize(20, 16)},
                                           LayoutCase{"bigBitmapRescaled", 40, false, wxSize(22, 22)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, LabelledRescaledButtonKeepsRoomForItsLabel) {
  uitest::TestFrame frame;
  auto* const parent = new wxPanel(frame.Panel(), wxID_ANY, wxDefaultPosition, wxSize(100, 24));
  auto* const button = new CountingButton(parent, Filled(40, 40, *wxRED), false, true);
  // The rescaled bitmap takes 22, so a width above 32 leaves more than 10 pixels for the label.
  EXPECT_GT(button->GetMaxSize().x, 22 + 10);
  EXPECT_GE(button->GetMaxSize().y, 22);
}

TEST(Repaint, SeveralChangesRepaintOnceAtTheNextIdle) {
  uitest::TestFrame frame;
  frame.Show();
  auto* const button = new CountingButton(frame.Panel(), Filled(16, 16, *wxRED), true);
  int paints = 0;
  button->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
    ++paints;
    // Without Skip this handler would replace the button's own paint handler.
    event.Skip();
  });
  uitest::PumpPaints(button);
  // The first showing causes refreshes and paints of its own, so both counters start again once it
  // has settled.
  button->refreshes = 0;
  paints = 0;
  button->Enable(false);
  button->Enable(true);
  button->Enable(false);
  EXPECT_TRUE(button->IsRepaintPending());
  EXPECT_EQ(button->refreshes, 0) << "nothing repaints before the idle event";
  uitest::PumpUntil([&] { return paints > 0; });
  // Three Enable calls give one refresh. Paints are checked with "at least", because the toolkit
  // may paint again for its own reasons.
  EXPECT_EQ(button->refreshes, 1);
  EXPECT_FALSE(button->IsRepaintPending());
  EXPECT_GE(paints, 1);
}

TEST(Repaint, LeavingTheWindowMarksForRepaint) {
  uitest::TestFrame frame;
  auto* const button = new CountingButton(frame.Panel(), Filled(16, 16, *wxRED), true);
  // Clears a repaint still pending from construction, which would make the first check fail.
  uitest::Pump();
  // A leave event whose position is still within the button must not count as leaving.
  uitest::SendMouse(button, wxEVT_LEAVE_WINDOW, wxPoint(2, 2));
  EXPECT_FALSE(button->IsRepaintPending()) << "still inside";
  uitest::SendMouse(button, wxEVT_LEAVE_WINDOW, wxPoint(-3, -3));
  EXPECT_TRUE(button->IsRepaintPending());
}

// A 10-long, 4-wide tile along the direction; step i of it has red 20 * i.
wxBitmap Tile(bool horizontal) {
  wxImage tile(horizontal ? 10 : 4, horizontal ? 4 : 10);
  for (int i = 0; i < 10; ++i)
    tile.SetRGB(horizontal ? wxRect(i, 0, 1, 4) : wxRect(0, i, 4, 1), static_cast<unsigned char>(20 * i), 0, 0);
  return wxBitmap(tile);
}

TEST(BitmapRepeat, TilesAndCutsTheLastPiece) {
  for (const bool horizontal : {true, false}) {
    wxBitmap target(40, 40, 24);
    {
      wxMemoryDC dc(target);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      const wxRect rect = horizontal ? wxRect(2, 3, 25, 10) : wxRect(2, 3, 10, 25);
      CUPaintDC::bitmapRepeat(&dc, Tile(horizontal), rect, false, horizontal);
    }
    const wxImage image = target.ConvertToImage();
    // Pieces of 10, 10 and 5: the pattern restarts at steps 10 and 20 and stops after 25.
    for (int step = 0; step < 25; ++step) {
      const wxPoint at = horizontal ? wxPoint(2 + step, 3) : wxPoint(2, 3 + step);
      // Step 12, for example, is step 2 of the second piece, so its red must be 40.
      EXPECT_EQ(image.GetRed(at.x, at.y), 20 * (step % 10)) << "step " << step;
      EXPECT_EQ(image.GetGreen(at.x, at.y), 0) << "step " << step;
    }
    // The rectangle starts at 2 and is 25 long, so 26 is the last tiled position and 27 must still
    // be white. Across, the tile covers 3 to 6, or 2 to 5 when vertical, and the next position is
    // checked the same way.
    const wxPoint after = horizontal ? wxPoint(27, 3) : wxPoint(2, 28);
    EXPECT_EQ(image.GetGreen(after.x, after.y), 255) << "cut at the rectangle";
    const wxPoint beside = horizontal ? wxPoint(2, 7) : wxPoint(6, 3);
    EXPECT_EQ(image.GetGreen(beside.x, beside.y), 255) << "the tile is not stretched across";
  }
}

TEST(BitmapRepeat, EmptyRectangleDrawsNothing) {
  wxBitmap target(20, 20, 24);
  wxMemoryDC dc(target);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // First a rectangle of zero width, then an invalid bitmap: neither may draw or raise a toolkit
  // assertion.
  CUPaintDC::bitmapRepeat(&dc, Filled(4, 4, *wxBLACK), wxRect(0, 0, 0, 10), false, true);
  CUPaintDC::bitmapRepeat(&dc, wxBitmap(), wxRect(0, 0, 10, 10), false, true);
  // Deselected first, since the bitmap is read while the DC still exists.
  dc.SelectObject(wxNullBitmap);
  EXPECT_EQ(target.ConvertToImage().GetRed(1, 1), 255);
}

}  // namespace
