// The special settings page's shared operations at their edges: option choices, the output
// optimisation, resolutions, the ink-order and media-source rules, the calibration marks, the
// visual corrections and the calibration values a preset takes over.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpecialPrinters.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_test {
namespace {

// These ids lie outside 201 to 203, which SetUp already uses, so adding the printers in a test
// leaves the common ones as they are.
constexpr int kEdgePrinter = 205;
constexpr int kInkOrderPrinter = 204;
constexpr int kCalibration = 77;

// Tests of single page operations, called directly on a page that has already been refreshed once.
// Ticket values are seeded before the login; later changes go through the adapters.
class SpecialShared : public SpecialPrinters {
 protected:
  // The preset's calibration: a linearisation of its media group found by its path.
  void GiveCalibration(int preset) {
    // A group number derived from the preset, 1102 for preset 202. The group lists the calibration
    // and both tickets carry the same path, and all of these are needed for the page to find it.
    // Call it before the login.
    const int group = 900 + preset;
    SetInt(TT_MEDIAPRESET, preset, "MediaPreset/Model/GroupID", group);
    SetNumbers<int>(TT_PAPERPROFILES, group, "Paper/Profiles/Id", {kCalibration});
    SetText(TT_LINEARIZATION, kCalibration, "Output/Prn/Linearization/BPLPath", "lin/test.bpl");
    SetText(TT_MEDIAPRESET, preset, "Output/Prn/Linearization/BPLPath", "lin/test.bpl");
  }
};

// Runs one fill function through its edges: no entries, a value that occurs twice, and a value
// that does not occur. The printer's option has the values 7, 7 and 8.
TEST_F(SpecialShared, OptionChoicesTakeTheLastEntryOfTheValueAndOneTextForInkedImageInverse) {
  Translate("Inked image inverse", "Negativ");
  AddPrinter(kEdgePrinter, 500, 1, {{509, "Edge entries", 0, {{"First", 7}, {"INKED IMAGE INVERSE", 7}, {"Last", 8}}}});
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kEdgePrinter);
  wxChoice* const choice = page->GetForm()->m_outputTrayChoice;
  // The refresh in ShowPage may have filled the choice already, and the counts below start from an
  // empty one.
  choice->Clear();
  // With a count of 0 nothing is added and nothing is selected, even though a value is asked for.
  page->FillPrinterOptionChoice(0, 0, choice, 7);
  EXPECT_EQ(choice->GetCount(), 0u);
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  page->FillPrinterOptionChoice(3, 0, choice, 7);
  ASSERT_EQ(choice->GetCount(), 3u);
  // Both index 0 and index 1 hold 7, and the later one wins.
  EXPECT_EQ(choice->GetSelection(), 1);
  // The entry is in capitals but the dictionary key is not, so this text is matched regardless of
  // case.
  EXPECT_EQ(choice->GetString(1), "Negativ");
  choice->Clear();
  page->FillPrinterOptionChoice(3, 0, choice, 42);
  EXPECT_EQ(choice->GetSelection(), 0) << "no entry of the value: the first";
}

// Stored 0 and 1 are swapped against their positions: 1 is the first entry and 0 the second. From
// 2 on value and index agree, and a value beyond the list, such as 7, selects the last entry.
TEST_F(SpecialShared, OutputOptimisationSelectsByTheStoredAntialiasing) {
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  wxChoice* const choice = page->GetForm()->m_outputOptimizationModeChoice;
  const struct {
    int stored;
    int index;
  } cases[] = {{1, 0}, {0, 1}, {2, 2}, {3, 3}, {7, 3}};
  for (const auto& c : cases) {
    QorvikMediaSpecialSettingsAdapter(kRollPrinter).SetIntByKey("Output/Prn/Specific/Antialiasing", c.stored);
    // Called again on the same choice for each case; the count must stay at 4, so it replaces the
    // entries and does not add to them.
    page->FillOutputOptimizationChoice(choice);
    ASSERT_EQ(choice->GetCount(), 4u);
    EXPECT_EQ(choice->GetSelection(), c.index) << c.stored;
  }
}

// A static function on plain lists, so no server or page is needed. Both axes are rounded before
// they are compared: 600.4 becomes 600 and matches index 1, and 299.5 with 300.49 becomes 300 by
// 300.
TEST(SpecialResolutions, TheIndexMatchesRoundedResolutionsElseTheFirst) {
  const std::vector<double> xs{300, 600}, ys{300, 600};
  EXPECT_EQ(DeviceSpecialProperties::FindResolutionIndex(600.4, 600, xs, ys), 1);
  EXPECT_EQ(DeviceSpecialProperties::FindResolutionIndex(299.5, 300.49, xs, ys), 0);
  // No match also gives 0, as do empty lists, so a caller cannot tell a miss from a match of the
  // first entry and must check for an empty list before using the index.
  EXPECT_EQ(DeviceSpecialProperties::FindResolutionIndex(1200, 1200, xs, ys), 0);
  EXPECT_EQ(DeviceSpecialProperties::FindResolutionIndex(600, 600, {}, {}), 0);
}

// Order 4 enables white alone, 5 clear alone and 8 all three layers. The table names entries by
// position, so it has to follow the order in which the printer lists them.
TEST_F(SpecialShared, TheInkOrderEnablesTheLayersItPrints) {
  AddPrinter(kInkOrderPrinter, 500, 1, {{510, "Ink order", 4, {{"White first", 4}, {"All", 8}, {"Clear", 5}}}});
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kInkOrderPrinter);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  ASSERT_TRUE(f.m_inkUsageInkOrderChoice->IsShown());
  const struct {
    int index;  // of the entries above
    bool cmyk;
    bool white;
    bool clear;
  } cases[] = {{0, false, true, false}, {1, true, true, true}, {2, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // SetSelection raises no event in wxWidgets, so the choice event is sent by hand to run the
    // page's handler.
    f.m_inkUsageInkOrderChoice->SetSelection(c.index);
    wxCommandEvent changed(wxEVT_CHOICE, f.m_inkUsageInkOrderChoice->GetId());
    f.m_inkUsageInkOrderChoice->GetEventHandler()->ProcessEvent(changed);
    // The handler stores the entry's value and not its position: index 1 stores 8.
    EXPECT_EQ(QorvikMediaSpecialSettingsAdapter(kInkOrderPrinter).GetIntByKey("Output/Prn/Specific/InkUsage/Order", -1),
              DeviceSpecialProperties::GetOptionValue(f.m_inkUsageInkOrderChoice));
    EXPECT_EQ(f.m_cmykPassesPassesSpin->IsEnabled(), c.cmyk);
    EXPECT_EQ(f.m_whitePrintModeChoice->IsEnabled(), c.white);
    EXPECT_EQ(f.m_whiteControlStrip2Check->IsEnabled(), c.white);
    EXPECT_EQ(f.m_clearMatteModeChoice->IsEnabled(), c.clear);
  }
  // White on, white print mode 3: its passes and coverage are off, the rest of white stays on.
  f.m_inkUsageInkOrderChoice->SetSelection(0);
  // Mode 3 is added by hand because this printer declares no white print modes. Selecting index 0
  // relies on the choice being empty before.
  f.m_whitePrintModeChoice->Append("off", new ChoiceItemData(3));
  f.m_whitePrintModeChoice->SetSelection(0);
  // No event was raised for the two selections, so the rules are applied by a direct call.
  page->UpdateInkOrderDependencies();
  EXPECT_FALSE(f.m_whitePassesSpin->IsEnabled());
  EXPECT_FALSE(f.m_whiteCoverageUnitLabel->IsEnabled());
  EXPECT_TRUE(f.m_whiteSpreadChokeSpin->IsEnabled());
  EXPECT_TRUE(f.m_whiteTitleLabel->IsEnabled());
}

// Sources -1 and 18 leave cutting editable, 12 and 1 lock it. In this order the choice goes from
// locked to editable and back, so both directions are tested on one page.
TEST_F(SpecialShared, TheMediaSourceDecidesWhetherCuttingIsEditable) {
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  wxChoice* const cutting = page->GetForm()->m_cuttingModeChoice;
  ASSERT_TRUE(cutting->IsShown());
  for (const auto& [source, enabled] : {std::pair{12, false}, std::pair{-1, true}, std::pair{18, true}, std::pair{1, false}}) {
    QorvikMediaSpecialSettingsAdapter(kRollPrinter).SetIntByKey("Output/Prn/Specific/MediaSource", source);
    page->UpdateCuttingByMediaSource();
    EXPECT_EQ(cutting->IsEnabled(), enabled) << source;
  }
}

// Only the forward slash separates folders: data/vcc/fine.vcc becomes fine.vcc, while a name with
// backslashes stays whole. The entry put in beforehand shows that names are appended and the array
// is not cleared.
TEST_F(SpecialShared, VisualCorrectionNamesAreTheEntriesAfterTheirLastSlash) {
  SetTexts(TT_SYSTEM, 1, "System/Linearisation/Visual", {"data/vcc/fine.vcc", "a\\b\\c.vcc", "plain.vcc"});
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kBarePrinter);
  wxArrayString names;
  names.Add("kept");
  page->GetVisualCorrectionFileNames(names);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "kept");
  EXPECT_EQ(names[1], "fine.vcc");
  EXPECT_EQ(names[2], "a\\b\\c.vcc");
  EXPECT_EQ(names[3], "plain.vcc");
}

// The printer declares keys and value types as parallel lists: 1 is a number, 2 a text, 3 a list
// of numbers and 4 a list of texts. Each key is read from the calibration by its type and written
// to the preset under the same key.
TEST_F(SpecialShared, ThePresetTakesOverTheCalibrationValuesThePrinterDeclares) {
  GiveCalibration(kRollPrinter);
  SetDouble(TT_LINEARIZATION, kCalibration, "Output/Ink/Limit", 87.5);
  SetText(TT_LINEARIZATION, kCalibration, "Output/Ink/Name", "Deep");
  SetNumbers<double>(TT_LINEARIZATION, kCalibration, "Output/Ink/Curve", {0.5, 1.5});
  SetTexts(TT_LINEARIZATION, kCalibration, "Output/Ink/Channels", {"C", "M"});
  const std::vector<std::string> keys{"Output/Ink/Limit", "Output/Ink/Name", "Output/Ink/Curve", "Output/Ink/Channels",
                                      "Output/Ink/Absent", "Output/Ink/Other"};
  SetTexts(TT_PRINTEROPTIONS, kRollPrinter, "Output/Prn/BPL/AdditionalValues/Key", keys);
  // Absent is declared as a number list but has no value in the calibration, and Other has the
  // unknown type 9.
  SetNumbers<int>(TT_PRINTEROPTIONS, kRollPrinter, "Output/Prn/BPL/AdditionalValues/ValueType", {1, 2, 3, 4, 3, 9});
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  // Drops whatever showing the page may have written, so the values found below come from the
  // explicit copy.
  BasePropertyAdapter().DiscardAllChanges();
  // Still true although two of the six keys are left out; a skipped key does not make the copy
  // fail.
  ASSERT_TRUE(page->CopyCalibrationAdditionalValues());
  QorvikMediaSpecialSettingsAdapter preset(kRollPrinter);
  EXPECT_DOUBLE_EQ(preset.GetDoubleByKey("Output/Ink/Limit", 0), 87.5);
  EXPECT_EQ(preset.GetStringByKey("Output/Ink/Name", ""), "Deep");
  std::vector<double> curve;
  BasePropertyAdapter().GetDoubleArray(TT_MEDIAPRESET, kRollPrinter, "Output/Ink/Curve", curve);
  EXPECT_EQ(curve, (std::vector<double>{0.5, 1.5}));
  std::vector<wxString> channels;
  BasePropertyAdapter().GetStringArray(TT_MEDIAPRESET, kRollPrinter, "Output/Ink/Channels", channels);
  EXPECT_EQ(channels, (std::vector<wxString>{"C", "M"}));
  EXPECT_EQ(preset.GetDoubleByKey("Output/Ink/Absent", -1), -1) << "a list that cannot be read is not written";
  EXPECT_EQ(preset.GetDoubleByKey("Output/Ink/Other", -1), -1) << "unknown value types are skipped";
}

// Three keys against two types: the copy stops before its first write, even though the first pair,
// Limit with type 1, would be valid on its own.
TEST_F(SpecialShared, DeclarationListsOfDifferentLengthsCopyNothing) {
  GiveCalibration(kRollPrinter);
  SetDouble(TT_LINEARIZATION, kCalibration, "Output/Ink/Limit", 87.5);
  SetTexts(TT_PRINTEROPTIONS, kRollPrinter, "Output/Prn/BPL/AdditionalValues/Key",
           {"Output/Ink/Limit", "Output/Ink/Name", "Output/Ink/Curve"});
  SetNumbers<int>(TT_PRINTEROPTIONS, kRollPrinter, "Output/Prn/BPL/AdditionalValues/ValueType", {1, 2});
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  // Needed for the last check, which would also see changes pending from the page's own refresh.
  BasePropertyAdapter().DiscardAllChanges();
  EXPECT_FALSE(page->CopyCalibrationAdditionalValues());
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kRollPrinter));
}

// The declaration lists match here, so the missing calibration is the only reason for the false
// result. A preset without one also counts as not differing.
TEST_F(SpecialShared, WithoutCalibrationNothingIsCopiedAndNothingDiffers) {
  SetTexts(TT_PRINTEROPTIONS, kRollPrinter, "Output/Prn/BPL/AdditionalValues/Key", {"Output/Ink/Limit"});
  SetNumbers<int>(TT_PRINTEROPTIONS, kRollPrinter, "Output/Prn/BPL/AdditionalValues/ValueType", {1});
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  EXPECT_FALSE(page->CopyCalibrationAdditionalValues());
  EXPECT_FALSE(page->DiffersFromCalibration(0));
}

// 720.4 and 719.6 both round to 720, so the first entry, 720 x 720, gets no mark, while 720 x 1440
// differs in its second value and does.
TEST_F(SpecialShared, TheResolutionMarkComparesRoundedCalibrationValues) {
  GiveCalibration(kRollPrinter);
  SetDouble(TT_LINEARIZATION, kCalibration, "Output/Prn/Printer/ResolutionX", 720.4);
  SetDouble(TT_LINEARIZATION, kCalibration, "Output/Prn/Printer/ResolutionY", 719.6);
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // The print-mode rows as their own refresh would leave them.
  for (wxWindow* w : std::vector<wxWindow*>{f.m_printModeResolutionChoice, f.m_printModeMediaTypeChoice}) w->Show();
  // Each entry carries its resolution as numbers beside the text. The indexes used below rely on
  // the choice being empty until now.
  f.m_printModeResolutionChoice->Append("720 x 720", new ChoiceItemData(0, 720, 720));
  f.m_printModeResolutionChoice->Append("720 x 1440", new ChoiceItemData(0, 720, 1440));
  f.m_printModeMediaTypeChoice->Append("Paper");
  f.m_printModeMediaTypeChoice->SetSelection(0);
  for (const auto& [index, marked] : {std::pair{0, false}, std::pair{1, true}}) {
    f.m_printModeResolutionChoice->SetSelection(index);
    // Called by hand because the selection raises no event; it has to clear a mark as well as set
    // one.
    page->UpdateCalibrationMismatchMarks();
    EXPECT_EQ(f.m_printModeResolutionMarkButton->IsShown(), marked) << index;
    EXPECT_FALSE(f.m_printModeMediaTypeMarkButton->IsShown()) << "a calibration without media type marks nothing";
  }
}

}  // namespace
}  // namespace special_test
