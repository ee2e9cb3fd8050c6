// The panel base: its lifecycle as the framework drives it, the ticket fields, the change
// flag, the choice helpers, locking, wheel turns and clicks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "PropertiesBase/PropertyEvents.h"
#include "PropertyFrameworkFixture.h"

namespace framework_test {
namespace {

// These are job ids, not kinds: the tests below expect id 2 to give kind 4 and id 1 to give kind
// 1.
constexpr int kNestingJob = 2;
constexpr int kPlainJob = 1;

// A panel of the test's own making, with whatever children the case needs.
class BarePanel : public SubPropertiesPanelBase {
 public:
  // The id only has to differ from 0, so that the EndChange test can tell a received event from
  // none.
  explicit BarePanel(wxWindow* parent) : SubPropertiesPanelBase(parent, 4711) {}
  void UpdateProperties() override {}
  int GetPanelId() override { return 1; }
};

// A label that notes when it is given the focus.
class FocusLabel : public wxStaticText {
 public:
  FocusLabel(wxWindow* parent, const wxString& text) : wxStaticText(parent, wxID_ANY, text) {}
  void SetFocus() override {
    // Noted before the call to the base class, so the test does not depend on whether the platform
    // lets a label take the focus.
    focused = true;
    wxStaticText::SetFocus();
  }
  bool focused = false;
};

using PanelBase = FrameworkFixture;

TEST_F(PanelBase, TheFrameworkCallsAShownPanelInLifecycleOrder) {
  SetDefaultLayout();
  Open();
  Load();
  // SetTicket comes before the loading steps because RefreshPanels works on the ticket already
  // stored. UpdateProperties appears because the section is expanded; a collapsed one would skip
  // it. IsApplicable comes last, when the page decides which sections to show.
  EXPECT_EQ(Take("layout"), (std::vector<std::string>{"layout:SetModel", "layout:RelayoutPanel",
                                                      "layout:SetTicket 2/1", "layout:UnlockPanel",
                                                      "layout:RefreshFoldPanelState", "layout:UpdateProperties",
                                                      "layout:IsApplicable"}));
}

TEST_F(PanelBase, TicketFieldsJobKindAndIdList) {
  SetDefaultLayout();
  Open();
  RecordingPanel* const panel = m_manager->Panel("layout");
  std::vector<int> ids;
  // Set before the ticket on purpose, to show that the ticket discards it. Further down the order
  // is reversed and the list stays.
  panel->SetTicketIdList({4, 5});
  panel->SetTicket(TT_JOB, kNestingJob);
  panel->GetTicketIdList(ids);
  EXPECT_TRUE(ids.empty()) << "SetTicket empties the list handed in before";
  EXPECT_EQ(panel->GetJobKind(), 4) << "a nesting job";
  int type = 0;
  int id = 0;
  panel->GetTicket(type, id);
  EXPECT_EQ(std::make_pair(type, id), std::make_pair(static_cast<int>(TT_JOB), kNestingJob));

  panel->SetTicketIdList({4, 5});
  panel->GetTicketIdList(ids);
  EXPECT_EQ(ids, (std::vector<int>{4, 5}));
  panel->SetTicket(TT_JOB, kPlainJob);
  EXPECT_EQ(panel->GetJobKind(), 1);
  // The type is no job here, yet the id is still looked up as a job id, which gives kind 0 for -1.
  panel->SetTicket(TT_WORKFLOW, -1);
  EXPECT_EQ(panel->GetJobKind(), 0) << "an invalid id";
}

TEST_F(PanelBase, EndChangeTurnsChangeHandlingOnThroughItsEvent) {
  uitest::TestFrame frame;
  auto* const panel = new BarePanel(frame.Panel());
  // Stays 0 unless the parent sees the event, which would carry the panel's id 4711.
  int seenId = 0;
  frame.Panel()->Bind(wxEVT_PROPERTIES_PANEL_CHANGE_DONE, [&](wxCommandEvent& e) { seenId = e.GetId(); });
  EXPECT_TRUE(panel->CanHandleChange());
  // Must turn the flag off first, or EndChange would have nothing visible to restore.
  panel->BeginChange();
  EXPECT_FALSE(panel->CanHandleChange());
  panel->EndChange();
  EXPECT_TRUE(panel->CanHandleChange());
  EXPECT_EQ(seenId, 0) << "the panel's own handler takes the event";
}

// What a choice holds: its entries, the selection and the client data as ids.
std::string Describe(wxChoice* choice) {
  // Two entries with ids read "x=5,y=6 sel 0". An empty choice gives " sel -1" with a leading
  // space, as nothing stands before the suffix.
  std::string out;
  for (unsigned i = 0; i < choice->GetCount(); ++i) {
    if (i) out += ",";
    out += choice->GetString(i).utf8_string();
    // Ids are printed only when present, so the text also shows whether a helper stored client
    // data.
    if (choice->HasClientUntypedData())
      out += "=" + std::to_string(static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(i))));
  }
  return out + " sel " + std::to_string(choice->GetSelection());
}

wxArrayString Names(std::initializer_list<const char*> names) {
  wxArrayString out;
  for (const char* name : names) out.Add(name);
  return out;
}

wxVector<int> Ids(std::initializer_list<int> ids) {
  wxVector<int> out;
  for (int id : ids) out.push_back(id);
  return out;
}

// A mapper whose answers are easy to predict: "x" gives 1 and "yyy" gives 3.
int LengthOf(const wxString& name) { return static_cast<int>(name.length()); }

TEST_F(PanelBase, ChoiceHelpers) {
  // Fixes the text behind the key, so the cases can expect "Keine" and also offer it as an
  // existing name.
  Translate("kNone", "Keine");
  uitest::TestFrame frame;
  using P = SubPropertiesPanelBase;
  // A case works on a choice filled with a, b and c. The text it returns is put in front of
  // Describe's, so one expected string checks both the answer and the resulting state.
  struct Case {
    const char* name;
    std::function<std::string(wxChoice*)> act;  // returns what the helper answered, if anything
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"keep: the old index at the new count selects 0",
       [](wxChoice* c) {
         // Index 2 is just past the end of two new entries, which tests the bound itself: 2 < 2
         // fails and 0 is taken.
         c->SetSelection(2);
         P::FillChoiceKeepSelection(c, Names({"x", "y"}), Ids({}), "");
         return "";
       },
       "x,y sel 0"},
      {"keep: the old index within the new count stays",
       [](wxChoice* c) {
         // Three names and three ids match, so the ids are stored, and index 1 still exists.
         c->SetSelection(1);
         P::FillChoiceKeepSelection(c, Names({"x", "y", "z"}), Ids({7, 8, 9}), "");
         return "";
       },
       "x=7,y=8,z=9 sel 1"},
      {"keep: select wins over the old index",
       [](wxChoice* c) {
         c->SetSelection(0);
         // Two names with one id: the id is dropped, and the entries appear without "=".
         P::FillChoiceKeepSelection(c, Names({"x", "y"}), Ids({7}), "y");
         return "";
       },
       "x,y sel 1"},
      {"keep: no names empties the choice",
       [](wxChoice* c) {
         // The wanted text was in the old list, but an emptied choice has nothing to select.
         P::FillChoiceKeepSelection(c, wxArrayString(), Ids({}), "a");
         return "";
       },
       " sel -1"},
      {"mapper: no names keeps entries and selection",
       [](wxChoice* c) {
         // Selecting an entry first shows that the early return keeps the selection as well as the
         // entries.
         c->SetSelection(1);
         P::FillChoiceWithMapper(c, wxArrayString(), "", LengthOf);
         return "";
       },
       "a,b,c sel 1"},
      {"mapper: its answers become the ids",
       [](wxChoice* c) {
         P::FillChoiceWithMapper(c, Names({"x", "yyy"}), "yyy", LengthOf);
         return "";
       },
       "x=1,yyy=3 sel 1"},
      {"ids: three names and two ids leave it empty",
       [](wxChoice* c) {
         // The old entries must be gone too: the choice is cleared before the lengths are
         // compared.
         P::FillChoiceWithIds(c, {"x", "y", "z"}, {1, 2});
         return "";
       },
       " sel -1"},
      {"ids: equal counts select the first",
       [](wxChoice* c) {
         P::FillChoiceWithIds(c, {"x", "y"}, {5, 6});
         return "";
       },
       "x=5,y=6 sel 0"},
      {"none: added first, selecting nothing",
       [](wxChoice* c) {
         // The selection of -1 shows that this helper, unlike FillChoice, leaves the choosing to
         // its caller.
         P::FillChoiceWithNone(c, Names({"x"}), true);
         return "";
       },
       "Keine,x sel -1"},
      {"none: not added twice",
       [](wxChoice* c) {
         // The existing entry keeps its place at the end and is not moved to the front.
         P::FillChoiceWithNone(c, Names({"x", "Keine"}), true);
         return "";
       },
       "x,Keine sel -1"},
      {"plain: selects the first",
       [](wxChoice* c) {
         P::FillChoice(c, {"x", "y"});
         return "";
       },
       "x,y sel 0"},
      {"by id: found",
       [](wxChoice* c) {
         P::FillChoiceWithIds(c, {"x", "y"}, {5, 6});
         // Filling selected index 0, so ending at 1 is the work of this call.
         P::SelectChoiceById(c, 6);
         return "";
       },
       "x=5,y=6 sel 1"},
      {"by id: not found changes nothing",
       [](wxChoice* c) {
         P::FillChoiceWithIds(c, {"x", "y"}, {5, 6});
         // Moves off the default, otherwise an unwanted fallback to the first entry would go
         // unnoticed.
         c->SetSelection(1);
         P::SelectChoiceById(c, 9);
         return "";
       },
       "x=5,y=6 sel 1"},
      {"by id or first: found",
       [](wxChoice* c) {
         P::FillChoiceWithIds(c, {"x", "y"}, {5, 6});
         int selected = 0;
         // Printed as found/selected, so "1/6" means found, with id 6 reported.
         const bool found = P::SelectChoiceByIdOrFirst(c, 6, &selected);
         return std::to_string(found) + "/" + std::to_string(selected) + " ";
       },
       "1/6 x=5,y=6 sel 1"},
      {"by id or first: not found takes the first",
       [](wxChoice* c) {
         P::FillChoiceWithIds(c, {"x", "y"}, {5, 6});
         // Starts at index 1, so ending at 0 proves the fallback. The reported id is 5, that of
         // the first entry, and not the 9 asked for.
         c->SetSelection(1);
         int selected = 0;
         const bool found = P::SelectChoiceByIdOrFirst(c, 9, &selected);
         return std::to_string(found) + "/" + std::to_string(selected) + " ";
       },
       "0/5 x=5,y=6 sel 0"},
      {"by id or first: an empty choice reports -1",
       [](wxChoice* c) {
         c->Clear();
         // Starts at 0, so the expected -1 shows that the result is written even for an empty
         // choice. The double space in the expected text is one from the answer and one from
         // Describe.
         int selected = 0;
         const bool found = P::SelectChoiceByIdOrFirst(c, 9, &selected);
         return std::to_string(found) + "/" + std::to_string(selected) + " ";
       },
       "0/-1  sel -1"},
      {"by string: no match takes the first",
       [](wxChoice* c) {
         c->SetSelection(2);
         // The capital letter misses "b", because the comparison respects case. The answer is
         // still 1, since an entry was selected.
         return std::to_string(P::SelectChoiceByString(c, "B")) + " ";
       },
       "1 a,b,c sel 0"},
      {"by string: a match",
       [](wxChoice* c) { return std::to_string(P::SelectChoiceByString(c, "c")) + " "; }, "1 a,b,c sel 2"},
      {"by string: an empty choice",
       [](wxChoice* c) {
         c->Clear();
         return std::to_string(P::SelectChoiceByString(c, "a")) + " ";
       },
       "0  sel -1"},
  };
  for (const Case& c : cases) {
    // A new choice per case keeps entries, ids and selection from leaking into the next one.
    auto* const choice = new wxChoice(frame.Panel(), wxID_ANY);
    for (const char* entry : {"a", "b", "c"}) choice->Append(entry);
    const std::string answer = c.act(choice);
    // The case name is added to the message because a failure inside the loop would otherwise not
    // tell which case it was.
    EXPECT_EQ(answer + Describe(choice), c.expected) << c.name;
    choice->Destroy();
  }
}

TEST_F(PanelBase, LockingDisablesTheTreeButLeavesAChildlessPanelEnabled) {
  uitest::TestFrame frame;
  auto* const bare = new BarePanel(frame.Panel());
  // The flag and the window state part ways here: the panel counts as locked while the window
  // itself stays enabled.
  bare->LockPanel();
  EXPECT_TRUE(bare->IsPanelLocked());
  EXPECT_TRUE(bare->IsEnabled()) << "the tree walk stops at a panel without children";

  auto* const panel = new BarePanel(frame.Panel());
  // The field sits one level below a child, so disabling it takes the recursion and not just a
  // loop over direct children.
  auto* const inner = new wxPanel(panel);
  auto* const field = new wxTextCtrl(inner, wxID_ANY);
  panel->LockPanel();
  EXPECT_FALSE(panel->IsEnabled());
  // IsThisEnabled reads the window's own flag. IsEnabled would be false anyway under a disabled
  // parent and would prove nothing about the walk.
  EXPECT_FALSE(inner->IsThisEnabled());
  EXPECT_FALSE(field->IsThisEnabled());
  panel->UnlockPanel();
  EXPECT_FALSE(panel->IsPanelLocked());
  // IsEnabled also takes the parents into account, so this one check covers the field, the inner
  // panel and the panel.
  EXPECT_TRUE(field->IsEnabled());
}

TEST_F(PanelBase, AClickFocusesTheFirstEnabledLabelElseTheLastChild) {
  uitest::TestFrame frame;
  // The frame has to be on screen, because the second half looks at the real keyboard focus.
  frame.Show();
  auto* const panel = new BarePanel(frame.Panel());
  // Creation order is what the panel searches in: a disabled label, a field, then an enabled
  // label. The first must be passed over for being disabled and the second for being no label.
  auto* const disabled = new FocusLabel(panel, "Off:");
  disabled->Disable();
  auto* const field = new wxTextCtrl(panel, wxID_ANY);
  auto* const label = new FocusLabel(panel, "On:");
  uitest::SendMouse(panel, wxEVT_LEFT_DOWN);
  EXPECT_TRUE(label->focused);
  EXPECT_FALSE(disabled->focused);
  (void)field;

  // With nothing but fields the search runs to the end and keeps the last child.
  auto* const fields = new BarePanel(frame.Panel());
  new wxTextCtrl(fields, wxID_ANY);
  auto* const last = new wxTextCtrl(fields, wxID_ANY);
  uitest::SendMouse(fields, wxEVT_LEFT_DOWN);
  // The focus may arrive only after some events have been handled, so the test waits up to a
  // second for it.
  EXPECT_TRUE(uitest::PumpUntil([&] { return wxWindow::FindFocus() == last; }, 1000))
      << "without a label the last child takes the focus";
}

TEST_F(PanelBase, WheelTurnsOverAPanelScrollThePageAndStopAtTheTop) {
  SetDefaultLayout();
  Open();
  Load();
  RecordingPanel* const panel = m_manager->Panel("layout");
  // Makes the content taller than the view; without that the bar would have nowhere to scroll.
  panel->SetMinSize(wxSize(-1, 1500));
  m_manager->LayoutPage()->GetFoldPanelBar()->RequestLayout();
  // The layout is only requested above, so events must run before the scroll range is right.
  uitest::Pump();
  CFoldPanelBar* const bar = m_manager->LayoutPage()->GetFoldPanelBar();
  const auto top = [bar] { return bar->GetViewStart().y; };
  // The panel answers a wheel turn by queueing a scroll event, so the view moves only during the
  // Pump at the end.
  const auto turn = [panel](int rotation) {
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = rotation;
    wheel.m_wheelDelta = 120;
    wheel.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(wheel);
    uitest::Pump();
  };
  turn(-120);
  turn(-120);
  // Two turns down at 5 scroll units each, starting from 0.
  EXPECT_EQ(top(), 10);
  turn(0);
  EXPECT_EQ(top(), 5) << "a rotation of 0 scrolls up";
  // From 5 the first turn reaches 0, and the second would give -5 but is held at 0.
  turn(120);
  turn(120);
  EXPECT_EQ(top(), 0) << "not above the top";
}

}  // namespace
}  // namespace framework_test
