#pragma once
// The system and user adapters' tests: the model seed with the tickets these tests add (user
// tickets up to 6, hot-folder workflows, a connection ticket), the seed's login ids (admin 1,
// operator 2), a dictionary whose texts differ from their keys and a data folder with its own
// "Config.ini".
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <Localization/ProgramFolder.h>
#include <Localization/TranslationDictionary.h>

#include "HelperClass/DataFolders.h"
#include "MediaFixture.h"

constexpr const char* kNewUserPassword = "N3w-User-Pa55";

class SystemUserFixture : public MediaFixture {
 protected:
  SystemUserFixture() : MediaFixture(2) {}

  void SetUp() override {
    PrepareMachineOnce();
    LoadSeedCopy(DRAVIX_MODEL_SEED, m_Seed.Path());
    if (HasFatalFailure()) return;
    std::string why;
    ASSERT_TRUE(Server().loadSeed(SYSTEM_USER_SEED, &why)) << why;
  }

  static const std::string& ProgramFolder() { return Machine().program; }

  // Users are made, changed and deleted by administrators only.
  void LogInAsAdmin() {
    m_App = CLoginApp::GetInstance();
    ASSERT_EQ(m_App->DoLogin(nullptr, gatekin::test::kAdmin, gatekin::test::kAdminPassword, "127.0.0.1"),
              LOGIN_SUCCESS);
  }

 private:
  struct MachineFolders {
    std::string root;
    std::string program;
    ~MachineFolders() {
      std::error_code ignored;
      if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
  };

  static MachineFolders& Machine() {
    static MachineFolders folders;
    return folders;
  }

  // The data folder is determined once per process, so the machine root is set up once.
  static void PrepareMachineOnce() {
    static const bool done = [] {
      namespace fs = std::filesystem;
      std::string pattern = (fs::temp_directory_path() / "vt-sysuser-XXXXXX").string();
      if (!mkdtemp(pattern.data())) return false;
      Machine().root = pattern;
      Machine().program = pattern + "/program/";
      fs::create_directories(Machine().program + "MonitorProfile");
      setenv("VELTROPE_PLATFORM_ROOT", pattern.c_str(), 1);
      SetProgramFolder(wxString::FromUTF8(Machine().program));
      EnsureDataFolders();
      std::ofstream(std::string(GetDataFolder().utf8_str()) + "Config.ini")
          << "[Login]\r\nNewUserPassword=" << kNewUserPassword << "\r\n";
      FillTestDictionary();
      return true;
    }();
    ASSERT_TRUE(done);
  }

  static void FillTestDictionary() {
    auto& texts = GetTranslationDictionary()->current;
    for (const char* key : {"kNone", "kZIP", "kJPEG_LOW", "kJPEG_NORMAL", "kJPEG_HIGH", "kMergeSeparation",
                            "kColoredSeparation", "kGreySeparation", "Low", "kMedium", "High", "kInformation",
                            "kOk", "kUserNameInvalid", "kUserNameExists"})
      texts[key] = std::string("T:") + key;
    texts["Zantrel Tarvo Printer"] = "Tarvo-Drucker";
  }

  gatekin::test::TempFolder m_Seed;
};
