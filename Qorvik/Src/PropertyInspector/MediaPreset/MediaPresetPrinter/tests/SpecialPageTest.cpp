// The special settings page right after construction, its applicability and its destruction.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/frame.h>
#include <wx/numformatter.h>
#include <wx/valtext.h>

#include "Adapter/TicketTypes.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "DeliveredEnglish.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "HelperClass/UnitConverter.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "PrinterSpecial/SpecialTabOption.h"
#include "SpecialSettingsFixture.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_test {
namespace {

// The keys the page must be listening to. The listening test uses the list twice: a change of each
// one has to reach the live page, and after the page's destruction none may still be registered. A
// key the page starts or stops listening to belongs here as well.
const char* const kPageKeys[] = {
    "Output/Prn/Printer/Model", "Output/Prn/Linearization/BPLPath", "Output/Prn/Specific/MediaSource",
    "Output/Quality/Name", "Output/Prn/Specific/White/Mode", "Output/WhiteInkPreset/Name",
    "Output/Prn/Media/Spec/TypeName", "Output/Prn/Media/Spec/TypeID", "Output/Prn/Printer/ResolutionX",
    "Output/Prn/Printer/ResolutionY", "Output/Prn/Specific/PrintQuality", "Output/Prn/Specific/PrintQualityName",
    "Port/Status/RequestResult", "Output/Prn/Config/Constrain/ErrorDescription", "Port/Type",
    "Output/Prn/Info/CustomGui/Sup/Label", "Port/Status/Reload/PrintModeSettings"};

// Texts in list order, so comparisons against the result check the order of the entries as well as
// their wording.
std::vector<wxString> Entries(const wxChoice* choice) {
  std::vector<wxString> entries;
  for (unsigned i = 0; i < choice->GetCount(); ++i) entries.push_back(choice->GetString(i));
  return entries;
}

// Counts the item data the choices free.
struct CountedItemData : ChoiceItemData {
  // The counter is held by reference and raised in the destructor, so it has to outlive the choice
  // that owns the entry. A count equal to the number of appended entries means that each was freed
  // once; a lower one means a leak.
  CountedItemData(int value, int& freed) : ChoiceItemData(value), freed(freed) {}
  ~CountedItemData() override { ++freed; }
  int& freed;
};

// Tests build the page with MakePage after LogIn. Server values and the measurement unit that
// construction should see have to be set before MakePage, since the page reads the unit while it
// sets up its ranges.
class SpecialPage : public SpecialSettingsFixture {
 protected:
  void SetUp() override {
    SpecialSettingsFixture::SetUp();
    // The unit converter is shared by the tests of the process and some of them switch its unit,
    // so the unit found here is kept and put back in TearDown. Without that, a later test's ranges
    // and formats would depend on the order of the run.
    m_unitBefore = GetUnitConverter().GetUnit();
  }
  void TearDown() override {
    GetUnitConverter().SetUnit(m_unitBefore);
    SpecialSettingsFixture::TearDown();
  }
  // The page at its full height in a scrolled window filling the frame, as the inspector's
  // fold page holds it.
  DeviceSpecialProperties* MakePage(int presetId = 1, wxSize frameSize = wxSize(600, 500)) {
    // Replaces any earlier frame. The windows made below belong to this frame's window tree, so
    // the returned page and m_scrolled are valid only as long as the frame is, or until the page
    // is destroyed by itself.
    m_frame = std::make_unique<uitest::TestFrame>(frameSize);
    m_scrolled = new wxScrolledWindow(m_frame->Panel(), wxID_ANY);
    m_scrolled->SetBackgroundColour(*wxWHITE);
    auto* const page = new DeviceSpecialProperties(m_scrolled, wxID_ANY);
    page->SetTicket(TT_MEDIAPRESET, presetId);
    auto* const inner = new wxBoxSizer(wxVERTICAL);
    // Proportion 0 keeps the page at its own full height while wxEXPAND gives it the width. A
    // proportion of 1 would let the sizer fit the page to the window's height.
    inner->Add(page, 0, wxEXPAND);
    m_scrolled->SetSizer(inner);
    // No horizontal scrolling, and 10 pixels per vertical step. Scroll() counts in these steps, so
    // the screenshot test divides pixel positions by this number.
    m_scrolled->SetScrollRate(0, 10);
    auto* const outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(m_scrolled, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(outer);
    m_frame->Panel()->Layout();
    // Takes the scrollable size from the inner sizer. It comes after Layout, when the scrolled
    // window has its real size.
    m_scrolled->FitInside();
    m_frame->Show();
    return page;
  }
  // Counts what the broadcaster hands the page, by kind of event, and lets it pass on.
  void Watch(DeviceSpecialProperties* page) {
    // Handlers bound later run first, so this one counts the event before the page's own handler
    // sees it. Without Skip the page's handler would not run.
    page->Bind(VT_EVT_UPDATE_VIEW, [this](UpdateViewEvent& event) {
      ++m_reached;
      event.Skip();
    });
    // These types are at hand as plain numbers, so wxEventTypeTag gives them the event class that
    // the typed Bind needs.
    for (const int type : {1000033, 1000034, int(EVT_MEASUREMENT_UNIT_CHANGED)})
      page->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) {
        ++m_reached;
        event.Skip();
      });
  }
  bool Reaches(wxEvtHandler* handler, const std::function<void()>& send) {
    // Each call starts from zero, so the answer concerns this send alone. Watch must have been
    // called on the page before, otherwise nothing is counted and the answer is false.
    m_reached = 0;
    send();
    (void)handler;
    // Events that were queued rather than handled at once are delivered here, so both ways of
    // sending count before the result is read.
    wxTheApp->ProcessPendingEvents();
    return m_reached > 0;
  }

  int m_reached = 0;
  wxScrolledWindow* m_scrolled = nullptr;

  // The initial value is only a placeholder until SetUp stores the current unit.
  int m_unitBefore = UNIT_INCH;
};

// A window of the form may have several label records. They are applied in order, so the text of
// the last one is what the window shows in the end.
TEST_F(SpecialPage, EveryLabelRecordIsTranslatedAndTheSecondCalibrationKeyWins) {
  LogIn();
  DeviceSpecialProperties* const page = MakePage();
  EXPECT_EQ(page->GetLabel(), "DeviceSpecialProperties");
  const CQorvik_SpecialPage_5_0& form = *page->GetForm();
  int records = 0;
  for (const FormWindow& w : FormWindows(form)) {
    // Counted before any window is skipped, so the total below includes the records of window
    // 10300 too.
    records += static_cast<int>(w.keys.size());
    if (w.keys.empty()) continue;
    SCOPED_TRACE(w.id);
    const std::string key = w.keys.back();
    // The key "kmm" stands for the name of the current measurement unit, so its text comes from
    // the unit converter and not from the dictionary.
    const wxString expected = key == "kmm" ? GetUnitConverter().GetUnitName() : wxString(Translation(key));
    // This window does not end with the plain translation of its last key, so the general rule
    // would fail for it.
    if (w.id == 10300) continue;  // below
    EXPECT_EQ(w.window->GetLabel(), expected);
  }
  // Guards the loop itself: if records were dropped from the form, the comparisons above would
  // still pass for those that are left.
  EXPECT_EQ(records, 197);
  // The first record left "Kalibrierwert:"; the second's text keeps that colon.
  EXPECT_EQ(form.m_calibValueLabel->GetLabel(), "Kalibriersatz:");
  EXPECT_EQ(form.m_calibValueTitleLabel->GetLabel(), "Kalibrierwert:");
  // Windows without a key keep their creation texts; the spread-and-choke unit is translated apart.
  EXPECT_EQ(form.m_cmykCoverageUnitLabel->GetLabel(), "%");
  EXPECT_EQ(form.m_l25500AdvanceFactorUnitLabel->GetLabel(), "mm/m");
  // Unlike the "kmm" records in the loop, this label shows the key's dictionary text and not the
  // name of the current unit.
  EXPECT_EQ(form.m_whiteSpreadChokeUnitLabel->GetLabel(), "[kmm]");
}

TEST_F(SpecialPage, TheChoicesItFillsAndTheOnesItLeavesEmpty) {
  LogIn();
  const CQorvik_SpecialPage_5_0& f = *MakePage()->GetForm();
  EXPECT_EQ(Entries(f.m_patchPlacementChoice), (std::vector<wxString>{"[Left]", "[Right]", "[Both]"}));
  EXPECT_EQ(Entries(f.m_calibIntervalIntervalChoice),
            (std::vector<wxString>{"[kNone]", "[Once a day]", "[Once per week]", "[Once every two weeks]",
                                   "[Once per month]"}));
  // The third entry is selected by construction alone, before any preset value is shown.
  EXPECT_EQ(f.m_calibIntervalIntervalChoice->GetStringSelection(), "[Once per week]");
  EXPECT_EQ(Entries(f.m_calibIntervalDayChoice),
            (std::vector<wxString>{"[Monday]", "[Tuesday]", "[Wednesday]", "[Thursday]", "[Friday]", "[Saturday]",
                                   "[Sunday]"}));
  EXPECT_EQ(f.m_calibIntervalDayChoice->GetStringSelection(), "[Sunday]");
  std::vector<wxString> hours, minutes;
  // Numbers 00 to 23 go to the hours and 24 to 59 to the minutes. The insert below puts the 24
  // hour texts in front, which makes the minutes 00 to 59. The format pads to two digits, so 7
  // reads "07".
  for (int i = 0; i < 60; ++i) (i < 24 ? hours : minutes).push_back(wxString::Format("%02d", i));
  minutes.insert(minutes.begin(), hours.begin(), hours.end());
  EXPECT_EQ(Entries(f.m_calibIntervalHourChoice), hours);
  EXPECT_EQ(Entries(f.m_calibIntervalMinuteChoice), minutes);
  // The choices that construction fills. Each other choice directly on the form must be empty, so
  // a choice that gets fixed entries at construction has to be added here.
  const std::set<const wxChoice*> filled = {f.m_patchPlacementChoice, f.m_calibIntervalIntervalChoice,
                                            f.m_calibIntervalDayChoice, f.m_calibIntervalHourChoice,
                                            f.m_calibIntervalMinuteChoice};
  for (wxWindow* child : f.GetChildren())
    if (auto* const choice = dynamic_cast<wxChoice*>(child); choice && !filled.count(choice)) {
      EXPECT_EQ(choice->GetCount(), 0u) << choice->GetId() << " holds no preset value";
    }
}

TEST_F(SpecialPage, SpinRangesIncrementsAndValidators) {
  LogIn();
  // A preset value does not reach the controls before the first refresh.
  SetInt(TT_MEDIAPRESET, 1, "Output/Prn/Specific/PrintSpeed", 7);
  // Set before the page is made, because the duplex ranges are worked out in the current unit:
  // 12.5 here, but about 0.492 in inches.
  GetUnitConverter().SetUnit(UNIT_MM);
  DeviceSpecialProperties* const page = MakePage();
  const CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // Minimum, maximum and increment of each spin right after construction. Ranges that depend on
  // the printer are set by a later refresh and are not covered here.
  const struct {
    wxSpinCtrlDbl* spin;
    double minimum, maximum, increment;
  } table[] = {
      {f.m_printSpeedSpin, 1, 10, 1},           {f.m_cmykPassesPassesSpin, 1, 5, 1},
      {f.m_cmykPassesSpin, 1, 5, 1},            {f.m_cmykCoverageSpin, 1, 100, 1},
      {f.m_whiteSpreadChokeSpin, -3, 3, 0.1},   {f.m_whitePassesSpin, 1, 5, 1},
      {f.m_whiteAdditionalPassesSpin, 1, 5, 1}, {f.m_whiteCoverageSpin, 1, 100, 1},
      {f.m_whiteAdditionalCoverageSpin, 1, 100, 1}, {f.m_clearMattePassesSpin, 1, 5, 1},
      {f.m_clearGlossPassesSpin, 1, 5, 1},      {f.m_clearMatteCoverageSpin, 1, 100, 1},
      {f.m_clearGlossCoverageSpin, 1, 100, 1},  {f.m_clearEmbossMattePassesSpin, 0, 15, 1},
      {f.m_clearEmbossMatteCoverageSpin, 0, 100, 1}, {f.m_clearEmbossGlossCoverageSpin, 0, 100, 1},
      {f.m_clearEmbossGlossPassesSpin, 0, 5, 1}, {f.m_metallicPassesSpin, 1, 5, 1},
      {f.m_primerPassesSpin, 1, 5, 1},          {f.m_metallicCoverageSpin, 1, 100, 1},
      {f.m_primerCoverageSpin, 1, 100, 1},      {f.m_whiteTintingCSpin, 0, 100, 0.1},
      {f.m_whiteTintingMSpin, 0, 100, 0.1},     {f.m_whiteTintingYSpin, 0, 100, 0.1},
      {f.m_whiteTintingKSpin, 0, 100, 0.1},     {f.m_whiteOpacitySpin, 0, 100, 0.1},
      {f.m_dryerTimeSpin, 0, 100, 1},           {f.m_duplexHorizontalAdjustSpin, -12.5, 12.5, 0.01},
      {f.m_duplexVerticalAdjustSpin, -12.5, 12.5, 0.01},
      // Spins the page leaves as the form made them.
      {f.m_l25500AdvanceFactorSpin, 0, 100, 0.1},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.spin->GetId());
    EXPECT_DOUBLE_EQ(row.spin->GetMin(), row.minimum);
    EXPECT_DOUBLE_EQ(row.spin->GetMax(), row.maximum);
    EXPECT_DOUBLE_EQ(row.spin->GetIncrement(), row.increment);
  }
  EXPECT_EQ(f.m_printSpeedSpin->GetValue(), 1) << "the form's 0 moved into the range, not the preset's 7";
  EXPECT_EQ(f.m_whiteSpreadChokeSpin->GetFormat(), "%.2f");
  EXPECT_EQ(f.m_duplexHorizontalAdjustSpin->GetFormat(), "%.2f");
  // The validators: minus and the decimal separator where asked, digits only for the dryer time.
  const auto accepts = [](wxSpinCtrlDbl* spin, const wxString& text) {
    // The validator sits on the spin's inner text control. IsValid returns an error text, so an
    // empty one means accepted. A missing or different validator also gives false, which is why
    // the dryer time is checked with an accepted text before the refused ones.
    const auto* const validator = dynamic_cast<wxTextValidator*>(spin->GetTextCtrl()->GetValidator());
    return validator && validator->IsValid(text).empty();
  };
  // Built with the separator of the running locale, such as "-1.5" or "-1,5", so the test does not
  // depend on the machine's settings.
  const wxString negative = wxString("-1") + wxNumberFormatter::GetDecimalSeparator() + "5";
  for (wxSpinCtrlDbl* spin : {f.m_whiteSpreadChokeSpin, f.m_whiteTintingCSpin, f.m_whiteTintingMSpin,
                              f.m_whiteTintingYSpin, f.m_whiteTintingKSpin, f.m_whiteOpacitySpin,
                              f.m_duplexHorizontalAdjustSpin, f.m_duplexVerticalAdjustSpin})
    EXPECT_TRUE(accepts(spin, negative)) << spin->GetId();
  EXPECT_TRUE(accepts(f.m_dryerTimeSpin, "15"));
  EXPECT_FALSE(accepts(f.m_dryerTimeSpin, "-1"));
  // Mid(1) drops the minus and leaves "1.5", so this refusal is due to the separator alone.
  EXPECT_FALSE(accepts(f.m_dryerTimeSpin, negative.Mid(1)));
  EXPECT_FALSE(accepts(f.m_printSpeedSpin, "-1")) << "the form's own validator allows no minus";
}

TEST_F(SpecialPage, DuplexRangesFollowTheCurrentUnit) {
  LogIn();
  // The unit must be in place before MakePage; the checks below read the ranges the constructor
  // worked out.
  GetUnitConverter().SetUnit(UNIT_INCH);
  const CQorvik_SpecialPage_5_0& f = *MakePage()->GetForm();
  for (wxSpinCtrlDbl* spin : {f.m_duplexHorizontalAdjustSpin, f.m_duplexVerticalAdjustSpin}) {
    // 12.5 mm divided by 25.4 is about 0.492 inches. The tolerance allows for rounding in the
    // conversion.
    EXPECT_NEAR(spin->GetMin(), -12.5 / 25.4, 1e-9);
    EXPECT_NEAR(spin->GetMax(), 12.5 / 25.4, 1e-9);
    // Three decimals in inches against two in millimetres, as an inch step is much coarser than a
    // millimetre step.
    EXPECT_EQ(spin->GetFormat(), "%.3f");
  }
  // Spread and choke stays in millimetres whatever the unit.
  EXPECT_EQ(f.m_whiteSpreadChokeSpin->GetFormat(), "%.2f");
  EXPECT_DOUBLE_EQ(f.m_whiteSpreadChokeSpin->GetMax(), 3);
}

TEST_F(SpecialPage, TooltipsAndPictures) {
  LogIn();
  const CQorvik_SpecialPage_5_0& f = *MakePage()->GetForm();
  const std::pair<wxWindow*, const char*> tips[] = {
      {f.m_heaterByRipRadio, "Control Heater Temperature by Rip"},
      {f.m_heaterByPrinterPanelRadio, "Control Heater Temperature by Printer Panel"},
      {f.m_printModeResolutionMarkButton, "k_Client_DefaultResWarning"},
      {f.m_printModePrintModeMarkButton, "k_Client_DefaultPrintModeWarning"},
      {f.m_printModeMediaTypeMarkButton, "k_Client_DefaultMediaTypeWarning"},
      {f.m_printModeSmoothingLevelMarkButton, "k_Client_DefaultSmoothingLevelWarning"}};
  // The expected text is looked up through the same translation as the page's, so the test holds
  // for whatever language the fixture loads.
  for (const auto& [window, key] : tips) EXPECT_EQ(window->GetToolTipText(), Translation(key)) << window->GetId();
  for (wxStaticBitmap* picture : {f.m_patchSize1Bitmap, f.m_patchSize2Bitmap, f.m_clearMattePassesBitmap,
                                  f.m_clearEmbossMattePassesBitmap}) {
    EXPECT_TRUE(picture->GetBitmap().IsOk()) << picture->GetId();
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(16, 16));
  }
  for (CImageButton* mark : {f.m_printModeMediaTypeMarkButton, f.m_printModeResolutionMarkButton,
                             f.m_printModePrintModeMarkButton, f.m_printModeSmoothingLevelMarkButton}) {
    // The size is checked after layout, so it also shows that the sizer has not stretched the mark
    // buttons.
    EXPECT_EQ(mark->GetSize(), wxSize(20, 20));
    EXPECT_EQ(mark->GetBackgroundColour(), *wxWHITE);
  }
}

TEST_F(SpecialPage, TheFiveTabsAreChildrenOfTheFormAndSitInNoSizer) {
  LogIn();
  DeviceSpecialProperties* const page = MakePage();
  const CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // The map is keyed by pointer, so walking it follows addresses and not the order of creation.
  // The order is therefore read from the form's children below, and the map serves only to pair
  // each tab with its host sizer.
  const std::map<IQorvikSpecialTabOption*, wxSizer*>& tabs = page->GetOptionTabs();
  // An assertion that ends the test, since the loop over the map would pass without checking
  // anything if the map were empty.
  ASSERT_EQ(tabs.size(), 5u);
  // Made after the form's own windows, in the order 4, 5, 1, 2, 3.
  std::vector<int> ids;
  for (wxWindow* child : f.GetChildren())
    if (dynamic_cast<IQorvikSpecialTabOption*>(child)) ids.push_back(child->GetId());
  EXPECT_EQ(ids, (std::vector<int>{4, 5, 1, 2, 3}));
  const std::map<int, const wxSizer*> hosts = {{4, f.m_customGuiHostSizer},
                                               {5, f.m_portCustomGuiHostSizer},
                                               {1, f.m_headSpeedHostSizer},
                                               {2, f.m_pageSpacingHostSizer},
                                               {3, f.m_cutterSettingsHostSizer}};
  for (const auto& [tab, sizer] : tabs) {
    EXPECT_EQ(tab->GetParent(), &f);
    // Each tab is paired with its sizer beforehand, though it has not been added to it: the sizer
    // is empty and the tab has no containing sizer. at() throws on an id outside the table, so an
    // unexpected tab cannot slip through.
    EXPECT_EQ(sizer, hosts.at(tab->GetId())) << tab->GetId();
    EXPECT_EQ(tab->GetContainingSizer(), nullptr);
    EXPECT_EQ(sizer->GetItemCount(), 0u);
    EXPECT_FALSE(tab->Load(TT_MEDIAPRESET, 1)) << "no tab applies yet";
  }
  EXPECT_TRUE(page->AreControlsReady());
  EXPECT_EQ(page->GetPanelId(), 2701);
}

// Covers the page's whole life in one run: each listened key and broadcast arrives, a foreign key
// does not, and after destruction no registration, item data or pending event is left behind.
TEST_F(SpecialPage, ItListensFromConstructionToDestruction) {
  LogIn();
  DeviceSpecialProperties* const page = MakePage();
  // Has to come before the first Reaches, which relies on the counting handlers.
  Watch(page);
  Broadcaster* const broadcaster = Broadcaster::GetInstance();
  for (const char* key : kPageKeys)
    EXPECT_TRUE(Reaches(page, [&] { broadcaster->NotifyKeyChanged(key, TT_MEDIAPRESET, 1, 0, nullptr, 0); }))
        << key;
  for (const int type : {1000033, 1000034, int(EVT_MEASUREMENT_UNIT_CHANGED)})
    EXPECT_TRUE(Reaches(page, [&] { broadcaster->BroadcastEventToViews(wxCommandEvent(type)); })) << type;
  // The counterpart of the loops above: a key the page did not ask for must not arrive, which
  // shows that the counter reacts to registered keys and not to every notification.
  EXPECT_FALSE(Reaches(page, [&] { broadcaster->NotifyKeyChanged("Output/Other", TT_MEDIAPRESET, 1, 0, nullptr, 0); }));

  // A tab placed as a refresh would place it, entries whose item data the choice owns.
  const CQorvik_SpecialPage_5_0& f = *page->GetForm();
  IQorvikSpecialTabOption* placed = nullptr;
  for (const auto& [tab, sizer] : page->GetOptionTabs())
    if (tab->GetId() == 1) placed = tab;
  ASSERT_NE(placed, nullptr);
  // The tab is now both a child of the form and an item of a sizer. The sizer does not own the
  // window, so destroying the form must still delete the tab exactly once.
  f.m_headSpeedHostSizer->Add(placed, 0, wxEXPAND | wxRIGHT, 5);
  int freed = 0;
  // All three entries have the same text, so only the item data tells them apart. Selection 1 is
  // the second entry, whose value is 1. The choice owns these objects and deletes them with
  // itself.
  for (int value : {3, 1, 2}) f.m_cuttingModeChoice->Append("mode", new CountedItemData(value, freed));
  f.m_cuttingModeChoice->SetSelection(1);
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(f.m_cuttingModeChoice), 1);
  // This overload stores an untyped pointer that the choice does not own. GetOptionValue must
  // answer -1 for it and not treat the number 4 as the address of an object.
  f.m_outputTrayChoice->Append("tray", reinterpret_cast<void*>(std::intptr_t{4}));
  f.m_outputTrayChoice->SetSelection(0);
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(f.m_outputTrayChoice), -1) << "a plain integer is no item data";

  // Delivers what is still queued while the page exists, so that the check for pending events at
  // the end sees only what is sent after the destruction.
  uitest::Pump();
  // Kept only as an address to ask the broadcaster about. It must not be dereferenced after
  // Destroy.
  const wxEvtHandler* const gone = page;
  page->Destroy();
  uitest::Pump();
  EXPECT_EQ(freed, 3) << "each entry's data freed once";
  // Unregistering reports whether there was something to remove. False for each key shows that the
  // page had already withdrawn its registrations.
  for (const char* key : kPageKeys)
    EXPECT_FALSE(broadcaster->UnregisterKeyListener(key, const_cast<wxEvtHandler*>(gone))) << key;
  // A key change and a broadcast that the live page received above. A registration left behind
  // would lead to the destroyed page here or leave an event in the queue.
  broadcaster->NotifyKeyChanged("Output/Prn/Printer/Model", TT_MEDIAPRESET, 1, 0, nullptr, 0);
  broadcaster->BroadcastEventToViews(wxCommandEvent(EVT_MEASUREMENT_UNIT_CHANGED));
  EXPECT_FALSE(wxTheApp->HasPendingEvents()) << "nothing left to reach";
}

// The answer -1 stands for "no value" in each of these cases: no choice, an empty one, or one with
// entries but no selection.
TEST_F(SpecialPage, OptionValueOfAChoice) {
  LogIn();
  const CQorvik_SpecialPage_5_0& f = *MakePage()->GetForm();
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(nullptr), -1);
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(f.m_dryerModeChoice), -1) << "empty";
  f.m_dryerModeChoice->Append("on", new ChoiceItemData(7));
  // Append does not select the new entry, so the value 7 is not reported until SetSelection.
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(f.m_dryerModeChoice), -1) << "nothing selected";
  f.m_dryerModeChoice->SetSelection(0);
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(f.m_dryerModeChoice), 7);
  // A resolution entry carries its two resolutions next to its value; the option value is the
  // first number, 2, and not 720 or 1440.
  f.m_printModeResolutionChoice->Append("720 x 1440", new ChoiceItemData(2, 720, 1440));
  f.m_printModeResolutionChoice->SetSelection(0);
  EXPECT_EQ(DeviceSpecialProperties::GetOptionValue(f.m_printModeResolutionChoice), 2);
}

// The types tried are 0, 5, 8 and 15 on printers made here, and 1 on the seed's printer.
TEST_F(SpecialPage, AppliesToEveryPrinterTypeButFiveEightAndFifteen) {
  const struct {
    int printerType;
    bool applies;
  } cases[] = {{0, true}, {5, false}, {8, false}, {15, false}};
  // A printer of each type and a preset of its model group, beside the seed's.
  for (int i = 0; i < 4; ++i) {
    SetInt(TT_PRINTER, 301 + i, "Output/Prn/Info/Manufacturer/PrnType", cases[i].printerType);
    // Preset, model group and printer share one number, 301 to 304, so each preset leads to the
    // printer of its own case and stays apart from the seed's group 1.
    SetInt(TT_MEDIAPRESET, 301 + i, "MediaPreset/Model/GroupID", 301 + i);
  }
  LogIn();
  DeviceSpecialProperties* const page = MakePage();
  for (int i = 0; i < 4; ++i) {
    // One page is moved from preset to preset, so applicability has to follow the current ticket
    // and not what was found at construction. The panel id stays the same even where the page does
    // not apply.
    page->SetTicket(TT_MEDIAPRESET, 301 + i);
    EXPECT_EQ(page->IsApplicable(), cases[i].applies) << "type " << cases[i].printerType;
    EXPECT_EQ(page->GetPanelId(), 2701);
  }
  page->SetTicket(TT_MEDIAPRESET, 1);  // the seed's preset: group 1, a printer of type 1
  EXPECT_TRUE(page->IsApplicable());
}

TEST_F(SpecialPage, Screenshot) {
  // Kept in a local for the whole test, so the English texts are in place when the page is built
  // and when the pictures are taken.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  LogIn();
  DeviceSpecialProperties* const page = MakePage(1, wxSize(900, 700));
  wxScrolledWindow* const scrolled = m_scrolled;
  const CQorvik_SpecialPage_5_0& f = *page->GetForm();
  // The print-head bar and the heaters; the print mode with its marks; the L25500 settings
  // to the end of the form.
  const struct {
    wxWindow* top;
    const char* name;
  } places[] = {{f.m_patchHeadControlBarCheck, "SpecialPageScreenshotTop"},
                {f.m_printModeTitleLabel, "SpecialPageScreenshotPrintMode"},
                {f.m_l25500CuringTempLabel, "SpecialPageScreenshotBottom"}};
  for (const auto& place : places) {
    int unitY = 0;
    scrolled->GetScrollPixelsPerUnit(nullptr, &unitY);
    // Both positions move together when the window scrolls, so their difference is the control's
    // offset within the page, whatever the previous round scrolled to.
    const int y = place.top->GetScreenPosition().y - page->GetScreenPosition().y;
    // Whole steps only: an offset of 437 pixels gives step 43, or 430 pixels, and the control
    // appears 7 pixels below the top edge.
    scrolled->Scroll(0, y / unitY);
    uitest::PumpPaints(m_frame->Frame(), 2);
    const std::string path = uitest::SaveCapture(m_frame->Frame(), place.name);
    EXPECT_FALSE(path.empty());
    // Near the end of the form the window cannot scroll far enough to bring the control to the
    // top, so it is only required to be visible.
    EXPECT_TRUE(scrolled->GetScreenRect().Contains(place.top->GetScreenPosition())) << place.name;
  }
  // 700 is the height asked for the frame. A page no taller than that would have been squeezed
  // into the window, and the scrolling above would show nothing new.
  EXPECT_GT(page->GetSize().y, 700) << "the whole form, taller than the frame";
  // No text of a radio, check box or button is cut.
  for (wxWindow* child : f.GetChildren())
    if (dynamic_cast<wxRadioButton*>(child) || dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxButton*>(child)) {
      // The best size is the width the control needs for its current text, so this fails for a
      // translated label that is too long for its place.
      EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << child->GetId() << " " << child->GetLabel();
    }
}

}  // namespace
}  // namespace special_test
