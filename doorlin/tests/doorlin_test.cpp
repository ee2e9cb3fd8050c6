/*
 * Tests the login dialog through IDoorlin against a running GTK display. A test usually queues its
 * steps with whenModal and then calls Login, which blocks in the modal loop where the steps run;
 * afterwards it checks the result and the getters. The base fixture gives each test its own root
 * folder and configuration and releases the dialogs left open. Servers come from simulated
 * announcements or from a simulated server on loopback. The later fixtures watch the screen over a
 * second X connection, or type real keys under a window manager.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "dravix/DravixInterface.h"
#include "dravix/SimServer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <atomic>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/utils.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "RealInput.h"
#include "TarvoServerDiscovery/DiscoverySimulation.h"
#include "WindowManager.h"
#include "WxTestEnvironment.h"
#include "doorlin/IDoorlin.h"

namespace {

using namespace std::chrono_literals;
using testing_wx::click;
using testing_wx::pressEnter;
using testing_wx::pumpEvents;
using testing_wx::whenModal;

// These repeat the values of ControlId, which is not included here, so a changed id has to be
// changed in both places. The labels and the reason are looked up further down by their bare
// numbers, 1001, 1003, 1005 and 1007.
constexpr int kFieldsBox = 1000;
constexpr int kServerBox = 1002;
constexpr int kUserField = 1004;
constexpr int kPasswordField = 1006;
constexpr int kOk = 5100;
constexpr int kCancel = 5101;

// The prefix proves that a text went through the callback: an untranslated key would lack the
// "T:".
wxString markTranslation(wxString key) { return "T:" + key; }

// The search covers only the windows below `dialog`, so two dialogs open at once, whose controls
// share the same ids, are not mixed up.
template <typename Control>
Control& control(wxWindow& dialog, int id) {
  auto* found = dynamic_cast<Control*>(wxWindow::FindWindowById(id, &dialog));
  EXPECT_NE(found, nullptr) << "no control " << id;
  return *found;
}
wxComboBox& serverBox(wxWindow& dialog) { return control<wxComboBox>(dialog, kServerBox); }
wxTextCtrl& userField(wxWindow& dialog) { return control<wxTextCtrl>(dialog, kUserField); }
wxTextCtrl& passwordField(wxWindow& dialog) { return control<wxTextCtrl>(dialog, kPasswordField); }

// Copies the drop-down entries in list order, duplicates included, so that a test can compare them
// with a plain vector.
std::vector<wxString> listed(wxWindow& dialog) {
  std::vector<wxString> entries;
  for (const wxString& entry : serverBox(dialog).GetStrings()) entries.push_back(entry);
  return entries;
}

// The window as drawn, into captures/<name>.png beside the working folder.
void capture(wxWindow& window, const std::string& name) {
  // Twenty rounds of 5 ms give the toolkit at least 100 ms to finish layout and drawing before the
  // window is copied.
  for (int round = 0; round < 20; ++round) {
    wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
  GtkWidget* const widget = window.GetHandle();
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* const cr = cairo_create(surface);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  // Pending drawing has to reach the memory buffer before its bytes are read directly.
  cairo_surface_flush(surface);
  wxImage image(width, height);
  const unsigned char* const data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // A row may be longer than width * 4 bytes, hence the stride. RGB24 stores each pixel as a
      // 32-bit word, which on a little-endian machine lies in memory as blue, green, red and an
      // unused byte, so red is pixel[2].
      const unsigned char* const pixel = data + y * stride + x * 4;
      image.SetRGB(x, y, pixel[2], pixel[1], pixel[0]);
    }
  cairo_surface_destroy(surface);
  // Saving as PNG needs a registered handler; the check keeps a second capture from registering
  // another one.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  std::filesystem::create_directories("captures");
  image.SaveFile("captures/" + name + ".png", wxBITMAP_TYPE_PNG);
}

struct ShownMessage {
  wxString text;
  wxString caption;
  long style = 0;
  int count = 0;
};

// Answers the expected message box with OK and records what it showed.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
  // OnInvoked is const, so the record lives with the caller and is written through the pointer. It
  // has to outlive the expectation.
  explicit ExpectMessage(ShownMessage& shown) : m_shown(&shown) {}

protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    m_shown->text = dialog->GetMessage();
    m_shown->caption = dialog->GetCaption();
    m_shown->style = dialog->GetMessageDialogStyle();
    ++m_shown->count;
    return wxID_OK;
  }

private:
  ShownMessage* m_shown;
};

// Fails the test when any modal dialog is shown while it exists.
class RefuseDialogs : public wxModalDialogHook {
public:
  // Create it inside the modal steps, when the login dialog is already open; created earlier, it
  // would refuse the login dialog itself. The base class unregisters the hook on destruction,
  // which ends the refusal with the scope.
  RefuseDialogs() { Register(); }

protected:
  // Returning something other than wxID_NONE keeps the dialog from being shown and becomes its
  // answer, so the test fails without hanging.
  int Enter(wxDialog* dialog) override {
    ADD_FAILURE() << "unexpected dialog \"" << dialog->GetTitle() << "\"";
    return wxID_OK;
  }
};

// Base fixture of the dialog tests. m_open holds the dialogs that open() handed out and release()
// has not yet taken back, so each one is released once, even when a test stops early at a failed
// assertion.
class LoginDialog : public ::testing::Test {
protected:
  // A machine of its own, without configuration.
  void SetUp() override {
    // mkdtemp replaces the six X in place, so the pattern has to be a writable array and not a
    // string literal.
    char pattern[] = "/tmp/doorlinXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
    setenv("VELTROPE_PLATFORM_ROOT", m_root.c_str(), 1);
    // Only the servers a test announces or starts are found.
    writeConfiguration("[Discovery]\r\nHosts=\r\n");
  }
  void TearDown() override {
    // The order matters: the dialogs go first, then the events their release left behind are run,
    // and only then does the folder that holds their configuration disappear.
    for (IDoorlin* open : m_open) open->Release();
    pumpEvents();
    // With an error code remove_all reports a failure instead of throwing, so a leftover folder
    // does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }

  void writeConfiguration(const std::string& text) const {
    // The part below ProgramData has to match the path built by LoginSettingsFile; otherwise the
    // default password would read as empty.
    const std::filesystem::path folder =
        m_root + "/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver";
    std::filesystem::create_directories(folder);
    // Replaces the earlier file completely. The temporary stream is closed at the end of the
    // statement, so the text is on disk when the method returns.
    std::ofstream(folder / "Config.ini", std::ios::binary) << text;
  }

  // The discovery already runs when this returns: tests announce servers without calling Login
  // first. A configuration that should affect it has to be written before.
  IDoorlin* open(TranslateCallback translate = &markTranslation) {
    IDoorlin* doorlin = GetDoorlin(nullptr, translate);
    EXPECT_NE(doorlin, nullptr);
    m_open.push_back(doorlin);
    return doorlin;
  }
  void release(IDoorlin* doorlin) {
    // Taken off the list before the release, so that TearDown does not release the dialog a second
    // time.
    std::erase(m_open, doorlin);
    doorlin->Release();
  }
  // IDoorlin and wxDialog are unrelated bases of the same object, so only a dynamic_cast gets from
  // one to the other.
  static wxDialog& dialog(IDoorlin* doorlin) { return *dynamic_cast<wxDialog*>(doorlin); }

  const std::string& root() const { return m_root; }

private:
  std::string m_root;
  std::vector<IDoorlin*> m_open;
};

// Empty arguments to Login mean "use the defaults". The two cases differ only in the [Login]
// section: with the key the password is prefilled from it, without it the field stays empty, while
// server and user are the same in both.
TEST_F(LoginDialog, EmptyServerPrefillsTheDefaultsAndOkReturnsThem) {
  struct Case {
    std::string configuration;
    wxString password;
  };
  for (const Case& c :
       {Case{"[VeltropeHelper]\r\nLogLevel=3\r\n[Login]\r\nDefaultLoginPassword=factory-default\r\n",
             "factory-default"},
        Case{"[VeltropeHelper]\r\nLogLevel=3\r\n", ""}}) {
    SCOPED_TRACE(c.configuration);
    writeConfiguration(c.configuration);
    IDoorlin* doorlin = open();
    wxString shownServer, shownUser, shownPassword;
    // Queued before Login, because Login does not return until the dialog is closed. The steps
    // copy what the fields show and then click OK, which ends the modal loop; the copies are
    // checked afterwards.
    whenModal(dialog(doorlin), [&](wxDialog& dlg) {
      shownServer = serverBox(dlg).GetValue();
      shownUser = userField(dlg).GetValue();
      shownPassword = passwordField(dlg).GetValue();
      click(dlg, kOk);
    });
    EXPECT_EQ(doorlin->Login("", "", ""), 1);
    EXPECT_EQ(shownServer, "localhost");
    EXPECT_EQ(shownUser, "admin");
    EXPECT_EQ(shownPassword, c.password);
    EXPECT_EQ(doorlin->GetServer(), "localhost");
    EXPECT_EQ(doorlin->GetUser(), "admin");
    EXPECT_EQ(doorlin->GetPassword(), c.password);
    release(doorlin);
  }
}

// The password field shows "@#@#@#" instead of the password passed in. Left untouched, it makes
// GetPassword return the passed "s3cret"; after typing, the typed text is returned. The second
// Login on the same dialog shows that the first leaves nothing behind that would prevent this.
TEST_F(LoginDialog, PassedPasswordStaysBehindThePlaceholderUntilSomethingIsTyped) {
  IDoorlin* doorlin = open();
  wxString shownServer, shownUser, shownPassword;
  whenModal(dialog(doorlin), [&](wxDialog& dlg) {
    shownServer = serverBox(dlg).GetValue();
    shownUser = userField(dlg).GetValue();
    shownPassword = passwordField(dlg).GetValue();
    click(dlg, kOk);
  });
  EXPECT_EQ(doorlin->Login("rip.example", "bob", "s3cret"), 1);
  EXPECT_EQ(shownServer, "rip.example");
  EXPECT_EQ(shownUser, "bob");
  EXPECT_EQ(shownPassword, "@#@#@#");
  EXPECT_EQ(doorlin->GetPassword(), "s3cret");
  EXPECT_EQ(doorlin->GetUser(), "bob");
  EXPECT_EQ(doorlin->GetServer(), "rip.example");

  whenModal(dialog(doorlin), [&](wxDialog& dlg) {
    passwordField(dlg).SetValue("typed");
    click(dlg, kOk);
  });
  EXPECT_EQ(doorlin->Login("rip.example", "bob", "s3cret"), 1);
  EXPECT_EQ(doorlin->GetPassword(), "typed");
}

TEST_F(LoginDialog, ServerIsTakenFromTheParenthesesOfTheBoxText) {
  struct Case {
    wxString typed;
    wxString server;
  };
  IDoorlin* doorlin = open();
  for (const Case& c : {Case{"Server-A (10.1.2.3)", "10.1.2.3"}, Case{"abc (def", "def"},
                        Case{"rip01", "rip01"}, Case{"a (b) (c)", "b"},
                        Case{"x) y (10.0.0.9)", "10.0.0.9"}}) {
    SCOPED_TRACE(c.typed);
    whenModal(dialog(doorlin), [&](wxDialog& dlg) {
      serverBox(dlg).SetValue(c.typed);
      click(dlg, kOk);
    });
    EXPECT_EQ(doorlin->Login("initial", "bob", "pw"), 1);
    EXPECT_EQ(doorlin->GetServer(), c.server);
  }
}

TEST_F(LoginDialog, BlankFieldsShowTheTranslatedMessageAndKeepTheDialogOpen) {
  struct Case {
    wxString server;
    wxString user;
    wxString message;
  };
  IDoorlin* doorlin = open();
  // Spaces and tabs count as blank. The second case leaves both fields empty and expects only the
  // server message, so the server is checked before the user name.
  for (const Case& c : {Case{"   ", "bob", "T:Please provide valid server name."},
                        Case{"", "", "T:Please provide valid server name."},
                        Case{"rip", " \t ", "T:kUserNameInvalid"}}) {
    SCOPED_TRACE(c.message);
    ShownMessage shown;
    bool stayedOpen = false;
    whenModal(dialog(doorlin), [&](wxDialog& dlg) {
      serverBox(dlg).SetValue(c.server);
      userField(dlg).SetValue(c.user);
      // The message box opens inside the click, so the click returns only after ExpectMessage has
      // answered it. The modal state read next tells whether the refused OK left the login open.
      wxTEST_DIALOG(click(dlg, kOk), ExpectMessage(shown));
      stayedOpen = dlg.IsModal();
      serverBox(dlg).SetValue("rip");
      // The leading space is deliberate: the check looks for blank text but does not trim, so "
      // bob" comes back unchanged below.
      userField(dlg).SetValue(" bob");
      click(dlg, kOk);
    });
    EXPECT_EQ(doorlin->Login("initial", "someone", "pw"), 1);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.text, c.message);
    EXPECT_EQ(shown.caption, "T:Zantrel Tarvo Vururazir Driver");
    EXPECT_TRUE(shown.style & wxOK);
    EXPECT_TRUE(shown.style & wxICON_INFORMATION);
    EXPECT_EQ(doorlin->GetServer(), "rip");
    EXPECT_EQ(doorlin->GetUser(), " bob");
  }
}

// A null translate callback switches the blank-field checks off: no message appears, and the empty
// server and user are returned as they are. The password field was not touched, so the passed "pw"
// comes back.
TEST_F(LoginDialog, WithoutTranslationBlankFieldsAreAccepted) {
  IDoorlin* doorlin = open(nullptr);
  whenModal(dialog(doorlin), [&](wxDialog& dlg) {
    serverBox(dlg).SetValue("");
    userField(dlg).SetValue("");
    RefuseDialogs noMessages;
    click(dlg, kOk);
  });
  EXPECT_EQ(doorlin->Login("rip", "bob", "pw"), 1);
  EXPECT_EQ(doorlin->GetServer(), "");
  EXPECT_EQ(doorlin->GetUser(), "");
  EXPECT_EQ(doorlin->GetPassword(), "pw");
}

// Enter in the server box takes another way than OK: the blank user name, which OK would refuse,
// is accepted without a message. The address is still cut out of the text, so "abc (def" gives
// "def".
TEST_F(LoginDialog, EnterInTheServerBoxAcceptsWithoutTheChecks) {
  IDoorlin* doorlin = open();
  whenModal(dialog(doorlin), [&](wxDialog& dlg) {
    serverBox(dlg).SetValue("abc (def");
    userField(dlg).SetValue("   ");
    RefuseDialogs noMessages;
    pressEnter(dlg, kServerBox);
  });
  EXPECT_EQ(doorlin->Login("rip", "bob", "pw"), 1);
  EXPECT_EQ(doorlin->GetServer(), "def");
  EXPECT_EQ(doorlin->GetUser(), "   ");
  EXPECT_EQ(doorlin->GetPassword(), "pw");
}

TEST_F(LoginDialog, CancelAndTheCloseBoxReturnZeroAfterTheBusyWaitAndKeepTheGivenValues) {
  // The busy wait is the platform's fixed wait of 2 s, scaled down here to a tenth.
  ::setenv("VELTROPE_PLATFORM_SLEEP_SCALE", "0.1", 1);
  IDoorlin* doorlin = open();
  whenModal(dialog(doorlin), [&](wxDialog& dlg) {
    serverBox(dlg).SetValue("other");
    userField(dlg).SetValue("eve");
    passwordField(dlg).SetValue("typed");
    click(dlg, kCancel);
  });
  // The clock starts before Login because the wait happens inside it: 2 s at a scale of 0.1 make
  // the 200 ms demanded below. Only a lower bound is checked, so a slow machine cannot fail it.
  auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(doorlin->Login("rip", "bob", "pw"), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - begin, 200ms);
  // The edits made before Cancel are dropped; the getters return what was passed to Login.
  EXPECT_EQ(doorlin->GetServer(), "rip");
  EXPECT_EQ(doorlin->GetUser(), "bob");
  EXPECT_EQ(doorlin->GetPassword(), "pw");

  whenModal(dialog(doorlin), [&](wxDialog& dlg) {
    userField(dlg).SetValue("eve");
    dlg.Close();
  });
  begin = std::chrono::steady_clock::now();
  EXPECT_EQ(doorlin->Login("", "", ""), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - begin, 200ms);
  // With empty arguments the given values are the defaults, so the typed "eve" gives way to
  // "admin".
  EXPECT_EQ(doorlin->GetServer(), "localhost");
  EXPECT_EQ(doorlin->GetUser(), "admin");
  ::unsetenv("VELTROPE_PLATFORM_SLEEP_SCALE");
}

TEST_F(LoginDialog, SetTextsReplacesTitleAndLabelsAsGiven) {
  IDoorlin* doorlin = open();
  wxDialog& dlg = dialog(doorlin);
  EXPECT_EQ(dlg.GetTitle(), "Login..");
  EXPECT_EQ(control<wxStaticText>(dlg, 1001).GetLabel(), "Server Name /IP address");
  EXPECT_EQ(control<wxStaticText>(dlg, 1003).GetLabel(), "User name:");
  EXPECT_EQ(control<wxStaticText>(dlg, 1005).GetLabel(), "Password:");
  EXPECT_EQ(control<wxButton>(dlg, kOk).GetLabel(), "OK");
  EXPECT_EQ(control<wxButton>(dlg, kCancel).GetLabel(), "Cancel");

  // These texts are shown without the "T:" prefix although the fixture's callback adds one: the
  // caller passes finished texts, and they are not translated again.
  doorlin->SetTexts("Anmeldung", "Server", "Benutzer", "Kennwort", "Weiter", "Abbrechen");
  EXPECT_EQ(dlg.GetTitle(), "Anmeldung");
  EXPECT_EQ(control<wxStaticText>(dlg, 1001).GetLabel(), "Server");
  EXPECT_EQ(control<wxStaticText>(dlg, 1003).GetLabel(), "Benutzer");
  EXPECT_EQ(control<wxStaticText>(dlg, 1005).GetLabel(), "Kennwort");
  EXPECT_EQ(control<wxButton>(dlg, kOk).GetLabel(), "Weiter");
  EXPECT_EQ(control<wxButton>(dlg, kCancel).GetLabel(), "Abbrechen");
}

TEST_F(LoginDialog, TheFieldsSitInsideTheDialog) {
  IDoorlin* doorlin = open();
  doorlin->SetTexts("Login..", "Server Name /IP address", "User name:", "Password:", "OK", "Cancel");
  whenModal(dialog(doorlin), [&](wxDialog& dlg) {
    capture(dlg, "login_dialog");
    // As the display shows them: the window, the box around the fields and the fields, each
    // placed in the window.
    GtkWidget* const window = dlg.GetHandle();
    // Maps the widget's origin into the window's coordinates and adds its allocated width. A field
    // starting at 20 with a width of 250 has its right edge at 270, which can then be compared
    // with the edges of the box and the window.
    const auto rightEdge = [&](int id) {
      GtkWidget* const widget = wxWindow::FindWindowById(id, &dlg)->GetHandle();
      gint left = -1;
      gint top = -1;
      gtk_widget_translate_coordinates(widget, window, 0, 0, &left, &top);
      return left + gtk_widget_get_allocated_width(widget);
    };
    const int box = rightEdge(kFieldsBox);
    EXPECT_LE(box, gtk_widget_get_allocated_width(window)) << "the box runs past the dialog";
    EXPECT_LE(rightEdge(kOk), gtk_widget_get_allocated_width(window));
    for (const int id : {kServerBox, kUserField, kPasswordField}) {
      EXPECT_EQ(gtk_widget_get_allocated_width(wxWindow::FindWindowById(id, &dlg)->GetHandle()), 250)
          << "field " << id << " squeezed";
      // Strictly less, so at least one pixel remains between the field and the edge of the box.
      EXPECT_LT(rightEdge(id), box) << "field " << id << " runs into the box's edge";
    }
    click(dlg, kOk);
  });
  EXPECT_EQ(doorlin->Login("rip.example", "bob", ""), 1);
}

TEST_F(LoginDialog, DiscoveredServersAreListedAndChoosingOneStoresItsAddress) {
  IDoorlin* doorlin = open();
  // Major version 6 is below the minimum of 7, so "Old" never reaches the list. The repeated
  // "Server-A" is listed twice, since entries are not merged.
  ASSERT_TRUE(TarvoDiscoveryAnnounce("Old", "10.9.9.9", 6));
  ASSERT_TRUE(TarvoDiscoveryAnnounce("Server-A", "10.1.2.3", 7));
  ASSERT_TRUE(TarvoDiscoveryAnnounce("Server-A", "10.1.2.3", 7));
  ASSERT_TRUE(TarvoDiscoveryAnnounce("Server-B", "10.1.2.4", 8));
  // Announced servers arrive as queued events; without pumping, the list would still be empty.
  pumpEvents();
  EXPECT_EQ(listed(dialog(doorlin)),
            (std::vector<wxString>{"Server-A (10.1.2.3)", "Server-A (10.1.2.3)",
                                   "Server-B (10.1.2.4)"}));

  whenModal(dialog(doorlin), [&](wxDialog& dlg) {
    serverBox(dlg).SetSelection(0);
    click(dlg, kOk);
  });
  EXPECT_EQ(doorlin->Login("", "", ""), 1);
  EXPECT_EQ(doorlin->GetServer(), "10.1.2.3");
}

// Only one dialog is attached to the discovery at a time. Opening the second takes it over from
// the first, which keeps its old entry but gets no new ones. Releasing the first must not cancel
// anything, because it is no longer the attached dialog, so "Server-C" still reaches the second.
TEST_F(LoginDialog, ANewDialogStartsWithAnEmptyListAndAloneReceivesServers) {
  IDoorlin* first = open();
  ASSERT_TRUE(TarvoDiscoveryAnnounce("Server-A", "10.1.2.3", 7));
  pumpEvents();
  ASSERT_EQ(listed(dialog(first)).size(), 1u);

  // Opened while the first one still exists.
  IDoorlin* second = open();
  pumpEvents();
  EXPECT_TRUE(listed(dialog(second)).empty());
  ASSERT_TRUE(TarvoDiscoveryAnnounce("Server-B", "10.1.2.4", 7));
  pumpEvents();
  EXPECT_EQ(listed(dialog(second)), std::vector<wxString>{"Server-B (10.1.2.4)"});
  EXPECT_EQ(listed(dialog(first)), std::vector<wxString>{"Server-A (10.1.2.3)"});

  // Releasing the older dialog leaves the newer one's discovery running.
  release(first);
  pumpEvents();
  ASSERT_TRUE(TarvoDiscoveryAnnounce("Server-C", "10.1.2.5", 7));
  pumpEvents();
  EXPECT_EQ(listed(dialog(second)),
            (std::vector<wxString>{"Server-B (10.1.2.4)", "Server-C (10.1.2.5)"}));

  release(second);
  pumpEvents();
  IDoorlin* third = open();
  pumpEvents();
  EXPECT_TRUE(listed(dialog(third)).empty());
}

TEST_F(LoginDialog, ServersReportedAroundReleaseReachNoDialog) {
  IDoorlin* first = open();
  // Delivered to the callback, but the entry is still queued when the dialog goes.
  ASSERT_TRUE(TarvoDiscoveryAnnounce("Late", "10.1.2.3", 7));
  release(first);
  // Nothing may accept the announcement any more: the release has ended the only running
  // discovery.
  EXPECT_FALSE(TarvoDiscoveryAnnounce("After", "10.1.2.4", 7));

  IDoorlin* second = open();
  pumpEvents();
  EXPECT_TRUE(listed(dialog(second)).empty());
}

TEST_F(LoginDialog, ListsTheSimulatedServerFoundOnLoopback) {
  dravix::SimServer::Options options;
  options.root = root() + "/server";
  std::filesystem::create_directories(options.root);
  dravix::SimServer server(options);
  ASSERT_TRUE(server.start());
  // The port is known only once the server has started, and both the override and the host list
  // have to be in place before open() starts the discovery.
  setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(server.port()).c_str(), 1);
  writeConfiguration("[Discovery]\r\nHosts=127.0.0.1\r\n");
  IDoorlin* doorlin = open();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The answer comes from another thread at an unknown moment, so the loop sleeps 50 ms, pumps and
  // looks again, for about 5 s at most.
  while (listed(dialog(doorlin)).empty() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pumpEvents();
  }
  EXPECT_EQ(listed(dialog(doorlin)), std::vector<wxString>{"Tarvo-Server.Simulated (127.0.0.1)"});
  release(doorlin);
  unsetenv(DRAVIX_PORT_OVERRIDE_ENV);
}

// What the screen shows after Cancel, as seen from beside the toolkit: the login dialog's X
// window gone, then frames of the area where it stood until Login returns. On a display of its
// own, so that no other test's window stands there.
class LoginDialogBusy : public LoginDialog {
protected:
  struct Frame {
    std::vector<unsigned char> rgb;
    int width = 0, height = 0;
  };
  // True when the area holds the busy message: light panel and dark text, not a bare root.
  static bool ShowsText(const Frame& frame) {
    // Each pixel's level is the mean of its three channels. For the 180 x 50 area used below, 9000
    // pixels, more than 2250 have to be light and more than 20 dark. An empty frame gives false,
    // since zero light pixels are not more than zero.
    std::size_t light = 0, dark = 0;
    for (std::size_t i = 0; i + 2 < frame.rgb.size(); i += 3) {
      const int level = (frame.rgb[i] + frame.rgb[i + 1] + frame.rgb[i + 2]) / 3;
      light += level > 200;
      dark += level < 90;
    }
    const std::size_t pixels = frame.rgb.size() / 3;
    return light > pixels / 4 && dark > 20;
  }
  static Frame Grab(Display* display, const wxRect& area) {
    Frame frame{{}, area.width, area.height};
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width, area.height,
                              AllPlanes, ZPixmap);
    // A failed grab returns a frame without pixels, which ShowsText rejects, so the watcher simply
    // tries again.
    if (image == nullptr) return frame;
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x) {
        // The shifts expect red, green and blue in the three low bytes of the pixel: 0xFF4080
        // gives 255, 64 and 128.
        const unsigned long pixel = XGetPixel(image, x, y);
        frame.rgb.push_back((pixel >> 16) & 0xFF);
        frame.rgb.push_back((pixel >> 8) & 0xFF);
        frame.rgb.push_back(pixel & 0xFF);
      }
    XDestroyImage(image);
    return frame;
  }
  static bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
  }
};

TEST_F(LoginDialogBusy, CancelShowsTheBusyMessageWhileItWaits) {
  ::setenv("VELTROPE_PLATFORM_SLEEP_SCALE", "1", 1);
  // At scale 1 the busy wait lasts its full 2 s, which leaves a watcher that looks every 20 ms
  // many chances to see the message.
  IDoorlin* doorlin = open();
  wxDialog& dlg = dialog(doorlin);
  std::atomic<Window> xid{0};
  std::atomic<bool> returned{false};
  wxRect area;
  whenModal(dlg, [&](wxDialog& shown) {
    for (int round = 0; round < 20; ++round) {
      wxTheApp->Yield(true);
      wxMilliSleep(5);
    }
    const wxRect rect = shown.GetScreenRect();
    // A rectangle of 180 x 50 around the dialog's centre: a 300 x 260 dialog at (100, 100) gives
    // the corner (160, 205). It has to be stored before xid, because the watcher reads `area`
    // without a lock once it sees a nonzero xid.
    area = wxRect(rect.x + rect.width / 2 - 90, rect.y + rect.height / 2 - 25, 180, 50);
    xid = gdk_x11_window_get_xid(gtk_widget_get_window(shown.GetHandle()));
    click(shown, kCancel);
  });
  Frame seen;
  bool shownText = false;
  // A separate thread with its own X connection is needed, since this thread is held inside Login
  // while the message is up. It first waits for the dialog's window to disappear, so that the
  // dialog's own text is not taken for the message, and then grabs frames until one shows text or
  // Login has returned.
  std::thread watcher([&] {
    Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    while (!returned && (xid == 0 || Viewable(display, xid))) std::this_thread::sleep_for(10ms);
    while (!returned && !shownText) {
      seen = Grab(display, area);
      shownText = ShowsText(seen);
      std::this_thread::sleep_for(20ms);
    }
    XCloseDisplay(display);
  });
  EXPECT_EQ(doorlin->Login("rip", "bob", "pw"), 0);
  // The flag ends both loops of the watcher even if no message appeared. `seen` and `shownText`
  // are plain variables, so they are read only after the join.
  returned = true;
  watcher.join();
  ::unsetenv("VELTROPE_PLATFORM_SLEEP_SCALE");
  EXPECT_TRUE(shownText) << "nothing was on the screen after Cancel";
  if (seen.rgb.empty()) return;
  wxImage image(seen.width, seen.height);
  // Both sides hold three bytes per pixel in the order red, green, blue, row by row: 180 * 50 * 3
  // = 27000 bytes for this area.
  std::copy(seen.rgb.begin(), seen.rgb.end(), image.GetData());
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  std::filesystem::create_directories("captures");
  image.SaveFile("captures/doorlin_busy_after_cancel.png", wxBITMAP_TYPE_PNG);
}

// The dialog as a person meets it: under a window manager, typed into through the X server.
class LoginDialogUnderWindowManager : public vtwm::UnderWindowManager<LoginDialog> {
public:
  using LoginDialog::dialog;
  using LoginDialog::open;
  using LoginDialog::release;

protected:
  void SetUp() override {
    // The base comes first, as it creates the root folder and the configuration the dialogs read.
    LoginDialog::SetUp();
    ASSERT_TRUE(s_windowManager->Running()) << "openbox did not start";
    ASSERT_TRUE(m_input.Available()) << "the display offers no XTest";
  }
public:
  // Until the dialog is on the screen and has the keyboard.
  static void waitUntilTyped(wxDialog& shown) {
    // Real keys go to whichever window has the keyboard, so being mapped is not enough; the window
    // has to be active too. After 5 s the wait gives up without a failure of its own, and the
    // checks that follow report the problem.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end &&
           !(gtk_widget_get_mapped(shown.GetHandle()) && gtk_window_is_active(GTK_WINDOW(shown.GetHandle())))) {
      pumpEvents();
      wxMilliSleep(10);
    }
    pumpEvents();
  }
protected:
  // Pumps until the modal loop has ended.
  static bool waitUntilClosed(wxDialog& shown) {
    // The key press travels through the X server and comes back as an event, so the dialog cannot
    // close before events are pumped. False means that it was still open after 3 s.
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (shown.IsModal() && std::chrono::steady_clock::now() < end) {
      pumpEvents();
      wxMilliSleep(10);
    }
    return !shown.IsModal();
  }

  vtwm::RealInput m_input;
};

// A refused password is asked for again with the reason above the fields: the field is empty
// and has the keyboard, so that what the user types is the password; Return is OK.
TEST_F(LoginDialogUnderWindowManager, AReasonStandsAboveTheFieldsAndTheMissingPasswordHasTheKeyboard) {
  IDoorlin* doorlin = open();
  const wxString reason = "The server refused the stored password: please type it again.";
  doorlin->SetReason(reason);
  wxString shownReason;
  bool reasonInside = false;
  whenModal(dialog(doorlin), [&](wxDialog& shown) {
    waitUntilTyped(shown);
    capture(shown, "doorlin_reason");
    auto& label = control<wxStaticText>(shown, 1007);
    // A label that has its text but is still hidden counts as no reason, so the comparison below
    // also proves that it was visible.
    shownReason = label.IsShown() ? label.GetLabel() : wxString();
    const auto inside = [&shown](wxWindow& window) {
      // Both rectangles are in the dialog's client coordinates, and the window has to lie inside
      // completely; a button cut off at the edge fails.
      return wxRect(shown.GetClientSize()).Contains(wxRect(shown.ScreenToClient(window.GetScreenPosition()),
                                                            window.GetSize()));
    };
    reasonInside = inside(label) && inside(control<wxButton>(shown, kOk)) && inside(control<wxButton>(shown, kCancel));
    EXPECT_EQ(wxWindow::FindFocus(), &passwordField(shown));
    m_input.Type("other-pw");
    m_input.Press(vtwm::Key::Return);
    EXPECT_TRUE(waitUntilClosed(shown)) << "Return left the dialog open";
  });
  EXPECT_EQ(doorlin->Login("127.0.0.1", "operator", ""), 1);
  // The label may hold the reason broken into lines; turning the line breaks back into spaces
  // allows a comparison with the original sentence.
  wxString joined = shownReason;
  joined.Replace("\n", " ");
  EXPECT_EQ(joined, reason) << "the whole reason";
  EXPECT_TRUE(reasonInside) << "the reason and the buttons lie inside the dialog";
  EXPECT_EQ(doorlin->GetUser(), "operator");
  EXPECT_EQ(doorlin->GetPassword(), "other-pw");
  release(doorlin);
}

// A refused login's reason, one line or two, makes the dialog taller by the reason's own height:
// the fields and the buttons keep the room they have below them without a reason, and the
// dialog stays on the screen.
void ExpectTheReasonAddsItsHeight(LoginDialogUnderWindowManager& fixture, const std::string& screen) {
  struct Shown {
    int clientHeight = 0, belowButtons = 0, reasonHeight = 0;
    bool onScreen = false;
  };
  // Opens a fresh dialog for each measurement, so no size is carried over from an earlier reason,
  // and returns the numbers once the dialog has been released.
  const auto show = [&](const wxString& reason, const std::string& name) {
    IDoorlin* doorlin = fixture.open();
    // The driver's texts, as its shipped dictionary gives them.
    doorlin->SetTexts("Login", "Server Name or IP Address", "User name", "Password", "OK", "Cancel");
    if (!reason.empty()) doorlin->SetReason(reason);
    Shown seen;
    whenModal(LoginDialogUnderWindowManager::dialog(doorlin), [&](wxDialog& shown) {
      LoginDialogUnderWindowManager::waitUntilTyped(shown);
      capture(shown, "doorlin_" + name + "_" + screen);
      auto& ok = control<wxButton>(shown, kOk);
      auto& cancel = control<wxButton>(shown, kCancel);
      // The lower of the two buttons counts. GetBottomLeft names the last row inside a button,
      // hence the extra 1 below: with a client height of 260 and a last row of 244, rows 245 to
      // 259 are free, which is 260 - 1 - 244 = 15.
      const int bottom = std::max(shown.ScreenToClient(ok.GetScreenRect().GetBottomLeft()).y,
                                  shown.ScreenToClient(cancel.GetScreenRect().GetBottomLeft()).y);
      seen.clientHeight = shown.GetClientSize().y;
      seen.belowButtons = seen.clientHeight - 1 - bottom;
      auto& label = control<wxStaticText>(shown, 1007);
      seen.reasonHeight = label.IsShown() ? label.GetSize().y : 0;
      seen.onScreen = wxRect(wxGetClientDisplayRect()).Contains(shown.GetScreenRect());
      // Closes the dialog without a button, as only the measurements matter; the result of Login
      // is ignored.
      shown.EndModal(kCancel);
    });
    doorlin->Login("192.0.2.1", "operator", "");
    fixture.release(doorlin);
    return seen;
  };
  const Shown plain = show("", "plain");
  EXPECT_TRUE(plain.onScreen);
  EXPECT_GE(plain.belowButtons, 5) << "the buttons run into the bottom edge";
  for (const auto& [reason, name] : {std::pair<wxString, std::string>{"The password is invalid.", "reason_line"},
                                     {"The server refused the stored password: please type it again, "
                                      "or ask the administrator for a new one.",
                                      "reason_lines"}}) {
    SCOPED_TRACE(name);
    const Shown with = show(reason, name);
    EXPECT_GT(with.reasonHeight, 0);
    // At least, not exactly, because the border around the reason adds to the growth as well. The
    // equality that follows shows that the added height went above the buttons and not below them.
    EXPECT_GE(with.clientHeight - plain.clientHeight, with.reasonHeight) << "the dialog grew less than its reason";
    EXPECT_EQ(with.belowButtons, plain.belowButtons) << "the buttons moved towards the bottom edge";
    EXPECT_TRUE(with.onScreen);
  }
}

TEST_F(LoginDialogUnderWindowManager, AReasonMakesTheDialogTallerByItsOwnHeight) {
  // The checks depend on the size of the display, so another size stops the test here instead of
  // giving misleading numbers.
  ASSERT_EQ(wxGetDisplaySize(), wxSize(1280, 1024));
  ExpectTheReasonAddsItsHeight(*this, "1280x1024");
}

// A laptop's screen.
class LoginDialogOnASmallScreen : public LoginDialogUnderWindowManager {};

TEST_F(LoginDialogOnASmallScreen, AReasonMakesTheDialogTallerByItsOwnHeight) {
  // The same measurements with 304 pixels less height, where the taller dialog is more likely to
  // leave the screen.
  ASSERT_EQ(wxGetDisplaySize(), wxSize(1280, 720));
  ExpectTheReasonAddsItsHeight(*this, "1280x720");
}

// Without a reason nothing stands above the fields; with the password given the user name has
// the keyboard, and Escape cancels as the Cancel button does.
TEST_F(LoginDialogUnderWindowManager, WithoutAReasonTheUserNameHasTheKeyboardAndEscapeCancels) {
  ::setenv("VELTROPE_PLATFORM_SLEEP_SCALE", "0", 1);
  IDoorlin* doorlin = open();
  // Starts as true so that the final check fails if the steps never ran.
  bool reasonShown = true;
  whenModal(dialog(doorlin), [&](wxDialog& shown) {
    waitUntilTyped(shown);
    reasonShown = control<wxStaticText>(shown, 1007).IsShown();
    EXPECT_EQ(wxWindow::FindFocus(), &userField(shown));
    m_input.Press(vtwm::Key::Escape);
    EXPECT_TRUE(waitUntilClosed(shown)) << "Escape left the dialog open";
  });
  // The password is given, so the focus falls on the user name; Escape has to give the same 0 as
  // Cancel. The scale of 0 set above removes the busy wait.
  EXPECT_EQ(doorlin->Login("127.0.0.1", "operator", "operator-pw"), 0);
  ::unsetenv("VELTROPE_PLATFORM_SLEEP_SCALE");
  EXPECT_FALSE(reasonShown);
  release(doorlin);
}

}  // namespace
