/*
 * Drives a transparent button, a hyperlink, a toggle button, a dual-range slider and a menu strip
 * inside a test frame and checks what a user would see or cause. Each test creates its control as
 * a child of the frame's panel, sends it mouse or scroll events where input matters, and reads
 * back its state or the events it sent. Drawing is checked by rendering into a bitmap and
 * comparing single pixels. A queued notification arrives once the event loop is pumped, so the
 * button's click count is read after that.
 */
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/hyperlink.h>

#include "CustomControl/DualRangeSlider.h"
#include "CustomControl/MenuStrip.h"
#include "CustomControl/NToggleButton.h"
#include "CustomControl/TransparentControls.h"
#include "UiTestSupport.h"

namespace {

wxBitmap Filled(const wxColour& colour, int width, int height) {
  wxBitmap bitmap(width, height, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  return bitmap;
}

bool PixelIs(const wxImage& image, int x, int y, const wxColour& colour) {
  return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
         image.GetBlue(x, y) == colour.Blue();
}

wxImage DrawnInto(const CTransparentImageButton& button, wxSize size) {
  wxBitmap target(size, 24);
  {
    // The inner scope ends the DC before the conversion, because a bitmap should not be read while
    // it is still selected into a memory DC.
    wxMemoryDC dc(target);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    button.Draw(dc);
  }
  return target.ConvertToImage();
}

TEST(TransparentImageButton, SizelessButtonCentresItsBitmapInBitmapPlusTwo) {
  uitest::TestFrame frame;
  // The panel owns its child windows and deletes them with the frame, so the test does not free
  // the button.
  auto* const button = new CTransparentImageButton(frame.Panel(), 55);
  button->SetSize(0, 0, 0, 0);
  ASSERT_EQ(button->GetSize(), wxSize(0, 0));
  const wxImage empty = DrawnInto(*button, wxSize(12, 10));
  EXPECT_TRUE(PixelIs(empty, 5, 5, *wxBLACK)) << "nothing without a bitmap";

  button->SetBitmap(Filled(*wxRED, 10, 8));
  // A null bitmap must not replace the red one: the minimum size and the drawing below still come
  // from the 10 by 8 bitmap.
  button->SetBitmap(wxNullBitmap);
  EXPECT_EQ(button->GetMinSize(), wxSize(10, 8));
  const wxImage drawn = DrawnInto(*button, wxSize(12, 10));
  // A 10 by 8 bitmap in a 12 by 10 box leaves one pixel on each side: red covers x 1 to 10 and y 1
  // to 8, and the two outer corners stay black.
  EXPECT_TRUE(PixelIs(drawn, 0, 0, *wxBLACK));
  EXPECT_TRUE(PixelIs(drawn, 1, 1, *wxRED));
  EXPECT_TRUE(PixelIs(drawn, 10, 8, *wxRED));
  EXPECT_TRUE(PixelIs(drawn, 11, 9, *wxBLACK));

  int clicks = 0;
  frame.Panel()->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent& event) { clicks += event.GetId() == 55; });
  uitest::SendMouse(button, wxEVT_ENTER_WINDOW);
  EXPECT_TRUE(button->IsHovered());
  // The release while hovered is enough for a click, as no press is sent, and it also ends the
  // hover.
  uitest::SendMouse(button, wxEVT_LEFT_UP);
  EXPECT_FALSE(button->IsHovered());
  uitest::Pump();
  EXPECT_EQ(clicks, 1) << "posted to the parent";
}

TEST(TransparentHyperlink, OnlyAPressAndReleaseOnTheLabelFollowsTheLink) {
  uitest::TestFrame frame;
  auto* const link = new CTransparentHyperlinkCtrl(frame.Panel(), 66, "Open the manual", "file:///manual",
                                                   wxPoint(5, 5), wxSize(300, 30));
  link->SetColours(*wxBLUE, *wxRED, wxColour(128, 0, 128));
  std::vector<wxString> urls;
  link->Bind(wxEVT_HYPERLINK, [&urls](wxHyperlinkEvent& event) { urls.push_back(event.GetURL()); });
  const wxSize best = link->GetBestSize();
  const int middle = 15;
  // Pressed on the label but released 20 pixels past its best width, which must neither follow the
  // link nor mark it visited.
  uitest::SendMouse(link, wxEVT_LEFT_DOWN, wxPoint(2, middle));
  uitest::SendMouse(link, wxEVT_LEFT_UP, wxPoint(best.x + 20, middle));
  EXPECT_TRUE(urls.empty());
  EXPECT_FALSE(link->IsVisited());

  uitest::SendMouse(link, wxEVT_MOTION, wxPoint(2, middle));
  EXPECT_EQ(link->GetForegroundColour(), *wxRED) << "hover colour";
  uitest::SendMouse(link, wxEVT_LEFT_DOWN, wxPoint(best.x + 20, middle));
  uitest::SendMouse(link, wxEVT_LEFT_UP, wxPoint(2, middle));
  EXPECT_TRUE(urls.empty()) << "pressed outside";

  uitest::SendMouse(link, wxEVT_LEFT_DOWN, wxPoint(2, middle));
  uitest::SendMouse(link, wxEVT_LEFT_UP, wxPoint(2, middle));
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0], "file:///manual");
  EXPECT_TRUE(link->IsVisited());
  // Leaving drops the hover colour; since the link has been followed, the visited colour shows
  // instead of the normal one.
  uitest::SendMouse(link, wxEVT_LEAVE_WINDOW);
  EXPECT_EQ(link->GetForegroundColour(), wxColour(128, 0, 128)) << "visited colour";
}

TEST(NToggleButton, BitmapsTakeTheSquareThatFits) {
  uitest::TestFrame frame;
  const wxBitmap big = Filled(*wxGREEN, 32, 32);
  auto* const toggle = new CNToggleButton(frame.Panel(), wxID_ANY, big, big, big, big, big, *wxWHITE);
  toggle->SetSize(40, 16);
  uitest::Pump();
  // The button is 40 by 16, so the shorter side decides and each 32 by 32 bitmap shrinks to 16 by
  // 16.
  EXPECT_EQ(toggle->GetShownBitmap().GetSize(), wxSize(16, 16));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(toggle->GetStateBitmap(i).GetSize(), wxSize(16, 16)) << i;
  EXPECT_EQ(toggle->GetBackgroundColour(), *wxWHITE);
}

TEST(DualRangeSlider, PositionsMapToTheTwoSpans) {
  uitest::TestFrame frame;
  auto* const slider = new CDualRangeSlider(frame.Panel(), 88, 10, 100, 91, 50);
  std::vector<int> values;
  slider->Bind(wxEVT_DUALRANGE_SLIDER_VALUE, [&values](wxCommandEvent& event) { values.push_back(event.GetInt()); });
  struct Case {
    int position;
    int value;
  };
  // Positions 0 to 100 run from 10 to 100, and positions 100 to 200 from 100 to 150, so an upper
  // step is worth half a unit: 150 gives 125. Position 99 already gives 100, which fixes the
  // rounding just below the joint.
  const Case cases[] = {{0, 10}, {50, 56}, {98, 99}, {99, 100}, {100, 100}, {150, 125}, {200, 150}};
  for (const Case& c : cases) {
    // The one odd position, 99, goes out as a thumb drag and the others as a finished change; both
    // kinds must report a value.
    wxScrollEvent scroll(c.position % 2 ? wxEVT_SCROLL_THUMBTRACK : wxEVT_SCROLL_CHANGED, 88, c.position);
    scroll.SetEventObject(slider);
    slider->ProcessWindowEvent(scroll);
    // Stops the test here if nothing arrived, since back() on an empty vector is undefined.
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), c.value) << c.position;
  }
  EXPECT_EQ(values.size(), std::size(cases));
}

TEST(MenuStrip, ItemsSitSideBySideAndTheHotOneOpensItsMenu) {
  uitest::TestFrame frame;
  auto* const strip = new CMenuStrip(frame.Panel(), wxID_ANY, wxPoint(0, 0), wxSize(300, 24), 6, 6);
  auto* const file = new CMenu();
  file->Append(wxID_OPEN, "Open");
  strip->Append(file, "File");
  strip->Append(new CMenu(), "Edit");
  frame.Show();
  const wxRect first = strip->GetItemRect(0);
  const wxRect second = strip->GetItemRect(1);
  EXPECT_EQ(first.x, 0);
  EXPECT_EQ(second.x, first.width);
  EXPECT_EQ(first.width, strip->GetItemWidth(0));
  EXPECT_EQ(second.height, 24);

  strip->SetHotItem(0);
  strip->OpenMenu();
  EXPECT_TRUE(strip->IsInMenuMode());
  EXPECT_EQ(strip->GetOpenMenu(), file);
  EXPECT_TRUE(file->IsShown());
  // Changing the hot item closes the open menu but keeps the strip in menu mode, with no menu
  // open.
  strip->SetHotItem(1);
  EXPECT_FALSE(file->IsShown()) << "moving on closes the open menu";
  EXPECT_EQ(strip->GetOpenMenu(), nullptr);
  EXPECT_TRUE(strip->IsInMenuMode());
  strip->ReleaseHot();
  EXPECT_EQ(strip->GetHotItem(), -1);
}

}  // namespace
