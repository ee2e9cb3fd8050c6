// The colour verification sections of a workflow's Verify page: reference data and tolerance
// presets offered for a strip's chart, the preset copied into the ticket, the criteria tree,
// the label switches, the caption box, colour management and the server's preset notifications.
#include <clocale>
#include <string>
#include <tuple>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/stattext.h>

#include "CustomControl/Button.h"
#include "CustomControl/FlatButton.h"
#include "DeleteCustomPresetDlg/DeleteCustomPreset.h"
#include "HelperClass/UnitConverter.h"
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"
#include "TreeListView/CTreelistctrl.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListItem.h"
#include "Verify/CriteriaTree.h"
#include "Verify/QorvikQualityControlStripProperties.h"
#include "Verify/QorvikQualityVerifierProperties.h"
#include "Verify/QorvikVerifier4_0.h"
#include "ShippedTextsOnly.h"
#include "VerifyPageFixture.h"

namespace verify_page_test {
namespace {

// These numbers are ticket id and PresetID at once, and the tests compare them with
// Workflow/Verify/ComparisonMethod. SetUp adds kPlain first; tests that expect the server's first
// preset rely on that order.
constexpr int kPlain = 501;
constexpr int kEditable = 502;
constexpr int kPsdSideBySide = 503;
constexpr int kPsdSpot = 504;
constexpr int kContractSpot = 505;
constexpr int kMediaWedge = 506;
constexpr int kWedgeOnly = 507;
constexpr int kHidden = 508;

// The exact wording matters. kMediaWedge is added without any flag and the two spot colour presets
// carry the same flag as kWedgeOnly, so apart from the id just the name can set them apart. Keep
// the quotation marks inside the names.
const char* const kPlainName = "Plain tolerances";
const char* const kEditableName = "My tolerances";
const char* const kPsdName = "Fogra PSD 2016 Side-by-Side";
const char* const kPsdSpotName = "Fogra PSD 2016 Spot Colors";
const char* const kContractSpotName = "ISO 12647-7:2016 Contract Proof \"Spot Color\"";
const char* const kMediaWedgeName = "ISO 12647-8:2021 Validation Print \"Media Wedge\"";
const char* const kWedgeOnlyName = "Wedge tolerances";
const char* const kPsdChart = "Ugra Fogra-MediaWedge V3.0a (i1Pro3).tif";

// Spreads one criterion over the three PSD classes, so two criteria give a list of six names,
// ordered A, B, C within each criterion.
std::vector<std::string> PsdNames(const std::string& criterion) {
  return {criterion + " A", criterion + " B", criterion + " C"};
}

// Puts a fixed set of presets and one workflow in place before each test. A test adjusts that
// data, calls Open to build the page, and then works on the controls or changes ticket keys. Rows
// are addressed by their criteria number, not by their position on screen.
class VerifierPanel : public VerifyPageFixture {
 protected:
  void SetUp() override {
    // The override replaces the base version, so the base has to be called explicitly, and before
    // the helpers below are used.
    VerifyPageFixture::SetUp();
    // The two presets differ in DeltaEMethode so that a test can tell which one was copied: 3 is
    // displayed as Delta E 94 and 4 as Delta E 2000.
    AddPreset(kPlain, kPlainName, {{"DeltaEMethode", 3}});
    AddPreset(kEditable, kEditableName, {{"DeltaEMethode", 4}, {"Editable", 1}, {"UserCreated", 1}});
    AddPreset(kPsdSideBySide, kPsdName, {{"FograPSDPreset", 1}});
    // The three PSD lists are parallel and share one index. Entries 0 to 2 are the averages for A,
    // B and C with limits 3, 4, 5 and flag 1; entries 3 to 5 are the maxima with 6, 7, 8 and flag
    // 2.
    std::vector<std::string> psdNames = PsdNames("PSD Average all patches");
    for (const auto& name : PsdNames("PSD Maximum all patches")) psdNames.push_back(name);
    SetTexts(TT_VERIFIERPRESET, kPsdSideBySide, "Values/PSDName", psdNames);
    SetNumbers<double>(TT_VERIFIERPRESET, kPsdSideBySide, "Values/PSDPreset", {3, 4, 5, 6, 7, 8});
    SetNumbers<int>(TT_VERIFIERPRESET, kPsdSideBySide, "Values/UsedForPSDResult", {1, 1, 1, 2, 2, 2});
    AddPreset(kPsdSpot, kPsdSpotName, {{"UsedForDynamicWedge", 1}});
    AddPreset(kContractSpot, kContractSpotName, {{"UsedForDynamicWedge", 1}});
    AddPreset(kMediaWedge, kMediaWedgeName, {});
    AddPreset(kWedgeOnly, kWedgeOnlyName, {{"UsedForDynamicWedge", 1}});
    AddPreset(kHidden, "Hidden tolerances", {{"ShowInClient", 0}});
    SetInt(TT_WORKFLOW, kWorkflow, "CMM/Active", 1);
    // Strip 1 gets a chart and strip 2 gets none here. Tests that need an active second strip have
    // to add Footer/ControlstripFile2 themselves.
    SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile", std::string("$(CONTROLSTRIP)/") + kDtp70);
    // A bit field: 1 stands for strip 1 and 2 for strip 2, so this value switches on strip 1
    // alone.
    SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/Active", 1);
    SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", kPlain);
    // The displayed texts differ from their keys, if only in letter case, so a control that showed
    // the raw key would fail the comparison. The plain preset is translated too, which separates
    // its stored name from the entry in the choice.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"k_Client_QorvikVerifyControlStrip1", "Verify strip 1"},
             {"k_Client_QorvikVerifyControlStrip2", "Verify strip 2"},
             {"Characterization data", "Reference data"},
             {"k_Client_TargetTolerancePreset", "Tolerance preset"},
             {"Delta E Format:", "Delta E formula:"},
             {"kPrintLabelAfterVerification", "Print a label after verification"},
             {"kPrintIfVerificationPassed", "Only when the verification passed"},
             {"Generate from reference profile", "From the reference profile"},
             {"Open Measurement File", "Measurement file..."},
             {"Not applicable", "(not applicable)"},
             {"dE 94", "Delta E 94"},
             {"dE 2000", "Delta E 2000"},
             {"Normative", "decides"},
             {"Informative", "informs"},
             {"Off", "off"},
             {"Criteria", "Criterion"},
             {"k_Client_Tolerance", "Tolerance"},
             {"Status", "State"},
             {"General dE limits", "General limits"},
             {"k_Client_Spot_Color_Delta_Limits", "Spot colour limits"},
             {"k_Client_BLACK_WHITE_POINT_DIFF", "Black and white point"},
             {"kPeakAllPatches", "Peak of all patches"},
             {"kPaperWhite", "Paper white"},
             {"S_Average outer gamut patches", "Average of outer gamut"},
             {"S_Maximum for 95% of patches", "Maximum of 95 % of patches"},
             {"kAverageCMYK", "Average of CMYK"},
             {kPlainName, "Plain (translated)"}})
      Translate(key, text);
  }
  // A preset shown in the client with 27 values: index i holds 1 + i / 4, 2 decimals; the
  // NPDC indices 15 to 20 have no value; statuses 1, index 6 informative, index 4 off, 8 none.
  void AddPreset(int id, const char* name, const std::vector<std::pair<std::string, int>>& ints) {
    SetText(TT_VERIFIERPRESET, id, "Name", name);
    SetInt(TT_VERIFIERPRESET, id, "PresetID", id);
    SetInt(TT_VERIFIERPRESET, id, "ShowInClient", 1);
    // Written after the defaults so that a caller's entry wins: the hidden preset turns
    // ShowInClient from 1 back to 0 this way.
    for (const auto& [key, value] : ints) SetInt(TT_VERIFIERPRESET, id, key, value);
    std::vector<double> values;
    std::vector<int> flags;
    for (int i = 0; i < 27; ++i) {
      // A different number for each index that has a value shows which index a cell was filled
      // from: index 5 gives 1 + 5 / 4 = 2.25 and index 26 gives 7.5. The -1 marks an index without
      // a value.
      values.push_back(i >= 15 && i <= 20 ? -1 : 1 + i / 4.0);
      flags.push_back(i == 6 ? 2 : i == 4 ? 0 : i == 8 ? -1 : 1);
    }
    // The three lists are read by the same index, so they must keep the same length of 27.
    SetNumbers<double>(TT_VERIFIERPRESET, id, "Values/Preset", values);
    SetNumbers<int>(TT_VERIFIERPRESET, id, "Values/UsedForResult", flags);
    SetNumbers<int>(TT_VERIFIERPRESET, id, "Values/DecimalPlaces", std::vector<int>(27, 2));
  }
  void Open(int workflow = kWorkflow) {
    // The order of the makers fixes the panel indices: 0 is the strips' section, 1 and 2 are the
    // verification sections. Strip() and the tests that fold panel 0 depend on it.
    VerifyPageFixture::Open({MakeStrips, MakeStrip1, MakeStrip2}, workflow, wxSize(620, 1000));
  }
  QorvikQualityVerifierProperties* Strip(int strip) const {
    // The strip number can be used as panel index without an offset because the strips' section
    // takes index 0.
    return PanelAs<QorvikQualityVerifierProperties>(static_cast<size_t>(strip));
  }
  CQorvikVerifier4_0* Form(int strip = 1) const { return Strip(strip)->GetForm(); }
  ADVCTRLS::CVerifierTreelistctrl* Tree(int strip = 1) const { return Form(strip)->m_tree; }
  // Uses at() so that a row number missing from the map throws and fails the test, instead of
  // handing an invalid item to the tree.
  wxTreeItemId Row(int row, int strip = 1) const { return Strip(strip)->GetRowMap().at(row); }
  std::string Cell(int row, int column, int strip = 1) const {
    // Column 0 is the criterion, 1 the tolerance and 2 the status. The text is converted to UTF-8
    // so that it compares with plain literals whatever the current locale is.
    return Tree(strip)->GetItemText(Row(row, strip), column).utf8_string();
  }
  bool Hidden(int row, int strip = 1) const { return Tree(strip)->IsHidden(Row(row, strip)); }
  void SetChart(const std::string& chart, int strip = 1) {
    // Strip 1's key has no number, strip 2's ends in 2. This writes the ticket as a change of this
    // client; callers follow it with Load or uitest::Pump before they look at the controls.
    BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kWorkflow, strip == 1 ? "Footer/ControlstripFile" : "Footer/ControlstripFile2",
                                         "$(CONTROLSTRIP)/" + chart, -1);
  }
};

TEST_F(VerifierPanel, ShowsTheStripsReferenceDataPresetAndCriteria) {
  Open();
  EXPECT_EQ(Strip(1)->GetPanelId(), 2502);
  EXPECT_EQ(Strip(2)->GetPanelId(), 2503);
  EXPECT_EQ(Strip(1)->GetLabel(), "Verify strip 1");
  EXPECT_EQ(Strip(2)->GetLabel(), "Verify strip 2");
  EXPECT_EQ(Form()->GetId(), 1000);
  EXPECT_EQ(Form()->m_chartLabel->GetLabel(), "Reference data");
  EXPECT_EQ(Form()->m_presetLabel->GetLabel(), "Tolerance preset");
  EXPECT_EQ(Form()->m_deltaELabel->GetLabel(), "Delta E formula:");
  EXPECT_EQ(Form()->m_printLabel->GetLabel(), "Print a label after verification");
  EXPECT_FALSE(Form()->m_stopPrinting->IsShown());
  EXPECT_EQ(Form()->m_add->GetToolTipText(), "Add");

  // A verifier chart: the fixed list, with colour management the reference profile entry.
  EXPECT_EQ(Entries(Form()->m_chartChoice),
            (std::vector<std::string>{"(none)", "From the reference profile", "Measurement file..."}));
  EXPECT_EQ(Form()->m_chartChoice->GetStringSelection(), "From the reference profile");
  // Shown presets in the server's order without wedge-only, withheld PSD and media wedge ones.
  EXPECT_EQ(Entries(Form()->m_presetChoice), (std::vector<std::string>{"Plain (translated)", kEditableName}));
  EXPECT_EQ(Form()->m_presetChoice->GetStringSelection(), "Plain (translated)");
  EXPECT_TRUE(m_page->CaptionBox(1)->IsEnabled());
  EXPECT_TRUE(m_page->CaptionBox(1)->GetValue());
  EXPECT_TRUE(Form()->m_presetChoice->IsEnabled());

  // Picking the preset copies it into the ticket; the tree shows it.
  ASSERT_TRUE(Pick(Form()->m_presetChoice, "Plain (translated)"));
  // The picked entry was already selected, so picking has to copy the preset even when the
  // selection does not move.
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod"), kPlain);
  EXPECT_EQ(ValueOf("Workflow/Verify/DeltaEMode"), 3);
  EXPECT_EQ(Form()->m_deltaEValue->GetLabel(), "Delta E 94");
  BasePropertyAdapter adapter;
  // Index 5 holds 1 + 5 / 4 = 2.25. The fallback -9 occurs in none of the preset's lists, so a
  // missing entry cannot pass for a stored one, not even for the -1 that means no value.
  EXPECT_DOUBLE_EQ(adapter.GetDoubleValue(TT_WORKFLOW, kWorkflow, 5, "Remote/Measurement/Values/Preset", -9), 2.25);
  EXPECT_EQ(adapter.GetIntValue(TT_WORKFLOW, kWorkflow, 5, "Remote/Measurement/Values/Decimal", -9), 2);
  EXPECT_EQ(adapter.GetIntValue(TT_WORKFLOW, kWorkflow, 6, "NoPresetSelected/Values/UsedForResult", -9), 2);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Workflow/Verify/DeltaEMode"), "<none>") << "not sent yet";
  // Row number and value index are separate counts: row 9 shows index 5 (2.25) and row 10 shows
  // index 6, whose flag 2 reads as "informs".
  EXPECT_EQ(Cell(9, 0), "Average dE over all patches");
  EXPECT_EQ(Cell(2, 0), "Peak of all patches");
  EXPECT_EQ(Cell(9, 1), "2.25");
  EXPECT_EQ(Cell(10, 2), "informs");
  const treelist::TreeListCtrl* const base = Tree();
  EXPECT_EQ(base->GetColumn(0).GetText(), "Criterion");
  EXPECT_EQ(base->GetColumn(1).GetWidth(), 100);
  EXPECT_EQ(base->GetColumn(2).GetWidth(), 130);
  // Row 8 is a group heading and is set in bold, weight 700; row 9 is a criterion beneath it and
  // must stay lighter.
  EXPECT_EQ(Tree()->GetItemFont(Row(8)).GetNumericWeight(), 700);
  const wxFont criterionFont = Tree()->GetItemFont(Row(9));
  // An item without a font of its own can return an invalid wxFont, which has no weight to ask
  // for. It counts as not bold, and the order of the two conditions keeps the weight from being
  // read in that case.
  EXPECT_TRUE(!criterionFont.IsOk() || criterionFont.GetNumericWeight() < 700);

  // Strip 2 has no chart: its section is off and everything disabled.
  EXPECT_FALSE(m_page->CaptionBox(2)->IsEnabled());
  EXPECT_FALSE(m_page->CaptionBox(2)->GetValue());
  // Held as wxWindow pointers so that choices, buttons, labels and the tree can go through one
  // loop; the control id in the message tells which one failed.
  for (wxWindow* control : std::vector<wxWindow*>{Form(2)->m_chartChoice, Form(2)->m_presetChoice, Form(2)->m_add,
                                                  Form(2)->m_delete, Form(2)->m_chartLabel, Form(2)->m_presetLabel,
                                                  Form(2)->m_deltaEValue, Form(2)->m_tree})
    EXPECT_FALSE(control->IsEnabled()) << control->GetId();
  // The strips' section folded, so that the capture shows the verification section whole.
  m_page->GetFoldPanelBar()->Collapse(m_page->GetFoldPanelBar()->GetFoldPanel(0));
  uitest::Pump();
  uitest::PumpPaints(m_frame->Frame());
  uitest::SaveCapture(m_frame->Frame(), "VerifierPanelScreenshot");
}

// With nothing but the shipped texts: the criteria column holds every row's name whole, and the
// three columns stay inside the tree.
TEST_F(VerifierPanel, CriterionNamesShowWhole) {
  // Must stay alive to the end of the test, as the page reads its texts while it is open. The
  // preset is therefore picked below by its stored name and not as "Plain (translated)".
  const ShippedTextsOnly shipped;
  ASSERT_TRUE(shipped.Loaded());
  Open();
  ASSERT_TRUE(Pick(Form()->m_presetChoice, kPlainName));
  m_page->GetFoldPanelBar()->Collapse(m_page->GetFoldPanelBar()->GetFoldPanel(0));
  uitest::Pump();
  uitest::PumpPaints(m_frame->Frame());
  uitest::SaveCapture(m_frame->Frame(), "VerifierPanelShippedTexts");
  treelist::MainWindow* const rows = Tree()->GetMainWindow();
  const treelist::HeaderWindow* const header = Tree()->GetHeaderWindow();
  const int column = header->GetColumnWidth(0);
  // Runs over the whole criteria list, including rows this preset hides, so that a preset which
  // shows them does not bring up a cut-off name.
  for (int row = 0; row < kCriteriaRowCount; ++row)
    EXPECT_LE(rows->GetItemWidth(0, treelist::ItemOf(Row(row))), column) << "row " << row << ": " << Cell(row, 0);
  // The header is as wide as its columns together, so staying within the client width means that
  // no horizontal scrolling is needed.
  EXPECT_LE(header->GetWidth(), rows->GetClientSize().x) << "nothing to scroll sideways";
}

TEST_F(VerifierPanel, TheTreeKeepsItsOrderHidesEmptyGroupsAndShowsStatuses) {
  Open();
  ASSERT_TRUE(Pick(Form()->m_presetChoice, "Plain (translated)"));
  // Row 42 is displayed between rows 32 and 33.
  const wxTreeItemId chromaticness = Row(31);
  // Walks the siblings in display order. Looking rows up by number would find row 42 wherever it
  // stood, so only this walk can prove its place.
  std::vector<wxTreeItemId> children;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId c = Tree()->GetFirstChild(chromaticness, cookie); c.IsOk();
       c = Tree()->GetNextChild(chromaticness, cookie))
    children.push_back(c);
  ASSERT_EQ(children.size(), 5u);
  EXPECT_EQ(children[0], Row(32));
  EXPECT_EQ(children[1], Row(42));
  EXPECT_EQ(children[2], Row(33));
  // Row 42 takes value index 26: 1 + 26 / 4 = 7.5, written with the preset's two decimals.
  EXPECT_EQ(Cell(42, 1), "7.50");
  EXPECT_FALSE(Hidden(42));

  // A row can be hidden for several reasons: it belongs to PSD presets, has no value, has no
  // status, or its status is off. The status text is independent of that: rows 33 and 37 are
  // hidden for lack of a value and still read "decides". A group such as 36 goes when its criteria
  // have nothing to show, while 8 stays because some of its rows are visible.
  const std::vector<std::tuple<int, bool, std::string>> rows = {
      // row, hidden, status
      {1, true, ""},          // PSD only: no status either
      {2, false, "decides"},  // value index 22
      {4, true, ""},          // black and white point group: all PSD only
      {7, true, ""},
      {13, true, "off"},      // index 4: the result ignores it
      {25, true, ""},         // index 8 has no status
      {16, false, "decides"},
      {36, true, ""},         // NPDC: no values
      {37, true, "decides"},
      {41, true, ""},
      {33, true, "decides"},  // index 15 without value
      {8, false, ""},
  };
  for (const auto& [row, hidden, status] : rows) {
    EXPECT_EQ(Hidden(row), hidden) << row;
    EXPECT_EQ(Cell(row, 2), status) << row;
  }
}

TEST_F(VerifierPanel, ValuesTakeTheLocalesDecimalSeparator) {
  // glibc searches LOCPATH for locales when setlocale is called, so the variable has to be set
  // first.
  setenv("LOCPATH", VT_LOCALE_DIR, 1);
  // setlocale returns null and leaves the locale unchanged if it cannot load the name. Without the
  // assertion the test would go on with a decimal point and fail further down for an unclear
  // reason.
  const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  ASSERT_TRUE(german) << "the de_DE.UTF-8 locale built in " << VT_LOCALE_DIR;
  ASSERT_EQ(GetDecimalSeparator(), ",");
  Open();
  ASSERT_TRUE(Pick(Form()->m_presetChoice, "Plain (translated)"));
  EXPECT_EQ(Cell(9, 1), "2,25");
  // Row 16 takes index 0, which is exactly 1; the trailing zeros show that the number of decimals
  // is kept with the comma too.
  EXPECT_EQ(Cell(16, 1), "1,00");
  // Locale and environment belong to the whole process, so they are put back for the tests that
  // run afterwards.
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
}

// Works on the two free functions directly and needs neither page nor server, hence no fixture.
TEST(CriteriaRows, LayOutNeedsAFullValueMapAndMapsStatusCodes) {
  std::map<int, wxString> values;
  // Keys 0 to 21 make 22 entries, one short of the number the layout accepts.
  for (int index = 0; index < 22; ++index) values[index] = wxString::Format("%d", index);
  wxArrayString rows;
  LayOutCriteriaRowValues(values, rows);
  EXPECT_TRUE(rows.empty()) << "fewer than 23 values";
  // This brings the map to 23 entries although keys 22 to 25 are missing. The layout goes by the
  // number of entries, not by the highest key, and leaves the rows of missing keys empty.
  values[26] = "26";
  LayOutCriteriaRowValues(values, rows);
  ASSERT_EQ(rows.size(), 43u);
  EXPECT_EQ(rows[16], "0");   // cyan: index 0
  EXPECT_EQ(rows[42], "26");
  EXPECT_EQ(rows[1], "");     // index 23 missing
  EXPECT_EQ(rows[0], "");     // a group
  EXPECT_EQ(rows[3], "");     // a spacer
  wxArrayString codes;
  // Besides the three codes that have a text, this covers -1, a text that is no number and an
  // empty one; those three give an empty status, and the output keeps one entry per code.
  for (const char* code : {"1", "2", "0", "-1", "x", ""}) codes.Add(code);
  wxArrayString texts;
  MakeCriteriaStatusTexts(texts, codes);
  // The results are translation keys, which the page tests see as "decides", "informs" and "off".
  // Both sides are vectors so that the test framework can compare and print them.
  EXPECT_EQ(std::vector<wxString>(texts.begin(), texts.end()),
            (std::vector<wxString>{"Normative", "Informative", "Off", "", "", ""}));
}

TEST_F(VerifierPanel, APsdPresetShowsItsClassesAndLocksAdd) {
  // The chart set by SetUp withholds PSD presets, so it has to be replaced before the page opens,
  // or the stored preset would not be among the entries.
  SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile", std::string("$(CONTROLSTRIP)/") + kPsdChart);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", kPsdSideBySide);
  Open();
  EXPECT_EQ(Form()->m_presetChoice->GetStringSelection(), kPsdName);
  ASSERT_TRUE(Pick(Form()->m_presetChoice, kPsdName));
  EXPECT_EQ(ValueOf("Remote/Measurement/PSDPreset"), 1);
  EXPECT_FALSE(Form()->m_add->IsEnabled());
  // SetUp gives the PSD preset no DeltaEMethode, so this formula does not come from a number
  // stored with the preset.
  EXPECT_EQ(Form()->m_deltaEValue->GetLabel(), "Delta E 2000");
  EXPECT_EQ(Tree()->GetTripleValueColumn(), 1);
  const wxTreeItemId first = Tree()->GetFirstVisible(true);
  // Column 1 holds three values per row here, and the first visible row serves as their heading
  // with one letter per class.
  EXPECT_EQ(Tree()->GetItemText(first, 1), "ABC");
  EXPECT_FALSE(Hidden(9)) << "average all patches of the PSD preset";
  // The cell carries the limits of all three classes in one text, so the test searches for class
  // A's average limit, 3, instead of comparing the whole cell.
  EXPECT_NE(Cell(9, 1).find("3"), std::string::npos) << Cell(9, 1);
  ASSERT_TRUE(Pick(Form()->m_presetChoice, kEditableName));
  EXPECT_TRUE(Form()->m_add->IsEnabled());
  // The label reads the same as it did for the PSD preset and would not reveal a missed update;
  // the DeltaEMode of 4 below proves that the new preset was copied.
  EXPECT_EQ(Form()->m_deltaEValue->GetLabel(), "Delta E 2000");
  EXPECT_EQ(ValueOf("Workflow/Verify/DeltaEMode"), 4);
}

// What a strip's chart offers: the reference list and the presets.
TEST_F(VerifierPanel, TheChartDecidesReferenceDataAndPresets) {
  struct Case {
    std::string chart;
    size_t references;          // entries of the reference choice, with colour management
    std::string secondReference;  // entry 3 (after the reference profile entry), or the only one
    bool psdOffered;
    bool mediaWedgeOffered;     // with feature 21
  };
  // The cases come in contrasting groups. The first two charts share one reference list, but the
  // Epson SpectroProofer variant loses the PSD preset. V2.2 has a longer list and no media wedge
  // preset. The last two cover a chart without references of its own and one that is itself a
  // dynamic wedge.
  const std::vector<Case> cases = {
      {kPsdChart, 35, "FOGRA27_MKCheck11.it8", true, true},
      {"Ugra Fogra-MediaWedge V3.0 Epson SpectroProofer.tif", 35, "FOGRA27_MKCheck11.it8", false, true},
      {"Ugra Fogra-MediaWedge V2.2 Something.tif", 49, "FOGRA9_MKCheck10.it8", true, false},
      {"Fogra MediaWedge V3.0 XE 2Z (EPSON SpectroProofer ILS30).tif", 35, "FOGRA27_MKCheck11.it8", false, true},
      {kDtp70, 3, "", false, false},
      {"IDEAlliance ISO 12647-7 Control Wedge 2013 (KX6600).tif", 14,
       "TR006-IDEAlliance ISO 12647-7 CW 2013 GRACoL2006 Coated1 Ref.it8", true, true},
      {"IDEAlliance ISO 12647-7 2009 iSis.tif", 7, "GRACoLCoated1_ISO12647-7_ControlStrip2009_Ref.it8", true, true},
      {"Japan Color Control Strip (KX6600).tif", 4, "JapanColor.it8", false, true},
      {"Some DynamicWedge.jpg", 1, "(not applicable)", false, false},
      {"Other chart.tif", 3, "", false, false},
  };
  // Entered before the page opens and left in place for the whole table, so that a missing media
  // wedge preset in a case is due to the chart and not to the feature.
  BasePropertyAdapter().SetIntValue(TT_SUPPORTEDFEATURE, 2, "Feature/ID", 21, 0);
  Open();
  for (const Case& c : cases) {
    SetChart(c.chart);
    // One page serves all the cases; loading the workflow again refills both choices for the chart
    // just written.
    Load(kWorkflow);
    const std::vector<std::string> references = Entries(Form()->m_chartChoice);
    EXPECT_EQ(references.size(), c.references) << c.chart;
    // With exactly three entries there are just the fixed ones, as in the DTP70 case, and neither
    // branch applies; the count alone is checked.
    if (references.size() > 3) {
      EXPECT_EQ(references[3], c.secondReference) << c.chart;
    } else if (references.size() == 1) {
      EXPECT_EQ(references[0], c.secondReference) << c.chart;
      // The single entry is listed but not selected until the user picks it.
      EXPECT_EQ(Form()->m_chartChoice->GetSelection(), wxNOT_FOUND) << c.chart;
    }
    const std::vector<std::string> presets = Entries(Form()->m_presetChoice);
    // Compares with the stored names, which works because SetUp translates none of the names
    // looked up here; the plain preset would not be found this way.
    const auto has = [&](const char* name) { return std::find(presets.begin(), presets.end(), name) != presets.end(); };
    EXPECT_EQ(has(kPsdName), c.psdOffered) << c.chart;
    EXPECT_EQ(has(kMediaWedgeName), c.mediaWedgeOffered) << c.chart;
    EXPECT_FALSE(has("Hidden tolerances")) << c.chart;
    EXPECT_FALSE(has(kWedgeOnlyName)) << c.chart;
  }
  // A reference list with the GRACoL file selects it when the stored data is not listed.
  SetChart("IDEAlliance ISO 12647-7 2009 iSis.tif");
  BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kWorkflow, "Workflow/Verify/CharacterizationData", "gone.it8", -1);
  Load(kWorkflow);
  EXPECT_EQ(Form()->m_chartChoice->GetStringSelection(), "GRACoLCoated1_ISO12647-7_ControlStrip2009_Ref.it8");

  // Without feature 21 the media wedge preset is never offered.
  BasePropertyAdapter().SetIntValue(TT_SUPPORTEDFEATURE, 2, "Feature/ID", 7, 0);
  // The line above overwrote entry 0, replacing feature 21 with 7. This chart offered the media
  // wedge preset in the table, so its absence now comes from the feature alone.
  SetChart(kPsdChart);
  Load(kWorkflow);
  EXPECT_EQ(Form()->m_presetChoice->FindString(kMediaWedgeName, true), wxNOT_FOUND);
}

TEST_F(VerifierPanel, TheWedgeOffersItsOwnPresetsAndAChartChangePicksTheServersFirst) {
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/UseDynstrip", 1);
  Open();
  // The device narrows the list first: 45 drops the PSD spot preset that 21 offers. Method 2 then
  // drops the contract proof preset as well. The wedge preset with no special name stays in each
  // case, and presets without UsedForDynamicWedge never appear.
  const std::vector<std::tuple<int, int, std::vector<std::string>>> cases = {
      // device, method, presets of strip 1
      {21, 0, {kPsdSpotName, kContractSpotName, kWedgeOnlyName}},
      {45, 0, {kContractSpotName, kWedgeOnlyName}},
      {21, 2, {kWedgeOnlyName}},
  };
  for (const auto& [device, method, presets] : cases) {
    Change("Footer/Dynstrip/DeviceID", device);
    Change("Footer/Dynstrip/DynstripMethod", method);
    Load(kWorkflow);
    EXPECT_EQ(Entries(Form()->m_presetChoice), presets) << device << " " << method;
  }
  EXPECT_EQ(Entries(Form(2)->m_presetChoice), (std::vector<std::string>{"Plain (translated)", kEditableName}))
      << "strip 2 ignores the wedge";

  // A chart changed in this client: the preset choice is refilled and the server's first preset
  // written, even where the choice leaves it out.
  Change("Footer/Dynstrip/UseDynstrip", 0);
  // Any preset other than the server's first would do here; if kPlain were stored already, the
  // reset expected below could not be seen.
  Change("Workflow/Verify/ComparisonMethod", kEditable);
  SetChart(kFogra);
  // The device is 21 already from the last case, so the expectations below rest on the new chart
  // and not on a different device.
  Change("Footer/Dynstrip/DeviceID", 21);
  uitest::Pump();
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod"), kPlain);
  EXPECT_EQ(Entries(Form()->m_chartChoice).size(), 49u) << "the new chart's references";
  EXPECT_TRUE(m_page->CaptionBox(1)->GetValue());
}

TEST_F(VerifierPanel, ChartKeysFromThisClientCountFromTheServerOnlyStepAndRepeat) {
  Open();
  const auto references = [&](int strip) { return Entries(Form(strip)->m_chartChoice).size(); };
  ASSERT_EQ(references(1), 3u);
  // No Load follows this write, unlike in the table of charts: the panel has to react to the
  // changed key by itself while events are pumped.
  BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile",
                                       std::string("$(CONTROLSTRIP)/") + kFogra, -1);
  uitest::Pump();
  EXPECT_EQ(references(1), 49u) << "a change of this client is taken up";
  // A change back to the server's chart keeps the preset.
  Change("Workflow/Verify/ComparisonMethod", kEditable);
  // The chart in the ticket is compared with the server's. Writing the server's own value back is
  // therefore no change, and the editable preset is not replaced by the first one as it would be
  // for a new chart.
  BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile",
                                       std::string("$(CONTROLSTRIP)/") + kDtp70, -1);
  uitest::Pump();
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod"), kEditable);
  EXPECT_EQ(references(1), 49u) << "the server's own chart again is no change";

  // Strip 2 takes up its own key and ignores the wedge method.
  SetChart(kFogra, 2);
  uitest::Pump();
  EXPECT_EQ(references(2), 49u);
  EXPECT_TRUE(m_page->CaptionBox(2)->IsEnabled());
  // 1 for strip 1 combined with 2 for strip 2 gives 3; assigning 2 instead would switch strip 1
  // off.
  EXPECT_EQ(ValueOf("Workflow/Verify/Active"), 3) << "strip 2's bit, strip 1's kept";
  // Not the first preset, so a reset set off by the wedge method on the next line would show.
  Change("Workflow/Verify/ComparisonMethod2", kEditable);
  Change("Footer/Dynstrip/DynstripMethod", 1);
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod2"), kEditable);
}

TEST_F(VerifierPanel, ColourManagementOffTakesTheReferenceProfileAway) {
  Open();
  ASSERT_EQ(Form()->m_chartChoice->GetStringSelection(), "From the reference profile");
  Change("CMM/Active", 0);
  // The selected entry disappears from the list, so the choice falls back to none and the ticket
  // is rewritten to match; otherwise it would still ask for a profile that is no longer used.
  EXPECT_EQ(Form()->m_chartChoice->GetStringSelection(), "(none)");
  EXPECT_EQ(TextOf("Workflow/Verify/CharacterizationData"), "None");
  EXPECT_EQ(ValueOf("Workflow/Verify/MeasurementWorkflow"), 0);
  EXPECT_EQ(Form()->m_chartChoice->FindString("From the reference profile", true), wxNOT_FOUND);
  Change("CMM/Active", 1);
  // The entry returns to its old place, index 1. This looks at the list only and says nothing
  // about the selection.
  EXPECT_EQ(Form()->m_chartChoice->GetString(1), "From the reference profile");

  // For the fixed entries the ticket gets an untranslated text, so it does not depend on the
  // client's language. MeasurementWorkflow is 0 for none, 1 for the reference profile and 3 for a
  // measurement file; 2, checked further down, goes with a listed reference file.
  const std::vector<std::tuple<const char*, std::string, int>> picks = {
      {"From the reference profile", "Generate from reference profile", 1},
      {"Measurement file...", "Open Measurement File", 3},
      {"(none)", "None", 0},
  };
  for (const auto& [entry, stored, workflow] : picks) {
    ASSERT_TRUE(Pick(Form()->m_chartChoice, entry));
    EXPECT_EQ(TextOf("Workflow/Verify/CharacterizationData"), stored);
    EXPECT_EQ(ValueOf("Workflow/Verify/MeasurementWorkflow"), workflow);
  }
  SetChart("IDEAlliance ISO 12647-7 2009 iSis.tif");
  uitest::Pump();
  ASSERT_TRUE(Pick(Form()->m_chartChoice, "SWOPCoated3_ISO12647-7_ControlStrip2009_Ref.it8"));
  EXPECT_EQ(TextOf("Workflow/Verify/CharacterizationData"), "SWOPCoated3_ISO12647-7_ControlStrip2009_Ref.it8");
  EXPECT_EQ(ValueOf("Workflow/Verify/MeasurementWorkflow"), 2);
  SetChart("Some DynamicWedge.jpg");
  uitest::Pump();
  ASSERT_TRUE(Pick(Form()->m_chartChoice, "(not applicable)"));
  // This entry is stored like a listed reference: the text as displayed, together with workflow 2.
  EXPECT_EQ(TextOf("Workflow/Verify/CharacterizationData"), "(not applicable)");
  EXPECT_EQ(ValueOf("Workflow/Verify/MeasurementWorkflow"), 2);
}

TEST_F(VerifierPanel, LabelSwitchesAndTheCaptionBox) {
  // The printer has the second measurement option; the chart is a built-in one.
  SetNumbers<int>(TT_PRINTEROPTIONS, kPrinterOptions, "Output/Prn/Info/Option/ID", {64});
  SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile",
          "$(CONTROLSTRIP)/Varnock Color Verifier Chart Epson SpectroProofer.tif");
  // Both switches start ticked so that unticking the first one visibly clears the second.
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/PrintLabel", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/PrintLabelPassed", 1);
  Open();
  ASSERT_TRUE(Form()->m_printLabel->IsEnabled());
  EXPECT_TRUE(Form()->m_printLabel->GetValue());
  EXPECT_TRUE(Form()->m_printIfPassed->IsEnabled());
  EXPECT_TRUE(Form()->m_printIfPassed->GetValue());
  // The second switch depends on the first: unticking clears its value in the ticket as well as
  // disabling it, so no leftover 1 takes effect later.
  Click(Form()->m_printLabel);
  EXPECT_EQ(ValueOf("Workflow/Verify/PrintLabel"), 0);
  EXPECT_EQ(ValueOf("Workflow/Verify/PrintLabelPassed"), 0);
  EXPECT_FALSE(Form()->m_printIfPassed->IsEnabled());
  EXPECT_FALSE(Form()->m_printIfPassed->GetValue());
  Click(Form()->m_printLabel);
  EXPECT_TRUE(Form()->m_printIfPassed->IsEnabled());
  // The click yields 1, so ticking the first switch again had enabled this one but left it
  // unticked.
  Click(Form()->m_printIfPassed);
  EXPECT_EQ(ValueOf("Workflow/Verify/PrintLabelPassed"), 1);

  // The caption box: strip 1's bit only.
  Change("Workflow/Verify/Active", 2);
  Load(kWorkflow);
  // Starting from strip 2's bit, 2, switching strip 1 on gives 3 and switching it off gives 2
  // again; strip 2's bit is untouched both times.
  Strip(1)->SetActive(true);
  EXPECT_EQ(ValueOf("Workflow/Verify/Active"), 3);
  Strip(1)->SetActive(false);
  EXPECT_EQ(ValueOf("Workflow/Verify/Active"), 2);
  EXPECT_FALSE(Form()->m_presetChoice->IsEnabled());
  EXPECT_FALSE(Form()->m_tree->IsEnabled());
}

TEST_F(VerifierPanel, DeletingTheSelectedPresetSelectsTheFirstAndComparesWithNone) {
  // Strip 1 compares with the editable preset; strip 2 has a chart and no preset of its own,
  // so it shows the first one, which the user made and nothing compares with.
  SetInt(TT_VERIFIERPRESET, kPlain, "UserCreated", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", kEditable);
  SetText(TT_WORKFLOW, kWorkflow, "Footer/ControlstripFile2", std::string("$(CONTROLSTRIP)/") + kFogra);
  Open();
  // Selection and stored preset differ here: the choice shows its first entry although strip 2 has
  // no preset of its own in the ticket.
  ASSERT_EQ(Form(2)->m_presetChoice->GetSelection(), 0);
  ASSERT_EQ(Form(1)->m_presetChoice->GetStringSelection(), kEditableName);
  std::vector<std::string> shown;
  // The handler answers each modal dialog that opens and is entered again while it is still
  // running: clicking delete inside the first dialog brings up the confirmation, which the nested
  // call answers.
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    shown.push_back(dialog.GetName().utf8_string());
    auto* const deletion = dynamic_cast<CDeleteCustomPreset*>(&dialog);
    if (!deletion) return 5100;  // the confirmation
    EXPECT_EQ(dialog.GetName(), "CDeleteCustomMediaView");
    ADVCTRLSNEW::CTreelistctrl* const list = deletion->GetList();
    wxTreeItemIdValue cookie;
    // The dialog lists presets by their stored name, not the translated one, so the row is
    // searched with kPlainName.
    for (wxTreeItemId row = list->GetFirstChild(list->GetRootItem(), cookie); row.IsOk();
         row = list->GetNextChild(list->GetRootItem(), cookie))
      if (list->GetItemText(row, 0) == kPlainName) list->SelectItem(row, wxTreeItemId(), false);
    uitest::SendButtonClick(deletion->GetDeleteButton());
    // The deletion has been started by now, so cancelling just closes the list. The cast is needed
    // because both returns of the lambda must have the same type, and wxID_CANCEL is an
    // enumerator.
    return static_cast<int>(wxID_CANCEL);
  });
  uitest::SendButtonClick(Form(2)->m_delete);
  // The entry disappears only once the deletion has come back from the server, so the test waits
  // up to five seconds; the dialog names recorded on the way help to explain a timeout.
  ASSERT_TRUE(uitest::PumpUntil(
      [&] { return Form(2)->m_presetChoice->FindString("Plain (translated)", true) == wxNOT_FOUND; }, 5000))
      << ::testing::PrintToString(shown);
  EXPECT_EQ(Server().ticketIds(TT_VERIFIERPRESET).front(), kEditable);
  EXPECT_EQ(Form(2)->m_presetChoice->GetSelection(), 0);
  EXPECT_EQ(Form(2)->m_presetChoice->GetStringSelection(), kEditableName);
  // Strip 2 shows the new first preset and has its values copied, as the DeltaEMode2 of 4 proves,
  // yet the stored preset number becomes 0 and not kEditable.
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod2"), 0) << "compares with none";
  EXPECT_EQ(ValueOf("Workflow/Verify/DeltaEMode2"), 4) << "the first preset was copied";
  // Strip 1 did not start the deletion, but its list loses the entry too. Its own preset moves
  // from index 1 to 0 and must stay selected and stored, so the selection has to follow the preset
  // and not the index.
  EXPECT_EQ(Form(1)->m_presetChoice->FindString("Plain (translated)", true), wxNOT_FOUND);
  EXPECT_EQ(Form(1)->m_presetChoice->GetStringSelection(), kEditableName);
  EXPECT_EQ(ValueOf("Workflow/Verify/ComparisonMethod"), kEditable);
}

}  // namespace
}  // namespace verify_page_test
