// The media correction section on the Media tab: the size correction by target, actual length
// and percentage, the feed adjustment, and the printer-model reset, on a logged-in model over
// the seeded simulated server (preset 1 on printer 1, whose options are ticket 40/1).
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/QorvikMediaCorrectionAdapter.h"
#include "Adapter/TicketTypes.h"
#include "MediaPresetSettings/MediaCorrectionForm.h"
#include "MediaPresetSettings/QorvikMediaCorrectionProperties.h"
#include "MediaPropertyPages/MediaPresetsPropertyManager.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyPage.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "UiTestSupport.h"
#include "MediaPagesSeed.h"

namespace {

constexpr int kOtherPreset = 2;
constexpr int kOptions = 1;
constexpr const char* kTargetX = "Output/Prn/Media/ShrinkageTargetXMM";
constexpr const char* kTargetY = "Output/Prn/Media/ShrinkageTargetYMM";
constexpr const char* kCorrectionX = "Output/Prn/Media/Spec/ShrinkageCorrectionX";
constexpr const char* kCorrectionY = "Output/Prn/Media/Spec/ShrinkageCorrectionY";
// Holds target length divided by actual length. The actual length has no key of its own here; it
// is worked out again from this factor and the target.
constexpr const char* kFeed = "Output/Prn/Media/Spec/FeedAdjust";
constexpr const char* kFeedTarget = "Output/Prn/Media/PaperLengthTarget";

class MediaCorrectionTest : public ModelFixture {
 protected:
  // Printer 1 offers the size correction (option 134) beside its own two options.
  void OfferSizeCorrection() {
    // The three lists belong together by position, so the third entry of each describes option
    // 134. They must keep the same length.
    SetNumbers<int>(TT_PRINTEROPTIONS, kOptions, "Output/Prn/Info/Option/ID", {1, 2, 134});
    SetTexts(TT_PRINTEROPTIONS, kOptions, "Output/Prn/Info/Option/Name", {"PrintQuality", "Heater", "Shrinkage"});
    SetNumbers<int>(TT_PRINTEROPTIONS, kOptions, "Output/Prn/Info/Option/Default", {1, 0, 0});
  }
  // Pending changes are dropped first so that they do not reach the next case. The frame goes
  // before the base tear-down because its manager was given a plain pointer to the model.
  void TearDown() override {
    BasePropertyAdapter().DiscardAllChanges();
    m_frame.reset();
    ModelFixture::TearDown();
  }
  // The inspector on preset 1, the Media tab shown.
  void Open() {
    // The model starts with the first Open, so a case can seed the server before the login. A
    // second Open in the same case keeps the running model.
    if (!m_Model) StartModel();
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(520, 760));
    auto* manager = new CMediaPresetsPropertyManager(m_frame->Panel());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(manager, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    manager->CreateCtrls();
    m_frame->Show();
    manager->SetModel(m_Model.get());
    manager->LoadTicket(TT_MEDIAPRESET, kPreset);
    m_frame->Frame()->Layout();
    uitest::Pump();
    m_manager = manager;
    m_panel = uitest::FindDescendant<CQorvikMediaCorrectionProperties>(manager);
    // A failed ASSERT leaves only Open, not the calling test, and m_form then keeps its former
    // value.
    ASSERT_NE(m_panel, nullptr);
    m_form = m_panel->GetForm();
  }
  // Acts like a finished entry. The value is set before the event because the handler reads the
  // control, and ProcessWindowEvent runs the handler at once, so results can be checked without
  // pumping.
  static void Enter(wxSpinCtrlDbl* spin, double value) {
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    event.SetEventObject(spin);
    spin->ProcessWindowEvent(event);
  }
  // Like Enter, but sends the text event that comes while the user is still typing. The feed
  // adjustment must react to it without waiting for the entry to be finished.
  static void Type(wxSpinCtrlDbl* spin, double value) {
    spin->SetValue(value);
    wxCommandEvent event(wxEVT_TEXT, spin->GetId());
    event.SetEventObject(spin);
    spin->ProcessWindowEvent(event);
  }
  // Reads the preset's current value, whether it is an edit or still the server's: a seeded 900 is
  // returned with no change pending. The result -1 means the key has no value.
  static double Pending(const char* key) { return BasePropertyAdapter().GetDoubleValue(TT_MEDIAPRESET, kPreset, key, -1); }

  std::unique_ptr<uitest::TestFrame> m_frame;
  // The three pointers refer to windows inside m_frame. After m_frame.reset() they must not be
  // used until Open has set them again.
  CMediaPresetsPropertyManager* m_manager = nullptr;
  CQorvikMediaCorrectionProperties* m_panel = nullptr;
  CQorvikOutputMediaCorrection_fbp* m_form = nullptr;
};

TEST_F(MediaCorrectionTest, TheActualLengthGivesACorrectionWithinFiftyToHundredFiftyPercent) {
  OfferSizeCorrection();
  const std::pair<const char*, const char*> texts[] = {
      {"kQorvikPMediaPaperLengthSetting", "Mediengroessenkorrektur"}, {"Width", "Breite"},
      {"kLineLength", "Laenge"}, {"kPcTarget", "Soll"}, {"kPcCurrent", "Ist"},
      {"k_Client_Correction", "Korrekturfaktor"}, {"k_Client_MediaFeedAdjustment", "Vorschubkorrektur"},
      {"kmm", "Millimeter"}};
  for (const auto& [key, text] : texts) Translate(key, text);
  Open();
  ASSERT_TRUE(m_form->m_targetWidth->IsShown());
  EXPECT_EQ(m_form->m_correctionLabel->GetLabel(), "Korrekturfaktor");
  EXPECT_EQ(m_form->m_targetUnit->GetLabel(), "Millimeter");
  EXPECT_EQ(m_form->m_feedActualUnit->GetLabel(), "Millimeter");
  EXPECT_EQ(m_form->m_correctionUnit->GetLabel(), "%");
  EXPECT_EQ(m_panel->GetPanelId(), 2603);
  EXPECT_EQ(m_form->m_targetWidth->GetValue(), 1000);
  EXPECT_EQ(m_form->m_actualWidth->GetValue(), 1000);
  EXPECT_EQ(m_form->m_widthCorrection->GetValue(), 100);

  struct Case {
    const char* what;
    bool width;
    double actual;
    double shownActual;
    double percent;
  };
  // The percentage is target / actual * 100 with a target of 1000, so 1250 gives 80. 500 would
  // give 200, is limited to 150, and the actual length moves to 1000 / 150 * 100 = 666.67. 3000
  // would give 33.3, is raised to 50, and the actual length becomes 2000.
  const Case cases[] = {
      {"1250 mm measured for 1000", true, 1250, 1250, 80},
      {"500 mm: 200 % is limited to 150 %", true, 500, 1000.0 / 150 * 100, 150},
      {"3000 mm: 33 % is raised to 50 %", true, 3000, 2000, 50},
      {"the length: 1250 mm", false, 1250, 1250, 80},
      {"the length: 500 mm", false, 500, 1000.0 / 150 * 100, 150},
  };
  // The rows run one after another on the same form. Only the actual length is entered, so the
  // target stays 1000 and a row does not depend on the result of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wxSpinCtrlDbl* const actual = c.width ? m_form->m_actualWidth : m_form->m_actualLength;
    wxSpinCtrlDbl* const correction = c.width ? m_form->m_widthCorrection : m_form->m_lengthCorrection;
    Enter(actual, c.actual);
    // The tolerance leaves room for a field with two decimals, as in 666.67 for 666.666. The
    // percentage and the stored factor are held to 1e-9, so they must come from the limit itself
    // and not from the rounded length.
    EXPECT_NEAR(actual->GetValue(), c.shownActual, 0.01);
    EXPECT_NEAR(correction->GetValue(), c.percent, 1e-9);
    EXPECT_NEAR(Pending(c.width ? kCorrectionX : kCorrectionY), c.percent / 100, 1e-9);
    EXPECT_EQ(Pending(c.width ? kTargetX : kTargetY), 1000);
  }

  // A percentage moves the actual length; a new target starts afresh at 100 %.
  Enter(m_form->m_widthCorrection, 125);
  EXPECT_NEAR(m_form->m_actualWidth->GetValue(), 800, 1e-9);
  EXPECT_NEAR(Pending(kCorrectionX), 1.25, 1e-9);
  // The length side still stands at 150 % and 666.67 from the last row, so 100 % and an actual
  // length of 800 can only come from the reset.
  Enter(m_form->m_targetLength, 800);
  EXPECT_EQ(m_form->m_lengthCorrection->GetValue(), 100);
  EXPECT_EQ(m_form->m_actualLength->GetValue(), 800);
  EXPECT_EQ(Pending(kTargetY), 800);
  EXPECT_EQ(Pending(kCorrectionY), 1.0);
  EXPECT_TRUE(m_manager->IsModified()) << "every edit stays pending";
  uitest::PumpPaints(m_frame->Frame(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "media_correction_size").empty());
  // The adapter returns the percentage, 125, while the key read above holds 1.25.
  EXPECT_NEAR(QorvikMediaCorrectionAdapter(kPreset).GetShrinkageCorrectionX(), 125, 1e-9);
}

// Escape in the target length takes back what was typed: the shown length stays, and neither
// the target nor the correction it would reset is written.
TEST_F(MediaCorrectionTest, EscapeInTheTargetLengthWritesNothing) {
  OfferSizeCorrection();
  // Both values differ from what a reset would leave: a stray target edit would turn the factor
  // 1.1, shown as 110 %, into 1.0.
  SetDouble(TT_MEDIAPRESET, kPreset, kTargetY, 1000);
  SetDouble(TT_MEDIAPRESET, kPreset, kCorrectionY, 1.1);
  Open();
  wxTextCtrl* const field = m_form->m_targetLength->GetTextCtrl();
  ASSERT_EQ(m_form->m_targetLength->GetValue(), 1000);
  // The first Escape comes with nothing typed, the second after "750". Both must restore the value
  // without counting as an edit.
  uitest::SendKey(field, wxEVT_CHAR, WXK_ESCAPE);
  EXPECT_EQ(m_form->m_targetLength->GetValue(), 1000);
  EXPECT_FALSE(BasePropertyAdapter().HasChanges(TT_MEDIAPRESET, kPreset)) << "no edit, nothing written";

  uitest::TypeText(field, "750");
  uitest::SendKey(field, wxEVT_CHAR, WXK_ESCAPE);
  EXPECT_EQ(m_form->m_targetLength->GetValue(), 1000);
  EXPECT_EQ(field->GetValue(), "1000.00");
  EXPECT_NEAR(m_form->m_lengthCorrection->GetValue(), 110, 1e-9);
  EXPECT_FALSE(BasePropertyAdapter().HasChanges(TT_MEDIAPRESET, kPreset));
  // Saving afterwards checks the server as well: neither leaving the field nor the save may bring
  // back the typed 750.
  m_manager->ValidateAndSave();
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, kPreset, kTargetY), "1000");
  EXPECT_EQ(ServerValue(TT_MEDIAPRESET, kPreset, kCorrectionY), "1.1");
}

TEST_F(MediaCorrectionTest, TheFeedAdjustmentIsStoredAsTargetOverActualAndReadBack) {
  Open();
  EXPECT_FALSE(m_form->m_targetWidth->IsShown()) << "no option 134: only the feed block";
  EXPECT_TRUE(m_form->m_feedTarget->IsShown());
  EXPECT_EQ(m_form->m_feedTarget->GetValue(), 500);
  EXPECT_EQ(m_form->m_feedActual->GetValue(), 500);
  Type(m_form->m_feedActual, 498);
  // 500 / 498 is about 1.004, a factor close to 1, hence the tight tolerance.
  EXPECT_NEAR(Pending(kFeed), 500.0 / 498, 1e-12);
  EXPECT_EQ(Pending(kFeedTarget), 500);
  // Dividing by an actual length of 0 has no usable result, so the factor falls back to 1. The
  // next line enters 498 again, as otherwise the neutral factor would be saved.
  Type(m_form->m_feedActual, 0);
  EXPECT_EQ(Pending(kFeed), 1) << "an actual length of 0 stores no adjustment";
  Type(m_form->m_feedActual, 498);

  // Saved and opened again: 500 and 498.
  m_manager->ValidateAndSave();
  EXPECT_FALSE(m_manager->IsModified());
  // Closing the frame discards the controls, so the new form can only get its 498 from the saved
  // values: 500 / (500 / 498).
  m_frame.reset();
  Open();
  EXPECT_NEAR(m_form->m_feedTarget->GetValue(), 500, 1e-9);
  EXPECT_NEAR(m_form->m_feedActual->GetValue(), 498, 1e-9);
}

// The actual length is target / factor, which a factor of 0 does not allow. It is treated as no
// adjustment, so 420 appears in both fields.
TEST_F(MediaCorrectionTest, AStoredFeedFactorOfZeroShowsTheTargetAsActual) {
  SetDouble(TT_MEDIAPRESET, kPreset, kFeed, 0);
  SetDouble(TT_MEDIAPRESET, kPreset, kFeedTarget, 420);
  Open();
  EXPECT_EQ(m_form->m_feedTarget->GetValue(), 420);
  EXPECT_EQ(m_form->m_feedActual->GetValue(), 420);
}

// A new printer model resets the size correction of its own preset, also with the block
// hidden; another preset's change leaves this one alone.
TEST_F(MediaCorrectionTest, ANewPrinterModelResetsTheSizeCorrectionOfItsOwnPreset) {
  // None of the four values equals its reset value of 1000 or 1.0, so a reset that misses one of
  // them is noticed.
  SetDouble(TT_MEDIAPRESET, kPreset, kTargetX, 900);
  SetDouble(TT_MEDIAPRESET, kPreset, kCorrectionX, 0.9);
  SetDouble(TT_MEDIAPRESET, kPreset, kTargetY, 700);
  SetDouble(TT_MEDIAPRESET, kPreset, kCorrectionY, 1.1);
  Open();
  EXPECT_FALSE(m_form->m_targetWidth->IsShown());
  BasePropertyAdapter().SetStringValue(TT_MEDIAPRESET, kOtherPreset, "Output/Prn/Printer/Model", "Other", -1);
  // The change is passed on through the event loop. Without the pump, the checks that nothing
  // happened would pass before the panel had heard of it.
  uitest::Pump();
  EXPECT_EQ(Pending(kTargetX), 900) << "another preset's model";
  EXPECT_FALSE(BasePropertyAdapter().HasChanges(TT_MEDIAPRESET, kPreset));

  BasePropertyAdapter().SetStringValue(TT_MEDIAPRESET, kPreset, "Output/Prn/Printer/Model", "New model", -1);
  uitest::Pump();
  EXPECT_EQ(Pending(kTargetX), 1000);
  EXPECT_EQ(Pending(kTargetY), 1000);
  EXPECT_EQ(Pending(kCorrectionX), 1.0);
  EXPECT_EQ(Pending(kCorrectionY), 1.0);
  // The controls are hidden here because option 134 is not offered, yet they must follow the
  // reset, or they would hold the old 900 and 700.
  for (wxSpinCtrlDbl* spin : {m_form->m_targetWidth, m_form->m_actualWidth, m_form->m_targetLength,
                              m_form->m_actualLength})
    EXPECT_EQ(spin->GetValue(), 1000);
  EXPECT_EQ(m_form->m_widthCorrection->GetValue(), 100);
  EXPECT_EQ(m_form->m_lengthCorrection->GetValue(), 100);
  EXPECT_EQ(Pending(kFeed), -1) << "the feed adjustment is not touched";
}

}  // namespace
