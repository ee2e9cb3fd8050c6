// The driver's media inspector: its Media tab holds the driver's print configuration section,
// which offers neither the external media, the mapping nor the calibration application and
// keeps the media id fixed; a preset edited there is saved to the server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomControl/FoldPanelBar.h"
#include "CustomControl/FoldPanelItem.h"
#include "DeliveredEnglish.h"
#include "Localization/ProgramFolder.h"
#include "CustomControl/Button.h"
#include "MediaPresetSettings/MediaPrintConfigurationForm.h"
#include "MediaPresetSettings/MediaSettingForm.h"
#include "ModelFixture.h"
#include "PropertiesBase/PropertyManager.h"
#include "PropertiesBase/PropertyPage.h"
#include "PropertyInspector/VeltropeMediaPanels.h"
#include "PropertyInspector/VeltropeMediaPresetsPropertyManager.h"
#include "RealInput.h"
#include "ServerControl.h"
#include "UiTestSupport.h"
#include "WindowManager.h"

namespace {

// The media preset the tests open; it shows the media name "Gloss calibrated" and the calibration
// "Gloss.bpl".
constexpr int kCalibrated = 4;

// Shows the real inspector in a test frame on top of the model fixture. SetUp opens no window:
// each test calls Open itself, after its own preconditions.
class DriverMediaPanelsTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // Pictures lie beside the test program, as they do beside the driver library.
    SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  }
  // Takes things down in the reverse direction: pending changes first, then the window, then the
  // fixture. The window must go before ModelFixture::TearDown because the manager was handed
  // m_Model as a plain pointer.
  void TearDown() override {
    SetProgramFolder("");
    BasePropertyAdapter().DiscardAllChanges();
    m_frame.reset();
    // A static call, so it works with the panels already destroyed. It stands before the fixture's
    // teardown so that reloads begun by a panel do not outlast what the fixture provides.
    CWorkspaceMediaPrintConfigrationProperties::WaitForPaperProfileReloads();
    ModelFixture::TearDown();
  }
  // Builds the inspector and loads the given media preset. The controls are created before the
  // model is set and the ticket loaded, so the pages are there to receive the values; the final
  // layout and pump let the window settle before a test looks at it.
  void Open(int preset) {
    StartModel();
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(720, 700));
    m_manager = new CVeltropeMediaPresetsPropertyManager(m_frame->Panel());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_manager, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    m_manager->CreateCtrls();
    m_frame->Show();
    m_manager->SetModel(m_Model.get());
    m_manager->LoadTicket(TT_MEDIAPRESET, preset);
    m_frame->Frame()->Layout();
    uitest::Pump();
  }
  // Finds the print configuration panel on the first page. The panel is searched for among the
  // children of the window that holds fold panel 0, and the cast picks it out by its class.
  // Returns null when there is none, and needs Open to have run, since m_manager is null before.
  CVeltropeWorkspaceMediaPrintConfigrationProperties* Panel() {
    CFoldPanelBar* bar = m_manager->GetPages().front()->GetFoldPanelBar();
    for (wxWindow* child : bar->GetFoldPanel(0).GetParent()->GetChildren())
      if (auto* panel = dynamic_cast<CVeltropeWorkspaceMediaPrintConfigrationProperties*>(child)) return panel;
    return nullptr;
  }

  std::unique_ptr<uitest::TestFrame> m_frame;
  // Owned by the frame as a child window, so it is not deleted here and must not be used after
  // m_frame is reset.
  CVeltropeMediaPresetsPropertyManager* m_manager = nullptr;
};

// Checks the state straight after loading and then once more after a refresh, because the
// constructor and UpdateProperties each disable the field on their own.
TEST_F(DriverMediaPanelsTest, ThePrintConfigurationHidesTheServerToolsAndKeepsTheMediaIdFixed) {
  Open(kCalibrated);
  auto* const panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetPanelId(), 2601);
  EXPECT_EQ(panel->GetFoldPanelId(), 0);
  CQorvikMediaPrintConfigration& f = *panel->GetForm();
  EXPECT_EQ(f.m_mediaNameText->GetValue(), "Gloss calibrated");
  EXPECT_FALSE(f.m_mediaNameText->IsEnabled());
  for (wxWindow* hidden : {static_cast<wxWindow*>(f.m_loadFromMisButton), static_cast<wxWindow*>(f.m_mediaMappingButton),
                           static_cast<wxWindow*>(f.m_manageMediaButton), static_cast<wxWindow*>(f.m_staticline2),
                           static_cast<wxWindow*>(f.m_newCalibrationButton),
                           static_cast<wxWindow*>(f.m_reCalibrationButton)})
    EXPECT_FALSE(hidden->IsShown()) << hidden->GetId();
  // Every refresh leaves the field disabled, also for an unmapped preset.
  panel->UpdateProperties();
  // The refresh must also keep the calibration shown, not just the field disabled.
  EXPECT_FALSE(f.m_mediaNameText->IsEnabled());
  EXPECT_EQ(f.m_calibrationChoice->GetStringSelection(), "Gloss.bpl");
}

// Looks for the settings panel in section 1 of the first page, after checking that the page has
// the three sections its CreateCtrls adds.
TEST_F(DriverMediaPanelsTest, TheMediaSettingsOfferNoAddOrDelete) {
  Open(kCalibrated);
  CFoldPanelBar* bar = m_manager->GetPages().front()->GetFoldPanelBar();
  ASSERT_EQ(bar->GetCount(), 3u);
  CVeltropeWorkspaceMediaSettingProperties* settings = nullptr;
  for (wxWindow* child : bar->GetFoldPanel(1).GetParent()->GetChildren())
    if (auto* panel = dynamic_cast<CVeltropeWorkspaceMediaSettingProperties*>(child)) settings = panel;
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetPanelId(), 2602);
  // IsShown reports a window's own flag, whatever its parents do, so false here comes from hiding
  // the button itself. The format choice is checked as well, to show that the rest of the form was
  // left alone.
  EXPECT_FALSE(settings->GetForm()->m_addButton->IsShown());
  EXPECT_FALSE(settings->GetForm()->m_deleteButton->IsShown());
  EXPECT_TRUE(settings->GetForm()->m_formatChoice->IsShown());
}

// Picks another medium, clicks Save and compares the calibration path in the copied preset with
// the one the server holds in linearization ticket 2.
TEST_F(DriverMediaPanelsTest, ACalibrationChosenInTheDriverIsSavedToTheServer) {
  Open(kCalibrated);
  CQorvikMediaPrintConfigration& f = *Panel()->GetForm();
  f.m_mediaNameChoice->SetSelection(f.m_mediaNameChoice->FindString("Photo matte"));
  // SetSelection raises no event in wxWidgets, so the choice event is built and sent by hand;
  // without it the panel would not learn of the pick.
  wxCommandEvent pick(wxEVT_CHOICE, f.m_mediaNameChoice->GetId());
  pick.SetEventObject(f.m_mediaNameChoice);
  f.m_mediaNameChoice->ProcessWindowEvent(pick);
  uitest::Pump();
  EXPECT_TRUE(m_manager->IsModified());
  uitest::SendButtonClick(m_manager->FindWindow(kPropertyManagerSaveId));
  uitest::Pump();
  // Save has to clear the modified state, which a failed commit would leave set.
  EXPECT_FALSE(m_manager->IsModified());
  // Stored as the server names the calibration in its own ticket, and still shown by its name.
  const std::string serverForm = ServerKey(Server(), TT_LINEARIZATION, 2, "Output/Prn/Linearization/BPLPath");
  // This assertion also guards the substr below, which would throw on a text shorter than 7
  // characters.
  ASSERT_EQ(serverForm, "string $(PAPERPROFILES)/Roll44/Matte.bpl");
  // The server's text starts with the type word and a space, "string ", which is 7 characters.
  // Cutting them leaves $(PAPERPROFILES)/Roll44/Matte.bpl, which the copy holds between single
  // quotes.
  EXPECT_EQ(CopiedText(TT_MEDIAPRESET, kCalibrated, "Output/Prn/Linearization/BPLPath"),
            "'" + serverForm.substr(7) + "'");
  // After a refresh the choice must show the bare file name, Matte.bpl, although the stored value
  // is a path with a macro.
  Panel()->UpdateProperties();
  EXPECT_EQ(f.m_calibrationChoice->GetStringSelection(), "Matte.bpl");
  EXPECT_EQ(CopiedNumber(TT_MEDIAPRESET, kCalibrated, "Output/Prn/Printer/ResolutionX"), "1440");
}

TEST_F(DriverMediaPanelsTest, DriverMediaTabScreenshot) {
  // Lives to the end of the test, so the English texts are loaded before the inspector is built
  // and still there when the picture is taken.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open(kCalibrated);
  m_manager->SelectPage(0);
  uitest::PumpPaints(m_frame->Frame(), 2);
  // An empty result means that no picture was saved, and fails the test.
  EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "driver_media_tab").empty());
}

// A person scrolling down the page with the wheel, the pointer passing over a choice.
class DriverMediaPanelsWheel : public vtwm::UnderWindowManager<DriverMediaPanelsTest> {
 protected:
  // Drives the pointer and the wheel in place of hand-made events; the tests stop at once when it
  // is not available.
  vtwm::RealInput m_input;
};

// Turns the wheel twice over the same choice, first without the focus and then with it. The first
// turn must move the page and leave the choice, the second must do the opposite.
TEST_F(DriverMediaPanelsWheel, TheWheelOverAChoiceScrollsThePageAndChangesTheChoiceOnlyWithTheFocus) {
  ASSERT_TRUE(s_windowManager->Running());
  ASSERT_TRUE(m_input.Available());
  Open(kCalibrated);
  // Lower than the 700 that Open gives the frame, so that the page is taller than its view and has
  // room to scroll.
  m_frame->Frame()->SetSize(wxSize(720, 420));
  m_frame->Frame()->Raise();
  uitest::PumpPaints(m_frame->Frame(), 2);
  CFoldPanelBar* const bar = m_manager->GetPages().front()->GetFoldPanelBar();
  wxChoice* const choice = Panel()->GetForm()->m_mediaNameChoice;
  const wxString chosen = choice->GetStringSelection();
  // With a single entry the focused wheel turn below could not change the selection.
  ASSERT_GT(choice->GetCount(), 1u);
  // Starting at the top makes any view start above 0 proof that the page scrolled.
  ASSERT_EQ(bar->GetViewStart().y, 0);
  // Reads the rectangle anew on each call, since scrolling moves the choice on the screen. The
  // short pump lets the pointer's move be handled before the wheel turns.
  const auto pointAtChoice = [this, choice] {
    const wxRect shown = choice->GetScreenRect();
    m_input.MovePointer(shown.x + shown.width / 2, shown.y + shown.height / 2);
    uitest::PumpFor(100);
  };
  pointAtChoice();
  m_input.TurnWheel(1);
  EXPECT_TRUE(uitest::PumpUntil([&] { return bar->GetViewStart().y > 0; })) << "the page scrolled down";
  EXPECT_EQ(choice->GetStringSelection(), chosen) << "the wheel passed over it";
  // Scrolling alone must not leave a pending change behind.
  EXPECT_FALSE(m_manager->IsModified());
  uitest::SaveCapture(m_frame->Frame(), "driver_media_wheel");

  // With the focus in it, the wheel is the choice's own.
  bar->Scroll(0, 0);
  // Focus arrives through the event loop, so the next line waits for it before the wheel is
  // turned.
  choice->SetFocus();
  ASSERT_TRUE(uitest::PumpUntil([&] { return choice->HasFocus(); }));
  pointAtChoice();
  m_input.TurnWheel(1);
  EXPECT_TRUE(uitest::PumpUntil([&] { return choice->GetStringSelection() != chosen; }));
  // The page must still be at the top: the choice used the turn and did not pass it on.
  EXPECT_EQ(bar->GetViewStart().y, 0);
}

// A visual correction chosen on the driver's Media page, the wheel turned over the focused
// choice and Save clicked, is kept as the server names its curves, by its folder macro.
TEST_F(DriverMediaPanelsWheel, AVisualCorrectionChosenIsStoredInTheServersOwnForm) {
  ASSERT_TRUE(s_windowManager->Running());
  ASSERT_TRUE(m_input.Available());
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open(kCalibrated);
  m_frame->Frame()->Raise();
  uitest::PumpPaints(m_frame->Frame(), 2);
  wxChoice* const choice = Panel()->GetForm()->m_visualCorrectionChoice;
  // Unlike IsShown, this also takes the parents into account; the pointer can only reach a choice
  // that is really visible.
  ASSERT_TRUE(choice->IsShownOnScreen());
  ASSERT_EQ(choice->GetStringSelection(), "Matte.vpc");
  choice->SetFocus();
  ASSERT_TRUE(uitest::PumpUntil([&] { return choice->HasFocus(); }));
  const wxRect shown = choice->GetScreenRect();
  m_input.MovePointer(shown.x + shown.width / 2, shown.y + shown.height / 2);
  uitest::PumpFor(100);
  // Turns the opposite way to the step of 1 that scrolls down, which moves the selection from
  // "Matte.vpc" to "Gloss.vcc".
  m_input.TurnWheel(-1);
  ASSERT_TRUE(uitest::PumpUntil([&] { return choice->GetStringSelection() == "Gloss.vcc"; }));
  ASSERT_TRUE(m_manager->IsModified());
  uitest::PumpPaints(m_frame->Frame(), 2);
  uitest::SaveCapture(m_frame->Frame(), "driver_media_visual_correction");
  // Save is clicked at the middle of its button on the screen, so the click takes the same way as
  // a user's.
  const wxRect save = m_manager->FindWindow(kPropertyManagerSaveId)->GetScreenRect();
  m_input.Click(save.x + save.width / 2, save.y + save.height / 2);
  ASSERT_TRUE(uitest::PumpUntil([&] { return !m_manager->IsModified(); }));
  // The driver's working copy, which goes with the next job, in the form the server's own preset
  // names the curve it holds.
  EXPECT_EQ(ServerKey(Server(), TT_MEDIAPRESET, kCalibrated, "CMM/VisualCorrection"), "string $(LIN_VISUAL)/Matte.vpc");
  // The server's preset still names Matte.vpc while the copy names Gloss.vcc, so Save reached the
  // working copy only. Both use the $(LIN_VISUAL) macro and not a full path.
  EXPECT_EQ(CopiedText(TT_MEDIAPRESET, kCalibrated, "CMM/VisualCorrection"), "'$(LIN_VISUAL)/Gloss.vcc'");
  EXPECT_EQ(CopiedNumber(TT_MEDIAPRESET, kCalibrated, "CMM/UseVisualCorrection"), "1");
  Panel()->UpdateProperties();
  EXPECT_EQ(choice->GetStringSelection(), "Gloss.vcc") << "still shown by its name";
}

}  // namespace
