// The source profiles of a seeded workflow: what the dialog shows, what OK leaves pending on
// the workflow, and which intent choices it enables.
#include <filesystem>
#include <functional>

#include <wx/checkbox.h>
#include <wx/choice.h>

#include "Adapter/ColorAdapter.h"
#include "Adapter/SaveAdapter.h"
#include "Adapter/TicketUpdateList.h"
#include "ColorDlg/ColorMgmSourceProfileView.h"
#include "ColorDlg/ColorMgmSourceProfileViewDlg.h"
#include "ColorDlg/ColorMgmSourceProfileViewPresenter.h"
#include "CustomControl/Labels.h"
#include "DeliveredEnglish.h"
#include "Localization/TranslationDictionary.h"
#include "PageLayoutColourFixture.h"
#include "ServerControl.h"
#include "ShippedTextsOnly.h"

namespace layout_test {
namespace {

// Shows the source profile dialog of one workflow and checks its lists, its enabled intent choices
// and what OK or Cancel leaves behind. Seeding comes first, because Build logs in and hands the
// model to the dialog. Init then fills the dialog for tests that only read it, while ShowAndOk
// runs it modally and lets a callback act as the user before OK. Choices gather in the presenter,
// OK turns them into pending changes of the workflow, and the server sees them only once those are
// sent.
constexpr int kOkId = 16523;
// The last key belongs to the simulation row, which has its own default intent and is enabled by
// its own rule.
const char* const kIntentKeys[] = {"CMM/RenderIntentRGB",  "CMM/RenderIntentCMYK", "CMM/RenderIntentGray",
                                   "CMM/RenderIntentCLR6", "CMM/RenderIntentLAB",  "CMM/DestinationRenderintent"};

// Build takes the place of Open, so no inspector is created. The View() below hides the fixture's
// own, and the inherited helpers that reach for the inspector's panel do not apply in these tests.
class SourceProfileDialog : public PageLayoutColourFixture {
 protected:
  void SetUp() override {
    PageLayoutColourFixture::SetUp();
    // The media profile entry gets a text unlike its key, so a test can tell the shown translation
    // from the stored key.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kNone", "None"}, {"kOk", "OK"}, {"Use media profile", "Medienprofil verwenden"},
             {"kRI_PERCEPTUAL", "Perceptual"}, {"kRI_RELATIVE", "Relative colorimetric"},
             {"kRI_SATURATED", "Saturation"}, {"kRI_ABSOLUTE", "Absolute colorimetric"},
             {"kRGB", "RGB"}, {"Rendering intent", "Rendering intent"}, {"kLAB", "L*a*b*"},
             {"k_Client_MulticolorSource", "Multi colour"}, {"kSimulationProfile", "Simulation profile"},
             {"Source Profiles", "Source profiles"}})
      Translate(key, text);
  }
  void TearDown() override {
    // The dialog is a child of the frame, and a wxWidgets parent deletes its children. It must go
    // first, or it would be deleted twice.
    m_dialog.reset();
    PageLayoutColourFixture::TearDown();
  }

  // Logs in and builds the dialog over the workflow; showing it fills it.
  void Build() {
    // The dialog takes the model pointer, so the model has to be started before the dialog is
    // built.
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CQorvikColorMgmSourceProfileViewDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY,
                                                                     kWorkflow, "MANAGE SOURCE PROFILES");
  }
  // Builds the dialog and fills it as showing it would.
  void Init() {
    Build();
    // Fills the controls without a modal loop, so the test can read them directly.
    m_dialog->InitDialog();
    uitest::Pump();
  }
  // Shows the dialog modally, lets the user act, then presses OK.
  int ShowAndOk(const std::function<void()>& act) {
    return uitest::ShowModalAndThen(*m_dialog, [&](wxDialog&) {
      // A failed ASSERT inside act leaves only that callback. OK is still pressed, so the modal
      // loop ends and the test cannot hang there.
      act();
      PressOk();
    });
  }
  CColorMgmSourceProfileView* View() const { return m_dialog->GetView(); }
  CQorvikColorMgmSourceProfileViewPresenter* Presenter() const { return m_dialog->GetPresenter(); }
  // The OK button has its own id instead of wxID_OK, yet the dialog still returns wxID_OK.
  void PressOk() { uitest::SendButtonClick(m_dialog->FindWindow(kOkId)); }
  static std::vector<std::string> Entries(const wxChoice* choice) {
    std::vector<std::string> entries;
    for (unsigned i = 0; i < choice->GetCount(); ++i) entries.push_back(choice->GetString(i).utf8_string());
    return entries;
  }
  // Same row order as kIntentKeys, with the simulation intent last.
  std::vector<bool> IntentsEnabled() const {
    return {View()->RGBIntentChoice()->IsEnabled(),        View()->CMYKIntentChoice()->IsEnabled(),
            View()->GrayIntentChoice()->IsEnabled(),       View()->MultiColorIntentChoice()->IsEnabled(),
            View()->LabIntentChoice()->IsEnabled(),        View()->SimulationIntentChoice()->IsEnabled()};
  }

  std::unique_ptr<CQorvikColorMgmSourceProfileViewDlg> m_dialog;
};

TEST_F(SourceProfileDialog, OkWithoutChangesWritesOnlyThePdfOutputIntentSwitch) {
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/UseEmbeddedProfileDestination", 1);
  Build();
  const int result = ShowAndOk([&] { EXPECT_TRUE(View()->IsUsePdfOutputIntentChecked()); });
  EXPECT_EQ(result, wxID_OK);
  // Needed beside the value check: the server already holds 1, so PendingInt would return 1 even
  // if OK had written nothing.
  EXPECT_TRUE(IsPending("CMM/UseEmbeddedProfileDestination"));
  EXPECT_EQ(PendingInt("CMM/UseEmbeddedProfileDestination"), 1);
  for (const char* key : kIntentKeys) EXPECT_FALSE(IsPending(key)) << key;
  for (const char* key : {"CMM/ReferenceProfileRGB", "CMM/ReferenceProfileCMYK", "CMM/ReferenceProfileGray",
                          "CMM/ReferenceProfileCLR6", "CMM/DestinationProfile", "CMM/BlackPointCompensation"})
    EXPECT_FALSE(IsPending(key)) << key;
}

TEST_F(SourceProfileDialog, OneChangedIntentWritesEveryKnownIntentAndLeavesAnUnknownOne) {
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/RenderIntentRGB", 2);
  // Saturation with black point compensation: a text the intent list lacks.
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/RenderIntentGray", 2);
  // 0x4 is the black point bit of the gray space. Together with intent 2 it gives a text that is
  // not among the standard entries.
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/BlackPointCompensation", 0x4);
  Build();
  wxString shownGray;
  const int result = ShowAndOk([&] {
    // Read while the dialog is open, since showing it is what fills the choice, and compared again
    // after OK.
    shownGray = View()->GetGrayIntentText();
    // The unknown gray text is appended as one extra entry, so it can be shown. The next line
    // checks that this alone does not count as a change.
    EXPECT_EQ(View()->GrayIntentChoice()->GetCount(), View()->CMYKIntentChoice()->GetCount() + 1);
    EXPECT_FALSE(Presenter()->IntentsChanged());
    EXPECT_TRUE(Pick(View()->CMYKIntentChoice(), "Relative colorimetric"));
    EXPECT_TRUE(Presenter()->IntentsChanged());
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(PendingInt("CMM/RenderIntentCMYK"), 1);
  EXPECT_EQ(PendingInt("CMM/RenderIntentRGB"), 2);
  // These rows were not touched; one changed intent makes OK write all rows whose text is known.
  for (const char* key : {"CMM/RenderIntentRGB", "CMM/RenderIntentCLR6", "CMM/RenderIntentLAB",
                          "CMM/DestinationRenderintent"})
    EXPECT_TRUE(IsPending(key)) << key;
  // The gray text matches no known intent, so nothing is written and the stored value stays.
  EXPECT_FALSE(IsPending("CMM/RenderIntentGray"));
  EXPECT_EQ(View()->GetGrayIntentText(), shownGray);
}

TEST_F(SourceProfileDialog, ProfileChoicesWriteTheirPaths) {
  SetText(TT_WORKFLOW, kWorkflow, "CMM/ReferenceProfileRGB", "$(REFPROFILES)/sRGB.icc");
  Build();
  const int result = ShowAndOk([&] {
    // The choice lists bare file names, while the stored value carries the folder macro in front.
    EXPECT_EQ(View()->GetRGBProfileText(), "sRGB.icc");
    EXPECT_TRUE(Pick(View()->CMYKProfileChoice(), "PSO_Uncoated.icc"));
    EXPECT_TRUE(Pick(View()->RGBProfileChoice(), "None"));
    EXPECT_EQ(View()->RGBProfileChoice()->GetToolTipText(), "None");
    // Two choices give two entries in the order they were made, so the RGB change is the last one.
    // The ASSERT also keeps back() off an empty list.
    ASSERT_EQ(Presenter()->Changes().Count(), 2u);
    const auto& rgb = Presenter()->Changes().Entries().back();
    EXPECT_STREQ(rgb.key, "CMM/ReferenceProfileRGB");
    EXPECT_STREQ(static_cast<const char*>(rgb.value), "");
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(PendingText("CMM/ReferenceProfileCMYK"), "$(REFPROFILES)/PSO_Uncoated.icc");
  EXPECT_TRUE(IsPending("CMM/ReferenceProfileRGB"));
  EXPECT_NE(PendingText("CMM/ReferenceProfileRGB"), "$(REFPROFILES)/sRGB.icc");
}

// With the server's folder macros known to the session, the listed profiles read as full paths;
// a chosen one is saved as the server names its files, behind the folder's macro.
TEST_F(SourceProfileDialog, AChosenProfileIsSavedAsTheServerNamesIt) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // Macro folders can only be seeded while the server does not listen.
  Server().stop();
  const gatekin::test::TempFolder seed;
  // Only macros.txt is copied, so this seed folder holds nothing but the folder macros.
  std::filesystem::copy_file(std::filesystem::path(DRAVIX_MODEL_SEED) / "macros.txt",
                             std::filesystem::path(seed.Path()) / "macros.txt");
  LoadSeedCopy(DRAVIX_MODEL_SEED, seed.Path());
  // The server must be running again before Build, which logs in.
  ASSERT_TRUE(Server().start());
  // This path lies outside the folders named by macros and serves as the counterexample to the RGB
  // profile.
  SetTexts(TT_SYSTEM, 1, "System/ReferenceProfile/CMYK", {"/elsewhere/Outside.icc"});
  Build();
  const int result = ShowAndOk([&] {
    EXPECT_TRUE(Pick(View()->RGBProfileChoice(), "AdobeRGB1998.icc"));
    // rfind with position 0 tests the start of the text: the view holds a full path here, not the
    // macro form.
    EXPECT_EQ(View()->GetRGBProfilePath().rfind("/", 0), 0u) << View()->GetRGBProfilePath();
    EXPECT_TRUE(Pick(View()->CMYKProfileChoice(), "Outside.icc"));
  });
  ASSERT_EQ(result, wxID_OK);
  // The pending changes have to be sent first, because the checks below read the server itself.
  ASSERT_EQ(CSaveAdapter(TT_WORKFLOW, kWorkflow).AcceptChangesOnServer(), 0);
  // ServerKey puts the type before the value, hence the leading "string".
  EXPECT_EQ(ServerKey(Server(), TT_WORKFLOW, kWorkflow, "CMM/ReferenceProfileRGB"),
            "string $(REFPROFILES)/AdobeRGB1998.icc");
  EXPECT_EQ(ServerKey(Server(), TT_WORKFLOW, kWorkflow, "CMM/ReferenceProfileCMYK"), "string /elsewhere/Outside.icc")
      << "a file outside the server's folders keeps its path";
}

TEST_F(SourceProfileDialog, MediaProfileWritesTheKeyItselfAndSwitchesTheSimulationIntent) {
  SetText(TT_WORKFLOW, kWorkflow, "CMM/DestinationProfile", "$(REFPROFILES)/ISOcoated_v2.icc");
  Build();
  const int result = ShowAndOk([&] {
    EXPECT_EQ(View()->GetSimulationProfileText(), "ISOcoated_v2.icc");
    EXPECT_TRUE(View()->SimulationIntentChoice()->IsEnabled());
    // The media profile takes the simulation intent out of use. Switching to a file and back shows
    // that the choice follows every selection, not just the first.
    EXPECT_TRUE(Pick(View()->SimulationProfileChoice(), "Medienprofil verwenden"));
    EXPECT_FALSE(View()->SimulationIntentChoice()->IsEnabled());
    EXPECT_TRUE(Pick(View()->SimulationProfileChoice(), "sRGB.icc"));
    EXPECT_TRUE(View()->SimulationIntentChoice()->IsEnabled());
    EXPECT_TRUE(Pick(View()->SimulationProfileChoice(), "Medienprofil verwenden"));
  });
  EXPECT_EQ(result, wxID_OK);
  // The key is stored, not the German text that was picked, so the value does not depend on the
  // language.
  EXPECT_EQ(PendingText("CMM/DestinationProfile"), "Use media profile");
}

// Nothing stored for the workflow: every source row shows the intent its key defaults to,
// without black point compensation, and the simulation row its own default.
// Without a stored black-point field every space is compensated: the rows show the default
// intent's compensated form, and changing one row keeps the others' compensation on the server.
TEST_F(SourceProfileDialog, AWorkflowWithoutStoredIntentsShowsTheBlackPointForms) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Build();
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& dialog) {
    uitest::SaveCapture(&dialog, "source_profiles_default_intent");
    // The simulation row is left out because it starts with plain perceptual, which is checked
    // separately.
    const wxChoice* const rows[] = {View()->RGBIntentChoice(), View()->CMYKIntentChoice(), View()->GrayIntentChoice(),
                                    View()->MultiColorIntentChoice(), View()->LabIntentChoice()};
    for (const wxChoice* row : rows)
      EXPECT_EQ(row->GetStringSelection(), "Absolute colorimetric with black point compensation") << row->GetId();
    EXPECT_EQ(View()->SimulationIntentChoice()->GetStringSelection(), TranslateKey("kRI_PERCEPTUAL"));
    EXPECT_TRUE(Pick(View()->CMYKIntentChoice(), TranslateKey("kRI_RELATIVE")));
    PressOk();
  });
  EXPECT_EQ(result, wxID_OK);
  // Sends the pending changes, so the checks below read the server's values rather than the
  // pending list.
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "CMM/RenderIntentCMYK"), "1");
  // OK writes every row as shown: the compensated rows keep their BPC bit (and clear their XYZ
  // bit), the plain CMYK and perceptual simulation rows clear both of theirs.
  const int bits = std::stoi(ServerValue(TT_WORKFLOW, kWorkflow, "CMM/BlackPointCompensation"));
  // The four compensated rows give 0x2 + 0x4 + 0x8 + 0x20 = 0x2E. Any other bit among the lower
  // twelve, such as 0x1 or 0x10, must be clear.
  EXPECT_EQ(bits & 0xFFF, 0x2 | 0x4 | 0x8 | 0x20) << bits;
  // CMYK is left out because its row was changed to an intent without compensation.
  for (const int space : {int{kColorSpaceRGB}, int{kColorSpaceGray}, int{kColorSpaceCLR6}, int{kColorSpaceLab}})
    EXPECT_EQ(m_Model->GetWorkflowRenderingIntent(space, kWorkflow), "Absolute colorimetric with black point compensation")
        << space;
}

TEST_F(SourceProfileDialog, StoredMediaProfileShowsItsTranslation) {
  // The odd spelling shows that the stored key is recognised regardless of upper and lower case.
  SetText(TT_WORKFLOW, kWorkflow, "CMM/DestinationProfile", "use MEDIA profile");
  Init();
  EXPECT_EQ(View()->GetSimulationProfileText(), "Medienprofil verwenden");
  EXPECT_FALSE(View()->SimulationIntentChoice()->IsEnabled());
  // The parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(IntentsEnabled(), (std::vector<bool>{true, true, true, true, true, false}));
}

TEST_F(SourceProfileDialog, FullGamutDisablesEveryIntent) {
  SetInt(TT_WORKFLOW, kWorkflow, "CMM/UseFullGamut", 1);
  // A profile file would normally enable the simulation intent, so its disabled state here is due
  // to full gamut.
  SetText(TT_WORKFLOW, kWorkflow, "CMM/DestinationProfile", "$(REFPROFILES)/ISOcoated_v2.icc");
  Init();
  EXPECT_EQ(IntentsEnabled(), std::vector<bool>(6, false));
  ASSERT_TRUE(Pick(View()->SimulationProfileChoice(), "sRGB.icc"));
  // Choosing another profile runs the enabling rule again, and full gamut must still win.
  EXPECT_FALSE(View()->SimulationIntentChoice()->IsEnabled());
}

TEST_F(SourceProfileDialog, ListsOfTheSystemProfiles) {
  Init();
  // The entries keep the order of the system's list and are not sorted: sRGB stands before
  // AdobeRGB1998.
  EXPECT_EQ(Entries(View()->RGBProfileChoice()), (std::vector<std::string>{"None", "sRGB.icc", "AdobeRGB1998.icc"}));
  EXPECT_EQ(Entries(View()->MultiColorProfileChoice()), (std::vector<std::string>{"None", "Clr5.icc", "Clr6.icc"}));
  // The simulation list joins the RGB, CMYK, gray and multicolour profiles, in that order, behind
  // the two fixed entries.
  EXPECT_EQ(Entries(View()->SimulationProfileChoice()),
            (std::vector<std::string>{"None", "Medienprofil verwenden", "sRGB.icc", "AdobeRGB1998.icc",
                                      "ISOcoated_v2.icc", "PSO_Uncoated.icc", "Gray_Gamma22.icc", "Clr5.icc",
                                      "Clr6.icc"}));
  EXPECT_EQ(View()->GetGrayProfileText(), "None");
  EXPECT_EQ(View()->LabProfileText()->GetLabel(), "-");
  EXPECT_EQ(View()->LabIntentChoice()->GetCount(), View()->RGBIntentChoice()->GetCount());
  // A view given names without their paths offers no profile.
  View()->SetRGBProfiles(wxArrayString(2, std::vector<wxString>{"a.icc", "b.icc"}.data()),
                         wxArrayString(1, std::vector<wxString>{"/p/a.icc"}.data()));
  // Two names with one path do not match up, so the whole list is dropped, even a.icc, which has a
  // path.
  EXPECT_EQ(Entries(View()->RGBProfileChoice()), (std::vector<std::string>{"None"}));
}

TEST_F(SourceProfileDialog, StoredProfileMissingFromTheListIsAppendedAndKept) {
  SetText(TT_WORKFLOW, kWorkflow, "CMM/ReferenceProfileGray", "$(REFPROFILES)/Retired.icc");
  Build();
  const int result = ShowAndOk([&] {
    // The stored profile is no longer in the system's list, so it is added at the end to keep the
    // selection visible.
    EXPECT_EQ(Entries(View()->GrayProfileChoice()),
              (std::vector<std::string>{"None", "Gray_Gamma22.icc", "Retired.icc"}));
    EXPECT_EQ(View()->GetGrayProfileText(), "Retired.icc");
    EXPECT_TRUE(Pick(View()->GrayProfileChoice(), "Gray_Gamma22.icc"));
    EXPECT_TRUE(Pick(View()->GrayProfileChoice(), "Retired.icc"));
  });
  EXPECT_EQ(result, wxID_OK);
  // The last choice with a path stands; the appended entry writes nothing.
  EXPECT_EQ(PendingText("CMM/ReferenceProfileGray"), "$(REFPROFILES)/Gray_Gamma22.icc");
}

TEST_F(SourceProfileDialog, CancelLeavesNothingPending) {
  Build();
  // ShowAndOk would press OK, so the modal run is written out here to end with Cancel.
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog&) {
    EXPECT_TRUE(Pick(View()->CMYKProfileChoice(), "PSO_Uncoated.icc"));
    EXPECT_TRUE(Pick(View()->RGBIntentChoice(), "Saturation"));
    uitest::SendButtonClick(m_dialog->FindWindow(wxID_CANCEL));
  });
  EXPECT_EQ(result, wxID_CANCEL);
  // Checks the whole ticket after both a profile and an intent were changed.
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
}

TEST_F(SourceProfileDialog, SourceProfileDialogScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetText(TT_WORKFLOW, kWorkflow, "CMM/ReferenceProfileRGB", "$(REFPROFILES)/AdobeRGB1998.icc");
  Init();
  // Shown without a modal loop, so the test keeps control while it paints and measures.
  m_dialog->Show();
  uitest::PumpPaints(m_dialog.get(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_dialog.get(), "SourceProfileDialog").empty());
  EXPECT_GE(View()->GetSize().x, 700);
  EXPECT_GE(m_dialog->GetSize().y, 650);
  EXPECT_EQ(View()->RGBProfileChoice()->GetSize().x, 250);
  for (wxWindow* child : View()->GetChildren()) {
    // Hidden controls take no visible room, so their rectangles do not matter.
    if (!child->IsShown()) continue;
    const wxRect rect = child->GetRect();
    // GetRect is relative to the view's client area, so it compares directly with the client size;
    // a larger value means the control is cut off.
    EXPECT_LE(rect.GetRight(), View()->GetClientSize().x) << child->GetId();
    EXPECT_LE(rect.GetBottom(), View()->GetClientSize().y) << child->GetId();
  }
  m_dialog->Hide();
}

// With nothing but the shipped texts: every intent choice shows its longest entry whole, and the
// profile controls of all six rows, and their intent choices, start at one left edge.
TEST_F(SourceProfileDialog, TheIntentsShowWholeAndTheRowsAlign) {
  const ShippedTextsOnly shipped;
  ASSERT_TRUE(shipped.Loaded());
  Init();
  m_dialog->Show();
  uitest::PumpPaints(m_dialog.get(), 2);
  EXPECT_FALSE(uitest::SaveCapture(m_dialog.get(), "SourceProfileDialogShippedTexts").empty());
  // Brings every control into the dialog's client coordinates, so edges compare correctly even
  // when the parents differ.
  const auto shown = [&](const wxWindow* window) {
    return wxRect(m_dialog->ScreenToClient(window->GetScreenPosition()), window->GetSize());
  };
  // The Lab row has no profile choice, so the window with id 3000 is measured in its place.
  const std::vector<wxWindow*> profiles = {View()->RGBProfileChoice(),        View()->CMYKProfileChoice(),
                                           View()->GrayProfileChoice(),       View()->MultiColorProfileChoice(),
                                           View()->FindWindow(3000),          View()->SimulationProfileChoice()};
  const std::vector<wxChoice*> intents = {View()->RGBIntentChoice(),        View()->CMYKIntentChoice(),
                                          View()->GrayIntentChoice(),       View()->MultiColorIntentChoice(),
                                          View()->LabIntentChoice(),        View()->SimulationIntentChoice()};
  const wxString longest = TranslateKey("Absolute colorimetric with black point compensation");
  for (size_t row = 0; row < intents.size(); ++row) {
    SCOPED_TRACE(row);
    wxChoice* const intent = intents[row];
    EXPECT_NE(intent->FindString(longest), wxNOT_FOUND);
    // Drops the cached best size, so the next line measures the entries the choice holds now.
    intent->InvalidateBestSize();
    EXPECT_GE(intent->GetSize().x, intent->GetBestSize().x) << "the longest entry is cut";
    // The bare text width is a second lower bound that does not rely on the control's own best
    // size.
    EXPECT_GE(intent->GetSize().x, intent->GetTextExtent(longest).x);
    EXPECT_LE(shown(intent).GetRight(), m_dialog->GetClientSize().x);
    // Each row is compared with the first, so a single shifted row is named by the trace.
    EXPECT_EQ(shown(profiles[row]).x, shown(profiles[0]).x);
    EXPECT_EQ(shown(intent).x, shown(intents[0]).x);
  }
  m_dialog->Hide();
}

}  // namespace
}  // namespace layout_test
