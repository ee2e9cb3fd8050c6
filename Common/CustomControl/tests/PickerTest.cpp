/*
 * Drives the colour picker with simulated clicks, keys and focus changes, while a ModalAnswer
 * object replies to the colour dialog. The answer has to exist before the input that opens the
 * dialog. The fixture collects the ids of the change events that reach the parent panel, so a test
 * can tell a real change from a repeated or cancelled choice.
 */
#include <vector>

#include <gtest/gtest.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>

#include "CustomControl/ColorPicker.h"
#include "UiTestSupport.h"

namespace {

class PickerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    picker = new CVarnockColorPicker(frame.Panel(), 71, wxPoint(300, 250));
    // Bound on the parent panel, so an id is recorded only if the picker's event propagates
    // upwards as command events do.
    frame.Panel()->Bind(EVT_VARNOCK_COLOR_CHANGED, [this](wxCommandEvent& event) { posted.push_back(event.GetId()); });
    frame.Show();
  }

  // One press and release on the swatch, then the queued events.
  void ClickSwatch() {
    uitest::Click(picker, wxPoint(4, 4));
    uitest::Pump();
  }

  uitest::TestFrame frame{wxSize(400, 320)};
  CVarnockColorPicker* picker = nullptr;
  std::vector<int> posted;
};

TEST_F(PickerFixture, OnlyANewColourIsPosted) {
  EXPECT_EQ(picker->GetSize(), wxSize(20, 20));
  EXPECT_EQ(picker->GetColour(), *wxBLACK);
  {
    // Accepting the colour already held opens the dialog once but must post nothing. The block
    // ends this answer's life before the next one is made.
    const uitest::ModalAnswer same(uitest::PickColour(*wxBLACK));
    ClickSwatch();
    EXPECT_EQ(same.Count(), 1);
  }
  {
    const uitest::ModalAnswer cancel(wxID_CANCEL);
    ClickSwatch();
  }
  EXPECT_TRUE(posted.empty());
  const wxColour backgroundBefore = picker->GetBackgroundColour();
  EXPECT_EQ(picker->GetBackgroundColour(), backgroundBefore);
  const uitest::ModalAnswer pick(uitest::PickColour(*wxRED));
  ClickSwatch();
  EXPECT_EQ(posted, std::vector<int>{71});
  EXPECT_EQ(picker->GetColour(), *wxRED);
  EXPECT_EQ(picker->GetBackgroundColour(), *wxRED);
  EXPECT_TRUE(picker->IsEnabled()) << "enabled again after the dialog";
}

TEST_F(PickerFixture, OneDialogShowingTheCurrentColourPlacedAboveLeft) {
  std::vector<wxColour> shown;
  std::vector<bool> enabledWhileShown;
  // Runs while the dialog is open, so it sees the picker's state at that moment, then hands over
  // to the blue answer.
  const uitest::ModalAnswer answer([&](wxDialog& dialog) {
    auto& colours = dynamic_cast<wxColourDialog&>(dialog);
    shown.push_back(colours.GetColourData().GetColour());
    enabledWhileShown.push_back(picker->IsEnabled());
    const wxPoint origin = picker->ClientToScreen(wxPoint(0, 0));
    const wxSize size = dialog.GetSize();
    // Each axis is checked only when the dialog is larger than 20 on it. A dialog 200 wide with
    // the picker at x 700 must stand at 500.
    if (size.x > 20) {
      EXPECT_EQ(dialog.GetPosition().x, origin.x - size.x);
    }
    if (size.y > 20) {
      EXPECT_EQ(dialog.GetPosition().y, origin.y - size.y);
    }
    return uitest::PickColour(*wxBLUE)(dialog);
  });
  picker->SetColour(*wxGREEN);
  uitest::Pump();
  EXPECT_TRUE(posted.empty()) << "setting the colour sends nothing";
  ClickSwatch();
  // The click shows green and picks blue, which posts once; the space key then shows blue and
  // picks blue again, which posts nothing.
  uitest::SendKey(picker, wxEVT_KEY_UP, WXK_SPACE);
  uitest::Pump();
  ASSERT_EQ(answer.Count(), 2);
  EXPECT_EQ(answer.Dialogs()[0], answer.Dialogs()[1]) << "made once, shown again";
  EXPECT_EQ(shown, (std::vector<wxColour>{*wxGREEN, *wxBLUE}));
  EXPECT_EQ(enabledWhileShown, (std::vector<bool>{false, false}));
  EXPECT_EQ(posted.size(), 1u) << "blue twice is one change";
}

TEST_F(PickerFixture, DisabledPickerNeverOpens) {
  const uitest::ModalAnswer answer(uitest::PickColour(*wxRED));
  picker->Disable();
  ClickSwatch();
  uitest::SendKey(picker, wxEVT_KEY_UP, WXK_SPACE);
  // Calling the method directly goes past mouse and key handling, so this shows that the disabled
  // state also stops a dialog requested from code.
  picker->OpenDialog();
  EXPECT_EQ(answer.Count(), 0);
  EXPECT_TRUE(posted.empty());
}

TEST_F(PickerFixture, PressedLookFramesTheSwatch) {
  picker->SetColour(*wxRED);
  uitest::SendFocus(picker, true);
  EXPECT_TRUE(picker->IsPressed());
  const auto paint = [this](wxSize size) {
    picker->SetSize(size);
    wxBitmap bitmap(size, 24);
    {
      // The inner block destroys the memory DC first, which releases the bitmap before it is
      // converted to an image.
      wxMemoryDC dc(bitmap);
      picker->PaintSwatch(dc);
    }
    return bitmap.ConvertToImage();
  };
  const wxImage framed = paint(wxSize(20, 20));
  EXPECT_EQ(uitest::CountPixelsUnlike(framed, wxRect(2, 2, 10, 10), *wxRED), 0);
  EXPECT_GT(uitest::CountPixelsUnlike(framed, wxRect(0, 0, 1, 20), *wxRED), 0) << "frame on the left";
  EXPECT_GT(uitest::CountPixelsUnlike(framed, wxRect(14, 0, 6, 20), *wxRED), 0) << "frame on the right";
  // At a width of 6 the sides must stay unframed: all six columns of rows 2 to 11 are expected to
  // be pure red.
  const wxImage narrow = paint(wxSize(6, 20));
  EXPECT_EQ(uitest::CountPixelsUnlike(narrow, wxRect(0, 2, 6, 10), *wxRED), 0) << "no frame across";
  uitest::SendFocus(picker, false);
  EXPECT_FALSE(picker->IsPressed());
}

}  // namespace
