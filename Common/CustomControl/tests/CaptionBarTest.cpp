/*
 * Google Test cases for a fold caption bar: its painting, mouse handling, selection, posted events
 * and style record. Most cases create a caption on a test frame's panel; the interaction cases let
 * a recorder on that panel collect the events the caption sends to its parent, then compare them
 * with the caption's state. The paint cases capture the window and measure where text pixels lie,
 * using the same text drawn alone in memory as the yardstick. Style cases also read records with
 * unset values and count the assertions this raises.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>

#include "CustomControl/Button.h"
#include "CustomControl/CaptionBar.h"
#include "PanelTestHelpers.h"
#include "UiTestSupport.h"

using paneltest::Filled;

namespace {

// Serves both as the caption's flat fill and as the background colour in ink searches, so whatever
// differs from it counts as text.
const wxColour kFill(200, 200, 255);
// Passed apart from the window id, which stays wxID_ANY, so the tests can tell that events carry
// this number and not the window's.
constexpr int kEventId = 77;

// What reached the caption's parent.
struct Heard {
  // Events are kept as copies. A copy still refers to its caption, and its fold status follows the
  // caption's present state, so it should be read only while the caption exists.
  std::vector<FBCaptionBarEvent> folds, changing, changed, menus, checks;
  std::vector<int> wheel;
  // Read each time a selection is about to change, so a test can switch the veto on and off
  // between clicks.
  bool vetoSelection = false;

  // The handlers hold this object's address, so it must stay in place for as long as the parent
  // may still deliver events.
  void Listen(wxWindow* parent) {
    parent->Bind(EVT_CAPTIONBAR_FOLD, [this](FBCaptionBarEvent& e) { folds.push_back(e); });
    parent->Bind(EVT_CAPTIONBAR_SELECTION_CHANGING, [this](FBCaptionBarEvent& e) {
      changing.push_back(e);
      if (vetoSelection) e.Veto();
    });
    parent->Bind(EVT_CAPTIONBAR_SELECTION_CHANGED, [this](FBCaptionBarEvent& e) { changed.push_back(e); });
    parent->Bind(EVT_CAPTIONBAR_CONTEXT_MENU, [this](FBCaptionBarEvent& e) { menus.push_back(e); });
    parent->Bind(EVT_CAPTIONBAR_CHECKBOX, [this](FBCaptionBarEvent& e) { checks.push_back(e); });
    parent->Bind(EVT_CAPTIONBAR_SCROLL, [this](FBCaptionBarScrollEvent& e) { wheel.push_back(e.GetWheelRotation()); });
  }
};

// A flat style with known normal and highlight colours, which makes exact pixel and colour
// comparisons possible. Values not set here are left for the caption to fill in.
FBCaptionBarStyle FlatStyle() {
  FBCaptionBarStyle style;
  style.SetCaptionStyle(kCaptionFlat);
  style.SetFirstColour(kFill);
  style.SetHighlightFirstColour(wxColour(131, 141, 153));
  return style;
}

FBCaptionBar* MakeCaption(wxWindow* parent, const wxString& text, int flags = kCaptionSelectable,
                          const FBCaptionBarStyle& style = FlatStyle(), wxSize size = wxSize(300, 40)) {
  auto* const caption = new FBCaptionBar(parent, text, Filled(*wxRED), Filled(*wxGREEN), kCaptionHorizontal, flags,
                                         wxID_ANY, kEventId, style, wxPoint(0, 0), size);
  // Sets the size once more after construction, so the caption has exactly the dimensions the
  // pixel positions are worked out from.
  caption->SetSize(size);
  return caption;
}

// A shown caption "Section" whose events its parent records.
struct ListeningCaption {
  explicit ListeningCaption(int flags = kCaptionSelectable) {
    // Listening starts before the caption is created, so an event sent during its creation would
    // be recorded too.
    heard.Listen(frame.Panel());
    caption = MakeCaption(frame.Panel(), "Section", flags);
    frame.Show();
  }
  uitest::TestFrame frame;
  Heard heard;
  // Owned by the panel as its child window, so it lives as long as the frame above.
  FBCaptionBar* caption = nullptr;
};

// Searches direct children only and returns the first match, or null when there is none, so
// callers must check the result.
CImageButton* ImageButtonOf(wxWindow* caption) {
  for (wxWindow* child : caption->GetChildren())
    if (auto* const button = dynamic_cast<CImageButton*>(child)) return button;
  return nullptr;
}

// The caption text drawn alone at a place, to learn where its ink starts.
wxRect ReferenceInk(const wxString& text, const wxFont& font, wxPoint at, wxSize size) {
  wxBitmap bitmap(size, 24);
  {
    // The DC must release the bitmap before it is converted. Text that does not fit the given size
    // is cut off, so callers choose a size large enough for what they measure.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kFill));
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, at);
  }
  return paneltest::InkBounds(bitmap.ConvertToImage(), wxRect(size), kFill);
}

// Captured frames keep clear of the place where the other window tests open theirs, so that
// tests running side by side on one display do not capture each other.
TEST(CaptionBarPaint, DefaultLayoutPutsTextAt25CentredAboveWhiteSeparator) {
  uitest::TestFrame frame(wxSize(400, 300), wxPoint(460, 20));
  FBCaptionBar* const caption = MakeCaption(frame.Panel(), "Hg Caption", 0);
  frame.Show();
  const wxImage image = uitest::Capture(caption);
  uitest::SaveCapture(caption, "caption_default");

  const wxFont font = frame.Panel()->GetFont();
  wxCoord textWidth = 0, textHeight = 0;
  // Measures with the panel's font, the same one the reference text is drawn in, so both agree on
  // the line height.
  caption->GetTextExtent("Hg Caption", &textWidth, &textHeight, nullptr, nullptr, &font);
  const wxSize size(300, 40);
  // Icons are drawn from x 5 to 20 and rows 12 to 27; the text area lies right of them.
  const wxRect textArea(22, 0, 278, 39);
  const wxRect drawn = paneltest::InkBounds(image, textArea, kFill);
  const wxRect expected = ReferenceInk("Hg Caption", font, wxPoint(4 + 5 + 16, (40 - textHeight) / 2), size);
  EXPECT_NEAR(drawn.x, expected.x, 1);
  EXPECT_NEAR(drawn.y, expected.y, 1);
  EXPECT_NEAR(drawn.GetBottom(), expected.GetBottom(), 1);
  // The last of the 40 rows is the separator across all 300 columns, which is why the text area
  // above stops at 39 rows.
  EXPECT_EQ(paneltest::CountNear(image, wxRect(0, 39, 300, 1), *wxWHITE, 8), 300) << "separator line";
  EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(5, 12, 16, 16), *wxGREEN), 0) << "expanded icon";
}

// A long caption is cut so that the text and the dots after it end at three quarters of the
// width from where the text starts; no letter lies under the dots.
TEST(CaptionBarPaint, TextWiderThanThreeQuartersIsCutWithTheDotsAfterIt) {
  uitest::TestFrame frame(wxSize(400, 300), wxPoint(460, 400));
  const wxString text = "Placement and scaling of the printed output";
  FBCaptionBar* const longCaption = MakeCaption(frame.Panel(), text, 0, FlatStyle(), wxSize(200, 40));
  FBCaptionBar* const shortCaption = MakeCaption(frame.Panel(), "Scale", 0, FlatStyle(), wxSize(200, 40));
  // Both captions are created at the origin, so the second is moved below the first to let one
  // capture show them both.
  shortCaption->Move(0, 50);
  frame.Show();
  const wxImage image = uitest::Capture(frame.Panel());
  uitest::SaveCapture(frame.Panel(), "caption_dots");

  const wxFont font = frame.Panel()->GetFont();
  const wxCoord textHeight = frame.Panel()->GetTextExtent("H").y;
  const int top = (40 - textHeight) / 2;
  // Starts at x 22 to leave out the icon, and covers 39 rows to leave out the separator; either
  // would count as ink.
  const wxRect ink = paneltest::InkBounds(image, wxRect(22, 0, 178, 39), kFill);
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_NEAR(ink.x, 25, 2) << "the text starts where it always does";
  EXPECT_LE(ink.GetRight(), 25 + 150) << "nothing past three quarters of the width";
  // Three quarters of 200 is 150, so the text ends at 175 at the latest. Whole letters are
  // dropped, which can leave a gap up to one wide letter, so the lower bound allows the width of a
  // "W" and 4 pixels more.
  EXPECT_GE(ink.GetRight(), 25 + 150 - ReferenceInk("W", font, wxPoint(0, 0), wxSize(40, 40)).width - 4)
      << "the text fills the room it has";
  // The dots close the line: in their columns only the lower part of the line has ink.
  const int dotsWidth = ReferenceInk("...", font, wxPoint(0, 0), wxSize(60, 40)).width;
  // Covers the last columns, as wide as three dots, but only the upper half of the line. Dots sit
  // at the bottom, so ink here would belong to a letter beneath them.
  const wxRect underDots(ink.GetRight() - dotsWidth + 1, top, dotsWidth, textHeight / 2);
  EXPECT_TRUE(paneltest::InkBounds(image, underDots, kFill).IsEmpty()) << "no letter overstruck by the dots";
  // The counterpart: the same rows left of the dots do hold ink, so the check above did not pass
  // merely by looking at the wrong rows.
  EXPECT_FALSE(paneltest::InkBounds(image, wxRect(ink.x, top, ink.width - dotsWidth, textHeight / 2), kFill).IsEmpty());
  const wxRect shortInk = paneltest::InkBounds(image, wxRect(22, 50, 178, 39), kFill);
  EXPECT_EQ(shortInk.width, ReferenceInk("Scale", font, wxPoint(0, 0), wxSize(200, 40)).width)
      << "a short caption is drawn whole, without dots";
  (void)longCaption;
}

// Rotated captions read upwards, centred along the bar; a long one is cut to three quarters of
// the height with the dots above it.
TEST(CaptionBarPaint, RotatedCaptionShowsItsTextCentredAndCutToThreeQuarters) {
  uitest::TestFrame frame(wxSize(200, 260), wxPoint(860, 20));
  const auto make = [&](const wxString& text, int x) {
    auto* const caption = new FBCaptionBar(frame.Panel(), text, Filled(*wxRED), Filled(*wxGREEN), 0, 0, wxID_ANY,
                                           kEventId, FlatStyle(), wxPoint(x, 0), wxSize(40, 200));
    // The position is given again with the size, because the two upright captions stand side by
    // side at x 0 and x 60.
    caption->SetSize(x, 0, 40, 200);
    return caption;
  };
  make("Section", 0);
  make("Placement and scaling of the printed output", 60);
  frame.Show();
  const wxImage image = uitest::Capture(frame.Panel());
  uitest::SaveCapture(frame.Panel(), "caption_rotated");

  const wxFont font = frame.Panel()->GetFont();
  // Above the icon at the start side (bottom) and the separator.
  const wxRect shortInk = paneltest::InkBounds(image, wxRect(0, 0, 40, 175), kFill);
  ASSERT_FALSE(shortInk.IsEmpty()) << "the rotated text shows";
  // Smoothed letters have few purely black pixels, so a wide tolerance of 60 is used and just over
  // 20 matches are enough.
  EXPECT_GT(paneltest::CountNear(image, shortInk, *wxBLACK, 60), 20);
  const wxRect reference = ReferenceInk("Section", font, wxPoint(0, 0), wxSize(120, 40));
  // The reference is drawn horizontally, so after the quarter turn its width is compared with the
  // height of the ink and its height with the width.
  EXPECT_NEAR(shortInk.height, reference.width, 2) << "the whole word";
  EXPECT_LE(shortInk.width, reference.height + 2);
  // The bar is 200 high, so the middle of the word should lie near row 100.
  EXPECT_NEAR(shortInk.y + shortInk.height / 2, 100, 4) << "centred along the bar";

  const wxRect longInk = paneltest::InkBounds(image, wxRect(60, 0, 40, 175), kFill);
  ASSERT_FALSE(longInk.IsEmpty());
  EXPECT_LE(longInk.height, 150) << "cut to three quarters of the height";
  // A letter may be dropped whole, so the ink can fall short of 150 by about one letter; the line
  // height plus 6 pixels serves as that allowance.
  EXPECT_GE(longInk.height, 150 - reference.height - 6);
  EXPECT_GE(longInk.y, 0);
  // The dots lie along the base line (the right side); no letter under them.
  const int dotsWidth = ReferenceInk("...", font, wxPoint(0, 0), wxSize(60, 40)).width;
  // The text runs upwards, so its end is at the top and the upper parts of its letters point left.
  // The left half of the topmost rows must therefore be empty where only dots stand.
  EXPECT_TRUE(paneltest::InkBounds(image, wxRect(longInk.x, longInk.y, longInk.width / 2, dotsWidth), kFill).IsEmpty())
      << "the dots close the text at its top end";
}

TEST(CaptionBarMouse, DoubleClickFoldsAnywhereSingleClickOnlyOnTheIcon) {
  ListeningCaption fixture;
  Heard& heard = fixture.heard;
  FBCaptionBar* const caption = fixture.caption;

  // The point is far from the icon, so it is the double click itself that folds. It must not
  // change the selection as well.
  uitest::SendMouse(caption, wxEVT_LEFT_DCLICK, wxPoint(150, 20));
  ASSERT_EQ(heard.folds.size(), 1u);
  EXPECT_EQ(heard.folds[0].GetId(), kEventId);
  EXPECT_EQ(heard.folds[0].GetCaptionBar(), caption);
  EXPECT_EQ(heard.folds[0].GetPosition(), wxPoint(150, 20));
  EXPECT_TRUE(heard.changed.empty());

  uitest::Click(caption, wxPoint(10, 20));  // inside the icon
  EXPECT_EQ(heard.folds.size(), 2u);
  EXPECT_FALSE(caption->IsSelected()) << "a click on the icon folds and does not select";

  // The same place with a single click selects and leaves the fold count at two.
  uitest::Click(caption, wxPoint(150, 20));
  EXPECT_EQ(heard.folds.size(), 2u);
  ASSERT_EQ(heard.changed.size(), 1u);
  EXPECT_TRUE(caption->IsSelected());
  EXPECT_TRUE(heard.changed[0].GetFoldStatus());

  // The event was stored before the collapse, yet its fold status now reads false: it asks the
  // caption each time and keeps no copy of the state.
  caption->Collapse();
  EXPECT_FALSE(heard.changed[0].GetFoldStatus());
  caption->Disable();
  uitest::SendMouse(caption, wxEVT_LEFT_DCLICK, wxPoint(150, 20));
  EXPECT_EQ(heard.folds.size(), 2u) << "a disabled caption does not fold";
}

TEST(CaptionBarMouse, RightClickSelectsThenAsksForTheMenu) {
  ListeningCaption fixture;
  uitest::TestFrame& frame = fixture.frame;
  Heard& heard = fixture.heard;
  FBCaptionBar* const caption = fixture.caption;

  // Releasing the right button selects first and then asks for the menu, both with one event each.
  uitest::SendMouse(caption, wxEVT_RIGHT_UP, wxPoint(60, 8));
  EXPECT_TRUE(caption->IsSelected());
  ASSERT_EQ(heard.menus.size(), 1u);
  EXPECT_EQ(heard.menus[0].GetPosition(), wxPoint(60, 8));
  EXPECT_EQ(heard.changed.size(), 1u);

  // The menu depends on the selection going through, so a refusal by the parent must also hold the
  // menu back.
  heard.vetoSelection = true;
  FBCaptionBar* const other = MakeCaption(frame.Panel(), "Other");
  uitest::SendMouse(other, wxEVT_RIGHT_UP, wxPoint(60, 8));
  EXPECT_EQ(heard.menus.size(), 1u) << "a vetoed selection shows no menu";
}

TEST(CaptionBarSelect, VetoLeavesSelectionColourAndRepaintAsTheyWere) {
  ListeningCaption fixture;
  uitest::TestFrame& frame = fixture.frame;
  Heard& heard = fixture.heard;
  FBCaptionBar* const caption = fixture.caption;
  CImageButton* const button = ImageButtonOf(caption);
  // Stops here if no button was found, as the following lines use the pointer.
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->IsShown());
  EXPECT_EQ(button->GetBackgroundColour(), kFill);

  heard.vetoSelection = true;
  uitest::Click(caption, wxPoint(150, 20));
  EXPECT_EQ(heard.changing.size(), 1u);
  EXPECT_TRUE(heard.changed.empty());
  EXPECT_FALSE(caption->IsSelected());
  // A refused selection must leave no trace: no changed event, no highlight colour on the button
  // and no repaint waiting.
  EXPECT_FALSE(caption->IsRepaintPending());
  EXPECT_EQ(button->GetBackgroundColour(), kFill);

  heard.vetoSelection = false;
  // The second argument asks for events. The return value is the resulting selection state, so it
  // is true here and false for the deselection below.
  EXPECT_TRUE(caption->Select(true, true, false));
  EXPECT_EQ(heard.changed.size(), 1u);
  EXPECT_TRUE(caption->IsRepaintPending());
  EXPECT_EQ(button->GetBackgroundColour(), wxColour(131, 141, 153));
  uitest::Pump();
  EXPECT_FALSE(caption->IsRepaintPending()) << "repainted at the next idle event";

  EXPECT_FALSE(caption->Select(false, false, false));
  // The count comes from the vetoed click and the accepted call. The silent deselection adds
  // nothing to it.
  EXPECT_EQ(heard.changing.size(), 2u) << "no events without notify";

  // Created without the selectable flag, so even an explicit call cannot select it.
  FBCaptionBar* const fixed = MakeCaption(frame.Panel(), "Fixed", 0);
  EXPECT_FALSE(fixed->Select(true, true, false));
  EXPECT_FALSE(fixed->IsSelected());
}

TEST(CaptionBarEvents, CheckBoxAndWheelArePostedWithTheSectionId) {
  ListeningCaption fixture(kCaptionCheckBox);
  uitest::TestFrame& frame = fixture.frame;
  Heard& heard = fixture.heard;
  FBCaptionBar* const caption = fixture.caption;
  auto* const box = dynamic_cast<wxCheckBox*>(caption->FindWindow(kCaptionCheckBoxId));
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->IsShown());
  EXPECT_EQ(caption->GetLabel(), "Section");

  // Processing an event by hand does not tick the box, so its state is set first and agrees with
  // the value placed in the event.
  caption->SetCheckBoxChecked(true);
  wxCommandEvent click(wxEVT_CHECKBOX, kCaptionCheckBoxId);
  click.SetEventObject(box);
  click.SetInt(1);
  box->ProcessWindowEvent(click);
  EXPECT_TRUE(heard.checks.empty()) << "posted, not sent at once";
  // The wheel event is built by hand and handed to the caption, so no real pointer position is
  // involved.
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = -120;
  caption->ProcessWindowEvent(wheel);
  // Both notices wait in the event queue until this point, and pumping delivers them to the
  // parent.
  uitest::Pump();
  ASSERT_EQ(heard.checks.size(), 1u);
  EXPECT_TRUE(heard.checks[0].IsChecked());
  EXPECT_EQ(heard.checks[0].GetId(), kEventId);
  ASSERT_EQ(heard.wheel.size(), 1u);
  EXPECT_EQ(heard.wheel[0], -120);
  EXPECT_TRUE(heard.folds.empty()) << "the wheel is no click";

  FBCaptionBar* const plain = MakeCaption(frame.Panel(), "Plain", 0);
  // The box exists even without its flag and is merely hidden, so its presence alone does not show
  // that it is in use.
  EXPECT_FALSE(plain->FindWindow(kCaptionCheckBoxId)->IsShown());
}

TEST(CaptionBarStyleRecord, MergeCopiesOnlySetValues) {
  FBCaptionBarStyle target;
  target.SetCaptionColour(*wxRED);
  target.SetFirstColour(*wxBLUE);
  target.SetNearTextMargin(7);
  FBCaptionBarStyle source;
  source.SetFirstColour(*wxGREEN);
  source.SetFarTextMargin(20);

  // Each value moves only if the source has set it: the first colour turns from blue to green and
  // the far margin becomes 20, while the red caption colour and the near margin of 7 survive. The
  // style, set in neither record, stays unset.
  FBCaptionBarStyle::MergeCaptionStyle(target, source);
  EXPECT_EQ(target.GetFirstColour(), *wxGREEN);
  EXPECT_EQ(target.CaptionColour(), *wxRED);
  EXPECT_EQ(target.NearTextMargin(), 7);
  EXPECT_EQ(target.FarTextMargin(), 20);
  EXPECT_FALSE(target.CaptionStyleUsed());
  // Merging a record into itself must keep its values.
  FBCaptionBarStyle::MergeCaptionStyle(target, target);
  EXPECT_EQ(target.GetFirstColour(), *wxGREEN);

  // Has to exist before the unset values are read. Each of the three reads raises one assertion
  // but still returns a value, and the messages are kept in the order of the calls.
  paneltest::AssertRecorder asserts;
  const FBCaptionBarStyle fresh;
  EXPECT_EQ(fresh.GetCaptionStyle(), 1);
  (void)fresh.GetSecondColour();
  (void)fresh.GetCaptionFont();
  ASSERT_EQ(asserts.Messages().size(), 3u);
  EXPECT_NE(asserts.Messages()[0].find("m_captionStyleUsed"), std::string::npos);
  EXPECT_NE(asserts.Messages()[1].find("m_secondColourUsed"), std::string::npos);
}

TEST(CaptionBarStyleRecord, CaptionFillsDefaultsAndTakesTheFarMargin) {
  uitest::TestFrame frame;
  // The default second colour is derived from this background: half of each channel plus 20 fits
  // the expected result, with 100, 60 and 200 giving 70, 50 and 120.
  frame.Panel()->SetBackgroundColour(wxColour(100, 60, 200));
  FBCaptionBarStyle style;
  // Only this value is set, so everything else read from the applied style below is a default
  // filled in by the caption.
  style.SetFarTextMargin(20);
  FBCaptionBar* const caption = MakeCaption(frame.Panel(), "Section", 0, style);
  const FBCaptionBarStyle& applied = caption->GetCaptionStyle();
  EXPECT_EQ(applied.GetFirstColour(), *wxWHITE);
  EXPECT_EQ(applied.GetSecondColour(), wxColour(70, 50, 120));
  EXPECT_EQ(applied.GetCaptionStyle(), kCaptionGradientShort);
  EXPECT_EQ(applied.CaptionColour(), *wxBLACK);
  EXPECT_TRUE(applied.CaptionFontUsed());
  EXPECT_EQ(applied.FarTextMargin(), 20);

  // Looks the class up by name in the wxWidgets run-time type table, which works only while the
  // event stays registered under that name and can be created without arguments.
  wxClassInfo* const record = wxClassInfo::FindClass("FBCaptionBarEvent");
  ASSERT_TRUE(record);
  EXPECT_STREQ(record->GetBaseClassName1(), wxT("wxCommandEvent"));
  // CreateObject returns a new object that the caller owns, so the smart pointer takes it over.
  std::unique_ptr<wxObject> made(record->CreateObject());
  auto* const event = dynamic_cast<FBCaptionBarEvent*>(made.get());
  ASSERT_TRUE(event);
  EXPECT_EQ(event->GetId(), -1);
  EXPECT_EQ(event->GetCaptionBar(), nullptr);
  // An event made this way refers to no caption, so asking for its fold status raises one
  // assertion and answers false.
  paneltest::AssertRecorder asserts;
  EXPECT_FALSE(event->GetFoldStatus());
  EXPECT_EQ(asserts.Messages().size(), 1u);
}

}  // namespace
