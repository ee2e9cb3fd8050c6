#pragma once
// The media adapters' tests: the in-process simulated server, keys written into its tickets
// before the login, and the server's values read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "../../../gatekin/tests/TestSupport.h"
#include "Adapter/PropertyAdapter.h"
#include "Login/LoginApp.h"

class MediaFixture : public ::testing::Test {
 protected:
  // The adapters and windows tested here manage the server's devices, presets and settings, which
  // the server leaves to an administrator: the fixture's operator is one unless a case says not.
  explicit MediaFixture(int operatorUserId = 7) : m_OperatorUserId(operatorUserId), m_Sim(operatorUserId) {
    SetInt(kUserTicketType, operatorUserId, "User/AccessLevel", DRAVIX_ACCESS_ADMIN);
  }
  // For the cases that show what the server refuses an operator; before the login.
  void AsOperator() { SetInt(kUserTicketType, m_OperatorUserId, "User/AccessLevel", kOperatorLevel); }
  static constexpr int kUserTicketType = 1, kOperatorLevel = 4;

  void TearDown() override {
    if (!m_App) return;
    BasePropertyAdapter().DiscardAllChanges();
    m_App->DoLogoff();
    m_App->Release();
  }

  // As the operator unless told otherwise.
  void LogIn(const char* user = gatekin::test::kUser, const char* password = gatekin::test::kPassword) {
    m_App = CLoginApp::GetInstance();
    ASSERT_EQ(m_App->DoLogin(nullptr, user, password, "127.0.0.1"), LOGIN_SUCCESS);
  }

  dravix::SimServer& Server() { return m_Sim.Server(); }

  // Loads the ticket files of a seed folder through a private copy, which the server may change.
  void LoadSeedCopy(const char* seedFolder, const std::string& copyFolder) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(seedFolder))
      if (entry.path().extension() == ".xml") fs::copy_file(entry.path(), fs::path(copyFolder) / entry.path().filename());
    std::string why;
    ASSERT_TRUE(Server().loadSeed(copyFolder, &why)) << why;
  }

  void SetInt(int type, int id, const std::string& key, int value) {
    Server().setKey(type, id, dravix::KeyValue::scalar(key, dravix::TicketValue::number(value)));
  }
  void SetDouble(int type, int id, const std::string& key, double value) {
    Server().setKey(type, id, dravix::KeyValue::scalar(key, dravix::TicketValue::number(value)));
  }
  void SetText(int type, int id, const std::string& key, const std::string& value) {
    Server().setKey(type, id, dravix::KeyValue::scalar(key, dravix::TicketValue::text(value)));
  }
  template <class T>
  void SetNumbers(int type, int id, const std::string& key, const std::vector<T>& values) {
    dravix::KeyValue kv{key, true, true, {}};
    for (const T v : values) kv.elements.push_back(dravix::TicketValue::number(static_cast<double>(v)));
    Server().setKey(type, id, kv);
  }
  void SetTexts(int type, int id, const std::string& key, const std::vector<std::string>& values) {
    dravix::KeyValue kv{key, true, true, {}};
    for (const auto& v : values) kv.elements.push_back(dravix::TicketValue::text(v));
    Server().setKey(type, id, kv);
  }

  // The server's values of a key; empty when it is absent.
  std::vector<double> ServerNumbers(int type, int id, const std::string& key) {
    std::vector<double> out;
    if (const auto kv = Server().key(type, id, key); kv && kv->present)
      for (const auto& e : kv->elements) out.push_back(e.asDouble());
    return out;
  }
  std::vector<std::string> ServerTexts(int type, int id, const std::string& key) {
    std::vector<std::string> out;
    if (const auto kv = Server().key(type, id, key); kv && kv->present)
      for (const auto& e : kv->elements) out.push_back(e.bytes);
    return out;
  }

  const int m_OperatorUserId;
  gatekin::test::SimFixture m_Sim;
  CLoginApp* m_App = nullptr;
};

// The two halves (high, low) of a Windows file time, 100 ns ticks since 1601, of a UTC time.
inline std::pair<int, int> FileTime(int year, int month, int day, int hour, int minute) {
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  utc.tm_min = minute;
  const uint64_t ticks = (static_cast<uint64_t>(timegm(&utc)) + 11644473600ULL) * 10000000ULL;
  return {static_cast<int>(static_cast<uint32_t>(ticks >> 32)), static_cast<int>(static_cast<uint32_t>(ticks))};
}
