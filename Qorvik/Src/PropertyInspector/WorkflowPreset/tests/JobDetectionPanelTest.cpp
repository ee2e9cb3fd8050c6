// The job-detection section of a workflow's File page: defaults, what is enabled on this
// computer's server and on another, choosing the hot folder (the chooser's start, the job
// folder refused), a folder another running workflow watches, Start and Stop committing every
// pending change, Reset, and the virtual printer's name.
#include <gtest/gtest.h>

#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "Adapter/EditingWindow.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "File/QorvikFileJobDetection_5_0.h"
#include "File/QorvikInputGeneralProperties.h"
#include "FilePageFixture.h"
#include "PageControls.h"
#include "ServerControl.h"
#include "HelperClass/TextHelpers.h"

namespace file_page_test {
namespace {

// The tests below seed these keys, open the section and press its controls while a ModalAnswer
// plays the user for any dialog. A change first stays pending on this side, where ValueOf, TextOf
// and IsPending see it, and reaches the server when Start or Stop commits. OnServer reads the
// server's own ticket, so comparing the two tells a change that was merely made from one that was
// sent. Several tests use a second workflow, since folders, printer names and pending changes can
// touch more than the one shown.
constexpr const char* kHotFolder = "Workflow/HotFolder";
constexpr const char* kInputState = "Workflow/InputState";
constexpr const char* kLoadBalancing = "Workflow/EnableLoadBalancing";
constexpr const char* kPrinterName = "Workflow/VirtualPrinterName";
constexpr const char* kPrinterActive = "Workflow/VirtualPrinterActive";

class JobDetectionPanel : public FilePageFixture {
 protected:
  // A workflow's key as the server's own ticket holds it.
  std::string OnServer(int workflow, const char* key) { return ServerKey(Server(), TT_WORKFLOW, workflow, key); }
  QorvikInputGeneralProperties* Panel() const { return PanelAs<QorvikInputGeneralProperties>(); }
  CQorvik_File_JobDetection_5_0& Form() const { return *Panel()->GetForm(); }
  // Pumps after the click, so events it queued are handled before the test looks at the result.
  static void Press(wxButton* button) {
    uitest::SendButtonClick(button);
    uitest::Pump();
  }
  // Answers the chooser with the folder (a cancel for none).
  void Choose(const std::string& folder) {
    // Works where the chooser is the single dialog to appear: the reference cast throws on any
    // other kind. Tests that expect a message as well bring their own handler.
    const uitest::ModalAnswer answer([&](wxDialog& dialog) {
      auto& chooser = dynamic_cast<wxDirDialog&>(dialog);
      if (folder.empty()) return static_cast<int>(wxID_CANCEL);
      // The qualified name skips any override in wxDirDialog and sets just the path held by the
      // base class.
      chooser.wxDirDialogBase::SetPath(folder);
      return static_cast<int>(wxID_OK);
    });
    Press(Form().m_choose);
    EXPECT_EQ(answer.Count(), 1) << "the chooser was shown";
  }
};

TEST_F(JobDetectionPanel, AWorkflowWithoutTheKeysHoldsJobsAndUsesItsOwnColourSettings) {
  // The other workflow gets the remote setting, so loading it at the end must visibly change the
  // form.
  SetInt(TT_WORKFLOW, kSibling, "Workflow/RemoteJobsPresetMode", 1);
  Open(kJobDetection);
  CQorvik_File_JobDetection_5_0& f = Form();
  EXPECT_EQ(Panel()->GetPanelId(), 2002);
  EXPECT_TRUE(f.m_holdJob->GetValue());
  EXPECT_FALSE(f.m_highPriority->GetValue());
  EXPECT_TRUE(f.m_workflowSettings->GetValue());
  EXPECT_FALSE(f.m_remoteSettings->GetValue());
  EXPECT_EQ(f.m_startStop->GetLabel(), "Start input");
  EXPECT_EQ(f.m_heading->GetLabel(), "Job detection:");
  EXPECT_FALSE(f.m_offlineHint->IsShown());
  EXPECT_EQ(f.m_hotFolder->GetToolTipText(), "") << "no hot folder";
  // The defaults are shown, not stored: opening a workflow that lacks the keys must not add them.
  EXPECT_FALSE(AnyPending());

  // Mode 1 takes the remote settings and mode 2 the workflow's own.
  page_test::Select(f.m_remoteSettings);
  EXPECT_EQ(ValueOf("Workflow/RemoteJobsPresetMode"), 1);
  page_test::Select(f.m_workflowSettings);
  EXPECT_EQ(ValueOf("Workflow/RemoteJobsPresetMode"), 2);
  // The box was ticked by default, so the first click stores 0; the priority below starts unticked
  // and stores 1.
  Click(f.m_holdJob);
  EXPECT_EQ(ValueOf("Workflow/HoldJob"), 0);
  Click(f.m_highPriority);
  EXPECT_EQ(ValueOf("Workflow/Processing/Priority"), 1);
  // The same form now shows another workflow, so the reference stays valid.
  Load(kSibling);
  EXPECT_TRUE(f.m_remoteSettings->GetValue());
}

// The first four fields set the scene, the others say which controls are expected to be enabled.
struct EnableCase {
  bool remote;
  bool running;
  bool hotFolder;
  bool printerTicked;
  // Two of these cover a pair of controls: choose with reset, and hold with start.
  bool chooseAndReset, printer, printerName, loadBalancing, holdAndStart, label;
};

class JobDetectionEnabling : public JobDetectionPanel, public testing::WithParamInterface<EnableCase> {};

TEST_P(JobDetectionEnabling, FollowsTheServerTheInputAndTheFolder) {
  const EnableCase& c = GetParam();
  SetInt(TT_WORKFLOW, kWorkflow, kInputState, c.running ? 1 : 0);
  if (c.hotFolder) SetText(TT_WORKFLOW, kWorkflow, kHotFolder, m_freeFolder);
  // The unticked state is seeded as -1, not as 0.
  SetInt(TT_WORKFLOW, kWorkflow, kPrinterActive, c.printerTicked ? 1 : -1);
  // Seeded in every case, so a disabled name box is never due to a missing name.
  SetText(TT_WORKFLOW, kWorkflow, kPrinterName, "Poster printer");
  if (c.remote)
    OpenOnRemoteServer(kJobDetection);
  else
    Open(kJobDetection);
  CQorvik_File_JobDetection_5_0& f = Form();
  // Disabled in every case: the folder comes from the chooser and is not typed.
  EXPECT_FALSE(f.m_hotFolder->IsEnabled());
  EXPECT_EQ(f.m_choose->IsEnabled(), c.chooseAndReset);
  EXPECT_EQ(f.m_reset->IsEnabled(), c.chooseAndReset);
  EXPECT_EQ(f.m_virtualPrinter->IsEnabled(), c.printer);
  EXPECT_EQ(f.m_virtualPrinterName->IsEnabled(), c.printerName);
  EXPECT_EQ(f.m_loadBalancing->IsEnabled(), c.loadBalancing);
  EXPECT_EQ(f.m_holdJob->IsEnabled(), c.holdAndStart);
  EXPECT_EQ(f.m_startStop->IsEnabled(), c.holdAndStart);
  EXPECT_EQ(f.m_hotFolderLabel->IsEnabled(), c.label);
  EXPECT_EQ(f.m_startStop->GetLabel(), c.running ? "Stop input" : "Start input");
}
// With a folder, on this computer and not running, everything is enabled; an unticked printer
// takes away its name box alone. Without a folder the printer and load balancing are off, but
// choosing stays possible, as it is the way to get one. While the input runs the folder and
// printer settings are locked, yet the button must still work to stop it. On another server all of
// these are off.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobDetectionEnabling,
    testing::Values(EnableCase{false, false, true, true, true, true, true, true, true, true},
                    EnableCase{false, false, true, false, true, true, false, true, true, true},
                    EnableCase{false, false, false, true, true, false, false, false, true, true},
                    EnableCase{false, true, true, true, false, false, false, false, true, true},
                    EnableCase{true, false, true, true, false, false, false, false, false, false}));

// A relative answer lies below the folder the chooser started at.
TEST_F(JobDetectionPanel, TheChooserStartsAtTheStoredFolderOrElseAtTheJobFolder) {
  // A path that does not exist, so the chooser has to fall back to the job folder.
  SetText(TT_WORKFLOW, kWorkflow, kHotFolder, m_Local.Path() + "/Missing/Folder");
  SetText(TT_WORKFLOW, kSibling, kHotFolder, m_freeFolder);
  Open(kJobDetection);
  Choose("");
  EXPECT_FALSE(IsPending(kHotFolder)) << "cancelled";
  // A bare name is used because the stored result then reveals the starting folder: job folder
  // plus "/Sub" here, and the sibling's own folder plus "/Sub" further down.
  Choose("Sub");
  EXPECT_EQ(TextOf(kHotFolder), m_jobFolder + "/Sub") << "the stored folder does not exist here";
  Load(kSibling);
  Choose("Sub");
  EXPECT_EQ(TextOf(kHotFolder, kSibling), m_freeFolder + "/Sub");
  EXPECT_EQ(Form().m_hotFolder->GetToolTipText(), "Sub") << "the tooltip shows the answer as given";
}

TEST_F(JobDetectionPanel, AChosenFolderIsStoredAndTheJobFolderRefusedInAnyLetterCase) {
  Open(kJobDetection);
  CQorvik_File_JobDetection_5_0& f = Form();
  Choose(m_freeFolder);
  EXPECT_EQ(TextOf(kHotFolder), m_freeFolder);
  EXPECT_EQ(f.m_hotFolder->GetValue(), ShortenPath(m_freeFolder, false));
  // Makes sure the path was long enough to be shortened; otherwise the comparison above could pass
  // with an unchanged text.
  EXPECT_TRUE(f.m_hotFolder->GetValue().Contains("\\...\\")) << f.m_hotFolder->GetValue();
  EXPECT_EQ(f.m_hotFolder->GetToolTipText(), m_freeFolder);
  EXPECT_TRUE(f.m_virtualPrinter->IsEnabled());
  EXPECT_TRUE(f.m_loadBalancing->IsEnabled());

  wxString jobFolder(m_jobFolder);
  // Swaps the last part of the path for upper case, so a comparison that minds letter case would
  // let the job folder through.
  jobFolder = jobFolder.BeforeLast('/') + "/JOBS";
  wxString title, message;
  // One handler serves both dialogs: the chooser comes first and the warning after it, which makes
  // the count 2.
  const uitest::ModalAnswer answer([&](wxDialog& dialog) {
    if (auto* const chooser = dynamic_cast<wxDirDialog*>(&dialog)) {
      chooser->wxDirDialogBase::SetPath(jobFolder);
      // The cast gives both returns the type int, without which the lambda's return type could not
      // be deduced.
      return static_cast<int>(wxID_OK);
    }
    title = dialog.GetTitle();
    message = MessageOf(dialog);
    return kPopupOk;
  });
  Press(f.m_choose);
  EXPECT_EQ(answer.Count(), 2);
  EXPECT_EQ(title, "WARNING");
  EXPECT_EQ(message, "The job folder cannot be a hot folder.");
  // The refusal leaves the earlier choice in place, in the ticket and on the page.
  EXPECT_EQ(TextOf(kHotFolder), m_freeFolder) << "nothing stored";
  EXPECT_EQ(f.m_hotFolder->GetToolTipText(), m_freeFolder) << "the shown folder stays";
}

TEST_F(JobDetectionPanel, AFolderAnotherRunningWorkflowWatchesNeedsLoadBalancing) {
  Open(kJobDetection);
  CQorvik_File_JobDetection_5_0& f = Form();
  // Declared before the handler, which fills it by reference until the test ends.
  std::vector<wxString> messages;
  const uitest::ModalAnswer answer([&](wxDialog& dialog) {
    if (auto* const chooser = dynamic_cast<wxDirDialog*>(&dialog)) {
      chooser->wxDirDialogBase::SetPath(m_watchedFolder);
      return static_cast<int>(wxID_OK);
    }
    messages.push_back(dialog.GetTitle() + ": " + MessageOf(dialog));
    return kPopupOk;
  });
  Press(f.m_choose);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "INFORMATION: Another workflow watches this folder: share it.");
  // The note does not prevent the choice: the folder is stored although it is not shared yet.
  EXPECT_EQ(TextOf(kHotFolder), m_watchedFolder) << "the stored folder is written again";
  EXPECT_EQ(f.m_hotFolder->GetToolTipText(), m_watchedFolder);

  // Load balancing is still off, so Start stops at the note before it commits or changes the input
  // state.
  Press(f.m_startStop);
  EXPECT_EQ(messages.size(), 2u) << "starting is refused with the same note";
  EXPECT_TRUE(IsPending(kHotFolder)) << "nothing committed";
  EXPECT_EQ(ValueOf(kInputState), 0);
  EXPECT_EQ(f.m_startStop->GetLabel(), "Start input");

  // With the box ticked the same press goes through, and sharing is switched on for both workflows
  // that watch the folder.
  Click(f.m_loadBalancing);
  Press(f.m_startStop);
  EXPECT_EQ(messages.size(), 2u);
  // The server's text names the type before the value, so a stored 1 reads "double 1" and a folder
  // "string " plus its path.
  EXPECT_EQ(OnServer(kWatching, kLoadBalancing), "double 1") << "committed on the other workflow";
  EXPECT_EQ(OnServer(kWorkflow, kLoadBalancing), "double 1");
  EXPECT_EQ(OnServer(kWorkflow, kInputState), "double 1");
  EXPECT_EQ(OnServer(kWorkflow, kHotFolder), "string " + m_watchedFolder);
  EXPECT_FALSE(AnyPending());
  // The page wrote to the other workflow too, so that one must have nothing left over either.
  EXPECT_FALSE(AnyPending(kWatching));
}

// The server refuses the writes into workflows: the user is told and nothing starts, since the
// folder is not shared yet; once the server takes them the next Start shares and starts.
TEST_F(JobDetectionPanel, LoadBalancingTheServerDidNotTakeStartsNothing) {
  // With these texts the button reads "Start" and "Stop", where other tests expect "Start input"
  // and "Stop input".
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open(kJobDetection);
  CQorvik_File_JobDetection_5_0& f = Form();
  std::vector<wxString> messages;
  const uitest::ModalAnswer answer([&](wxDialog& dialog) {
    if (auto* const chooser = dynamic_cast<wxDirDialog*>(&dialog)) {
      chooser->wxDirDialogBase::SetPath(m_watchedFolder);
      return static_cast<int>(wxID_OK);
    }
    messages.push_back(dialog.GetTitle() + ": " + MessageOf(dialog));
    return kPopupOk;
  });
  Press(f.m_choose);
  Click(f.m_loadBalancing);
  // Drops the note that choosing a watched folder brings, so what follows holds the messages of
  // Start alone.
  messages.clear();
  // Makes the server refuse writes to workflow tickets with the access-denied code until the
  // faults are cleared.
  const std::string refusal = "fail write:" + std::to_string(TT_WORKFLOW) + " " + std::to_string(COMERR_ACCESS_DENIED);
  ASSERT_EQ(ControlLine(Server(), refusal), "OK");
  Press(f.m_startStop);
  EXPECT_EQ(messages, std::vector<wxString>{"WARNING: The server refused the change: access denied. It was not made."})
      << "a refusal, not a server that did not answer";
  // Sharing has to succeed first. If the state were set regardless, two workflows would watch one
  // folder without load balancing.
  EXPECT_EQ(ValueOf(kInputState), 0) << "not started";
  EXPECT_EQ(f.m_startStop->GetLabel(), "Start");
  EXPECT_FALSE(AnyPending(kWatching)) << "nothing the server refused stays pending";
  EXPECT_NE(OnServer(kWatching, kLoadBalancing), "double 1");

  ASSERT_EQ(ControlLine(Server(), "clear-faults"), "OK");
  // Pressed again without choosing or ticking anew: what the user set on the page is still there
  // to be committed.
  Press(f.m_startStop);
  // The one message is the earlier refusal, as the list is not cleared in between.
  EXPECT_EQ(messages.size(), 1u) << "no second message";
  EXPECT_EQ(OnServer(kWatching, kLoadBalancing), "double 1");
  EXPECT_EQ(OnServer(kWorkflow, kLoadBalancing), "double 1");
  EXPECT_EQ(OnServer(kWorkflow, kInputState), "double 1");
  EXPECT_EQ(f.m_startStop->GetLabel(), "Stop");
  EXPECT_FALSE(AnyPending());
  EXPECT_FALSE(AnyPending(kWatching));
}

// Start and Stop commit the page's changes, and what it wrote beside its workflow, but never
// the change of a ticket another open window edits; that window drops it when it ends.
TEST_F(JobDetectionPanel, StartAndStopCommitThePagesChangesButNotAnotherOpenWindows) {
  SetText(TT_WORKFLOW, kWorkflow, kHotFolder, m_freeFolder);
  Open(kJobDetection);
  CQorvik_File_JobDetection_5_0& f = Form();
  Click(f.m_holdJob);
  // Kept to prove later that the server's text did not change.
  const std::string stored = OnServer(kSibling, "Workflow/Description");
  // Pending on the sibling before its window is announced; what counts is that the window is open
  // when Start commits.
  Change(TT_WORKFLOW, kSibling, "Workflow/Description", wxString("Changed elsewhere"));
  {
    // Lives for this block alone. Its end is what drops the sibling's change, so the checks after
    // the block see nothing pending.
    const EditingWindow siblingsInspector(EditingWindow::Tickets{{TT_WORKFLOW, kSibling}});
    Press(f.m_startStop);
    EXPECT_TRUE(AnyPending(kSibling)) << "the other window's change stays its own";
  }
  EXPECT_EQ(OnServer(kWorkflow, kInputState), "double 1");
  EXPECT_EQ(OnServer(kWorkflow, "Workflow/HoldJob"), "double 0");
  EXPECT_EQ(OnServer(kSibling, "Workflow/Description"), stored);
  EXPECT_FALSE(AnyPending(kSibling)) << "the window ended without a save";
  EXPECT_FALSE(AnyPending());
  EXPECT_EQ(f.m_startStop->GetLabel(), "Stop input");
  for (wxWindow* window : std::initializer_list<wxWindow*>{f.m_choose, f.m_reset, f.m_loadBalancing,
                                                             f.m_virtualPrinter, f.m_holdJob, f.m_highPriority})
    EXPECT_FALSE(window->IsEnabled()) << window->GetId();
  // Loading afresh shows that the label follows the stored state and not just the last click.
  Load(kWorkflow);
  EXPECT_EQ(f.m_startStop->GetLabel(), "Stop input") << "read back from the server";

  // The same change once more, this time with no window open on the sibling, so Stop takes it
  // along.
  Change(TT_WORKFLOW, kSibling, "Workflow/Description", wxString("Changed elsewhere"));
  Press(f.m_startStop);
  EXPECT_EQ(OnServer(kWorkflow, kInputState), "double 0");
  EXPECT_EQ(OnServer(kSibling, "Workflow/Description"), "string Changed elsewhere")
      << "with no window on it, the change goes with the page's";
  EXPECT_FALSE(AnyPending());
  EXPECT_FALSE(AnyPending(kSibling));
  EXPECT_EQ(f.m_startStop->GetLabel(), "Start input");
  EXPECT_TRUE(f.m_choose->IsEnabled());
}

// Start while the server does not answer: nothing is lost and the user is told; the kept
// changes go with the next commit once the server answers again.
TEST_F(JobDetectionPanel, StartWithTheServerStoppedKeepsTheChangesAndSaysSo) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetText(TT_WORKFLOW, kWorkflow, kHotFolder, m_freeFolder);
  Open(kJobDetection);
  CQorvik_File_JobDetection_5_0& f = Form();
  Click(f.m_holdJob);
  std::vector<wxString> messages;
  {
    // The block keeps the handler alive while Start runs, since the warning appears during that
    // press.
    const uitest::ModalAnswer answer([&](wxDialog& dialog) {
      messages.push_back(dialog.GetTitle() + ": " + MessageOf(dialog));
      return kPopupOk;
    });
    Server().stop();
    Press(f.m_startStop);
  }
  EXPECT_EQ(messages, std::vector<wxString>{"WARNING: The changes could not be saved on the server. They are kept: "
                                            "save them again when the server answers."});
  EXPECT_TRUE(IsPending("Workflow/HoldJob")) << "kept";
  // The state is set on this side although the server never received it, so the button already
  // offers Stop.
  EXPECT_EQ(ValueOf(kInputState), 1);
  EXPECT_EQ(f.m_startStop->GetLabel(), "Stop") << "the delivered text";

  StartServerAgain();
  EXPECT_EQ(OnServer(kWorkflow, kInputState), "double 0") << "nothing sent";
  // The kept changes leave with this call: the server holds 0 just before it, and 1 along with the
  // unticked hold setting after it.
  EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
  EXPECT_EQ(OnServer(kWorkflow, kInputState), "double 1");
  EXPECT_EQ(OnServer(kWorkflow, "Workflow/HoldJob"), "double 0");
  EXPECT_FALSE(AnyPending());
}

TEST_F(JobDetectionPanel, StartingWithoutAHotFolderDoesNothing) {
  Open(kJobDetection);
  Click(Form().m_holdJob);
  // Answers any dialog with OK, so an unexpected message would be counted and not block the test.
  const uitest::ModalAnswer answer(kPopupOk);
  // The button is enabled without a folder, so the press does arrive and the handler itself has to
  // turn it down.
  Press(Form().m_startStop);
  EXPECT_EQ(answer.Count(), 0);
  EXPECT_TRUE(IsPending("Workflow/HoldJob")) << "nothing committed";
  EXPECT_EQ(ValueOf(kInputState), 0);
  EXPECT_EQ(Form().m_startStop->GetLabel(), "Start input");
}

TEST_F(JobDetectionPanel, ResetClearsTheFolderAndSwitchesPrinterAndLoadBalancingOff) {
  SetText(TT_WORKFLOW, kWorkflow, kHotFolder, m_freeFolder);
  SetInt(TT_WORKFLOW, kWorkflow, kPrinterActive, 1);
  SetText(TT_WORKFLOW, kWorkflow, kPrinterName, "Poster printer");
  SetInt(TT_WORKFLOW, kWorkflow, kLoadBalancing, 1);
  Open(kJobDetection);
  CQorvik_File_JobDetection_5_0& f = Form();
  // The name box has to start enabled, or finding it disabled after Reset would prove nothing.
  ASSERT_TRUE(f.m_virtualPrinterName->IsEnabled());
  Press(f.m_reset);
  EXPECT_TRUE(IsPending(kHotFolder));
  EXPECT_EQ(TextOf(kHotFolder), "<none>");
  EXPECT_EQ(TextOf(kPrinterName), "<none>");
  EXPECT_EQ(ValueOf(kPrinterActive), 0);
  EXPECT_EQ(ValueOf(kLoadBalancing), 0);
  EXPECT_EQ(f.m_hotFolder->GetValue(), "");
  EXPECT_EQ(f.m_virtualPrinterName->GetValue(), "");
  for (wxCheckBox* box : {f.m_virtualPrinter, f.m_loadBalancing}) {
    EXPECT_FALSE(box->GetValue()) << box->GetId();
    // With the folder gone both boxes are disabled as well, just as when a workflow is opened
    // without one.
    EXPECT_FALSE(box->IsEnabled()) << box->GetId();
  }
  EXPECT_FALSE(f.m_virtualPrinterName->IsEnabled());
}

// The parameter says whether another workflow already has the name that would be proposed.
class JobDetectionDefaultPrinter : public JobDetectionPanel, public testing::WithParamInterface<bool> {};

TEST_P(JobDetectionDefaultPrinter, TickingThePrinterWithoutANameProposesAFreeOne) {
  const bool taken = GetParam();
  SetText(TT_WORKFLOW, kWorkflow, kHotFolder, m_freeFolder);
  if (taken) SetText(TT_WORKFLOW, kWatching, kPrinterName, "Tarvo printer");
  Open(kJobDetection);
  CQorvik_File_JobDetection_5_0& f = Form();
  // A taken name gets a space and a number: "Tarvo printer" becomes "Tarvo printer 1".
  const std::string expected = taken ? "Tarvo printer 1" : "Tarvo printer";
  const uitest::ModalAnswer answer(kPopupOk);
  Click(f.m_virtualPrinter);
  // The user is not asked, even when the plain name is taken.
  EXPECT_EQ(answer.Count(), 0);
  EXPECT_EQ(f.m_virtualPrinterName->GetValue(), expected);
  EXPECT_TRUE(f.m_virtualPrinterName->IsEnabled());
  EXPECT_EQ(TextOf(kPrinterName), expected);
  EXPECT_EQ(ValueOf(kPrinterActive), 1);
  // The second click unticks the box, which stores 0 and disables the name again.
  Click(f.m_virtualPrinter);
  EXPECT_EQ(ValueOf(kPrinterActive), 0);
  EXPECT_FALSE(f.m_virtualPrinterName->IsEnabled());
}
INSTANTIATE_TEST_SUITE_P(FreeAndTaken, JobDetectionDefaultPrinter, testing::Bool());

TEST_F(JobDetectionPanel, OnlyOtherWorkflowsPrinterNamesAreDuplicates) {
  SetText(TT_WORKFLOW, kWorkflow, kHotFolder, m_freeFolder);
  SetInt(TT_WORKFLOW, kWorkflow, kPrinterActive, 1);
  SetText(TT_WORKFLOW, kWorkflow, kPrinterName, "Own printer");
  // This name belongs to another workflow, while "Own printer" above is the shown workflow's own.
  SetText(TT_WORKFLOW, kWatching, kPrinterName, "Poster printer");
  Open(kJobDetection);
  CQorvik_File_JobDetection_5_0& f = Form();
  std::vector<wxString> messages;
  const uitest::ModalAnswer answer([&](wxDialog& dialog) {
    messages.push_back(dialog.GetTitle() + ": " + MessageOf(dialog));
    return kPopupOk;
  });
  Type(f.m_virtualPrinterName, "Poster printer");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "INFORMATION: Another workflow publishes a printer of this name.");
  // The ticket gets a free name at once, so the duplicate is not stored even if the user types
  // nothing more.
  EXPECT_EQ(TextOf(kPrinterName), "Poster printer 1");
  EXPECT_EQ(f.m_virtualPrinterName->GetValue(), "Poster printer") << "the field keeps what was typed";
  // Typed while the ticket holds "Poster printer 1", so going back to the earlier name must not be
  // mistaken for a clash.
  Type(f.m_virtualPrinterName, "Own printer");
  EXPECT_EQ(messages.size(), 1u) << "the workflow's own printer name is no duplicate";
  EXPECT_EQ(TextOf(kPrinterName), "Own printer");
  EXPECT_EQ(ValueOf(kPrinterActive), 1);
  Type(f.m_virtualPrinterName, "");
  EXPECT_EQ(ValueOf(kPrinterActive), 0) << "no printer without a name";
  for (const wxChar refused : {'/', '.', '_', '-', '&', '~', '\\', ','})
    EXPECT_FALSE(Accepts(f.m_virtualPrinterName, refused)) << static_cast<char>(refused);
  for (const wxChar allowed : {'a', 'Z', '7', ' '})
    EXPECT_TRUE(Accepts(f.m_virtualPrinterName, allowed)) << static_cast<char>(allowed);
  // The character repeated 128 times, which is the longest name the field takes; one more is then
  // appended.
  Type(f.m_virtualPrinterName, wxString('p', 128));
  f.m_virtualPrinterName->AppendText("p");
  uitest::Pump();
  EXPECT_EQ(f.m_virtualPrinterName->GetValue().length(), 128u) << "the 129th character is refused";
}

// Folder, printer and name are set, so the picture shows the section with its controls enabled.
TEST_F(JobDetectionPanel, Screenshot) {
  SetText(TT_WORKFLOW, kWorkflow, kHotFolder, m_freeFolder);
  SetInt(TT_WORKFLOW, kWorkflow, kPrinterActive, 1);
  SetText(TT_WORKFLOW, kWorkflow, kPrinterName, "Poster printer");
  Open(kJobDetection);
  Screenshot("JobDetectionPanelScreenshot");
}

}  // namespace
}  // namespace file_page_test
