// The advanced colour settings of a seeded workflow: what the dialog shows, what it collects,
// and that only OK leaves the collected changes pending on the workflow.
#include <cstring>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/radiobut.h>

#include "Adapter/SaveAdapter.h"
#include "ColorDlg/ColorMgmAdvanceSettingPresenter.h"
#include "ColorDlg/ColorMgmAdvancedSettingDlg.h"
#include "ColorDlg/ColorMgmAdvancedSettingView.h"
#include "DeliveredEnglish.h"
#include "Localization/TranslationDictionary.h"
#include "PageLayoutColourFixture.h"
#include "RealTyping.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "WindowManager.h"

namespace layout_test {
namespace {

constexpr int kOkId = 16290;

// Holds the dialog over the seeded workflow. A test seeds its server values first and then calls
// Build or Init, because the model starts there. After that the helpers work the controls and read
// the presenter's change list.
class AdvancedColourDialog : public PageLayoutColourFixture {
 protected:
  void SetUp() override {
    PageLayoutColourFixture::SetUp();
    // Tests pick and compare entries by these texts, so they must be in place before the dialog is
    // built.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kNone", "None"}, {"Off", "Off"}, {"Clean Colors", "Clean colours"}, {"kUseSolidBlack", "Solid black"},
             {"Light D50 (Equal Energy Daylight)", "D50"}, {"Custom Light definition (Lab)", "Custom (Lab)"},
             {"kOk", "OK"}})
      Translate(key, text);
    // The grayscale file is there to be filtered out: of these three files the presenter should
    // keep two.
    SetTexts(TT_SYSTEM, 1, "System/Linearisation/LAB", {"/srv/lab/first.3cc", "/srv/lab/grayscale_neutral.3cc",
                                                        "/srv/lab/second.3cc"});
    SetTexts(TT_SYSTEM, 1, "System/Linearisation/SpotColor", {"/srv/spot/spotA.3cc"});
    SetTexts(TT_SYSTEM, 1, "System/Linearisation/Plate", {"/srv/plate/plateA.3cc"});
  }
  void TearDown() override {
    // The dialog was built on the fixture's model and frame, so it goes before the base class
    // tears down.
    m_dialog.reset();
    PageLayoutColourFixture::TearDown();
  }

  // Logs in and builds the dialog over the workflow; init fills it as showing it would.
  void Build() {
    // Starting the model here and not in SetUp gives each test room to seed its values first.
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CQorvikColorMgmAdvancedSettingDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY,
                                                                   kWorkflow, "ADVANCED SETTINGS");
  }
  // For tests that look at the dialog without running it modally. Tests that show it modally call
  // Build alone, since showing fills the dialog.
  void Init() {
    Build();
    m_dialog->InitDialog();
    uitest::Pump();
  }
  CColorMgmAdvancedSettingView* View() const { return m_dialog->GetView(); }
  CQorvikColorMgmAdvanceSettingPresenter* Presenter() const { return m_dialog->GetPresenter(); }
  static wxString Text(wxSpinCtrlDbl* field) { return field->GetTextCtrl()->GetValue(); }
  // SetValue changes the box without sending an event, so the click's event is made by hand. The
  // dialog's handler has run when ProcessEvent returns, and Pump then handles whatever it queued.
  void Check(wxCheckBox* box, bool on) {
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(on);
    box->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  // As in Check, setting the value raises no event, so the handler would not hear of the choice
  // without this one.
  void Choose(wxRadioButton* radio) {
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  void PressOk() { uitest::SendButtonClick(m_dialog->FindWindow(kOkId)); }
  // The last int the change list holds for the key; -12345 when none.
  int LastInt(const char* key) const {
    int value = -12345;
    // The loop runs to the end so that a later entry for the key replaces an earlier one. The type
    // is tested before the cast, which is valid only for int entries.
    for (const auto& entry : Presenter()->Changes().Entries())
      if (std::strcmp(entry.key, key) == 0 && entry.type == STICKET_TYPE_INT) value = *static_cast<int32_t*>(entry.value);
    return value;
  }
  // Matches on the key alone, whatever the entry's type, so it also serves for values that are not
  // a single int, such as the white point.
  bool Collected(const char* key) const {
    for (const auto& entry : Presenter()->Changes().Entries())
      if (std::strcmp(entry.key, key) == 0) return true;
    return false;
  }

  // Null until Build; some tests replace it with a second dialog to look at the state afresh.
  std::unique_ptr<CQorvikColorMgmAdvancedSettingDlg> m_dialog;
};

// Seeds values that the dialog has to load into its fields and then presses OK at once. Filling
// the fields must not count as an edit, so the workflow has nothing pending afterwards, although
// the field does show the stored 80.
TEST_F(AdvancedColourDialog, OkWithoutChangesWritesNothing) {
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/SolidBlackLimit", 80);
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/ChromaticAdaptation/LightingCondition", 255);
  SetNumbers<double>(TT_WORKFLOW, kWorkflow, "CMM/ChromaticAdaptation/WhitePointValues", {90, 1, 2});
  Build();
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog&) { PressOk(); });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(Text(View()->CleaningField()), "80");
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
}

// One stored lighting condition and white point with what the dialog should show for them: the
// index of the choice, the texts of the three fields and whether they can be edited.
struct LightCase {
  const char* name;
  int condition;
  std::vector<double> whitePoint;
  int entry;
  const char* l;
  const char* a;
  const char* b;
  bool enabled;
  // Makes GoogleTest print the case's name where it would otherwise dump the bytes of the struct.
  friend void PrintTo(const LightCase& c, std::ostream* out) { *out << c.name; }
};

class LightAdaptation : public AdvancedColourDialog, public ::testing::WithParamInterface<LightCase> {};

TEST_P(LightAdaptation, ShowsTheLightingCondition) {
  const LightCase& c = GetParam();
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/ChromaticAdaptation/LightingCondition", c.condition);
  SetNumbers<double>(TT_WORKFLOW, kWorkflow, "CMM/ChromaticAdaptation/WhitePointValues", c.whitePoint);
  Init();
  // Sixteen entries give the indexes 0 to 15, and the custom light is the last one.
  EXPECT_EQ(View()->LightChoice()->GetCount(), 16u);
  EXPECT_EQ(View()->GetLightAdaptationSelection(), c.entry);
  EXPECT_EQ(Text(View()->LightField(0)), c.l);
  EXPECT_EQ(Text(View()->LightField(1)), c.a);
  EXPECT_EQ(Text(View()->LightField(2)), c.b);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(View()->LightField(i)->IsEnabled(), c.enabled) << i;
  // Showing a value must not record a change, even where the display differs from what is stored
  // because it was clamped or its code is unknown.
  EXPECT_EQ(Presenter()->Changes().Count(), 0u);
}

// Code 255 selects entry 15 and opens the fields with the stored 50, 20, -30. Code 40 has no
// entry, so entry 0 is shown with 100, 0, 0 in locked fields and the stored white point is not
// used. In the last case an L* of 120 is cut to 100.0 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightAdaptation,
    ::testing::Values(LightCase{"Custom", 255, {50, 20, -30}, 15, "50.0", "20.0", "-30.0", true},
                      LightCase{"UnknownCode", 40, {50, 20, -30}, 0, "100.0", "0.0", "0.0", false},
                      // a* and b* beyond the fields' range are clamped to it, not left stale.
                      LightCase{"ClampedWhitePoint", 255, {120, -200, 300}, 15, "100.0", "-100.0", "100.0", true}),
    [](const ::testing::TestParamInfo<LightCase>& info) { return std::string(info.param.name); });

// Goes from the custom light to a fixed one and back. D50 is recorded as 0 together with a white
// point and locks the fields. The custom light is recorded as its code 255, not as its index 15,
// and opens them again.
TEST_F(AdvancedColourDialog, ChoosingALightingConditionRecordsItAndTheShownWhitePoint) {
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/ChromaticAdaptation/LightingCondition", 255);
  SetNumbers<double>(TT_WORKFLOW, kWorkflow, "CMM/ChromaticAdaptation/WhitePointValues", {50, 20, -30});
  Init();
  ASSERT_TRUE(Pick(View()->LightChoice(), "D50"));
  EXPECT_EQ(LastInt("CMM/ChromaticAdaptation/LightingCondition"), 0);
  EXPECT_TRUE(Collected("CMM/ChromaticAdaptation/WhitePointValues"));
  EXPECT_FALSE(View()->LightField(0)->IsEnabled());
  ASSERT_TRUE(Pick(View()->LightChoice(), "Custom (Lab)"));
  EXPECT_EQ(LastInt("CMM/ChromaticAdaptation/LightingCondition"), 255);
  EXPECT_TRUE(View()->LightField(0)->IsEnabled());
}

// Without the feature the choice has five entries and none for code 8, so it falls back to Off.
// Off locks both radio buttons and the field, while Automatic stays marked.
TEST_F(AdvancedColourDialog, SolidBlackCodeWithoutItsEntryShowsOff) {
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/SolidBlack", 8);  // needs feature 15, which the server lacks
  Init();
  EXPECT_EQ(View()->OptimizationChoice()->GetCount(), 5u);
  EXPECT_EQ(View()->GetColorOptimizationText(), "Off");
  EXPECT_TRUE(View()->AutomaticRadio()->GetValue());
  EXPECT_FALSE(View()->AutomaticRadio()->IsEnabled());
  EXPECT_FALSE(View()->CustomRadio()->IsEnabled());
  EXPECT_FALSE(View()->CleaningField()->IsEnabled());
}

// The counterpart of the test above: with 15 among the feature ids a sixth entry appears at index
// 5, and the same code 8 selects it, marks Custom and opens the field.
TEST_F(AdvancedColourDialog, SixthOptimizationEntryNeedsFeature15) {
  SetNumbers<int>(13, 2, "Feature/ID", {1, 2, 15});
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/SolidBlack", 8);
  Init();
  EXPECT_EQ(View()->OptimizationChoice()->GetCount(), 6u);
  EXPECT_EQ(View()->GetColorOptimizationValue(), 5);
  EXPECT_TRUE(View()->CustomRadio()->GetValue());
  EXPECT_TRUE(View()->CleaningField()->IsEnabled());
}

// One stored code covers both the choice and the threshold radio buttons: 0 is Off, 1 is solid
// black, 2 is clean colours with a custom threshold and 3 is clean colours with the automatic one.
TEST_F(AdvancedColourDialog, OptimizationAndThresholdCodes) {
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/SolidBlack", 0);
  Init();
  ASSERT_TRUE(Pick(View()->OptimizationChoice(), "Solid black"));
  EXPECT_EQ(LastInt("CMM/SolidBlack"), 1);
  // Solid black uses the limit field but has no automatic threshold, so the field opens while the
  // radio buttons stay locked.
  EXPECT_TRUE(View()->CleaningField()->IsEnabled());
  EXPECT_FALSE(View()->AutomaticRadio()->IsEnabled());
  EXPECT_FALSE(View()->CustomRadio()->IsEnabled());

  ASSERT_TRUE(Pick(View()->OptimizationChoice(), "Clean colours"));
  EXPECT_EQ(LastInt("CMM/SolidBlack"), 3);  // the automatic threshold was set
  EXPECT_TRUE(View()->CustomRadio()->IsEnabled());
  // Only the radio button changes here, yet the code of the choice is recorded anew, going from 3
  // to 2 and back to 3 below.
  Choose(View()->CustomRadio());
  EXPECT_EQ(LastInt("CMM/SolidBlack"), 2);
  EXPECT_TRUE(View()->CleaningField()->IsEnabled());
  Choose(View()->AutomaticRadio());
  EXPECT_EQ(LastInt("CMM/SolidBlack"), 3);
  EXPECT_FALSE(View()->CleaningField()->IsEnabled());

  ASSERT_TRUE(Pick(View()->OptimizationChoice(), "Off"));
  EXPECT_EQ(LastInt("CMM/SolidBlack"), 0);
  EXPECT_FALSE(View()->AutomaticRadio()->IsEnabled());
}

// Turning grayscale on locks the three profile choices and opens the slider. The Lab choice then
// shows None although first.3cc is still stored.
TEST_F(AdvancedColourDialog, GrayscaleSwitchesTheProfileChoices) {
  SetText(TT_WORKFLOW, kWorkflow, "CMM/LabCorrectionProfile", "/srv/lab/first.3cc");
  Init();
  EXPECT_EQ(View()->GetLabCorrectionText(), "first.3cc");
  Check(View()->GrayscaleCheckBox(), true);
  EXPECT_FALSE(View()->LabChoice()->IsEnabled());
  EXPECT_FALSE(View()->SpotChoice()->IsEnabled());
  EXPECT_FALSE(View()->PlateChoice()->IsEnabled());
  EXPECT_TRUE(View()->GraySlider()->IsEnabled());
  EXPECT_EQ(View()->GetLabCorrectionText(), "None");
  EXPECT_EQ(View()->GetSpotColorOptimizationText(), "None");
  EXPECT_EQ(LastInt("CMM/UseGrayVariation"), 1);
  // Showing None because of grayscale is not an edit of the Lab profile, so nothing is recorded
  // for it at this point.
  EXPECT_FALSE(Collected("CMM/UseLabCorrectionProfile"));

  Check(View()->GrayscaleCheckBox(), false);
  EXPECT_EQ(LastInt("CMM/UseGrayVariation"), 0);
  EXPECT_EQ(LastInt("CMM/UseLabCorrectionProfile"), 0);
  // LastInt sees only int entries, so this expects an int under the key that carries a path as
  // text in ProfileLists.
  EXPECT_EQ(LastInt("CMM/LabCorrectionProfile"), 1);
  EXPECT_TRUE(View()->LabChoice()->IsEnabled());
}

// Checks the two group flags and also one control inside a hidden group. The Lab choice lies
// outside both groups and has to stay.
TEST_F(AdvancedColourDialog, Oem12HidesTheGrayscaleAndOptimizationGroups) {
  SetInt(TT_SYSTEM, 0, "System/OEMID", 12);
  Init();
  EXPECT_FALSE(View()->IsGrayscaleGroupShown());
  EXPECT_FALSE(View()->IsColorOptimizationGroupShown());
  EXPECT_FALSE(View()->OptimizationChoice()->IsShown());
  EXPECT_TRUE(View()->LabChoice()->IsShown());
}

TEST_F(AdvancedColourDialog, ProfileLists) {
  SetText(TT_WORKFLOW, kWorkflow, "CMM/LabCorrectionProfile", "No File");
  SetText(TT_WORKFLOW, kWorkflow, "CMM/PlateCompensation", "/old/plates/retired.3cc");
  Init();
  // The grayscale tints stay out; "No File" shows as none and adds no file.
  EXPECT_EQ(View()->LabChoice()->GetCount(), 3u);
  // The count of 3 above is the two remaining files and the entry for none, which is why LabFiles
  // holds only 2.
  EXPECT_EQ(View()->GetLabCorrectionText(), "None");
  EXPECT_EQ(Presenter()->LabFiles().size(), 2u);
  // A stored plate profile the server no longer lists is shown and selectable.
  EXPECT_EQ(View()->PlateChoice()->GetCount(), 3u);
  EXPECT_EQ(View()->GetPlateCompensationText(), "retired.3cc");
  ASSERT_EQ(Presenter()->PlateFiles().size(), 2u);
  // Another plate is picked first so that going back to the retired one is a real change and its
  // path is recorded.
  ASSERT_TRUE(Pick(View()->PlateChoice(), "plateA.3cc"));
  ASSERT_TRUE(Pick(View()->PlateChoice(), "retired.3cc"));
  ASSERT_TRUE(Pick(View()->LabChoice(), "second.3cc"));
  // The dialog is not running modally here, but its OK handler still hands the collected changes
  // to the workflow.
  PressOk();
  EXPECT_EQ(PendingText("CMM/PlateCompensation"), "/old/plates/retired.3cc");
  EXPECT_EQ(PendingInt("CMM/UsePlateCompensation"), 1);
  EXPECT_EQ(PendingText("CMM/LabCorrectionProfile"), "/srv/lab/second.3cc");
  // Pending values are kept apart from the server's, which still holds the seeded texts after OK.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "CMM/PlateCompensation"), "'/old/plates/retired.3cc'");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "CMM/LabCorrectionProfile"), "'No File'");
}

// Makes the same edit in two dialogs, one cancelled and one confirmed. The first must leave no
// trace on the workflow, or the second check could pass for the wrong reason.
TEST_F(AdvancedColourDialog, CancelDropsAndOkLeavesTheChangesPending) {
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/GrayVariation", 1);
  Build();
  int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog&) {
    Pick(View()->OptimizationChoice(), "Solid black");
    uitest::SendButtonClick(m_dialog->FindWindow(wxID_CANCEL));
  });
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));

  // A new dialog starts with its own change list, so nothing from the cancelled one carries over.
  m_dialog = std::make_unique<CQorvikColorMgmAdvancedSettingDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow,
                                                                 "ADVANCED SETTINGS");
  result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog&) {
    Pick(View()->OptimizationChoice(), "Solid black");
    View()->GraySlider()->SetValue(3);
    // Setting the slider from code raises no event, so the dialog learns of the 3 only through
    // this one.
    wxCommandEvent slid(wxEVT_SLIDER, 1001);
    slid.SetEventObject(View()->GraySlider());
    View()->GraySlider()->GetEventHandler()->ProcessEvent(slid);
    PressOk();
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_TRUE(Pending(TT_WORKFLOW, kWorkflow));
  EXPECT_EQ(PendingInt("CMM/SolidBlack"), 1);
  EXPECT_EQ(PendingInt("CMM/GrayVariation"), 3);
  // The server keeps the seeded 1 while the 3 is pending.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "CMM/GrayVariation"), "1");
  // OK has moved the entries to the workflow, so the change list is empty again.
  EXPECT_EQ(Presenter()->Changes().Count(), 0u);
}

TEST_F(AdvancedColourDialog, AdvancedColourDialogScreenshot) {
  // Loaded before the dialog is built, so that its layout is measured with the delivered texts and
  // not with the short ones from SetUp.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // These values put grayscale, the custom threshold and the custom light into the picture.
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/UseGrayVariation", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/SolidBlack", 2);
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/ChromaticAdaptation/LightingCondition", 255);
  SetNumbers<double>(TT_WORKFLOW, kWorkflow, "CMM/ChromaticAdaptation/WhitePointValues", {95, -4.5, 12});
  Init();
  m_dialog->Show();
  uitest::PumpPaints(m_dialog.get(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_dialog.get(), "AdvancedColourDialog").empty());
  EXPECT_EQ(View()->GetSize().x, 400);
  EXPECT_EQ(m_dialog->GetSize().x, 400);
  EXPECT_GE(m_dialog->GetSize().y, 686);  // taller only where the toolkit's controls need it
  // Every control lies inside the view.
  for (wxWindow* child : View()->GetChildren()) {
    // Hidden controls take no visible room, so their position does not matter.
    if (!child->IsShown()) continue;
    const wxRect rect = child->GetRect();
    EXPECT_LE(rect.GetRight(), View()->GetClientSize().x) << child->GetId();
    EXPECT_LE(rect.GetBottom(), View()->GetClientSize().y) << child->GetId();
  }
  m_dialog->Hide();
}

// A person typing into the dialog with the keyboard, through the X server under a window
// manager.
class AdvancedColourTyping : public vtwm::UnderWindowManager<AdvancedColourDialog> {
 protected:
  vtwm::RealInput m_input;
};

// The percentage is stored whole: neither the comma of "12,5" nor the 5 after it is taken, the
// field shows 12 without decimal places, and the workflow saved stores what it shows.
TEST_F(AdvancedColourTyping, ACleaningPercentageTypedWithADecimalCommaIsShownAsStored) {
  // Typing needs both a running window manager and key input, so the test stops here if either is
  // missing.
  ASSERT_TRUE(s_windowManager->Running());
  ASSERT_TRUE(m_input.Available());
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // Code 1 opens the percentage field without a threshold choice, so it can be typed into at once.
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/SolidBlack", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/SolidBlackLimit", 80);
  Build();
  wxSpinCtrlDbl* const field = View()->CleaningField();
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& dialog) {
    dialog.Raise();
    uitest::PumpPaints(&dialog, 2);
    // An ASSERT in this lambda returns from the lambda only, not from the test.
    ASSERT_TRUE(field->IsEnabled());
    ASSERT_TRUE(vtwm::Retype(m_input, field, "12,5"));
    // The text is checked after typing, after the timer and after Tab, because each of these could
    // commit or reformat the value.
    EXPECT_EQ(vtwm::Shown(field), "12");
    uitest::PumpFor(1600);  // past the commit timer
    EXPECT_EQ(vtwm::Shown(field), "12");
    m_input.Press(vtwm::Key::Tab);
    // Waits until the focus has really moved, as the field is checked next in its state after
    // being left.
    EXPECT_TRUE(uitest::PumpUntil([&] { return !field->GetTextCtrl()->HasFocus(); })) << "Tab left the field";
    EXPECT_EQ(vtwm::Shown(field), "12");
    uitest::PumpPaints(&dialog, 2);
    EXPECT_FALSE(uitest::SaveCapture(&dialog, "advanced_colour_cleaning_typed").empty());
    PressOk();
  });
  EXPECT_EQ(result, wxID_OK);
  // OK only leaves the value pending; this step sends it on, so the server can be asked for it
  // below.
  CSaveAdapter(TT_WORKFLOW, kWorkflow).AcceptChanges();  // the inspector's Save
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "CMM/SolidBlackLimit"), "12");
  // A new dialog has to load the value again, which shows that what was stored is also what is
  // displayed.
  m_dialog = std::make_unique<CQorvikColorMgmAdvancedSettingDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, kWorkflow,
                                                                 "ADVANCED SETTINGS");
  m_dialog->InitDialog();
  EXPECT_EQ(vtwm::Shown(View()->CleaningField()), "12") << "shown again as stored";
}

}  // namespace
}  // namespace layout_test
