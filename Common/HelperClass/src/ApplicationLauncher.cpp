/*
 * Starts an external application for a printer and media set and passes it the login, language,
 * unit and job parameters. The launch methods first refill the parameter set, then Start hands it
 * to the process launcher, which writes it into a pipe and spawns the application with the number
 * of the read end. The set is emptied after each start, because it holds the password.
 * SetApplication, SetProcessLauncher and SetParameterSet have to come before a launch; without a
 * launcher or a parameter set the launch methods return kBrisvaneNotConfigured.
 */
#include "HelperClass/ApplicationLauncher.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cwctype>

#include <Login/LoginApp.h>
#include <Quillet/Quillet.h>
#include <settara/ISettara.h>

namespace {

// Parameters are small; a set that does not fit into the pipe at once is refused rather than
// blocking the caller until the application reads.
constexpr std::size_t kMaxParameterBytes = 60 * 1024;

// Overwrites the characters before the string is emptied. The volatile pointer keeps the compiler
// from dropping writes whose result is not read again.
void Wipe(std::string& text) {
  volatile char* p = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = 0;
  text.clear();
}

// Owns one file descriptor and closes it at scope end, so each early return in Launch releases the
// pipe. Copying is disabled because two owners would close the same number twice.
class Fd {
 public:
  Fd() = default;
  ~Fd() { Close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  // Gives write access without closing a descriptor already held, so assign through it only while
  // the object is empty.
  int& Ref() { return m_Fd; }
  int Get() const { return m_Fd; }
  void Close() {
    if (m_Fd >= 0) ::close(m_Fd);
    m_Fd = -1;
  }

 private:
  int m_Fd = -1;
};

// A write may take only part of the data, so it is repeated from where it stopped; an interrupted
// call is simply tried again.
bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string Decimal(int value) { return std::to_string(value); }

// One field of a version: its leading number, then the rest as text.
struct VersionField {
  unsigned long long number = 0;
  wxString rest;
};

// "10b" gives number 10 and rest "b"; an empty field gives 0 and an empty rest. Digits beyond the
// size limit are skipped rather than added, so the number cannot overflow.
VersionField ParseField(const wxString& field) {
  VersionField parsed;
  std::size_t i = 0;
  for (; i < field.length() && field[i] >= '0' && field[i] <= '9'; ++i) {
    const unsigned digit = static_cast<unsigned>(field[i].GetValue() - '0');
    if (parsed.number < 1000000000000ULL) parsed.number = parsed.number * 10 + digit;
  }
  parsed.rest = field.Mid(i).Lower();
  return parsed;
}

// Compares field by field as numbers, so "5.10" is above "5.9". The shorter version is padded with
// empty fields, which makes "5.3" equal to "5.3.0". The text after a number decides only when the
// numbers are equal.
int CompareVersions(const wxString& left, const wxString& right) {
  const wxArrayString a = wxSplit(left, '.', 0);
  const wxArrayString b = wxSplit(right, '.', 0);
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const VersionField x = ParseField(i < a.size() ? a[i] : wxString());
    const VersionField y = ParseField(i < b.size() ? b[i] : wxString());
    if (x.number != y.number) return x.number < y.number ? -1 : 1;
    if (const int text = x.rest.Cmp(y.rest); text != 0) return text;
  }
  return 0;
}

}  // namespace

bool IsVersionBelow(const wxString& version, const wxString& reference) {
  const int lastDot = version.Find('.', true);
  if (lastDot == wxNOT_FOUND) return true;
  const wxString withoutBuild = version.Left(static_cast<std::size_t>(lastDot));
  if (withoutBuild.empty()) return true;
  return CompareVersions(withoutBuild, reference) < 0;
}

BrisvaneParameterSet::~BrisvaneParameterSet() { Clear(); }

// The old value is wiped before the new one is assigned, since assignment may leave parts of it in
// memory. A null value is stored as an empty text, a null key is ignored.
void BrisvaneParameterSet::Set(const char* key, const char* value) {
  if (!key) return;
  std::string& stored = m_Values[key];
  Wipe(stored);
  stored = value ? value : "";
}

void BrisvaneParameterSet::Clear() {
  for (auto& entry : m_Values) Wipe(entry.second);
  m_Values.clear();
}

PlatformProcessLauncher::~PlatformProcessLauncher() {
  // Reap an application that has ended; one still running is left alone.
  if (m_Started) m_Started->wait(0);
}

// Only the descriptor number goes on the command line; the parameter values, with the password
// among them, travel through the pipe.
std::vector<std::string> PlatformProcessLauncher::BuildArguments(const std::string& applicationPath,
                                                                 const std::string& server, int parametersFd) {
  return {applicationPath, "--server", server, "--parameters-fd", std::to_string(parametersFd)};
}

// Each key and value ends with a NUL, so the pair "A", "1" becomes the four bytes A, NUL, 1, NUL.
// The result holds the password in clear, and the caller has to wipe it.
std::string PlatformProcessLauncher::EncodeParameters(const IBrisvaneParameterSet& parameters) {
  std::string encoded;
  for (const auto& [key, value] : parameters.Values()) {
    encoded.append(key).push_back('\0');
    encoded.append(value).push_back('\0');
  }
  return encoded;
}

int PlatformProcessLauncher::Launch(const std::string& applicationPath, int /*flags*/, const std::string& server,
                                    const IBrisvaneParameterSet& parameters) {
  if (applicationPath.empty()) return kBrisvaneNotConfigured;
  // One application at a time: wait(0) only polls, and the earlier process must have ended before
  // its handle is dropped.
  if (m_Started && !m_Started->wait(0)) return kBrisvaneAlreadyRunning;
  m_Started.reset();

  std::string encoded = EncodeParameters(parameters);
  // Nobody reads the pipe yet when it is filled. A Linux pipe normally holds 65536 bytes, and the
  // limit of 61440 stays below that.
  if (encoded.size() > kMaxParameterBytes) {
    Wipe(encoded);
    return kBrisvaneStartFailed;
  }
  int ends[2] = {-1, -1};
  // Both ends start as close-on-exec, so a process started meanwhile by another thread does not
  // inherit them.
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    Wipe(encoded);
    return kBrisvaneStartFailed;
  }
  Fd readEnd;
  Fd writeEnd;
  readEnd.Ref() = ends[0];
  writeEnd.Ref() = ends[1];
  const bool written = WriteAll(writeEnd.Get(), encoded);
  Wipe(encoded);
  writeEnd.Close();
  if (!written) return kBrisvaneStartFailed;

  // Only the read end is handed on; the write end is closed already, so the application
  // reads to the end of the parameters.
  if (::fcntl(readEnd.Get(), F_SETFD, 0) != 0) return kBrisvaneStartFailed;
  // The application reads from its inherited copy; this process's read end closes when readEnd
  // goes out of scope.
  m_Started = plat::spawnProcess(BuildArguments(applicationPath, server, readEnd.Get()));
  return m_Started ? kBrisvaneStarted : kBrisvaneStartFailed;
}

// The instance is never deleted, so it stays usable while other static objects are destroyed at
// exit.
ApplicationLauncher* ApplicationLauncher::GetInstance() {
  static ApplicationLauncher* const instance = new ApplicationLauncher;
  return instance;
}

ApplicationLauncher::~ApplicationLauncher() = default;

void ApplicationLauncher::SetApplication(const wxString& path, const wxString& version) {
  m_ApplicationPath = path;
  m_Version = version;
}

void ApplicationLauncher::SetProcessLauncher(std::unique_ptr<IBrisvaneProcessLauncher> launcher) {
  m_ProcessLauncher = std::move(launcher);
}

void ApplicationLauncher::SetParameterSet(std::unique_ptr<IBrisvaneParameterSet> parameters) {
  m_Parameters = std::move(parameters);
}

bool ApplicationLauncher::IsOldBrisvaneVersion() const { return IsVersionBelow(m_Version, "5.3.1"); }

void ApplicationLauncher::AddCredentialParameters() {
  if (!m_Parameters) return;
  CLoginApp* login = CLoginApp::GetInstance();
  m_Parameters->Set("KEY_TARVO_USER_NAME", login->GetcpUserName().utf8_string().c_str());
  std::string password = login->GetPassword().utf8_string();
  m_Parameters->Set("KEY_TARVO_PASSWORD", password.c_str());
  Wipe(password);
}

// Without settings both keys are left out and the launch goes on.
void ApplicationLauncher::AddLanguageAndUnitParameters() {
  ISettara* settings = GetSettara();
  if (!m_Parameters || !settings) return;
  m_Parameters->Set("KEY_TARVO_LANGUAGE", settings->GetLanguageCode().c_str());
  m_Parameters->Set("KEY_TARVO_MEASUREMENT", settings->GetMeasureUnitName().c_str());
}

// Clearing first keeps values of an earlier job, such as the linearisation file, out of this one.
bool ApplicationLauncher::PrepareParameters(int printerId, int mediaSetId, int action) {
  if (!m_Parameters || !m_ProcessLauncher) return false;
  m_Parameters->Clear();
  AddCredentialParameters();
  AddLanguageAndUnitParameters();
  m_Parameters->Set("KEY_TARVO_PRINTERID", Decimal(printerId).c_str());
  m_Parameters->Set("KEY_TARVO_MEDIASETID", Decimal(mediaSetId).c_str());
  m_Parameters->Set("KEY_TARVO_BRISVANE_ACTION", Decimal(action).c_str());
  return true;
}

// Dereferences the launcher and the parameter set unchecked, so it may run only after
// PrepareParameters returned true.
int ApplicationLauncher::Start(int printerId, int mediaSetId, int action) {
  const std::string path = m_ApplicationPath.utf8_string();
  QLOG(4, "ApplicationLauncher: starting \"%s\" for printer %d, media set %d, action %d", path.c_str(), printerId,
       mediaSetId, action);
  const std::string server = CLoginApp::GetInstance()->GetServer().utf8_string();
  const int result = m_ProcessLauncher->Launch(path, 0, server, *m_Parameters);
  // The password is not kept beyond the start.
  m_Parameters->Clear();
  return result;
}

int ApplicationLauncher::LaunchBrisvaneForNewCalibration(int printerId, int mediaSetId, int action) {
  if (!PrepareParameters(printerId, mediaSetId, action)) return kBrisvaneNotConfigured;
  return Start(printerId, mediaSetId, action);
}

int ApplicationLauncher::LaunchBrisvaneForReCalibration(int printerId, int mediaSetId, int action,
                                                        const char* linearisationFile) {
  if (!PrepareParameters(printerId, mediaSetId, action)) return kBrisvaneNotConfigured;
  // Set after PrepareParameters, which would otherwise clear it.
  m_Parameters->Set("KEY_TARVO_FILENAME_EPL", linearisationFile ? linearisationFile : "");
  return Start(printerId, mediaSetId, action);
}
