/*
 * Sets up a model server with presets and logos and drives the footer dialog against it as a user
 * would. SetUp seeds the tickets and image files before a test calls Open, which logs in on first
 * use and shows the dialog. The helpers then change controls by sending the events a real click
 * would send, and the pending queries tell which keys the dialog has noted as changed. TearDown
 * closes the dialog before the frame that is its parent.
 */
#include "FooterDialogFixture.h"

#include <cstdlib>
#include <filesystem>

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "Adapter/TicketUpdateList.h"
#include "HelperClass/DataFolders.h"
#include "Localization/ProgramFolder.h"
#include "Login/LoginApp.h"

namespace footer_test {

namespace fs = std::filesystem;

// Runs once for the whole suite. The environment variable is set before the common services start,
// so that they already find the test's root.
void FooterDialogFixture::SetUpTestSuite() {
  // The local logo folder lies below a machine root of the test's own.
  std::string pattern = (fs::temp_directory_path() / "vt-footer-XXXXXX").string();
  // mkdtemp replaces the X's in the string's own buffer, so afterwards pattern holds the real
  // folder name.
  ASSERT_TRUE(mkdtemp(pattern.data()));
  setenv("VELTROPE_PLATFORM_ROOT", pattern.c_str(), 1);
  InitializeCommonServices(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
}

void FooterDialogFixture::SetUp() {
  ModelFixture::SetUp();
  // A registered JPEG handler is the sign that the image handlers were loaded by an earlier test.
  // They are needed by WriteImage below.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxInitAllImageHandlers();
  // The dialog compares entries with translated texts such as "kNone" and the two placeholders, so
  // these need known values that a test can also choose by.
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"kNone", "None"},
           {"kNoPresetSelected", "No preset selected"},
           {"kTilingNoPresetsAvailable", "No presets available"},
           {"TicketLine", "Ticket line"},
           {"Preset:", "Preset:"},
           {"kFileName", "File name"},
           {"kFileFormat", "File format"},
           {"kJobID", "Job ID"},
           {"kDateAndTimeOfPrint", "Date and time of print"},
           {"kICCProfileNames", "ICC profile names"},
           {"kRenderingIntents", "Rendering intents"},
           {"kVisualCorrection", "Visual correction"},
           {"kLab3CC", "Lab correction"},
           {"kSpotColor3CC", "Spot colour correction"},
           {"kColorAdjustment", "Colour adjustment"},
           {"kVPC", "Visual print correction"},
           {"kSPT", "Screening"},
           {"kCleanColor", "Clean colour"},
           {"kPrinterName", "Printer name"},
           {"kScaling", "Scaling"},
           {"kfullRipResolution", "RIP resolution"},
           {"kfinalRunCharacter", "Final run"},
           {"kSystemDesignation", "System"},
           {"kClientSpotColorTable", "Spot colour table"},
           {"kSpotColorNames", "Spot colour names"},
           {"k_Client_Copies", "Copies"},
           {"kUserdefinedText", "User-defined text"},
           {"K_Client_Visual_Assessment", "Visual assessment"},
           {"kOk", "OK"},
           {"kReset", "Reset"},
           {"kDelete", "Delete"},
           {"kUploading", "Uploading"}})
    Translate(key, text);
  SeedPresets();
  SeedLogos();
}

void FooterDialogFixture::TearDown() {
  Close();
  m_frame.reset();
  // Lets the frame's outstanding events run before the files and the model go away.
  uitest::Pump();
  std::error_code ignored;
  // The error code overload is used so that a folder that was never created does not throw.
  fs::remove_all(GetLogosFolder().ToStdString(), ignored);
  ModelFixture::TearDown();
}

// The two presets differ in name, comment and the JobID switch, 1 against 0, so a test can tell
// which one was loaded. Their logo is the same.
void FooterDialogFixture::SeedPresets() {
  const struct {
    int id;
    const char* name;
    int jobId;
  } presets[] = {{kSmallPreset, "Small label", 1}, {kLargePreset, "Large label", 0}};
  for (const auto& p : presets) {
    SetInt(TT_JOBTICKETPRESET, p.id, "Edit/JobTicket/PresetId", p.id);
    SetText(TT_JOBTICKETPRESET, p.id, "Edit/JobTicket/PresetName", p.name);
    SetInt(TT_JOBTICKETPRESET, p.id, "Footer/Show/JobID", p.jobId);
    SetText(TT_JOBTICKETPRESET, p.id, "Logo/LogoFile", "$(LOGO)/Brand.jpg");
    SetText(TT_JOBTICKETPRESET, p.id, "Footer/UserDefComment", std::string(p.name) + " comment");
  }
}

// Draws a rectangle of half the size in the middle of a plain background: for 200 by 100 it starts
// at 50, 25 and measures 100 by 50. SaveFile takes the format from the file extension.
void FooterDialogFixture::WriteImage(const std::string& path, int width, int height) {
  wxImage image(width, height);
  image.SetRGB(wxRect(0, 0, width, height), 200, 40, 40);
  image.SetRGB(wxRect(width / 4, height / 4, width / 2, height / 2), 30, 60, 160);
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_TRUE(image.SaveFile(path)) << path;
}

// Gives each logo a server file, a preview and a job ticket. The shapes are wide, tall and square,
// which exercises different scalings.
void FooterDialogFixture::SeedLogos() {
  const struct {
    int job;
    const char* name;
    int width;
    int height;
  } logos[] = {{kBrandJob, "Brand.jpg", 200, 100}, {kSealJob, "Seal.tif", 100, 200}, {kStampJob, "Stamp.png", 50, 50}};
  std::vector<int> ids;
  std::vector<std::string> names;
  for (const auto& logo : logos) {
    const std::string remote = std::string("$(LOGO)/") + logo.name;
    WriteImage(ServerFile(remote), logo.width, logo.height);
    fs::create_directories(fs::path(ServerFile("$(PREVIEW)/Logos/_")).parent_path());
    fs::copy_file(ServerFile(remote), ServerFile("$(PREVIEW)/Logos/" + fs::path(logo.name).stem().string() + ".jpg"));
    SetText(TT_JOB, logo.job, "Input/Filename", remote);
    SetInt(TT_JOB, logo.job, "Job/Identification/UserID", 0xFFFFFF);
    SetInt(TT_JOB, logo.job, "Job/Display/Status", 193);
    ids.push_back(logo.job);
    names.push_back(logo.name);
  }
  // Names and ticket ids are two parallel lists: the same position in both describes one logo.
  SetTexts(TT_SYSTEM, 1, "System/Logo/Name", names);
  SetNumbers<int>(TT_SYSTEM, 1, "System/Logo/TicketID", ids);
}

// Login and frame are made on the first call and reused, so m_asAdministrator has to be set before
// it. A dialog still open is closed first; the returned pointer is valid until the next Open or
// Close.
FooterJobTicket* FooterDialogFixture::Open(int type, int id, bool normal) {
  if (!m_loggedIn) {
    if (m_asAdministrator)
      StartModelAsAdmin();
    else
      StartModel();
    CLoginApp::GetInstance()->SubscribeNotifications();  // as the driver does after its login
    m_loggedIn = true;
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(200, 100));
  }
  Close();
  m_dialog = new FooterJobTicket(type, id, normal, m_frame->Frame(), wxID_ANY, "JOB TICKET EDITOR");
  m_dialog->Show();
  uitest::Pump();
  return m_dialog;
}

void FooterDialogFixture::Close() {
  if (!m_dialog) return;
  // Destroy() defers the deletion of a top-level window, so the pointer is dropped at once and
  // Pump lets the deletion happen.
  m_dialog->Destroy();
  m_dialog = nullptr;
  uitest::Pump();
}

// SetValue changes the box without an event. The event is therefore built by hand, after the value
// is set, so that handlers see the new state.
void FooterDialogFixture::Check(int id, bool value) {
  wxCheckBox* const box = Box(id);
  box->SetValue(value);
  wxCommandEvent event(wxEVT_CHECKBOX, id);
  event.SetEventObject(box);
  event.SetInt(value ? 1 : 0);
  box->ProcessWindowEvent(event);
}

// Looks the text up with case respected and fails the test if it is missing. As in Check, the
// selection itself is silent and the event is sent separately.
void FooterDialogFixture::Choose(int choiceId, const wxString& text) {
  wxChoice* const choice = Choice(choiceId);
  const int index = choice->FindString(text, true);
  ASSERT_NE(index, wxNOT_FOUND) << text;
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choiceId);
  event.SetEventObject(choice);
  event.SetInt(index);
  event.SetString(text);
  choice->ProcessWindowEvent(event);
}

void FooterDialogFixture::Press(int id) { uitest::SendButtonClick(Button(id)); }

int FooterDialogFixture::PressOk() {
  Press(1085);
  return m_dialog->GetReturnCode();
}

bool FooterDialogFixture::IsPending(int type, int id, const std::string& key) {
  return GetTicketUpdateList()->IsKeyPending(type, id, key.c_str());
}

// The unlikely value -12345 marks a key that is not pending, so that a pending 0 can be told from
// no change.
int FooterDialogFixture::PendingInt(int type, int id, const std::string& key) {
  if (!IsPending(type, id, key)) return -12345;
  return BasePropertyAdapter().GetIntValue(type, id, key.c_str(), -12345);
}

std::string FooterDialogFixture::PendingText(int type, int id, const std::string& key) {
  if (!IsPending(type, id, key)) return "<none>";
  return BasePropertyAdapter().GetStringValue(type, id, key.c_str(), "").ToStdString();
}

}  // namespace footer_test
