// The server information view on the simulated server: JDF start and stop, the pending
// changes and their buttons, the restart icons, print previews, the monitor profile check
// and the RTL number reset.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/hyperlink.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CustomControl/FlatButton.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "ServerInfo/DiskInfoDisplays.h"
#include "ServerInfo/FileChoosers.h"
#include "ServerInfo/ServerInfo.h"
#include "ServerInfo/ServerInfoPresenter.h"
#include "ServerControl.h"
#include "ServerViewFixture.h"

namespace serverviews_test {
namespace {

namespace fs = std::filesystem;
using dravix::KeyValue;
using dravix::TicketValue;

// Drives the server information view through its own controls while it is bound to a model that
// talks to the simulated server. A test first puts keys or feature ids on the server, then calls
// Open, which starts the model, makes the view by class name and builds it on that model. Actions
// go in as button clicks or hand-made wx events. Results are read from the controls, from m_Model
// and from the keys and commands the server holds, so a test can tell a pending change from a sent
// one. State that arrives from the server needs pumping before it can be checked.
class ServerInformation : public ServerViewFixture {
 protected:
  void SetUp() override {
    ServerViewFixture::SetUp();
    // The last text is compared word for word in MonitorProfileMustBeAnRGBProfile, so the two
    // change together.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kServerInfo", "Server Info & Configuration"}, {"kServerName", "Server name"},
             {"kServerVersion", "Server version"}, {"kMemory", "Memory"}, {"kDisks", "Disks"},
             {"kUsedSpace", "Used"}, {"kFreeSpace", "Free"}, {"kServerConfiguration", "Configuration"},
             {"kPrintPreview", "Print preview"}, {"kPreviewSize", "Preview size"}, {"kBrowse", "Browse..."},
             {"kInformation", "Information"}, {"kWarning", "Warning"}, {"Cancel", "Cancel"},
             {"K_monitorprofileError", "The monitor profile must be an RGB profile."}})
      Translate(key, text);
  }
  // Pass false when the test has already called StartModel and changed the model before any view
  // exists. The view is made through the wxWidgets class table, where an unknown class name gives
  // null, so the pointer is checked before Build uses it.
  void Open(bool startModel = true) {
    if (startModel) StartModel();
    wxWindow* const host = Host(wxSize(620, 900));
    m_view = wxDynamicCast(wxCreateDynamicObject("CServerInfo"), CServerInfo);
    ASSERT_NE(m_view, nullptr);
    ASSERT_TRUE(m_view->Build(host, m_Model.get()));
    Fill(m_view);
  }
  // In these tests the id picks the ticket that holds the key: JDF/Enabled is under 0, the preview
  // settings are under 1.
  void SetServerNumber(int id, const char* key, double value) {
    Server().setKey(0, id, KeyValue::scalar(key, TicketValue::number(value)));
  }
  // All ids go into one list key as separate number elements, so a call states the whole set of
  // features. The tests call it before Open, because the view decides what to show from the
  // features it finds.
  void SupportFeatures(std::vector<int> ids) {
    KeyValue list{"Feature/ID", true, true, {}};
    for (const int id : ids) list.elements.push_back(TicketValue::number(id));
    Server().setKey(13, 2, list);
  }
  // SetStringSelection changes the selection without sending an event, so the view would not hear
  // of it. The event is therefore built by hand with the new index and sent to the control, as a
  // user's choice would be.
  static void Pick(wxChoice* choice, const wxString& text) {
    choice->SetStringSelection(text);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(choice->GetSelection());
    choice->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  // The buttons get their state from update-UI events, which normally come in idle time. Forcing
  // them here makes the answer current. OK and Cancel must agree, so one bool can stand for both.
  bool ButtonsEnabled() {
    m_view->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_EQ(m_view->GetOkButton()->IsEnabled(), m_view->GetCancelButton()->IsEnabled());
    return m_view->GetOkButton()->IsEnabled();
  }
  wxString JDFStatus() const { return m_view->GetJDFStatusText()->GetLabel(); }
  wxString JDFAction() const { return m_view->GetJDFStartStopButton()->GetLabel(); }
  // A file whose first bytes are the given header.
  std::string LocalFile(const char* name, const std::string& bytes) {
    const std::string path = m_Local.Path() + "/" + name;
    // Binary mode keeps a line feed byte as it is on every platform. The temporary stream closes
    // at the end of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Builds the 128-byte header of an ICC profile with just two fields filled: the colour space at
  // byte 16 and the signature "acsp" at byte 36. The space must have four characters, hence the
  // blank in "RGB "; three would leave a header of 127 bytes.
  static std::string ProfileHeader(const char* space) {
    std::string header(128, '\0');
    header.replace(16, 4, space);
    header.replace(36, 4, "acsp");
    return header;
  }
  // Chooses the file in the monitor-profile chooser; returns the messages shown.
  std::vector<wxString> ChooseMonitorProfile(const std::string& path) {
    std::vector<wxString> messages;
    const wxString chosen = wxString::FromUTF8(path);
    // The same answer serves both dialogs that one click can open: the file dialog first, then a
    // popup if the file is refused. An empty result therefore means that no popup appeared.
    uitest::ModalAnswer answer([&](wxDialog& shown) {
      if (auto* const popup = dynamic_cast<CInfoPopup*>(&shown)) {
        messages.push_back(popup->GetMessage()->GetLabel());
        return kPopupOk;
      }
      auto& files = dynamic_cast<wxFileDialog&>(shown);
      files.SetPath(chosen);
      // Waits until the dialog reports the new path, since answering OK earlier could hand the
      // chooser an older one.
      uitest::PumpUntil([&] { return files.GetPath() == chosen; });
      // Both returns of the lambda must have the same type, so the wx id is turned into an int.
      return static_cast<int>(wxID_OK);
    });
    uitest::SendButtonClick(m_view->GetMonitorProfileCtrl()->GetBrowseButton());
    return messages;
  }
  void ClickResetLink() {
    wxHyperlinkEvent event(m_view->GetResetRTLLink(), m_view->GetResetRTLLink()->GetId(), wxEmptyString);
    m_view->GetResetRTLLink()->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }

  CServerInfo* m_view = nullptr;
};

// The view stays open while the server's state changes, so the labels have to follow without a
// reload. State 4 blanks both of them, and the final 0 shows that they come back afterwards.
TEST_F(ServerInformation, JDFStateGivesStatusAndAction) {
  Open();
  const struct {
    int state;
    const char* status;
    const char* action;
  } cases[] = {{0, "Stopped", "Start"}, {1, "Stopping", "Stop"}, {2, "Starting", "Start"},
               {3, "Started", "Stop"}, {4, "", ""}, {0, "Stopped", "Start"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    SetServerNumber(0, "JDF/Enabled", c.state);
    // Waits for the model and the label together, because the button's text is read straight after
    // without another wait.
    EXPECT_TRUE(uitest::PumpUntil([&] { return m_Model->GetJDFEnabled() == c.state && JDFStatus() == c.status; }));
    EXPECT_EQ(JDFAction(), c.action);
  }
}

TEST_F(ServerInformation, StartOnAStoppedServerShowsStartingThenStarted) {
  SetServerNumber(0, "JDF/Enabled", 0);
  Open();
  ASSERT_EQ(JDFStatus(), "Stopped");
  std::vector<wxString> seen{JDFStatus()};
  uitest::SendButtonClick(m_view->GetJDFStartStopButton());
  // Each status is noted when it differs from the last one noted. This catches the passing
  // "Starting", which a check of the final state alone would miss.
  EXPECT_TRUE(uitest::PumpUntil([&] {
    if (JDFStatus() != seen.back()) seen.push_back(JDFStatus());
    return JDFStatus() == "Started";
  }));
  EXPECT_EQ(seen, (std::vector<wxString>{"Stopped", "Starting", "Started"}));
  EXPECT_EQ(JDFAction(), "Stop");
  const auto sent = Commands("remote.system.jdfconnection");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(WordAt(sent[0].request, 2), 2);
  // 3 is the state shown as "Started" in the table of the test above.
  EXPECT_EQ(ServerValue(0, 0, "JDF/Enabled"), "3");
  // And back.
  uitest::SendButtonClick(m_view->GetJDFStartStopButton());
  EXPECT_TRUE(uitest::PumpUntil([&] { return JDFStatus() == "Stopped"; }));
  EXPECT_EQ(ServerValue(0, 0, "JDF/Enabled"), "0");
}

// OK sends each changed system key to the server, read back from the server's own ticket;
// Cancel drops a change unsent and reloads the view.
TEST_F(ServerInformation, OkSendsTheSystemKeysAndCancelDropsThem) {
  Open();
  EXPECT_FALSE(ButtonsEnabled());
  const struct {
    wxCheckBox* box;
    const char* key;
  } boxes[] = {{m_view->GetPantonePlusBox(), "System/UsePANTONE_PLUSSpotColorTable"},
               {m_view->GetColorVerifierBox(), "System/UseColorVerifier"},
               {m_view->GetFaceDetectionBox(), "System/FaceDetection/Active"},
               {m_view->GetPrintPreviewBox(), "System/PrintPreview/Active"}};
  // Each box is flipped from whatever it shows, so the test does not depend on the server's
  // starting values. A box that is off gives on = true and an expected "double 1"; ServerKey
  // returns the type along with the value.
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.key);
    const bool on = !b.box->GetValue();
    const std::string sent = on ? "double 1" : "double 0";
    // Read before the box is touched, so the check ahead of OK can prove that ticking alone writes
    // nothing.
    const std::string before = ServerKey(Server(), 0, 0, b.key);
    Check(b.box, on);
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_EQ(ServerKey(Server(), 0, 0, b.key), before) << "not before OK";
    uitest::SendButtonClick(m_view->GetOkButton());
    EXPECT_EQ(ServerKey(Server(), 0, 0, b.key), sent);
    EXPECT_FALSE(ButtonsEnabled());
    EXPECT_EQ(b.box->GetValue(), on);
  }

  Check(m_view->GetUpdateNotificationBox(), !m_view->GetUpdateNotificationBox()->GetValue());
  // Read after the tick, so this is the pending value, not the server's. After Cancel the box must
  // differ from it.
  const bool stored = m_Model->GetUpdateNotificationStatus();
  const std::string onServer = ServerKey(Server(), 0, 0, "System/UpdateNotification/Status");
  EXPECT_TRUE(ButtonsEnabled());
  // The loop above has already written four keys. Without clearing, the check for no writes would
  // find those.
  m_Sim.Server().clearRecords();
  uitest::SendButtonClick(m_view->GetCancelButton());
  EXPECT_FALSE(ButtonsEnabled());
  EXPECT_NE(m_view->GetUpdateNotificationBox()->GetValue(), stored);
  EXPECT_EQ(m_view->GetUpdateNotificationBox()->GetValue(), m_Model->GetUpdateNotificationStatus());
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::Write).empty()) << "nothing sent";
  EXPECT_EQ(ServerKey(Server(), 0, 0, "System/UpdateNotification/Status"), onServer);
}

// OK while the server does not answer: the change stays, the user is told, OK and Cancel stay
// enabled; once the server answers again the next OK sends it.
TEST_F(ServerInformation, OkWithTheServerStoppedKeepsTheChangeAndSaysSo) {
  // The message expected below is not among the texts given in SetUp, so the delivered English
  // texts must be loaded first.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  const char* const key = "System/UsePANTONE_PLUSSpotColorTable";
  const bool on = !m_view->GetPantonePlusBox()->GetValue();
  const std::string sent = on ? "double 1" : "double 0";
  Check(m_view->GetPantonePlusBox(), on);
  std::vector<wxString> messages;
  // This answer stays in place to the end of the test, so it would also record a popup from the
  // second OK. The dialog is shown just long enough for the picture.
  const uitest::ModalAnswer answer([&](wxDialog& shown) {
    messages.push_back(dynamic_cast<CInfoPopup&>(shown).GetMessage()->GetLabel());
    shown.Show();
    Capture(&shown, "ServerInfoNotSavedScreenshot");
    shown.Hide();
    return kPopupOk;
  });
  // Stopped after the tick, so that the change is already pending when OK tries to send it.
  Server().stop();
  uitest::SendButtonClick(m_view->GetOkButton());
  EXPECT_EQ(messages, std::vector<wxString>{"The changes could not be saved on the server. They are kept: save them "
                                            "again when the server answers."});
  EXPECT_TRUE(ButtonsEnabled());
  EXPECT_EQ(m_view->GetPantonePlusBox()->GetValue(), on);

  StartServerAgain();
  // The server's return alone must not send the change; it takes the next OK.
  EXPECT_NE(ServerKey(Server(), 0, 0, key), sent);
  uitest::SendButtonClick(m_view->GetOkButton());
  EXPECT_EQ(messages.size(), 1u) << "no second message";
  EXPECT_EQ(ServerKey(Server(), 0, 0, key), sent);
  EXPECT_FALSE(ButtonsEnabled());
}

TEST_F(ServerInformation, OpeningTheViewKeepsPendingChanges) {
  StartModel();
  // The starting value has to be true, otherwise setting false would not make a pending change.
  ASSERT_TRUE(m_Model->IsColorVerifierUsed());
  m_Model->SetColorVerifierUsed(false);
  // The model is already running and holds the change, so it must not be started again. The box
  // has to show the pending false, and Cancel brings back the server's true.
  Open(false);
  EXPECT_TRUE(ButtonsEnabled());
  EXPECT_FALSE(m_view->GetColorVerifierBox()->GetValue());
  uitest::SendButtonClick(m_view->GetCancelButton());
  EXPECT_TRUE(m_Model->IsColorVerifierUsed());
  EXPECT_FALSE(ButtonsEnabled());
}

// The simulated server runs 1 PDF engine and 2 PostScript engines. A choice reaches the model at
// once, before OK, and the icon compares it with the running count: 3 against 1 shows it, 1
// against 1 hides it. Cancel returns the PostScript choice from 4 to 2 and so hides that icon too.
TEST_F(ServerInformation, RestartIconShowsWhileTheRequestedCountDiffers) {
  Open();
  EXPECT_EQ(m_view->GetSelectedPDFEngines(), 1);
  EXPECT_FALSE(m_view->GetPDFRestartIcon()->IsShown());
  Pick(m_view->GetPDFEnginesChoice(), "3");
  EXPECT_TRUE(m_view->GetPDFRestartIcon()->IsShown());
  EXPECT_EQ(m_view->GetPDFRestartIcon()->GetToolTipText(), "Please restart server to apply changes.");
  EXPECT_EQ(m_Model->GetRequestedAPPEInstances(), 3);
  Pick(m_view->GetPDFEnginesChoice(), "1");
  EXPECT_FALSE(m_view->GetPDFRestartIcon()->IsShown()) << "equal to the running count";
  Pick(m_view->GetPostScriptEnginesChoice(), "4");
  EXPECT_TRUE(m_view->GetPostScriptRestartIcon()->IsShown());
  uitest::SendButtonClick(m_view->GetCancelButton());
  EXPECT_FALSE(m_view->GetPostScriptRestartIcon()->IsShown());
  EXPECT_EQ(m_view->GetSelectedPostScriptEngines(), 2);
}

TEST_F(ServerInformation, StoredPreviewValuesAreShown) {
  // The fraction is cut off, not rounded: 150.9 is shown as 150. Mode 0 means preview by
  // resolution, which leaves the quality choice disabled.
  SetServerNumber(1, "System/PreviewResolution", 150.9);
  SetServerNumber(1, "System/PreviewMode", 0);
  Open();
  EXPECT_EQ(m_view->GetPreviewResolutionCtrl()->GetValue(), 150);
  EXPECT_TRUE(m_view->IsPreviewByResolution());
  EXPECT_TRUE(m_view->GetPreviewResolutionCtrl()->IsEnabled());
  EXPECT_FALSE(m_view->GetPreviewQualityChoice()->IsEnabled());
  // Switching to quality writes mode 1 (true).
  m_view->GetPreviewByQualityButton()->SetValue(true);
  // SetValue on a radio button sends no event, so the one a click would cause is made here.
  wxCommandEvent event(wxEVT_RADIOBUTTON, CServerInfo::kPreviewByQualityId);
  event.SetEventObject(m_view->GetPreviewByQualityButton());
  m_view->GetPreviewByQualityButton()->GetEventHandler()->ProcessEvent(event);
  EXPECT_EQ(m_Model->GetPreviewMode(), 1);
  EXPECT_FALSE(m_view->GetPreviewResolutionCtrl()->IsEnabled());
  EXPECT_TRUE(m_view->GetPreviewQualityChoice()->IsEnabled());
}

class PrintPreview : public ServerInformation, public ::testing::WithParamInterface<bool> {};

TEST_P(PrintPreview, OfferedOnlyWithFeature16) {
  const bool supported = GetParam();
  SupportFeatures(supported ? std::vector<int>{1, 16} : std::vector<int>{1, 2, 5});
  // The key is on in both runs. An empty box in the unsupported run therefore comes from the
  // missing feature, not from the stored value.
  Server().setKey(0, 0, KeyValue::scalar("System/PrintPreview/Active", TicketValue::number(1)));
  Open();
  EXPECT_EQ(m_view->GetPrintPreviewBox()->IsShown(), supported);
  EXPECT_EQ(m_view->GetPrintPreviewCompanion()->IsShown(), supported);
  EXPECT_EQ(m_view->GetPrintPreviewBox()->GetValue(), supported) << "the value is set only when supported";
}

INSTANTIATE_TEST_SUITE_P(Feature16, PrintPreview, ::testing::Bool());

TEST_F(ServerInformation, MonitorProfileMustBeAnRGBProfile) {
  Open();
  const std::string rgb = LocalFile("screen.icc", ProfileHeader("RGB "));
  // A valid profile goes in first, so that the refused files below have a stored path they must
  // leave unchanged.
  EXPECT_TRUE(ChooseMonitorProfile(rgb).empty());
  EXPECT_EQ(m_Model->GetMonitorProfile(), wxString::FromUTF8(rgb));
  // The field shows the bare file name; the full path is kept in its tooltip.
  EXPECT_EQ(m_view->GetMonitorProfileCtrl()->GetPath(), "screen.icc");
  EXPECT_EQ(m_view->GetMonitorProfileCtrl()->GetTextField()->GetToolTipText(), wxString::FromUTF8(rgb));

  // Each file fails for its own reason. The CMYK header is well formed but has the wrong colour
  // space. The last one has the right length, 16 + 4 + 108 = 128 bytes, and "RGB " at byte 16, but
  // no "acsp" at byte 36.
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {{"text.icc", "RGB profile\nnot really\n"},
                 {"empty.icc", ""},
                 {"cmyk.icc", ProfileHeader("CMYK")},
                 {"noprofile.icc", std::string(16, 'x') + "RGB " + std::string(108, 'x')}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const std::vector<wxString> messages = ChooseMonitorProfile(LocalFile(c.name, c.bytes));
    EXPECT_EQ(messages, (std::vector<wxString>{"The monitor profile must be an RGB profile."}));
    EXPECT_EQ(m_Model->GetMonitorProfile(), wxString::FromUTF8(rgb));
    EXPECT_EQ(m_view->GetMonitorProfileCtrl()->GetPath(), "screen.icc");
    EXPECT_EQ(m_view->GetMonitorProfileCtrl()->GetTextField()->GetToolTipText(), wxString::FromUTF8(rgb));
  }
  // A header whose size bytes hold a line feed is still a profile.
  std::string withLineFeed = ProfileHeader("RGB ");
  // Byte 3 is the last of the four size bytes. Reading the header as a line of text would stop
  // there, well before the colour space at byte 16.
  withLineFeed[3] = '\n';
  EXPECT_TRUE(CServerInfoPresenter::IsRGBProfile(wxString::FromUTF8(LocalFile("lf.icc", withLineFeed))));
  // A file that cannot be opened counts as no profile.
  EXPECT_FALSE(CServerInfoPresenter::IsRGBProfile(wxString::FromUTF8(m_Local.Path() + "/missing.icc")));
}

TEST_F(ServerInformation, RTLNumberIsResetOnlyAfterOk) {
  Open();
  {
    // The count proves that the question was asked, so the missing command below is due to the
    // Cancel answer. The block ends this answer before the next one is set up.
    uitest::ModalAnswer cancel(kPopupCancel);
    ClickResetLink();
    EXPECT_EQ(cancel.Count(), 1);
  }
  EXPECT_TRUE(Commands("remote.system.resetrtlnumber").empty());
  EXPECT_FALSE(m_Log.Has("CServerInfoPresenter::OnResetRTLNumber():: Resetting RTL Numbers", 4));
  wxString message;
  {
    uitest::ModalAnswer ok([&](wxDialog& shown) {
      message = dynamic_cast<CInfoPopup&>(shown).GetMessage()->GetLabel();
      return kPopupOk;
    });
    ClickResetLink();
  }
  EXPECT_EQ(message, "Are you sure you want to reset Unique RTL number?");
  EXPECT_EQ(Commands("remote.system.resetrtlnumber").size(), 1u);
  EXPECT_TRUE(m_Log.Has("CServerInfoPresenter::OnResetRTLNumber():: Resetting RTL Numbers", 4));
}

TEST_F(ServerInformation, ServerInfoScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SupportFeatures({1, 16});
  Open();
  // 2 differs from the running count of 1, so the restart icon is visible. With the print preview
  // row shown as well, the edge checks below test a fuller layout.
  Pick(m_view->GetPDFEnginesChoice(), "2");
  uitest::Pump();
  EXPECT_TRUE(m_view->GetPrintPreviewBox()->IsShown());
  EXPECT_LE(m_view->GetPDFRestartIcon()->GetRect().GetRight(), m_view->GetClientSize().x);
  EXPECT_LE(m_view->GetOkButton()->GetRect().GetBottom(), m_view->GetClientSize().y);
  Capture(m_frame->Frame(), "ServerInfoScreenshot");
}

}  // namespace
}  // namespace serverviews_test
