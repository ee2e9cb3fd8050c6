// The hand-kept form on its own: every window as created, nothing translated, filled or hidden.
#include <set>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

#include "CustomControl/Labels.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpecialSettingsFixture.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_test {
namespace {

// Builds the settings form directly on a test frame, with no printer or preset behind it, and
// compares it with expected values. MakeForm has to run first in a test, since m_form is null
// until then. One test walks the FormWindows table and the form's child list side by side, so
// identity, creation order and starting values are checked together. The others spell out single
// starting values, how the radio buttons group and how the sizers nest.
class SpecialForm : public SpecialSettingsFixture {
 protected:
  // The frame must exist before the form, which takes the frame's panel as its parent. wxWidgets
  // deletes child windows with their parent, so the bare new needs no matching delete, and the
  // form lives no longer than m_frame.
  CQorvik_SpecialPage_5_0& MakeForm() {
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(600, 500));
    m_form = new CQorvik_SpecialPage_5_0(m_frame->Panel());
    return *m_form;
  }
  // Not owned, because the panel deletes the form.
  CQorvik_SpecialPage_5_0* m_form = nullptr;
};

TEST_F(SpecialForm, EveryWindowIsCreatedInOrderWithItsClassTextAndValue) {
  const CQorvik_SpecialPage_5_0& form = MakeForm();
  const std::vector<FormWindow> windows = FormWindows(form);
  ASSERT_EQ(windows.size(), 368u);
  // Creation order is the order of the form's children: ascending ids, the second 10098
  // (the print-mode line) right after 10100.
  const wxWindowList& children = form.GetChildren();
  // Has to stop the test on a mismatch: the loop below steps through the child list once per table
  // row and never tests for its end.
  ASSERT_EQ(children.size(), windows.size());
  auto child = children.begin();
  // Collects the window pointers. Two table rows naming the same window would leave fewer than 368
  // entries and fail the size check after the loop.
  std::set<wxWindow*> distinct;
  for (const FormWindow& w : windows) {
    SCOPED_TRACE(testing::Message() << w.id << " " << w.className);
    // Ends the test on a null member, because the checks that follow dereference it.
    ASSERT_NE(w.window, nullptr);
    distinct.insert(w.window);
    // The increment is part of the check: the iterator advances once per row, which keeps it level
    // with the table.
    EXPECT_EQ(*child++, w.window) << "creation order";
    EXPECT_EQ(w.window->GetId(), w.id);
    EXPECT_TRUE(w.isClass(w.window)) << typeid(*w.window).name();
    EXPECT_EQ(w.window->GetParent(), &form);
    EXPECT_TRUE(w.window->IsShown());
    EXPECT_TRUE(w.window->IsEnabled());
    if (auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(w.window)) {
      // Text and number are compared separately because they can differ: the print heater
      // temperature starts with the text "0" and the value 9.
      EXPECT_EQ(spin->GetTextCtrl()->GetValue(), w.text);
      EXPECT_EQ(spin->GetValue(), w.initial);
      EXPECT_EQ(spin->GetMin(), w.minimum);
      EXPECT_EQ(spin->GetMax(), w.maximum);
      EXPECT_DOUBLE_EQ(spin->GetIncrement(), 0.1);
      EXPECT_EQ(spin->GetName(), "wxSpinCtrlDbl");
    } else if (auto* const choice = dynamic_cast<wxChoice*>(w.window)) {
      EXPECT_EQ(choice->GetCount(), 0u);
    } else if (auto* const check = dynamic_cast<wxCheckBox*>(w.window)) {
      EXPECT_EQ(check->GetValue(), w.on);
      EXPECT_EQ(check->GetLabel(), w.text);
    } else if (auto* const radio = dynamic_cast<wxRadioButton*>(w.window)) {
      EXPECT_EQ(radio->GetValue(), w.on) << "selected";
      EXPECT_EQ(radio->GetLabel(), w.text);
    } else if (auto* const text = dynamic_cast<wxTextCtrl*>(w.window)) {
      EXPECT_EQ(text->GetValue(), "");
    } else if (dynamic_cast<wxStaticText*>(w.window)) {
      // Wrapping at width 0 breaks between words; the words stay those of the creation text.
      wxString label = w.window->GetLabel();
      label.Replace("\n", " ");
      // Trim(false) strips the left end only, so leading blanks don't count on either side while
      // trailing ones still do.
      EXPECT_EQ(label.Trim(false), wxString(w.text).Trim(false));
      if (dynamic_cast<CTransparentStaticText*>(w.window)) {
        EXPECT_EQ(w.window->GetName(), "CTransparentStaticText");
      }
    } else if (!w.text.empty()) {
      // Windows of the remaining classes are compared only where the table gives a text.
      EXPECT_EQ(w.window->GetLabel(), w.text);
    }
    if (w.title) {
      const wxFont font = w.window->GetFont();
      // The size is taken from the system's GUI font, not written as a number, since it varies
      // with the platform and its settings.
      EXPECT_EQ(font.GetPointSize(), wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize());
      EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_NORMAL);
      EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
      EXPECT_FALSE(font.GetUnderlined());
    }
  }
  EXPECT_EQ(distinct.size(), windows.size()) << "every member its own window";
  // Two windows share the id 10098, so an id doesn't name one window here. That is why the loop
  // above compares pointers and positions as well as ids.
  EXPECT_EQ(form.m_eplResetLine->GetId(), 10098);
  EXPECT_EQ(form.m_printModeLine->GetId(), 10098);
}

TEST_F(SpecialForm, CreationValuesThatDifferFromTheRule) {
  const CQorvik_SpecialPage_5_0& f = MakeForm();
  // Of the heater switches only the drying heater's starts off; of the checks of the last
  // sections only the printer contour cutting.
  for (wxCheckBox* off : {f.m_heaterPreHeaterOffCheck, f.m_heaterInkHeaterOffCheck, f.m_heaterPrintHeaterOffCheck,
                          f.m_heaterBlowerOffCheck})
    EXPECT_TRUE(off->GetValue()) << off->GetId();
  EXPECT_FALSE(f.m_heaterDryingHeaterOffCheck->GetValue());
  EXPECT_FALSE(f.m_contourCutPrinterCheck->GetValue());
  EXPECT_TRUE(f.m_contourCutCutMarksCheck->GetValue());
  EXPECT_TRUE(f.m_printPositionCutMarksCheck->GetValue());
  // The heater temperature's text and value disagree as created.
  EXPECT_EQ(f.m_heaterPrintHeaterTempSpin->GetValue(), 9);
  EXPECT_EQ(f.m_heaterPrintHeaterTempSpin->GetTextCtrl()->GetValue(), "0");
  // Pass limits and coverages.
  EXPECT_EQ(f.m_cmykPassesPassesSpin->GetMax(), 5);
  // CMYK has two pass fields with different limits: m_cmykPassesPassesSpin stops at 5, while
  // m_cmykPassesSpin goes to 10 like the other layers' fields.
  for (wxSpinCtrlDbl* passes : {f.m_cmykPassesSpin, f.m_whitePassesSpin, f.m_whiteAdditionalPassesSpin,
                                f.m_clearMattePassesSpin, f.m_clearGlossPassesSpin, f.m_clearEmbossMattePassesSpin,
                                f.m_clearEmbossGlossPassesSpin, f.m_metallicPassesSpin, f.m_primerPassesSpin})
    EXPECT_EQ(passes->GetMax(), 10) << passes->GetId();
  EXPECT_EQ(f.m_clearEmbossMattePassesSpin->GetValue(), 2);
  const struct {
    wxSpinCtrlDbl* spin;
    double coverage;
  } coverages[] = {{f.m_cmykCoverageSpin, 100},         {f.m_whiteCoverageSpin, 100},
                   {f.m_clearEmbossMatteCoverageSpin, 100}, {f.m_whiteAdditionalCoverageSpin, 5},
                   {f.m_clearMatteCoverageSpin, 40},     {f.m_clearGlossCoverageSpin, 40},
                   {f.m_clearEmbossGlossCoverageSpin, 40}, {f.m_metallicCoverageSpin, 40},
                   {f.m_primerCoverageSpin, 40}};
  for (const auto& c : coverages) EXPECT_EQ(c.spin->GetValue(), c.coverage) << c.spin->GetId();
  // The roll-and-tape texts show one ampersand; its text field takes 50 characters.
  EXPECT_EQ(f.m_rollTapeTitleLabel->GetLabelText(), "Roll & Tape");
  // GetLabelText removes the mnemonic markup, in which a literal ampersand is written doubled;
  // GetLabel would return the label with that markup.
  EXPECT_EQ(f.m_rollTapeEnableCheck->GetLabelText(), "Roll & Tape");
  f.m_rollTapeText->WriteText(wxString('x', 50));
  // The field is already full with 50 characters, so this 51st one has to be dropped.
  f.m_rollTapeText->WriteText("y");
  EXPECT_EQ(f.m_rollTapeText->GetValue(), wxString('x', 50));
  EXPECT_EQ(f.m_warmUpStatusLabel->GetLabel(), "");
  EXPECT_EQ(f.m_layersSummaryLabel->GetLabel(), "");
}

TEST_F(SpecialForm, RadioGroupsRunFromOneGroupStartToTheNext) {
  const CQorvik_SpecialPage_5_0& f = MakeForm();
  std::vector<int> selected;
  // The children come in creation order, so the expected ids ascend from 10041 to 10285. A button
  // selected too many or too few changes the list.
  for (wxWindow* child : f.GetChildren())
    if (auto* const radio = dynamic_cast<wxRadioButton*>(child); radio && radio->GetValue())
      selected.push_back(radio->GetId());
  EXPECT_EQ(selected, (std::vector<int>{10041, 10202, 10211, 10232, 10234, 10264, 10285}));
  // Selecting one radio of the six printing-order radios clears the other five.
  f.m_whiteLayerOrder1ColorOnWhiteRadio->SetValue(true);
  EXPECT_FALSE(f.m_whiteLayerOrder3WhiteOnColorRadio->GetValue());
  // If the style that starts a new group were lost, neighbouring groups would merge, and selecting
  // a button in one could clear the selection of the other.
  EXPECT_TRUE(f.m_clearSurfaceEmbossedRadio->GetValue()) << "another group";
}

TEST_F(SpecialForm, TheSizersHoldTheSectionsAndTheHostsStayEmpty) {
  const CQorvik_SpecialPage_5_0& f = MakeForm();
  EXPECT_EQ(f.GetSizer(), f.m_mainSizer);
  ASSERT_EQ(f.m_mainSizer->GetItemCount(), 1u);
  // The index is spelled as size_t because a plain 0 could also mean a null window or sizer
  // pointer, which GetItem is overloaded for.
  EXPECT_EQ(f.m_mainSizer->GetItem(size_t{0})->GetSizer(), f.m_sectionsSizer);
  // A spacer, then the 41 section and host sizers in order.
  const wxSizerItemList& items = f.m_sectionsSizer->GetChildren();
  // Guards the indexing below, which reaches items[41].
  ASSERT_EQ(items.size(), 42u);
  EXPECT_TRUE(items[0]->IsSpacer());
  const wxSizer* const order[] = {
      f.m_patchSectionSizer, f.m_noOptionsSectionSizer, f.m_heaterSectionSizer, f.m_calibIntervalSectionSizer,
      f.m_cuttingSectionSizer, f.m_paperSectionSizer, f.m_outputTraySectionSizer, f.m_duplexSectionSizer,
      f.m_autoCorrectionSectionSizer, f.m_dryEndSectionSizer, f.m_dryerSectionSizer, f.m_rtlPreviewSectionSizer,
      f.m_eplResetSectionSizer, f.m_printModeSectionSizer, f.m_calibrateSectionSizer, f.m_printSpeedSectionSizer,
      f.m_borderlessSectionSizer, f.m_outputMethodSectionSizer, f.m_glossyEnhancerSectionSizer,
      f.m_extraPassesSectionSizer, f.m_inkUsageSectionSizer, f.m_cmykPassesSectionSizer, f.m_cmykSectionSizer,
      f.m_whiteSectionSizer, f.m_clearSectionSizer, f.m_metallicSectionSizer, f.m_primerSectionSizer,
      f.m_layersSectionSizer, f.m_calibValueSectionSizer, f.m_contourCutSectionSizer,
      f.m_outputOptimizationSectionSizer, f.m_printPositionSectionSizer, f.m_customGuiHostSizer,
      f.m_headSpeedHostSizer, f.m_pageSpacingHostSizer, f.m_cutterSettingsHostSizer, f.m_l25500SectionSizer,
      f.m_rollTapeSectionSizer, f.m_warmUpSectionSizer, f.m_portCustomGuiHostSizer, f.m_trailingSizer};
  // The offset skips the spacer: order[0], the patch section, is items[1], and order[40], the
  // trailing sizer, is items[41].
  for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(items[i + 1]->GetSizer(), order[i]) << i;
  for (const wxSizer* host : {f.m_customGuiHostSizer, f.m_headSpeedHostSizer, f.m_pageSpacingHostSizer,
                              f.m_cutterSettingsHostSizer, f.m_portCustomGuiHostSizer, f.m_trailingSizer})
    EXPECT_EQ(host->GetItemCount(), 0u);
  // Every window sits in the sizer tree, laid out.
  for (wxWindow* child : f.GetChildren()) EXPECT_NE(child->GetContainingSizer(), nullptr) << child->GetId();
  // Shows that a layout has run: the patch section comes first and the warm-up section 39th, so
  // the button must end up lower than the check box.
  EXPECT_GT(f.m_warmUpButton->GetPosition().y, f.m_patchHeadControlBarCheck->GetPosition().y);
}

}  // namespace
}  // namespace special_test
