// The special settings page after a refresh: which rows each printer shows and what they hold.
#include <set>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "DeliveredEnglish.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpecialPrinters.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_test {
namespace {

// Adds the windows of a sizer and, by recursion, of its nested sizers, since GetChildren lists
// only direct items. Spacers add nothing. The set is added to and not cleared, and the sizer must
// not be null.
void CollectWindows(wxSizer* sizer, std::set<wxWindow*>& out) {
  for (wxSizerItem* item : sizer->GetChildren()) {
    if (item->IsWindow()) out.insert(item->GetWindow());
    if (item->IsSizer()) CollectWindows(item->GetSizer(), out);
  }
}

// Looks at the direct children and at their own shown flag, which says nothing about whether they
// are scrolled into view. Windows that share an id fall together into one entry.
std::set<int> ShownIds(const CQorvik_SpecialPage_5_0& form) {
  std::set<int> ids;
  for (wxWindow* child : form.GetChildren())
    if (child->IsShown()) ids.insert(child->GetId());
  return ids;
}

class SpecialRefresh : public SpecialPrinters {};

// Takes the expected windows from the section's sizer and compares every child of the form with
// that set, so a new row that stays visible for a printer without options fails here without a
// change to the test.
TEST_F(SpecialRefresh, APrinterWithoutOptionsShowsOnlyTheNoOptionsSection) {
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kBarePrinter);
  CQorvik_SpecialPage_5_0& f = *page->GetForm();
  std::set<wxWindow*> noOptions;
  CollectWindows(f.m_noOptionsSectionSizer, noOptions);
  // Guards the loop below: with an empty set, a form that hides everything would pass.
  ASSERT_TRUE(noOptions.count(f.m_noOptionsMessageLabel));
  for (wxWindow* child : f.GetChildren()) {
    SCOPED_TRACE(child->GetId());
    // Works both ways: a window of the section must be shown, and one outside it must be hidden.
    EXPECT_EQ(child->IsShown(), noOptions.count(child) > 0) << child->GetLabel();
  }
  EXPECT_TRUE(page->AreControlsReady());
}

TEST_F(SpecialRefresh, TheRollPrinterShowsItsRowsWithTranslatedEntriesAndDefaults) {
  // Translations and ticket values are set before the login and the page, so the first refresh
  // already finds them.
  Translate("Tray 2", "Fach 2");
  Translate("Paper suction", "Saugkraft");
  SetInt(TT_MEDIAPRESET, kRollPrinter, "Output/Prn/Specific/NoMargin", 1);
  SetInt(TT_OUTPUTDEVICE, kRollPrinter, "Port/Type", 512);
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  const CQorvik_SpecialPage_5_0& f = *page->GetForm();

  EXPECT_FALSE(f.m_noOptionsMessageLabel->IsShown());
  for (wxWindow* shown : std::vector<wxWindow*>{
           f.m_patchHeadControlBarCheck, f.m_rtlPreviewCreateGifPreviewsCheck, f.m_cuttingModeChoice,
           f.m_paperSuctionChoice, f.m_outputTrayChoice, f.m_duplexModeChoice, f.m_duplexHorizontalAdjustSpin,
           f.m_dryerModeChoice, f.m_rollTapeText, f.m_rollTapeMediaTypeChoice, f.m_contourCutModeChoice,
           f.m_printPositionReturnAfterPrintCheck, f.m_outputOptimizationModeChoice, f.m_warmUpButton,
           f.m_printSpeedSpin}) {
    // Each of these belongs to an option the printer declares or to its general rows. An entry
    // list is not required: contour cutting and warm up are declared without entries and still
    // show.
    EXPECT_TRUE(shown->IsShown()) << shown->GetId();
  }
  for (wxWindow* hidden : std::vector<wxWindow*>{
           f.m_cuttingMethodChoice, f.m_cuttingVerticalLineCheck, f.m_paperOptimizedPassmaskCheck,
           f.m_duplexVerticalAdjustSpin, f.m_dryerTimeSpin, f.m_borderlessCheck, f.m_calibIntervalIntervalChoice,
           f.m_calibrateButton, f.m_printPositionReturnAfterCutCheck, f.m_printPositionCutMarksCheck,
           f.m_l25500CutterCheck, f.m_autoCorrectionModeChoice, f.m_inkUsageInkOrderChoice}) {
    EXPECT_FALSE(hidden->IsShown()) << hidden->GetId();
  }

  // Unset stored values give way to the option's default.
  EXPECT_EQ(f.m_outputTrayChoice->GetStringSelection(), "Fach 2");
  // The tray's default is 2, the value of the entry Tray 2, so selection goes by the entry's value
  // and the text shown is its translation.
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(f.m_outputTrayChoice), 2);
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(f.m_cuttingModeChoice), 2);
  // Default 6 picks Tape B, the second entry; the value 5 of Tape A would be index 0.
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(f.m_rollTapeMediaTypeChoice), 6);
  EXPECT_EQ(f.m_paperSuctionLabel->GetLabel(), "Saugkraft");
  EXPECT_EQ(f.m_printSpeedSpin->GetValue(), 10) << "a stored speed of 0 reads as 10";
  // Borderless: the option's default 1 hides the row, the stored value is still taken.
  EXPECT_TRUE(f.m_borderlessCheck->GetValue());
  // Port type 512 ticks and locks the GIF previews.
  EXPECT_TRUE(f.m_rtlPreviewCreateGifPreviewsCheck->GetValue());
  EXPECT_FALSE(f.m_rtlPreviewCreateGifPreviewsCheck->IsEnabled());
  // An empty roll-and-tape text.
  EXPECT_EQ(f.m_rollTapeText->GetValue(), "<Job_Title>");
  EXPECT_EQ(f.m_rollTapeText->GetToolTipText(), "<Job_Title>");
  // This printer offers a single copies entry, and its value is 1.
  EXPECT_EQ(f.m_rollTapeCopiesChoice->GetCount(), 1u);
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(f.m_rollTapeCopiesChoice), 1);
  // Duplex adjustment 0.0 shows the option's default 9 mm, clamped to the range -5 .. 5 mm.
  EXPECT_EQ(f.m_duplexHorizontalAdjustSpin->GetMin(), -5);
  // The entry holds -50, 50 and a factor of 10, which gives -5 to 5. The default 9 is not divided
  // by the factor; it is above the maximum and ends at 5.
  EXPECT_EQ(f.m_duplexHorizontalAdjustSpin->GetValue(), 5);
  // The option is declared without entries, so these four come from the page and not from the
  // printer.
  EXPECT_EQ(f.m_outputOptimizationModeChoice->GetCount(), 4u);
  EXPECT_TRUE(page->AreControlsReady());
}

TEST_F(SpecialRefresh, PortType256UnlocksTheGifPreviewsAgain) {
  SetInt(TT_OUTPUTDEVICE, kRollPrinter, "Port/Type", 512);
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  wxCheckBox* const gif = page->GetForm()->m_rtlPreviewCreateGifPreviewsCheck;
  // Without the lock in place first, the later check for an enabled box would prove nothing.
  ASSERT_FALSE(gif->IsEnabled());
  // Changes the device while the page stays open; the explicit refresh that follows makes the page
  // read the port type again.
  BasePropertyAdapter().SetIntValue(TT_OUTPUTDEVICE, kRollPrinter, "Port/Type", 256, -1);
  page->UpdateProperties();
  EXPECT_TRUE(gif->IsEnabled());
  EXPECT_FALSE(gif->GetValue()) << "the tick follows the stored setting again";
}

// The index is not the stored number: operation 2 is the second entry, while 1 and 3 both select
// the third. Reordering the entries means changing this table as well.
TEST_F(SpecialRefresh, ContourModeFollowsTheTagOperation) {
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kRollPrinter);
  const wxChoice* const mode = page->GetForm()->m_contourCutModeChoice;
  const struct {
    int operation;
    int index;
  } cases[] = {{0, 0}, {2, 1}, {1, 2}, {3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    QorvikMediaSpecialSettingsAdapter(kRollPrinter).SetIntByKey("Output/PrintTagOperation", c.operation);
    page->UpdateProperties();
    // The same page is refreshed for each case, so a count that stays at 3 shows that refilling
    // does not append to the old entries.
    ASSERT_EQ(mode->GetCount(), 3u);
    EXPECT_EQ(mode->GetSelection(), c.index);
  }
  EXPECT_EQ(mode->GetString(2), "kCutOnly");
}

// The printer declares just the cutter option. Title, defaults button, calibrate button and the
// two phase labels show as well, while rows such as vacuum and airflow need an option of their
// own.
TEST_F(SpecialRefresh, TheL25500ShowsOnlyTheRowsItsOptionsName) {
  LogIn();
  DeviceSpecialProperties* const page = ShowPage(kL25500Printer);
  const CQorvik_SpecialPage_5_0& f = *page->GetForm();
  for (wxWindow* shown : std::vector<wxWindow*>{f.m_l25500TitleLabel, f.m_l25500CutterCheck,
                                                f.m_l25500SetDefaultsButton, f.m_l25500DryingWarmUpLabel,
                                                f.m_l25500CuringCoolDownLabel, f.m_calibrateButton}) {
    EXPECT_TRUE(shown->IsShown()) << shown->GetId();
  }
  for (wxWindow* hidden : std::vector<wxWindow*>{f.m_l25500AutoTrackingCheck, f.m_l25500VacuumSpin,
                                                 f.m_l25500HeatAirflowSpin, f.m_l25500DryingTempSpin,
                                                 f.m_noOptionsMessageLabel}) {
    EXPECT_FALSE(hidden->IsShown()) << hidden->GetId();
  }
  // SetUp gives this printer one media type id; the roll printer has none set, and its calibrate
  // button is hidden.
  EXPECT_TRUE(f.m_calibrateButton->IsEnabled()) << "the printer lists media types";
  EXPECT_TRUE(f.m_l25500SetDefaultsButton->IsEnabled());
}

TEST_F(SpecialRefresh, Screenshot) {
  // Must live until the end of the test and be loaded before the pages are made, since the widths
  // below are measured with these texts.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  LogIn();
  for (const auto& [preset, name] : {std::pair{kRollPrinter, "SpecialRefreshRollPrinter"},
                                     std::pair{kBarePrinter, "SpecialRefreshBarePrinter"}}) {
    // ShowPage replaces the frame of the round before, so a page pointer must not be kept across
    // rounds.
    DeviceSpecialProperties* const page = ShowPage(preset, wxSize(700, 900));
    // Lets the window paint before its picture is taken.
    uitest::PumpPaints(m_frame->Frame(), 2);
    const std::string path = uitest::SaveCapture(m_frame->Frame(), name);
    EXPECT_FALSE(path.empty());
    EXPECT_FALSE(ShownIds(*page->GetForm()).empty());
    for (wxWindow* child : page->GetForm()->GetChildren())
      if (child->IsShown() && (dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxButton*>(child))) {
        // A control narrower than its best size would cut off its label. Only check boxes and
        // buttons are measured, and only their width.
        EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << child->GetId() << " " << child->GetLabel();
      }
  }
}

}  // namespace
}  // namespace special_test
