// The file uploader on the simulated server: the field lists, the checks before a send, the
// overwrite questions and where the files arrive.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "CustomControl/WaitDialog.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "ServerInfo/FileUploader.h"
#include "ServerInfo/FileUploaderPresenter.h"
#include "ServerViewFixture.h"

namespace serverviews_test {
namespace {

namespace fs = std::filesystem;
using U = CFileUploader;

// Uploads local files with known names to a server whose folders hold seeded files, so each test
// decides by the name alone whether a conflict arises. Answers are given per popup, and the
// recorded puts show what was sent and in which order.
class FileUploader : public ServerViewFixture {
 protected:
  void SetUp() override {
    ServerViewFixture::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kFileUploader", "File Uploader"}, {"kBrowse", "Browse..."}, {"kInformation", "Information"},
             {"kVarnockTarvoUploader", "File uploader"}, {"kOverwriteEnvironment", "Overwrite"},
             {"kOneorMoreFilesAbsent", "One or more files are missing."}, {"kSending File", "Sending files"},
             {"kMsgEPLNotPatchedTitle", "Choose one file only."}})
      Translate(key, text);
    // The server's resource folders: macro folders can only be seeded while it does not listen.
    Server().stop();
    // The seed is loaded together with the macro list, so that paths such as $(PAPERPROFILES) lead
    // to real folders of the simulated server.
    fs::copy_file(fs::path(DRAVIX_MODEL_SEED) / "macros.txt", fs::path(m_SeedWithMacros.Path()) / "macros.txt");
    LoadSeedCopy(DRAVIX_MODEL_SEED, m_SeedWithMacros.Path());
    ASSERT_TRUE(Server().start());
    // The "_" is just a file name to complete the path; it is cut off again by parent_path, and
    // the folder My Profiles is what gets created.
    const auto myProfiles = Server().localPath("$(PAPERPROFILES)/My Profiles/_");
    ASSERT_TRUE(myProfiles.has_value());
    fs::create_directories(fs::path(*myProfiles).parent_path());
    StartModel();
    wxWindow* const host = Host(wxSize(560, 420));
    m_view = new CFileUploader(host, m_Model.get());
    Fill(m_view);
  }
  // A local file; an ICC file gets a profile header of the colour space.
  std::string LocalFile(const std::string& name, const char* space = "RGB ") {
    const std::string path = m_Local.Path() + "/" + name;
    std::string data = "data of " + name;
    if (fs::path(name).extension() == ".icc") {
      // An ICC header is 128 bytes long, with the colour space in bytes 16 to 19 and the signature
      // "acsp" in bytes 36 to 39. The colour space must have four characters, hence the blank in
      // "RGB ".
      data.assign(128, '\0');
      data.replace(16, 4, space);
      data.replace(36, 4, "acsp");
    }
    std::ofstream(path, std::ios::binary) << data;
    return path;
  }
  static void Type(wxTextCtrl* field, const std::string& text) {
    field->SetValue(wxString::FromUTF8(text));  // sends the text event
    uitest::Pump();
  }
  // Builds the text of a field that takes several files: paths a and b become "a,b", without
  // blanks, since the splitter keeps blanks as part of a path.
  static std::string Join(const std::vector<std::string>& paths) {
    std::string joined;
    for (const auto& p : paths) joined += (joined.empty() ? "" : ",") + p;
    return joined;
  }
  // Clicks Upload; each popup gets the next answer (5100 when they run out) and its message is
  // kept; the progress window is answered until the upload ends it.
  std::vector<wxString> Upload(std::vector<int> answers = {}) {
    std::vector<wxString> messages;
    size_t next = 0;
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      // Handled before the answers are counted, so a progress window uses none of them up.
      if (dynamic_cast<CIndefiniteMessageDlg*>(&dialog)) return WaitForTheEnd(dialog);
      // A window that is neither progress nor popup makes the cast throw, so an unexpected dialog
      // can't pass as an answered question.
      messages.push_back(dynamic_cast<CInfoPopup&>(dialog).GetMessage()->GetLabel());
      return next < answers.size() ? answers[next++] : kPopupOk;
    });
    uitest::SendButtonClick(m_view->GetUploadButton());
    return messages;
  }
  // Bare file names in the order of the uploads, without the server folder; where a file arrived
  // is checked through ServerFile.
  std::vector<std::string> Puts() {
    std::vector<std::string> names;
    for (const auto& r : m_Sim.Records(dravix::SimRecord::Kind::PutFile))
      names.push_back(fs::path(r.name).filename().string());
    return names;
  }
  // A path the server can't resolve gives an empty string, which is_regular_file then reports as
  // no file.
  std::string ServerFile(const std::string& remote) { return Server().localPath(remote).value_or(""); }

  static constexpr const char* kOverwrite =
      "A file with the same name already exists. Do you want to overwrite the existing file?";
  gatekin::test::TempFolder m_SeedWithMacros;
  CFileUploader* m_view = nullptr;
};

// Empty pieces vanish wherever they stand, while blanks stay: " a , b" gives " a " and " b".
TEST_F(FileUploader, SplitFileListDropsEmptyPieces) {
  const struct {
    const char* text;
    std::vector<wxString> paths;
  } cases[] = {
      {"a,,b,", {"a", "b"}}, {",a", {"a"}}, {"", {}}, {",,,", {}}, {" a , b", {" a ", " b"}}, {"one", {"one"}},
  };
  for (const auto& c : cases) {
    wxArrayString list;
    // An entry from before, to show that the list is emptied and not added to.
    list.Add("left over");
    CFileUploaderPresenter::SplitFileList(c.text, list);
    EXPECT_EQ(std::vector<wxString>(list.begin(), list.end()), c.paths) << c.text;
  }
}

TEST_F(FileUploader, YesToAllAtTheSecondConflictSendsTheRestUnasked) {
  // sRGB.icc, AdobeRGB1998.icc and Basic.bct are on the server already.
  const std::vector<std::string> files = {LocalFile("New.icc"), LocalFile("sRGB.icc"), LocalFile("AdobeRGB1998.icc"),
                                          LocalFile("basic.BCT"), LocalFile("Fresh.3cc")};
  Type(m_view->GetStandardFilesField(), Join(files));
  EXPECT_TRUE(m_view->GetUploadButton()->IsEnabled());
  // New.icc has no conflict. sRGB.icc takes the first answer, yes; AdobeRGB1998.icc takes yes to
  // all, so basic.BCT goes without a question. Two messages for three conflicts prove it.
  const auto messages = Upload({kPopupOk, kPopupAcceptAll});
  EXPECT_EQ(messages, (std::vector<wxString>{kOverwrite, kOverwrite}));
  EXPECT_EQ(m_Model->GetFileUploadStatus(), 1);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"New.icc", "sRGB.icc", "AdobeRGB1998.icc", "basic.BCT", "Fresh.3cc"}));
  EXPECT_TRUE(fs::is_regular_file(ServerFile("$(REFPROFILES)/New.icc")));
  // The kind of file decides the folder, and an extension in capitals counts as well.
  EXPECT_TRUE(fs::is_regular_file(ServerFile("$(SPOTCOLORTABLE)/basic.BCT")));
  EXPECT_TRUE(fs::is_regular_file(ServerFile("$(LIN_LAB)/Fresh.3cc")));
}

// All questions come before the first file is sent, so a no to all at the second conflict also
// holds back sRGB.icc, already agreed to, and Other.icc, which had no conflict.
TEST_F(FileUploader, NoToAllAfterYesSendsNothing) {
  Type(m_view->GetStandardFilesField(),
       Join({LocalFile("sRGB.icc"), LocalFile("Other.icc"), LocalFile("Stochastic.spt"), LocalFile("AM150.spt")}));
  const auto messages = Upload({kPopupOk, kPopupRejectAll});
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(Puts().empty());
  // Declining one file leaves the others.
  Upload({kPopupCancel, kPopupOk, kPopupCancel});
  EXPECT_EQ(Puts(), (std::vector<std::string>{"Other.icc", "Stochastic.spt"}));
}

// One bad entry stops the whole upload: Good.icc stands first in both lists and still must not be
// sent. Gone.icc is named but never written.
TEST_F(FileUploader, MissingFilesAndUnsupportedKindsStopTheUpload) {
  const struct {
    std::string field;
    const char* message;
  } cases[] = {
      {Join({LocalFile("Good.icc"), m_Local.Path() + "/Gone.icc"}), "One or more files are missing."},
      {Join({LocalFile("Good.icc"), LocalFile("notes.txt")}), "One or more files are not of supported type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Type(m_view->GetStandardFilesField(), c.field);
    EXPECT_EQ(Upload(), (std::vector<wxString>{c.message}));
    EXPECT_TRUE(Puts().empty());
  }
}

// In profile mode a media profile can't go alone, and the calibration field accepts a single file
// although its text can hold several.
TEST_F(FileUploader, AProfileWithoutCalibrationIsRefused) {
  Choose(m_view->GetProfileModeButton());
  Type(m_view->GetMediaProfileField(), LocalFile("Media.icc", "CMYK"));
  EXPECT_EQ(Upload(), (std::vector<wxString>{"Selected profile is invalid"}));
  EXPECT_TRUE(Puts().empty());
  // Two calibrations are one too many.
  Type(m_view->GetCalibrationField(), Join({LocalFile("a.epl"), LocalFile("b.epl")}));
  EXPECT_EQ(Upload(), (std::vector<wxString>{"Choose one file only."}));
  EXPECT_TRUE(Puts().empty());
}

// A calibration alone is enough, while a media profile goes along with one. When both are sent,
// the profile goes first.
TEST_F(FileUploader, ProfileAndCalibrationGoIntoMyProfiles) {
  Choose(m_view->GetProfileModeButton());
  EXPECT_FALSE(m_view->GetStandardFilesField()->IsShownOnScreen());
  Type(m_view->GetCalibrationField(), LocalFile("printer.epl"));
  EXPECT_TRUE(m_view->GetUploadButton()->IsEnabled());
  EXPECT_TRUE(Upload().empty());
  EXPECT_EQ(m_Model->GetFileUploadStatus(), 1);
  EXPECT_TRUE(fs::is_regular_file(ServerFile("$(PAPERPROFILES)/My Profiles/printer.epl")));

  // A media profile of a reference profile's name is asked about; declined, only the
  // calibration goes.
  m_Sim.Server().clearRecords();
  Type(m_view->GetMediaProfileField(), LocalFile("ISOcoated_v2.icc", "CMYK"));
  const auto messages = Upload({kPopupCancel});
  // The single message shows that the question concerns the profile's name. printer.epl, on the
  // server since the first upload, is replaced without being asked about.
  EXPECT_EQ(messages, (std::vector<wxString>{wxString("ISOcoated_v2.icc : ") + kOverwrite}));
  EXPECT_EQ(Puts(), (std::vector<std::string>{"printer.epl"}));
  m_Sim.Server().clearRecords();
  Type(m_view->GetMediaProfileField(), LocalFile("Glossy.icc", "CMYK"));
  EXPECT_TRUE(Upload().empty());
  EXPECT_EQ(Puts(), (std::vector<std::string>{"Glossy.icc", "printer.epl"}));
  EXPECT_TRUE(fs::is_regular_file(ServerFile("$(PAPERPROFILES)/My Profiles/Glossy.icc")));
}

TEST_F(FileUploader, ANewProfileIsListedAndASecondUploadAsks) {
  Type(m_view->GetStandardFilesField(), LocalFile("Screen.icc", "RGB "));
  EXPECT_TRUE(Upload().empty());
  // The model's list is brought up to date some time after the upload has ended, so the second
  // upload starts only once the new entry is there.
  ASSERT_TRUE(WaitUntil([&] {
    for (const wxString& entry : m_Model->GetRGBReferenceProfileList())
      if (entry.EndsWith("/Screen.icc")) return true;
    return false;
  }));
  m_Sim.Server().clearRecords();
  // The field still holds the same file; now its name is taken and the declined question must stop
  // it.
  EXPECT_EQ(Upload({kPopupCancel}), (std::vector<wxString>{kOverwrite}));
  EXPECT_TRUE(Puts().empty());
}

// Browsing fills the field by code, so the presenter must not take the text for one typed by the
// user. It must also remember the folder for the next browse.
TEST_F(FileUploader, BrowsingWritesTheChosenPathsWithoutMarkingTheField) {
  const std::vector<std::string> files = {LocalFile("One.icc"), LocalFile("Two.bct"), LocalFile("Three.spt")};
  wxString startedIn;
  {
    uitest::ModalAnswer answer([&](wxDialog& shown) {
      auto& dialog = dynamic_cast<wxFileDialog&>(shown);
      startedIn = dialog.GetDirectory();
      // Several files can't be chosen through wxFileDialog's SetPath, so the test works on the GTK
      // chooser beneath it.
      GtkFileChooser* const chooser = GTK_FILE_CHOOSER(dialog.m_widget);
      EXPECT_TRUE(gtk_file_chooser_get_select_multiple(chooser));
      // Shown, so that the chooser loads the folder and keeps a selection of several files.
      dialog.Show();
      gtk_file_chooser_set_current_folder(chooser, m_Local.Path().c_str());
      uitest::PumpFor(500);
      // The folder holds just the three files.
      uitest::PumpUntil([&] {
        // The chooser loads its folder in the background, and a selection made too early finds no
        // files. Selecting is therefore repeated until all three paths are reported.
        gtk_file_chooser_select_all(chooser);
        wxArrayString paths;
        dialog.GetPaths(paths);
        return paths.size() == files.size();
      });
      dialog.Hide();
      return static_cast<int>(wxID_OK);
    });
    uitest::SendButtonClick(m_view->GetBrowseButton(U::kBrowseStandardFilesId));
  }
  EXPECT_EQ(startedIn, wxGetHomeDir() + "/Desktop");
  wxArrayString shown;
  CFileUploaderPresenter::SplitFileList(m_view->GetStandardFiles(), shown);
  EXPECT_EQ(shown.size(), 3u) << m_view->GetStandardFiles();
  EXPECT_EQ(m_view->GetStandardFiles().Freq(','), 2u);
  EXPECT_FALSE(m_view->GetPresenter()->IsStandardEdited());
  EXPECT_EQ(m_view->GetPresenter()->GetLastFolder(), wxString::FromUTF8(m_Local.Path()));
  EXPECT_TRUE(m_view->GetUploadButton()->IsEnabled());
  Upload();
  auto puts = Puts();
  // The order in which the chooser returns the files is not fixed, so the names are compared
  // sorted.
  std::sort(puts.begin(), puts.end());
  EXPECT_EQ(puts, (std::vector<std::string>{"One.icc", "Three.spt", "Two.bct"}));

  // The next browse starts in that folder; a cancel changes nothing.
  {
    uitest::ModalAnswer cancel([&](wxDialog& shown) {
      startedIn = dynamic_cast<wxFileDialog&>(shown).GetDirectory();
      return static_cast<int>(wxID_CANCEL);
    });
    uitest::SendButtonClick(m_view->GetBrowseButton(U::kBrowseCalibrationId));
  }
  // The calibration button opens where the standard files were picked, so the remembered folder is
  // shared between the browse buttons.
  EXPECT_EQ(startedIn, wxString::FromUTF8(m_Local.Path()));
  EXPECT_TRUE(m_view->GetCalibration().empty());
}

// Pictures both modes and checks in each that the Upload button, the lowest control tested, ends
// within the view's height.
TEST_F(FileUploader, FileUploaderScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // Built again, with the labels as a user sees them.
  m_view->Destroy();
  m_view = new CFileUploader(m_frame->Panel(), m_Model.get());
  Fill(m_view);
  Type(m_view->GetStandardFilesField(), Join({LocalFile("One.icc"), LocalFile("Two.bct")}));
  uitest::Pump();
  EXPECT_LE(m_view->GetUploadButton()->GetRect().GetBottom(), m_view->GetClientSize().y);
  Capture(m_frame->Frame(), "FileUploaderStandardScreenshot");
  Choose(m_view->GetProfileModeButton());
  Type(m_view->GetCalibrationField(), LocalFile("printer.epl"));
  uitest::Pump();
  EXPECT_LE(m_view->GetUploadButton()->GetRect().GetBottom(), m_view->GetClientSize().y);
  Capture(m_frame->Frame(), "FileUploaderProfileScreenshot");
}

}  // namespace
}  // namespace serverviews_test
