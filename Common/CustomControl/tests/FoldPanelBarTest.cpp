/*
 * Drives a fold panel bar through its public calls, simulated mouse input and command events, and
 * checks section state, layout, selection and the events that leave the bar. Most tests share a
 * fixture that builds a bar with labelled sections and records the events arriving at the frame
 * above it. An event missing from those records was therefore stopped at the bar or never sent.
 * Folding changes a section's state at once but may leave the layout for idle time, so several
 * tests pump the event loop before they read positions or visibility.
 */
#include <dlfcn.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CustomControl/FoldPanelBar.h"
#include "PanelTestHelpers.h"
#include "UiTestSupport.h"

using paneltest::Filled;

namespace {

constexpr int kBarId = 4711;
constexpr std::uint32_t kGetCheck = 240;

// Carries a number as a section's user data, so a test can tell that the data came back with the
// right section.
struct SectionId : wxClientData {
  explicit SectionId(int value) : id(value) {}
  int id;
};

// A bar in a shown frame, with sections that each hold one label.
class BarFixture {
 public:
  // The extra style selects the behaviour under test. Sections are added before the handlers are
  // bound, so events sent while building are not recorded.
  explicit BarFixture(int extraStyle, int sections = 3) {
    bar = new CFoldPanelBar(frame.Panel(), kBarId, Filled(*wxRED), Filled(*wxGREEN), wxPoint(0, 0),
                            wxSize(380, 280), wxTAB_TRAVERSAL | wxNO_BORDER | wxVERTICAL, extraStyle);
    for (int i = 0; i < sections; ++i) {
      const CFoldPanel section = bar->AddFoldPanel(wxString::Format("Section %d", i), new SectionId(i));
      // The label's parent is the section, not the bar; AddFoldPanelWindow then places a window
      // that already belongs there.
      contents.push_back(new wxStaticText(section.GetParent(), wxID_ANY, "content"));
      bar->AddFoldPanelWindow(section, contents.back(), 1, 8, 24, 24, 6, 19);
    }
    // Bound to the top frame, so it records only what travels up out of the bar. The events are
    // stored as copies because the originals end with their dispatch.
    frame.Frame()->Bind(EVT_CAPTIONBAR_FOLD, [this](FBCaptionBarEvent& e) { folds.push_back(e); });
    frame.Frame()->Bind(EVT_CAPTIONBAR_SELECTION_CHANGED, [this](FBCaptionBarEvent& e) { changed.push_back(e); });
    frame.Frame()->Bind(EVT_CAPTIONBAR_CONTEXT_MENU, [this](FBCaptionBarEvent& e) { menus.push_back(e); });
    frame.Frame()->Bind(EVT_FOLDPANELBAR_ALL_COLLAPSED, [this](FPEvent& e) { allCollapsed.push_back(e.GetId()); });
    frame.Frame()->Bind(EVT_FOLDPANELBAR_ALL_EXPANDED, [this](FPEvent& e) { allExpanded.push_back(e.GetId()); });
    frame.Show();
  }

  // The handle returned for an index refers to its section through GetParent. The index must be
  // valid, since the result is used unchecked.
  CFoldPanelItem* Item(size_t index) const { return bar->GetFoldPanel(index).GetParent(); }
  FBCaptionBar* Caption(size_t index) const { return Item(index)->GetCaptionBar(); }
  // Sends the command as if the entry had been chosen, without opening a menu, and returns after
  // the bar has handled it.
  void Menu(int id) const {
    wxCommandEvent command(wxEVT_MENU, id);
    bar->ProcessWindowEvent(command);
  }
  // The stack in sizer order: an item's index, or -1 for a stretch spacer.
  std::vector<int> Stack() const {
    std::vector<int> order;
    for (wxSizerItem* entry : bar->GetInnerPanel()->GetSizer()->GetChildren()) {
      // A spacer has no window and so matches no section, which leaves -1. With a spacer ahead of
      // three sections the result is -1, 0, 1, 2.
      int found = -1;
      for (size_t i = 0; i < bar->GetCount(); ++i)
        if (entry->GetWindow() == Item(i)) found = static_cast<int>(i);
      order.push_back(found);
    }
    return order;
  }

  // The frame is declared first because the bar is created on its panel; the bar and the labels
  // are plain pointers to windows owned by their parents.
  uitest::TestFrame frame{wxSize(400, 300)};
  CFoldPanelBar* bar = nullptr;
  std::vector<wxWindow*> contents;
  std::vector<FBCaptionBarEvent> folds, changed, menus;
  std::vector<int> allCollapsed, allExpanded;
};

// The toolkit's own call that closes a shown popup menu, looked up in the running process.
void PopDown(wxMenu* menu) {
  using PopDownFunction = void (*)(void*);
  // Looked up once and kept. If the symbol is not found, the call does nothing and the menu stays
  // open.
  static const auto popDown = reinterpret_cast<PopDownFunction>(dlsym(RTLD_DEFAULT, "gtk_menu_popdown"));
  if (popDown) popDown(menu->m_menu);
}

// Sets the box first and then reports it, the order a real click has, because changing the value
// from code sends no event. Ends with a pump so that the caller sees the result laid out.
void SendCheckBox(FBCaptionBar* caption, bool checked) {
  caption->SetCheckBoxChecked(checked);
  wxWindow* const box = caption->FindWindow(kCaptionCheckBoxId);
  wxCommandEvent click(wxEVT_CHECKBOX, kCaptionCheckBoxId);
  click.SetEventObject(box);
  click.SetInt(checked ? 1 : 0);
  box->ProcessWindowEvent(click);
  uitest::Pump();
}

TEST(FoldPanelBar, AddFoldPanelMakesASectionWithItsCaption) {
  BarFixture fixture(0x1, 2);
  CFoldPanelBar* const bar = fixture.bar;
  ASSERT_EQ(bar->GetCount(), 2u);
  // With two sections, index 2 is one past the end and gives a handle that is not OK instead of
  // failing.
  EXPECT_FALSE(bar->GetFoldPanel(2).IsOk());
  CFoldPanelItem* const item = fixture.Item(1);
  EXPECT_EQ(item->GetParent(), bar->GetInnerPanel());
  EXPECT_EQ(item->GetCaptionBar()->GetCaptionText(), "Section 1");
  EXPECT_EQ(item->GetLabel(), "Section 1");
  EXPECT_EQ(static_cast<SectionId*>(item->GetUserData())->id, 1);
  // Sections carry the id of their bar, not one of their own.
  EXPECT_EQ(item->GetSectionId(), kBarId);
  EXPECT_TRUE(item->IsExpanded());
  EXPECT_EQ(item->GetCaptionBar()->GetSize().y, 40);
  // The check box exists in a plain caption too and is merely hidden, so finding it does not mean
  // that the section offers one.
  EXPECT_FALSE(item->GetCaptionBar()->FindWindow(kCaptionCheckBoxId)->IsShown());
  EXPECT_EQ(bar->GetLabel(), "Folder Panel Bar");

  // The third argument starts the section closed, and the caption style at the end is what makes
  // the check box visible.
  const CFoldPanel boxed = bar->AddFoldPanel("Boxed", nullptr, true, FBCaptionBarStyle(), kCaptionCheckBox);
  EXPECT_TRUE(boxed.GetParent()->GetCaptionBar()->FindWindow(kCaptionCheckBoxId)->IsShown());
  EXPECT_FALSE(boxed.GetParent()->IsExpanded());

  // The content sits 6 below the caption and 24 from the left.
  uitest::Pump();
  const wxPoint content = fixture.contents[0]->GetPosition();
  // The caption is 40 high and the spacing above the content is 6, so the content starts at y 46.
  EXPECT_EQ(content, wxPoint(24, 40 + 6));

  paneltest::AssertRecorder asserts;
  // An empty handle is refused with -1 and one assertion; the window passed along already belongs
  // to another section.
  EXPECT_EQ(bar->AddFoldPanelWindow(CFoldPanel(), fixture.contents[0]), -1);
  EXPECT_EQ(asserts.Messages().size(), 1u);
}

// A window added to a section that starts closed stays out of sight until the section opens.
TEST(FoldPanelBar, WindowAddedToAClosedSectionShowsOnlyOnceItOpens) {
  uitest::TestFrame frame(wxSize(400, 300));
  auto* const bar = new CFoldPanelBar(frame.Panel(), kBarId, Filled(*wxRED), Filled(*wxGREEN), wxPoint(0, 0),
                                      wxSize(380, 280), wxTAB_TRAVERSAL | wxNO_BORDER | wxVERTICAL, 0x1);
  // Bar and section are painted white and the content blue, so any blue pixel in the capture comes
  // from the content.
  bar->SetBackgroundColour(*wxWHITE);
  const CFoldPanel closed = bar->AddFoldPanel("Closed", nullptr, true);
  closed.GetParent()->SetBackgroundColour(*wxWHITE);
  auto* const content = new wxPanel(closed.GetParent(), wxID_ANY, wxDefaultPosition, wxSize(200, 40));
  content->SetBackgroundColour(*wxBLUE);
  bar->AddFoldPanelWindow(closed, content, 1, 8, 24, 24, 6, 19);
  frame.Show();
  uitest::PumpPaints(frame.Frame());
  uitest::SaveCapture(frame.Panel(), "foldpanel_closed_section");
  const wxImage image = uitest::Capture(frame.Panel());
  EXPECT_FALSE(content->IsShown());
  EXPECT_EQ(paneltest::CountNear(image, wxRect(0, 0, image.GetWidth(), image.GetHeight()), *wxBLUE, 10), 0)
      << "nothing of the content shows";

  bar->Expand(closed);
  uitest::PumpPaints(frame.Frame());
  const wxImage opened = uitest::Capture(frame.Panel());
  EXPECT_TRUE(content->IsShown());
  // The content is 200 by 40, or 8000 pixels; asking for 6000 leaves room for a part that is cut
  // off or covered.
  EXPECT_GE(paneltest::CountNear(opened, wxRect(0, 0, opened.GetWidth(), opened.GetHeight()), *wxBLUE, 10), 150 * 40)
      << "the opened section shows it";
}

TEST(FoldPanelBar, FoldEventTogglesTheSectionAndTravelsOn) {
  BarFixture fixture(0x1);
  FBCaptionBar* const caption = fixture.Caption(1);
  uitest::SendMouse(caption, wxEVT_LEFT_DCLICK, wxPoint(150, 20));
  EXPECT_FALSE(fixture.Item(1)->IsExpanded());
  // The section's state has already changed here, but its windows have not moved yet. Positions
  // are valid only after the pump below.
  EXPECT_TRUE(fixture.bar->IsLayoutPending());
  ASSERT_EQ(fixture.folds.size(), 1u);
  // The tag names the section that was folded; the id is the bar's and would be the same for each
  // section.
  EXPECT_EQ(fixture.folds[0].GetTag(), fixture.Item(1));
  EXPECT_EQ(fixture.folds[0].GetId(), kBarId);
  uitest::Pump();
  EXPECT_FALSE(fixture.bar->IsLayoutPending());
  EXPECT_FALSE(fixture.contents[1]->IsShown());
  // A closed section takes up only its caption, so the next one begins 40 further down.
  EXPECT_EQ(fixture.Item(2)->GetPosition().y, fixture.Item(1)->GetPosition().y + 40) << "laid out after idle";

  uitest::SendMouse(caption, wxEVT_LEFT_DCLICK, wxPoint(150, 20));
  EXPECT_TRUE(fixture.Item(1)->IsExpanded());
  uitest::Pump();
  EXPECT_TRUE(fixture.contents[1]->IsShown());
}

TEST(FoldPanelBar, TickingOpensAClosedSectionUntickingNeverCloses) {
  BarFixture fixture(0x1, 2);
  CFoldPanelBar* const bar = fixture.bar;
  // Closed first, so that the tick has something to open.
  bar->Collapse(bar->GetFoldPanel(0));
  SendCheckBox(fixture.Caption(0), true);
  EXPECT_TRUE(fixture.Item(0)->IsExpanded());
  EXPECT_TRUE(fixture.Item(0)->IsCheckBoxChecked());
  SendCheckBox(fixture.Caption(0), false);
  EXPECT_TRUE(fixture.Item(0)->IsExpanded());

  // The other half of the rule: unticking a closed section leaves it closed, so the box does not
  // act as a toggle for the fold state.
  bar->Collapse(bar->GetFoldPanel(1));
  SendCheckBox(fixture.Caption(1), false);
  EXPECT_FALSE(fixture.Item(1)->IsExpanded());
}

TEST(FoldPanelBar, ExclusiveModeGathersTheClosedSectionsAfterTheOpenOne) {
  BarFixture fixture(0x2);
  CFoldPanelBar* const bar = fixture.bar;
  // The stretch spacer comes first, which pushes the sections to the bottom of the bar.
  EXPECT_EQ(fixture.Stack(), (std::vector<int>{-1, 0, 1, 2}));
  bar->Expand(bar->GetFoldPanel(2));
  // The open section moves ahead of the spacer and the closed ones follow in index order, so 2
  // stands at the top and 0 and 1 at the bottom.
  EXPECT_EQ(fixture.Stack(), (std::vector<int>{2, -1, 0, 1}));
  EXPECT_TRUE(fixture.Item(2)->IsExpanded());
  EXPECT_FALSE(fixture.Item(0)->IsExpanded());
  EXPECT_FALSE(fixture.Item(1)->IsExpanded());
  // Section 1 is already closed, yet the call still rearranges the bar: it heads the closed group,
  // the others follow in index order, and the open section 2 is closed as well.
  bar->Collapse(bar->GetFoldPanel(1));
  EXPECT_EQ(fixture.Stack(), (std::vector<int>{-1, 1, 0, 2}));
  EXPECT_FALSE(fixture.Item(2)->IsExpanded());
  uitest::Pump();
  EXPECT_FALSE(fixture.contents[2]->IsShown());
}

TEST(FoldPanelBar, CollapseAllAndExpandAllReachEverySectionAndSendOnce) {
  BarFixture fixture(0x11);
  // A disabled section must still be folded along with the rest, which the loops below check for
  // both commands.
  fixture.Item(1)->Disable();
  fixture.Menu(kFoldBarCollapseAllId);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(fixture.Item(i)->IsExpanded()) << i;
  EXPECT_FALSE(fixture.contents[1]->IsShown());
  // One event for the whole bar, carrying its id, and not one for each section.
  EXPECT_EQ(fixture.allCollapsed, std::vector<int>{kBarId});
  EXPECT_TRUE(fixture.allExpanded.empty());

  fixture.Menu(kFoldBarExpandAllId);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(fixture.Item(i)->IsExpanded()) << i;
  EXPECT_EQ(fixture.allExpanded, std::vector<int>{kBarId});
  EXPECT_EQ(fixture.allCollapsed.size(), 1u);
}

TEST(FoldPanelBar, WithoutTheMenuStyleARightClickReachesTheParentInBarCoordinates) {
  BarFixture fixture(0x1);
  uitest::Pump();
  FBCaptionBar* const caption = fixture.Caption(2);
  const wxPoint offset = caption->GetScreenPosition() - fixture.bar->GetScreenPosition();
  // Two captions of 40 lie above the third, so the offset must exceed 80. This makes sure that the
  // coordinates compared below really differ between caption and bar.
  ASSERT_GT(offset.y, 80);
  uitest::SendMouse(caption, wxEVT_RIGHT_UP, wxPoint(50, 10));
  ASSERT_EQ(fixture.menus.size(), 1u);
  // The click at 50, 10 in the caption arrives with the caption's offset added, so a parent can
  // place a menu relative to the bar.
  EXPECT_EQ(fixture.menus[0].GetPosition(), offset + wxPoint(50, 10));
  EXPECT_EQ(fixture.menus[0].GetTag(), fixture.Item(2));
}

TEST(FoldPanelBar, MenuStyleShowsTheTwoEntriesThroughTheTextHook) {
  BarFixture fixture(0x11);
  std::vector<int> hooked;
  // The hook may change the text in place; the brackets show that the menu uses the changed text.
  fixture.bar->SetMenuTextHook([&hooked](int id, wxString& text) {
    hooked.push_back(id);
    text = "[" + text + "]";
  });
  std::vector<wxString> shown;
  // Has to be bound before the click, since the menu opens and closes again while the click is
  // still being handled.
  fixture.bar->Bind(wxEVT_MENU_OPEN, [&shown](wxMenuEvent& event) {
    if (wxMenu* const menu = event.GetMenu()) {
      for (wxMenuItem* item : menu->GetMenuItems()) shown.push_back(item->GetItemLabelText());
      // Closes the menu again from the loop that shows it.
      wxTheApp->CallAfter([menu] { PopDown(menu); });
    }
    event.Skip();
  });
  // Returns once the menu has closed, so both lists are complete when they are compared.
  uitest::SendMouse(fixture.Caption(0), wxEVT_RIGHT_UP, wxPoint(50, 10));
  EXPECT_EQ(hooked, (std::vector<int>{kFoldBarCollapseAllId, kFoldBarExpandAllId}));
  EXPECT_EQ(shown, (std::vector<wxString>{"[Collapse All]", "[Expand All]"}));
  EXPECT_TRUE(fixture.menus.empty()) << "the bar shows its own menu";
}

TEST(FoldPanelBar, SingleSelectionDeselectsTheFirstCaptionWithoutAnEventForIt) {
  BarFixture fixture(0x4);
  uitest::Click(fixture.Caption(0), wxPoint(150, 20));
  // Selecting section 0 sends one event. The next click adds only one more, for section 1,
  // although section 0 loses its selection at the same time.
  ASSERT_EQ(fixture.changed.size(), 1u);
  EXPECT_TRUE(fixture.Item(0)->IsSelected());
  uitest::Click(fixture.Caption(1), wxPoint(150, 20));
  EXPECT_FALSE(fixture.Item(0)->IsSelected());
  EXPECT_TRUE(fixture.Item(1)->IsSelected());
  EXPECT_EQ(fixture.bar->GetSelectedCount(), 1u);
  ASSERT_EQ(fixture.changed.size(), 2u);
  EXPECT_EQ(fixture.changed[1].GetCaptionBar(), fixture.Caption(1));

  uitest::Click(fixture.Caption(1), wxPoint(150, 20));
  EXPECT_EQ(fixture.changed.size(), 2u) << "selecting the selected caption again stops at the bar";
  // Clears the selection from code, the one way this test leaves no caption selected.
  fixture.bar->ResetExclusiveState();
  EXPECT_FALSE(fixture.Item(1)->IsSelected());
  EXPECT_EQ(fixture.bar->GetSelectedCount(), 0u);
}

TEST(FoldPanelBar, ControlSelectionAddsAndRemovesCaptions) {
  BarFixture fixture(0x8);
  // Builds the press and release by hand because the control key must be held in both.
  const auto controlClick = [](wxWindow* caption) {
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
      wxMouseEvent event(type);
      event.SetEventObject(caption);
      event.SetPosition(wxPoint(150, 20));
      event.SetControlDown(true);
      caption->ProcessWindowEvent(event);
    }
  };
  controlClick(fixture.Caption(0));
  controlClick(fixture.Caption(2));
  EXPECT_EQ(fixture.bar->GetSelectedCount(), 2u);
  EXPECT_TRUE(fixture.changed.empty()) << "control selection stops at the bar";
  // A second control click on a selected caption takes it out and leaves section 2 selected, so
  // the count goes from 2 to 1.
  controlClick(fixture.Caption(0));
  EXPECT_FALSE(fixture.Item(0)->IsSelected());
  EXPECT_TRUE(fixture.Item(2)->IsSelected());
  EXPECT_EQ(fixture.bar->GetSelectedCount(), 1u);
  uitest::Click(fixture.Caption(1), wxPoint(150, 20));
  EXPECT_FALSE(fixture.Item(2)->IsSelected()) << "a plain click selects alone";
  EXPECT_EQ(fixture.bar->GetSelectedCount(), 1u);
}

TEST(FoldPanelBar, SectionsAnswerExpandPanelAndTheirCheckState) {
  BarFixture fixture(0x1, 2);
  CFoldPanelItem* const item = fixture.Item(0);
  EXPECT_EQ(paneltest::TypeName(item), u"ExpandPanel");
  EXPECT_EQ(paneltest::Query(item, kGetCheck, 0, nullptr).result, 1);
  fixture.bar->Collapse(fixture.bar->GetFoldPanel(0));
  // A closed section's result is 0, so the answered flag is checked too; the number alone could
  // not show that the section replied.
  const AutomationReply collapsed = paneltest::Query(item, kGetCheck, 0, nullptr);
  EXPECT_TRUE(collapsed.answered);
  EXPECT_EQ(collapsed.result, 0);
  // The neighbouring message number must stay unanswered, which shows that the section picks out
  // the message instead of replying to whatever arrives.
  EXPECT_FALSE(paneltest::Query(item, 241, 0, nullptr).answered);
  EXPECT_EQ(paneltest::TypeName(fixture.bar), u"(none)");
  EXPECT_EQ(paneltest::TypeName(item->GetCaptionBar()), u"(none)");
}

TEST(FoldPanelBar, ShowFoldPanelHidesAndShowsTheSection) {
  BarFixture fixture(0x1, 2);
  fixture.bar->ShowFoldPanel(fixture.bar->GetFoldPanel(0), false);
  EXPECT_FALSE(fixture.Item(0)->IsShown());
  // Read without a pump: hiding a section lays the bar out within the call, so the next section is
  // already at the top.
  EXPECT_EQ(fixture.Item(1)->GetPosition().y, 0);
  fixture.bar->ShowFoldPanel(fixture.bar->GetFoldPanel(0), true);
  EXPECT_TRUE(fixture.Item(0)->IsShown());
  EXPECT_GT(fixture.Item(1)->GetPosition().y, 0);
}

TEST(FoldPanelBar, ClassRecordBarAssertsUntilCreated) {
  uitest::TestFrame frame;
  // Made by class name, so only the default constructor has run and there is no native window yet.
  std::unique_ptr<wxObject> made(wxCreateDynamicObject("CFoldPanelBar"));
  auto* const bar = dynamic_cast<CFoldPanelBar*>(made.get());
  ASSERT_TRUE(bar);
  {
    // Kept to its own block so that the single assertion from the early call is collected before
    // Create runs.
    paneltest::AssertRecorder asserts;
    EXPECT_FALSE(bar->AddFoldPanel("Early").IsOk());
    ASSERT_EQ(asserts.Messages().size(), 1u);
    EXPECT_NE(asserts.Messages()[0].find("m_controlCreated"), std::string::npos);
  }
  ASSERT_TRUE(bar->Create(frame.Panel(), wxID_ANY, wxNullBitmap, wxNullBitmap));
  // Parents delete their children, so keeping the pointer here would delete the bar twice. Until
  // Create succeeds the pointer must stay in charge, or a failed test would leak the bar.
  made.release();  // the frame's panel owns it now
  EXPECT_TRUE(bar->AddFoldPanel("Late").IsOk());
  EXPECT_EQ(bar->GetCount(), 1u);

  const wxClassInfo* const item = wxClassInfo::FindClass("CFoldPanelItem");
  ASSERT_TRUE(item);
  // Not dynamic means that the record can be looked up by name but cannot create a section, unlike
  // the bar's record used above.
  EXPECT_FALSE(item->IsDynamic());
  EXPECT_STREQ(item->GetBaseClassName1(), wxT("wxPanel"));
  const wxClassInfo* const event = wxClassInfo::FindClass("FPEvent");
  ASSERT_TRUE(event);
  EXPECT_STREQ(event->GetBaseClassName1(), wxT("wxNotifyEvent"));
  EXPECT_STREQ(wxClassInfo::FindClass("CFoldPanelBar")->GetBaseClassName1(), wxT("wxScrolledWindow"));
}

}  // namespace
