// The grommet-marks section of a workflow's finishing page: switching it on against cut marks,
// the diameter's hold on the line thickness, the signed margin, which controls the switch and
// the type enable, a unit change, and the adjustment dialog it opens.
#include <gtest/gtest.h>

#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include "Adapter/ProductionAdapter.h"
#include "CustomControl/ColorPicker.h"
#include "Dialogs/InfoPopup.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "FinishingPageFixture.h"
#include "Finishing/GrommetMarksForm.h"
#include "Finishing/GrommetMarksProperties.h"
#include "GrommetDlg/QorvikAdjustGrommetDlg.h"
#include "HelperClass/UnitConverter.h"
#include "Preset/Preset_UI.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace finishing_page_test {
namespace {

// These tests drive the section through its own controls and judge it by the workflow ticket. A
// test seeds ticket values first, then calls Open(), which loads them into the controls; seeds do
// not count as pending, so AnyPending() afterwards reports what the page itself wrote. Clicks and
// typing then go to the form, and IntOf or DoubleOf read the stored result. Form() is reached
// through the page, so the tests use it after Open().
class GrommetPanel : public FinishingPageFixture {
 protected:
  QorvikFinishingGrommetMarksProperties* Panel() const { return m_page->Grommet(); }
  CQorvikGrommetMarks& Form() const { return *Panel()->GetForm(); }
  // The key is the part below Edit/GrommetMark, and may hold a further level, as in "Color/Red".
  // Whole-number codes such as Type are seeded as doubles too.
  void SeedGrommet(const char* key, double value) {
    SetDouble(TT_WORKFLOW, kWorkflow, std::string("Edit/GrommetMark/") + key, value);
  }
};

// One row: what is seeded, what the user answers, and the state expected afterwards.
struct SwitchCase {
  bool feature7;
  int cutState;
  int answer;  // 0: no question expected
  // Also predicts whether the diameter is enabled, which the test expects exactly when this is 1.
  int grommetAfter;
  int cutAfter;
  bool captionAfter;
};

class GrommetSwitch : public GrommetPanel, public testing::WithParamInterface<SwitchCase> {};

TEST_P(GrommetSwitch, SwitchingOnAgainstCutMarksAsksUnlessBothAreOffered) {
  const SwitchCase& c = GetParam();
  // Feature 1 is in both lists, so the rows differ in feature 7 alone, which lets both kinds of
  // marks be on together.
  SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", c.feature7 ? std::vector<int>{1, 7} : std::vector<int>{1});
  SetInt(TT_WORKFLOW, kWorkflow, kCutState, c.cutState);
  SetInt(TT_WORKFLOW, kWorkflow, kGrommetState, 0);
  Open();
  EXPECT_FALSE(CaptionChecked(kGrommetSection));
  EXPECT_FALSE(Form().m_diameter->IsEnabled()) << "off: the controls are disabled";
  wxString title, message;
  // Must exist before the click, because the question opens and closes inside it. The texts are
  // copied out here since the dialog is gone by the time they are compared.
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    title = dialog.GetTitle();
    // Any other kind of dialog leaves the message empty, so the comparison below fails instead of
    // the cast.
    if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog)) message = popup->GetMessage()->GetLabel();
    return c.answer;
  });
  ClickCaption(kGrommetSection, true);
  EXPECT_EQ(answer.Count(), c.answer ? 1 : 0);
  if (c.answer) {
    EXPECT_EQ(title, "WARNING");
    EXPECT_EQ(message, "Grommet marks switch cut marks off.");
  }
  EXPECT_EQ(IntOf(kGrommetState), c.grommetAfter);
  EXPECT_EQ(IntOf(kCutState), c.cutAfter);
  EXPECT_EQ(CaptionChecked(kGrommetSection), c.captionAfter);
  EXPECT_EQ(Form().m_diameter->IsEnabled(), c.grommetAfter == 1);
  // After Cancel the grommet state is still 0, the cut state still 1 and the tick is taken back.
  if (c.grommetAfter == 0) {
    EXPECT_FALSE(AnyPending()) << "a declined question stores nothing";
  }
}
// Without feature 7 and with cut marks on, OK swaps the two (grommet 1, cut 0) and Cancel keeps
// the old state. With feature 7 both end at 1 unasked. With cut marks already off there is nothing
// to ask about.
INSTANTIATE_TEST_SUITE_P(Cases, GrommetSwitch,
                         testing::Values(SwitchCase{false, 1, kPopupOk, 1, 0, true},
                                         SwitchCase{false, 1, kPopupCancel, 0, 1, false},
                                         SwitchCase{true, 1, 0, 1, 1, true},
                                         SwitchCase{false, 0, 0, 1, 0, true}));

// The parameter says whether feature 7 is offered.
class GrommetCutNotice : public GrommetPanel, public testing::WithParamInterface<bool> {};

TEST_P(GrommetCutNotice, CutMarksSwitchedOnUntickTheCaptionWithoutFeature7) {
  const bool feature7 = GetParam();
  SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", feature7 ? std::vector<int>{7} : std::vector<int>{1});
  SetInt(TT_WORKFLOW, kWorkflow, kGrommetState, 1);
  Open();
  ASSERT_TRUE(CaptionChecked(kGrommetSection));
  // The change comes from a separate adapter and not from a control of this section, so the
  // caption can follow it only by being notified.
  ProductionAdapter adapter;
  adapter.SetTicket(TT_WORKFLOW, kWorkflow);
  adapter.SetContourCutPrintState(1);
  // Lets the notice be handled before the caption is read.
  uitest::Pump();
  // Without feature 7 the tick goes, with it the tick stays, so the parameter is itself the
  // expected value.
  EXPECT_EQ(CaptionChecked(kGrommetSection), feature7);
}
INSTANTIATE_TEST_SUITE_P(WithAndWithoutFeature7, GrommetCutNotice, testing::Bool());

// The thickness may run from a quarter to half of the diameter: 10 gives 2.5 to 5, 40 gives 10 to
// 20, 20 gives 5 to 10.
TEST_F(GrommetPanel, TheDiameterBoundsTheLineThicknessAndWritesItMovedIntoRange) {
  SetInt(TT_WORKFLOW, kWorkflow, kGrommetState, 1);
  // A ring, because a circle has its thickness field disabled.
  SeedGrommet("Type", 2);
  SeedGrommet("Diameter", 10);
  SeedGrommet("LineThickness", 1);  // below a quarter: shown as the quarter
  Open();
  EXPECT_DOUBLE_EQ(Form().m_diameter->GetValue(), 10);
  EXPECT_DOUBLE_EQ(Form().m_thickness->GetMin(), 2.5);
  EXPECT_DOUBLE_EQ(Form().m_thickness->GetMax(), 5);
  EXPECT_DOUBLE_EQ(Form().m_thickness->GetValue(), 2.5);
  EXPECT_FALSE(AnyPending()) << "loading writes nothing";
  Type(Form().m_diameter, "40");
  EXPECT_DOUBLE_EQ(DoubleOf("Edit/GrommetMark/Diameter"), 40);
  EXPECT_DOUBLE_EQ(Form().m_thickness->GetMin(), 10);
  // The 2.5 shown so far lies below the new minimum of 10, so it is moved there, and this time
  // stored, since the user caused the change.
  EXPECT_DOUBLE_EQ(DoubleOf("Edit/GrommetMark/LineThickness"), 10);
  // Inside 10 to 20, so it is stored as typed.
  Type(Form().m_thickness, "15");
  EXPECT_DOUBLE_EQ(DoubleOf("Edit/GrommetMark/LineThickness"), 15);
  Type(Form().m_diameter, "20");
  EXPECT_DOUBLE_EQ(DoubleOf("Edit/GrommetMark/LineThickness"), 10) << "15 moved to the new maximum";
}

// Type 1 stands for a negative margin and type -1 for zero or more, so the offset itself never
// needs a sign.
TEST_F(GrommetPanel, TheMarginIsStoredWithoutSignBesideItsOffsetType) {
  SetInt(TT_WORKFLOW, kWorkflow, kGrommetState, 1);
  SeedGrommet("Offset", 3);
  SeedGrommet("OffsetType", 1);
  Open();
  EXPECT_DOUBLE_EQ(Form().m_margin->GetValue(), -3) << "a stored 3 of type 1 loads negative";
  // Zero counts as positive: it gives type -1 even right after a positive entry. The last row
  // flips the type back to 1 and shows that a margin of -1500 is not cut short.
  const struct {
    const char* typed;
    double offset;
    int type;
  } cases[] = {{"-4", 4, 1}, {"3", 3, -1}, {"0", 0, -1}, {"-1500", 1500, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(Form().m_margin, c.typed);
    EXPECT_DOUBLE_EQ(DoubleOf("Edit/GrommetMark/Offset"), c.offset);
    EXPECT_EQ(IntOf("Edit/GrommetMark/OffsetType"), c.type);
  }
}

TEST_F(GrommetPanel, TheSwitchAndTheTypeDecideWhatIsEnabled) {
  SeedGrommet("Type", 7);  // unknown codes show as a circle
  Open();
  CQorvikGrommetMarks& f = Form();
  EXPECT_EQ(f.m_typeChoice->GetStringSelection(), "Circle");
  // The id in the failure text tells which control of the list was wrong.
  for (wxWindow* window : std::initializer_list<wxWindow*>{f.m_limitToCollection, f.m_typeChoice, f.m_diameter,
                                                             f.m_margin, f.m_thickness, f.m_adjustButton,
                                                             f.m_colourPicker, f.m_presetUI, f.m_diameterUnit})
    EXPECT_FALSE(window->IsEnabled()) << window->GetId();
  // The caption has to stay usable while the rest is disabled, or the section could not be
  // switched on again.
  EXPECT_TRUE(Caption(kGrommetSection)->IsEnabled());
  ClickCaption(kGrommetSection, true);
  EXPECT_TRUE(f.m_diameter->IsEnabled());
  EXPECT_FALSE(f.m_thickness->IsEnabled()) << "a circle has no line thickness";
  // Circle comes last, so the thickness field has to be disabled again after two types that
  // enabled it.
  const struct {
    const char* name;
    int code;
    bool thickness;
  } types[] = {{"Ring", 2, true}, {"Crosshair", 3, true}, {"Circle", 1, false}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(Pick(f.m_typeChoice, t.name));
    EXPECT_EQ(IntOf("Edit/GrommetMark/Type"), t.code);
    EXPECT_EQ(f.m_thickness->IsEnabled(), t.thickness);
  }
  Click(f.m_limitToCollection);
  EXPECT_EQ(IntOf("Edit/GrommetMark/ApplyToSheet"), 1);
  ClickCaption(kGrommetSection, false);
  EXPECT_EQ(IntOf(kGrommetState), 0);
  EXPECT_FALSE(f.m_typeChoice->IsEnabled());
}

// 25.4 mm is 1 inch and 12.7 mm is 0.5 inch; offset type -1 keeps the margin positive.
TEST_F(GrommetPanel, AUnitChangeKeepsTheMillimetresAndShowsInches) {
  SetInt(TT_WORKFLOW, kWorkflow, kGrommetState, 1);
  SeedGrommet("Diameter", 25.4);
  SeedGrommet("Offset", 12.7);
  SeedGrommet("OffsetType", -1);
  Open();
  EXPECT_EQ(Form().m_diameterUnit->GetLabel(), GetUnitConverter().GetUnitName()) << "named from the start";
  ChangeUnit(UNIT_INCH);
  CQorvikGrommetMarks& f = Form();
  EXPECT_NEAR(f.m_diameter->GetValue(), 1, 1e-9);
  EXPECT_NEAR(f.m_margin->GetValue(), 0.5, 1e-9);
  // The limits are converted with the values: the smallest diameter is 5 mm, and the largest
  // thickness is half of the 1 inch diameter.
  EXPECT_NEAR(f.m_diameter->GetMin(), 5 / 25.4, 1e-9);
  EXPECT_NEAR(f.m_thickness->GetMax(), 0.5, 1e-9);
  for (wxSpinCtrlDbl* field : {f.m_diameter, f.m_thickness, f.m_margin}) EXPECT_DOUBLE_EQ(field->GetIncrement(), 0.001);
  for (wxStaticText* label : {f.m_thicknessUnit, f.m_diameterUnit, f.m_marginUnit})
    EXPECT_EQ(label->GetLabel(), GetUnitConverter().GetUnitName());
  // Writing the converted numbers back could shift the stored millimetres by rounding, so the
  // ticket must stay untouched.
  EXPECT_FALSE(AnyPending()) << "a unit change writes nothing";
  EXPECT_DOUBLE_EQ(DoubleOf("Edit/GrommetMark/Diameter"), 25.4);
  ChangeUnit(UNIT_MM);
  EXPECT_DOUBLE_EQ(f.m_diameter->GetIncrement(), 0.01);
}

TEST_F(GrommetPanel, AdjustGrommetsOpensTheDialogOnTheWorkflow) {
  SetInt(TT_WORKFLOW, kWorkflow, kGrommetState, 1);
  Open();
  EXPECT_EQ(Panel()->GetPanelId(), 2202);
  EXPECT_EQ(Panel()->GetLabel(), "QorvikFinishingGrommetMarksProperties");
  EXPECT_EQ(Form().m_adjustButton->GetLabel(), "Adjust grommets");
  wxString name, title;
  // Answering with Cancel closes the dialog as soon as its name and title are noted.
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    name = dialog.GetName();
    title = dialog.GetTitle();
    return wxID_CANCEL;
  });
  uitest::SendButtonClick(Form().m_adjustButton);
  uitest::Pump();
  // Stops here if no dialog came, as both strings would then be empty.
  ASSERT_EQ(answer.Count(), 1);
  EXPECT_EQ(name, "CQorvikAdjustGrommetDlg");
  EXPECT_EQ(title, "ADJUST GROMMETS");
  // With 1 as the last argument the id is 1000 higher than the page's own 2202, so the two panels
  // do not share one.
  QorvikFinishingGrommetMarksProperties other(m_frame->Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 1);
  EXPECT_EQ(other.GetPanelId(), 3202);
}

TEST_F(GrommetPanel, GrommetPanelScreenshot) {
  SetInt(TT_WORKFLOW, kWorkflow, kGrommetState, 1);
  SeedGrommet("Type", 2);
  SeedGrommet("Diameter", 12);
  // Lies within the 3 to 6 that a diameter of 12 allows, so the picture shows it unmoved.
  SeedGrommet("LineThickness", 4);
  SeedGrommet("Offset", 2);
  SeedGrommet("Color/Red", 200);
  Open();
  EXPECT_EQ(Form().m_typeText->GetLabel(), "Mark type");
  EXPECT_EQ(Form().m_typeChoice->GetCount(), 3u);
  Screenshot("GrommetPanelScreenshot", kMarksSection);
}

}  // namespace
}  // namespace finishing_page_test
