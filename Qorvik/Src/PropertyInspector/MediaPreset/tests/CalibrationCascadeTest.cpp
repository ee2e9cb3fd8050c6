// The calibration chooser of the print configuration section: the refresh from the preset's
// calibration, the filters that narrow the printer's paper profiles, and the writes of the
// chosen calibration into the preset's pending changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/button.h>

#include "Adapter/EPLPropsReader.h"
#include "Adapter/SaveAdapter.h"
#include "DeliveredEnglish.h"
#include "PrintConfigurationFixture.h"
#include "ServerControl.h"

namespace printconfig_test {
namespace {

using Strings = std::vector<std::string>;

class CalibrationCascadeTest : public PrintConfigurationTest {
 protected:
  // The base set-up runs first, then two more texts are added before a case opens the panel. The
  // German texts differ from their keys, so an expected "Normal-Profil" also proves that the
  // chooser shows the translation and not the key.
  void SetUp() override {
    PrintConfigurationTest::SetUp();
    Translate("Normal", "Normal-Profil");
    Translate("Ink Save", "Tintensparen");
  }
  // The order is that of the expected lists in the cases: ink type, media name, resolution, dot
  // size, colour mode, print mode, halftoning, profile type. A new filter must be added at the
  // same place in each of those lists.
  Strings FilterSelections() {
    CQorvikMediaPrintConfigration& f = Form();
    return {Selected(f.m_inkTypeChoice),   Selected(f.m_mediaNameChoice), Selected(f.m_resolutionChoice),
            Selected(f.m_dotSizeChoice),   Selected(f.m_colorModeChoice), Selected(f.m_printModeChoice),
            Selected(f.m_halftoningChoice), Selected(f.m_profileTypeChoice)};
  }
  // Gives the ICC profile, media type and device link labels, in this order. They are compared as
  // UTF-8 strings; "--" is what the panel shows for a part that has no name.
  Strings CalibrationTexts() {
    CQorvikMediaPrintConfigration& f = Form();
    return {f.m_iccValue->GetLabel().utf8_string(), f.m_mediaTypeValue->GetLabel().utf8_string(),
            f.m_deviceLinkValue->GetLabel().utf8_string()};
  }
};

// The entry "--" stands for no calibration and comes after the five real ones. Matte.bpl is listed
// here although it is an ink-saving calibration and the profile type reads "Normal-Profil", so
// with no calibration set the list is not narrowed by that type.
TEST_F(CalibrationCascadeTest, APresetWithoutCalibrationShowsTheWarningAndNoCalibration) {
  Open(kUncalibrated);
  CQorvikMediaPrintConfigration& f = Form();
  EXPECT_TRUE(WarningShown());
  EXPECT_EQ(Entries(f.m_calibrationChoice),
            (Strings{"Gloss.bpl", "Matte.bpl", "Banner.bpl", "BannerFine.bpl", "BannerFast.bpl", "--"}));
  EXPECT_EQ(Selected(f.m_calibrationChoice), "--");
  EXPECT_EQ(CalibrationTexts(), (Strings{"--", "--", "--"}));
  EXPECT_FALSE(f.m_reCalibrationButton->IsEnabled());
  EXPECT_EQ(Entries(f.m_inkTypeChoice), (Strings{"Alle", "Eco-Solvent", "UV"}));
  EXPECT_EQ(FilterSelections(), (Strings{"Alle", "Alle", "Alle", "Alle", "Alle", "Alle", "Alle", "Normal-Profil"}));
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kUncalibrated)) << "a refresh writes nothing";
}

// Opening goes from the calibration to the filters: the preset names Gloss.bpl and the eight
// choosers take its values. Those values fit only this one profile, so the calibration list
// shrinks to a single entry without "--".
TEST_F(CalibrationCascadeTest, TheRefreshShowsTheFiltersOfThePresetsCalibration) {
  Open(kCalibrated);
  CQorvikMediaPrintConfigration& f = Form();
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(FilterSelections(), (Strings{"Eco-Solvent", "Proof gloss", "720 x 720", "Variable", "CMYK", "Production",
                                         "Error Diffusion", "Normal-Profil"}));
  EXPECT_EQ(Entries(f.m_calibrationChoice), Strings{"Gloss.bpl"});
  EXPECT_EQ(Selected(f.m_calibrationChoice), "Gloss.bpl");
  EXPECT_EQ(CalibrationTexts(), (Strings{"Gloss.icc", "Glossy paper", "Gloss_saver.icc"}));
  // The label holds the short name Gloss.icc, while the tooltip carries the profile exactly as the
  // reader of calibration 1 returns it.
  EXPECT_EQ(f.m_iccValue->GetToolTipText(), CEPLPropsReader(1).GetPaperProfile(""));
  EXPECT_TRUE(f.m_reCalibrationButton->IsEnabled()) << "Gloss.bpl can be re-calibrated";
  // The halftone display names; the list is built with halftoning "Any" at that moment.
  EXPECT_EQ(Entries(f.m_halftoningChoice), (Strings{"Alle", "Error Diffusion"}));
  EXPECT_TRUE(f.m_profileTypeChoice->IsShown());
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kCalibrated));
}

// Starts with all eight filters set to the values of Gloss.bpl, so each "Alle" below the ink type
// is a real reset. Had one old value stayed, such as 720 x 720, none of the UV calibrations would
// match.
TEST_F(CalibrationCascadeTest, ChoosingAnInkTypeResetsTheFiltersBelowAndWritesTheFirstCalibration) {
  Open(kCalibrated);
  CQorvikMediaPrintConfigration& f = Form();
  Choose(f.m_inkTypeChoice, "UV");
  EXPECT_EQ(FilterSelections(), (Strings{"UV", "Alle", "Alle", "Alle", "Alle", "Alle", "Alle", "Alle"}));
  // Calibrations without media name are listed under "--"; two at 600 x 600 give one entry.
  EXPECT_EQ(Entries(f.m_mediaNameChoice), (Strings{"Alle", "--", "Banner"}));
  // Three UV calibrations give two resolutions: BannerFine.bpl is the one at 600 x 1200, as the
  // step further down shows, so Banner.bpl and BannerFast.bpl share 600 x 600.
  EXPECT_EQ(Entries(f.m_resolutionChoice), (Strings{"Alle", "600 x 600", "600 x 1200"}));
  EXPECT_EQ(Entries(f.m_calibrationChoice), (Strings{"Banner.bpl", "BannerFine.bpl", "BannerFast.bpl"}));
  EXPECT_EQ(Selected(f.m_calibrationChoice), "Banner.bpl");
  // The first match is written at once, without a choice in the calibration list itself. Reader 4
  // is Banner.bpl and reader 5 is BannerFine.bpl.
  EXPECT_EQ(PendingText(kBplPath), CEPLPropsReader(4).GetBPLPath());
  EXPECT_EQ(PendingNumber("Output/Prn/Printer/ResolutionX"), 600);
  EXPECT_EQ(PendingNumber("Output/Prn/Printer/ResolutionY"), 600);
  EXPECT_EQ(PendingText("Output/Prn/Specific/PrintQualityName"), "--") << "Banner.bpl names no print mode";
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(CalibrationTexts(), (Strings{"--", "--", "--"}));

  // A filter lower down narrows the same way: the 600 x 1200 resolution has one calibration.
  Choose(f.m_resolutionChoice, "600 x 1200");
  EXPECT_EQ(Entries(f.m_calibrationChoice), Strings{"BannerFine.bpl"});
  EXPECT_EQ(PendingText(kBplPath), CEPLPropsReader(5).GetBPLPath());
  EXPECT_EQ(PendingInt("Output/Prn/Specific/PrintQuality"), 5);
  EXPECT_EQ(PendingText("Output/Prn/Specific/PrintQualityName"), "Fine");
  EXPECT_EQ(CalibrationTexts()[0], "Banner.icc");
}

TEST_F(CalibrationCascadeTest, AFilterCombinationWithoutMatchWritesNoCalibration) {
  Open(kCalibrated);
  CQorvikMediaPrintConfigration& f = Form();
  // The server's glossy calibration turns into an ink-saving one while the panel shows it as
  // "Normal": that profile type matches nothing now.
  SetInt(TT_LINEARIZATION, 1, "CMM/HasEmbeddedInkSavingDVLs", 1);
  // The change is made on the server and reaches the client's data later. The choice below must
  // wait for it, otherwise calibration 1 would still count as a normal one and match.
  ASSERT_TRUE(uitest::PumpUntil([] { return CEPLPropsReader(1).HasEmbeddedInkSavingDVLs() == 1; }));
  // The entry is the one already shown; choosing it runs the narrowing again with the other seven
  // filters still at the values of Gloss.bpl, which only calibration 1 could meet.
  Choose(f.m_profileTypeChoice, "Normal-Profil");
  EXPECT_EQ(Entries(f.m_calibrationChoice), Strings{"--"});
  EXPECT_TRUE(PendingEmpty(kBplPath));
  // Without a calibration the resolution is written as 0 x 0, not left at the earlier 720 x 720.
  // The print quality name has no calibration to come from either and takes the text of the print
  // mode filter.
  EXPECT_EQ(PendingNumber("Output/Prn/Printer/ResolutionX"), 0);
  EXPECT_EQ(PendingNumber("Output/Prn/Printer/ResolutionY"), 0);
  EXPECT_EQ(PendingText("Output/Prn/Specific/PrintQualityName"), "Production") << "the print mode filter";
  EXPECT_EQ(CalibrationTexts(), (Strings{"--", "--", "--"}));
  EXPECT_TRUE(WarningShown());
}

TEST_F(CalibrationCascadeTest, ChoosingNoCalibrationWritesNoneAndRefreshes) {
  Open(kUncalibrated);
  CQorvikMediaPrintConfigration& f = Form();
  // "--" is already selected after opening, and opening alone leaves nothing pending. The values
  // checked next therefore come from this choice.
  Choose(f.m_calibrationChoice, "--");
  EXPECT_TRUE(PendingEmpty(kBplPath));
  // The name written is the shown text of the filter, so with no print mode picked it is the
  // translated "Alle".
  EXPECT_EQ(PendingText("Output/Prn/Specific/PrintQualityName"), "Alle") << "the print mode filter";
  EXPECT_EQ(PendingNumber("Output/Prn/Printer/ResolutionX"), 0);
  EXPECT_EQ(Selected(f.m_calibrationChoice), "--");
  EXPECT_TRUE(WarningShown());

  // A calibration chosen from the list is written and the refresh shows its filters.
  Choose(f.m_calibrationChoice, "Matte.bpl");
  EXPECT_EQ(PendingText(kBplPath), CEPLPropsReader(2).GetBPLPath());
  EXPECT_EQ(PendingNumber("Output/Prn/Printer/ResolutionX"), 1440);
  // Unlike a choice in a filter, which resets the filters below it, a choice in the calibration
  // list sets all eight from the calibration. Matte.bpl has 1440 x 720 and saves ink, hence
  // "Tintensparen".
  EXPECT_EQ(FilterSelections(), (Strings{"Eco-Solvent", "Photo matte", "1440 x 720", "Variable", "CMYK", "Quality",
                                         "Stochastic Screening", "Tintensparen"}));
  EXPECT_EQ(Entries(f.m_calibrationChoice), Strings{"Matte.bpl"});
  EXPECT_EQ(CalibrationTexts(), (Strings{"Matte.icc", "Matte paper", "--"}));
  EXPECT_FALSE(WarningShown());
}

// Banner.bpl has an ink type and a resolution but no media name, dot size, colour mode, print mode
// or halftoning. Those filters must read "Alle" and not "--", although the media name list has a
// "--" entry. The path is set before Open so that the first refresh already finds it.
TEST_F(CalibrationCascadeTest, EmptyNamesOfTheCalibrationRefreshAsAny) {
  SetText(TT_MEDIAPRESET, kUncalibrated, kBplPath, "$(PAPERPROFILES)/Roll44/Banner.bpl");
  Open(kUncalibrated);
  EXPECT_EQ(FilterSelections(), (Strings{"UV", "Alle", "600 x 600", "Alle", "Alle", "Alle", "Alle", "Normal-Profil"}));
  EXPECT_EQ(Selected(Form().m_calibrationChoice), "Banner.bpl");
  EXPECT_FALSE(WarningShown());
}

TEST_F(CalibrationCascadeTest, WithoutFeature11TheProfileTypeRowIsHiddenAndAnyTypeCounts) {
  // The list leaves out 11 and must be in place before Open.
  SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", {1, 2, 5, 6, 9, 12});
  // The preset's calibration saves ink: with feature 11 only ink-saving ones would be listed.
  SetText(TT_MEDIAPRESET, kUncalibrated, kBplPath, "$(PAPERPROFILES)/Roll44/Matte.bpl");
  Open(kUncalibrated);
  EXPECT_FALSE(Form().m_profileTypeLabel->IsShown());
  EXPECT_FALSE(Form().m_profileTypeChoice->IsShown());
  EXPECT_EQ(Selected(Form().m_calibrationChoice), "Matte.bpl");
  Choose(Form().m_inkTypeChoice, "Eco-Solvent");
  // Gloss.bpl is a normal calibration and Matte.bpl an ink-saving one; both being listed shows
  // that the hidden profile type does not filter.
  EXPECT_EQ(Entries(Form().m_calibrationChoice), (Strings{"Gloss.bpl", "Matte.bpl"}));
}

TEST_F(CalibrationCascadeTest, APrinterWithoutPaperProfilesKeepsTheNameAndWritesNothing) {
  // No paper profile belongs to group 99, so the choosers stay entirely empty: not even "Alle" or
  // "--" is added, and the three labels are blank instead of "--".
  SetInt(TT_MEDIAPRESET, kUncalibrated, "MediaPreset/Model/GroupID", 99);
  Open(kUncalibrated);
  CQorvikMediaPrintConfigration& f = Form();
  EXPECT_EQ(f.m_mediaNameText->GetValue(), "Proof gloss 250");
  for (wxChoice* choice : {f.m_inkTypeChoice, f.m_mediaNameChoice, f.m_resolutionChoice, f.m_dotSizeChoice,
                           f.m_colorModeChoice, f.m_printModeChoice, f.m_halftoningChoice, f.m_profileTypeChoice,
                           f.m_calibrationChoice})
    EXPECT_EQ(choice->GetCount(), 0u) << choice->GetId();
  EXPECT_EQ(CalibrationTexts(), (Strings{"", "", ""}));
  EXPECT_EQ(f.m_visualCorrectionChoice->GetCount(), 3u) << "the curves are listed all the same";
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kUncalibrated));
}

// With the server's folder macros known to the session, the calibrations read as full paths; a
// chosen one is saved as the server's own tickets name it, and is still shown as chosen.
TEST_F(CalibrationCascadeTest, AChosenCalibrationIsSavedAsTheServerNamesIt) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // Macro folders can only be seeded while the server does not listen.
  Server().stop();
  // The folder has to outlive the server's use of the seed, so it is a local of the whole test and
  // not of a smaller block.
  const gatekin::test::TempFolder seed;
  std::filesystem::copy_file(std::filesystem::path(DRAVIX_MODEL_SEED) / "macros.txt",
                             std::filesystem::path(seed.Path()) / "macros.txt");
  LoadSeedCopy(DRAVIX_MODEL_SEED, seed.Path());
  ASSERT_TRUE(Server().start());
  Open(kCalibrated);
  // rfind with position 0 tests whether the path begins with "/". If the macros were not resolved
  // the path would start with "$(", and the checks below would pass without any conversion having
  // taken place.
  ASSERT_EQ(CEPLPropsReader(2).GetBPLPath().rfind("/", 0), 0u) << CEPLPropsReader(2).GetBPLPath();
  Choose(Form().m_inkTypeChoice, "Eco-Solvent");
  Choose(Form().m_calibrationChoice, "Matte.bpl");
  uitest::Pump();
  // A forced refresh finds the chosen calibration again from the pending path alone, so the
  // selection seen next is not just what the click left in the control.
  m_panel->UpdateProperties();
  EXPECT_EQ(Selected(Form().m_calibrationChoice), "Matte.bpl");
  EXPECT_FALSE(WarningShown());
  uitest::SaveCapture(m_frame->Frame(), "calibration_chosen_from_full_paths");

  ASSERT_EQ(CSaveAdapter(TT_MEDIAPRESET, kCalibrated).AcceptChangesOnServer(), 0);
  // Both keys are compared with the same kMatte: the preset must hold the path in exactly the form
  // that calibration ticket 2 has on the server, not the full path the session reads.
  EXPECT_EQ(ServerKey(Server(), TT_MEDIAPRESET, kCalibrated, kBplPath), std::string("string ") + kMatte);
  EXPECT_EQ(ServerKey(Server(), TT_LINEARIZATION, 2, kBplPath), std::string("string ") + kMatte);
}

}  // namespace
}  // namespace printconfig_test
