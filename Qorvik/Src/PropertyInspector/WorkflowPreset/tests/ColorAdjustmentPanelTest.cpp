// The colour-adjustment section and its correction tabs on the Colour page of a workflow (or a
// job), over the seeded simulated server.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "Color/ColorAdjustmentForms.h"
#include "Color/ColorAdjustmentTab.h"
#include "Color/QorvikColorAdjustment5_0.h"
#include "Color/QorvikColorAdjustmentProperties.h"
#include "ColourPageFixture.h"
#include "CustomControl/Button.h"
#include "CustomControl/SubPropertiesBrowserNotebook.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "Preset/Preset_UI.h"

namespace colour_page_test {
namespace {

constexpr const char* kActive = "ColorAdjustment/Active";
constexpr const char* kChanged = "ColorAdjustment/Changed";
constexpr const char* kControlStrip = "ColorAdjustment/ControlStrip";
constexpr const char* kBrightness = "ColorAdjustment/Brightness";
constexpr const char* kContrast = "ColorAdjustment/Contrast";
constexpr const char* kPresetId = "ColorAdjustment/PresetID";
constexpr const char* kCyan = "ColorAdjustment/Correction/Cyan";
constexpr const char* kMagenta = "ColorAdjustment/Correction/Magenta";
constexpr const char* kRed = "ColorAdjustment/Correction/Red";
constexpr const char* kPhotometric = "Input/Photometric";

class ColorAdjustment : public ColourPageFixture {
 protected:
  // Tests seed their values before calling this, because the page loads the ticket while it opens.
  void OpenSection(int type = TT_WORKFLOW, int id = kWorkflow) {
    Open({kAdjustmentSection}, type, id, wxSize(470, 760));
  }
  // Adjustment() is null until a page with the adjustment section is open, so OpenSection has to
  // come before this and before the row helpers.
  CQorvikColorAdjustment5_0& Form() const { return *Adjustment()->GetForm(); }
  // Rows count from 0 and go with the correction keys: row 0 is checked against Cyan and row 1
  // against Magenta. An index past the last row throws from at() and does not read a stray row.
  const CColorAdjustmentRowsForm::Row& Cmyk(int row) const {
    return Adjustment()->GetCmykTab()->GetForm()->Rows().at(row);
  }
  // As for Cmyk, with row 0 checked against the Red key.
  const CColorAdjustmentRowsForm::Row& Rgb(int row) const {
    return Adjustment()->GetRgbTab()->GetForm()->Rows().at(row);
  }
  CPreset_UI& PresetBar() const { return *Form().m_presetUI; }
};

// ---- the caption

struct ActiveCase {
  int active;  // kMissing: the key is absent
  bool on;
};

class ColorAdjustmentActive : public ColorAdjustment, public testing::WithParamInterface<ActiveCase> {};

TEST_P(ColorAdjustmentActive, OnlyActiveOneTicksTheCaptionAndEnablesTheControlsWhileValuesLoadAlways) {
  const ActiveCase& c = GetParam();
  // Skipping the write is how the absent key is tested; writing the kMissing number itself would
  // make the key present.
  if (c.active != kMissing) SetInt(TT_WORKFLOW, kWorkflow, kActive, c.active);
  SetInt(TT_WORKFLOW, kWorkflow, kBrightness, 25);
  SetInt(TT_WORKFLOW, kWorkflow, kCyan, 12);
  SetInt(TT_WORKFLOW, kWorkflow, kControlStrip, 1);
  OpenSection();
  EXPECT_EQ(CaptionChecked(kAdjustmentSection), c.on);
  EXPECT_EQ(Form().m_brightness->GetValue(), 25);
  EXPECT_EQ(Form().m_brightnessField->GetValue(), "25");
  EXPECT_TRUE(Form().m_controlStrip->GetValue());
  EXPECT_EQ(Cmyk(0).slider->GetValue(), 12);
  // A sample from each group: slider, text field, check box, the preset choice and a row from each
  // of the two tabs, since the caption must reach all of them.
  for (wxWindow* control : std::vector<wxWindow*>{Form().m_brightness, Form().m_sharpenField, Form().m_controlStrip,
                                                  PresetBar().GetChoice(), Cmyk(0).slider, Rgb(2).field})
    EXPECT_EQ(control->IsEnabled(), c.on) << control->GetLabel();
  EXPECT_FALSE(IsPending(kActive)) << "loading writes nothing";
}
INSTANTIATE_TEST_SUITE_P(Values, ColorAdjustmentActive,
                         testing::Values(ActiveCase{kMissing, false}, ActiveCase{0, false}, ActiveCase{2, false},
                                         ActiveCase{1, true}));

TEST_F(ColorAdjustment, TheCaptionWritesActiveAndChangedEvenWithEveryValueAtZero) {
  SetInt(TT_WORKFLOW, kWorkflow, kActive, 0);
  OpenSection();
  ClickCaption(kAdjustmentSection, true);
  EXPECT_EQ(IntOf(kActive), 1);
  EXPECT_EQ(IntOf(kChanged), 1);
  EXPECT_TRUE(Form().m_contrast->IsEnabled());
  EXPECT_TRUE(Cmyk(3).field->IsEnabled());
  // Contrast is left at 35 before the untick, so the Changed value of 0 below has to come from the
  // caption and not from everything being zero.
  uitest::MoveSlider(Form().m_contrast, 35);
  ClickCaption(kAdjustmentSection, false);
  EXPECT_EQ(IntOf(kActive), 0);
  EXPECT_EQ(IntOf(kChanged), 0);
  EXPECT_FALSE(Form().m_contrast->IsEnabled());
  EXPECT_FALSE(Rgb(0).slider->IsEnabled());
  EXPECT_EQ(IntOf(kContrast), 35) << "values already entered stay";
}

// ---- typing and sliding

struct EntryCase {
  bool tab;  // the CMYK tab's magenta field, else the section's brightness field
  const char* typed;
  const char* shown;
  int value;
  int changed;
};

class ColorAdjustmentEntry : public ColorAdjustment, public testing::WithParamInterface<EntryCase> {};

TEST_P(ColorAdjustmentEntry, TheTypedTextIsClampedShortenedAndStored) {
  const EntryCase& c = GetParam();
  SetInt(TT_WORKFLOW, kWorkflow, kActive, 1);
  OpenSection();
  // The same steps run against either the section's brightness or the CMYK tab's magenta row, and
  // the key read back further down must follow the same flag.
  wxTextCtrl* const field = c.tab ? Cmyk(1).field : Form().m_brightnessField;
  wxSlider* const slider = c.tab ? Cmyk(1).slider : Form().m_brightness;
  uitest::TypeText(field, c.typed);
  EXPECT_EQ(field->GetValue(), c.shown);
  EXPECT_EQ(slider->GetValue(), c.value);
  EXPECT_EQ(IntOf(c.tab ? kMagenta : kBrightness), c.value);
  EXPECT_EQ(IntOf(kChanged), c.changed);
}
// In the section's field a leading zero goes before the limit of 100 applies: "0150" becomes 150
// and then 100, and "0-50" becomes -50. A tab's field drops a zero only from the longer text:
// "0050" becomes "050", while "050" stays as typed. A lone "-" stores 0, and with every other
// value at zero the section then writes Changed as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorAdjustmentEntry,
    testing::Values(EntryCase{false, "150", "100", 100, 1}, EntryCase{false, "-250", "-100", -100, 1},
                    EntryCase{false, "0100", "100", 100, 1}, EntryCase{false, "0-50", "-50", -50, 1},
                    EntryCase{false, "0150", "100", 100, 1}, EntryCase{false, "-", "-", 0, 0},
                    EntryCase{false, "-42", "-42", -42, 1},
                    // A tab's edit counts as a change whatever its value; its fields take any text.
                    EntryCase{true, "abc", "abc", 0, 1}, EntryCase{true, "050", "050", 50, 1},
                    EntryCase{true, "0050", "050", 50, 1}, EntryCase{true, "-250", "-100", -100, 1}));

TEST_F(ColorAdjustment, AnEmptyOrMinusFieldShowsZeroWhenLeftAndOtherTextsStay) {
  SetInt(TT_WORKFLOW, kWorkflow, kActive, 1);
  SetInt(TT_WORKFLOW, kWorkflow, kBrightness, 20);
  OpenSection();
  uitest::TypeText(Form().m_brightnessField, "-");
  // The stored value is already 0 while the field still shows "-"; losing the focus then replaces
  // the text. Starting from 20 proves that typing the minus really wrote the 0.
  ASSERT_EQ(IntOf(kBrightness), 0);
  uitest::SendFocus(Form().m_brightnessField, false);
  EXPECT_EQ(Form().m_brightnessField->GetValue(), "0");
  EXPECT_EQ(Form().m_brightness->GetValue(), 0);
  uitest::TypeText(Rgb(1).field, "");
  uitest::SendFocus(Rgb(1).field, false);
  EXPECT_EQ(Rgb(1).field->GetValue(), "0");
  // Not a number, yet neither empty nor a lone minus, so leaving the field must not replace it.
  uitest::TypeText(Cmyk(2).field, "x7");
  uitest::SendFocus(Cmyk(2).field, false);
  EXPECT_EQ(Cmyk(2).field->GetValue(), "x7");
}

TEST_F(ColorAdjustment, TheSectionCountsAChangeOnlyWhileSomethingIsAdjustedTheTabsAlways) {
  SetInt(TT_WORKFLOW, kWorkflow, kActive, 1);
  OpenSection();
  uitest::MoveSlider(Form().m_contrast, 20);
  EXPECT_EQ(Form().m_contrastField->GetValue(), "20");
  EXPECT_EQ(IntOf(kContrast), 20);
  EXPECT_EQ(IntOf(kChanged), 1);
  // Contrast was the only adjusted value, so returning it to 0 takes Changed back to 0 as well.
  uitest::MoveSlider(Form().m_contrast, 0);
  EXPECT_EQ(IntOf(kContrast), 0);
  EXPECT_EQ(IntOf(kChanged), 0);
  // A tab slider dragged: its field and key follow every step.
  for (const int step : {5, 10, 30}) {
    uitest::MoveSlider(Cmyk(1).slider, step);
    EXPECT_EQ(Cmyk(1).field->GetValue(), wxString::Format("%d", step));
    EXPECT_EQ(IntOf(kMagenta), step);
  }
  // The same return to zero as for contrast above, but made on a tab, where Changed has to stay 1.
  uitest::MoveSlider(Cmyk(1).slider, 0);
  EXPECT_EQ(IntOf(kMagenta), 0);
  EXPECT_EQ(IntOf(kChanged), 1) << "the tabs write a change whatever the values";
  // With a tab still adjusted, the section's own row counts it.
  uitest::MoveSlider(Rgb(0).slider, -40);
  // Saturation goes up and back so that the last write comes from the section itself with its own
  // values all at zero. Changed stays 1 because Red is still at -40; a section that looked only at
  // its own rows would write 0 here.
  uitest::MoveSlider(Form().m_saturation, 10);
  uitest::MoveSlider(Form().m_saturation, 0);
  EXPECT_EQ(IntOf(kChanged), 1);
}

TEST_F(ColorAdjustment, TheControlStripSwitchWritesOnlyItsKey) {
  SetInt(TT_WORKFLOW, kWorkflow, kActive, 1);
  OpenSection();
  // The switch is toggled in both directions, as writing Changed or Active on either step would be
  // an error. The pending list is asked, and not the value, because it also shows a write that
  // leaves the value as it was.
  uitest::ToggleCheckBox(Form().m_controlStrip);
  EXPECT_EQ(IntOf(kControlStrip), 1);
  EXPECT_FALSE(IsPending(kChanged));
  EXPECT_FALSE(IsPending(kActive));
  uitest::ToggleCheckBox(Form().m_controlStrip);
  EXPECT_EQ(IntOf(kControlStrip), 0);
  EXPECT_FALSE(IsPending(kChanged));
}

// ---- the tabs and the input colour space

struct PhotometricCase {
  int photometric;  // kMissing: the key is absent
  int cyanShown;
  int redShown;
};

class ColorAdjustmentPhotometric : public ColorAdjustment, public testing::WithParamInterface<PhotometricCase> {};

// With 2 the CMYK tab shows zeros and the RGB tab its values, with 5 it is the other way round,
// and with 7 both show zeros. Without the key both tabs show what is stored.
TEST_P(ColorAdjustmentPhotometric, EachTabShowsStoredValuesOnlyForInputItFits) {
  const PhotometricCase& c = GetParam();
  constexpr int kJob = 1;
  // The key is read from the job being shown, so it is seeded on that ticket and not on the
  // workflow.
  if (c.photometric != kMissing) SetInt(TT_JOB, kJob, kPhotometric, c.photometric);
  SetInt(TT_JOB, kJob, kActive, 1);
  SetInt(TT_JOB, kJob, kCyan, 40);
  SetInt(TT_JOB, kJob, kRed, -30);
  OpenSection(TT_JOB, kJob);
  EXPECT_EQ(Cmyk(0).slider->GetValue(), c.cyanShown);
  EXPECT_EQ(Cmyk(0).field->GetValue(), wxString::Format("%d", c.cyanShown));
  EXPECT_EQ(Rgb(0).slider->GetValue(), c.redShown);
  EXPECT_TRUE(Cmyk(0).slider->IsEnabled()) << "the colour space enables nothing";
  EXPECT_TRUE(Rgb(0).slider->IsEnabled());
}
INSTANTIATE_TEST_SUITE_P(Spaces, ColorAdjustmentPhotometric,
                         testing::Values(PhotometricCase{kMissing, 40, -30}, PhotometricCase{2, 0, -30},
                                         PhotometricCase{5, 40, 0}, PhotometricCase{7, 0, 0}));

TEST_F(ColorAdjustment, ARowMovedOnAZeroedTabWritesOnlyThatRow) {
  constexpr int kJob = 1;
  // This input makes the CMYK tab show zeros although Cyan and Magenta are stored, so what is on
  // screen and what is on the ticket differ from the start.
  SetInt(TT_JOB, kJob, kPhotometric, 2);
  SetInt(TT_JOB, kJob, kActive, 1);
  SetInt(TT_JOB, kJob, kCyan, 40);
  SetInt(TT_JOB, kJob, kMagenta, 25);
  OpenSection(TT_JOB, kJob);
  // The rest proves something only if the row really starts at 0 while 25 is stored.
  ASSERT_EQ(Cmyk(1).slider->GetValue(), 0);
  uitest::MoveSlider(Cmyk(1).slider, 10);
  EXPECT_EQ(IntOf(kMagenta, TT_JOB, kJob), 10);
  // Cyan is shown as 0 too. Writing the whole tab on an edit would replace the stored 40 with that
  // 0, so only the moved row may be written.
  EXPECT_EQ(IntOf(kCyan, TT_JOB, kJob), 40);
  EXPECT_FALSE(IsPending(kCyan, TT_JOB, kJob));
}

// ---- presets

TEST_F(ColorAdjustment, APresetIdChangeReloadsTheSectionAndTabsOnlyForItsOwnTicket) {
  SetInt(TT_WORKFLOW, kWorkflow, kActive, 1);
  SetInt(TT_WORKFLOW, kWorkflow, kBrightness, 10);
  OpenSection();
  // Both values change without telling the listeners, so the controls keep the old ones until
  // something makes them reload.
  Change(kBrightness, 40, TT_WORKFLOW, kWorkflow, false);
  Change(kCyan, 33, TT_WORKFLOW, kWorkflow, false);
  // This change does notify, but for the other workflow. The pump after it lets a mistaken reload
  // happen before the old values 10 and 0 are checked.
  Change(kPresetId, -1, TT_WORKFLOW, kOtherWorkflow);
  uitest::Pump();
  EXPECT_EQ(Form().m_brightnessField->GetValue(), "10");
  EXPECT_EQ(Cmyk(0).slider->GetValue(), 0);
  // The same key on the shown ticket must fetch both silent changes, 40 for the section and 33 for
  // the CMYK tab.
  Change(kPresetId, -1, TT_WORKFLOW, kWorkflow);
  uitest::Pump();
  EXPECT_EQ(Form().m_brightnessField->GetValue(), "40");
  EXPECT_EQ(Form().m_brightness->GetValue(), 40);
  EXPECT_EQ(Cmyk(0).slider->GetValue(), 33);
}

TEST_F(ColorAdjustment, PickingAPresetMergesItAndAHandEditDropsIt) {
  SetInt(TT_WORKFLOW, kWorkflow, kActive, 1);
  OpenSection();
  EXPECT_EQ(Entries(PresetBar().GetChoice()), (std::vector<std::string>{"No preset chosen", "Warm", "Cool"}));
  // The values expected below are the ones SetUp stores for this preset: brightness 30, control
  // strip on, Cyan 10 and Red -20.
  ASSERT_TRUE(uitest::PickChoice(PresetBar().GetChoice(), "Warm"));
  uitest::Pump();
  EXPECT_EQ(IntOf(kPresetId), kWarmPreset);
  EXPECT_EQ(Form().m_brightnessField->GetValue(), "30");
  EXPECT_TRUE(Form().m_controlStrip->GetValue());
  EXPECT_EQ(Cmyk(0).slider->GetValue(), 10);
  EXPECT_EQ(Rgb(0).field->GetValue(), "-20");
  // Contrast is not among the values seeded for Warm. The edit clears the preset ID, but the
  // reload that follows must keep both the merged brightness of 30 and the new 5.
  uitest::MoveSlider(Form().m_contrast, 5);
  uitest::Pump();
  EXPECT_EQ(IntOf(kPresetId), -1) << "a hand edit leaves the preset";
  EXPECT_EQ(PresetBar().GetChoice()->GetStringSelection(), "No preset chosen");
  EXPECT_EQ(Form().m_brightnessField->GetValue(), "30");
  EXPECT_EQ(Form().m_contrast->GetValue(), 5);
}

TEST_F(ColorAdjustment, SavingAPresetStoresTheTwelveValueKeysAndADeletedOneLeavesTheList) {
  const char* const keys[] = {"ColorAdjustment/Correction/Red", "ColorAdjustment/Correction/Green",
                              "ColorAdjustment/Correction/Blue", "ColorAdjustment/Correction/Cyan",
                              "ColorAdjustment/Correction/Magenta", "ColorAdjustment/Correction/Yellow",
                              "ColorAdjustment/Correction/Black", "ColorAdjustment/ControlStrip",
                              "ColorAdjustment/Brightness", "ColorAdjustment/Contrast",
                              "ColorAdjustment/Saturation", "ColorAdjustment/SharpenBlur"};
  // Each key gets its own number, from 1 for Red to 12 for SharpenBlur, so two keys swapped while
  // saving would show up.
  for (size_t n = 0; n < std::size(keys); ++n) SetInt(TT_WORKFLOW, kWorkflow, keys[n], static_cast<int>(n) + 1);
  SetInt(TT_WORKFLOW, kWorkflow, kActive, 1);
  OpenSection();
  // The answer has to be in place before the click, since the modal dialog holds up the click
  // until it is closed. The cast to a reference throws if some other dialog appears.
  uitest::ModalAnswer answer([](wxDialog& dialog) {
    auto& names = dynamic_cast<CUserInputWithErrorDisplayStringDlg&>(dialog);
    names.InitDialog();
    names.GetView()->GetNameField()->SetValue("Mine");
    return static_cast<int>(wxID_OK);
  });
  uitest::SendButtonClick(PresetBar().GetSaveButton());
  ASSERT_EQ(answer.Count(), 1);
  // SetUp seeds two presets, so a third ticket is the one just saved; it is taken from the end of
  // the list.
  const std::vector<int> presets = Server().ticketIds(TT_COLORADJUSTMENT);
  ASSERT_EQ(presets.size(), 3u);
  const int mine = presets.back();
  EXPECT_EQ(ServerValue(TT_COLORADJUSTMENT, mine, "ColorAdjustment/PresetName"), "'Mine'");
  for (size_t n = 0; n < std::size(keys); ++n)
    EXPECT_EQ(ServerValue(TT_COLORADJUSTMENT, mine, keys[n]), std::to_string(n + 1)) << keys[n];
  // The switch is on for the workflow but is not one of a preset's values, so the saved preset
  // must not carry it.
  EXPECT_EQ(ServerValue(TT_COLORADJUSTMENT, mine, kActive), "<none>");
  // The server announces a deleted preset under the family's list event.
  ASSERT_TRUE(Server().deleteTicket(TT_COLORADJUSTMENT, kCoolPreset));
  // The deletion reaches the list through a server notification, so the test waits for the entry
  // to go and does not check at once.
  EXPECT_TRUE(uitest::PumpUntil([&] { return PresetBar().GetChoice()->FindString("Cool", true) == wxNOT_FOUND; }));
  EXPECT_NE(PresetBar().GetChoice()->FindString("Warm", true), wxNOT_FOUND);
}

// ---- the picture

TEST_F(ColorAdjustment, ColorAdjustmentPanelScreenshot) {
  SetInt(TT_WORKFLOW, kWorkflow, kActive, 1);
  SetInt(TT_WORKFLOW, kWorkflow, kBrightness, 25);
  SetInt(TT_WORKFLOW, kWorkflow, kContrast, -10);
  SetInt(TT_WORKFLOW, kWorkflow, "ColorAdjustment/SharpenBlur", 40);
  SetInt(TT_WORKFLOW, kWorkflow, kMagenta, 15);
  OpenSection();
  // The capture needs a painted window, so a failed wait ends the test before any picture is
  // saved.
  ASSERT_TRUE(uitest::PumpPaints(m_frame->Frame()));
  const std::string path = uitest::SaveCapture(m_frame->Frame(), "ColorAdjustmentPanel");
  EXPECT_FALSE(path.empty());
  // The tab row: the RGB tab, then a second picture with it selected.
  Form().m_notebook->SetSelection(1);
  // Selecting the other tab calls for a fresh paint, or the second picture could still show the
  // first tab.
  ASSERT_TRUE(uitest::PumpPaints(m_frame->Frame()));
  EXPECT_FALSE(uitest::SaveCapture(Adjustment(), "ColorAdjustmentPanelRgbTab").empty());
}

}  // namespace
}  // namespace colour_page_test
