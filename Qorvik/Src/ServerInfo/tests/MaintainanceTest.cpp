// The maintenance view on the simulated server: the Delete All mirror and the clean-up it
// starts, with its progress window.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/animate.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/timer.h>

#include "CustomControl/WaitDialog.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "ServerInfo/Maintainance.h"
#include "ServerInfo/MaintainancePresenter.h"
#include "ServerViewFixture.h"

namespace serverviews_test {
namespace {

namespace fs = std::filesystem;
using C = CMaintainance;

// The fixture behind the clean-up tests. SetUp starts the model, builds the view on it and leaves
// the view in m_view, so a test body can tick boxes and click at once. The role the model starts
// with is decided by AsAdministrator, which a derived fixture overrides.
class Maintenance : public ServerViewFixture {
 protected:
  // AsAdministrator is virtual and is asked here, not in a constructor, because a constructor
  // would reach only this class's own answer. The model has to be running before Build, which
  // receives its pointer. A failed ASSERT in SetUp keeps the test body from running with a null
  // view.
  void SetUp() override {
    ServerViewFixture::SetUp();
    // The clean-ups are an administrator's.
    if (AsAdministrator()) {
      StartModelAsAdmin();
    } else {
      AsOperator();
      StartModel();
    }
    wxWindow* const host = Host(wxSize(420, 420));
    // The view is created by its class name through the wxWidgets run-time class table. An unknown
    // name gives null, which the next line catches.
    m_view = wxDynamicCast(wxCreateDynamicObject("CMaintainance"), CMaintainance);
    ASSERT_NE(m_view, nullptr);
    ASSERT_TRUE(m_view->Build(host, m_Model.get()));
    Fill(m_view);
  }
  // A file in the server's macro folder; returns the folder.
  fs::path PutServerFile(const char* macro, const char* name) {
    // The macro name becomes a path such as $(OUTPUT)/job1.prn, which the simulated server turns
    // into a real path on this computer. Creating a folder that exists is no error, so a test may
    // call this again for the same folder. The stream is a temporary, so the file is written and
    // closed before the folder is returned.
    const auto path = Server().localPath(std::string("$(") + macro + ")/" + name);
    EXPECT_TRUE(path.has_value()) << macro;
    fs::create_directories(fs::path(*path).parent_path());
    std::ofstream(*path) << "data";
    return fs::path(*path).parent_path();
  }
  static bool IsEmpty(const fs::path& folder) { return fs::is_empty(folder); }
  // Gives the names of the recorded commands in the order of the records. Tests compare the whole
  // list, so an extra, missing or swapped command fails them.
  std::vector<std::string> Commands() {
    std::vector<std::string> names;
    for (const auto& r : m_Sim.Records(dravix::SimRecord::Kind::Command)) names.push_back(r.name);
    return names;
  }
  // Answers the progress window with a real modal loop; a stop after ten seconds returns
  // wxID_ABORT so that a wait that never ends fails the test instead of hanging it.
  static int WaitForTheEnd(wxDialog& dialog) {
    // A timer without an owner sends its events to itself, hence the Bind on the timer. Being
    // local, it stops when this function returns, so it can't fire on a window that has already
    // ended.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
      // EndModal is valid only while the modal loop runs, so the state is asked first.
      if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
    });
    guard.StartOnce(10000);
    // Naming wxDialog in the call runs that class's own ShowModal and passes over an override in
    // the dialog's class.
    return dialog.wxDialog::ShowModal();
  }

  // Asked once, in SetUp; it has no effect on a model that is already running.
  virtual bool AsAdministrator() const { return true; }

  CMaintainance* m_view = nullptr;
};

// Runs the same setup with an operator's model, so the tests differ only in who asks for the
// clean-up.
class MaintenanceAsOperator : public Maintenance {
 protected:
  bool AsAdministrator() const override { return false; }
};

// Checks both directions: the category boxes drive Delete All, and Delete All drives the category
// boxes.
TEST_F(Maintenance, DeleteAllMirrorsTheCategories) {
  EXPECT_FALSE(m_view->GetDeleteAll());
  for (int i = 0; i < C::kCategoryCount; ++i) {
    // Asked before each tick, so every partly ticked state from none to all but one must leave
    // Delete All off; only the last tick may turn it on.
    EXPECT_FALSE(m_view->GetDeleteAll()) << i;
    Check(m_view->GetCategoryBox(static_cast<C::Category>(i)), true);
  }
  EXPECT_TRUE(m_view->GetDeleteAll());
  Check(m_view->GetCategoryBox(C::kJobTickets), false);
  EXPECT_FALSE(m_view->GetDeleteAll());
  // At this point only the job tickets box is off, so Delete All starts from a mixed state and has
  // to fill the gap without turning the other boxes off.
  Check(m_view->GetDeleteAllBox(), true);
  for (int i = 0; i < C::kCategoryCount; ++i) EXPECT_TRUE(m_view->GetCategory(static_cast<C::Category>(i))) << i;
  Check(m_view->GetDeleteAllBox(), false);
  for (int i = 0; i < C::kCategoryCount; ++i) EXPECT_FALSE(m_view->GetCategory(static_cast<C::Category>(i))) << i;
}

// Three folders get a file but only two categories are ticked, so the preview folder shows that a
// clean-up leaves unticked categories alone.
TEST_F(Maintenance, DeleteNowEmptiesTheTickedFoldersAndTheWaitEnds) {
  const fs::path output = PutServerFile("OUTPUT", "job1.prn");
  const fs::path temp = PutServerFile("TEMP", "scratch.tmp");
  const fs::path preview = PutServerFile("PREVIEW", "job1.png");
  Check(m_view->GetCategoryBox(C::kOutput), true);
  Check(m_view->GetCategoryBox(C::kTemporary), true);
  int ended = 0;
  wxString title;
  {
    // The answer object lives only inside this block. It runs the progress window in a real modal
    // loop, because the window has to end by itself when the server is done.
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      title = dialog.GetTitle();
      ended = WaitForTheEnd(dialog);
      return ended;
    });
    uitest::SendButtonClick(m_view->GetDeleteNowButton());
    EXPECT_EQ(answer.Count(), 1) << "no failure message";
  }
  // wxID_OK means the clean-up ended the window; the guard timer would have left wxID_ABORT here.
  EXPECT_EQ(ended, wxID_OK);
  EXPECT_EQ(title, "MAINTENANCE STATUS");
  // The tests expect status 0 while the server works, 1 after a clean-up that succeeded and 2
  // after one that failed.
  EXPECT_EQ(m_Model->GetCleanUpStatus(), 1);
  EXPECT_TRUE(IsEmpty(output));
  EXPECT_TRUE(IsEmpty(temp));
  EXPECT_FALSE(IsEmpty(preview));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"remote.system.cleanoutput", "remote.system.cleantemporary"}));
  // The window is kept for the next clean-up, which also ends.
  CIndefiniteMessageDlg* const first = m_view->GetPresenter()->GetStatusDialog().GetDialog();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->GetAnimationCtrl()->GetAnimation().IsOk()) << "the progress animation is installed";
  {
    uitest::ModalAnswer answer([&](wxDialog& dialog) { return ended = WaitForTheEnd(dialog); });
    uitest::SendButtonClick(m_view->GetDeleteNowButton());
  }
  EXPECT_EQ(ended, wxID_OK);
  // Comparing the pointers proves that the second run reused the window instead of creating
  // another.
  EXPECT_EQ(m_view->GetPresenter()->GetStatusDialog().GetDialog(), first);
}

TEST_F(Maintenance, NothingTickedSendsNoCommand) {
  // Starts at 0, so wxID_OK below also proves that the progress window opened although there was
  // nothing to clean.
  int ended = 0;
  {
    uitest::ModalAnswer answer([&](wxDialog& dialog) { return ended = WaitForTheEnd(dialog); });
    uitest::SendButtonClick(m_view->GetDeleteNowButton());
  }
  EXPECT_EQ(ended, wxID_OK);
  EXPECT_EQ(m_Model->GetCleanUpStatus(), 1);
  EXPECT_TRUE(Commands().empty());
}

// A step the server refuses, or answers as not done, is reported by its own name, whichever
// step was announced last, and what it should have deleted is still there.
TEST_F(Maintenance, AFailedCleanUpIsReported) {
  // The messages are compared word for word further down, so the test stops here if the English
  // texts did not load.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // Two kinds of failure: this script lets the server answer, but as not done, while the next one
  // refuses with an error code. Both must lead to the same message.
  dravix::SimScript notDone;
  notDone.fixed = true;
  notDone.ints = {{20, 5}};
  dravix::SimScript refused;
  refused.code = 5;
  const struct {
    const char* label;
    dravix::SimScript script;
  } cases[] = {{"refused", refused}, {"answered not done", notDone}};
  Check(m_view->GetCategoryBox(C::kOutput), true);
  Check(m_view->GetCategoryBox(C::kTemporary), true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The files are put back in each round, because the first round empties the temporary folder.
    const fs::path output = PutServerFile("OUTPUT", "job1.prn");
    const fs::path temp = PutServerFile("TEMP", "scratch.tmp");
    Server().scriptCommand("remote.system.cleanoutput", c.script);
    std::vector<wxString> titles, messages;
    {
      // Two windows are expected in turn. The progress window is run to its end, and the popup
      // that follows has its text recorded and is answered at once.
      uitest::ModalAnswer answer([&](wxDialog& dialog) {
        titles.push_back(dialog.GetTitle());
        if (dynamic_cast<CIndefiniteMessageDlg*>(&dialog)) return WaitForTheEnd(dialog);
        if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog)) messages.push_back(popup->GetMessage()->GetLabel());
        // The loop variable is a reference into the table, so comparing addresses tells the first
        // case, and the picture is taken once.
        if (messages.size() == 1 && &c == &cases[0]) {
          dialog.Show();
          Capture(&dialog, "CleanUpFailedScreenshot");
          dialog.Hide();
        }
        return 5100;
      });
      uitest::SendButtonClick(m_view->GetDeleteNowButton());
      // The error popup may come after the click has returned, so events are pumped until both
      // titles are there. This has to happen inside the block, while the answer object still
      // exists.
      uitest::PumpUntil([&] { return titles.size() >= 2; });
    }
    EXPECT_EQ(m_Model->GetCleanUpStatus(), 2);
    EXPECT_EQ(titles, (std::vector<wxString>{"MAINTENANCE STATUS", "ERROR"}));
    // Only the output step is named, although the temporary step ran as well.
    EXPECT_EQ(messages, (std::vector<wxString>{"The server task failed.\nCleaning Output files"}));
    EXPECT_FALSE(IsEmpty(output)) << "the server's folder is still full";
    // A failed step does not stop the next one: the temporary files are gone even though the
    // output step before it failed.
    EXPECT_TRUE(IsEmpty(temp));
    Server().clearScript("remote.system.cleanoutput");
  }
}

// An operator's clean-up is refused: told which steps were not done and why, the folders full.
TEST_F(MaintenanceAsOperator, ARefusedCleanUpSaysOnlyAnAdministratorCleansUp) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const fs::path output = PutServerFile("OUTPUT", "job1.prn");
  const fs::path temp = PutServerFile("TEMP", "scratch.tmp");
  Check(m_view->GetCategoryBox(C::kOutput), true);
  Check(m_view->GetCategoryBox(C::kTemporary), true);
  std::vector<wxString> titles, messages;
  {
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      titles.push_back(dialog.GetTitle());
      if (dynamic_cast<CIndefiniteMessageDlg*>(&dialog)) return WaitForTheEnd(dialog);
      if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog)) messages.push_back(popup->GetMessage()->GetLabel());
      dialog.Show();
      Capture(&dialog, "CleanUpRefusedScreenshot");
      dialog.Hide();
      return 5100;
    });
    uitest::SendButtonClick(m_view->GetDeleteNowButton());
    uitest::PumpUntil([&] { return titles.size() >= 2; });
  }
  EXPECT_EQ(m_Model->GetCleanUpStatus(), 2);
  EXPECT_EQ(titles, (std::vector<wxString>{"MAINTENANCE STATUS", "ERROR"}));
  // Both ticked steps are listed in their order, and the reason stands once at the end.
  EXPECT_EQ(messages, (std::vector<wxString>{"The server task failed.\nCleaning Output files\nCleaning Temporary files\n"
                                             "Access denied: only an administrator may clean up the server."}));
  EXPECT_FALSE(IsEmpty(output));
  EXPECT_FALSE(IsEmpty(temp));
}

TEST_F(Maintenance, MaintenanceScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // Built again, with the labels as a user sees them.
  m_view->Destroy();
  // The first view was built before the English texts were loaded. The member is pointed at the
  // new view, so the checks below don't touch the destroyed one.
  m_view = wxDynamicCast(wxCreateDynamicObject("CMaintainance"), CMaintainance);
  ASSERT_TRUE(m_view->Build(m_frame->Panel(), m_Model.get()));
  Fill(m_view);
  uitest::Pump();
  for (int i = 0; i < C::kCategoryCount; ++i) {
    const wxRect box = m_view->GetCategoryBox(static_cast<C::Category>(i))->GetRect();
    // GetRight and GetBottom give the last pixel inside the rectangle: a box at 10 with a width of
    // 100 has its right edge at 109. Boxes must fit the view's width and end above the Delete All
    // box.
    EXPECT_LE(box.GetRight(), m_view->GetClientSize().x) << i;
    EXPECT_LE(box.GetBottom(), m_view->GetDeleteAllBox()->GetRect().GetTop()) << i;
  }
  EXPECT_LE(m_view->GetDeleteNowButton()->GetRect().GetBottom(), m_view->GetClientSize().y);
  Capture(m_frame->Frame(), "MaintenanceScreenshot");
}

}  // namespace
}  // namespace serverviews_test

namespace serverviews_test {
namespace {

// The progress window stays up while the server works on the clean-up and ends with it.
TEST_F(Maintenance, ProgressWindowScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // The server keeps this command waiting until it is released, which gives the test a moment in
  // which the clean-up is surely unfinished.
  dravix::SimScript hold;
  hold.hold = true;
  Server().scriptCommand("remote.system.cleanoutput", hold);
  Check(m_view->GetCategoryBox(C::kOutput), true);
  bool shownWhileWorking = false;
  int ended = 0;
  {
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      // Idle events come again and again, but the check may run only once. The flag is shared
      // because the handler is stored in the dialog and outlives this call.
      auto once = std::make_shared<bool>(true);
      dialog.Bind(wxEVT_IDLE, [&, once](wxIdleEvent& event) {
        event.Skip();
        // Idle events that arrive before the modal loop has started are passed over without using
        // up the one run.
        if (!*once || !dialog.IsModal()) return;
        *once = false;
        // The status is read only after the server reports the command as held. If that fails, the
        // handler returns without releasing it, and the guard timer ends the window.
        ASSERT_EQ(Server().waitHeld("remote.system.cleanoutput", 1, std::chrono::seconds(5)), 1u);
        shownWhileWorking = dialog.IsShown() && m_Model->GetCleanUpStatus() == 0;
        Capture(&dialog, "MaintenanceStatusScreenshot");
        // Released last, because from here on the clean-up can finish and close the window.
        Server().release("remote.system.cleanoutput");
      });
      return ended = WaitForTheEnd(dialog);
    });
    uitest::SendButtonClick(m_view->GetDeleteNowButton());
  }
  EXPECT_TRUE(shownWhileWorking);
  EXPECT_EQ(ended, wxID_OK);
  EXPECT_EQ(m_Model->GetCleanUpStatus(), 1);
}

}  // namespace
}  // namespace serverviews_test
