// The configuration store behind ISettara and the library's export GetSettara.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Quillet/Quillet.h"
#include "ConfigSupport.h"
#include "settara/ISettara.h"
#include "settara/Numbers.h"
#include "settara/Sticket.h"
#include "settara/TicketXml.h"
#include "TicketLog.h"

namespace {

// The text goes through a fixed "%s" format, so a percent sign in a ticket message is printed and
// not taken as a conversion. Both factory functions install this as the ticket log sink.
void LogTicketFailure(int level, const char* text) { QLOG(level, "%s", text); }

// Getters and setters map to string keys in one ticket. Most setters go through SetInt or
// SetString to Write, while the getters share Read and answer with fallbacks when no ticket is
// open. SetMeasure and SetRect write several keys and so take the lock themselves.
class CSettara final : public ISettara {
 public:
  CSettara() = default;
  ~CSettara();

  bool Initialize(std::string path) override;
  bool Uninitialize() override;
  bool Save(bool force) override;
  void RegisterClient(void* client) override;
  bool ConfigFileExists() override;
  void SetDefaults(int languageId) override;

  // Flags are stored as the integers 0 and 1, since the ticket types used here have no boolean.
  bool GetTraceErrorRequired() override { return GetBool("Product/TraceErrorRequired"); }
  void SetTraceErrorRequired(bool v) override { SetInt("Product/TraceErrorRequired", v ? 1 : 0, [] {}); }
  bool GetMediaWhitePoint() override { return GetBool("Option/MediaWhitePoint"); }
  void SetMediaWhitePoint(bool v) override { SetInt("Option/MediaWhitePoint", v ? 1 : 0, [] {}); }
  bool GetOptimizeOpenglLoading() override { return GetBool("Product/OptimizeOpenglLoading"); }
  void SetOptimizeOpenglLoading(bool v) override { SetInt("Product/OptimizeOpenglLoading", v ? 1 : 0, [] {}); }
  std::string GetScreenproof() override { return GetString("Option/Screenproof"); }
  void SetScreenproof(const std::string& v) override { SetString("Option/Screenproof", v, [] {}); }
  // Reads the same key as GetScreenproof, but as an integer, so the id and the text are not two
  // separate settings.
  int GetScreenproofId() override { return GetInt("Option/Screenproof", -1, 0); }
  void SetScreenproofId(int v) override {
    SetInt("Option/Screenproof", v, [v] { QLOG(6, "Screen Proof ID is set to %d", v); });
  }
  int GetSelectedOption() override { return GetInt("Option/SelectedOption", -1, 0); }
  void SetSelectedOption(int v) override {
    SetInt("Option/SelectedOption", v, [v] { QLOG(6, "Selected Screen Proof ID is set to %d", v); });
  }
  std::string GetProductName() override { return GetString("Product/Name"); }
  void SetProductName(const std::string& v) override {
    SetString("Product/Name", v, [&v] { QLOG(6, "Product name is set to %s", v.c_str()); });
  }
  std::string GetOemName() override { return GetString("Product/OEM"); }
  void SetOemName(const std::string& v) override {
    SetString("Product/OEM", v, [&v] { QLOG(6, "OEM name is set to %s", v.c_str()); });
  }
  double GetProductVersion() override;
  void SetProductVersion(double v) override;
  int GetLanguageId() override { return GetInt("Language/SelectedID", -1, 0); }
  void SetLanguageId(int v) override {
    SetInt("Language/SelectedID", v, [v] { QLOG(6, "Zantrel Tarvo language is set to %d", v); });
  }
  std::string GetLanguageCode() override { return GetString("Language/LangCode"); }
  void SetLanguageCode(const std::string& v) override {
    SetString("Language/LangCode", v, [&v] { QLOG(6, "Zantrel Tarvo current language is set to %s", v.c_str()); });
  }
  int GetMeasure() override { return GetInt("Locale/Measure", -1, -1); }
  void SetMeasure(int v) override;
  int GetLaunchMode() override { return GetInt("Qorvik/LaunchMode", 0, 0); }
  void SetLaunchMode(int v) override {
    SetInt("Qorvik/LaunchMode", v, [v] { QLOG(6, "Zantrel Tarvo Qorvik is set to %d mode", v); });
  }
  // Derived from the number GetMeasure returns: 2 gives "Inches", while the -1 for a missing
  // ticket or value falls to the default, "Millimeters".
  std::string GetMeasureUnitName() override { return MeasureUnitName(GetMeasure()); }
  void SetMeasureUnitName(const std::string& v) override {
    SetString("Locale/MeasureUnit", v,
              [&v] { QLOG(6, "Zantrel Tarvo current Measurement unit is set to %s", v.c_str()); });
  }
  // The prefix must end with the slash, because GetRect and SetRect append bare names: "Marquill/"
  // and "X" make "Marquill/X".
  void GetMarquillWindowRect(int& x, int& y, int& w, int& h) override { GetRect("Marquill/", x, y, w, h); }
  void SetMarquillWindowRect(const int& x, const int& y, const int& w, const int& h) override {
    SetRect("Marquill/", x, y, w, h);
  }
  void GetQorvikWindowRect(int& x, int& y, int& w, int& h) override { GetRect("Qorvik/", x, y, w, h); }
  void SetQorvikWindowRect(const int& x, const int& y, const int& w, const int& h) override {
    SetRect("Qorvik/", x, y, w, h);
  }
  // Level 3 and, below, mode 1 apply when the ticket is open but lacks the key; -1 tells the
  // caller that no ticket is open.
  int GetLogLevel() override { return GetInt("Log/Level", -1, 3); }
  void SetLogLevel(int v) override { SetInt("Log/Level", v, [] {}); }
  int GetLogMode() override { return GetInt("Log/Mode", -1, 1); }
  void SetLogMode(int v) override { SetInt("Log/Mode", v, [] {}); }
  std::string GetLoginUser() override { return GetString("Login/User"); }
  void SetLoginUser(const std::string& v) override {
    SetString("Login/User", v, [&v] { QLOG(6, "Login user name is set to %s", v.c_str()); });
  }
  std::string GetLoginPassword() override;
  void SetLoginPassword(const std::string& v) override;
  std::string GetLoginServer() override { return GetString("Login/Server"); }
  void SetLoginServer(const std::string& v) override {
    SetString("Login/Server", v, [&v] { QLOG(6, "Login Server is set to %s", v.c_str()); });
  }
  std::string GetPrinterName() override { return GetString("Veltrope/PrinterName"); }
  void SetPrinterName(const std::string& v) override {
    SetString("Veltrope/PrinterName", v, [&v] { QLOG(6, "Veltrope Printer name is set to %s", v.c_str()); });
  }
  void SetOutputDeviceId(int v) override {
    SetInt("Veltrope/OutputDevice/ID", v, [v] { QLOG(6, "Veltrope output Device ID is set to %d", v); });
  }
  int GetOutputDeviceId() override { return GetInt("Veltrope/OutputDevice/ID", 0, 0); }
  void SetMediaId(int v) override {
    SetInt("Veltrope/Media/ID", v, [v] { QLOG(6, "Veltrope Media Preset ID is set to %d", v); });
  }
  int GetMediaId() override { return GetInt("Veltrope/Media/ID", 0, 0); }
  void SetWorkflowId(int v) override {
    SetInt("Veltrope/Workflow/ID", v, [v] { QLOG(6, "Veltrope Workflow Preset ID is set to %d", v); });
  }
  int GetWorkflowId() override { return GetInt("Veltrope/Workflow/ID", 0, 0); }
  void SetBackupFolderLocation(const std::string& v) override {
    SetString("Qorvik/BackupFolderLocation", v,
              [&v] { QLOG(6, "Zantrel Tarvo back up folder location is set to %s", v.c_str()); });
  }
  std::string GetBackupFolderLocation() override { return GetString("Qorvik/BackupFolderLocation"); }
  void SetEnvironmentFolderLocation(const std::string& v) override {
    SetString("Qorvik/EnvironmentFolderLocation", v,
              [&v] { QLOG(6, "Zantrel Tarvo Environment folder location is set to %s", v.c_str()); });
  }
  std::string GetEnvironmentFolderLocation() override { return GetString("Qorvik/EnvironmentFolderLocation"); }
  void SetOutputDeviceUniqueId(const std::string& v) override {
    SetString("Veltrope/OutputDevice/UniqueID", v,
              [&v] { QLOG(6, "Veltrope Output Device Unique ID is set to %s", v.c_str()); });
  }
  std::string GetOutputDeviceUniqueId() override { return GetString("Veltrope/OutputDevice/UniqueID"); }
  void SetMediaUniqueId(const std::string& v) override {
    SetString("Veltrope/Media/UniqueID", v,
              [&v] { QLOG(6, "Veltrope Output Media Preset unique ID is set to %s", v.c_str()); });
  }
  std::string GetMediaUniqueId() override { return GetString("Veltrope/Media/UniqueID"); }
  void SetWorkflowUniqueId(const std::string& v) override {
    SetString("Veltrope/Workflow/UniqueID", v,
              [&v] { QLOG(6, "Veltrope Output Workflow Preset unique ID is set to %s", v.c_str()); });
  }
  std::string GetWorkflowUniqueId() override { return GetString("Veltrope/Workflow/UniqueID"); }
  void SetUseLocalSettings(const bool& workflow, const bool& value) override;
  bool GetUseLocalSettings(const bool& workflow) override {
    return GetBool(workflow ? "Veltrope/Workflow/UseLocalSettings" : "Veltrope/Media/UseLocalSettings");
  }
  bool GetLaunchDunmere() override { return GetBool("ColorEditor/LaunchDunmere"); }
  bool GetTesmarin() override;
  void Release() override;

 private:
  bool OpenTicket();
  void CloseTicket();
  // The caller must hold m_Mutex and have checked that m_Ticket is not null; neither is tested
  // here.
  bool Read(const char* key, int32_t type, void* out);
  int GetInt(const char* key, int noFile, int absent);
  bool GetBool(const char* key);
  std::string GetString(const char* key);
  // Writes when a ticket is open, then logs and marks the store changed. The result of the
  // write is not looked at, as the store's setters report nothing.
  template <class LogLine>
  void Write(const char* key, int32_t type, const void* value, LogLine&& logLine, bool markDirty = true);
  // The address of the parameter is passed on, which works because Write finishes before this
  // function returns.
  template <class LogLine>
  void SetInt(const char* key, int value, LogLine&& logLine) {
    Write(key, STICKET_TYPE_INT, &value, logLine);
  }
  // Passed as zero-terminated text without a length, so anything after an embedded zero byte is
  // not stored. Values that may hold such bytes need the binary type, as the password uses.
  template <class LogLine>
  void SetString(const char* key, const std::string& value, LogLine&& logLine) {
    Write(key, STICKET_TYPE_STRING, value.c_str(), logLine);
  }
  void GetRect(const std::string& prefix, int& x, int& y, int& w, int& h);
  void SetRect(const std::string& prefix, int x, int y, int w, int h);

  // Null while no ticket is open, which each reader and writer of it checks under m_Mutex before
  // use.
  STICKET_ACCESS* m_Ticket = nullptr;
  std::string m_Path;
  // Guards the ticket, path, dirty flag and client list. It is not recursive, so a member that
  // holds it must not call another that locks it, such as GetInt or Write.
  std::mutex m_Mutex;
  bool m_Dirty = false;
  std::vector<void*> m_Clients;
};

// Guards gInstance only. The destructor takes it after CloseTicket has let go of the store's own
// mutex, so the two are not held together.
std::mutex gInstanceMutex;
// The shared store, made by the first GetSettara. Release deletes it and the destructor clears
// this pointer, so a later GetSettara makes a fresh store.
CSettara* gInstance = nullptr;

// Closes without saving; Release saves first through Uninitialize. The comparison matters because
// a store made by CreateSettara must not clear the pointer to the shared one.
CSettara::~CSettara() {
  CloseTicket();
  std::lock_guard<std::mutex> lock(gInstanceMutex);
  if (gInstance == this) gInstance = nullptr;
}

// An id whose number element holds no whole number ("seven", which the load reads as 0) keeps
// its text as a string: no save turns it into the id the load made of it, and a job still finds
// the configuration damaged.
void KeepUnreadableIds(STICKET_ACCESS* ticket, const std::string& path) {
  static const char* const kIdKeys[] = {"Veltrope/OutputDevice/ID", "Veltrope/Workflow/ID", "Veltrope/Media/ID"};
  // The file is read a second time because the ticket holds only the number made of the text, no
  // longer the text itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // The keys can be kept as bare pointers, since they come from the static table above, while the
  // number texts are copied to last beyond the callback.
  std::vector<std::pair<const char*, std::string>> kept;
  ReadTicketXml(text, [&kept](const TicketXmlValue& value) {
    const bool number = value.type == STICKET_TYPE_INT || value.type == STICKET_TYPE_DOUBLE ||
                        value.type == STICKET_TYPE_INT64 || value.type == STICKET_TYPE_UINT64;
    // A number element with the text "7" is left as loaded; one with "seven" goes on to the key
    // comparison and is kept if it is one of the three ids.
    if (!number || IsWholeInt32Text(value.numberText)) return;
    for (const char* key : kIdKeys)
      if (value.key == key) kept.emplace_back(key, std::string(value.numberText));
  });
  for (const auto& [key, original] : kept)
    ticket->SetParameter(ticket->handle, key, STICKET_TYPE_STRING, original.c_str(), -1);
}

// Does nothing when a ticket is already open, so a new path given to Initialize takes effect only
// after that ticket has been closed.
bool CSettara::OpenTicket() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (m_Ticket == nullptr) {
    try {
      m_Ticket = CreateTicket(m_Path.c_str());
      // Runs under the lock before the ticket is visible to getters, so none of them sees the 0 in
      // place of the original id text. It leaves m_Dirty alone.
      if (m_Ticket != nullptr) KeepUnreadableIds(m_Ticket, m_Path);
    } catch (...) {
      // Reached with a ticket when restoring the id texts threw. The ticket is given up, as saving
      // it could write the 0 over the original text.
      if (m_Ticket != nullptr) ReleaseTicket(&m_Ticket);
      m_Ticket = nullptr;
    }
  }
  return m_Ticket != nullptr;
}

void CSettara::CloseTicket() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  ReleaseTicket(&m_Ticket);
}

// An empty path is logged but does not end the call: the path from an earlier call stays in place
// and the ticket is opened with it.
bool CSettara::Initialize(std::string path) {
  if (!path.empty()) {
    // Logged before the move below, after which the contents of path can no longer be relied on.
    QLOG(6, "Config File name for Qorvik Marquill is %s", path.c_str());
    // The lock ends with this block, because OpenTicket takes the same mutex and would otherwise
    // deadlock.
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Path = std::move(path);
  } else {
    QLOG(1, "Config File name for Qorvik Marquill is  is empty");
  }
  if (OpenTicket()) return true;
  QLOG(1, "Not able to create instance of CSettara");
  return false;
}

// Saves before closing, as the changes live in the ticket. The ticket is closed even when the save
// fails, and the result then is the only sign that changes were lost.
bool CSettara::Uninitialize() {
  const bool saved = Save(true);
  CloseTicket();
  return saved;
}

bool CSettara::Save(bool force) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  // True also means that there was nothing to do: no ticket is open, or nothing was marked changed
  // and force is not set.
  if (m_Ticket == nullptr || !(m_Dirty || force)) return true;
  return m_Ticket->Operation(m_Ticket->handle, STICKET_OP_SAVE, nullptr);
}

void CSettara::RegisterClient(void* client) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_Clients.push_back(client);
}

bool CSettara::ConfigFileExists() {
  std::string path;
  {
    // The path is copied under the lock, so that the file access below does not hold up other
    // users of the store.
    std::lock_guard<std::mutex> lock(m_Mutex);
    path = m_Path;
  }
  // Tests that the file can be opened for reading, so one without read permission counts as
  // missing.
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

// Takes no lock, since the setters called here each lock for themselves. The values go to the
// store that GetSettara returns.
void CSettara::SetDefaults(int languageId) {
  ISettara* store = GetSettara();
  if (store == nullptr) return;
  store->SetLanguageId(languageId);
  store->SetProductName("Varnock_Zantrel_Tarvo");
  store->SetProductVersion(7.0);
  store->SetTraceErrorRequired(false);
}

bool CSettara::Read(const char* key, int32_t type, void* out) {
  return m_Ticket->GetParameter(m_Ticket->handle, key, type, out, -1);
}

// Keeps two failures apart: noFile when no ticket is open, absent when the read fails.
// GetLanguageId, for example, gives -1 before Initialize and 0 when the open ticket lacks the key.
int CSettara::GetInt(const char* key, int noFile, int absent) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (m_Ticket == nullptr) return noFile;
  int32_t v = 0;
  return Read(key, STICKET_TYPE_INT, &v) ? v : absent;
}

bool CSettara::GetBool(const char* key) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (m_Ticket == nullptr) return false;
  int32_t v = 0;
  return Read(key, STICKET_TYPE_INT, &v) && v != 0;
}

// Unlike GetBool, a key that cannot be read counts as true, so with a ticket open only a stored 0
// turns this off. Without a ticket the answer is false.
bool CSettara::GetTesmarin() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (m_Ticket == nullptr) return false;
  int32_t v = 0;
  return !Read("Option/Tesmarin", STICKET_TYPE_INT, &v) || v != 0;
}

std::string CSettara::GetString(const char* key) {
  try {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Ticket == nullptr) return {};
    const char* text = nullptr;
    // The text is copied while the lock is held, because the pointer comes from the ticket, which
    // another thread could change or close afterwards.
    return Read(key, STICKET_TYPE_STRING, &text) && text ? std::string(text) : std::string();
  } catch (...) {
    return {};
  }
}

// Gives -1.0 without a ticket and 0.0 when the version cannot be read.
double CSettara::GetProductVersion() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (m_Ticket == nullptr) return -1.0;
  double v = 0;
  return Read("Product/Version", STICKET_TYPE_DOUBLE, &v) ? v : 0.0;
}

void CSettara::SetProductVersion(double v) {
  Write("Product/Version", STICKET_TYPE_DOUBLE, &v, [v] { QLOG(6, "Zantrel Tarvo Product version is set to %f", v); });
}

// Does not use Write, so that both keys are set under one lock. The number is stored without a
// range check; MeasureUnitName treats unknown ones as millimeters.
void CSettara::SetMeasure(int v) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (m_Ticket == nullptr) return;
  // A note stored beside the number for people who read the file; no getter here uses it.
  m_Ticket->SetParameter(m_Ticket->handle, "Locale/Measure_Values", STICKET_TYPE_STRING,
                         "Possible Values are :-0 for mm,1 for cm,2 for Inches,3 for Meter,4 for Foot", -1);
  m_Ticket->SetParameter(m_Ticket->handle, "Locale/Measure", STICKET_TYPE_INT, &v, -1);
  QLOG(6, "Zantrel Tarvo Local measurement unit is set to %d", v);
  m_Dirty = true;
}

std::string CSettara::GetLoginPassword() {
  try {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Ticket == nullptr) return {};
    STICKET_BINSTR bytes{nullptr, 0};
    if (!Read("Login/Password", STICKET_TYPE_BINSTR, &bytes) || bytes.data == nullptr || bytes.length == 0) return {};
    // Built from the pointer and the length, so zero bytes inside the password survive. A missing
    // and an empty password both come back as an empty string.
    return std::string(static_cast<const char*>(bytes.data), bytes.length);
  } catch (...) {
    return {};
  }
}

void CSettara::SetLoginPassword(const std::string& v) {
  // Only refers to the bytes of v, which stay valid until Write returns.
  const STICKET_BINSTR bytes{v.data(), v.size()};
  Write("Login/Password", STICKET_TYPE_BINSTR, &bytes, [] {});  // never logged
}

void CSettara::SetUseLocalSettings(const bool& workflow, const bool& value) {
  const int v = value ? 1 : 0;
  if (workflow)
    SetInt("Veltrope/Workflow/UseLocalSettings", v, [] { QLOG(6, "Veltrope is configured to use local workflow settings"); });
  else
    SetInt("Veltrope/Media/UseLocalSettings", v, [] { QLOG(6, "Veltrope is configured to use local Media settings"); });
}

template <class LogLine>
void CSettara::Write(const char* key, int32_t type, const void* value, LogLine&& logLine, bool markDirty) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (m_Ticket == nullptr) return;
  m_Ticket->SetParameter(m_Ticket->handle, key, type, value, -1);
  // Runs with m_Mutex held, so a log callable must use its captured value and not call back into
  // the store. Without an open ticket nothing is logged.
  logLine();
  if (markDirty) m_Dirty = true;
}

// Without a ticket only the size is set to 0; x and y keep what the caller put there, so callers
// should initialize them.
void CSettara::GetRect(const std::string& prefix, int& x, int& y, int& w, int& h) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (m_Ticket == nullptr) {
    w = h = 0;
    return;
  }
  // The order must match names below, since the index pairs each target with its key.
  int* const targets[] = {&x, &y, &w, &h};
  const char* const names[] = {"X", "Y", "Width", "Height"};
  for (int i = 0; i < 4; ++i) {
    int32_t v = 0;
    *targets[i] = Read((prefix + names[i]).c_str(), STICKET_TYPE_INT, &v) ? v : 0;
  }
  // A stored width of -5 comes back as 0. The position is not clamped, so negative coordinates are
  // returned as stored.
  if (w < 0) w = 0;
  if (h < 0) h = 0;
}

// The four values are written under one lock, so GetRect on the same store cannot see half of a
// new rectangle.
void CSettara::SetRect(const std::string& prefix, int x, int y, int w, int h) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (m_Ticket == nullptr) return;
  const int values[] = {x, y, w, h};
  const char* const names[] = {"X", "Y", "Width", "Height"};
  for (int i = 0; i < 4; ++i)
    m_Ticket->SetParameter(m_Ticket->handle, (prefix + names[i]).c_str(), STICKET_TYPE_INT, &values[i], -1);
}

// The store must come from new, as both factories make it, and the pointer is dead after this
// call. The result of the save is dropped; a caller who needs it calls Uninitialize first.
void CSettara::Release() {
  Uninitialize();
  delete this;
}

}  // namespace

// Returns the same store until it is released. Exceptions end here as a null pointer, so that none
// crosses the C interface.
extern "C" ISettara* GetSettara() {
  try {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (gInstance == nullptr) {
      // Set before the store exists, so that failures while its first ticket is opened can already
      // reach the log.
      SetTicketLogSink(&LogTicketFailure);
      gInstance = new CSettara();
    }
    return gInstance;
  } catch (...) {
    return nullptr;
  }
}

// Makes a separate store on each call, with its own ticket and lock and unknown to GetSettara. The
// caller ends it with Release.
extern "C" ISettara* CreateSettara() {
  try {
    SetTicketLogSink(&LogTicketFailure);
    return new CSettara();
  } catch (...) {
    return nullptr;
  }
}
