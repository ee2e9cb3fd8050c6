// The views' base: the list filling, the class records, the page switching and the displays.
#include <cstdint>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include "CustomControl/CaptionBarEvent.h"
#include "CustomControl/CaptionBarStyle.h"
#include "CustomControl/FoldPanelItem.h"
#include "Dialogs/BaseDialog.h"
#include "ServerInfo/DiskInfoDisplays.h"
#include "ServerInfo/FileChoosers.h"
#include "ServerInfo/ServerPageHandler.h"
#include "ServerInfo/ServerPageSwitcher.h"
#include "ServerViewFixture.h"

namespace serverviews_test {
namespace {

// Checks the parts that the server views share: filling a choice list, making classes by name,
// switching pages, and the disk and memory panels. The list and panel tests work on single
// controls placed on a host window. The paging tests send caption bar events to a
// CServerPageSwitcher, which finds the page id through the fold panel item in the event's tag.
// Their page handlers all append to one log string, so the order of leaving and entering pages can
// be compared as text, such as "-a+b".
class ServerViewBase : public ServerViewFixture {};

// One refill of a list and what it must leave. A text that matches selectText, in any case, is
// selected. Failing that, the old index stays if it still fits, otherwise index 0 is taken: with
// two new texts, old index 1 stays 1 and old index 2 becomes 0. An empty list has no selection.
// Ids count only when there is one for each text, so two ids for three texts store none at all.
struct FillCase {
  const char* name;
  std::vector<wxString> before;
  int selectedBefore;
  std::vector<wxString> texts;
  std::vector<int> ids;
  const char* selectText;
  int selectedAfter;
  bool withIds;
};

TEST_F(ServerViewBase, FillChoiceRefillsAndSelects) {
  const FillCase cases[] = {
      {"no texts", {"a", "b"}, 1, {}, {}, "a", wxNOT_FOUND, false},
      {"three texts two ids", {}, wxNOT_FOUND, {"x", "y", "z"}, {7, 8}, "", 0, false},
      {"three texts three ids", {}, wxNOT_FOUND, {"x", "y", "z"}, {7, 8, 9}, "", 0, true},
      {"shrunk below old", {"a", "b", "c"}, 2, {"p", "q"}, {}, "", 0, false},
      {"old selection kept", {"a", "b", "c"}, 1, {"p", "q"}, {}, "", 1, false},
      {"select text, any case", {"a", "b", "c"}, 0, {"First", "Second"}, {}, "SECOND", 1, false},
      {"select text missing", {"a", "b", "c"}, 1, {"First", "Second"}, {}, "third", 1, false},
  };
  wxWindow* const host = Host();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new control for each case, so that neither texts nor client data carry over from the case
    // before.
    auto* const choice = new wxChoice(host, wxID_ANY);
    for (const auto& text : c.before) choice->Append(text);
    if (c.selectedBefore != wxNOT_FOUND) choice->SetSelection(c.selectedBefore);
    CBaseView::FillChoice(choice, c.texts, c.ids, c.selectText);
    ASSERT_EQ(choice->GetCount(), c.texts.size());
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(choice->GetString(i), c.texts[i]);
      // The id itself is stored in the pointer-sized client data. It is a number, not an address,
      // and must not be dereferenced or freed.
      if (c.withIds)
        EXPECT_EQ(reinterpret_cast<std::intptr_t>(choice->GetClientData(i)), c.ids[i]);
      else
        EXPECT_FALSE(choice->HasClientUntypedData());
    }
    EXPECT_EQ(choice->GetSelection(), c.selectedAfter);
    choice->Destroy();
  }
}

TEST_F(ServerViewBase, ClassRecordsMakeTheirWindowsAndEvents) {
  const std::pair<const char*, const char*> records[] = {
      {"CBaseView", "wxScrolledWindow"},      {"CMaintainance", "CBaseView"},
      {"CDiskInfoDisplay", "wxPanel"},        {"CDiskMemoryInfo", "wxPanel"},
      {"CMemoryInfo", "wxPanel"},             {"CSelectFileEvent", "wxNotifyEvent"},
      {"CFilePathEvent", "wxNotifyEvent"},    {"CBackup_and_Restore", "CBaseView"},
      {"CServerFilePath", "CBaseView"},       {"CServerInfo", "CBaseView"},
      {"CQorvikListBook", "CListBook"},
  };
  for (const auto& [name, base] : records) {
    SCOPED_TRACE(name);
    // The lookup goes by the registered string, so the odd spellings in the table have to match
    // the class names exactly.
    const wxClassInfo* const info = wxClassInfo::FindClass(name);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->GetBaseClassName1(), wxString(base).wc_str());
    wxObject* const made = info->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(info));
    // An event made without arguments must start neutral, with the null type and id -1.
    if (auto* const event = wxDynamicCast(made, wxEvent)) {
      EXPECT_EQ(event->GetEventType(), wxEVT_NULL);
      EXPECT_EQ(event->GetId(), -1);
    }
    // The windows among these objects were default-constructed and not yet created, so they have
    // no parent that would delete them.
    delete made;
  }
  // A view made by class name is created and built later.
  auto* const view = wxDynamicCast(wxCreateDynamicObject("CBaseView"), CBaseView);
  ASSERT_NE(view, nullptr);
  // Construction makes no native window; the handle appears with Create.
  EXPECT_EQ(view->GetHandle(), nullptr);
  ASSERT_TRUE(view->Create(Host()));
  EXPECT_EQ(view->GetLabel(), "CBaseView");
}

// A page's handler that records what it was told.
class RecordingHandler : public IServerPageHandler {
 public:
  // The log is held by reference and shared by all handlers, so it has to outlive their last call.
  RecordingHandler(std::string& log, char name) : m_log(log), m_name(name) {}
  void Activate() override { m_log += std::string("+") + m_name; }
  void Deactivate() override { m_log += std::string("-") + m_name; }

 private:
  std::string& m_log;
  char m_name;
};

FBCaptionBarStyle CaptionStyle() {
  FBCaptionBarStyle style;
  style.SetFirstColour(*wxWHITE);
  style.SetSecondColour(*wxLIGHT_GREY);
  style.SetCaptionColour(*wxBLACK);
  style.SetCaptionStyle(0);
  style.SetCaptionFont(*wxNORMAL_FONT);
  return style;
}

class PageSwitching : public ServerViewFixture {
 protected:
  void SetUp() override {
    ServerViewFixture::SetUp();
    wxWindow* const host = Host();
    m_switcher = new CServerPageSwitcher(host);
    Fill(m_switcher);
    for (int id = 0; id < 3; ++id) {
      // Page 2 has a handler and no window.
      m_pages[id] = id == 2 ? nullptr : new wxPanel(m_switcher, wxID_ANY);
      // The vector owns the handlers and the switcher gets a plain pointer. Ids 0, 1 and 2 log as
      // a, b and c.
      m_handlers.push_back(std::make_unique<RecordingHandler>(m_log, static_cast<char>('a' + id)));
      m_switcher->SetPage(id, m_pages[id], m_handlers.back().get());
    }
    // Id 9 has an item to click but no page in the switcher. The items stay hidden because they
    // serve just as carriers of the page id.
    for (int id : {0, 1, 2, 9}) {
      auto* const item = new CFoldPanelItem;
      item->Create(host, 8, 0, "page", id, new CServerPageData("page", id), wxNullBitmap, wxNullBitmap, false,
                   CaptionStyle(), "");
      item->Hide();
      m_items[id] = item;
    }
  }

  // Imitates a click on a caption: the tag carries the item, and the item's CServerPageData
  // carries the id.
  void Click(int pageId) {
    FBCaptionBarEvent event(EVT_CAPTIONBAR_SELECTION_CHANGED, wxID_ANY);
    event.SetTag(m_items[pageId]);
    m_switcher->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  // Page 2 has a null window and so counts as not shown. An id that was not set up, such as 9,
  // makes at() throw.
  bool Shown(int pageId) const { return m_pages.at(pageId) && m_pages.at(pageId)->IsShown(); }

  CServerPageSwitcher* m_switcher = nullptr;
  std::map<int, wxWindow*> m_pages;
  std::map<int, CFoldPanelItem*> m_items;
  std::vector<std::unique_ptr<RecordingHandler>> m_handlers;
  std::string m_log;
};

// Follows the log through four clicks. A click on the current page does nothing. A page without a
// window becomes the current one and its handler is activated, but the page before it is neither
// hidden nor deactivated, so the log has "+c" with no "-b".
TEST_F(PageSwitching, FirstSwitchSamePageAndMissingWindow) {
  Click(0);
  // The first switch hides and leaves the new page itself before showing it.
  EXPECT_EQ(m_log, "-a+a");
  EXPECT_TRUE(Shown(0));
  EXPECT_EQ(m_switcher->GetPreviousPage(), 0);
  // The switcher also sizes the page to fill its client area.
  EXPECT_EQ(m_pages[0]->GetSize(), m_switcher->GetClientSize());

  m_log.clear();
  Click(0);
  EXPECT_EQ(m_log, "");

  Click(1);
  EXPECT_EQ(m_log, "-a+b");
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_EQ(m_switcher->GetPreviousPage(), 0);
  EXPECT_EQ(m_switcher->GetCurrentPage(), 1);

  // No window: only the handler hears of it, the shown page stays.
  m_log.clear();
  Click(2);
  EXPECT_EQ(m_log, "+c");
  EXPECT_TRUE(Shown(1));
  EXPECT_EQ(m_switcher->GetCurrentPage(), 2);
}

TEST_F(PageSwitching, AnIdOutsideThePagesChangesNothing) {
  Click(0);
  Click(1);
  m_log.clear();
  // Page 1 must stay recorded as current. If 9 were stored instead, the next switch would not know
  // which window to hide, and two pages would be visible.
  Click(9);
  EXPECT_EQ(m_log, "");
  EXPECT_EQ(m_switcher->GetPreviousPage(), 0);
  EXPECT_EQ(m_switcher->GetCurrentPage(), 1);
  // The next switch still hides the shown page: one page shown at a time.
  Click(0);
  EXPECT_EQ(m_log, "-b+a");
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
}

// Covers both ways an event can lack a page id: no item in the tag, and an item whose data is
// null. No valid click comes before them, so the current page must still be kNoPage.
TEST_F(PageSwitching, AnEventWithoutItemOrDataIsIgnored) {
  FBCaptionBarEvent bare(EVT_CAPTIONBAR_SELECTION_CHANGED, wxID_ANY);
  m_switcher->GetEventHandler()->ProcessEvent(bare);
  auto* const plain = new CFoldPanelItem;
  plain->Create(m_switcher->GetParent(), 8, 0, "plain", 5, nullptr, wxNullBitmap, wxNullBitmap, false,
                CaptionStyle(), "");
  plain->Hide();
  FBCaptionBarEvent noData(EVT_CAPTIONBAR_SELECTION_CHANGED, wxID_ANY);
  noData.SetTag(plain);
  m_switcher->GetEventHandler()->ProcessEvent(noData);
  EXPECT_EQ(m_log, "");
  EXPECT_EQ(m_switcher->GetCurrentPage(), CServerPageSwitcher::kNoPage);
}

TEST_F(ServerViewBase, DisplayColumnsFollowTheWidth) {
  wxWindow* const host = Host();
  auto* const display = wxDynamicCast(wxCreateDynamicObject("CDiskInfoDisplay"), CDiskInfoDisplay);
  ASSERT_NE(display, nullptr);
  ASSERT_TRUE(display->Create(host, wxID_ANY));
  display->SetGridColumns(600);  // no grid yet: nothing happens
  auto* const grid = new wxGridSizer(1, 0, 0);
  display->SetSizer(grid);
  // SetSizer makes the grid the window's layout; SetGridSizer tells the display which grid to
  // adjust.
  display->SetGridSizer(grid);
  // The expected values come to one column for each full 256 pixels, with at least one: 511 gives
  // 1, 512 gives 2, 768 gives 3. Zero and negative widths stay at 1.
  const std::pair<int, int> widths[] = {{0, 1}, {255, 1}, {511, 1}, {512, 2}, {767, 2}, {768, 3}, {-300, 1}};
  for (const auto& [width, columns] : widths) {
    display->SetGridColumns(width);
    EXPECT_EQ(grid->GetCols(), columns) << width;
  }
}

TEST_F(ServerViewBase, MemoryPanelsPassTheirBackgroundOn) {
  wxWindow* const host = Host();
  for (const char* name : {"CMemoryInfo", "CDiskMemoryInfo"}) {
    SCOPED_TRACE(name);
    auto* const panel = wxDynamicCast(wxCreateDynamicObject(name), wxPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Create(host, wxID_ANY));
    auto* const inner = new wxPanel(panel, wxID_ANY);
    // Each class has its own SetDisplay, so the panel is tried as both and one of the casts
    // matches.
    if (auto* const memory = dynamic_cast<CMemoryInfo*>(panel)) memory->SetDisplay(inner);
    if (auto* const disk = dynamic_cast<CDiskMemoryInfo*>(panel)) disk->SetDisplay(inner);
    // Called through a wxPanel pointer, so the colour reaches the inner panel just if the classes
    // override the virtual method.
    EXPECT_TRUE(panel->SetBackgroundColour(wxColour(10, 20, 30)));
    EXPECT_EQ(inner->GetBackgroundColour(), wxColour(10, 20, 30));
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(10, 20, 30));
  }
}

TEST_F(ServerViewBase, LegendScreenshot) {
  wxWindow* const host = Host(wxSize(420, 80));
  auto* const display = new CDiskInfoDisplay;
  ASSERT_TRUE(display->Create(host, wxID_ANY));
  display->SetBackgroundColour(*wxWHITE);
  display->SetLegend({{"Free space", wxColour(60, 170, 60)}, {"Used space", wxColour(200, 60, 60)}});
  Fill(display);
  uitest::PumpPaints(display, 2);
  const wxImage image = uitest::Capture(display);
  // Both colour squares are drawn, side by side and vertically centred.
  const int top = (display->GetSize().y - 15) / 2;
  // A full square has 15 * 15 = 225 pixels, so asking for more than 200 leaves a little room at
  // the edges.
  EXPECT_GT(uitest::CountPixelsUnlike(image, wxRect(0, top, 15, 15), *wxWHITE), 200);
  // The strip above the square must be blank, which shows that it is not drawn from the top. It
  // ends a pixel short of the square, and max keeps it at least one pixel high.
  EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(0, 0, 15, std::max(1, top - 1)), *wxWHITE), 0);
  Capture(display, "DiskLegendScreenshot");
}

}  // namespace
}  // namespace serverviews_test
