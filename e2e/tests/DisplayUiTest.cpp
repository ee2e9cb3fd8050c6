// The settings request end to end: veltrope-print --settings hands the request to the helper's
// pipe server (running in this process), which loads libVeltrope.so; its device selector and
// the login dialog run real modal loops on the driver's GUI thread, where this test plays the
// user and captures the windows. The simulated server runs in this process too. Under Xvfb.
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "BinTicketReader.h"
#include "PasswordProtector.h"
#include "PostScriptTicket.h"
#include "ContextTable.h"
#include "DeviceSelection/DeviceSelectorView.h"
#include "PipeServerThread.h"
#include "ServerControl.h"
#include "SettingsEntry.h"
#include "Stallord/PrinterUniqueId.h"
#include "dravix/DravixInterface.h"
#include "dravix/SimServer.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/spooler.h"
#include "settara/ISettara.h"
#include "tests/TestKeyPair.h"
#include "RealInput.h"
#include "WindowManager.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kQueue = "Example roll printer";
// A second printer of the driver, configured for the same server and user.
constexpr const char* kSecondQueue = "Second roll printer";
constexpr const char* kUser = "operator";
constexpr const char* kPassword = "operator-pw";
constexpr int kDeviceChoice = 1802, kWorkflowChoice = 1804, kMediaChoice = 1806;
constexpr int kOk = 5100, kCancel = 5101;
constexpr int kPasswordField = 1006;
constexpr int kCustomizeWorkflow = 1807, kCustomizeMedia = 1808;
constexpr int kUseLocalSettings = 1001;
constexpr int kCopiesField = 1001;  // in the printer page's print settings
constexpr int kPositionXField = 1010;  // in the layout page
constexpr int kCollateCopies = 1005, kReverseOrder = 1006;
constexpr int kConfirmSave = 5103;
// Both property dialogs carry this window name; their titles tell them apart.
constexpr const char* kPropertiesDialog = "CMediaPropertiesDlg";

std::string BinFolder() { return fs::path(plat::selfPath()).parent_path().string(); }

// Runs work on the driver's GUI thread and waits for it; false while there is none.
bool OnGuiThread(const std::function<void()>& work) {
  auto* app = dynamic_cast<wxApp*>(wxTheApp);
  if (app == nullptr) return false;
  auto done = std::make_shared<std::promise<void>>();
  auto future = done->get_future();
  app->CallAfter([work, done] {
    work();
    done->set_value();
  });
  return future.wait_for(10s) == std::future_status::ready;
}

wxDialog* ModalDialog(const wxString& name = wxString()) {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog != nullptr && dialog->IsModal() && (name.empty() || dialog->GetName() == name)) return dialog;
  }
  return nullptr;
}

// Waits until a modal dialog of that name runs, then acts on it on the GUI thread.
bool WhenShown(const wxString& name, const std::function<void(wxDialog&)>& act) {
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < end) {
    bool acted = false;
    OnGuiThread([&] {
      if (wxDialog* dialog = ModalDialog(name)) {
        act(*dialog);
        acted = true;
      }
    });
    if (acted) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// The login dialog: the modal dialog with a password field.
wxDialog* LoginDialog() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog != nullptr && dialog->IsModal() && dialog->FindWindow(1006) != nullptr) return dialog;
  }
  return nullptr;
}

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits until no modal dialog of that name runs. A dialog stops being modal as soon as it is
// ended, before its loop has unwound: the loop beneath it takes commands only a little later.
bool WhenGone(const wxString& name) {
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < end) {
    bool gone = false;
    OnGuiThread([&] { gone = ModalDialog(name) == nullptr; });
    if (gone) {
      std::this_thread::sleep_for(500ms);
      return true;
    }
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// The whole screen as the window manager shows it, saved as captures/<name>.png.
void SaveScreen(const std::string& name) {
  GdkWindow* const root = gdk_get_default_root_window();
  GdkPixbuf* const shot = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
  if (shot == nullptr) return;
  fs::create_directories("captures");
  gdk_pixbuf_save(shot, ("captures/" + name + ".png").c_str(), "png", nullptr, nullptr);
  g_object_unref(shot);
}

// The window's pixels as the toolkit draws it, saved as captures/<name>.png.
void SaveCapture(wxWindow& window, const std::string& name) {
  window.Update();
  GtkWidget* widget = window.GetHandle();
  const int width = gtk_widget_get_allocated_width(widget), height = gtk_widget_get_allocated_height(widget);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  fs::create_directories("captures");
  cairo_surface_write_to_png(surface, ("captures/" + name + ".png").c_str());
  cairo_surface_destroy(surface);
}

void Pick(wxDialog& dialog, int id, const wxString& name) {
  auto* choice = dynamic_cast<wxChoice*>(dialog.FindWindow(id));
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(choice->SetStringSelection(name)) << name;
  wxCommandEvent event(wxEVT_CHOICE, id);
  event.SetEventObject(choice);
  event.SetInt(choice->GetSelection());
  choice->GetEventHandler()->ProcessEvent(event);
}

void Press(wxDialog& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  ASSERT_NE(button, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// A click whose handler shows a modal dialog: made from the event loop, after the test's call
// on the GUI thread has returned.
void PressLater(wxDialog& dialog, int id) {
  dialog.CallAfter([&dialog, id] { Press(dialog, id); });
}

// The first descendant of that class with that id.
template <class Window>
Window* Find(wxWindow& parent, int id) {
  for (wxWindow* child : parent.GetChildren()) {
    if (auto* found = dynamic_cast<Window*>(child); found != nullptr && found->GetId() == id) return found;
    if (Window* inner = Find<Window>(*child, id)) return inner;
  }
  return nullptr;
}

// The user ticks (or clears) the check box.
void Tick(wxWindow& parent, int id, bool value = true) {
  auto* box = Find<wxCheckBox>(parent, id);
  ASSERT_NE(box, nullptr);
  box->SetValue(value);
  wxCommandEvent click(wxEVT_CHECKBOX, id);
  click.SetEventObject(box);
  click.SetInt(value ? 1 : 0);
  box->GetEventHandler()->ProcessEvent(click);
}

// The workflow dialog's Printer tab: other tabs hold fields of the same names and ids.
wxWindow& PrinterTab(wxDialog& dialog) {
  wxWindow* page = dialog.FindWindow("CVeltropeWorkSpacePresetPrinter_MediaPage");
  return page != nullptr ? *page : dialog;
}

// The user types the number of copies into the print settings' copies field.
void TypeCopies(wxDialog& dialog, const wxString& copies) {
  wxWindow* field = PrinterTab(dialog).FindWindow("wxSpinCtrlDbl");
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(field->GetId(), kCopiesField);
  wxTextCtrl* text = nullptr;
  for (wxWindow* child : field->GetChildren())
    if ((text = dynamic_cast<wxTextCtrl*>(child)) != nullptr) break;
  ASSERT_NE(text, nullptr);
  text->SetValue(copies);
}

// The user moves the tab list on by one, as the arrow key does.
void NextTab(wxDialog& dialog) {
  std::vector<wxWindow*> pending{&dialog};
  while (!pending.empty()) {
    wxWindow* window = pending.back();
    pending.pop_back();
    if (wxString(window->GetClassInfo()->GetClassName()) == "CListView") {
      for (const int key : {WXK_RIGHT, WXK_DOWN}) {  // whichever way the list runs
        wxKeyEvent up(wxEVT_KEY_UP);
        up.m_keyCode = key;
        up.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(up);
      }
      return;
    }
    for (wxWindow* child : window->GetChildren()) pending.push_back(child);
  }
  ADD_FAILURE() << "no tab list";
}

bool Ticked(wxDialog& dialog, int id) {
  auto* box = Find<wxCheckBox>(dialog, id);
  return box != nullptr && box->GetValue();
}

// The ticket the server's stored copy of a job carries, as "key = value" lines.
std::string EmbeddedTicket(const std::string& serverRoot) {
  for (const auto& entry : fs::recursive_directory_iterator(serverRoot)) {
    if (entry.path().extension() != ".ps") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string job((std::istreambuf_iterator<char>(in)), {});
    std::string ticket;
    std::vector<BinTicketEntry> entries;
    if (FindEmbeddedBinTicket(job, &ticket) && ReadBinTicket(ticket, entries)) return FormatBinTicket(entries);
  }
  return {};
}

// What veltrope-ticket-dump shows of a job's ticket.
std::string TicketDump(const std::string& job) {
  const std::string command = "'" + BinFolder() + "/veltrope-ticket-dump' '" + job + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

// veltrope-ticket-dump of the server's stored copy of a job: of the first file that carries a
// ticket, else of every one.
std::string StoredJobTicket(const std::string& serverRoot) {
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(serverRoot)) {
    if (entry.path().extension() != ".ps") continue;
    const std::string dump = TicketDump(entry.path().string());
    if (dump.rfind("embedded ticket of ", 0) == 0) return dump;
    all += dump;
  }
  return all;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class DisplayUiTest : public ::testing::Test {
 protected:
  // One machine root, printer and pipe server for the process: the helper's pipe server serves
  // the process once. Each case gets its own server and an empty printer folder.
  static void SetUpTestSuite() {
    // The session library looks at the server every 100 ms instead of every 15 s; it reads
    // this when the driver library first loads it.
    ::setenv("GATEKIN_PROBE_PERIOD_MS", "100", 1);
  }
  void SetUp() override {
    // Made once per process and removed at its exit.
    static const struct RootFolder {
      std::string path;
      RootFolder() {
        char pattern[] = "/tmp/veltrope-displayui-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) path = pattern;
      }
      ~RootFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
      }
    } root;
    ASSERT_FALSE(root.path.empty());
    m_root = root.path;
    ::setenv("VELTROPE_PLATFORM_ROOT", (m_root + "/machine").c_str(), 1);
    ::setenv("VELTROPE_PLATFORM_SLEEP_SCALE", "0", 1);
    // The printer's installation publishes it to CUPS: never to the machine's own scheduler.
    ::setenv("CUPS_SERVER", (m_root + "/no-cups.sock").c_str(), 1);
    static bool installed = false;
    if (!installed) {
      fs::create_directories(m_root + "/machine");
      InstallPrinter();
      installed = true;
      std::thread(tolvane::PipeServerMainThread).detach();
    } else {
      m_uniqueId = UniqueIdOf(kQueue);
    }
    m_secondUniqueId = UniqueIdOf(kSecondQueue);
    std::error_code ec;
    fs::remove_all(m_root + "/server", ec);
    fs::remove_all(m_root + "/seed", ec);
    fs::create_directories(m_root + "/server");
    fs::create_directories(m_root + "/seed");
    StartServer();
    m_keys = test_keys::MakeKeyPair(m_root, "driver");
    m_driverFolder = m_root + "/machine/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver/";
    m_printerFolder = m_driverFolder + m_uniqueId + "/";
    fs::remove_all(m_printerFolder, ec);
    fs::create_directories(m_printerFolder);
    m_secondFolder = m_driverFolder + m_secondUniqueId + "/";
    fs::remove_all(m_secondFolder, ec);
    fs::create_directories(m_secondFolder);
    std::ofstream(m_driverFolder + "Config.ini") << "[Login]\nPasswordPublicKeyFile=" << m_keys.publicKeyFile
                                                 << "\nPasswordPrivateKeyFile=" << m_keys.privateKeyFile
                                                 << "\n[Veltrope]\nJobStatusPollSeconds=0.02\n";
  }
  void TearDown() override {
    // The helper ends its request before the next case starts.
    const std::wstring uid(m_uniqueId.begin(), m_uniqueId.end());
    for (int i = 0; i < 200 && tolvane::Contexts().isDisplayingUI(uid); ++i) std::this_thread::sleep_for(50ms);
    if (m_server) m_server->stop();
  }
  static void TearDownTestSuite() {
    tolvane::StopPipeServer();
  }

  void InstallPrinter() {
    ASSERT_TRUE(plat::spooler::addMonitor({"VeltropePrintMon", "Windows x64", "QJVMON.dll"}));
    auto ports = plat::RegistryKey::open(std::string(plat::kMonitorsKey) + "VeltropePrintMon\\Ports");
    ASSERT_TRUE(ports);
    ports->setString("Zantrel_Veltrope", "");
    if (auto spooler = plat::Service::open("Spooler")) {
      spooler->stop();
      spooler->start();
    }
    const std::string dir = *plat::spooler::driverDirectory("Windows x64");
    fs::create_directories(dir);
    plat::DriverInfo driver;
    driver.name = "Zantrel Tarvo Vururazir Driver";
    driver.environment = "Windows x64";
    driver.driverPath = driver.dataFile = driver.configFile = dir + "/QJVPS.dll";
    std::ofstream(driver.driverPath) << "x";
    ASSERT_TRUE(plat::spooler::addPrinterDriver(driver, 0));
    for (const char* name : {kQueue, kSecondQueue}) {
      plat::PrinterInfo printer;
      printer.printerName = name;
      printer.portName = "Zantrel_Veltrope";
      printer.driverName = driver.name;
      ASSERT_TRUE(plat::spooler::addPrinter(printer));
      const std::wstring queue(name, name + std::strlen(name));
      stallord::GenerateUniqueID(queue, false);
    }
    m_uniqueId = UniqueIdOf(kQueue);
    ASSERT_FALSE(m_uniqueId.empty());
  }
  static std::string UniqueIdOf(const char* name) {
    const std::wstring uid = stallord::ReadUniqueID(std::wstring(name, name + std::strlen(name)));
    return std::string(uid.begin(), uid.end());
  }

  // The fixture's seed; the model's gets a second workflow and media preset on the first device.
  void StartServer() {
    for (const auto& entry : fs::directory_iterator(m_seed))
      fs::copy_file(entry.path(), m_root + "/seed/" + entry.path().filename().string());
    dravix::SimServer::Options options;
    options.root = m_root + "/server";
    options.statusDelay = 30ms;
    // Failed logins are answered late, growing; short here (the server's own tests keep the
    // given waits).
    options.failureDelay = 10ms;
    options.failureDelayMax = 40ms;
    m_server = std::make_unique<dravix::SimServer>(options);
    std::string why;
    ASSERT_TRUE(m_server->loadSeed(m_root + "/seed", &why)) << why;
    ASSERT_TRUE(m_server->start());
    ::setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(m_server->port()).c_str(), 1);
    if (m_seed != DRAVIX_MODEL_SEED) return;
    using dravix::KeyValue;
    using dravix::TicketValue;
    m_server->setKey(2, 3, KeyValue::scalar("Workflow/ConnectedPrinter/ID", TicketValue::number(1)));
    KeyValue users{"Workflow/ConnectedUser/ID", true, true, {TicketValue::number(1), TicketValue::number(2)}};
    m_server->setKey(2, 3, users);
    m_server->setKey(17, 2, KeyValue::scalar("MediaPreset/ConnectedPrinter/ID", TicketValue::number(1)));
  }

  // The printer's configuration: the server, its user and, unless told, the stored password.
  void Configure(bool withPassword = true, const std::string& folder = std::string()) {
    ISettara* config = GetSettara();
    ASSERT_TRUE(config->Initialize((folder.empty() ? m_printerFolder : folder) + "Veltrope_Config.xml"));
    config->SetLoginServer("127.0.0.1");
    config->SetLoginUser(kUser);
    if (withPassword) {
      std::string cipher;
      MakePasswordProtector(m_keys)->Encrypt(cipher, m_password);
      config->SetLoginPassword(cipher);
    }
    config->SetLogLevel(5);
    config->Release();
  }
  // The second printer, ready to print to the first device with its defaults (as another user
  // when told).
  void ConfigureSecond(const char* user = nullptr, const char* password = nullptr) {
    Configure(true, m_secondFolder);
    ISettara* config = GetSettara();
    ASSERT_TRUE(config->Initialize(m_secondFolder + "Veltrope_Config.xml"));
    if (user != nullptr) {
      config->SetLoginUser(user);
      std::string cipher;
      MakePasswordProtector(m_keys)->Encrypt(cipher, password);
      config->SetLoginPassword(cipher);
    }
    config->SetOutputDeviceId(1);
    config->SetWorkflowId(1);
    config->SetMediaId(1);
    config->SetOutputDeviceUniqueId("DEV-UID-0001");
    config->SetWorkflowUniqueId("WF-UID-0001");
    config->SetMediaUniqueId("MP-UID-0001");
    config->Release();
  }
  // Prints a job to a queue: started, or started and waited for.
  std::optional<plat::Process> StartPrint(const char* queue) {
    const std::string job = m_root + "/job-" + std::to_string(++m_jobs) + ".ps";
    std::ofstream(job) << "%!PS-Adobe-3.0\n%%Creator: test\n%%EndComments\n%%VarnockVeltrope: ticket placeholder\n"
                          "%%Page: 1 1\nshowpage\n%%EOF\n";
    const std::string folder = BinFolder();
    return plat::spawnProcess({folder + "/veltrope-print", "--timeout", "60", queue, job}, nullptr, &folder);
  }
  int PrintTo(const char* queue) {
    auto print = StartPrint(queue);
    return Finish(print);
  }

  struct Stored {
    int device, workflow, media;
    std::string deviceUid, workflowUid, mediaUid;
    bool localWorkflow = false, localMedia = false;
  };
  // The configuration as the request left it. The client may hear of the window's end before
  // the helper's request has released the configuration store this process shares with it.
  Stored ReadStored() {
    const std::wstring uid(m_uniqueId.begin(), m_uniqueId.end());
    for (int i = 0; i < 200 && tolvane::Contexts().isDisplayingUI(uid); ++i) std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(tolvane::Contexts().isDisplayingUI(uid));
    ISettara* config = GetSettara();
    EXPECT_TRUE(config->Initialize(m_printerFolder + "Veltrope_Config.xml"));
    Stored s{config->GetOutputDeviceId(),       config->GetWorkflowId(),         config->GetMediaId(),
             config->GetOutputDeviceUniqueId(), config->GetWorkflowUniqueId(), config->GetMediaUniqueId(),
             config->GetUseLocalSettings(true),  config->GetUseLocalSettings(false)};
    config->Release();
    return s;
  }

  // veltrope-print --settings, started; its exit code once the window is gone.
  std::optional<plat::Process> StartSettings() {
    const std::string folder = BinFolder();
    return plat::spawnProcess({folder + "/veltrope-print", "--timeout", "90", "--settings", kQueue}, nullptr, &folder);
  }
  static int Finish(std::optional<plat::Process>& process) {
    if (!process || !process->wait(90000)) return -1;
    return process->exitCode().value_or(-1);
  }

  // The server's seed and the test user's password on it.
  std::string m_seed = DRAVIX_MODEL_SEED;
  const char* m_password = kPassword;
  std::string m_root, m_uniqueId, m_driverFolder, m_printerFolder, m_secondUniqueId, m_secondFolder;
  int m_jobs = 0;
  PasswordKeyFiles m_keys;
  std::unique_ptr<dravix::SimServer> m_server;
};

TEST_F(DisplayUiTest, TheChoiceMadeWithOkIsStoredAndTheWaitingClientIsTold) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  wxString title;
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    title = dialog.GetTitle();
    Pick(dialog, kDeviceChoice, "Roll printer IP");
    Pick(dialog, kWorkflowChoice, "Spare workflow");
    Pick(dialog, kMediaChoice, "Photo matte 180");
  }));
  // The window has drawn itself by now.
  std::this_thread::sleep_for(700ms);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    SaveCapture(dialog, "displayui_selector");
    Press(dialog, kOk);
  }));
  EXPECT_EQ(Finish(settings), 0);
  EXPECT_EQ(title, "EXAMPLE ROLL PRINTER");
  const Stored stored = ReadStored();
  EXPECT_EQ(stored.device, 1);
  EXPECT_EQ(stored.workflow, 3);
  EXPECT_EQ(stored.media, 2);
  EXPECT_EQ(stored.deviceUid, "DEV-UID-0001");
  EXPECT_EQ(stored.workflowUid, "WF-UID-0003");
  EXPECT_EQ(stored.mediaUid, "MP-UID-0002");

  // The next job goes to the stored choice.
  const std::string job = m_root + "/job.ps";
  std::ofstream(job) << "%!PS-Adobe-3.0\n%%Page: 1 1\nshowpage\n%%EOF\n";
  const std::string folder = BinFolder();
  auto print = plat::spawnProcess({folder + "/veltrope-print", "--timeout", "60", kQueue, job}, nullptr, &folder);
  ASSERT_TRUE(print);
  EXPECT_EQ(Finish(print), 0);
  const auto jobs = m_server->preparedJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].deviceId, 1);
  EXPECT_EQ(jobs[0].workflowId, 3);
  EXPECT_EQ(jobs[0].media, "2");
}

// A CUPS queue of the printer that the backend stopped for its set-up (its message says that
// configuring starts it again) prints again once the settings window's OK stored the choice.
// The queue lives on a private scheduler, which runs as root.
TEST_F(DisplayUiTest, OkStartsTheQueueStoppedForThePrintersSetUp) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  if (::geteuid() != 0) GTEST_SKIP() << "the scheduler runs as root";
  // The scheduler's filters run as `lp`, which enters the folder to reach the scheduler's own.
  ASSERT_EQ(::chmod(m_root.c_str(), 0711), 0);
  const std::string scheduler = m_root + "/cups";
  const std::string script = std::string(VT_SCRIPTS_DIR) + "/private-cups.sh";
  std::string output;
  ASSERT_EQ(plat::runCapturing({"bash", script, "start", scheduler, BinFolder() + "/cups/veltrope"}, output, 60000), 0)
      << output;
  struct SchedulerStop {
    std::string script, folder, noCups;
    ~SchedulerStop() {
      std::string ignored;
      plat::runCapturing({"bash", script, "stop", folder}, ignored, 60000);
      ::setenv("CUPS_SERVER", noCups.c_str(), 1);
    }
  } stop{script, scheduler, m_root + "/no-cups.sock"};
  ASSERT_EQ(output.rfind("CUPS_SERVER=", 0), 0u) << output;
  ::setenv("CUPS_SERVER", output.substr(12, output.find('\n') - 12).c_str(), 1);
  const auto run = [](std::vector<std::string> argv) {
    argv.insert(argv.begin(), {"env", "LC_ALL=C.UTF-8"});
    std::string text;
    const int code = plat::runCapturing(argv, text, 60000).value_or(-1);
    return std::make_pair(code, text);
  };
  const std::string queue = "Example_roll_printer";
  ASSERT_EQ(run({"lpadmin", "-p", queue, "-v", "veltrope:/Example%20roll%20printer", "-E"}).first, 0);
  ASSERT_EQ(run({"cupsdisable", "-r",
                 "Job Failed. Configure the Printer through Change Settings on Printer Dialog (configuring the printer "
                 "starts its queue again)",
                 queue})
                .first,
            0);
  ASSERT_NE(run({"lpstat", "-p", queue}).second.find("disabled"), std::string::npos);

  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  const std::string shown = run({"lpstat", "-p", queue}).second;
  EXPECT_NE(shown.find("is idle"), std::string::npos) << shown;
}

// The desktop entry the installation writes for the printer, launched by GLib's launcher as a
// desktop launches it: its command opens the printer's settings window through the helper.
TEST_F(DisplayUiTest, ThePrintersDesktopEntryOpensItsSettingsWindow) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  const std::wstring printer(kQueue, kQueue + std::strlen(kQueue));
  stallord::AddSettingsEntry(printer);
  const std::string entry = stallord::SettingsEntryPath(printer);
  ASSERT_TRUE(fs::exists(entry));
  EXPECT_EQ(fs::path(entry).parent_path(), fs::path(m_root + "/machine/share/applications"));
  const std::string folder = BinFolder();
  auto launch = plat::spawnProcess({"gio", "launch", entry}, nullptr, &folder);
  ASSERT_TRUE(launch);
  wxString title;
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { title = dialog.GetTitle(); }));
  std::this_thread::sleep_for(700ms);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    SaveCapture(dialog, "displayui_from_desktop_entry");
    Press(dialog, kCancel);
  }));
  EXPECT_EQ(Finish(launch), 0);
  EXPECT_EQ(title, "EXAMPLE ROLL PRINTER");
  stallord::RemoveSettingsEntry(printer);
  EXPECT_FALSE(fs::exists(entry));
}

// A server that cannot be reached is told with the way it failed, as the login dialog's reason:
// a name that no computer has, or a connection refused by the computer at the address (the
// server stopped). This machine's network refuses every address it does not reach, so the third
// way, no answer at all, is not played here.
TEST_F(DisplayUiTest, CannotLogInSaysWhyTheServerWasNotReached) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  const struct {
    const char* server;
    bool stopServer;
    const char* cause;
  } cases[] = {
      {"no-such-server.invalid", false, "No computer of that name was found."},
      // Last: the server stays stopped.
      {"127.0.0.1", true, "The computer at that address refused the connection: no server is running there."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    Configure();
    {
      ISettara* config = GetSettara();
      ASSERT_TRUE(config->Initialize(m_printerFolder + "Veltrope_Config.xml"));
      config->SetLoginServer(c.server);
      config->Release();
    }
    if (c.stopServer) m_server->stop();
    auto settings = StartSettings();
    ASSERT_TRUE(settings);
    const wxString told = wxString::Format("Cannot log in to the server %s. %s", c.server, c.cause);
    wxString reason;
    ASSERT_TRUE(WhenShown("", [&](wxDialog& dialog) {
      auto* label = dynamic_cast<wxStaticText*>(dialog.FindWindow(1007));
      ASSERT_NE(label, nullptr) << dialog.GetName();
      reason = label->GetLabel();
      std::this_thread::sleep_for(300ms);
      SaveCapture(dialog, std::string("displayui_cannot_log_in_") + (c.stopServer ? "refused" : "unknown_name"));
      Press(dialog, kCancel);
    }));
    EXPECT_EQ(Finish(settings), 0) << "the login given up: the window closed";
    reason.Replace("\n", " ");
    EXPECT_EQ(reason.utf8_string(), told.utf8_string());
  }
}

TEST_F(DisplayUiTest, CancelStoresNothing) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    Pick(dialog, kWorkflowChoice, "Spare workflow");
    Press(dialog, kCancel);
  }));
  EXPECT_EQ(Finish(settings), 0);
  const Stored stored = ReadStored();
  EXPECT_EQ(stored.workflowUid, "");
  EXPECT_EQ(stored.deviceUid, "");
}

TEST_F(DisplayUiTest, WithoutAStoredPasswordTheLoginComesFirst) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure(false);
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  bool selectorUp = true;
  ASSERT_TRUE(WhenShown("", [&](wxDialog& dialog) {
    selectorUp = ModalDialog("CDeviceSelectorDlg") != nullptr;
    auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(kPasswordField));
    ASSERT_NE(field, nullptr) << dialog.GetName();
    field->SetValue(kPassword);
    Press(dialog, kOk);
  }));
  EXPECT_FALSE(selectorUp);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  EXPECT_EQ(ReadStored().deviceUid, "DEV-UID-0001");
}

TEST_F(DisplayUiTest, AUserWithoutDevicesIsToldAndAskedToLogInElsewhere) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  {
    ISettara* config = GetSettara();
    ASSERT_TRUE(config->Initialize(m_printerFolder + "Veltrope_Config.xml"));
    config->SetOutputDeviceId(1);
    config->SetOutputDeviceUniqueId("DEV-UID-0001");
    config->SetWorkflowUniqueId("WF-UID-0001");
    config->SetMediaUniqueId("MP-UID-0001");
    config->Release();
  }
  using dravix::KeyValue;
  using dravix::TicketValue;
  for (int device = 1; device <= 5; ++device)
    m_server->setKey(7, device, KeyValue{"Output/Prn/ConnectedUser/ID", true, true, {TicketValue::number(99)}});
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  // The message first, then the login dialog, which the user leaves.
  wxString caption;
  ASSERT_TRUE(WhenShown("CMessagePopup", [&](wxDialog& dialog) {
    caption = dialog.GetTitle();
    Press(dialog, kOk);
  }));
  EXPECT_EQ(caption, "ZANTREL TARVO UNIVERSAL DRIVER");
  bool selectorUp = true;
  ASSERT_TRUE(WhenShown("", [&](wxDialog& dialog) {
    selectorUp = ModalDialog("CDeviceSelectorDlg") != nullptr;
    ASSERT_NE(dialog.FindWindow(kPasswordField), nullptr) << dialog.GetName();
    dialog.EndModal(wxID_CANCEL);
  }));
  EXPECT_FALSE(selectorUp);
  // The waiting client is told that no window was shown.
  EXPECT_EQ(Finish(settings), 1);
  const Stored stored = ReadStored();
  EXPECT_EQ(stored.deviceUid, "");
  EXPECT_EQ(stored.workflowUid, "");
  EXPECT_EQ(stored.mediaUid, "");
  EXPECT_EQ(stored.device, 1);
}

TEST_F(DisplayUiTest, ALostServerEndsTheRequestWithoutStoringAndTheNextOneWorks) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Pick(dialog, kWorkflowChoice, "Spare workflow"); }));
  m_server->stopListening();
  m_server->dropConnections();
  wxString caption;
  ASSERT_TRUE(WhenShown("CMessagePopup", [&](wxDialog& dialog) {
    caption = dialog.GetTitle();
    Press(dialog, kOk);
  }));
  EXPECT_EQ(caption, "Zantrel Tarvo Vururazir Driver");
  EXPECT_EQ(Finish(settings), 1);
  EXPECT_EQ(ReadStored().workflowUid, "");

  // The server is back: the next request shows the selector again.
  ASSERT_TRUE(m_server->start());
  ::setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(m_server->port()).c_str(), 1);
  auto again = StartSettings();
  ASSERT_TRUE(again);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(again), 0);
  EXPECT_EQ(ReadStored().deviceUid, "DEV-UID-0001");
}

// The workflow customised in its dialog and saved as the driver's local copy; the media dialog
// looked at; OK stores the choice, and the next job carries the local copy.
TEST_F(DisplayUiTest, ACustomizedWorkflowIsSavedLocallyAndTheNextJobCarriesIt) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    Pick(dialog, kWorkflowChoice, "Spare workflow");
    Pick(dialog, kMediaChoice, "Photo matte 180");
    PressLater(dialog, kCustomizeWorkflow);
  }));
  wxString title;
  // The dialog opens on its Layout tab; the user looks at Color, then edits on Printer.
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { title = dialog.GetTitle(); }));
  EXPECT_EQ(title, "Workflow");
  std::this_thread::sleep_for(700ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    SaveCapture(dialog, "displayui_workflow_properties_layout");
    NextTab(dialog);
  }));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    SaveCapture(dialog, "displayui_workflow_properties_color");
    NextTab(dialog);
  }));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    TypeCopies(dialog, "3");
    Tick(PrinterTab(dialog), kCollateCopies);
    Tick(PrinterTab(dialog), kReverseOrder);
    Tick(dialog, kUseLocalSettings);
  }));
  std::this_thread::sleep_for(700ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    SaveCapture(dialog, "displayui_workflow_properties");
    dialog.CallAfter([&dialog] { dialog.Close(); });
  }));
  // Unsaved changes: the question, answered Yes.
  ASSERT_TRUE(WhenShown("CSaveConfirmationPopup", [&](wxDialog& dialog) { Press(dialog, kConfirmSave); }));
  ASSERT_TRUE(WhenGone(kPropertiesDialog));
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { PressLater(dialog, kCustomizeMedia); }));
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { title = dialog.GetTitle(); }));
  EXPECT_EQ(title, "Media");
  std::this_thread::sleep_for(700ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    SaveCapture(dialog, "displayui_media_properties");
    NextTab(dialog);
  }));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    SaveCapture(dialog, "displayui_media_properties_device");
    dialog.CallAfter([&dialog] { dialog.Close(); });
  }));
  ASSERT_TRUE(WhenGone(kPropertiesDialog));
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  const Stored stored = ReadStored();
  EXPECT_EQ(stored.device, 1);
  EXPECT_EQ(stored.workflow, 3);
  EXPECT_EQ(stored.media, 2);
  EXPECT_EQ(stored.deviceUid, "DEV-UID-0001");
  EXPECT_EQ(stored.workflowUid, "WF-UID-0003");
  EXPECT_EQ(stored.mediaUid, "MP-UID-0002");
  EXPECT_TRUE(stored.localWorkflow);
  EXPECT_FALSE(stored.localMedia);
  // The local copy holds the change; the server's workflow does not.
  const std::string custom = m_printerFolder + "CUSTOM_WRK_WF-UID-0003.xml";
  ASSERT_TRUE(fs::exists(custom));
  std::ifstream in(custom);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("<CopyCount type=\"int\">3</CopyCount>"), std::string::npos) << text;
  EXPECT_NE(text.find("UseLocalSettings"), std::string::npos) << text;
  EXPECT_FALSE(m_server->key(2, 3, "Veltrope/Workflow/UseLocalSettings"));
  const auto serverCopies = m_server->key(2, 3, "Output/CopyCount");
  EXPECT_TRUE(!serverCopies || serverCopies->elements.empty() || serverCopies->elements.front().asDouble() != 3);

  // The next job carries the local copy.
  EXPECT_EQ(PrintTo(kQueue), 0);
  const auto jobs = m_server->preparedJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].workflowId, 3);
  const std::string ticket = EmbeddedTicket(m_root + "/server");
  EXPECT_NE(ticket.find("Output/CopyCount = 3"), std::string::npos) << ticket;
  EXPECT_NE(ticket.find("Output/SortCopies = 1"), std::string::npos) << ticket;
  EXPECT_NE(ticket.find("Veltrope/Workflow/UseLocalSettings = 1"), std::string::npos) << ticket;
}

// The copy count of a child workflow also writes its parent: Save keeps the local copy to the
// child, so the file and the next job carry the child's name and unique id, not the parent's.
TEST_F(DisplayUiTest, AChildWorkflowsLocalCopyHoldsOnlyTheChild) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  // "Proof workflow" (1) is a child of "Spare workflow" (3), whose id comes after it.
  m_server->setKey(2, 1, dravix::KeyValue::scalar("General/ParentID", dravix::TicketValue::number(3)));
  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    Pick(dialog, kWorkflowChoice, "Proof workflow");
    PressLater(dialog, kCustomizeWorkflow);
  }));
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog&) {}));
  std::this_thread::sleep_for(700ms);
  for (int tab = 0; tab < 2; ++tab) {
    ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { NextTab(dialog); }));
    std::this_thread::sleep_for(300ms);
  }
  // Ticked and cleared again: the server's workflows are reloaded into the working copy whole.
  // The edit then ticks the box.
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    Tick(dialog, kUseLocalSettings);
    Tick(dialog, kUseLocalSettings, false);
  }));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { TypeCopies(dialog, "4"); }));
  std::this_thread::sleep_for(700ms);
  bool ticked = false;
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    SaveCapture(dialog, "displayui_child_workflow_copies");
    ticked = Ticked(dialog, kUseLocalSettings);
    dialog.CallAfter([&dialog] { dialog.Close(); });
  }));
  EXPECT_TRUE(ticked);
  ASSERT_TRUE(WhenShown("CSaveConfirmationPopup", [&](wxDialog& dialog) { Press(dialog, kConfirmSave); }));
  ASSERT_TRUE(WhenGone(kPropertiesDialog));
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  const Stored stored = ReadStored();
  EXPECT_EQ(stored.workflowUid, "WF-UID-0001");
  EXPECT_TRUE(stored.localWorkflow);

  const std::string custom = FileText(m_printerFolder + "CUSTOM_WRK_WF-UID-0001.xml");
  EXPECT_NE(custom.find("<CopyCount type=\"int\">4</CopyCount>"), std::string::npos) << custom;
  EXPECT_NE(custom.find("<Name type=\"string\">Proof workflow</Name>"), std::string::npos) << custom;
  EXPECT_NE(custom.find("<UniqueID type=\"string\">WF-UID-0001</UniqueID>"), std::string::npos) << custom;
  EXPECT_EQ(custom.find("Spare workflow"), std::string::npos) << custom;
  EXPECT_EQ(custom.find("WF-UID-0003"), std::string::npos) << custom;
  EXPECT_FALSE(fs::exists(m_printerFolder + "CUSTOM_WRK_WF-UID-0003.xml")) << "the parent was not customised";

  EXPECT_EQ(PrintTo(kQueue), 0);
  const auto jobs = m_server->preparedJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].workflowId, 1);
  const std::string ticket = StoredJobTicket(m_root + "/server");
  EXPECT_NE(ticket.find("Output/CopyCount = 4"), std::string::npos) << ticket;
  EXPECT_NE(ticket.find("Workflow/Name = \"Proof workflow\""), std::string::npos) << ticket;
  EXPECT_NE(ticket.find("Workflow/UniqueID = \"WF-UID-0001\""), std::string::npos) << ticket;
  EXPECT_EQ(ticket.find("Spare workflow"), std::string::npos) << ticket;
  EXPECT_EQ(ticket.find("WF-UID-0003"), std::string::npos) << ticket;
}

// One setting changed and nothing else, the question answered Yes: the local copy holds only a
// few bytes of settings, and the next job carries them all the same.
TEST_F(DisplayUiTest, OneSettingAloneReachesTheNextJob) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  struct Case {
    const char* name;
    std::function<void(wxDialog&)> edit;
    const char* carried;  // "Print in reverse order" is the inverse order 0
  };
  const Case cases[] = {
      {"copies", [](wxDialog& dialog) { TypeCopies(dialog, "5"); }, "Output/CopyCount = 5\n"},
      {"reverse", [](wxDialog& dialog) { Tick(PrinterTab(dialog), kReverseOrder); }, "Output/InverseOrder = 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(m_printerFolder, ec);
    fs::create_directories(m_printerFolder);
    fs::remove_all(m_root + "/server/UploadJob", ec);
    Configure();
    auto settings = StartSettings();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { PressLater(dialog, kCustomizeWorkflow); }));
    ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog&) {}));
    std::this_thread::sleep_for(700ms);
    for (int tab = 0; tab < 2; ++tab) {
      ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { NextTab(dialog); }));
      std::this_thread::sleep_for(300ms);
    }
    ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { c.edit(dialog); }));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
      SaveCapture(dialog, std::string("displayui_one_setting_") + c.name);
      dialog.CallAfter([&dialog] { dialog.Close(); });
    }));
    ASSERT_TRUE(WhenShown("CSaveConfirmationPopup", [&](wxDialog& dialog) { Press(dialog, kConfirmSave); }));
    ASSERT_TRUE(WhenGone(kPropertiesDialog));
    ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
    EXPECT_EQ(Finish(settings), 0);
    EXPECT_TRUE(ReadStored().localWorkflow);

    const std::size_t before = m_server->preparedJobs().size();
    EXPECT_EQ(PrintTo(kQueue), 0);
    ASSERT_EQ(m_server->preparedJobs().size(), before + 1);
    const std::string ticket = StoredJobTicket(m_root + "/server");
    EXPECT_NE(ticket.find(c.carried), std::string::npos) << ticket;
  }
}

// The modal dialog that holds a window of that id.
wxDialog* ModalDialogWith(int id) {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog != nullptr && dialog->IsModal() && dialog->FindWindow(id) != nullptr) return dialog;
  }
  return nullptr;
}

// The user picks an entry of a choice below a window.
void PickIn(wxWindow& parent, int id, const wxString& entry) {
  auto* choice = Find<wxChoice>(parent, id);
  ASSERT_NE(choice, nullptr) << id;
  std::string entries;
  for (unsigned i = 0; i < choice->GetCount(); ++i) entries += " [" + choice->GetString(i).utf8_string() + "]";
  ASSERT_TRUE(choice->SetStringSelection(entry)) << entry << " not among" << entries;
  wxCommandEvent event(wxEVT_CHOICE, id);
  event.SetEventObject(choice);
  event.SetInt(choice->GetSelection());
  event.SetString(entry);
  choice->GetEventHandler()->ProcessEvent(event);
}

constexpr int kCalibrationChoice = 1022, kVisualCorrectionChoice = 1034;
constexpr int kManageSourceProfiles = 1004, kRgbProfileChoice = 16161, kSourceProfilesOk = 16523;

// Files chosen in the windows, a calibration and a visual correction on the media dialog's first
// page and an RGB source profile in "Manage Source Profiles", are kept as the server names its
// files, by its folder macros: the local copies and the next job carry those names, as the
// server's presets do.
TEST_F(DisplayUiTest, ChosenFilesAreKeptInTheServersOwnForm) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { PressLater(dialog, kCustomizeMedia); }));
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog&) {}));
  std::this_thread::sleep_for(700ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { PickIn(dialog, kCalibrationChoice, "Matte.bpl"); }));
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { PickIn(dialog, kVisualCorrectionChoice, "Gloss.vcc"); }));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    // Shown by their names, as the server's own calibrations and curves are.
    auto* calibration = Find<wxChoice>(dialog, kCalibrationChoice);
    ASSERT_NE(calibration, nullptr);
    EXPECT_EQ(calibration->GetStringSelection(), "Matte.bpl");
    auto* visual = Find<wxChoice>(dialog, kVisualCorrectionChoice);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->GetStringSelection(), "Gloss.vcc");
    SaveCapture(dialog, "displayui_media_calibration_chosen");
    dialog.CallAfter([&dialog] { dialog.Close(); });
  }));
  ASSERT_TRUE(WhenShown("CSaveConfirmationPopup", [&](wxDialog& dialog) { Press(dialog, kConfirmSave); }));
  ASSERT_TRUE(WhenGone(kPropertiesDialog));

  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { PressLater(dialog, kCustomizeWorkflow); }));
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog&) {}));
  std::this_thread::sleep_for(700ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { NextTab(dialog); }));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    wxWindow* colour = dialog.FindWindow("CVeltropeWorkSpacePresetColourPage");
    ASSERT_NE(colour, nullptr);
    wxWindow* button = colour->FindWindow(kManageSourceProfiles);
    ASSERT_NE(button, nullptr);
    dialog.CallAfter([button] {
      wxCommandEvent click(wxEVT_BUTTON, kManageSourceProfiles);
      click.SetEventObject(button);
      button->GetEventHandler()->ProcessEvent(click);
    });
  }));
  bool open = false;
  for (int i = 0; i < 100 && !open; ++i) {
    std::this_thread::sleep_for(100ms);
    OnGuiThread([&] { open = ModalDialogWith(kSourceProfilesOk) != nullptr; });
  }
  ASSERT_TRUE(open) << "Manage Source Profiles did not open";
  std::this_thread::sleep_for(700ms);
  OnGuiThread([&] {
    if (wxDialog* profiles = ModalDialogWith(kSourceProfilesOk))
      PickIn(*profiles, kRgbProfileChoice, "AdobeRGB1998.icc");
  });
  std::this_thread::sleep_for(400ms);
  bool picked = false;
  OnGuiThread([&] {
    wxDialog* profiles = ModalDialogWith(kSourceProfilesOk);
    if (!profiles) return;
    auto* rgb = Find<wxChoice>(*profiles, kRgbProfileChoice);
    picked = rgb && rgb->GetStringSelection() == "AdobeRGB1998.icc";
    SaveCapture(*profiles, "displayui_source_profiles_chosen");
    PressLater(*profiles, kSourceProfilesOk);
  });
  ASSERT_TRUE(picked) << "the RGB profile was not chosen";
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    ASSERT_EQ(ModalDialogWith(kSourceProfilesOk), nullptr);
    dialog.CallAfter([&dialog] { dialog.Close(); });
  }));
  ASSERT_TRUE(WhenShown("CSaveConfirmationPopup", [&](wxDialog& dialog) { Press(dialog, kConfirmSave); }));
  ASSERT_TRUE(WhenGone(kPropertiesDialog));
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  const Stored stored = ReadStored();
  EXPECT_TRUE(stored.localMedia);
  EXPECT_TRUE(stored.localWorkflow);

  // The forms the server's own tickets use for the same files.
  ASSERT_EQ(ServerKey(*m_server, 10, 2, "Output/Prn/Linearization/BPLPath"),
            "string $(PAPERPROFILES)/Roll44/Matte.bpl");
  ASSERT_NE(ServerKey(*m_server, 0, 1, "System/ReferenceProfile/RGB").find("string $(REFPROFILES)/AdobeRGB1998.icc"),
            std::string::npos);
  const std::string media = FileText(m_printerFolder + "CUSTOM_MED_MP-UID-0001.xml");
  EXPECT_NE(media.find("<BPLPath type=\"string\">$(PAPERPROFILES)/Roll44/Matte.bpl</BPLPath>"), std::string::npos)
      << media;
  EXPECT_NE(media.find("<VisualCorrection type=\"string\">$(LIN_VISUAL)/Gloss.vcc</VisualCorrection>"),
            std::string::npos)
      << media;
  const std::string workflow = FileText(m_printerFolder + "CUSTOM_WRK_WF-UID-0001.xml");
  EXPECT_NE(workflow.find("<ReferenceProfileRGB type=\"string\">$(REFPROFILES)/AdobeRGB1998.icc</ReferenceProfileRGB>"),
            std::string::npos)
      << workflow;
  EXPECT_EQ(PrintTo(kQueue), 0);
  const std::string ticket = StoredJobTicket(m_root + "/server");
  EXPECT_NE(ticket.find("Output/Prn/Linearization/BPLPath = \"$(PAPERPROFILES)/Roll44/Matte.bpl\""),
            std::string::npos)
      << ticket;
  EXPECT_NE(ticket.find("CMM/ReferenceProfileRGB = \"$(REFPROFILES)/AdobeRGB1998.icc\""), std::string::npos) << ticket;
  EXPECT_NE(ticket.find("CMM/VisualCorrection = \"$(LIN_VISUAL)/Gloss.vcc\""), std::string::npos) << ticket;
  // The values, past the dump's first line that names the stored job.
  EXPECT_EQ(ticket.find(m_root + "/server", ticket.find('\n')), std::string::npos) << ticket;
}

// A job for another printer does not wait for the open window, and the window's session and
// pending edits outlive it.
TEST_F(DisplayUiTest, AJobOnAnotherPrinterRunsBesideTheOpenWindow) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  ConfigureSecond();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { PressLater(dialog, kCustomizeWorkflow); }));
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { Tick(dialog, kUseLocalSettings); }));

  // Sent and taken while the window is open.
  EXPECT_EQ(PrintTo(kSecondQueue), 0);
  const auto jobs = m_server->preparedJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].deviceId, 1);
  EXPECT_EQ(jobs[0].workflowId, 1);
  bool selectorUp = false, stillTicked = false;
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    selectorUp = ModalDialog("CDeviceSelectorDlg") != nullptr;
    stillTicked = Ticked(dialog, kUseLocalSettings);
    dialog.CallAfter([&dialog] { dialog.Close(); });
  }));
  EXPECT_TRUE(selectorUp);
  EXPECT_TRUE(stillTicked);
  // The edit is still pending: closing asks about it, and Yes saves it.
  ASSERT_TRUE(WhenShown("CSaveConfirmationPopup", [&](wxDialog& dialog) { Press(dialog, kConfirmSave); }));
  ASSERT_TRUE(WhenGone(kPropertiesDialog));
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  const Stored stored = ReadStored();
  EXPECT_TRUE(stored.localWorkflow);
  EXPECT_TRUE(fs::exists(m_printerFolder + "CUSTOM_WRK_" + stored.workflowUid + ".xml")) << stored.workflowUid;
  // The other printer's configuration is its own.
  ISettara* second = GetSettara();
  ASSERT_TRUE(second->Initialize(m_secondFolder + "Veltrope_Config.xml"));
  EXPECT_EQ(second->GetWorkflowUniqueId(), "WF-UID-0001");
  EXPECT_FALSE(second->GetUseLocalSettings(true));
  second->Release();
}

// A job whose printer logs in as another user cannot share the window's session: it waits for
// the window to close, then logs in on its own. Meanwhile a job for the window's own printer
// runs beside the window.
TEST_F(DisplayUiTest, AJobForAnotherUserWaitsForTheWindow) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  {
    ISettara* config = GetSettara();
    ASSERT_TRUE(config->Initialize(m_printerFolder + "Veltrope_Config.xml"));
    config->SetOutputDeviceId(1);
    config->SetWorkflowId(1);
    config->SetMediaId(1);
    config->SetOutputDeviceUniqueId("DEV-UID-0001");
    config->SetWorkflowUniqueId("WF-UID-0001");
    config->SetMediaUniqueId("MP-UID-0001");
    config->Release();
  }
  ConfigureSecond("admin", "admin-pw");
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [](wxDialog&) {}));
  auto print = StartPrint(kSecondQueue);
  ASSERT_TRUE(print);
  std::this_thread::sleep_for(1500ms);
  EXPECT_TRUE(m_server->preparedJobs().empty()) << "sent while the window was open";
  EXPECT_EQ(PrintTo(kQueue), 0) << "the job beside the window waited behind the other";
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kCancel); }));
  EXPECT_EQ(Finish(settings), 0);
  EXPECT_EQ(Finish(print), 0);
  EXPECT_EQ(m_server->preparedJobs().size(), 2u);
}

// The server drops the connection while either property dialog is open over the selector: the
// request ends without storing, its client is told, and the helper prints the next job.
TEST_F(DisplayUiTest, ADroppedConnectionUnderAPropertyDialogEndsTheRequestAndTheNextJobPrints) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  ConfigureSecond();
  for (const int button : {kCustomizeWorkflow, kCustomizeMedia}) {
    SCOPED_TRACE(button);
    auto settings = StartSettings();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
      Pick(dialog, kWorkflowChoice, "Spare workflow");
      PressLater(dialog, button);
    }));
    ASSERT_TRUE(WhenShown(kPropertiesDialog, [](wxDialog&) {}));
    m_server->dropConnections();
    ASSERT_TRUE(WhenShown("CMessagePopup", [&](wxDialog& dialog) { Press(dialog, kOk); }));
    // Within the connection's liveness period and the message, far within the client's own.
    ASSERT_TRUE(settings->wait(30000)) << "the settings request still waits";
    EXPECT_EQ(settings->exitCode(), 1);
    EXPECT_EQ(ReadStored().workflowUid, "");
    EXPECT_EQ(PrintTo(kSecondQueue), 0);
  }
  EXPECT_EQ(m_server->preparedJobs().size(), 2u);
}

// "Change server..." logs in elsewhere, then Cancel: the printer's configuration is as it was,
// byte for byte, and the printer still prints with it.
TEST_F(DisplayUiTest, ChangeServerThenCancelLeavesTheConfigurationAsItWas) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  ConfigureSecond();
  const std::string file = m_secondFolder + "Veltrope_Config.xml";
  const std::string folder = BinFolder();
  auto settings = plat::spawnProcess({folder + "/veltrope-print", "--timeout", "90", "--settings", kSecondQueue},
                                     nullptr, &folder);
  ASSERT_TRUE(settings);
  std::string before;
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    before = ReadBytes(file);
    PressLater(dialog, CDeviceSelectorView::ID_CHANGE_SERVER);
  }));
  ASSERT_FALSE(before.empty());
  bool loggedIn = false;
  for (int i = 0; i < 300 && !loggedIn; ++i) {
    OnGuiThread([&] {
      wxDialog* login = LoginDialog();
      if (login == nullptr) return;
      dynamic_cast<wxComboBox*>(login->FindWindow(1002))->SetValue("127.0.0.2");
      dynamic_cast<wxTextCtrl*>(login->FindWindow(1004))->SetValue("admin");
      dynamic_cast<wxTextCtrl*>(login->FindWindow(kPasswordField))->SetValue("admin-pw");
      Press(*login, kOk);
      loggedIn = true;
    });
    if (!loggedIn) std::this_thread::sleep_for(100ms);
  }
  ASSERT_TRUE(loggedIn);
  ASSERT_TRUE(WhenGone("dialog"));
  wxString server;
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    server = dialog.FindWindow(CDeviceSelectorView::ID_SERVER_LABEL)->GetLabel();
    Press(dialog, kCancel);
  }));
  EXPECT_EQ(Finish(settings), 0);
  bool adminLoggedIn = false;
  for (const auto& record : m_server->records())
    adminLoggedIn |= record.kind == dravix::SimRecord::Kind::Login && record.user == "admin";
  EXPECT_TRUE(adminLoggedIn) << "the test logged in elsewhere, server label " << server;
  const std::wstring uid(m_secondUniqueId.begin(), m_secondUniqueId.end());
  for (int i = 0; i < 200 && tolvane::Contexts().isDisplayingUI(uid); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(PrintTo(kSecondQueue), 0);
}

// A workflow customised and saved from inside the selector, then the selector left by Cancel,
// Escape or its close box: the configuration and the custom ticket files are as they were when
// the selector opened, byte for byte.
TEST_F(DisplayUiTest, LeavingTheSelectorAnyWayButOkKeepsNothingItsDialogsSaved) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  const std::string config = m_printerFolder + "Veltrope_Config.xml";
  const std::string custom = m_printerFolder + "CUSTOM_WRK_WF-UID-0003.xml";
  const struct {
    const char* how;
    std::function<void(wxDialog&)> leave;
  } ways[] = {
      {"Cancel", [](wxDialog& dialog) { Press(dialog, kCancel); }},
      {"Escape",
       [](wxDialog& dialog) {
         wxKeyEvent escape(wxEVT_CHAR_HOOK);
         escape.m_keyCode = WXK_ESCAPE;
         escape.SetEventObject(&dialog);
         dialog.GetEventHandler()->ProcessEvent(escape);
       }},
      {"close box", [](wxDialog& dialog) { dialog.Close(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    auto settings = StartSettings();
    ASSERT_TRUE(settings);
    std::string before;
    ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
      before = ReadBytes(config);
      Pick(dialog, kWorkflowChoice, "Spare workflow");
      PressLater(dialog, kCustomizeWorkflow);
    }));
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(fs::exists(custom));
    ASSERT_TRUE(WhenShown(kPropertiesDialog, [](wxDialog&) {}));
    std::this_thread::sleep_for(700ms);
    ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { NextTab(dialog); }));
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { NextTab(dialog); }));
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
      TypeCopies(dialog, "5");
      dialog.CallAfter([&dialog] { dialog.Close(); });
    }));
    ASSERT_TRUE(WhenShown("CSaveConfirmationPopup", [&](wxDialog& dialog) { Press(dialog, kConfirmSave); }));
    ASSERT_TRUE(WhenGone(kPropertiesDialog));
    EXPECT_NE(ReadBytes(custom).find("<CopyCount type=\"int\">5</CopyCount>"), std::string::npos)
        << "the dialog saved its copy";
    ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", way.leave));
    EXPECT_EQ(Finish(settings), 0);
    const std::wstring uid(m_uniqueId.begin(), m_uniqueId.end());
    for (int i = 0; i < 200 && tolvane::Contexts().isDisplayingUI(uid); ++i) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(ReadBytes(config), before);
    EXPECT_FALSE(fs::exists(custom)) << ReadBytes(custom);
    fs::remove(custom);
  }
}

// The login dialog of "Change server...", answered as a user would: a password typed and OK,
// or Cancel. The login's message boxes are the toolkit's own: answered with OK as they open.
class LoginAnswers : public wxModalDialogHook {
 public:
  // letThrough: the text of a message left to show as the user sees it (CloseShownMessage).
  explicit LoginAnswers(wxString letThrough = wxString()) : m_letThrough(std::move(letThrough)) {}
  int Enter(wxDialog* dialog) override {
    auto* const message = dynamic_cast<wxMessageDialog*>(dialog);
    if (message == nullptr) return wxID_NONE;
    {
      std::lock_guard lock(m_mutex);
      m_texts.push_back(message->GetMessage());
    }
    ++m_messages;
    return message->GetMessage() == m_letThrough ? wxID_NONE : wxID_OK;
  }
  int Messages() const { return m_messages; }
  std::vector<wxString> Texts() const {
    std::lock_guard lock(m_mutex);
    return m_texts;
  }
  // Waits for the message shown by the toolkit, saves the screen as captures/<capture>.png and
  // answers it with OK; false when none came within 30 s.
  static bool CloseShownMessage(const std::string& capture) {
    for (int i = 0; i < 300; ++i) {
      std::this_thread::sleep_for(100ms);
      bool closed = false;
      OnGuiThread([&] {
        GList* const windows = gtk_window_list_toplevels();
        for (GList* w = windows; w != nullptr && !closed; w = w->next) {
          GtkWidget* const widget = GTK_WIDGET(w->data);
          if (!GTK_IS_MESSAGE_DIALOG(widget) || !gtk_widget_get_mapped(widget)) continue;
          while (gtk_events_pending()) gtk_main_iteration_do(false);  // painted
          SaveScreen(capture);
          gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_OK);
          closed = true;
        }
        g_list_free(windows);
      });
      if (closed) return true;
    }
    return false;
  }
  // Whether the login dialog came and took the password.
  static bool TypePassword(const char* password) {
    return ActOnLoginDialog([&](wxDialog& login) {
      dynamic_cast<wxTextCtrl*>(login.FindWindow(kPasswordField))->SetValue(password);
      Press(login, kOk);
    });
  }
  static bool Cancel() {
    return ActOnLoginDialog([](wxDialog& login) { login.EndModal(wxID_CANCEL); });
  }
  // Whether one more message than those seen so far came within 30 s.
  bool AnswerMessage() {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (m_messages == m_answered && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
    return m_messages == ++m_answered;
  }

 private:
  static bool ActOnLoginDialog(const std::function<void(wxDialog&)>& act) {
    bool acted = false;
    for (int i = 0; i < 300 && !acted; ++i) {
      OnGuiThread([&] {
        if (wxDialog* login = LoginDialog()) {
          act(*login);
          acted = true;
        }
      });
      if (!acted) std::this_thread::sleep_for(100ms);
    }
    return acted;
  }

  const wxString m_letThrough;
  mutable std::mutex m_mutex;
  std::vector<wxString> m_texts;
  std::atomic<int> m_messages{0};
  int m_answered = 0;
};

// "Change server..." to the server and user in use: a wrong password is refused as wrong and
// asked again, the right one keeps the session; Cancel after a refusal closes with nothing shown.
TEST_F(DisplayUiTest, ChangeServerToTheServerInUseChecksThePassword) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  LoginAnswers messages;
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    messages.Register();  // on the GUI thread, which runs once the selector is up
    PressLater(dialog, CDeviceSelectorView::ID_CHANGE_SERVER);
  }));
  ASSERT_TRUE(LoginAnswers::TypePassword("wrong-pw"));
  ASSERT_TRUE(messages.AnswerMessage());
  ASSERT_TRUE(LoginAnswers::TypePassword(kPassword));
  ASSERT_TRUE(messages.AnswerMessage());  // the user is already logged in
  ASSERT_TRUE(WhenGone("dialog"));

  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    PressLater(dialog, CDeviceSelectorView::ID_CHANGE_SERVER);
  }));
  ASSERT_TRUE(LoginAnswers::TypePassword("wrong-again"));
  ASSERT_TRUE(messages.AnswerMessage());
  ASSERT_TRUE(LoginAnswers::Cancel());
  ASSERT_TRUE(WhenGone("dialog"));
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  EXPECT_EQ(messages.Messages(), 3) << "Cancel showed a message";
  OnGuiThread([&] { messages.Unregister(); });
  int logins = 0, checks = 0;
  for (const auto& record : m_server->records()) {
    logins += record.kind == dravix::SimRecord::Kind::Login;
    checks += record.kind == dravix::SimRecord::Kind::Command && record.name == "remote.validate.user";
  }
  EXPECT_EQ(logins, 1) << "the session in use was replaced";
  EXPECT_EQ(checks, 3);
  EXPECT_EQ(ReadStored().deviceUid, "DEV-UID-0001");
}

constexpr const char* kWrongPasswordText = "The password is invalid.";
constexpr const char* kHeldText = "Too many failed logins: the server refuses this user for a while. Try again later.";

// Once the server stops checking passwords on the session (three failed checks within a
// minute), a further wrong password is refused as well, never taken as right, and the user is
// told why.
TEST_F(DisplayUiTest, ChangeServerPastTheServersLimitOfChecksIsRefused) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  LoginAnswers messages;
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    messages.Register();
    PressLater(dialog, CDeviceSelectorView::ID_CHANGE_SERVER);
  }));
  for (const char* password : {"wrong-1", "wrong-2", "wrong-3", "wrong-4"}) {
    ASSERT_TRUE(LoginAnswers::TypePassword(password)) << password;
    ASSERT_TRUE(messages.AnswerMessage()) << password;
  }
  ASSERT_TRUE(LoginAnswers::Cancel()) << "the fourth wrong password closed the login as accepted";
  ASSERT_TRUE(WhenGone("dialog"));
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  OnGuiThread([&] { messages.Unregister(); });
  EXPECT_EQ(messages.Messages(), 4);
  EXPECT_EQ(messages.Texts(), (std::vector<wxString>{kWrongPasswordText, kWrongPasswordText, kWrongPasswordText,
                                                     kHeldText}));
  EXPECT_EQ(ReadStored().deviceUid, "DEV-UID-0001");
}

// Five failed logins of a user hold it on the server, whatever the password: the login with the
// right one after them is refused, and the message says why; nothing is stored. Without a stored
// password the driver asks before it tries: only the user's five guesses reach the server.
TEST_F(DisplayUiTest, AUserHeldAfterFiveFailedLoginsIsToldWhy) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure(false);
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  LoginAnswers messages(kHeldText);
  ASSERT_TRUE(WhenShown("", [&](wxDialog& dialog) {
    ASSERT_NE(dialog.FindWindow(kPasswordField), nullptr) << dialog.GetName();
    messages.Register();
  }));
  for (const char* password : {"wrong-1", "wrong-2", "wrong-3", "wrong-4", "wrong-5"}) {
    ASSERT_TRUE(LoginAnswers::TypePassword(password)) << password;
    ASSERT_TRUE(messages.AnswerMessage()) << password;
  }
  ASSERT_TRUE(LoginAnswers::TypePassword(kPassword));
  ASSERT_TRUE(LoginAnswers::CloseShownMessage("displayui_login_user_held"));
  ASSERT_TRUE(messages.AnswerMessage());
  ASSERT_TRUE(LoginAnswers::Cancel());
  const int exitCode = Finish(settings);
  OnGuiThread([&] { messages.Unregister(); });
  EXPECT_NE(exitCode, -1);
  std::vector<wxString> expected(5, kWrongPasswordText);
  expected.push_back(kHeldText);
  EXPECT_EQ(messages.Texts(), expected);
  std::vector<int> logins;
  for (const auto& record : m_server->records())
    if (record.kind == dravix::SimRecord::Kind::Login) logins.push_back(record.code);
  std::vector<int> answered(5, COMERR_WRONG_PASSWORD);
  answered.push_back(COMERR_ACCESS_DENIED);
  EXPECT_EQ(logins, answered);
  EXPECT_TRUE(ReadStored().deviceUid.empty());
}

// The inspector of an open workflow dialog.
wxWindow* WorkflowInspector(wxDialog& dialog) { return dialog.FindWindow("CVeltropeWorkspacePresetsPropertyManager"); }

// Ctrl+S, as the inspector's accelerator delivers it.
void SaveShortcut(wxDialog& dialog) {
  wxWindow* inspector = WorkflowInspector(dialog);
  ASSERT_NE(inspector, nullptr);
  wxCommandEvent shortcut(wxEVT_MENU, kOk);
  shortcut.SetEventObject(inspector);
  inspector->GetEventHandler()->ProcessEvent(shortcut);
}

// The user types into a numeric field of a page (the first of that id below the page).
void TypeInto(wxWindow& page, int id, const wxString& text) {
  for (wxWindow* child : page.GetChildren()) {
    if (child->GetId() == id && wxString(child->GetClassInfo()->GetClassName()) == "wxSpinCtrlDbl") {
      for (wxWindow* part : child->GetChildren())
        if (auto* field = dynamic_cast<wxTextCtrl*>(part)) return field->SetValue(text);
    }
    if (child->FindWindow(id) != nullptr) return TypeInto(*child, id, text);
  }
  ADD_FAILURE() << "no numeric field " << id;
}

// Copy counts outside 1 to 9999 and letters typed into the copies and a layout position, each
// followed by Ctrl+S: nothing is pending, nothing saved, and the next job has no such count.
TEST_F(DisplayUiTest, TypedValuesOutsideTheirRangeAreNeitherSavedNorSent) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    Pick(dialog, kWorkflowChoice, "Spare workflow");
    PressLater(dialog, kCustomizeWorkflow);
  }));
  // An edit of the preset would tick "Use local settings".
  std::vector<std::string> modifiedAfter;
  const auto check = [&](wxDialog& dialog, const char* what) {
    SaveShortcut(dialog);
    if (Ticked(dialog, kUseLocalSettings)) modifiedAfter.push_back(what);
  };
  // The dialog opens on its Layout tab.
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    wxWindow* layout = dialog.FindWindow("CVeltropeWorkSpacePresetLayoutPage");
    ASSERT_NE(layout, nullptr);
    TypeInto(*layout, kPositionXField, "abc");
    check(dialog, "letters in the position");
    NextTab(dialog);
  }));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { NextTab(dialog); }));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    for (const char* copies : {"0", "99999", "abc"}) {
      TypeCopies(dialog, copies);
      check(dialog, copies);
    }
    dialog.CallAfter([&dialog] { dialog.Close(); });
  }));
  // Nothing pending: the dialog closes without the question.
  ASSERT_TRUE(WhenGone(kPropertiesDialog));
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  EXPECT_TRUE(modifiedAfter.empty()) << modifiedAfter.front();
  const std::string custom = m_printerFolder + "CUSTOM_WRK_WF-UID-0003.xml";
  EXPECT_FALSE(fs::exists(custom)) << ReadBytes(custom);

  EXPECT_EQ(PrintTo(kQueue), 0);
  const std::string ticket = EmbeddedTicket(m_root + "/server");
  for (const char* count : {"Output/CopyCount = 0\n", "Output/CopyCount = 99999"})
    EXPECT_EQ(ticket.find(count), std::string::npos) << ticket;
}

// The printer's server does not answer: the job fails at once and says why; nobody is asked
// for another login, which the stored one would not mend.
TEST_F(DisplayUiTest, AJobForAServerThatCannotBeReachedFailsAtOnceAndSaysWhy) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  ConfigureSecond();
  m_server->stopListening();
  auto print = StartPrint(kSecondQueue);
  ASSERT_TRUE(print);
  const bool ended = print->wait(30000);
  bool asked = false;
  OnGuiThread([&] {
    if (wxDialog* login = LoginDialog()) {
      asked = true;
      login->EndModal(kCancel);
    }
  });
  EXPECT_FALSE(asked) << "a login dialog was shown";
  ASSERT_TRUE(ended || print->wait(60000));
  EXPECT_TRUE(ended) << "the print waited for its time-out";
  EXPECT_EQ(print->exitCode(), 1);
  std::string status;
  for (const auto& job : plat::spooler::snapshot().jobs)
    if (job.printerName == kSecondQueue) status = job.statusText;
  EXPECT_EQ(status.rfind("Waiting for the RIP server at ", 0), 0u) << status;
  EXPECT_NE(status.find(": the job goes when it answers (it cannot be reached)"), std::string::npos) << status;
}

// A device without workflows: OK stays disabled, and an OK all the same stores nothing.
TEST_F(DisplayUiTest, OkWithADeviceThatHasNoWorkflowIsRefused) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  ConfigureSecond();
  const std::string file = m_secondFolder + "Veltrope_Config.xml";
  const std::string folder = BinFolder();
  auto settings = plat::spawnProcess({folder + "/veltrope-print", "--timeout", "90", "--settings", kSecondQueue},
                                     nullptr, &folder);
  ASSERT_TRUE(settings);
  bool found = false, okEnabled = true;
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    auto* devices = dynamic_cast<wxChoice*>(dialog.FindWindow(kDeviceChoice));
    for (unsigned i = 0; i < devices->GetCount() && !found; ++i) {
      Pick(dialog, kDeviceChoice, devices->GetString(i));
      found = dynamic_cast<wxChoice*>(dialog.FindWindow(kWorkflowChoice))->GetCount() == 0;
    }
    okEnabled = dialog.FindWindow(kOk)->IsEnabled();
    if (found) Press(dialog, kOk);
  }));
  ASSERT_TRUE(found) << "no device without workflows";
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(Finish(settings), 0);
  const std::wstring uid(m_secondUniqueId.begin(), m_secondUniqueId.end());
  for (int i = 0; i < 200 && tolvane::Contexts().isDisplayingUI(uid); ++i) std::this_thread::sleep_for(50ms);
  ISettara* config = GetSettara();
  ASSERT_TRUE(config->Initialize(file));
  EXPECT_EQ(config->GetOutputDeviceUniqueId(), "DEV-UID-0001");
  EXPECT_EQ(config->GetWorkflowUniqueId(), "WF-UID-0001");
  EXPECT_EQ(config->GetMediaUniqueId(), "MP-UID-0001");
  EXPECT_EQ(config->GetWorkflowId(), 1);
  config->Release();
  EXPECT_EQ(PrintTo(kSecondQueue), 0);
  ASSERT_EQ(m_server->preparedJobs().size(), 1u);
  EXPECT_EQ(m_server->preparedJobs()[0].workflowId, 1);
}

// The settings window over the example server's seed and its user.
class DisplayUiOnExampleServer : public DisplayUiTest {
 protected:
  DisplayUiOnExampleServer() {
    m_seed = std::string(VT_EXAMPLES_DIR) + "/server-seed";
    m_password = "s3cret-pw";
  }
};

// What the Media page's print configuration shows.
struct MediaPageShown {
  // Ink type, media name, resolution, dot size, colour mode, print mode, halftoning.
  std::vector<std::string> filters;
  std::string calibration, icc, mediaType, deviceLink, direction;
  bool directionSwitched = false, warning = false;
  bool operator==(const MediaPageShown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const MediaPageShown& shown) {
  for (const std::string& filter : shown.filters) out << filter << " | ";
  return out << shown.calibration << " | ICC " << shown.icc << " | " << shown.mediaType << " | "
             << shown.deviceLink << " | " << shown.direction << (shown.directionSwitched ? " (switched)" : "")
             << (shown.warning ? " | \"Please download a epl...\"" : "");
}

constexpr int kDirectionSwitch = 1032;
constexpr int kSave = 5100;

MediaPageShown ReadMediaPage(wxDialog& dialog) {
  wxWindow* const page = dialog.FindWindow("CVeltropeMediaPresetSettingsPage");
  wxWindow& root = page != nullptr ? *page : dialog;
  const auto selected = [&](int id) {
    auto* const choice = Find<wxChoice>(root, id);
    return choice != nullptr ? choice->GetStringSelection().utf8_string() : std::string("(none)");
  };
  const auto label = [&](int id) {
    wxWindow* const window = root.FindWindow(id);
    return window != nullptr ? window->GetLabel().utf8_string() : std::string("(none)");
  };
  MediaPageShown shown;
  for (const int id : {1006, 1008, 1010, 1012, 1014, 1016, 1018}) shown.filters.push_back(selected(id));
  shown.calibration = selected(1022);
  shown.icc = label(1025);
  shown.mediaType = label(1027);
  shown.deviceLink = label(1029);
  shown.direction = label(1031);
  auto* const directionSwitch = Find<wxCheckBox>(root, kDirectionSwitch);
  shown.directionSwitched = directionSwitch != nullptr && directionSwitch->GetValue();
  wxWindow* const warning = root.FindWindow(1036);
  shown.warning = warning != nullptr && warning->IsShown();
  return shown;
}

// Opens the selected media preset's dialog from the selector; the page once it has drawn.
MediaPageShown OpenMediaDialog() {
  EXPECT_TRUE(WhenShown("CDeviceSelectorDlg", [](wxDialog& dialog) { PressLater(dialog, kCustomizeMedia); }));
  EXPECT_TRUE(WhenShown(kPropertiesDialog, [](wxDialog&) {}));
  std::this_thread::sleep_for(700ms);
  MediaPageShown shown;
  EXPECT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { shown = ReadMediaPage(dialog); }));
  return shown;
}

// Acts on the media dialog as a user does, one step at a time; what the page shows after it.
MediaPageShown InMediaDialog(const std::function<void(wxDialog&)>& act, const std::string& capture = {}) {
  EXPECT_TRUE(WhenShown(kPropertiesDialog, act));
  std::this_thread::sleep_for(300ms);
  MediaPageShown shown;
  EXPECT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    shown = ReadMediaPage(dialog);
    if (!capture.empty()) SaveCapture(dialog, capture);
  }));
  return shown;
}

// Closes the media dialog; with nothing left to save it asks nothing.
void CloseMediaDialog() {
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [](wxDialog& dialog) { dialog.CallAfter([&dialog] { dialog.Close(); }); }));
  ASSERT_TRUE(WhenGone(kPropertiesDialog));
}

// "Photo gloss 200" with local settings off: an edit dropped by Cancel, or by clearing "Use local
// settings" and saving, leaves the Media page showing the preset as it stands, in the open dialog
// and when it opens again; the server's preset is not written.
TEST_F(DisplayUiOnExampleServer, CancelOrClearedLocalSettingsShowTheMediaPresetAsItStands) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  constexpr int kPhotoGloss = 5;
  const std::vector<dravix::KeyValue> stored = m_server->keys(17, kPhotoGloss);
  ASSERT_FALSE(stored.empty());
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    Pick(dialog, kDeviceChoice, "Simulated roll printer");
    Pick(dialog, kMediaChoice, "Photo gloss 200");
  }));
  const MediaPageShown loaded = OpenMediaDialog();
  ASSERT_EQ(loaded.filters.size(), 7u);
  EXPECT_EQ(loaded.filters[0], "Eco-Solvent") << loaded;
  EXPECT_EQ(loaded.filters[1], "Proof gloss") << loaded;
  EXPECT_EQ(loaded.filters[2], "720 x 720") << loaded;
  EXPECT_EQ(loaded.calibration, "Gloss.bpl") << loaded;
  EXPECT_EQ(loaded.icc, "Gloss.icc") << loaded;
  EXPECT_EQ(loaded.direction, "Unidirectional") << loaded;
  EXPECT_FALSE(loaded.warning) << loaded;

  const MediaPageShown switched = InMediaDialog([](wxDialog& dialog) { Tick(dialog, kDirectionSwitch); });
  EXPECT_TRUE(switched.directionSwitched) << switched;
  EXPECT_EQ(InMediaDialog([](wxDialog& dialog) { Press(dialog, kCancel); }, "displayui_media_after_cancel"), loaded);
  CloseMediaDialog();
  EXPECT_EQ(OpenMediaDialog(), loaded) << "opened again";

  // The edit ticks "Use local settings"; clearing it drops the edit, and Save keeps that.
  InMediaDialog([](wxDialog& dialog) { Tick(dialog, kDirectionSwitch); });
  bool ticked = false;
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) { ticked = Ticked(dialog, kUseLocalSettings); }));
  EXPECT_TRUE(ticked);
  EXPECT_EQ(InMediaDialog([](wxDialog& dialog) { Tick(dialog, kUseLocalSettings, false); }), loaded) << "cleared";
  EXPECT_EQ(InMediaDialog([](wxDialog& dialog) { Press(dialog, kSave); }, "displayui_media_after_clearing_and_save"),
            loaded)
      << "saved";
  CloseMediaDialog();
  EXPECT_EQ(OpenMediaDialog(), loaded) << "opened after the save";
  CloseMediaDialog();
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  EXPECT_FALSE(ReadStored().localMedia);
  EXPECT_EQ(m_server->keys(17, kPhotoGloss), stored) << "the server's preset is as it was";
}

// "Heated banner 510" kept as the driver's local copy: the copy holds its calibration as the
// server names it, "$(PAPERPROFILES)/...", and the next request's Media page shows that calibration.
TEST_F(DisplayUiOnExampleServer, AMediaPresetsLocalCopyShowsItsCalibrationInTheNextRequest) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  Configure();
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
    Pick(dialog, kDeviceChoice, "Heated roll printer");
    Pick(dialog, kMediaChoice, "Heated banner 510");
  }));
  const MediaPageShown loaded = OpenMediaDialog();
  ASSERT_EQ(loaded.filters.size(), 7u);
  EXPECT_EQ(loaded.filters[0], "UV") << loaded;
  EXPECT_EQ(loaded.filters[2], "600 x 600") << loaded;
  EXPECT_EQ(loaded.calibration, "BannerFast.bpl") << loaded;
  EXPECT_FALSE(loaded.warning) << loaded;
  // The user ticks "Use local settings", thinks better of it, then ticks it again and saves.
  InMediaDialog([](wxDialog& dialog) { Tick(dialog, kUseLocalSettings); });
  InMediaDialog([](wxDialog& dialog) { Press(dialog, kCancel); });
  InMediaDialog([](wxDialog& dialog) { Tick(dialog, kUseLocalSettings); });
  InMediaDialog([](wxDialog& dialog) { Press(dialog, kSave); });
  CloseMediaDialog();
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(settings), 0);
  const Stored stored = ReadStored();
  EXPECT_EQ(stored.mediaUid, "MP-UID-0009");
  EXPECT_TRUE(stored.localMedia);
  const std::string custom = FileText(m_printerFolder + "CUSTOM_MED_MP-UID-0009.xml");
  EXPECT_NE(custom.find("<BPLPath type=\"string\">$(PAPERPROFILES)/Roll44/BannerFast.bpl</BPLPath>"),
            std::string::npos)
      << custom;

  auto next = StartSettings();
  ASSERT_TRUE(next);
  EXPECT_EQ(OpenMediaDialog(), loaded) << "the next request";
  bool ticked = false;
  ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
    ticked = Ticked(dialog, kUseLocalSettings);
    SaveCapture(dialog, "displayui_media_local_copy_next_request");
  }));
  EXPECT_TRUE(ticked);
  CloseMediaDialog();
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kCancel); }));
  EXPECT_EQ(Finish(next), 0);
}

// The dialog in its modal loop and mapped on the screen.
bool OnScreen(const char* name) {
  bool shown = false;
  OnGuiThread([&] {
    wxDialog* const dialog = ModalDialog(name);
    shown = dialog != nullptr && gtk_widget_get_mapped(dialog->GetHandle());
  });
  return shown;
}

bool WhenOnScreen(const char* name) {
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < end) {
    if (OnScreen(name)) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// The settings window as a desktop runs it: under a window manager of its own display.
class DisplayUiUnderWindowManager : public vtwm::UnderWindowManager<DisplayUiTest> {
 protected:
  void SetUp() override {
    DisplayUiTest::SetUp();
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
    ASSERT_TRUE(s_windowManager->Running()) << "openbox did not start";
    Configure();
  }
  // The next request shows its selector on the screen, and its OK stores the device.
  void ExpectTheNextRequestOpensItsWindow() {
    auto next = StartSettings();
    ASSERT_TRUE(next);
    ASSERT_TRUE(WhenOnScreen("CDeviceSelectorDlg")) << "the helper refused the next request";
    ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
    EXPECT_EQ(Finish(next), 0);
    EXPECT_EQ(ReadStored().deviceUid, "DEV-UID-0001");
  }
};

// The server stops and drops its connections under the workflow dialog, or under its save
// question, and starts again on its port: each request ends as a failure once the message is
// answered, and the next one shows its selector on the screen.
TEST_F(DisplayUiUnderWindowManager, ALostServerAndItsRestartLeaveTheNextRequestsWindowOnTheScreen) {
  const int port = m_server->port();
  for (int run = 0; run < 10; ++run) {
    SCOPED_TRACE(run);
    auto settings = StartSettings();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(WhenOnScreen("CDeviceSelectorDlg"));
    ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { PressLater(dialog, kCustomizeWorkflow); }));
    ASSERT_TRUE(WhenShown(kPropertiesDialog, [](wxDialog&) {}));
    if (run % 2 != 0) {
      std::this_thread::sleep_for(700ms);
      ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
        Tick(dialog, kUseLocalSettings);
        dialog.CallAfter([&dialog] { dialog.Close(); });
      }));
      ASSERT_TRUE(WhenShown("CSaveConfirmationPopup", [](wxDialog&) {}));
    }
    m_server->stopListening();
    m_server->dropConnections();
    ASSERT_TRUE(WhenShown("CMessagePopup", [&](wxDialog& dialog) { Press(dialog, kOk); }));
    ASSERT_TRUE(settings->wait(30000)) << "the settings request still waits";
    EXPECT_EQ(settings->exitCode(), 1) << "a request ended by the lost server is reported as failed";
    ASSERT_TRUE(m_server->start());
    ASSERT_EQ(m_server->port(), port);
  }
  ExpectTheNextRequestOpensItsWindow();
}

// The server restarts under the open selector: the request ends as a failure once the message
// is answered, and the helper opens the next request's window.
TEST_F(DisplayUiUnderWindowManager, AServerRestartUnderTheOpenWindowLeavesTheHelperServingTheNextRequest) {
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenOnScreen("CDeviceSelectorDlg"));
  m_server->stopListening();
  m_server->dropConnections();
  ASSERT_TRUE(m_server->start());
  ASSERT_TRUE(WhenShown("CMessagePopup", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  ASSERT_TRUE(settings->wait(30000)) << "the settings request still waits";
  EXPECT_EQ(settings->exitCode(), 1);
  ExpectTheNextRequestOpensItsWindow();
}

// The login dialog on the screen with the keyboard, as a person finds it.
bool WhenLoginHasTheKeyboard() {
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < end) {
    bool ready = false;
    OnGuiThread([&] {
      wxDialog* const dialog = LoginDialog();
      ready = dialog != nullptr && gtk_widget_get_mapped(dialog->GetHandle()) &&
              gtk_window_is_active(GTK_WINDOW(dialog->GetHandle()));
    });
    if (ready) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

// The server took another password for the printer's user: the settings request asks for the
// login and says why, the refused password's field empty and with the keyboard. Escape ends the
// request as the window's Cancel does, "closed"; the next request takes the password typed on
// the keyboard, and Return logs in.
TEST_F(DisplayUiUnderWindowManager, ARefusedStoredPasswordIsAskedForWithItsReasonAndEscapeEndsTheRequestClosed) {
  vtwm::RealInput input;
  ASSERT_TRUE(input.Available()) << "the display offers no XTest";
  m_server->addUser({kUser, "other-pw", 2, 1});
  auto settings = StartSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(WhenLoginHasTheKeyboard());
  wxString reason, password;
  bool passwordHasTheKeyboard = false;
  ASSERT_TRUE(OnGuiThread([&] {
    wxDialog* const dialog = LoginDialog();
    ASSERT_NE(dialog, nullptr);
    SaveCapture(*dialog, "displayui_login_refused_password");
    const wxWindow* const label = dialog->FindWindow(1007);
    reason = label != nullptr && label->IsShown() ? label->GetLabel() : wxString();
    auto* const field = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(kPasswordField));
    ASSERT_NE(field, nullptr);
    password = field->GetValue();
    passwordHasTheKeyboard = wxWindow::FindFocus() == field;
  }));
  EXPECT_EQ(reason, "The password is invalid.");
  EXPECT_EQ(password, "") << "the refused password is offered again";
  EXPECT_TRUE(passwordHasTheKeyboard);
  input.Press(vtwm::Key::Escape);
  EXPECT_EQ(Finish(settings), 0) << "a cancelled login is reported as a failure";
  EXPECT_EQ(ReadStored().deviceUid, "");

  auto again = StartSettings();
  ASSERT_TRUE(again);
  ASSERT_TRUE(WhenLoginHasTheKeyboard());
  input.Type("other-pw");
  input.Press(vtwm::Key::Return);
  ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kOk); }));
  EXPECT_EQ(Finish(again), 0);
  EXPECT_EQ(ReadStored().deviceUid, "DEV-UID-0001");
  ISettara* config = GetSettara();
  ASSERT_TRUE(config->Initialize(m_printerFolder + "Veltrope_Config.xml"));
  std::string stored;
  MakePasswordProtector(m_keys)->Decrypt(stored, config->GetLoginPassword());
  EXPECT_EQ(config->GetLoginUser(), kUser);
  config->Release();
  EXPECT_EQ(stored, "other-pw");
}

// The property windows of one selector, one after the other in either order: each opens centred
// on the selector and inside the screen, as the first one does.
TEST_F(DisplayUiUnderWindowManager, EachPropertyWindowOpensCentredOnTheSelector) {
  for (const auto& order : {std::vector<int>{kCustomizeWorkflow, kCustomizeMedia}, std::vector<int>{kCustomizeMedia, kCustomizeWorkflow}}) {
    SCOPED_TRACE(order.front());
    auto settings = StartSettings();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(WhenOnScreen("CDeviceSelectorDlg"));
    wxRect selector, screen;
    for (const int button : order) {
      SCOPED_TRACE(button);
      ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) {
        selector = dialog.GetScreenRect();
        screen = wxDisplay(0u).GetClientArea();
        PressLater(dialog, button);
      }));
      ASSERT_TRUE(WhenOnScreen(kPropertiesDialog));
      // Where the window manager put it.
      std::this_thread::sleep_for(500ms);
      wxRect placed;
      ASSERT_TRUE(WhenShown(kPropertiesDialog, [&](wxDialog& dialog) {
        placed = dialog.GetScreenRect();
        SaveScreen("displayui_property_windows_" + std::to_string(order.front()) + "_" + std::to_string(button));
        dialog.CallAfter([&dialog] { dialog.Close(); });
      }));
      ASSERT_TRUE(WhenGone(kPropertiesDialog));
      EXPECT_TRUE(screen.Contains(placed)) << placed.x << "," << placed.y << " " << placed.width << "x" << placed.height;
      EXPECT_LE(std::abs(placed.x + placed.width / 2 - (selector.x + selector.width / 2)), 40) << placed.x << "," << placed.y;
      EXPECT_LE(std::abs(placed.y + placed.height / 2 - (selector.y + selector.height / 2)), 40) << placed.x << "," << placed.y;
    }
    ASSERT_TRUE(WhenShown("CDeviceSelectorDlg", [&](wxDialog& dialog) { Press(dialog, kCancel); }));
    EXPECT_EQ(Finish(settings), 0);
  }
}

}  // namespace
