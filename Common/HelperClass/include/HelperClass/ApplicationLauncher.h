#pragma once
// Starts the colour-calibration application Brisvane for a printer and a media set. The host
// program supplies the application's path and version and the two objects that do the work:
// the parameter set handed to the application and the process launcher that starts it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <platform/process.h>
#include <wx/string.h>

// Key/value parameters handed to the application.
class IBrisvaneParameterSet {
 public:
  virtual ~IBrisvaneParameterSet() = default;
  virtual void Set(const char* key, const char* value) = 0;
  virtual const std::map<std::string, std::string>& Values() const = 0;
  virtual void Clear() = 0;
};

class BrisvaneParameterSet : public IBrisvaneParameterSet {
 public:
  ~BrisvaneParameterSet() override;
  void Set(const char* key, const char* value) override;
  const std::map<std::string, std::string>& Values() const override { return m_Values; }
  void Clear() override;

 private:
  std::map<std::string, std::string> m_Values;
};

// Results of a launch.
constexpr int kBrisvaneStarted = 0;
constexpr int kBrisvaneAlreadyRunning = -200;
constexpr int kBrisvaneNotConfigured = -201;
constexpr int kBrisvaneStartFailed = -202;

class IBrisvaneProcessLauncher {
 public:
  virtual ~IBrisvaneProcessLauncher() = default;
  // kBrisvaneStarted, kBrisvaneAlreadyRunning or a failure code.
  virtual int Launch(const std::string& applicationPath, int flags, const std::string& server,
                     const IBrisvaneParameterSet& parameters) = 0;
};

// Starts the application from an argument vector, never through a shell. The parameters
// (the password among them) travel through a pipe the application inherits, as
// "key\0value\0" pairs, so they appear neither on its command line nor in its environment.
class PlatformProcessLauncher : public IBrisvaneProcessLauncher {
 public:
  ~PlatformProcessLauncher() override;
  int Launch(const std::string& applicationPath, int flags, const std::string& server,
             const IBrisvaneParameterSet& parameters) override;

  static std::vector<std::string> BuildArguments(const std::string& applicationPath, const std::string& server,
                                                 int parametersFd);
  static std::string EncodeParameters(const IBrisvaneParameterSet& parameters);
  // The started application, while it may still run.
  std::optional<plat::Process>& Started() { return m_Started; }

 private:
  std::optional<plat::Process> m_Started;
};

class ApplicationLauncher {
 public:
  // Made on first use with empty texts and no objects; never destroyed.
  static ApplicationLauncher* GetInstance();
  virtual ~ApplicationLauncher();

  // Host set-up.
  void SetApplication(const wxString& path, const wxString& version);
  void SetProcessLauncher(std::unique_ptr<IBrisvaneProcessLauncher> launcher);
  void SetParameterSet(std::unique_ptr<IBrisvaneParameterSet> parameters);

  bool IsOldBrisvaneVersion() const;
  // kBrisvaneNotConfigured without both objects.
  int LaunchBrisvaneForNewCalibration(int printerId, int mediaSetId, int action);
  int LaunchBrisvaneForReCalibration(int printerId, int mediaSetId, int action, const char* linearisationFile);

  void AddCredentialParameters();
  void AddLanguageAndUnitParameters();

 private:
  ApplicationLauncher() = default;
  bool PrepareParameters(int printerId, int mediaSetId, int action);
  int Start(int printerId, int mediaSetId, int action);

  wxString m_Version;
  wxString m_ApplicationPath;
  std::unique_ptr<IBrisvaneProcessLauncher> m_ProcessLauncher;
  std::unique_ptr<IBrisvaneParameterSet> m_Parameters;
};

// True when `version` without its last field (the build number) is older than `reference`.
// Fields compare as numbers, so 5.10 is newer than 5.3; a version without a "." counts as
// older.
bool IsVersionBelow(const wxString& version, const wxString& reference);
