#pragma once
// A model against the seeded simulated server, with the trace lines captured and a test
// dictionary ("kBackup" translated; Translate adds more). The model goes before the session
// is released.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <Localization/TranslationDictionary.h>

#include "Model/OrvanAppModel.h"
#include "SeededServerFixture.h"

class ModelFixture : public SeededServerFixture {
 protected:
  static constexpr const char* kBackupName = "Sicherung.bak";

  void SetUp() override {
    SeededServerFixture::SetUp();
    Translate("kBackup", kBackupName);
  }
  void StartModel() {
    LogIn();
    m_Model = std::make_unique<COrvanAppModel>();
  }
  // For what only an administrator may do: the clean-ups, deleting what serves other users.
  void StartModelAsAdmin() {
    LogIn(gatekin::test::kAdmin, gatekin::test::kAdminPassword);
    m_Model = std::make_unique<COrvanAppModel>();
  }
  // The same server logged in under an address that is not this computer's.
  void StartModelOnRemoteServer(const char* address = "192.0.2.77") {
    m_App = CLoginApp::GetInstance();
    setenv(DRAVIX_HOST_OVERRIDE_ENV, "127.0.0.1", 1);
    const LOGIN_RV login = m_App->DoLogin(nullptr, gatekin::test::kUser, gatekin::test::kPassword, address);
    unsetenv(DRAVIX_HOST_OVERRIDE_ENV);
    ASSERT_EQ(login, LOGIN_SUCCESS);
    m_Model = std::make_unique<COrvanAppModel>();
  }
  // After a stop the server answers again. The test logs in no more: the next change logs in
  // again by itself, with the login in use. The pending changes stay.
  void StartServerAgain() { ASSERT_TRUE(Server().start()); }
  // A model without a session: no ticket container, every command fails.
  void StartModelLoggedOut() { m_Model = std::make_unique<COrvanAppModel>(); }
  void TearDown() override {
    m_Model.reset();
    for (const auto& key : m_Translated) GetTranslationDictionary()->current.erase(key);
    SeededServerFixture::TearDown();
  }

  // A text of the test dictionary, removed again after the test.
  void Translate(const std::string& key, const std::string& text) {
    GetTranslationDictionary()->current[key] = text;
    m_Translated.push_back(key);
  }
  // The model's own error lines (level 1); the session library adds lines of its own.
  std::vector<std::string> ModelErrorLines() const {
    std::vector<std::string> lines;
    for (const auto& line : m_Log.Find("", 1))
      if (line.text.rfind("COrvanAppModel::", 0) == 0) lines.push_back(line.text);
    return lines;
  }

  // Polls until the condition holds or five seconds have passed.
  static bool WaitUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // Waits for a status value to move off the value set before the task was queued.
  template <class Get>
  bool WaitChanged(Get get, int before) {
    return WaitUntil([&] { return (m_Model.get()->*get)() != before; });
  }

  // A zero-terminated text of a recorded command block.
  static std::string TextAt(const std::vector<uint8_t>& block, size_t offset) {
    if (block.size() < offset) return "<short>";
    const char* start = reinterpret_cast<const char*>(block.data() + offset);
    return std::string(start, strnlen(start, 258));
  }
  static int32_t WordAt(const std::vector<uint8_t>& block, int word) {
    int32_t value = 0;
    if (block.size() >= static_cast<size_t>(word + 1) * 4) std::memcpy(&value, block.data() + word * 4, 4);
    return value;
  }
  // A status value as the pending-change list holds it; -12345 when none was set.
  static int GetIntValueOf(const char* key) {
    return BasePropertyAdapter().GetIntValue(1000, 0, key, -12345);
  }
  std::vector<dravix::SimRecord> Commands(const std::string& name) {
    return m_Sim.Records(dravix::SimRecord::Kind::Command, name);
  }

  gatekin::test::LogCapture m_Log;
  gatekin::test::TempFolder m_Local;
  std::unique_ptr<COrvanAppModel> m_Model;

 private:
  std::vector<std::string> m_Translated;
};
