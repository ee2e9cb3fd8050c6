// The preset bar of the colour-management family over the seeded simulated server: listing,
// applying, saving and deleting presets; creation and deletion reach the server at once, the
// edited workflow's reference stays a pending change.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "../../Adapter/tests/SeededServerFixture.h"
#include "Adapter/PropertyAdapter.h"
#include "CustomControl/Button.h"
#include "CustomControl/ControlFactory.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/PresetDeleteDialog.h"
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "Preset/Preset.h"
#include "Preset/Preset_UI.h"
#include "TreeListView/CTreelistctrl.h"
#include "UiTestSupport.h"

namespace {

// Drives the preset bar against a simulated server and checks where each action leaves its result.
// The fixture writes a workflow that refers to a preset, then StartBar logs in, builds the bar and
// points it at that workflow. Tests act through Pick, button clicks and scripted dialog answers,
// which must be installed before the click that opens the dialog. Results are read from two
// places: PendingInt and PendingText see the session's unsaved changes, while ServerValue sees
// what the server holds. Much of the bar's work runs through queued events, so tests pump the
// event loop between an action and its checks.
constexpr int kColourPresets = 18;
constexpr int kWorkflow = 2;
constexpr int kColourWorkflow = 3;  // names "Vivid" (preset 2) once the fixture set it up

// The keys a colour-management preset carries.
const char* const kColourKeys[] = {
    "CMM/ReferenceProfileCMYK", "CMM/RenderIntentCMYK", "CMM/ReferenceProfileRGB", "CMM/RenderIntentRGB",
    "CMM/ReferenceProfileGray", "CMM/RenderIntentGray", "CMM/UseEmbeddedProfileSource", "CMM/UseGrayVariation",
    "CMM/BlackPointCompensation", "CMM/DestinationProfile", "CMM/DestinationRenderintent", "CMM/GrayVariation",
    "CMM/LabCorrectionProfile", "CMM/ReferenceProfileCLR6", "CMM/RenderIntentCLR6", "CMM/SolidBlack",
    "CMM/SolidBlackLimit", "CMM/UseEmbeddedProfileDestination", "Workflow/ForceRGB", "Workflow/RGBAsGray",
    "CMM/UseFullGamut", "Preset/LastModifiedTime", "CMM/RenderIntentLAB", "CMM/ReferenceProfileLAB",
    "CMM/ChromaticAdaptation/LightingCondition", nullptr};

// The user picks an entry of the choice.
void Pick(wxChoice* choice, int index) {
  // Setting the selection from code sends no event, so one is built by hand. The selection comes
  // first, so a handler that asks the control sees the new entry.
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(index);
  // Handlers run before this call returns; only what they queue themselves waits for a pump.
  choice->ProcessWindowEvent(event);
}

class PresetBar : public SeededServerFixture {
 protected:
  // The seeded spare workflow takes colour management with the seeded preset "Vivid".
  void SetUp() override {
    // The base fixture comes first, because the values below are written to its server.
    SeededServerFixture::SetUp();
    // The buttons' pictures lie beside the program, as they do beside the driver library.
    SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
    SetInt(kWorkflow, kColourWorkflow, "CMM/Active", 1);
    SetText(kWorkflow, kColourWorkflow, "CMM/PresetName", "Vivid");
    SetInt(kWorkflow, kColourWorkflow, "CMM/PresetID", 2);
    // These three values differ from those of preset 3, so applying it shows: SolidBlack goes from
    // 0 to 1, RenderIntentCMYK from 2 to 3 and the profile from "Vivid.icc" to "Proof.icc".
    SetInt(kWorkflow, kColourWorkflow, "CMM/SolidBlack", 0);
    SetInt(kWorkflow, kColourWorkflow, "CMM/RenderIntentCMYK", 2);
    SetText(kWorkflow, kColourWorkflow, "CMM/DestinationProfile", "Vivid.icc");
  }
  void TearDown() override {
    m_frame.reset();  // the bar goes before the session
    // The folder is not part of the fixture, so it would otherwise carry over into the next test.
    SetProgramFolder("");
    SeededServerFixture::TearDown();
  }

  // Logs in and shows a bar on the colour workflow, as the colour panel sets it up.
  void StartBar(int workflow = kColourWorkflow) {
    // The login has to come before Init, which fills the choice from the session. A bar
    // initialised without one lists no presets.
    LogIn();
    m_App->SubscribeNotifications();  // as the driver does after its login
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(420, 120));
    m_bar = dynamic_cast<CPreset_UI*>(GetControlFactory()->CreatePresetUI(m_frame->Panel(), wxID_ANY));
    ASSERT_NE(m_bar, nullptr);
    m_bar->SetSize(wxSize(400, -1));
    // The key list is passed without a length; its nullptr entry marks the end.
    m_bar->Init(kColourPresets, kColourKeys, "CMM/PresetName", "CMM/PresetID", "CMM/LastModifiedTime",
                "CMM/CreatedTime", 1000032, "Preset/FactoryShipped");
    m_bar->SetTicket(kWorkflow, workflow);
    // A workflow without a preset id reads as -1, which selects the no-preset entry. Selecting by
    // id from code leaves no pending change on the workflow, unlike a pick by the user.
    m_bar->SelectPresetById(BasePropertyAdapter().GetIntValue(kWorkflow, workflow, "CMM/PresetID", -1));
    m_frame->Show();
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    for (const wxString& entry : m_bar->GetChoice()->GetStrings()) out.push_back(entry.utf8_string());
    return out;
  }
  // The ids run parallel to Entries; the no-preset entry counts as -1.
  std::vector<int> EntryIds() const {
    std::vector<int> ids;
    for (unsigned i = 0; i < m_bar->GetChoice()->GetCount(); ++i) ids.push_back(m_bar->PresetIdAt(int(i)));
    return ids;
  }
  // The fallback -12345 is a value no test writes, so a removed key can be told from a stored -1.
  static int PendingInt(int id, const char* key, int fallback = -12345) {
    return BasePropertyAdapter().GetIntValue(kWorkflow, id, key, fallback);
  }
  // "<empty>" for an empty or missing text.
  static std::string PendingText(int id, const char* key) {
    return BasePropertyAdapter().GetStringValue(kWorkflow, id, key, "<empty>").utf8_string();
  }
  // Relies on the server listing the newest ticket last, and on the family having at least one
  // preset, since back() needs an element.
  int NewestPreset() { return Server().ticketIds(kColourPresets).back(); }

  std::unique_ptr<uitest::TestFrame> m_frame;
  // Not owned here: the bar is a child of the frame's panel and goes with m_frame.
  CPreset_UI* m_bar = nullptr;
};

TEST_F(PresetBar, ListsTheFamilyAfterTheNoPresetEntryAndSavesOnlyFromIt) {
  StartBar();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"kNoPresetSelected", "Factory standard", "Vivid", "Proof"}));
  EXPECT_EQ(EntryIds(), (std::vector<int>{-1, 1, 2, 3}));
  EXPECT_EQ(m_bar->GetChoice()->GetStringSelection(), "Vivid") << "the workflow's preset";
  // Save is offered only from the no-preset entry, while Delete stays available as long as the
  // family has a preset to list.
  EXPECT_FALSE(m_bar->GetSaveButton()->IsEnabled());
  EXPECT_TRUE(m_bar->GetDeleteButton()->IsEnabled());
  m_bar->SelectPresetIndex(0);
  EXPECT_TRUE(m_bar->GetSaveButton()->IsEnabled());
  m_bar->SelectPresetIndex(9);  // past the end: nothing changes
  EXPECT_EQ(m_bar->GetChoice()->GetSelection(), 0);

  // The Enable override: off takes everything, on restores the buttons from the selection.
  EXPECT_TRUE(m_bar->Enable(false));
  // Enable returns whether the state changed, so the second call with the same value gives false.
  EXPECT_FALSE(m_bar->Enable(false)) << "unchanged";
  EXPECT_FALSE(m_bar->GetChoice()->IsEnabled());
  EXPECT_FALSE(m_bar->GetSaveButton()->IsEnabled());
  EXPECT_FALSE(m_bar->GetDeleteButton()->IsEnabled());
  EXPECT_TRUE(m_bar->Enable(true));
  EXPECT_TRUE(m_bar->GetPresetsLabel()->IsEnabled());
  EXPECT_TRUE(m_bar->GetSaveButton()->IsEnabled());
  EXPECT_TRUE(m_bar->GetDeleteButton()->IsEnabled());
}

// An id no entry carries refills the choice from the server once.
TEST_F(PresetBar, SelectingAnUnknownIdRefillsFromTheServer) {
  // The choice is filled here, before preset 7 exists, so the id is unknown to the bar afterwards.
  StartBar();
  SetText(kColourPresets, 7, "CMM/PresetName", "Elsewhere");  // not announced to this session
  // The refill reads the server, so the new name must be readable through the adapter before the
  // bar is asked to select it.
  ASSERT_TRUE(gatekin::test::Eventually([&] {
    return BasePropertyAdapter().GetStringValue(kColourPresets, 7, "CMM/PresetName", "") == "Elsewhere";
  }));
  EXPECT_EQ(m_bar->FindPresetEntry(7), wxNOT_FOUND);
  m_bar->SelectPresetById(7);
  EXPECT_EQ(m_bar->GetChoice()->GetStringSelection(), "Elsewhere");
  m_bar->SelectPresetById(-1);
  EXPECT_EQ(m_bar->GetChoice()->GetSelection(), 0);
  // The refill finds no preset 99 either, so the selection falls back instead of staying on an
  // older entry.
  m_bar->SelectPresetById(99);
  EXPECT_EQ(m_bar->GetChoice()->GetSelection(), 0) << "no such preset: the no-preset entry";
}

// Applying follows three rules: keys the preset carries are written, listed keys it lacks are
// removed, and keys outside the list are left alone. All of it stays pending until the user saves
// the workflow.
TEST_F(PresetBar, ChoosingAPresetRecordsItsKeysAndTheRemovalsAsPendingChanges) {
  SetInt(kWorkflow, kColourWorkflow, "CMM/UseFullGamut", 1);  // listed, and not in preset 3
  StartBar();
  // Forgets the writes made while setting up, so that the count of 0 further down covers only what
  // the pick caused.
  m_Sim.Server().clearRecords();
  Pick(m_bar->GetChoice(), m_bar->FindPresetEntry(3));
  // The pick returns while the apply is still marked as running; the mark falls when a queued
  // event is handled. SolidBlack is among the keys written, and a hand edit of it would drop the
  // reference, so the bar must tell its own writes from the user's.
  EXPECT_TRUE(m_bar->IsApplying());
  uitest::Pump();
  EXPECT_FALSE(m_bar->IsApplying()) << "the apply-done event arrived";

  EXPECT_EQ(PendingText(kColourWorkflow, "CMM/PresetName"), "Proof") << "the reference survives its own apply";
  EXPECT_EQ(PendingInt(kColourWorkflow, "CMM/PresetID"), 3);
  EXPECT_EQ(PendingInt(kColourWorkflow, "CMM/RenderIntentCMYK"), 3);
  EXPECT_EQ(PendingInt(kColourWorkflow, "CMM/SolidBlack"), 1);
  EXPECT_EQ(PendingText(kColourWorkflow, "CMM/DestinationProfile"), "Proof.icc");
  EXPECT_EQ(PendingInt(kColourWorkflow, "CMM/UseFullGamut"), -12345) << "removed";
  EXPECT_EQ(PendingInt(kColourWorkflow, "CMM/Active"), 1) << "keys outside the list stay";
  EXPECT_FALSE(m_bar->GetSaveButton()->IsEnabled());

  EXPECT_EQ(WritesTo(kWorkflow, kColourWorkflow), 0u);
  EXPECT_EQ(ServerValue(kWorkflow, kColourWorkflow, "CMM/RenderIntentCMYK"), "2");
  EXPECT_EQ(ServerValue(kWorkflow, kColourWorkflow, "CMM/PresetName"), "'Vivid'");
}

TEST_F(PresetBar, AHandEditDropsTheReferenceTheSameChangeFromTheServerDoesNot) {
  StartBar();
  // The server's change first: the workflow's key is announced to this session.
  struct Listener : wxEvtHandler {
    // Counts only changes that came from the server. It proves that the announcement arrived,
    // without which the check that nothing was written could pass too early.
    int fromServer = 0;
    Listener() {
      Bind(VT_EVT_UPDATE_VIEW, [this](UpdateViewEvent& e) { fromServer += e.IsFromServer() ? 1 : 0; });
    }
  } listener;
  const char* const key[] = {"CMM/SolidBlack", nullptr};
  // Registration and notification both come before the write, or the announcement could be missed.
  Broadcaster::GetInstance()->RegisterKeyListeners(key, &listener);
  ASSERT_TRUE(CLoginApp::GetInstance()->EnableDisableNotification(kWorkflow, kColourWorkflow, key));
  SetInt(kWorkflow, kColourWorkflow, "CMM/SolidBlack", 1);
  EXPECT_TRUE(uitest::PumpUntil([&] { return listener.fromServer > 0; }));
  // Lets anything queued in response to the announcement run before checking that nothing is
  // pending.
  uitest::Pump();
  EXPECT_FALSE(Pending(kWorkflow, kColourWorkflow)) << "nothing written for a server change";
  // The listener lives on the stack, so the broadcaster must let go of it before the test returns.
  Broadcaster::GetInstance()->UnregisterKeyListeners(key, &listener);

  // The same key edited by hand on this ticket.
  BasePropertyAdapter().SetIntValue(kWorkflow, kColourWorkflow, "CMM/SolidBlack", 0, -1);
  uitest::Pump();
  EXPECT_EQ(PendingText(kColourWorkflow, "CMM/PresetName"), "<empty>");
  // An empty text alone could also mean a missing key. The pending entry shows that the bar wrote
  // the clearing itself.
  EXPECT_TRUE(GetTicketUpdateList()->IsKeyPending(kWorkflow, kColourWorkflow, "CMM/PresetName"));
  EXPECT_EQ(PendingInt(kColourWorkflow, "CMM/PresetID"), -1);
  EXPECT_EQ(ServerValue(kWorkflow, kColourWorkflow, "CMM/PresetName"), "'Vivid'");
}

TEST_F(PresetBar, AHandEditOfAnotherTicketKeepsTheReference) {
  StartBar();
  // Workflow 1 is not the ticket the bar was given, so the edit of a listed key there must not
  // touch workflow 3.
  BasePropertyAdapter().SetIntValue(kWorkflow, 1, "CMM/SolidBlack", 0, -1);
  uitest::Pump();
  EXPECT_FALSE(Pending(kWorkflow, kColourWorkflow));
}

// The no-preset entry writes name "" and id -1, each only when not so already.
TEST_F(PresetBar, TheNoPresetEntryClearsOnlyWhatIsSet) {
  // Workflow 2 starts with both keys already cleared, and workflow 1 with only the id still set.
  // Together with the colour workflow, where both are set, they make up the three cases below.
  SetText(kWorkflow, 2, "CMM/PresetName", "");
  SetInt(kWorkflow, 2, "CMM/PresetID", -1);
  SetText(kWorkflow, 1, "CMM/PresetName", "");
  SetInt(kWorkflow, 1, "CMM/PresetID", 2);
  StartBar();
  const struct {
    int workflow;
    bool nameWritten;
    bool idWritten;
  } cases[] = {{kColourWorkflow, true, true}, {2, false, false}, {1, false, true}};
  for (const auto& c : cases) {
    m_bar->SetTicket(kWorkflow, c.workflow);
    // Each round ends on the no-preset entry, so the choice is moved off it first to make the pick
    // a real change.
    m_bar->SelectPresetIndex(1);
    Pick(m_bar->GetChoice(), 0);
    uitest::Pump();
    EXPECT_EQ(GetTicketUpdateList()->IsKeyPending(kWorkflow, c.workflow, "CMM/PresetName"), c.nameWritten)
        << c.workflow;
    EXPECT_EQ(GetTicketUpdateList()->IsKeyPending(kWorkflow, c.workflow, "CMM/PresetID"), c.idWritten)
        << c.workflow;
    EXPECT_EQ(PendingText(c.workflow, "CMM/PresetName"), "<empty>");
    EXPECT_EQ(PendingInt(c.workflow, "CMM/PresetID"), -1);
    EXPECT_TRUE(m_bar->GetSaveButton()->IsEnabled());
  }
}

// What the user types into each name dialog the bar shows, and what each showed.
class NameDialogScript {
 public:
  // Each dialog takes the next typed name and answers OK; once the names run out it answers
  // Cancel, which ends the bar's repeated asking. The lambda holds this, so the object must stay
  // where it was built.
  explicit NameDialogScript(std::vector<wxString> typed)
      : m_typed(std::move(typed)), m_answer([this](wxDialog& dialog) {
          // A cast to a reference throws if the bar opens some other dialog, so a wrong one cannot
          // pass unnoticed.
          auto& names = dynamic_cast<CUserInputWithErrorDisplayStringDlg&>(dialog);
          names.InitDialog();
          CUserInputWithErrorDisplayStringView* const view = names.GetView();
          // Read before the new name is typed, so shown holds what the bar filled in. An error
          // therefore belongs to the name typed in the dialog before.
          shown.push_back(view->GetName());
          errors.push_back(view->GetErrorText()->IsShown() ? view->GetErrorText()->GetLabel() : "<none>");
          titles.push_back(dialog.GetTitle());
          if (m_typed.empty()) return static_cast<int>(wxID_CANCEL);
          view->GetNameField()->SetValue(m_typed.front());
          m_typed.erase(m_typed.begin());
          return static_cast<int>(wxID_OK);
        }) {}
  std::vector<wxString> shown, errors, titles;

 private:
  std::vector<wxString> m_typed;
  // Declared last, so it is built after the vectors the lambda uses and destroyed before them.
  uitest::ModalAnswer m_answer;
};

TEST_F(PresetBar, SavePresetRefusesEmptyAndTakenNamesThenCreatesThePresetAtOnce) {
  // Taken under a capital letter, so that the typed "mine" tests a duplicate that differs only in
  // case.
  SetText(kColourPresets, 4, "CMM/PresetName", "Mine");
  // Set on the server and not edited later, to show that a new preset also takes values the user
  // left alone.
  SetInt(kWorkflow, kColourWorkflow, "CMM/UseFullGamut", 1);
  StartBar();
  // Unsaved edits of the workflow: a number, a text and a removal.
  BasePropertyAdapter edits;
  edits.SetIntValue(kWorkflow, kColourWorkflow, "CMM/SolidBlack", 1, -1);
  edits.SetStringValue(kWorkflow, kColourWorkflow, "CMM/DestinationProfile", "Own.icc", -1);
  edits.RemoveValue(kWorkflow, kColourWorkflow, "CMM/RenderIntentCMYK", -1, true);
  uitest::Pump();
  const size_t before = Server().ticketIds(kColourPresets).size();
  const long now = static_cast<long>(std::time(nullptr));
  {
    // Blanks are trimmed before the check: three spaces come back as an empty name and "Zeta  " is
    // stored as "Zeta". The first two names are refused, so three dialogs appear.
    NameDialogScript script({"   ", "mine", "Zeta  "});
    uitest::SendButtonClick(m_bar->GetSaveButton());
    EXPECT_EQ(script.shown, (std::vector<wxString>{"Preset", "", "mine"}));
    EXPECT_EQ(script.errors,
              (std::vector<wxString>{"<none>", "Name cannot be empty.", "Entered preset name already exists."}));
    EXPECT_EQ(script.titles[0], "PRESET NAME");
  }
  // Fatal, because without a new ticket NewestPreset would return preset 4 and the checks below
  // would look at the wrong one.
  ASSERT_EQ(Server().ticketIds(kColourPresets).size(), before + 1);
  const int created = NewestPreset();
  EXPECT_EQ(ServerValue(kColourPresets, created, "CMM/PresetName"), "'Zeta'");
  // The preset carries its own ticket number as its id, not the id of the preset the workflow
  // referred to.
  EXPECT_EQ(ServerValue(kColourPresets, created, "CMM/PresetID"), std::to_string(created));
  EXPECT_EQ(ServerValue(kColourPresets, created, "CMM/SolidBlack"), "1") << "the pending values laid over";
  EXPECT_EQ(ServerValue(kColourPresets, created, "CMM/DestinationProfile"), "'Own.icc'");
  EXPECT_EQ(ServerValue(kColourPresets, created, "CMM/RenderIntentCMYK"), "<none>") << "removed";
  EXPECT_EQ(ServerValue(kColourPresets, created, "CMM/UseFullGamut"), "1") << "the server's value";
  EXPECT_EQ(ServerValue(kColourPresets, created, "CMM/Active"), "<none>") << "only the listed keys";
  // Neither time key is in the copied list; their names were handed to Init. The times are in
  // seconds, and the margin of 5 covers the run of the dialogs since now was taken.
  for (const char* time : {"CMM/CreatedTime", "CMM/LastModifiedTime"})
    EXPECT_NEAR(ServerNumbers(kColourPresets, created, time).at(0), now, 5) << time;

  // The reference is a pending change of the workflow; the server's workflow is untouched.
  EXPECT_EQ(PendingText(kColourWorkflow, "CMM/PresetName"), "Zeta");
  EXPECT_EQ(PendingInt(kColourWorkflow, "CMM/PresetID"), created);
  EXPECT_EQ(ServerValue(kWorkflow, kColourWorkflow, "CMM/PresetName"), "'Vivid'");
  // The server's announcement of the created key brings the preset into the choice.
  EXPECT_TRUE(uitest::PumpUntil([&] { return m_bar->FindPresetEntry(created) != wxNOT_FOUND; }));
  EXPECT_EQ(Entries().back(), "Zeta");
}

TEST_F(PresetBar, CancellingTheNameDialogCreatesNothing) {
  StartBar();
  const size_t before = Server().ticketIds(kColourPresets).size();
  // With no names to type, the first dialog is cancelled.
  NameDialogScript script({});
  uitest::SendButtonClick(m_bar->GetSaveButton());
  EXPECT_EQ(script.shown.size(), 1u);
  EXPECT_EQ(Server().ticketIds(kColourPresets).size(), before);
  EXPECT_FALSE(Pending(kWorkflow, kColourWorkflow));
}

// The name dialog comes back with the reason, so the user may try again or cancel. The server
// refuses to make the ticket, or makes it and refuses its values: either way no preset stays.
TEST_F(PresetBar, ARefusedCreationWritesAndAssignsNothing) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  StartBar();
  // The whole list of ids is kept, not just its size, so a ticket left behind or a wrong one
  // deleted would both show.
  const std::vector<int> before = Server().ticketIds(kColourPresets);
  // Told with the server's cause, as a refused deletion is.
  const std::tuple<const char*, int, const char*, const char*, const char*> refusals[] = {
      {"create:18", 5, "the server made no preset ticket of type 18", "PresetNotCreatedNoTicketScreenshot",
       "The server did not create the preset. The server refused the change. It was not made."},
      {"write:18", COMERR_ACCESS_DENIED, "of type 18 was not written; deleted again",
       "PresetNotCreatedValuesRefusedScreenshot",
       "The server did not create the preset. The server refused the change: access denied. It was not made."},
  };
  // The 18 in the commands is the ticket type of the colour presets. The first case fails before a
  // ticket exists; the second makes one and must take it back.
  for (const auto& [command, code, logged, captureName, told] : refusals) {
    SCOPED_TRACE(command);
    // A structured binding cannot be captured by a lambda before C++20, so the name is copied into
    // an ordinary variable.
    const std::string capture = captureName;
    // Created anew for each case, so a message from the first refusal cannot satisfy the check of
    // the second.
    const uitest::LogCapture log;
    Server().failCommand(command, code);
    std::vector<wxString> shown, errors;
    {
      // "Zeta" first, then a look at the dialog that comes back, then Cancel.
      uitest::ModalAnswer answer([&](wxDialog& dialog) {
        auto& names = dynamic_cast<CUserInputWithErrorDisplayStringDlg&>(dialog);
        names.InitDialog();
        CUserInputWithErrorDisplayStringView* const view = names.GetView();
        shown.push_back(view->GetName());
        errors.push_back(view->GetErrorText()->IsShown() ? view->GetErrorText()->GetLabel() : "<none>");
        // The entry was added just above, so a size of 1 means the first dialog. The second one is
        // only looked at and then cancelled.
        if (shown.size() == 1) {
          view->GetNameField()->SetValue("Zeta");
          return static_cast<int>(wxID_OK);
        }
        // The handler answers in place of a user, so the dialog is shown by hand to be painted for
        // the capture and hidden again before it returns.
        dialog.Show();
        uitest::PumpPaints(&dialog, 2);
        uitest::SaveCapture(&dialog, capture);
        dialog.Hide();
        return static_cast<int>(wxID_CANCEL);
      });
      uitest::SendButtonClick(m_bar->GetSaveButton());
    }
    // Removes the fault, so the next case meets only its own.
    Server().clearFaults();
    // The second dialog still holds the refused name, so the user need not type it again.
    EXPECT_EQ(shown, (std::vector<wxString>{"Preset", "Zeta"}));
    // The checks below read both entries, so a missing second dialog has to stop the test here.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "<none>");
    wxString line = errors[1];
    line.Replace("\n", " ");  // broken onto the dialog's width
    EXPECT_EQ(line.utf8_string(), told);
    uitest::Pump();
    EXPECT_EQ(Server().ticketIds(kColourPresets), before);
    EXPECT_FALSE(Pending(kWorkflow, kColourWorkflow));
    EXPECT_EQ(m_bar->GetChoice()->GetStringSelection(), "Vivid");
    EXPECT_EQ(EntryIds(), (std::vector<int>{-1, 1, 2, 3}));
    // Only a part of the message is compared, since the log line may hold more around it.
    EXPECT_TRUE(log.Contains(logged)) << "logged as an error";
  }
}

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The names are those already taken when the bar asks for a proposal.
struct NamesCase {
  const char* label;
  std::vector<std::string> names;
  const char* proposed;
};

// Adds the parameter to the existing fixture, so each case gets its own seeded server and bar.
class PresetNames : public PresetBar, public ::testing::WithParamInterface<NamesCase> {};

// The proposal is case-sensitive, while the duplicate check of the save ignores case.
TEST_P(PresetNames, ProposeTheSmallestFreeNumber) {
  // Starts well above the seeded presets 1 to 3, so none of them is overwritten.
  int id = 10;
  for (const auto& name : GetParam().names) SetText(kColourPresets, id++, "CMM/PresetName", name);
  StartBar();
  // The bare name comes first, then the smallest free number from 1: with "Preset" and "Preset2"
  // taken the answer is "Preset1". Endings such as "-1", "0" or "1a" do not use up a number, and
  // one too large for 64 bits must not upset the search.
  EXPECT_EQ(m_bar->GetAdapter()->GetNextAvailablePresetName("Preset"), GetParam().proposed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresetNames,
    ::testing::Values(NamesCase{"next", {"Preset", "Preset1"}, "Preset2"},
                      NamesCase{"gap", {"Preset", "Preset2"}, "Preset1"},
                      NamesCase{"otherCase", {"preset"}, "Preset"},
                      NamesCase{"numberAlone", {"Preset1"}, "Preset"},
                      NamesCase{"notNumbers", {"Preset", "Preset-1", "Preset0", "Preset 1", "Preset1a"}, "Preset1"},
                      NamesCase{"huge", {"Preset", "Preset99999999999999999999", "Preset1"}, "Preset2"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PresetBar, ADuplicateDiffersOnlyInCase) {
  SetText(kColourPresets, 10, "CMM/PresetName", "Preset");
  StartBar();
  // "Preset" is taken, so "Preset1" is proposed. "PRESET" is refused although its spelling
  // differs, and the proposal is then accepted.
  NameDialogScript script({"PRESET", "Preset1"});
  uitest::SendButtonClick(m_bar->GetSaveButton());
  EXPECT_EQ(script.shown, (std::vector<wxString>{"Preset1", "PRESET"}));
  EXPECT_EQ(script.errors[1], "Entered preset name already exists.");
  EXPECT_EQ(ServerValue(kColourPresets, NewestPreset(), "CMM/PresetName"), "'Preset1'");
}

// The delete dialog through the seam: the user selects rows and confirms.
class DeleteScript {
 public:
  // One handler serves two kinds of dialog. The delete dialog comes first; the popups that follow
  // record their text and get the same confirmation, be it the question or a message about a
  // failure.
  DeleteScript(std::vector<int> chosen, int confirmation)
      : m_answer([this, chosen = std::move(chosen), confirmation](wxDialog& dialog) {
          // The pointer cast is a test and gives null for other dialogs; whatever is not a popup
          // must then be the delete dialog, or the reference cast below throws.
          if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog)) {
            told.push_back(popup->GetMessage()->GetLabel().utf8_string());
            return confirmation;
          }
          auto& deletion = dynamic_cast<PresetDeleteDialog&>(dialog);
          title = dialog.GetTitle();
          size = dialog.GetSize();
          ADVCTRLSNEW::CTreelistctrl* const list = deletion.GetPresetList();
          wxTreeItemIdValue cookie;
          for (wxTreeItemId row = list->GetFirstChild(list->GetRootItem(), cookie); row.IsOk();
               row = list->GetNextChild(list->GetRootItem(), cookie)) {
            const auto* const data = dynamic_cast<PresetDeleteDialog::CPresetData*>(list->GetItemData(row));
            listed.push_back(data->GetPresetId());
            // Ids the list does not hold are passed over, and false keeps the rows selected so
            // far.
            for (const int id : chosen)
              if (id == data->GetPresetId()) list->SelectItem(row, wxTreeItemId(), false);
          }
          // Read after the rows are selected, because the button's state depends on the selection.
          deleteEnabled = deletion.GetDeleteButton()->IsEnabled();
          // A disabled button takes no click: the user closes instead.
          uitest::SendButtonClick(deleteEnabled ? deletion.GetDeleteButton() : deletion.FindWindow(wxID_CANCEL));
          // Hands back the code the click set, so the bar goes on as after a real user's click.
          return deletion.GetReturnCode();
        }) {}
  std::vector<int> listed;
  // The messages of the popups that came after the dialog.
  std::vector<std::string> told;
  wxString title;
  wxSize size;
  bool deleteEnabled = false;

 private:
  // Last member, so the handler goes before the fields it fills.
  uitest::ModalAnswer m_answer;
};

TEST_F(PresetBar, DeleteRemovesTheChosenPresetsOnTheServerAndTheSelectedFallsBack) {
  SetText(kColourPresets, 4, "CMM/PresetName", "Mine");
  StartBar();
  ASSERT_EQ(m_bar->GetChoice()->GetStringSelection(), "Vivid");
  {
    // Preset 2 is the one selected in the bar and named by the workflow; preset 4 is an unrelated
    // one deleted with it.
    DeleteScript script({2, 4}, kPopupOk);
    uitest::SendButtonClick(m_bar->GetDeleteButton());
    EXPECT_EQ(script.listed, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(script.deleteEnabled);
    EXPECT_EQ(script.title, "DELETE PRESET");
  }
  EXPECT_EQ(Server().ticketIds(kColourPresets), (std::vector<int>{1, 3})) << "deleted at once";
  // The server has already deleted them, but the entries leave the choice only as events are
  // handled.
  EXPECT_TRUE(uitest::PumpUntil([&] { return EntryIds() == std::vector<int>{-1, 1, 3}; }));
  EXPECT_EQ(m_bar->GetChoice()->GetSelection(), 0) << "the selected preset went";
  EXPECT_TRUE(m_bar->GetSaveButton()->IsEnabled());
  EXPECT_TRUE(m_bar->GetDeleteButton()->IsEnabled());
  EXPECT_FALSE(Pending(kWorkflow, kColourWorkflow)) << "deleting writes nothing to the workflow";
}

TEST_F(PresetBar, AFactoryShippedRowOrANoKeepsThePresets) {
  StartBar();
  {
    // Row 1 is factory-shipped and blocks the button although preset 2 could go, so the script
    // closes the dialog instead.
    DeleteScript script({1, 2}, kPopupOk);
    uitest::SendButtonClick(m_bar->GetDeleteButton());
    EXPECT_FALSE(script.deleteEnabled);
  }
  {
    // Here the button works and the user says no in the question that follows.
    DeleteScript script({3}, kPopupCancel);
    uitest::SendButtonClick(m_bar->GetDeleteButton());
    EXPECT_TRUE(script.deleteEnabled);
  }
  // A removal queued by mistake would run here and show up in the checks.
  uitest::Pump();
  EXPECT_EQ(Server().ticketIds(kColourPresets), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(EntryIds(), (std::vector<int>{-1, 1, 2, 3}));
}

// A deletion the server refuses, or one that finds it stopped, says so in the words of what
// happened; the preset stays on the server and in the list.
TEST_F(PresetBar, ARefusedDeletionLeavesTheListAsItWas) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  StartBar();
  // Each fault is a function, so it strikes when its round begins and not while the table is
  // built.
  const struct {
    const char* what;
    std::function<void()> fault;
    const char* told;
    bool restart;
  } cases[] = {
      {"refused", [this] { Server().failCommand("delete:18", COMERR_ACCESS_DENIED); },
       "The server refused the change: access denied. It was not made.", false},
      {"server stopped", [this] { Server().stop(); },
       "The server could not be reached. The change was not made: make it again when the server answers.",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.fault();
    {
      DeleteScript script({3}, kPopupOk);
      uitest::SendButtonClick(m_bar->GetDeleteButton());
      // The question comes first, then the reason for the failure; the script answers both popups
      // with OK.
      EXPECT_EQ(script.told, (std::vector<std::string>{"Delete the selected presets?", c.told}));
    }
    // Nothing is expected to happen, so there is no condition to wait for; the loop simply runs
    // for a while to let a late change show itself.
    uitest::PumpFor(200);
    EXPECT_EQ(Server().ticketIds(kColourPresets), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(EntryIds(), (std::vector<int>{-1, 1, 2, 3}));
    Server().clearFaults();
    if (c.restart) {
      // Brings the server back for whatever follows. The check is fatal because the rest needs it
      // running.
      ASSERT_TRUE(Server().start());
    }
  }
  uitest::SaveCapture(m_frame->Frame(), "PresetBarAfterARefusedDeletion");
}

// A preset deleted by another client goes from the choice; the last one disables Delete.
TEST_F(PresetBar, PresetsDeletedElsewhereLeaveTheChoice) {
  StartBar();
  // Deleted on the server directly and not through the bar, so the bar can learn of it only from
  // the server's announcements.
  for (const int id : {1, 2, 3}) ASSERT_TRUE(Server().deleteTicket(kColourPresets, id));
  EXPECT_TRUE(uitest::PumpUntil([&] { return EntryIds() == std::vector<int>{-1}; }));
  EXPECT_EQ(m_bar->GetChoice()->GetSelection(), 0);
  EXPECT_FALSE(m_bar->GetDeleteButton()->IsEnabled());
}

// A key change or a deletion after the bar went reaches no one: its subscriber unregistered.
TEST_F(PresetBar, ADestroyedBarListensNoMore) {
  StartBar();
  // The pointer is dropped at once, since it would dangle, and the pump clears what was queued
  // before the edit below.
  m_bar->Destroy();
  m_bar = nullptr;
  uitest::Pump();
  // With a live bar, this hand edit of a listed key would clear the workflow's preset name.
  BasePropertyAdapter().SetIntValue(kWorkflow, kColourWorkflow, "CMM/SolidBlack", 1, -1);
  ASSERT_TRUE(Server().deleteTicket(kColourPresets, 3));
  uitest::PumpFor(200);
  EXPECT_EQ(PendingText(kColourWorkflow, "CMM/PresetName"), "Vivid") << "no bar cleared the reference";
}

// Before a login the family is empty: the bar lists only the no-preset entry.
TEST_F(PresetBar, InitWithoutASessionListsNoPresets) {
  // The fixture has prepared the server, but StartBar is not called, so there is no login and the
  // bar needs a frame of its own.
  uitest::TestFrame frame;
  auto* const bar = new CPreset_UI(frame.Panel(), wxID_ANY);
  bar->Init(kColourPresets, kColourKeys, "CMM/PresetName", "CMM/PresetID", "CMM/LastModifiedTime",
            "CMM/CreatedTime", 1000032, "Preset/FactoryShipped");
  EXPECT_EQ(bar->GetChoice()->GetCount(), 1u);
  EXPECT_FALSE(bar->GetDeleteButton()->IsEnabled());
  bar->Destroy();
}

// Needs no server: before Init the bar has no preset family to work on, yet its controls must take
// clicks without harm.
TEST(PresetBarAlone, WithoutInitTheControlsDoNothing) {
  uitest::TestFrame frame;
  CPreset_UI* const bar = new CPreset_UI(frame.Panel(), wxID_ANY);
  EXPECT_EQ(bar->GetChoice()->GetCount(), 1u);
  EXPECT_EQ(bar->PresetIdAt(0), -1);
  EXPECT_EQ(bar->GetChoice()->GetSelection(), 0);
  EXPECT_TRUE(bar->GetSaveButton()->IsEnabled());
  // Would answer any dialog with OK and counts them, so a count of 0 proves that neither button
  // opened one.
  const uitest::ModalAnswer answer(wxID_OK);
  uitest::SendButtonClick(bar->GetSaveButton());
  uitest::SendButtonClick(bar->GetDeleteButton());
  Pick(bar->GetChoice(), 0);
  EXPECT_EQ(answer.Count(), 0);
  EXPECT_FALSE(bar->IsApplying());
  // The bar itself was given wxID_ANY, but its three controls carry fixed ids.
  EXPECT_EQ(bar->GetChoice()->GetId(), kPresetChoiceId);
  EXPECT_EQ(bar->GetSaveButton()->GetId(), kSavePresetId);
  EXPECT_EQ(bar->GetDeleteButton()->GetId(), kDeletePresetId);
}

}  // namespace
