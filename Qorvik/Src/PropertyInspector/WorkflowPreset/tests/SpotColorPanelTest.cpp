// The spot-colour section on the Colour page of a workflow, over the seeded simulated server.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/TicketUpdateList.h"
#include "Color/QorvikSpotColorProperties.h"
#include "Color/Qorvik_SpotColor_7_0.h"
#include "ColourPageFixture.h"

namespace colour_page_test {
namespace {

constexpr const char* kInputHandling = "Workflow/OGasSpotcolor";
constexpr const char* kIntent = "CMM/RenderIntentSpotColor";
constexpr const char* kTable = "Workflow/SpotColorTable";
constexpr const char* kPriority = "Workflow/SearchPriority";
constexpr const char* kSortMode = "Workflow/SpotColorSortMode";
constexpr const char* kSpeed = "CMM/SpotColorSpeedMode";
constexpr const char* kReplace = "Workflow/ReplaceSpotAction";
// The order is cyan, magenta, yellow, black and matches the indices of the form's m_cmyk fields,
// so kReplacement[1] is the key behind m_cmyk[1].
constexpr const char* kReplacement[4] = {
    "Workflow/DefaultSpotColorValue/Cyan", "Workflow/DefaultSpotColorValue/Magenta",
    "Workflow/DefaultSpotColorValue/Yellow", "Workflow/DefaultSpotColorValue/Black"};
const wxColour kGrey(192, 192, 192);
// Expected after ticking the box or pressing the reset button. It differs from what
// CmykToSwatchColour gives for the same inks: 0, 50, 100, 0 converts to 255, 127, 0.
const wxColour kDefaultSwatch(255, 128, 64);

std::string Path(const char* table) { return std::string("$(SPOTCOLORTABLE)/") + table; }

class SpotColor : public ColourPageFixture {
 protected:
  void OpenSection() { Open({kSpotSection}, TT_WORKFLOW, kWorkflow, wxSize(470, 640)); }
  CQorvik_SpotColor_7_0& Form() const { return *Spot()->GetForm(); }
  std::vector<std::string> Priorities() const {
    std::vector<std::string> shown;
    for (const wxChoice* choice : Form().m_priority) shown.push_back(choice->GetStringSelection().utf8_string());
    return shown;
  }
  // Reads the four keys rather than the text fields, so a test sees what was stored and not just
  // what is displayed.
  std::vector<int> Replacement() const {
    std::vector<int> values;
    for (const char* key : kReplacement) values.push_back(IntOf(key));
    return values;
  }
  // Uses the panel's own conversion, so tests that compare with it check which inks were used. The
  // formula itself is pinned by separate numbers in the SpotColorSwatch test.
  static wxColour Swatch(int c, int m, int y, int k) {
    const auto rgb = QorvikSpotColorProperties::CmykToSwatchColour(c, m, y, k);
    return wxColour(rgb[0], rgb[1], rgb[2]);
  }
};

// Each channel is 255 times the share left by its ink times the share left by black, with the
// fraction cut off. For 10, 20, 30, 40 red is 255 * 0.9 * 0.6 = 137.7, giving 137; green is 122.4,
// giving 122; blue is 107.1, giving 107.
TEST(SpotColorSwatch, TheReplacementColourMixesEachInkWithBlack) {
  using Rgb = std::array<int, 3>;
  EXPECT_EQ(QorvikSpotColorProperties::CmykToSwatchColour(0, 50, 100, 0), (Rgb{255, 127, 0}));
  EXPECT_EQ(QorvikSpotColorProperties::CmykToSwatchColour(10, 20, 30, 40), (Rgb{137, 122, 107}));
  EXPECT_EQ(QorvikSpotColorProperties::CmykToSwatchColour(100, 0, 0, 0), (Rgb{0, 255, 255}));
  EXPECT_EQ(QorvikSpotColorProperties::CmykToSwatchColour(0, 0, 0, 100), (Rgb{0, 0, 0}));
}

// ---- the search order

struct OrderCase {
  std::vector<int> stored;  // empty: "Workflow/SearchPriority" absent
  int sortMode;             // kMissing: absent
  std::vector<std::string> shown;
};

class SpotColorOrderShown : public SpotColor, public testing::WithParamInterface<OrderCase> {};

TEST_P(SpotColorOrderShown, ThePositionsShowTheStoredOrTheDerivedOrderAndNoneBeyondIt) {
  const OrderCase& c = GetParam();
  if (!c.stored.empty()) SetNumbers<int>(TT_WORKFLOW, kWorkflow, kPriority, c.stored);
  if (c.sortMode != kMissing) SetInt(TT_WORKFLOW, kWorkflow, kSortMode, c.sortMode);
  OpenSection();
  // Entry positions are not the stored numbers. The key holds -1 for "(none)", 1 for Internal, 2
  // for Lab, 3 for CMYK and 0 for the source file, which is nevertheless the last entry.
  EXPECT_EQ(Entries(Form().m_priority[0]),
            (std::vector<std::string>{"(none)", "Internal", "Lab", "CMYK", "Source file"}));
  EXPECT_EQ(Priorities(), c.shown);
  // A derived order is only displayed; opening the section must not store it.
  EXPECT_FALSE(IsPending(kPriority));
}
// Without a stored order the sort mode decides which source leads: CMYK when it is absent, Lab for
// 4 and Internal for 1. A stored order takes precedence over the mode, so {3} with mode 2 shows
// CMYK alone and leaves the other positions at "(none)".
INSTANTIATE_TEST_SUITE_P(
    Orders, SpotColorOrderShown,
    testing::Values(OrderCase{{}, kMissing, {"CMYK", "Lab", "Internal", "Source file"}},
                    OrderCase{{}, 4, {"Lab", "CMYK", "Internal", "Source file"}},
                    OrderCase{{}, 1, {"Internal", "Lab", "CMYK", "Source file"}},
                    OrderCase{{2, 0, 1}, kMissing, {"Lab", "Source file", "Internal", "(none)"}},
                    OrderCase{{3}, 2, {"CMYK", "(none)", "(none)", "(none)"}}));

struct PriorityCase {
  std::vector<int> stored;  // empty: derived (3, 2, 1, 0)
  int position;             // 0 to 3
  const char* picked;
  std::vector<int> written;  // empty: nothing written
  std::vector<std::string> shown;
};

class SpotColorPriority : public SpotColor, public testing::WithParamInterface<PriorityCase> {};

// A source may stand in one position only, so picking it again elsewhere clears its former place
// to -1 instead of swapping the two. Picking what a position already shows writes nothing.
TEST_P(SpotColorPriority, ASourceTakesOnePositionAndAChoicePastTheOrderPadsItWithNone) {
  const PriorityCase& c = GetParam();
  if (!c.stored.empty()) SetNumbers<int>(TT_WORKFLOW, kWorkflow, kPriority, c.stored);
  OpenSection();
  ASSERT_TRUE(uitest::PickChoice(Form().m_priority[c.position], c.picked));
  EXPECT_EQ(IsPending(kPriority), !c.written.empty());
  if (!c.written.empty()) {
    EXPECT_EQ(IntsOf(kPriority), c.written);
  }
  EXPECT_EQ(Priorities(), c.shown);
}
// In the first case the derived order 3, 2, 1, 0 gets CMYK at position 2: position 0 gives it up
// and the whole order -1, 2, 3, 0 is stored, not just the changed place. With 1, 2 stored, CMYK at
// position 3 leaves a gap at position 2, which is filled with -1. Picking "(none)" at position 2
// of that short order changes nothing, so it is not lengthened.
INSTANTIATE_TEST_SUITE_P(
    Choices, SpotColorPriority,
    testing::Values(
        PriorityCase{{}, 2, "CMYK", {-1, 2, 3, 0}, {"(none)", "Lab", "CMYK", "Source file"}},
        PriorityCase{{}, 1, "Lab", {}, {"CMYK", "Lab", "Internal", "Source file"}},
        PriorityCase{{2, 0, 1}, 3, "CMYK", {2, 0, 1, 3}, {"Lab", "Source file", "Internal", "CMYK"}},
        PriorityCase{{2, 0, 1}, 3, "Lab", {-1, 0, 1, 2}, {"(none)", "Source file", "Internal", "Lab"}},
        PriorityCase{{1, 2}, 3, "CMYK", {1, 2, -1, 3}, {"Internal", "Lab", "(none)", "CMYK"}},
        PriorityCase{{1, 2}, 2, "(none)", {}, {"Internal", "Lab", "(none)", "(none)"}}));

// ---- the choices

struct ChoiceCase {
  int inputHandling;  // kMissing: absent
  int intent;
  const char* inputShown;
  const char* intentShown;
};

class SpotColorChoices : public SpotColor, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(SpotColorChoices, InputHandlingAndIntentShowTheStoredValues) {
  const ChoiceCase& c = GetParam();
  if (c.inputHandling != kMissing) SetInt(TT_WORKFLOW, kWorkflow, kInputHandling, c.inputHandling);
  if (c.intent != kMissing) SetInt(TT_WORKFLOW, kWorkflow, kIntent, c.intent);
  OpenSection();
  EXPECT_EQ(Form().m_inputHandling->GetStringSelection(), c.inputShown);
  EXPECT_EQ(Form().m_intent->GetStringSelection(), c.intentShown);
}
// Stored numbers without an entry of their own still need a selection. Input handling 7 falls back
// to "Automatic", as a missing key does, and intent 5 shows as "Relative colorimetric", just like
// 1.
INSTANTIATE_TEST_SUITE_P(
    Values, SpotColorChoices,
    testing::Values(ChoiceCase{kMissing, kMissing, "Automatic", "Absolute colorimetric"},
                    ChoiceCase{1, 1, "Always CMYK", "Relative colorimetric"},
                    ChoiceCase{2, 5, "Always multicolour", "Relative colorimetric"},
                    ChoiceCase{7, 3, "Automatic", "Absolute colorimetric"}));

TEST_F(SpotColor, PickedChoicesAreStoredAsPendingChanges) {
  OpenSection();
  EXPECT_EQ(Entries(Form().m_intent), (std::vector<std::string>{"Absolute colorimetric", "Relative colorimetric"}));
  ASSERT_TRUE(uitest::PickChoice(Form().m_inputHandling, "Always multicolour"));
  EXPECT_EQ(IntOf(kInputHandling), 2);
  ASSERT_TRUE(uitest::PickChoice(Form().m_intent, "Relative colorimetric"));
  // The intent is stored by its own number, not by its place in the list: the second entry writes
  // 1 and the first writes 3.
  EXPECT_EQ(IntOf(kIntent), 1);
  ASSERT_TRUE(uitest::PickChoice(Form().m_intent, "Absolute colorimetric"));
  EXPECT_EQ(IntOf(kIntent), 3);
  // Picks stay in the pending-change list, so the server must still report the key as absent.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, kInputHandling), "<none>") << "nothing reaches the server";
}

class SpotColorFeature14 : public SpotColor, public testing::WithParamInterface<bool> {};

TEST_P(SpotColorFeature14, TheHandlingChoiceExistsOnlyWhereTheServerOffersIt) {
  const bool offered = GetParam();
  // The replacement list leaves out 14, the feature that the handling choice depends on. It has to
  // be set before the section opens.
  if (!offered) SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", {1, 2, 5, 9, 12});
  SetInt(TT_WORKFLOW, kWorkflow, kSpeed, 2);
  OpenSection();
  EXPECT_EQ(Form().m_handling->IsShown(), offered);
  EXPECT_EQ(Form().m_handlingLabel->IsShown(), offered);
  if (offered) {
    EXPECT_EQ(Entries(Form().m_handling), (std::vector<std::string>{"Automatic", "Proof", "Production"}));
    EXPECT_EQ(Form().m_handling->GetStringSelection(), "Production");
    ASSERT_TRUE(uitest::PickChoice(Form().m_handling, "Proof"));
    EXPECT_EQ(IntOf(kSpeed), 1);
  } else {
    // With the choice hidden, its stored 2 must survive. Changing other controls checks that the
    // panel does not write the hidden value along with theirs.
    ASSERT_TRUE(uitest::PickChoice(Form().m_inputHandling, "Always CMYK"));
    uitest::ToggleCheckBox(Form().m_replaceUnknown);
    EXPECT_FALSE(IsPending(kSpeed));
  }
}
INSTANTIATE_TEST_SUITE_P(WithAndWithout, SpotColorFeature14, testing::Bool());

// ---- the library

struct LibraryCase {
  std::string stored;  // empty: absent
  const char* shown;
};

class SpotColorLibrary : public SpotColor, public testing::WithParamInterface<LibraryCase> {};

// Only the table's name is compared, without regard to case, so "hks k.BCT" selects the HKS entry.
// A table that the server does not list shows as "(none)", and loading must not clear the key
// because of that.
TEST_P(SpotColorLibrary, TheStoredTableShowsByItsNameIgnoringCaseOrAsNone) {
  const LibraryCase& c = GetParam();
  if (!c.stored.empty()) SetText(TT_WORKFLOW, kWorkflow, kTable, c.stored);
  OpenSection();
  EXPECT_EQ(Entries(Form().m_library), (std::vector<std::string>{"(none)", kTablePantone, kTableHks}));
  EXPECT_EQ(Form().m_library->GetStringSelection(), c.shown);
  EXPECT_FALSE(IsPending(kTable));
}
INSTANTIATE_TEST_SUITE_P(Tables, SpotColorLibrary,
                         testing::Values(LibraryCase{"", "(none)"}, LibraryCase{Path(kTableHks), kTableHks},
                                         LibraryCase{"$(SPOTCOLORTABLE)/hks k.BCT", kTableHks},
                                         LibraryCase{Path("Gone.bct"), "(none)"}));

TEST_F(SpotColor, APickedLibraryStoresItsFullPathAndNoneAnEmptyText) {
  OpenSection();
  ASSERT_TRUE(uitest::PickChoice(Form().m_library, kTablePantone));
  EXPECT_EQ(TextOf(kTable), Path(kTablePantone));
  ASSERT_TRUE(uitest::PickChoice(Form().m_library, "(none)"));
  // The start value differs from an empty text, so the checks below tell a pending empty text from
  // no pending change at all.
  wxString pending = "<none>";
  EXPECT_EQ(GetTicketUpdateList()->GetString(TT_WORKFLOW, kWorkflow, kTable, pending, -1),
            TICKET_UPDATE_LIST::kDelivered);
  EXPECT_EQ(pending, "");
}

struct TableListCase {
  std::string stored;  // empty: absent
  std::vector<std::string> offered;
  const char* shown;
  const char* onServer;
};

class SpotColorTableList : public SpotColor, public testing::WithParamInterface<TableListCase> {};

// The list changes while the section is open. A table that has left the list is cleared on the
// server itself, one still listed is kept, and a workflow without a table gets nothing stored even
// if a listed one is shown for it.
TEST_P(SpotColorTableList, AChangedServerListDropsAMissingTableOnTheServerAtOnce) {
  const TableListCase& c = GetParam();
  if (!c.stored.empty()) SetText(TT_WORKFLOW, kWorkflow, kTable, c.stored);
  OpenSection();
  std::vector<std::string> paths, expected{"(none)"};
  for (const std::string& table : c.offered) {
    paths.push_back(Path(table.c_str()));
    expected.push_back(table);
  }
  SetTexts(TT_SYSTEM, 1, "System/SpotcolorTable", paths);
  // The new list reaches the panel through events, so the test pumps until the entries match
  // before it looks at the selection. The write back to the server is awaited in the same way.
  ASSERT_TRUE(uitest::PumpUntil([&] { return Entries(Form().m_library) == expected; }));
  EXPECT_EQ(Form().m_library->GetStringSelection(), c.shown);
  EXPECT_TRUE(uitest::PumpUntil([&] { return ServerValue(TT_WORKFLOW, kWorkflow, kTable) == c.onServer; }))
      << ServerValue(TT_WORKFLOW, kWorkflow, kTable);
  EXPECT_FALSE(IsPending(kTable)) << "the table is dropped on the server, not as a pending change";
}
INSTANTIATE_TEST_SUITE_P(
    Lists, SpotColorTableList,
    testing::Values(TableListCase{Path(kTableHks), {kTablePantone}, "(none)", "''"},
                    TableListCase{Path(kTableHks), {kTableHks, "New.bct"}, kTableHks, "'$(SPOTCOLORTABLE)/HKS K.bct'"},
                    // Without a table of its own the workflow looks for the one named after it.
                    TableListCase{"", {kTablePantone, kTableOwn}, kTableOwn, "<none>"},
                    TableListCase{"", {kTablePantone}, "(none)", "<none>"}));

// ---- unknown spot colours

TEST_F(SpotColor, TickingAndUntickingStoreTheDefaultReplacementColour) {
  // A magenta value that differs from the default shows that ticking the box replaces all four
  // inks and does not just fill in missing ones.
  SetInt(TT_WORKFLOW, kWorkflow, kReplacement[1], 70);
  OpenSection();
  ASSERT_FALSE(Form().m_replaceUnknown->GetValue());
  EXPECT_EQ(Spot()->GetSwatchColour(), kGrey);
  EXPECT_FALSE(Form().m_cmyk[0]->IsEnabled());
  EXPECT_FALSE(Form().m_reset->IsEnabled());
  // The box governs only the ink fields and the reset button; the library choice stays usable
  // without it.
  EXPECT_TRUE(Form().m_library->IsEnabled());
  uitest::ToggleCheckBox(Form().m_replaceUnknown);
  EXPECT_EQ(IntOf(kReplace), 1);
  EXPECT_EQ(Replacement(), (std::vector<int>{0, 50, 100, 0}));
  EXPECT_EQ(Spot()->GetSwatchColour(), kDefaultSwatch);
  EXPECT_EQ(Form().m_swatch->GetBackgroundColour(), kDefaultSwatch);
  EXPECT_TRUE(Form().m_cmyk[3]->IsEnabled());
  EXPECT_TRUE(Form().m_reset->IsEnabled());
  // The typed 40 must not outlast the untick: clearing the box stores 0, 50, 100, 0 again along
  // with action 0, and the swatch turns grey.
  uitest::TypeText(Form().m_cmyk[2], "40");
  uitest::ToggleCheckBox(Form().m_replaceUnknown);
  EXPECT_EQ(IntOf(kReplace), 0);
  EXPECT_EQ(Replacement(), (std::vector<int>{0, 50, 100, 0}));
  EXPECT_EQ(Spot()->GetSwatchColour(), kGrey);
  EXPECT_FALSE(Form().m_cmyk[1]->IsEnabled());
}

TEST_F(SpotColor, ATypedPercentageAboveHundredIsCutAndTheSwatchFollowsTheFields) {
  SetInt(TT_WORKFLOW, kWorkflow, kReplace, 1);
  SetInt(TT_WORKFLOW, kWorkflow, kReplacement[0], 10);
  SetInt(TT_WORKFLOW, kWorkflow, kReplacement[1], 20);
  SetInt(TT_WORKFLOW, kWorkflow, kReplacement[2], 30);
  SetInt(TT_WORKFLOW, kWorkflow, kReplacement[3], 40);
  OpenSection();
  EXPECT_TRUE(Form().m_replaceUnknown->GetValue());
  EXPECT_EQ(Form().m_cmyk[3]->GetValue(), "40");
  // With the box already ticked at loading, the swatch is computed from the stored inks.
  EXPECT_EQ(Spot()->GetSwatchColour(), Swatch(10, 20, 30, 40));
  EXPECT_TRUE(Form().m_cmyk[0]->IsEnabled());
  // The limit applies to the field and the key together: 150 appears as 100 and is stored as 100,
  // and the swatch is computed from the limited value.
  uitest::TypeText(Form().m_cmyk[1], "150");
  EXPECT_EQ(Form().m_cmyk[1]->GetValue(), "100");
  EXPECT_EQ(IntOf(kReplacement[1]), 100);
  EXPECT_EQ(Spot()->GetSwatchColour(), Swatch(10, 100, 30, 40));
  EXPECT_FALSE(IsPending(kReplacement[0])) << "only the field that changed is stored";
  // Unlike typing, the reset button writes all four inks, including the three that had no pending
  // change.
  uitest::SendButtonClick(Form().m_reset);
  EXPECT_EQ(Replacement(), (std::vector<int>{0, 50, 100, 0}));
  EXPECT_EQ(Form().m_cmyk[2]->GetValue(), "100");
  EXPECT_EQ(Spot()->GetSwatchColour(), kDefaultSwatch);
}

// ---- the picture

TEST_F(SpotColor, SpotColorPanelScreenshot) {
  SetText(TT_WORKFLOW, kWorkflow, kTable, Path(kTableHks));
  SetInt(TT_WORKFLOW, kWorkflow, kReplace, 1);
  SetNumbers<int>(TT_WORKFLOW, kWorkflow, kPriority, {2, 0, 1});
  OpenSection();
  // The frame has to be painted before it is captured, otherwise the picture could lack controls
  // that are still waiting to be drawn.
  ASSERT_TRUE(uitest::PumpPaints(m_frame->Frame()));
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "SpotColorPanel").empty());
  // The swatch is painted in the replacement colour (0, 50, 100, 0).
  const wxImage image = uitest::Capture(Form().m_swatch);
  ASSERT_TRUE(image.IsOk());
  // Two pixels are left out on each side so that the swatch's edge does not count as a wrong
  // colour. No ink values are seeded in this test, yet the area must match the conversion of 0,
  // 50, 100, 0.
  const wxRect inner(2, 2, image.GetWidth() - 4, image.GetHeight() - 4);
  EXPECT_EQ(uitest::CountPixelsUnlike(image, inner, Swatch(0, 50, 100, 0)), 0);
}

}  // namespace
}  // namespace colour_page_test
