// The print queue and the job browser popup: cards with progress, badge and details over a
// tinted list, the first column kept as wide as the window.
#include <gtest/gtest.h>

#include "JobViewsSupport.h"
#include "TreeListView/CardLists.h"

namespace {

using namespace viewtest;

// Green is the progress strip along the card's top; orange is shared by the status badge and the
// bar under the caption, so searches for it must keep the two apart by area.
const wxColour kGreen(70, 240, 20);
const wxColour kOrange(255, 127, 0);

struct Queue : ViewList<CPrintQueuelistctrl, CPrintQueueMainWindow> {
  explicit Queue(wxPoint at, wxSize size = wxSize(500, 200)) : ViewList(size, at, 60) {}
};
struct Popup : ViewList<CJobBrowserPopuplistctrl, CJobBrowserPopupMainWindow> {
  explicit Popup(wxPoint at, wxSize size = wxSize(500, 200)) : ViewList(size, at, 80) {}
};

// Where a row's card stands: the main column's text start, the row's top and height, the
// columns' total width.
struct Card {
  int x, y, h, W;
};
// Read it after Show, when rows are laid out and the column is fitted. The y counts from the top
// of the row window, so an image of the whole control needs the header's height added.
template <class List>
Card CardOf(const List& list, std::size_t row) {
  const treelist::Item* const item = list.Row(row);
  return Card{item->GetTextX(), item->GetY(), list.Rows()->GetLineHeight(item),
              list.control->GetHeaderWindow()->GetWidth()};
}

// The busy format is used above zero progress and takes both values in order; the idle one is used
// otherwise and takes the second value. With 3 and 1234567, "%d of %d" gives "3 of 1234567" and
// "%d jobs" gives "1234567 jobs".
CPrintQueueItemData* QueueData(const wxString& name, int progress, const wxString& busy = "",
                               const wxString& idle = "", int first = 0, int second = 0) {
  auto* const data = new CPrintQueueItemData();
  data->m_name = name;
  data->m_progress = progress;
  data->m_status = "Printing";
  data->m_progressLabel = "Printed";
  data->m_busyFormat = busy;
  data->m_idleFormat = idle;
  data->m_firstValue = first;
  data->m_secondValue = second;
  return data;
}

// The info line's band, left half of the card.
wxRect InfoBand(const Card& card) {
  // Name and info text start 37 pixels into the card. The band begins 4 pixels earlier to catch
  // glyph edges, and stops halfway so that the caption on the right is not taken for info text.
  const int nx = card.x + 37;
  return wxRect(nx - 4, card.y + card.h - 20, (card.W - nx) / 2, 10);
}

TEST(PrintQueueCard, ProgressFillsFromTheLeftAndPicksTheInfoFormat) {
  const struct {
    // Negative progress counts as idle. The format for the other state is no fallback: at 50 with
    // just an idle format the info line stays empty.
    int progress;
    const char* busy;
    const char* idle;
    bool info;  // the info line shows text
  } cases[] = {{0, "Copy %d of %d", "", false}, {0, "", "Idle %d", true}, {50, "Copy %d of %d", "", true},
               {50, "", "Idle %d", false},      {100, "Copy %d of %d", "", true}, {-5, "", "Idle %d", true}};
  for (const auto& c : cases) {
    Queue queue(wxPoint(20, 560));
    queue.Add(QueueData("Poster", c.progress, c.busy, c.idle, 2, 3));
    queue.Show();
    const Card card = CardOf(queue, 0);
    const wxImage image = queue.Capture();
    const wxRect green = InkBounds(image, wxRect(0, card.y + 2, card.W, 2), Exactly(kGreen));
    // The strip is inset by 2 pixels on each side and its length is cut to whole pixels. A width
    // of 404 at 50 percent gives 200, which covers x 2 to 201.
    const int fill = c.progress > 0 ? static_cast<int>(c.progress * 0.01 * (card.W - 4)) : 0;
    if (fill == 0) {
      EXPECT_TRUE(green.IsEmpty()) << c.progress;
    } else {
      EXPECT_EQ(green.GetLeft(), 2) << c.progress;
      EXPECT_EQ(green.GetRight(), 2 + fill - 1) << c.progress;
    }
    EXPECT_EQ(!InkBounds(image, InfoBand(card), Dark).IsEmpty(), c.info) << c.progress << " " << c.busy << c.idle;

    // The caption and a bar as wide as the caption, filled by the percentage; none when idle.
    const wxRect lower(card.W / 2, card.y + card.h / 2, card.W / 2, card.h / 2 - 1);
    // The badge is orange as well but stands in the upper half, so just the lower right quarter is
    // searched.
    const wxRect orange = InkBounds(image, lower, Exactly(kOrange));
    if (c.progress <= 0) {
      EXPECT_TRUE(orange.IsEmpty()) << c.progress;
      continue;
    }
    const wxString caption = wxString::Format("Printed %d%%", c.progress);
    // Measured with the painter's font on the same window, so the expected places follow the fonts
    // of the machine.
    const wxSize extent = TextExtent(queue.Rows(), TahomaFont(6, false), caption);
    // Caption and bar end 10 pixels before the card's right edge.
    const int right = card.x + card.W - 10;
    EXPECT_EQ(orange.GetLeft(), right - extent.x + 1) << c.progress;
    // The fill leaves one pixel free at each end of the bar. A caption 52 wide leaves 50, of which
    // half progress fills 25.
    EXPECT_EQ(orange.width, static_cast<int>((extent.x - 2) * c.progress * 0.01)) << c.progress;
    // The caption starts 25 pixels above the card's bottom, and the orange begins 3 pixels below
    // the caption's height.
    EXPECT_EQ(orange.GetTop(), card.y + card.h - 25 + extent.y + 3) << c.progress;
    EXPECT_EQ(orange.height, 6) << c.progress;
  }
}

// A format is filled in when its conversions take plain integers and ask for no more values than
// there are: one when idle, two when busy. Fewer are fine, so "%x" shows just the first value.
// Otherwise the text is painted unchanged, because formatting it would read arguments of the wrong
// type or ones that were never passed. A doubled percent sign becomes a single one in a format
// that is filled in.
TEST(PrintQueueCard, FormatsThatDoNotTakeTheValuesAreShownAsTheyStand) {
  const struct {
    int progress;
    const char* format;
    const char* shown;
  } cases[] = {{0, "%d jobs", "1234567 jobs"},     {0, "%s jobs", "%s jobs"},     {0, "%d%s", "%d%s"},
               {0, "%%d %d", "%d 1234567"},         {0, "100%", "100%"},           {0, "%ld", "%ld"},
               {0, "%5.1f", "%5.1f"},               {0, "%*d", "%*d"},
               {1, "%d of %d", "3 of 1234567"},     {1, "%d %d %d", "%d %d %d"},   {1, "%x", "3"}};
  for (const auto& c : cases) {
    Queue queue(wxPoint(20, 560));
    // The long value 1234567 makes a filled-in text clearly wider than its raw format, so the
    // width tells the two apart.
    queue.Add(c.progress > 0 ? QueueData("Poster", c.progress, c.format, "", 3, 1234567)
                             : QueueData("Poster", 0, "", c.format, 3, 1234567));
    queue.Show();
    const Card card = CardOf(queue, 0);
    const wxRect ink = InkBounds(queue.Capture(), InfoBand(card), Dark);
    const int width = TextExtent(queue.Rows(), TahomaFont(6, false), c.shown).x;
    // An empty rectangle has no usable edges, so the position checks must not run on one.
    ASSERT_FALSE(ink.IsEmpty()) << c.format;
    // Glyphs rarely start and end exactly at their measured box, hence the few pixels of
    // tolerance.
    EXPECT_NEAR(ink.GetLeft(), card.x + 37, 2) << c.format;
    EXPECT_NEAR(ink.GetRight(), card.x + 37 + width, 3) << c.format;
  }
}

TEST(PrintQueueCard, ALongNameIsCutAtThreeQuartersWithDots) {
  Queue queue(wxPoint(20, 560));
  const wxString longName(wxUniChar('W'), 80);
  queue.Add(QueueData(longName, 0));
  queue.Add(QueueData("Job", 0));
  queue.Show();
  const wxImage image = queue.Capture();
  const wxFont bold = TahomaFont(8, true);
  for (std::size_t row = 0; row < 2; ++row) {
    const Card card = CardOf(queue, row);
    const int nx = card.x + 37;
    const int height = TextExtent(queue.Rows(), bold, "Job").y;
    // The name is centred in the row's height, and the search covers just that line, which keeps
    // the info line out of it.
    const int top = card.y + (card.h - height) / 2;
    const wxRect ink = InkBounds(image, wxRect(nx - 4, top, card.W - nx, height), Dark);
    // The dots come after the cut, not inside it: with 400 pixels from the name's start, the name
    // is cut at 300 and the dots begin there, so the text ends beyond three quarters.
    const int clip = static_cast<int>((card.W - nx) * 0.75);
    const int expected = row == 0 ? nx + clip + TextExtent(queue.Rows(), bold, "...").x
                                  : nx + TextExtent(queue.Rows(), bold, "Job").x;
    EXPECT_NEAR(ink.GetLeft(), nx, 2) << row;
    EXPECT_NEAR(ink.GetRight(), expected, 3) << row;
  }
}

TEST(PrintQueueCard, AnInvalidIconLeavesItsSlotEmptyAndTheNameInPlace) {
  Queue queue(wxPoint(20, 560));
  CPrintQueueItemData* const withIcon = QueueData("Job", 0);
  withIcon->m_icon = Square(*wxRED);
  queue.Add(withIcon);
  queue.Add(QueueData("Job", 0));
  queue.Show();
  const wxImage image = queue.Capture();
  int nameLeft[2] = {0, 0};
  for (std::size_t row = 0; row < 2; ++row) {
    // The icon's slot is 25 pixels wide and starts 5 into the card. An icon of 16 is centred in it
    // with (25 - 16) / 2 = 4, so its red starts at 9.
    const Card card = CardOf(queue, row);
    const wxRect red = InkBounds(image, wxRect(0, card.y, card.W / 2, card.h), Exactly(*wxRED));
    if (row == 0)
      EXPECT_EQ(red, wxRect(card.x + 5 + (25 - 16) / 2, card.y + (card.h - 16) / 2, 16, 16));
    else
      EXPECT_TRUE(red.IsEmpty());
    // Starts 2 pixels past the slot's end at 30, so the icon cannot be taken for the name's left
    // edge.
    nameLeft[row] = InkBounds(image, wxRect(card.x + 32, card.y + 15, 60, 30), Dark).GetLeft();
  }
  EXPECT_EQ(nameLeft[0], nameLeft[1]);
}

// Without item data the queue paints nothing in the card's place, the popup the card's
// background; a selected row shows its selection only there.
TEST(CardLists, RowsWithoutItemDataAndTheSelection) {
  const auto check = [](auto& list, const wxColour& cardColour) {
    list.control->SetHighlightColour(kHighlight);
    list.Add(nullptr, "Plain");
    list.Add(nullptr, "Other");
    list.Show();
    list.control->SelectItem(list.items[0]);
    // Sends the focus event by hand, so the selection colour does not depend on which window
    // really has the focus.
    uitest::SendFocus(list.Rows(), true);
    list.Settle();
    const wxImage image = list.Capture();
    const Card card = CardOf(list, 0);
    EXPECT_EQ(layertest::PixelAt(image, card.W / 2, card.y + card.h / 2), cardColour);
    // Column 1 lies left of the card, where even a selected row keeps the plain background.
    EXPECT_EQ(layertest::PixelAt(image, 1, card.y + card.h / 2), list.Rows()->GetBackgroundColour()) << "row margin";
    EXPECT_TRUE(InkBounds(image, wxRect(0, card.y, card.W, card.h), Exactly(kOrange)).IsEmpty());
    // The item's own text, "Plain", must not appear either, as the card takes the place of the
    // usual text painting.
    EXPECT_TRUE(InkBounds(image, wxRect(0, card.y, card.W, card.h), Dark).IsEmpty()) << "no text";
  };
  {
    Queue queue(wxPoint(20, 560));
    check(queue, queue.Rows()->GetBackgroundColour());
  }
  {
    Popup popup(wxPoint(20, 560));
    check(popup, kHighlight);
  }
}

TEST(JobBrowserPopupCard, TheBlockHoldsNameDetailsAndBadge) {
  Popup popup(wxPoint(20, 560));
  auto* const data = new CJobBrowserPopupItemData();
  data->m_icon = Square(*wxRED, 40);
  data->m_name = "Banner";
  data->m_status = "Held";
  data->m_label1 = "Size";
  data->m_value1 = "A1";
  data->m_label2 = "Media";
  data->m_value2 = "Vinyl";
  data->m_label3 = "Copies";
  data->m_value3 = "2";
  popup.Add(data);
  popup.Rows()->m_yellowTintA = popup.Rows()->m_yellowTintB = true;
  popup.Show();
  uitest::SaveCapture(popup.control, "treelist_job_browser_popup");
  const Card card = CardOf(popup, 0);
  const wxImage image = popup.Capture();
  // The content is a block 65 pixels high, centred in the row; badge, name and details are all
  // placed from its top.
  const int top = card.y + (card.h - 65) / 2;
  // The icon's slot is 65 square, so an icon of 40 sits (65 - 40) / 2 = 12 pixels inside it, 17
  // from the card's start.
  EXPECT_EQ(InkBounds(image, wxRect(0, card.y, card.W / 2, card.h), Exactly(*wxRED)),
            wxRect(card.x + 5 + (65 - 40) / 2, card.y + (card.h - 40) / 2, 40, 40));
  const wxSize status = TextExtent(popup.Rows(), TahomaFont(8, false), "Held");
  // The badge adds 20 to the text's width and 10 to its height, and ends 10 pixels before the
  // card's right edge.
  EXPECT_EQ(InkBounds(image, wxRect(card.W / 2, card.y, card.W / 2, card.h), Exactly(kOrange)),
            wxRect(card.x + card.W - status.x - 30, top, status.x + 20, status.y + 10));
  const int nameHeight = TextExtent(popup.Rows(), TahomaFont(8, true), "Banner").y;
  const int lineHeight = TextExtent(popup.Rows(), TahomaFont(8, false), "Size").y;
  const int nx = card.x + 77;
  for (int line = 0; line < 3; ++line) {
    const int lineTop = top + 2 + nameHeight + 2 + line * (lineHeight + 2);
    // This band ends at 114, exactly where the values' band begins, so a label is never measured
    // as a value or the other way round.
    const wxRect band(nx - 3, lineTop, card.x + 117 - nx, lineHeight);
    EXPECT_NEAR(InkBounds(image, band, Dark).GetLeft(), nx, 2) << "label " << line;
    const wxRect values(card.x + 114, lineTop, 80, lineHeight);
    EXPECT_NEAR(InkBounds(image, values, Dark).GetLeft(), card.x + 117, 2) << "value " << line;
  }
  EXPECT_NEAR(InkBounds(image, wxRect(nx - 3, top + 2, 100, nameHeight), Dark).GetLeft(), nx, 2) << "name";
}

// The expected width is the larger of the window's client width and the list's minimum, less 2.
// The minimum is 200 for the queue and 300 for the popup, so a narrow window gives 198 and 298.
TEST(CardLists, TheFirstColumnTakesTheWindowWidthAndAtLeastTheMinimum) {
  const auto check = [](auto& list, int minimum, bool narrow) {
    list.Show();
    const int client = list.Rows()->GetClientSize().x;
    EXPECT_EQ(list.control->GetHeaderWindow()->GetColumnWidth(0), narrow ? minimum - 2 : client - 2);
    // Moves the column off its fitted width; repainting the rows must bring it back, with no
    // resize of the window.
    list.control->GetHeaderWindow()->SetColumnWidth(0, 120);
    list.Rows()->Refresh();
    list.Settle();
    EXPECT_EQ(list.control->GetHeaderWindow()->GetColumnWidth(0), narrow ? minimum - 2 : client - 2);
  };
  for (const bool narrow : {true, false}) {
    // 150 is below both minimums and 400 above both, so one size per case serves the two lists.
    const wxSize size(narrow ? 150 : 400, 200);
    {
      Queue queue(wxPoint(20, 560), size);
      check(queue, 200, narrow);
    }
    {
      Popup popup(wxPoint(20, 560), size);
      check(popup, 300, narrow);
    }
  }
}

// Counts the header's paints: a window of another test shown over it would paint it too.
TEST(CardListHeaderPaints, TheHeaderIsRepaintedOnlyWhenTheColumnIsFittedAgain) {
  const auto check = [](auto& list) {
    list.Show();
    int paints = 0;
    const auto count = [&paints](wxPaintEvent& event) {
      ++paints;
      // Skip passes the event on to the header's own handler; without it the header would be
      // counted but not painted.
      event.Skip();
    };
    list.control->GetHeaderWindow()->Bind(wxEVT_PAINT, count);
    // Repainting rows whose column already fits must leave the header alone, or each paint would
    // cause another.
    list.Rows()->Refresh();
    uitest::PumpPaints(list.control);
    EXPECT_EQ(paints, 0) << "the column fits: the header stays";
    list.control->GetHeaderWindow()->SetColumnWidth(0, 120);
    list.Rows()->Refresh();
    uitest::PumpPaints(list.control);
    EXPECT_GT(paints, 0) << "a fit repaints the header";
    // The handler refers to the local paints, which ends with this call while the list lives on in
    // the caller. Unbind needs the same count object, since wxWidgets finds a bound functor by its
    // address.
    list.control->GetHeaderWindow()->Unbind(wxEVT_PAINT, count);
  };
  for (const int width : {150, 400}) {
    {
      Queue queue(wxPoint(20, 560), wxSize(width, 200));
      check(queue);
    }
    {
      Popup popup(wxPoint(20, 560), wxSize(width, 200));
      check(popup);
    }
  }
}

TEST(CardLists, TheListBackgroundTint) {
  const wxColour white = *wxWHITE;
  const wxColour yellow(255, 238, 169);
  const wxColour grey(244, 244, 244);
  // Yellow needs both flags and then wins over grey; one flag alone changes nothing. Grey applies
  // when it is set and yellow does not. Yellow runs from white at the top to yellow at the bottom,
  // grey from grey to white.
  const struct {
    bool a, b, grey;
    bool tinted;
    wxColour top, bottom;
  } cases[] = {{true, true, false, true, white, yellow}, {true, true, true, true, white, yellow},
               {true, false, true, true, grey, white},   {false, true, true, true, grey, white},
               {false, false, true, true, grey, white},  {true, false, false, false, white, white},
               {false, true, false, false, white, white}};
  for (const auto& c : cases) {
    Queue queue(wxPoint(20, 560), wxSize(300, 200));
    queue.Rows()->m_yellowTintA = c.a;
    queue.Rows()->m_yellowTintB = c.b;
    queue.Rows()->m_greyTint = c.grey;
    queue.Show();
    const wxImage image = queue.Capture();
    const wxSize client = queue.Rows()->GetClientSize();
    // Without a tint the window's own background is expected, so the white given in those cases is
    // not compared.
    const wxColour none = queue.Rows()->GetBackgroundColour();
    // The list has no rows, so these samples at 30 and 95 percent of the height hit bare
    // background on either side of the colour change.
    EXPECT_EQ(layertest::PixelAt(image, client.x / 2, client.y * 3 / 10), c.tinted ? c.top : none)
        << c.a << c.b << c.grey;
    EXPECT_EQ(layertest::PixelAt(image, client.x / 2, client.y * 95 / 100), c.tinted ? c.bottom : none)
        << c.a << c.b << c.grey;
  }
}

TEST(CardLists, PrintQueueCardAtHalfScreenshot) {
  Queue queue(wxPoint(20, 560), wxSize(400, 140));
  CPrintQueueItemData* const data = QueueData("Poster A1 gloss", 50, "Copy %d of %d", "", 1, 2);
  data->m_icon = Square(wxColour(40, 90, 200), 20);
  queue.Add(data);
  queue.Add(QueueData("Banner 3 m", 0, "", "%d copies waiting", 0, 4));
  queue.Show();
  // This picture is of the whole control, header included, whereas the other tests capture the row
  // window; each y below therefore adds the header's height.
  const wxImage image(wxString::FromUTF8(uitest::SaveCapture(queue.control, "treelist_print_queue_card")));
  ASSERT_TRUE(image.IsOk());
  const int header = queue.control->GetHeaderHeight();
  const Card card = CardOf(queue, 0);
  const int fill = static_cast<int>(50 * 0.01 * (card.W - 4));
  EXPECT_EQ(layertest::PixelAt(image, 2, header + card.y + 3), kGreen);
  // The last filled pixel is 2 + fill - 1. The check after it looks two pixels further on, clear
  // of the edge itself.
  EXPECT_EQ(layertest::PixelAt(image, 2 + fill - 1, header + card.y + 3), kGreen);
  EXPECT_NE(layertest::PixelAt(image, 2 + fill + 1, header + card.y + 3), kGreen);
  // Limited to the upper half, because at 50 percent the bar under the caption is orange too.
  const wxRect badge = InkBounds(image, wxRect(card.W / 2, header + card.y, card.W / 2, card.h / 2), Exactly(kOrange));
  ASSERT_FALSE(badge.IsEmpty());
  // A threshold instead of pure white, since smoothed glyph edges blend with the orange behind
  // them.
  const auto light = [](const wxColour& colour) {
    return colour.Red() > 220 && colour.Green() > 220 && colour.Blue() > 220;
  };
  EXPECT_FALSE(InkBounds(image, badge, light).IsEmpty()) << "white status text";
}

}  // namespace
