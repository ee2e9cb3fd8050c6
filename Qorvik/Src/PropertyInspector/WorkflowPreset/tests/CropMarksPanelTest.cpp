// The crop-marks section of a workflow's finishing page: what an empty ticket shows, switching
// marks on and off, the FOTOBA types' defaults and bleed minimum, the sign of the bleeds, the tombo
// warning, white ink on devices with and without a spot colour (shown, picked over, through a
// preset), a unit
// change, stored types the choice does not offer, and its screenshots.
#include <gtest/gtest.h>

#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "CustomControl/ColorPicker.h"
#include "CustomControl/Labels.h"
#include "FinishingPageFixture.h"
#include "Finishing/CropMarksForm.h"
#include "Finishing/CropMarksProperties.h"
#include "Finishing/FinishingMarksProperties.h"
#include "HelperClass/UnitConverter.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace finishing_page_test {
namespace {

// Fixture for the crop-marks section. A test seeds the workflow's "Edit/CropMark" keys, opens the
// page, works the fields and reads the keys back with Crop and IntOf. Lengths are stored in
// millimetres whatever unit is shown, and a key without a value reads as -12345, which several
// tests use to prove that nothing was written or that a value was removed.
class CropPanel : public FinishingPageFixture {
 protected:
  // Crop marks on (so the section shows them) with the given type.
  void SeedCrop(int type, int printState = 1) {
    SetInt(TT_WORKFLOW, kWorkflow, kCropState, printState);
    SetInt(TT_WORKFLOW, kWorkflow, "Edit/CropMark/Type", type);
  }
  // The key is relative to "Edit/CropMark/", so nested ones such as "KIPCut/JobOffsetTopMM" work
  // too.
  void SeedCropDouble(const char* key, double value) {
    SetDouble(TT_WORKFLOW, kWorkflow, std::string("Edit/CropMark/") + key, value);
  }
  void OpenWide() { Open(kWorkflow, wxSize(560, 960)); }
  QorvikFinishingCropMarksProperties* Panel() const { return Marks()->GetCropPanel(); }
  CQorvikCropMarks& Form() const { return *Panel()->GetForm(); }
  static double Crop(const char* key) { return DoubleOf((std::string("Edit/CropMark/") + key).c_str()); }
  // Finishes the entry after typing. The distance needs this because the bleeds' minimum is
  // derived from it, and the pump lets that follow-up run before the test looks.
  static void Commit(wxSpinCtrlDbl* field, const wxString& text) {
    Type(field, text);
    field->CommitText();
    uitest::Pump();
  }
};

// An empty ticket must give usable defaults in the form without storing them.
TEST_F(CropPanel, AnEmptyTicketShowsStandardBlackMarksOffWithTheDefaults) {
  // Grommet marks on and no feature 7: the section shows crop marks although they are off.
  SetFeatures(false);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/GrommetMark/PrintState", 1);
  Open();
  // Form() goes through this panel, so the test stops here if the section shows another one.
  ASSERT_EQ(Marks()->GetShownPanel(), Panel());
  CQorvikCropMarks& f = Form();
  EXPECT_EQ(Panel()->GetPanelId(), 2201);
  EXPECT_EQ(Panel()->GetLabel(), "QorvikFinishingCropMarksProperties");
  EXPECT_EQ(f.m_typeChoice->GetStringSelection(), "Standard");
  EXPECT_EQ(f.m_typeChoice->GetCount(), 7u);
  EXPECT_FALSE(CaptionChecked(kMarksSection));
  EXPECT_DOUBLE_EQ(f.m_weight->GetValue(), 0.5);
  EXPECT_DOUBLE_EQ(f.m_length->GetValue(), 5);
  EXPECT_DOUBLE_EQ(f.m_distance->GetValue(), 5);
  for (wxSpinCtrlDbl* bleed : {f.m_bleedLeft, f.m_bleedRight, f.m_bleedTop, f.m_bleedBottom})
    EXPECT_DOUBLE_EQ(bleed->GetValue(), 0);
  EXPECT_TRUE(f.m_cutImage->GetValue());
  EXPECT_TRUE(f.m_lineColour->GetValue());
  EXPECT_EQ(f.m_colourPicker->GetColour(), *wxBLACK);
  EXPECT_FALSE(f.m_typeChoice->IsEnabled()) << "marks off";
  EXPECT_FALSE(f.m_whiteInk->IsEnabled()) << "the device has no spot colour";
  EXPECT_FALSE(f.m_warning->IsShown());
  EXPECT_EQ(f.m_weightText->GetLabel(), "Line thickness");
  EXPECT_FALSE(AnyPending()) << "loading writes nothing";
  // A second instance with 1 as its last argument gets 3201 instead of 2201, so two such panels do
  // not share an id.
  QorvikFinishingCropMarksProperties other(m_frame->Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 1);
  EXPECT_EQ(other.GetPanelId(), 3201);
}

TEST_F(CropPanel, TheCaptionSwitchesMarksOnWithAStandardTypeAndOff) {
  SetFeatures(false);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/GrommetMark/PrintState", 1);
  Open();
  // The empty ticket has no type, so switching the marks on has to write one along with the state.
  ClickCaption(kMarksSection, true);
  EXPECT_EQ(IntOf(kCropState), 1);
  EXPECT_EQ(IntOf("Edit/CropMark/Type"), 1) << "type 0 becomes Standard";
  EXPECT_TRUE(Form().m_typeChoice->IsEnabled());
  EXPECT_TRUE(Form().m_weight->IsEnabled());
  // Emptied so that the log entry looked for below can come just from switching off.
  m_Log.Clear();
  ClickCaption(kMarksSection, false);
  EXPECT_EQ(IntOf(kCropState), 0);
  EXPECT_TRUE(m_Log.Has("QorvikFinishingCropMarksProperties::OnFinishing_Crop_CheckBox_Changed(), called with false", 4));
  EXPECT_FALSE(Form().m_typeChoice->IsEnabled());
  EXPECT_FALSE(Form().m_bleedLeft->IsEnabled());
  // The caption has to stay usable, or the marks could not be switched on again.
  EXPECT_TRUE(Caption(kMarksSection)->IsEnabled());
}

// A click that does not change the state must not reach the ticket, or the workflow would count as
// changed.
TEST_F(CropPanel, CheckingMarksThatAreAlreadyOnWritesNothing) {
  SeedCrop(2);
  Open();
  ASSERT_TRUE(CaptionChecked(kMarksSection));
  ClickCaption(kMarksSection, true);
  EXPECT_FALSE(AnyPending());
  EXPECT_FALSE(Form().m_distance->IsEnabled()) << "edge and corner marks have no distance";
}

// One case of switching to FOTOBA. Bleed mode 1 cuts the image and 0 adds a frame.
struct FotobaSwitch {
  int bleedingType;        // the stored bleed mode
  double bleedLeft;        // as stored
  double bleedLeftAfter;   // written by the switch
};

class CropFotobaSwitch : public CropPanel, public testing::WithParamInterface<FotobaSwitch> {};

TEST_P(CropFotobaSwitch, ChoosingFotobaWritesItsDefaults) {
  const FotobaSwitch& c = GetParam();
  SeedCrop(1);
  // Both widths differ from the FOTOBA defaults, so it shows that the switch replaces them even
  // though they are set.
  SeedCropDouble("Width", 1.5);
  SeedCropDouble("VerticalWidth", 3.5);
  // The job offsets are treated differently from the widths: 10 is a real value and stays, while
  // -1 counts as not set and is replaced by 50.
  SeedCropDouble("KIPCut/JobOffsetTopMM", 10);
  SeedCropDouble("KIPCut/JobOffsetBottomMM", -1);
  SeedCropDouble("BleedLeftMM", c.bleedLeft);
  SeedCropDouble("BleedRightMM", -1);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/CropMark/BleedingType", c.bleedingType);
  OpenWide();
  ASSERT_TRUE(Pick(Form().m_typeChoice, "FOTOBA"));
  EXPECT_EQ(IntOf("Edit/CropMark/Type"), 38);
  EXPECT_DOUBLE_EQ(Crop("Width"), 6);
  EXPECT_DOUBLE_EQ(Crop("VerticalWidth"), 2);
  EXPECT_DOUBLE_EQ(Crop("KIPCut/JobOffsetTopMM"), 10) << "a stored offset stays";
  EXPECT_DOUBLE_EQ(Crop("KIPCut/JobOffsetBottomMM"), 50);
  for (const char* key : {"Gap", "OffsetLeftMM", "OffsetRightMM", "OffsetTopMM", "OffsetBottomMM"})
    EXPECT_DOUBLE_EQ(Crop(key), 4) << key;
  EXPECT_EQ(IntOf("Edit/CropMark/BleedingType"), 0);
  // With mode 1 the bleeds are stored negative, and the move to the frame mode turns them round
  // first: -2 becomes 2 and -1 becomes 1. With mode 0 nothing is turned, so -1 still means not set
  // and becomes 0.
  EXPECT_DOUBLE_EQ(Crop("BleedLeftMM"), c.bleedLeftAfter);
  EXPECT_DOUBLE_EQ(Crop("BleedRightMM"), c.bleedingType == 1 ? 1 : 0)
      << "-1 turns into the default of 0, or positive first with cut image";
  CQorvikCropMarks& f = Form();
  // The FOTOBA layout has separate horizontal and vertical thickness fields in place of the single
  // weight.
  EXPECT_TRUE(f.m_horizontal->IsShownOnScreen());
  EXPECT_TRUE(f.m_offsetTop->IsShownOnScreen());
  EXPECT_FALSE(f.m_weight->IsShownOnScreen());
  EXPECT_TRUE(f.m_addFrame->GetValue());
  EXPECT_EQ(f.m_verticalText->GetLabel(), "Vertical line thickness");
}
INSTANTIATE_TEST_SUITE_P(BleedModes, CropFotobaSwitch,
                         testing::Values(FotobaSwitch{1, -2, 2}, FotobaSwitch{0, -1, 0}));

// Type 5 uses the FOTOBA layout as well. Its horizontal thickness and the standard weight share
// the key "Width", so without new values the 4 mm would carry over as the weight.
TEST_F(CropPanel, LeavingAFotobaTypeWritesTheStandardWeightAndDistance) {
  SeedCrop(5);
  SeedCropDouble("Width", 4);
  SeedCropDouble("Gap", 8);
  OpenWide();
  EXPECT_DOUBLE_EQ(Form().m_horizontal->GetValue(), 4);
  ASSERT_TRUE(Pick(Form().m_typeChoice, "Standard"));
  EXPECT_EQ(IntOf("Edit/CropMark/Type"), 1);
  EXPECT_DOUBLE_EQ(Crop("Width"), 0.5);
  EXPECT_DOUBLE_EQ(Crop("Gap"), 5);
  // The offsets follow the distance here, as they do when switching to FOTOBA.
  EXPECT_DOUBLE_EQ(Crop("OffsetTopMM"), 5);
  EXPECT_DOUBLE_EQ(Form().m_weight->GetValue(), 0.5);
  EXPECT_TRUE(Form().m_weight->IsShownOnScreen());
}

// The fields show bleeds without a sign; for standard marks the sign in the ticket comes from the
// chosen mode.
TEST_F(CropPanel, BleedsAreStoredNegativeToCutTheImageAndPositiveToAddAFrame) {
  SeedCrop(1);
  OpenWide();
  CQorvikCropMarks& f = Form();
  ASSERT_TRUE(f.m_cutImage->GetValue());
  for (wxSpinCtrlDbl* bleed : {f.m_bleedLeft, f.m_bleedRight, f.m_bleedTop, f.m_bleedBottom}) Type(bleed, "3");
  for (const char* key : {"BleedLeftMM", "BleedRightMM", "BleedTopMM", "BleedBottomMM"})
    EXPECT_DOUBLE_EQ(Crop(key), -3) << key;
  // Changing the mode has to store the four bleeds again, as their sign depends on it: the 3 typed
  // above goes from -3 to 3.
  Select(f.m_addFrame);
  EXPECT_EQ(IntOf("Edit/CropMark/BleedingType"), 0);
  for (const char* key : {"BleedLeftMM", "BleedRightMM", "BleedTopMM", "BleedBottomMM"})
    EXPECT_DOUBLE_EQ(Crop(key), 3) << key;
}

TEST_F(CropPanel, FotobaBleedsGoNoLowerThanOneMillimetreLessThanTheDistance) {
  SeedCrop(38);
  SeedCropDouble("Gap", 4);
  OpenWide();
  CQorvikCropMarks& f = Form();
  // The minimum is one less than the distance, made negative: a distance of 4 gives -3, and 10
  // gives -9 further down.
  EXPECT_DOUBLE_EQ(f.m_bleedTop->GetMin(), -3);
  // Below the minimum is no value: nothing is written; within it, the value is written.
  Type(f.m_bleedTop, "-5");
  EXPECT_DOUBLE_EQ(Crop("BleedTopMM"), -12345) << "nothing written";
  Type(f.m_bleedTop, "-3");
  EXPECT_DOUBLE_EQ(Crop("BleedTopMM"), -3) << "signed as entered for FOTOBA";
  // A larger distance lowers the minimum, so the -5 refused above is now accepted.
  Commit(f.m_distance, "10");
  EXPECT_DOUBLE_EQ(Crop("Gap"), 10);
  EXPECT_DOUBLE_EQ(f.m_bleedTop->GetMin(), -9);
  Type(f.m_bleedTop, "-5");
  EXPECT_DOUBLE_EQ(Crop("BleedTopMM"), -5);
  // A smaller distance makes the stored -5 too low. It is raised to -3 in the field and in the
  // ticket, so the two do not drift apart.
  Commit(f.m_distance, "4");
  EXPECT_DOUBLE_EQ(f.m_bleedTop->GetValue(), -3) << "raised to the new minimum";
  EXPECT_DOUBLE_EQ(Crop("BleedTopMM"), -3);
}

// The warning compares weight with length: 6 over 5 shows it, and 5 over 5 does not, since equal
// is not wider. Its tooltip is emptied along with it.
TEST_F(CropPanel, TomboMarksWiderThanLongShowTheWarning) {
  SeedCrop(4);
  SeedCropDouble("Width", 6);
  SeedCropDouble("Length", 5);
  OpenWide();
  CQorvikCropMarks& f = Form();
  EXPECT_TRUE(f.m_warning->IsShown());
  EXPECT_EQ(f.m_warning->GetToolTipText(), "The marks are wider than they are long.");
  Type(f.m_weight, "5");
  EXPECT_DOUBLE_EQ(Crop("Width"), 5);
  EXPECT_FALSE(f.m_warning->IsShown());
  EXPECT_EQ(f.m_warning->GetToolTipText(), "");
}

// The two ways white ink can arrive are handled differently: a load leaves the ticket alone, while
// applying a preset is a change and corrects it.
TEST_F(CropPanel, WhiteInkWithoutASpotColourShowsAsBlackOnLoadAndTurnsIntoBlackThroughAPreset) {
  SeedCrop(1);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/CropMark/ColorType", 1);
  // 200 in each channel is the grey that stands for white ink on screen. It must not show up as
  // the line colour once white ink is unavailable.
  for (const char* channel : {"Red", "Green", "Blue"})
    SetInt(TT_WORKFLOW, kWorkflow, std::string("Edit/CropMark/Color/") + channel, 200);
  OpenWide();
  CQorvikCropMarks& f = Form();
  EXPECT_FALSE(f.m_whiteInk->IsEnabled());
  EXPECT_TRUE(f.m_lineColour->GetValue());
  EXPECT_EQ(f.m_colourPicker->GetColour(), *wxBLACK);
  EXPECT_TRUE(f.m_colourPicker->IsEnabled());
  EXPECT_EQ(IntOf("Edit/CropMark/ColorType"), 1) << "the load only shows it";
  EXPECT_FALSE(AnyPending());

  // The white-ink preset applied through the bar.
  ASSERT_NE(f.m_presetUI, nullptr);
  wxChoice* const presets = f.m_presetUI->GetChoice();
  ASSERT_TRUE(Pick(presets, "White corners"));
  // The preset takes effect through events, so the test waits until its distance of 3 has arrived
  // before it checks the colour.
  ASSERT_TRUE(uitest::PumpUntil([&] { return DoubleOf("Edit/CropMark/Gap") == 3; }));
  uitest::Pump();
  EXPECT_EQ(IntOf("Edit/CropMark/ColorType"), 0);
  // Black is stored by having no colour values, so the seeded 200 has to be gone.
  EXPECT_EQ(IntOf("Edit/CropMark/Color/Red"), -12345);
  // Correcting the colour is a change to a preset's values, yet it must not count as the user
  // leaving the preset.
  EXPECT_EQ(IntOf("Edit/CropMark/PresetId"), 1) << "the preset stays chosen";
  EXPECT_EQ(presets->GetStringSelection(), "White corners");
  EXPECT_DOUBLE_EQ(f.m_distance->GetValue(), 3);
  EXPECT_TRUE(f.m_lineColour->GetValue());
}

// White ink shown as line colour on a device without it: the colour the user picks is stored as a
// line colour.
TEST_F(CropPanel, AColourPickedForUnprintableWhiteInkIsStoredAsLineColour) {
  SeedCrop(1);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/CropMark/ColorType", 1);
  OpenWide();
  // Has to exist before the dialog opens, as it supplies the colour to the modal picker.
  const uitest::ModalAnswer answer(uitest::PickColour(*wxRED));
  Form().m_colourPicker->OpenDialog();
  uitest::Pump();
  EXPECT_EQ(IntOf("Edit/CropMark/Color/Red"), 255);
  EXPECT_EQ(IntOf("Edit/CropMark/ColorType"), 0);
}

TEST_F(CropPanel, WhiteInkIsGreyOnScreenAndLineColourGoesBackToBlack) {
  SeedCrop(1);
  // A spot colour named "White" is what makes the white-ink button available.
  SetDevice(7, {"White"});
  OpenWide();
  CQorvikCropMarks& f = Form();
  ASSERT_TRUE(f.m_whiteInk->IsEnabled());
  Select(f.m_whiteInk);
  EXPECT_EQ(IntOf("Edit/CropMark/ColorType"), 1);
  for (const char* channel : {"Red", "Green", "Blue"})
    EXPECT_EQ(IntOf((std::string("Edit/CropMark/Color/") + channel).c_str()), 200) << channel;
  // White ink has a fixed screen colour, so there is nothing to pick until line colour is chosen
  // again.
  EXPECT_FALSE(f.m_colourPicker->IsEnabled());
  Select(f.m_lineColour);
  EXPECT_EQ(IntOf("Edit/CropMark/ColorType"), 0);
  EXPECT_EQ(IntOf("Edit/CropMark/Color/Red"), -12345) << "black, not the grey";
  EXPECT_EQ(f.m_colourPicker->GetColour(), *wxBLACK);
  EXPECT_TRUE(f.m_colourPicker->IsEnabled());
}

TEST_F(CropPanel, AUnitChangeReshowsTheValuesInInches) {
  SeedCrop(1);
  // Round numbers in inches: 2.54 mm is 0.1, 25.4 is 1, 12.7 is 0.5 and 5.08 is 0.2. The left
  // bleed is stored negative and still shows as a positive 0.2.
  SeedCropDouble("Width", 2.54);
  SeedCropDouble("Length", 25.4);
  SeedCropDouble("Gap", 12.7);
  SeedCropDouble("BleedLeftMM", -5.08);
  OpenWide();
  ChangeUnit(UNIT_INCH);
  CQorvikCropMarks& f = Form();
  EXPECT_NEAR(f.m_weight->GetValue(), 0.1, 1e-9);
  EXPECT_NEAR(f.m_length->GetValue(), 1, 1e-9);
  EXPECT_NEAR(f.m_distance->GetValue(), 0.5, 1e-9);
  EXPECT_NEAR(f.m_bleedLeft->GetValue(), 0.2, 1e-9);
  // The number of decimals is set per field: four for the length, three for the distance.
  EXPECT_EQ(f.m_length->GetFormat(), "%.4f");
  EXPECT_EQ(f.m_distance->GetFormat(), "%.3f");
  for (wxStaticText* unit : std::initializer_list<wxStaticText*>{f.m_weightUnit, f.m_lengthUnit, f.m_distanceUnit,
                                                                  f.m_bleedUnitLeft, f.m_horizontalUnit})
    EXPECT_EQ(unit->GetLabel(), GetUnitConverter().GetUnitName());
  EXPECT_FALSE(AnyPending()) << "a unit change writes nothing";
  Type(f.m_length, "2");
  // Input is converted back before it is stored: 2 inches are 50.8 mm.
  EXPECT_NEAR(Crop("Length"), 50.8, 1e-9);
}

// The layout must follow the stored type and not the selected entry, because the choice stays on
// "Standard" for a type it lacks.
TEST_F(CropPanel, StoredTypesTheChoiceDoesNotOfferAreLaidOutAsTheyAre) {
  const struct {
    int type;
    bool fotobaLines;
    bool length;
  } cases[] = {{18, true, false}, {7, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SeedCrop(c.type);
    OpenWide();
    CQorvikCropMarks& f = Form();
    EXPECT_EQ(f.m_typeChoice->GetStringSelection(), "Standard") << "the choice keeps its entry";
    EXPECT_EQ(f.m_horizontal->IsShownOnScreen(), c.fotobaLines);
    EXPECT_EQ(f.m_length->IsEnabled(), c.length);
    if (c.type == 7) {
      EXPECT_EQ(f.m_weight->GetTextCtrl()->GetValue(), "") << "i-cut marks have no weight";
      EXPECT_FALSE(f.m_lineColour->IsEnabled());
    } else {
      EXPECT_TRUE(f.m_vertical->IsShownOnScreen());
      EXPECT_TRUE(f.m_cutSlug->IsEnabled());
    }
    EXPECT_FALSE(AnyPending());
    // Closes the window before the next case opens its own, and the pump lets the closing finish.
    m_frame.reset();
    uitest::Pump();
  }
}

TEST_F(CropPanel, CropPanelScreenshot) {
  SeedCrop(1);
  SeedCropDouble("BleedLeftMM", -2);
  SetDevice(7, {"White"});
  OpenWide();
  EXPECT_EQ(Form().m_cutImage->GetLabel(), "Cut image");
  Screenshot("CropPanelStandardScreenshot", kGrommetSection);
  // The second picture reuses the open window, so the new type is seeded and the page loaded
  // again.
  SeedCrop(38);
  SeedCropDouble("KIPCut/JobOffsetTopMM", 20);
  SeedCropDouble("KIPCut/JobOffsetBottomMM", 50);
  Load();
  EXPECT_TRUE(Form().m_defaultButton->IsShownOnScreen());
  Screenshot("CropPanelFotobaScreenshot", kGrommetSection);
}

}  // namespace
}  // namespace finishing_page_test
