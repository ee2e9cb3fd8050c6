// The PS/EPS/PDF section of a workflow's File page: defaults of missing keys, the calculated
// page size, in-RIP separation against overprinting and the server's UPDL, the working colour
// space (OEM 11 without RGB) and the colour preset's name, whole-number spin values, and stored
// indices the choices lack.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>

#include "File/QorvikFilePSPDF_5_0.h"
#include "File/QorvikInputPSPDFProperties.h"
#include "FilePageFixture.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace file_page_test {
namespace {

constexpr const char* kOverprint = "Workflow/OverprintPreview";
constexpr const char* kForceRgb = "Workflow/ForceRGB";

class PsPdfPanel : public FilePageFixture {
 protected:
  QorvikInputPSPDFProperties* Panel() const { return PanelAs<QorvikInputPSPDFProperties>(); }
  CQorvik_File_PS_PDF_5_0& Form() const { return *Panel()->GetForm(); }
  // A pending change nobody is told of.
  static void ChangeQuietly(const char* key, int value) {
    // Because the panel is not notified, a later change on screen shows that something else made
    // it read the value again.
    BasePropertyAdapter adapter;
    adapter.SetTicket(TT_WORKFLOW, kWorkflow);
    adapter.SetIntValue(key, value, -1, false);
  }
};

// Nothing is stored before Open, so each control shows the panel's own fallback. The last check
// makes sure that showing a fallback does not also write it.
TEST_F(PsPdfPanel, MissingKeysShowTheirDefaults) {
  Open(kPsEpsPdf);
  CQorvik_File_PS_PDF_5_0& f = Form();
  EXPECT_EQ(Panel()->GetPanelId(), 2003);
  EXPECT_FALSE(f.m_abortIfFontMissing->GetValue());
  EXPECT_TRUE(f.m_ignoreBlendingSpace->GetValue());
  EXPECT_FALSE(f.m_pagesAsJobs->GetValue());
  EXPECT_EQ(f.m_pageBox->GetStringSelection(), "media box");
  EXPECT_EQ(f.m_inRipSeparation->GetStringSelection(), "Off");
  EXPECT_EQ(f.m_colourSpace->GetStringSelection(), "CMYK");
  EXPECT_EQ(Entries(f.m_colourSpace), (std::vector<std::string>{"CMYK", "RGB"}));
  EXPECT_DOUBLE_EQ(f.m_waitTime->GetValue(), 5);
  EXPECT_DOUBLE_EQ(f.m_resolution->GetValue(), 72);
  EXPECT_EQ(f.m_pdfEngine->GetSelection(), 0);
  EXPECT_EQ(f.m_imageEngine->GetStringSelection(), "Built-in");
  EXPECT_FALSE(f.m_dynamicSmoothing->IsShown()) << "the smoothing group stays hidden";
  EXPECT_FALSE(AnyPending());
}

TEST_F(PsPdfPanel, TheSwitchesAndEnginesWriteTheirKeys) {
  Open(kPsEpsPdf);
  CQorvik_File_PS_PDF_5_0& f = Form();
  const struct {
    wxCheckBox* box;
    const char* key;
    // The value expected after one click from the default state. The blending-space box starts
    // ticked, so its click unticks it and stores 0, while the others go to 1. The smoothing box
    // writes its key even though its group is hidden.
    int ticked;
  } boxes[] = {{f.m_abortIfFontMissing, "Workflow/AbortIfFontMiss", 1},
               {f.m_ignoreBlendingSpace, "Input/OSTREL/IgnorePDLBlendingSpace", 0},
               {f.m_pagesAsJobs, "Input/HandlePagesAsSeparateJobs", 1},
               {f.m_overprint, kOverprint, 1},
               {f.m_dynamicSmoothing, "Process/DynamicSmoothing", 1}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.key);
    Click(b.box);
    EXPECT_EQ(ValueOf(b.key), b.ticked);
  }
  ASSERT_TRUE(Pick(f.m_pdfEngine, "Adobe PDF Print Engine"));
  EXPECT_EQ(ValueOf("Workflow/PDFWithOstrel"), 1);
  ASSERT_TRUE(Pick(f.m_imageEngine, "Adobe PostScript 3 Engine"));
  EXPECT_EQ(ValueOf("Workflow/NoImageEPSPDF"), 1);
  ASSERT_TRUE(Pick(f.m_colourSpace, "RGB"));
  EXPECT_EQ(ValueOf(kForceRgb), 1);
}

// One choice is backed by two keys. With box 3 stored and the calculate flag at 1, the flag
// decides what is shown. Picking "bleed box" has to write 2 and also clear the flag, or the
// calculated size would go on winning; picking "calculated size" writes 5 and sets the flag again.
TEST_F(PsPdfPanel, TheCalculatedSizeWinsOverTheStoredBox) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/UseCropBox", 3);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/CalculateSize", 1);
  Open(kPsEpsPdf);
  CQorvik_File_PS_PDF_5_0& f = Form();
  EXPECT_EQ(f.m_pageBox->GetStringSelection(), "calculated size");
  ASSERT_TRUE(Pick(f.m_pageBox, "bleed box"));
  EXPECT_EQ(ValueOf("Workflow/UseCropBox"), 2);
  EXPECT_EQ(ValueOf("Workflow/CalculateSize"), 0);
  ASSERT_TRUE(Pick(f.m_pageBox, "calculated size"));
  EXPECT_EQ(ValueOf("Workflow/UseCropBox"), 5);
  EXPECT_EQ(ValueOf("Workflow/CalculateSize"), 1);
}

// Stored separation values are 2 for "On" and 3 for "Forced". While it is forced, the overprint
// box is unticked and disabled on screen only: the key keeps its 1, and that is how the tick can
// return when "On" is picked.
TEST_F(PsPdfPanel, ForcedSeparationHidesOverprintingWithoutForgettingIt) {
  SetInt(TT_WORKFLOW, kWorkflow, kOverprint, 1);
  Open(kPsEpsPdf);
  CQorvik_File_PS_PDF_5_0& f = Form();
  ASSERT_TRUE(f.m_overprint->GetValue());
  ASSERT_TRUE(Pick(f.m_inRipSeparation, "Forced"));
  EXPECT_EQ(ValueOf("Workflow/UseInRIPSeparations"), 3);
  EXPECT_FALSE(f.m_overprint->GetValue());
  EXPECT_FALSE(f.m_overprint->IsEnabled());
  EXPECT_EQ(ValueOf(kOverprint), 1) << "the stored overprinting stays";
  ASSERT_TRUE(Pick(f.m_inRipSeparation, "On"));
  EXPECT_EQ(ValueOf("Workflow/UseInRIPSeparations"), 2);
  EXPECT_TRUE(f.m_overprint->GetValue());
  EXPECT_TRUE(f.m_overprint->IsEnabled());
  // Loading the same workflow again must show the pending choice and apply the same lock to the
  // overprint box as picking it did.
  Load(kWorkflow);
  EXPECT_EQ(f.m_inRipSeparation->GetStringSelection(), "On");
  Pick(f.m_inRipSeparation, "Forced");
  Load(kWorkflow);
  EXPECT_FALSE(f.m_overprint->IsEnabled()) << "a stored forced separation loads the same way";
}

// An active UPDL overrides the display, not the workflow's choice. The stored 1 shows as "Off",
// turns into a locked "On" while the system flag is 1, and has to show as "Off" again once the
// flag returns to 0.
TEST_F(PsPdfPanel, AnActiveUpdlFixesInRipSeparationOn) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/UseInRIPSeparations", 1);
  Open(kPsEpsPdf);
  CQorvik_File_PS_PDF_5_0& f = Form();
  EXPECT_TRUE(f.m_inRipSeparation->IsEnabled()) << "installed, not active";
  EXPECT_EQ(f.m_inRipSeparation->GetStringSelection(), "Off");
  Change(TT_SYSTEM, 0, "System/UpdlActive", 1);
  EXPECT_FALSE(f.m_inRipSeparation->IsEnabled());
  EXPECT_EQ(f.m_inRipSeparation->GetStringSelection(), "On");
  Change(TT_SYSTEM, 0, "System/UpdlActive", 0);
  EXPECT_TRUE(f.m_inRipSeparation->IsEnabled());
  EXPECT_EQ(f.m_inRipSeparation->GetStringSelection(), "Off");
}

// ForceRGB is first set to 1 without notice, so the choice still shows CMYK. The placeholder names
// leave it like that; "Photo" is a real new name and makes the panel read the key again, which
// brings up RGB.
TEST_F(PsPdfPanel, OnlyANewColourPresetNameShowsTheWorkingSpaceAgain) {
  Open(kPsEpsPdf);
  wxChoice* const space = Form().m_colourSpace;
  ChangeQuietly(kForceRgb, 1);
  const struct {
    const char* name;
    const char* shown;
  } steps[] = {
      {"", "CMYK"},
      {"No preset chosen", "CMYK"},
      {"No presets", "CMYK"},
      {"Photo", "RGB"},
      {"Photo", "RGB"},  // the same name again: ForceRGB 0 below is not shown
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].name);
    // The key now says CMYK, but the name that follows equals the one before, so the choice has to
    // stay on RGB.
    if (i == 4) ChangeQuietly(kForceRgb, 0);
    Change(TT_WORKFLOW, kWorkflow, "CMM/PresetName", wxString(steps[i].name));
    EXPECT_EQ(space->GetStringSelection(), steps[i].shown);
  }
  // The panel must compare the workflow as well as the key: the sibling's new name is ignored,
  // although ForceRGB already holds 0. The same name on the loaded workflow then brings up CMYK.
  Change(TT_WORKFLOW, kSibling, "CMM/PresetName", wxString("Proof"));
  EXPECT_EQ(space->GetStringSelection(), "RGB") << "another workflow's preset";
  Change(TT_WORKFLOW, kWorkflow, "CMM/PresetName", wxString("Proof"));
  EXPECT_EQ(space->GetStringSelection(), "CMYK");
}

TEST_F(PsPdfPanel, SpinValuesAreWholeNumbers) {
  Open(kPsEpsPdf);
  CQorvik_File_PS_PDF_5_0& f = Form();
  for (wxWindow* spin : {static_cast<wxWindow*>(f.m_waitTime), static_cast<wxWindow*>(f.m_resolution)}) {
    // Separators and the minus sign are refused as they are typed, so only whole, unsigned numbers
    // can be entered by keyboard.
    EXPECT_FALSE(Accepts(spin, '.'));
    EXPECT_FALSE(Accepts(spin, ','));
    EXPECT_FALSE(Accepts(spin, '-'));
    EXPECT_TRUE(Accepts(spin, '4'));
  }
  // SetValue bypasses the key filter, so the fraction has to be removed afterwards: 6.1 becomes 6
  // both in the text and in the stored key. The pump lets the events behind that run first.
  f.m_waitTime->SetValue(6.1);  // a fraction, as one arrow step of 0.1 sets it
  uitest::Pump();
  EXPECT_EQ(f.m_waitTime->GetTextCtrl()->GetValue(), "6") << "shown as the whole number it holds";
  EXPECT_EQ(ValueOf("Workflow/EpsTimeout"), 6);
  Type(f.m_waitTime, "12");
  EXPECT_EQ(ValueOf("Workflow/EpsTimeout"), 12);
  // One field serves both directions, so a single entry must write the X and the Y key alike.
  Type(f.m_resolution, "300");
  EXPECT_EQ(ValueOf("Workflow/EPS/InputResolutionX"), 300);
  EXPECT_EQ(ValueOf("Workflow/EPS/InputResolutionY"), 300);
  EXPECT_DOUBLE_EQ(f.m_resolution->GetMin(), 1);
  EXPECT_DOUBLE_EQ(f.m_resolution->GetMax(), 720);
  EXPECT_DOUBLE_EQ(f.m_waitTime->GetMax(), 1000);
}

// A stored index the choice lacks selects nothing new and writes nothing.
TEST_F(PsPdfPanel, OnOem11TheWorkingSpaceIsCmykOnly) {
  // Both stored values lack an entry here: ForceRGB 1 asks for RGB, which this OEM does not offer,
  // and 9 lies beyond the page boxes. Both choices stay on their first entry, and loading must not
  // replace the stored values.
  SetInt(TT_SYSTEM, 0, "System/OEMID", 11);
  SetInt(TT_WORKFLOW, kWorkflow, kForceRgb, 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/UseCropBox", 9);
  Open(kPsEpsPdf);
  CQorvik_File_PS_PDF_5_0& f = Form();
  EXPECT_EQ(Entries(f.m_colourSpace), std::vector<std::string>{"CMYK"});
  EXPECT_EQ(f.m_colourSpace->GetSelection(), 0);
  EXPECT_EQ(f.m_pageBox->GetSelection(), 0);
  EXPECT_FALSE(AnyPending());
  // A new preset name makes the panel read ForceRGB again. Even then CMYK stays selected and the
  // stored 1 is left alone.
  Change(TT_WORKFLOW, kWorkflow, "CMM/PresetName", wxString("Photo"));
  EXPECT_EQ(f.m_colourSpace->GetSelection(), 0);
  EXPECT_EQ(ValueOf(kForceRgb), 1);
}

TEST_F(PsPdfPanel, Screenshot) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/UseInRIPSeparations", 2);
  Open(kPsEpsPdf, kWorkflow, wxSize(520, 640));
  // The layout is redone at the final frame size before the picture is taken.
  Panel()->RelayoutPanel();
  Screenshot("PsPdfPanelScreenshot");
}

}  // namespace
}  // namespace file_page_test
