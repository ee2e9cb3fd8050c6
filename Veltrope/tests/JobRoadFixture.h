#pragma once
// A printer, its configuration and a simulated server for the driver library's requests. The
// server runs in this process on a loopback port; the library is loaded by path as the helper
// program loads it.
#include <dlfcn.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PasswordProtector.h"
#include "VeltropeApi.h"
#include "dravix/SimServer.h"
#include "platform/process.h"
#include "settara/ISettara.h"
#include "settara/Sticket.h"
#include "../Src/tests/TestKeyPair.h"

namespace jobroad_test {

namespace fs = std::filesystem;

constexpr const char* kPrinterUniqueId = "PRN-4711-ABCD";
constexpr const char* kQueueName = "Tarvo Plotter";
constexpr const char* kUser = "operator";
constexpr const char* kPassword = "s3cret-pw";
constexpr int kDeviceId = 7;
constexpr const char* kDeviceUniqueId = "DEV-UID-0007";
constexpr int kWorkflowId = 3;
constexpr const char* kWorkflowUniqueId = "WF-UID-0003";
constexpr int kMediaId = 5;
constexpr const char* kMediaUniqueId = "MP-UID-0005";
constexpr const char* kPlaceholderLine = "%%VarnockVeltrope: ticket placeholder\r\n";

// The values of the custom workflow ticket file, in the order a walk gives them.
struct CustomValue {
  const char* key;
  const char* text;  // null: the int below
  int number;
};
inline const std::vector<CustomValue>& CustomWorkflowValues() {
  static const std::vector<CustomValue> values = {
      {"Workflow/Color/Intent", "Perceptual rendering for photographs", 0},
      {"Workflow/Color/Profile", "Coated FOGRA39 (ISO 12647-2:2004)", 0},
      {"Workflow/Layout/Copies", nullptr, 3},
      {"Workflow/Layout/Mirror", nullptr, 1},
      {"Workflow/Name", "Customised poster workflow", 0},
      {"Workflow/Resolution", nullptr, 720},
  };
  return values;
}

// Which configuration the test writes.
struct PrinterSetup {
  bool configured = true;
  bool useLocalSettings = true;
  std::string password = kPassword;  // stored encrypted
  double statusTimeoutSeconds = 0;   // 0: the default bound
  double statusPollSeconds = 0.02;   // 0: the default period
  int logLevel = 5;
};

class JobRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver library keeps the data folder it found for the life of the process, as it
    // would on a machine: every case of a process works below the same, emptied, root.
    m_root = ProcessRoot();
    ASSERT_FALSE(m_root.empty());
    ::setenv("VELTROPE_PLATFORM_ROOT", (m_root + "/machine").c_str(), 1);
    fs::create_directories(m_root + "/machine");
    fs::create_directories(m_root + "/server");
    fs::create_directories(m_root + "/spool");
    m_driverFolder = m_root + "/machine/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver/";
    m_printerFolder = m_driverFolder + kPrinterUniqueId + "/";
    fs::create_directories(m_printerFolder);
    m_keys = ProcessKeys();
  }

  void TearDown() override {
    if (m_library != nullptr) {
      if (auto cleanup = Symbol<PFN_Veltrope_Cleanup>("Veltrope_Cleanup")) cleanup(nullptr);
    }
    if (m_server) m_server->stop();
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(m_root, ignored)) fs::remove_all(entry.path(), ignored);
  }
  // A temporary folder made once per process and removed at its exit.
  struct ProcessFolder {
    std::string path;
    ProcessFolder() {
      char pattern[] = "/tmp/veltrope-jobroad-XXXXXX";
      if (::mkdtemp(pattern) != nullptr) path = pattern;
    }
    ~ProcessFolder() {
      std::error_code ignored;
      if (!path.empty()) fs::remove_all(path, ignored);
    }
  };
  static const std::string& ProcessRoot() {
    static const ProcessFolder folder;
    return folder.path;
  }
  // The password's key pair: generating one costs more than a case, and no case changes it.
  static const PasswordKeyFiles& ProcessKeys() {
    static const ProcessFolder folder;
    static const PasswordKeyFiles keys = test_keys::MakeKeyPair(folder.path, "driver");
    return keys;
  }

  // The server takes a job a little after its upload, later than the driver's first look at it.
  void StartServer(std::chrono::milliseconds statusDelay = std::chrono::milliseconds(30)) {
    dravix::SimServer::Options options;
    options.root = m_root + "/server";
    options.statusDelay = statusDelay;
    m_server = std::make_unique<dravix::SimServer>(options);
    ASSERT_TRUE(m_server->start());
    ::setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(m_server->port()).c_str(), 1);
    m_server->addUser({.name = kUser, .password = kPassword, .id = 11, .accessLevel = 1});
    using dravix::KeyValue;
    using dravix::TicketValue;
    m_server->setKey(7, kDeviceId, KeyValue::scalar("Output/Prn/Config/UniqueID", TicketValue::text(kDeviceUniqueId)));
    m_server->setKey(7, kDeviceId, KeyValue::scalar("Output/Prn/Name", TicketValue::text("Simulated plotter")));
    m_server->setKey(2, kWorkflowId, KeyValue::scalar("Workflow/UniqueID", TicketValue::text(kWorkflowUniqueId)));
    m_server->setKey(17, kMediaId, KeyValue::scalar("MediaPreset/UniqueID", TicketValue::text(kMediaUniqueId)));
  }

  // The settings file of the installation and the printer's configuration through ISettara.
  void WritePrinter(const PrinterSetup& setup) {
    std::ofstream ini(m_driverFolder + "Config.ini");
    ini << "[Login]\nPasswordPublicKeyFile=" << m_keys.publicKeyFile
        << "\nPasswordPrivateKeyFile=" << m_keys.privateKeyFile << "\n";
    ini << "[Veltrope]\n";
    if (setup.statusTimeoutSeconds > 0) ini << "JobStatusTimeoutSeconds=" << setup.statusTimeoutSeconds << "\n";
    if (setup.statusPollSeconds > 0) ini << "JobStatusPollSeconds=" << setup.statusPollSeconds << "\n";
    ini.close();
    if (!setup.configured) return;
    ISettara* config = GetSettara();
    ASSERT_TRUE(config->Initialize(m_printerFolder + "Veltrope_Config.xml"));
    config->SetLoginServer("127.0.0.1");
    config->SetLoginUser(kUser);
    std::string cipher;
    MakePasswordProtector(m_keys)->Encrypt(cipher, setup.password);
    ASSERT_EQ(cipher.size(), 256u);
    config->SetLoginPassword(cipher);
    config->SetOutputDeviceId(kDeviceId);
    config->SetOutputDeviceUniqueId(kDeviceUniqueId);
    config->SetWorkflowId(kWorkflowId);
    config->SetWorkflowUniqueId(kWorkflowUniqueId);
    config->SetMediaId(kMediaId);
    config->SetMediaUniqueId(kMediaUniqueId);
    config->SetUseLocalSettings(true, setup.useLocalSettings);
    config->SetLogLevel(setup.logLevel);
    config->Release();
    WriteCustomWorkflow();
  }

  void WriteCustomWorkflow() {
    const std::string path = m_printerFolder + "CUSTOM_WRK_" + kWorkflowUniqueId + ".xml";
    TicketPtr ticket(CreateTicket(path.c_str()));
    ASSERT_TRUE(ticket);
    for (const CustomValue& v : CustomWorkflowValues()) {
      if (v.text != nullptr)
        ASSERT_TRUE(ticket->SetParameter(ticket->handle, v.key, STICKET_TYPE_STRING, v.text, -1));
      else
        ASSERT_TRUE(ticket->SetParameter(ticket->handle, v.key, STICKET_TYPE_INT, &v.number, -1));
    }
    ASSERT_TRUE(ticket->Operation(ticket->handle, 0, nullptr));
  }

  // A job as the PostScript driver writes it: a header, the placeholder line, binary data.
  std::string WriteJob() {
    std::string job = "%!PS-Adobe-3.0\r\n%%Creator: test\r\n";
    job += kPlaceholderLine;
    job += "%%Page: 1 1\r\nbinary:";
    for (int i = 0; i < 600; ++i) job += static_cast<char>((i * 37) & 0xFF);
    job += std::string("\0\0\r\n%%EOF\r\n", 11);
    m_jobFile = m_root + "/spool/job 1.ps";
    std::ofstream(m_jobFile, std::ios::binary) << job;
    return job;
  }

  void LoadLibrary() {
    const std::string self = plat::selfPath();
    const std::string path = self.substr(0, self.rfind('/') + 1) + "libVeltrope.so";
    m_library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_library, nullptr) << ::dlerror();
  }

  template <typename Fn>
  Fn Symbol(const char* name) {
    return reinterpret_cast<Fn>(::dlsym(m_library, name));
  }

  int SendJob() {
    LoadLibrary();
    auto initialize = Symbol<PFN_Veltrope_Initialize>("Veltrope_Initialize");
    auto sendJob = Symbol<PFN_Veltrope_SendJob>("Veltrope_SendJob");
    auto cleanup = Symbol<PFN_Veltrope_Cleanup>("Veltrope_Cleanup");
    EXPECT_NE(initialize, nullptr);
    EXPECT_NE(sendJob, nullptr);
    EXPECT_NE(cleanup, nullptr);
    if (initialize == nullptr || sendJob == nullptr || cleanup == nullptr) return -1;
    EXPECT_EQ(initialize(nullptr), 0);
    const std::wstring uid = Wide(kPrinterUniqueId), file = Wide(m_jobFile), queue = Wide(kQueueName);
    const int result = sendJob(nullptr, uid.c_str(), file.c_str(), 0, 0, queue.c_str());
    EXPECT_EQ(cleanup(nullptr), 0);
    return result;
  }

  static std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

  std::vector<dravix::SimRecord> RecordsOf(dravix::SimRecord::Kind kind) const {
    std::vector<dravix::SimRecord> found;
    for (auto& r : m_server->records())
      if (r.kind == kind) found.push_back(r);
    return found;
  }

  // The bytes of the one job the server stored.
  std::string UploadedJob() const {
    const auto uploads = RecordsOf(dravix::SimRecord::Kind::SendJob);
    if (uploads.size() != 1) return "<" + std::to_string(uploads.size()) + " uploads>";
    const auto local = m_server->localPath(uploads[0].uploadFolder + "/" + uploads[0].name);
    if (!local) return "<no local path>";
    std::ifstream in(*local, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // Everything the driver logged in this test.
  std::string DriverLog() const {
    std::string text;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(m_driverFolder + "Log", ec)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      text += bytes.str();
    }
    return text;
  }

  // The names in the spool folder: the job alone once the road is done with it.
  std::vector<std::string> SpoolEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_root + "/spool"))
      names.push_back(entry.path().filename().string());
    return names;
  }

  // The files the server holds in its upload folder.
  std::vector<std::string> StoredUploads() const {
    std::vector<std::string> names;
    std::error_code ec;
    const auto inside = m_server->localPath("$(UPLOADJOB)/x");
    EXPECT_TRUE(inside);
    if (inside)
      for (const auto& entry : fs::directory_iterator(fs::path(*inside).parent_path(), ec))
        names.push_back(entry.path().filename().string());
    return names;
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  bool TemporaryLeft() const {
    for (const auto& entry : fs::directory_iterator(m_root + "/spool"))
      if (entry.path().extension() == ".tmp") return true;
    return false;
  }

  std::string m_root;
  std::string m_driverFolder;
  std::string m_printerFolder;
  std::string m_jobFile;
  PasswordKeyFiles m_keys;
  std::unique_ptr<dravix::SimServer> m_server;
  void* m_library = nullptr;
};

}  // namespace jobroad_test
