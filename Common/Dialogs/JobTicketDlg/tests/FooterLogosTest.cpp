// Footer logos from the dialog: the upload through the server's processing, refused names, the
// first item, preview scaling, received files, deletion, unsafe names and the screenshot.
#include <filesystem>
#include <fstream>

#include <wx/filedlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ServerNotification.h"
#include "FooterDialogFixture.h"
#include "HelperClass/DataFolders.h"

namespace footer_test {
namespace {

namespace fs = std::filesystem;

// Follows a footer logo from the file dialog to the simulated server and back into the choice and
// the preview. Tests compare three places: the dialog's controls, the server's records, tickets
// and files, and the local logos folder that holds the copies for the preview. A modal answer has
// to exist before the press that opens the modal dialog, because the press returns only after that
// dialog has ended. Local copies are written with sizes of their own, so the size of the preview
// tells which picture is shown.
class FooterLogos : public FooterDialogFixture {
 protected:
  // Answers the file dialog with the path.
  static std::function<int(wxDialog&)> PickFile(const std::string& path) {
    // The path is captured by copy because the returned function outlives this call. A dialog
    // other than the file dialog gets 5100, so the same answer also closes popups.
    return [path](wxDialog& d) {
      auto* files = dynamic_cast<wxFileDialog*>(&d);
      if (!files) return 5100;
      files->SetPath(path);
      // The new path may show only after events have run, so the dialog ends once it reports that
      // path.
      uitest::PumpUntil([&] { return files->GetPath() == path; });
      // The lambda states no return type, so its returns must agree; the cast turns the enum value
      // wxID_OK into the int of the other return.
      return static_cast<int>(wxID_OK);
    };
  }
  static std::string Local(const std::string& name) { return (GetLogosFolder() + name).ToStdString(); }
  wxSize PreviewSize() const { return m_dialog->GetPreview()->GetBitmap().GetSize(); }
  // The files put that the server stored as that file of its own.
  size_t Puts(const std::string& remote) {
    size_t n = 0;
    for (const auto& r : m_Sim.Records(dravix::SimRecord::Kind::PutFile))
      if (Server().localPath(r.name) == Server().localPath(remote)) ++n;
    return n;
  }
  size_t Gets() { return m_Sim.Records(dravix::SimRecord::Kind::GetFile).size(); }
  void Received(const std::string& path) {
    ServerNotificationData data;
    data.kind = 9;
    data.key = path;
    ServerNotificationEvent event(data);
    // The id marks the event as a received file. Handing it straight to the dialog needs no
    // transfer, so a test decides when and from which path a file arrives.
    event.SetId(FooterJobTicket::kFileReceivedEventId);
    m_dialog->ProcessWindowEvent(event);
  }

  // Holds the files to be picked, apart from the logos folder, so a picked file is not mistaken
  // for a local copy.
  gatekin::test::TempFolder m_files;
};

TEST_F(FooterLogos, AnUploadRunsThroughTheServersProcessingToASelectedPreview) {
  dravix::SimScript hold;
  // Stops the server's processing step until the release below. Without it the "Processing" state
  // could pass before the checks see it.
  hold.hold = true;
  Server().scriptCommand("logo.process", hold);
  const std::string picked = m_files.Path() + "/Mark.jpg";
  WriteImage(picked, 40, 20);
  Open(TT_WORKFLOW, kWorkflow);
  {
    uitest::ModalAnswer answer(PickFile(picked));
    Press(1019);
  }
  EXPECT_EQ(m_dialog->GetLogoStatusText()->GetLabel(), "Uploading");
  EXPECT_TRUE(m_dialog->GetLogoStatusText()->IsShown());
  EXPECT_FALSE(Button(1019)->IsEnabled());
  // Listed, then held in processing.
  const bool processing = Until([&] { return m_dialog->GetLogoStatusText()->GetLabel() == "Processing"; });
  ASSERT_TRUE(processing);
  // At this point the file is stored and listed, but the choice stays locked and the preview
  // unchanged until processing ends.
  EXPECT_EQ(Puts("$(LOGO)/Mark.jpg"), 1u);
  EXPECT_NE(Choice(1018)->FindString("Mark.jpg", true), wxNOT_FOUND);
  EXPECT_FALSE(Choice(1018)->IsEnabled());
  EXPECT_EQ(PreviewSize(), wxSize(64, 64));  // the no-logo picture

  ASSERT_TRUE(Server().release("logo.process"));
  // The result arrives through queued events, so the selection is awaited first; the checks after
  // it rely on that state.
  ASSERT_TRUE(Until([&] { return Choice(1018)->GetStringSelection() == "Mark.jpg"; }));
  EXPECT_EQ(PreviewSize(), wxSize(40, 20));
  EXPECT_FALSE(m_dialog->GetLogoStatusText()->IsShown());
  EXPECT_TRUE(Button(1019)->IsEnabled());
  EXPECT_TRUE(Choice(1018)->IsEnabled());
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, "Logo/LogoFile"), "$(LOGO)/Mark.jpg");
}

TEST_F(FooterLogos, ANameTheListHoldsInOtherCaseIsRefusedBeforeAnyUpload) {
  const std::string picked = m_files.Path() + "/BRAND.JPG";
  WriteImage(picked, 10, 10);
  Open(TT_WORKFLOW, kWorkflow);
  wxString message;
  uitest::ModalAnswer answer([&](wxDialog& d) {
    // One answer serves both dialogs: the popup's text is noted here, then PickFile sets the path
    // or, for the popup, returns 5100. Hence the count of 2.
    if (auto* popup = dynamic_cast<CInfoPopup*>(&d)) message = popup->GetMessage()->GetLabel();
    return PickFile(picked)(d);
  });
  Press(1019);
  EXPECT_EQ(answer.Count(), 2);
  // No English dictionary is loaded in this test, so the popup shows the message key itself.
  EXPECT_EQ(message, "kLogoWithImageNameAlreadyExists");
  EXPECT_EQ(Puts("$(LOGO)/BRAND.JPG"), 0u);
  EXPECT_TRUE(Button(1019)->IsEnabled());
}

TEST_F(FooterLogos, AnUploadTheLibraryRefusesLeavesTheDialogReadyAgain) {
  const std::string gone = m_files.Path() + "/Gone.jpg";
  WriteImage(gone, 10, 10);
  Open(TT_WORKFLOW, kWorkflow);
  {
    uitest::ModalAnswer answer([&](wxDialog& d) {
      const int picked = PickFile(gone)(d);
      // The removal happens after the path is set but before the file dialog returns, so the
      // dialog receives a valid name with no file behind it.
      fs::remove(gone);  // vanished after it was picked
      return picked;
    });
    Press(1019);
  }
  EXPECT_TRUE(Button(1019)->IsEnabled());
  EXPECT_FALSE(m_dialog->GetLogoStatusText()->IsShown());
  EXPECT_TRUE(m_trace.Contains("the upload of"));
  EXPECT_EQ(Puts("$(LOGO)/Gone.jpg"), 0u);
}

// The server refuses a file it cannot store: no notification will follow, so the dialog says
// so and is ready again instead of showing the upload as under way.
TEST_F(FooterLogos, AnUploadTheServerRefusesIsReported) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // The logo folder now points to a folder name the server cannot resolve, so the transfer is
  // attempted but the file cannot be stored.
  SetText(TT_SYSTEM, 0, "System/Folders/Logo", "$(NOSUCHFOLDER)");
  const std::string picked = m_files.Path() + "/Mark.jpg";
  WriteImage(picked, 40, 20);
  Open(TT_WORKFLOW, kWorkflow);
  std::vector<wxString> messages;
  {
    uitest::ModalAnswer answer([&](wxDialog& d) {
      if (auto* popup = dynamic_cast<CInfoPopup*>(&d)) messages.push_back(popup->GetMessage()->GetLabel());
      return PickFile(picked)(d);
    });
    Press(1019);
  }
  EXPECT_EQ(messages, (std::vector<wxString>{"The server did not take the logo."}));
  const auto puts = m_Sim.Records(dravix::SimRecord::Kind::PutFile);
  // Exactly one put reached the server and carries an error code. That separates this case from a
  // file refused before any transfer, which leaves no such record.
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_NE(puts[0].code, 0) << "refused by the server";
  EXPECT_FALSE(fs::exists(ServerFile("$(LOGO)/Mark.jpg")));
  EXPECT_TRUE(Button(1019)->IsEnabled());
  EXPECT_FALSE(m_dialog->GetLogoStatusText()->IsShown());
}

TEST_F(FooterLogos, TheFirstItemRecordsNoLogo) {
  SetText(TT_WORKFLOW, kWorkflow, "Logo/LogoFile", "$(LOGO)/Seal.tif");
  Open(TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(Choice(1018)->GetStringSelection(), "Seal.tif");
  EXPECT_EQ(Choice(1018)->FindString("Stamp.png"), wxNOT_FOUND);
  EXPECT_TRUE(Button(1020)->IsEnabled());
  // Choosing the first item switches the delete button off, brings back the 64 x 64 no-logo
  // picture and is recorded as an empty text.
  Choose(1018, "None");
  EXPECT_FALSE(Button(1020)->IsEnabled());
  EXPECT_EQ(PreviewSize(), wxSize(64, 64));
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, "Logo/LogoFile"), "");
}

TEST_F(FooterLogos, PreviewsLargerThanSixtyFourPixelsAreScaledDown) {
  Open(TT_WORKFLOW, kWorkflow);
  const struct {
    int width, height;
    wxSize shown;
  } cases[] = {{200, 100, {64, 32}}, {100, 200, {32, 64}}, {50, 50, {50, 50}}, {64, 20, {64, 20}}};
  for (const auto& c : cases) {
    WriteImage(Local("Brand.jpg"), c.width, c.height);
    // The same item is chosen in each round, so the preview has to be read from the rewritten file
    // again and not kept from the round before.
    Choose(1018, "Brand.jpg");
    EXPECT_EQ(PreviewSize(), c.shown) << c.width << " x " << c.height;
  }
}

TEST_F(FooterLogos, AnUnreadableLocalCopyKeepsThePreviewAndSaysSo) {
  Open(TT_WORKFLOW, kWorkflow);
  // A size of 30 x 30 differs from the 64 x 64 no-logo picture, so the later check can tell a kept
  // preview from a cleared one.
  WriteImage(Local("Seal.tif"), 30, 30);
  Choose(1018, "Seal.tif");
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // logo is chosen.
  std::ofstream(Local("Brand.jpg")) << "not a picture";
  uitest::ModalAnswer ok(5100);
  Choose(1018, "Brand.jpg");
  EXPECT_EQ(ok.Count(), 1);
  EXPECT_EQ(PreviewSize(), wxSize(30, 30));
  EXPECT_TRUE(m_trace.Contains("Not ble to load logo file"));
}

TEST_F(FooterLogos, AFileReceivedOutsideTheLogoFolderChangesNothing) {
  const std::string picked = m_files.Path() + "/Brand.jpg";
  WriteImage(picked, 10, 10);
  Open(TT_WORKFLOW, kWorkflow);
  Choose(1018, "None");
  {
    uitest::ModalAnswer answer(PickFile(picked));
    Press(1019);  // refused: the preview of Brand.jpg is awaited, none is on its way
  }
  WriteImage(Local("Brand.jpg"), 48, 24);
  // The file name matches the awaited logo but the folder does not, so the whole path must decide,
  // not the name alone.
  Received(m_files.Path() + "/Brand.jpg");
  EXPECT_EQ(Choice(1018)->GetStringSelection(), "None");
  EXPECT_EQ(PreviewSize(), wxSize(64, 64));
  // Now the path is the awaited one: the logo is selected and its 48 x 24 preview shown, which
  // also ends the waiting.
  Received(Local("Brand.jpg"));
  EXPECT_EQ(Choice(1018)->GetStringSelection(), "Brand.jpg");
  EXPECT_EQ(PreviewSize(), wxSize(48, 24));
  Received(Local("Brand.jpg"));  // nothing awaited any more
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, "Logo/LogoFile"), "$(LOGO)/Brand.jpg");
}

TEST_F(FooterLogos, DeletingRemovesTheLocalCopyOnlyWhenTheServerDeleted) {
  SetText(TT_WORKFLOW, kWorkflow, "Logo/LogoFile", "$(LOGO)/Brand.jpg");
  WriteImage(Local("Brand.jpg"), 20, 10);
  // Has to be set before Open, which does the login.
  m_asAdministrator = true;
  Open(TT_WORKFLOW, kWorkflow);
  uitest::ModalAnswer yes(5100);
  // With the server's delete failing, the ticket, the local copy and the selection must all
  // survive. The local file may go only after the server has agreed.
  Server().failCommand("remote.job.delete", 7);
  Press(1020);
  EXPECT_EQ(yes.Count(), 2) << "the question, then why the logo stays";
  EXPECT_TRUE(fs::exists(Local("Brand.jpg")));
  EXPECT_EQ(Choice(1018)->GetStringSelection(), "Brand.jpg");
  EXPECT_TRUE(Server().hasTicket(TT_JOB, kBrandJob));

  // A code of 0 lifts the failure, so the second press runs the same path to success.
  Server().failCommand("remote.job.delete", 0);
  Press(1020);
  EXPECT_FALSE(fs::exists(Local("Brand.jpg")));
  EXPECT_FALSE(Server().hasTicket(TT_JOB, kBrandJob));
  EXPECT_FALSE(fs::exists(ServerFile("$(LOGO)/Brand.jpg")));
  EXPECT_EQ(Choice(1018)->FindString("Brand.jpg"), wxNOT_FOUND);
  // The deleted logo was the selected one, so the choice falls back to its first item, which
  // cannot be deleted.
  EXPECT_EQ(Choice(1018)->GetSelection(), 0);
  EXPECT_FALSE(Button(1020)->IsEnabled());
}

// A logo is everyone's: an operator's delete is refused, told in the dictionary's words, and the
// logo stays listed, selected and on the server.
TEST_F(FooterLogos, AnOperatorDeletingALogoIsToldWhyItStays) {
  AsOperator();
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetText(TT_WORKFLOW, kWorkflow, "Logo/LogoFile", "$(LOGO)/Brand.jpg");
  WriteImage(Local("Brand.jpg"), 20, 10);
  Open(TT_WORKFLOW, kWorkflow);
  wxString told;
  uitest::ModalAnswer answer([&](wxDialog& d) {
    auto* popup = dynamic_cast<CMessagePopup*>(&d);
    // The question is not a CMessagePopup, so a failed cast identifies it; the refusal that
    // follows is one, and its text is kept.
    if (popup == nullptr) return 5100;  // yes, delete it
    told = popup->GetMessage()->GetLabel();
    d.Show();
    // The popup must be shown and painted before it can be captured, and it is hidden again before
    // the answer ends it.
    uitest::PumpPaints(&d, 3);
    uitest::SaveCapture(&d, "FooterLogoDeleteRefused");
    d.Hide();
    return 5100;
  });
  Press(1020);
  EXPECT_EQ(answer.Count(), 2);
  EXPECT_EQ(told, "The server refused the change: access denied. It was not made.");
  EXPECT_TRUE(Server().hasTicket(TT_JOB, kBrandJob));
  EXPECT_TRUE(fs::exists(ServerFile("$(LOGO)/Brand.jpg")));
  EXPECT_TRUE(fs::exists(Local("Brand.jpg")));
  EXPECT_EQ(Choice(1018)->GetStringSelection(), "Brand.jpg");
  EXPECT_TRUE(Button(1020)->IsEnabled());
  m_dialog->Raise();
  ASSERT_TRUE(uitest::PumpPaints(m_dialog, 2));
  uitest::SaveCapture(m_dialog, "FooterLogoKeptAfterRefusal");
  EXPECT_EQ(PressOk(), 5100);
  EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, "Logo/LogoFile")) << "the choice stays as it was";
}

TEST_F(FooterLogos, AServerNameWithAFolderPartNeverReachesALocalPath) {
  SetText(TT_JOB, 43, "Input/Filename", "..\\escape.jpg");
  SetInt(TT_JOB, 43, "Job/Identification/UserID", 0xFFFFFF);
  // Job 43 is added to the server's list of logos so that the dialog offers it in the choice.
  SetNumbers<int>(TT_SYSTEM, 1, "System/Logo/TicketID", {kBrandJob, kSealJob, kStampJob, 43});
  // This is the path that results if the name is simply appended to the logos folder. The file
  // placed there would show as a 20 x 20 preview if it were read, and would be gone if it were
  // deleted.
  const std::string outside = Local("..\\escape.jpg");
  WriteImage(outside, 20, 20);
  m_asAdministrator = true;
  Open(TT_WORKFLOW, kWorkflow);
  // Counted after Open, so transfers made while logging in and loading do not disturb the
  // comparison.
  const size_t gets = Gets();
  uitest::ModalAnswer ok(5100);
  Choose(1018, "..\\escape.jpg");
  uitest::PumpFor(200);
  EXPECT_EQ(PreviewSize(), wxSize(64, 64));
  EXPECT_EQ(Gets(), gets);  // no preview asked for
  Press(1020);              // the server's logo goes; no local file is touched
  EXPECT_FALSE(Server().hasTicket(TT_JOB, 43));
  EXPECT_TRUE(fs::exists(outside));
}

TEST_F(FooterLogos, FooterDialogScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetText(TT_WORKFLOW, kWorkflow, "Logo/LogoFile", "$(LOGO)/Brand.jpg");
  SetText(TT_WORKFLOW, kWorkflow, "Footer/UserDefComment", "Printed by the night shift");
  WriteImage(Local("Brand.jpg"), 200, 100);
  Open(TT_WORKFLOW, kWorkflow);
  m_dialog->SetSize(wxSize(600, 760));
  uitest::SendMouse(m_dialog->FindWindow(1053), wxEVT_LEFT_UP);  // line 4 collapsed
  m_dialog->Raise();
  ASSERT_TRUE(uitest::PumpPaints(m_dialog, 2));
  // The 200 x 100 local copy is scaled to 64 x 32, which shows that the logo is in the preview
  // before the picture is taken.
  EXPECT_EQ(PreviewSize(), wxSize(64, 32));
  const wxImage shot = uitest::Capture(m_dialog);
  ASSERT_TRUE(shot.IsOk());
  uitest::SaveCapture(m_dialog, "FooterDialogScreenshot");
  // The gradient runs from white at the top of a header to grey at its bottom.
  wxWindow* const header = m_dialog->FindWindow(1023);
  const wxImage headerShot = uitest::Capture(header);
  ASSERT_TRUE(headerShot.IsOk());
  const int x = headerShot.GetWidth() - 5;
  // White and grey have equal colour channels, so red alone gives the brightness. Rows 1 and
  // height - 2 leave out the outermost row at either end.
  EXPECT_GT(headerShot.GetRed(x, 1), headerShot.GetRed(x, headerShot.GetHeight() - 2));
}

}  // namespace
}  // namespace footer_test
