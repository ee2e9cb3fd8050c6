#include "VeltropeManager.h"

#include "DisplayClosedEvent.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "DeviceSelection/DeviceSelectorDlg.h"
#include "DeviceSelection/DeviceSelectorView.h"
#include "ServerReach.h"
#include "DeviceSelection/StoredSettingsSnapshot.h"
#include "HelperClass/DeviceTickets.h"
#include "Model/OrvanAppModel.h"
#include "custom_control/ModalSeam.h"
#include "Adapter/TicketUpdateList.h"
#include "BinTicketWriter.h"
#include "CustomTicketFolder.h"
#include "DriverLog.h"
#include "DriverSettings.h"
#include "EmbeddingStream.h"
#include "GuiThread.h"
#include "JobChecks.h"
#include "HelperClass/DataFolders.h"
#include "HelperClass/DriverLogger.h"
#include "HelperClass/RemoteCommand.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/LanguageCodes.h"
#include "Localization/LoginResultMessage.h"
#include "Localization/TranslationDictionary.h"
#include "Adapter/DravixLink.h"
#include "Login/LoginApp.h"
#include "LibraryTurn.h"
#include "LoginDialog.h"
#include "PasswordProtector.h"
#include "PathPart.h"
#include "PostScriptTicket.h"
#include "RefusedPassword.h"
#include "TicketTable.h"
#include "VeltropeAdapter.h"
#include "VeltropeResult.h"
#include "dravix/DravixInterface.h"
#include "platform/process.h"
#include "platform/spooler.h"
#include "queue_start.h"
#include "settara/ISettara.h"
#include "settara/Sticket.h"
#include "settara/TicketXml.h"

using veltrope::Log;
using veltrope::LogF;

namespace {

constexpr const char* kConfigFileName = "Veltrope_Config.xml";
constexpr const char* kScratchFileName = "VeltropePrefs.xml";
constexpr const char* kJobStatusKey = "Job/Identification/Status";

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

bool PathExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The configuration's language setting for the dictionary loader.
class ConfigLanguage : public ILanguageSetting {
 public:
  explicit ConfigLanguage(ISettara* config) : m_config(config) {}
  int32_t GetLanguageId() override { return m_config->GetLanguageId(); }
  void SetLanguageId(int32_t id) override { m_config->SetLanguageId(id); }

 private:
  ISettara* m_config;
};

// False when the file is there but its ticket does not read to its end (cut or damaged): its
// settings would reach the job only in part. A file that cannot be opened is left to the
// ticket's own load.
bool ReadsWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  if (in.bad()) return false;
  return ReadTicketXml(text, [](const TicketXmlValue&) {}) == TicketXmlRead::Whole;
}

// A ticket of the communication library's table, released with it.
class TableTicket {
 public:
  TableTicket(const STICKET_FACTORY* table, const std::string& path)
      : m_table(table), m_ticket(table->CreateTicket(path.c_str())) {}
  ~TableTicket() {
    if (m_ticket != nullptr) m_table->ReleaseTicket(&m_ticket);
  }
  TableTicket(const TableTicket&) = delete;
  TableTicket& operator=(const TableTicket&) = delete;
  STICKET_ACCESS* get() const { return m_ticket; }

 private:
  const STICKET_FACTORY* m_table;
  STICKET_ACCESS* m_ticket;
};

// Whether the open session is the one these details would log in to: same server, same user.
bool SessionIsFor(const CLoginDetails& details) {
  CLoginApp* const session = CLoginApp::GetInstance();
  const std::string key = session->GetSessionKey();
  return !key.empty() &&
         CLoginApp::ApplyLoopbackRule(details.GetServer()).CmpNoCase(wxString::FromUTF8(key)) == 0 &&
         session->GetcpUserName() == details.GetUserName();
}

// The server's own check of the user's password, over the session that is open already: the
// session library takes a second login of its user as done, whatever the password.
int CheckPasswordOnSession(const CLoginDetails& details) {
  RemoteCommandBlock block;
  InitRemoteCommandBlock(block);
  block.objectType = DRAVIX_VALIDATE_USER_CODE;
  block.result = -1;
  SetRemoteCommandText(block.text1, details.GetPassword().utf8_str().data());
  SetRemoteCommandText(block.text2, details.GetUserName().utf8_str().data());
  const int sent = CLoginApp::GetInstance()->SendCommand("remote.validate.user", REMOTE_COMMAND_BLOCK_SIZE, &block);
  const int code = sent != 0 ? sent : block.result;
  explicit_bzero(&block, sizeof block);  // the password does not stay on the stack
  switch (code) {
    case COMERR_WRONG_PASSWORD: return WRONG_PASSWORD;
    case COMERR_USER_IS_LOCKED: return USER_LOCKED;
    case COMERR_UNKNOWN_USER: return UNKNOWN_USER;
    // The server did not check the password (too many failed checks): not a right one.
    case COMERR_ACCESS_DENIED: return USER_HELD;
    default: return LOGIN_SUCCESS;  // anything else is the session library's to answer
  }
}

constexpr int kAbortJob = 81;  // the value "remote.job.abort" carries, as the model sends it

// What the server answered when asked whether it holds a job of that name.
struct StoredJob {
  bool answered = false;
  bool answerLost = false;  // the question ended without the server's answer
  int id = -1;              // -1: it holds none
};

// The job this user stored under the job file's name.
StoredJob FindStoredJob(const std::string& jobFile) {
  RemoteCommandBlock block;
  InitRemoteCommandBlock(block);
  block.objectId = -1;
  SetRemoteCommandText(block.text2, std::filesystem::path(jobFile).filename().native());
  const int asked = CLoginApp::GetInstance()->SendCommand("remote.job.findbyname", REMOTE_COMMAND_BLOCK_SIZE, &block);
  if (asked != 0) return {false, asked == COMERR_SERVER_UNAVAIL, -1};
  return {true, false, block.result == 1 ? block.objectId : -1};
}

// The server's refusal of a job, in words, its code after them.
wxString RefusalText(int code) {
  const char* what = "the server gave no reason";
  switch (code) {
    case COMERR_SESSION_JOB_FAILED: what = "it made no job for it"; break;
    case COMERR_INVALID_SESSION: what = "the session the job was sent on has ended"; break;
    case COMERR_BAD_ARGUMENT: what = "it could not read the job's request"; break;
    case COMERR_SERVER_UNAVAIL:
      return wxString::Format("The server did not answer in time (error %d)", code);
    case COMERR_CREATE_TICKETCONTAINER: what = "it could not make the job's ticket"; break;
    case COMERR_LOCAL_FILE: what = "the job file cannot be read"; break;
    case COMERR_REMOTE_FILE: what = "it cannot store the job's file"; break;
    case COMERR_UNKNOWN_JOB: what = "it does not know the job"; break;
    case COMERR_UNKNOWN_COMMAND: what = "it does not know the command that sends a job"; break;
    case COMERR_UNKNOWN_USER: what = "it does not know the printer's user"; break;
    case COMERR_WRONG_PASSWORD: what = "the printer's password is wrong"; break;
    case COMERR_USER_IS_LOCKED: what = "the printer's user is locked"; break;
    case COMERR_NO_MATCHINGGUI_TYPE: what = "the printer's user may not print from the driver"; break;
    case COMERR_ACCESS_DENIED: what = "the user may not send it"; break;
    default: break;
  }
  return "The server refused the job: " + wxString::FromUTF8(what) + wxString::Format(" (error %d)", code);
}

}  // namespace

CVeltropeManager::CVeltropeManager(const VeltropeRequest& request, bool besideWindow)
    : m_besideWindow(besideWindow),
      m_UniquePrinterID(request.uniqueId), m_PrintQueueName(request.queueName), m_reserved(request.reserved) {}

CVeltropeManager::~CVeltropeManager() = default;

void CVeltropeManager::SelectorClosed() { SendDisplayClosedEvent(*this); }

int CVeltropeManager::Initialize() {
  if (m_besideWindow) return InitializeBeside();
  const bool validId = veltrope::IsSafePathPart(m_UniquePrinterID);
  if (validId) CustomTicketFolder::GetInstance().SetDataFolder(m_UniquePrinterID);
  InstallCustomTicketSaving();

  const std::string self = plat::selfPath();
  const std::string programFolder = self.substr(0, self.rfind('/') + 1);
  // The dictionaries are found through the kept base folder; the working folder follows it.
  const bool inProgramFolder = !programFolder.empty() && ::chdir(programFolder.c_str()) == 0;
  try {
    InitializeCommonServices(wxString::FromUTF8(programFolder));
  } catch (const std::exception&) {
    EnsureDataFolders();
  }

  m_config = GetSettara();
  int logLevel = 3;
  std::string unitName = "Inches";
  if (validId) {
    const std::string dataFolder = Utf8(GetVeltropeDataFolder());
    if (!PathExists(dataFolder)) ::mkdir(dataFolder.c_str(), 0755);
    m_configFile = dataFolder + kConfigFileName;
    const bool existed = PathExists(m_configFile);
    // The store may still hold another request's printer (one that waits for its user).
    m_config->Uninitialize();
    m_config->Initialize(m_configFile);
    // The configured level is known before the log opens, so it takes effect at once.
    if (existed) {
      unitName = m_config->GetMeasureUnitName();
      logLevel = m_config->GetLogLevel();
    }
  }
  CLogger::GetInstance()->Init("Veltrope", static_cast<unsigned>(logLevel < 0 ? 3 : logLevel));
  Log(3, "CVeltropeManager::Initialize(): ENTER ");
  if (!validId) {
    Log(0, "CVeltropeManager::Initialize(): the printer unique id cannot name a folder; request refused");
    return VR_FAILED;
  }
  Log(3, "CVeltropeManager::Initialize(): m_UniquePrinterID=" + m_UniquePrinterID +
             ", m_PrintQueueName=" + m_PrintQueueName);
  Log(3, "CVeltropeManager::Initialize(): szAppPath=" + wxString::FromUTF8(programFolder));
  if (!inProgramFolder) Log(2, "CVeltropeManager::Initialize(): cannot change to the program folder");
  Log(3, "CVeltropeManager::Initialize(): VeltropeDataFolder=" + GetVeltropeDataFolder());
  Log(3, "CVeltropeManager::Initialize(): configFile=" + wxString::FromUTF8(m_configFile));

  m_config->SetProductName("Zantrel_Tarvo");
  m_config->SetProductVersion(7.1);
  m_config->SetLogLevel(logLevel);
  m_config->SetPrinterName(Utf8(m_PrintQueueName));
  const int unit = UnitCodeFromName(wxString::FromUTF8(unitName));
  m_config->SetMeasure(unit);
  GetUnitConverter().SetUnit(unit);

  LanguageCodeTable table;
  BuildLanguageCodeTable(table);
  const int languageId = GetSystemUiLanguageId(-1);
  m_config->SetLanguageCode(GetLanguageCode(table, languageId));
  m_config->SetLanguageId(languageId);
  m_config->Save(false);
  RestrictConfigFile();
  // The job road needs no window: the locale waits for the GUI thread, which sets it up as it
  // starts.
  veltrope::SetGuiLanguage(m_config->GetLanguageCode(), programFolder);

  ConfigLanguage language(m_config);
  LoadTranslationDictionary(language);
  SetPasswordKeyFiles(veltrope::PasswordKeyFilesFromSettings());
  return VR_SUCCESS;
}

int CVeltropeManager::InitializeBeside() {
  if (!veltrope::IsSafePathPart(m_UniquePrinterID)) {
    Log(0, "CVeltropeManager::Initialize(): the printer unique id cannot name a folder; request refused");
    return VR_FAILED;
  }
  m_config = CreateSettara();
  if (m_config == nullptr) return VR_FAILED;
  m_configFile = Utf8(GetVeltropeDataFolder()) + kConfigFileName;
  if (!PathExists(m_configFile) || !m_config->Initialize(m_configFile)) {
    Log(0, "CVeltropeManager::Initialize(): the printer's configuration cannot be read: " +
               wxString::FromUTF8(m_configFile));
    return VR_NOT_CONFIGURED;
  }
  Log(3, "CVeltropeManager::Initialize(): m_UniquePrinterID=" + m_UniquePrinterID +
             ", m_PrintQueueName=" + m_PrintQueueName + " (beside the settings window)");
  return VR_SUCCESS;
}

bool CVeltropeManager::SharesOpenSession() const {
  CLoginApp* const session = CLoginApp::GetInstance();
  if (session->GetSessionKey().empty()) return false;
  const wxString server = CLoginApp::ApplyLoopbackRule(wxString::FromUTF8(m_config->GetLoginServer()));
  return CLoginApp::ApplyLoopbackRule(session->GetServer()).CmpNoCase(server) == 0 &&
         session->GetUserName() == wxString::FromUTF8(m_config->GetLoginUser());
}

wxString CVeltropeManager::GetVeltropeDataFolder() const {
  const wxString folder = GetDataFolder() + m_UniquePrinterID + "/";
  Log(3, "CVeltropeManager::GetVeltropeDataFolder(): returning: " + folder + " ");
  return folder;
}

int CVeltropeManager::IsVeltropeConfigured() {
  const bool configured = !m_config->GetLoginServer().empty() && !m_config->GetLoginUser().empty() &&
                          !m_config->GetOutputDeviceUniqueId().empty();
  if (!configured) {
    Log(0, "CVeltropeManager::IsVeltropeConfigured(): Server/User/Printer not configured yet. Returning Failed");
    return VR_NOT_CONFIGURED;
  }
  // The job would go to no preset the printer names, or with an id the server never gave.
  if (const std::string damaged = veltrope::InvalidConfiguredId(m_configFile); !damaged.empty()) {
    Log(0, "CVeltropeManager::IsVeltropeConfigured(): the configuration's " + wxString::FromUTF8(damaged) +
               " is not a whole number above 0; the configuration is damaged. Returning Failed");
    return VR_NOT_CONFIGURED;
  }
  Log(3, "CVeltropeManager::IsVeltropeConfigured(): Server/Printer is configured.");
  return VR_SUCCESS;
}

// --- login -----------------------------------------------------------------------------------

int CVeltropeManager::DoLogin(bool askUser) {
  // A new login may end the session a job beside the window uses.
  std::optional<veltrope::BesideJobsHeld> holdJobs;
  if (askUser) holdJobs.emplace();
  GetLoginDetailsFromConfig(m_loginDetails);
  // The selector's earlier new login, not stored yet, is the one in use.
  const bool previousPending = m_selecting && m_pendingLogin.has_value();
  if (previousPending) m_loginDetails = *m_pendingLogin;
  const CLoginDetails previous(m_loginDetails.GetUserName(), m_loginDetails.GetPassword(), m_loginDetails.GetServer());
  const wxString previousServer = previous.GetServer();
  if (askUser || !m_loginDetails.IsComplete()) {
    if (GetLoginDetailsFromUser(m_loginDetails) == VR_FAILED) return NotAskedResult();
    m_quiet = 0;
    if (askUser && m_loginDetails.GetServer().CmpNoCase(previousServer) != 0) DoLogOff();
  } else {
    m_quiet = -1;
  }
  Log(3, "From CVeltropeManager::DoLogin(): calling Login) for Server IP = " + m_loginDetails.GetServer());
  int result = Login(m_loginDetails);
  Log(3, "From CVeltropeManager::DoLogin(): called Login) for Server IP = " + m_loginDetails.GetServer());
  if (askUser && result == VR_LOGIN_CANCELLED) {
    CLoginDetails again = previous;
    // The session in use is still the previous one: nothing to log in again, nothing to show.
    result = SessionIsFor(previous) ? VR_ALREADY_LOGGED_IN : Login(again);
    m_loginDetails = previous;
    if (m_selecting) {
      // Nothing was stored: the login before stands as it was.
      if (previousPending) m_pendingLogin = previous;
      else m_pendingLogin.reset();
    } else {
      m_config->SetLoginServer(Utf8(previous.GetServer()));
      m_config->SetLoginUser(Utf8(previous.GetUserName()));
      StorePassword(previous.GetPassword());
      m_config->Save(false);
      RestrictConfigFile();
    }
  }
  return result;
}

int CVeltropeManager::GetLoginDetailsFromConfig(CLoginDetails& details) {
  Log(3, "CVeltropeManager::GetLoginDetailsFromConfig(): ENTER ");
  std::string clear;
  const std::string stored = m_config->GetLoginPassword();
  if (!stored.empty()) MakePasswordProtector()->Decrypt(clear, stored);
  details.SetServer(wxString::FromUTF8(m_config->GetLoginServer()));
  details.SetUserName(wxString::FromUTF8(m_config->GetLoginUser()));
  details.SetPassword(wxString::FromUTF8(clear));
  std::fill(clear.begin(), clear.end(), '\0');
  Log(3, "CVeltropeManager::GetLoginDetailsFromConfig(): EXIT ");
  return 0;
}

int CVeltropeManager::GetLoginDetailsFromUser(CLoginDetails& details, const wxString& reason) {
  Log(3, "CVeltropeManager::GetLoginDetailsFromUser(): ENTER ");
  m_lastDialog = veltrope::LoginDialogResult::Unavailable;
  WaitForUser([&] { m_lastDialog = veltrope::AskLoginDetails(details, &m_loginDialog, reason); });
  m_loginDialog = nullptr;
  Log(3, "CVeltropeManager::GetLoginDetailsFromUser(): EXIT ");
  return m_lastDialog == veltrope::LoginDialogResult::Ok ? 0 : VR_FAILED;
}

int CVeltropeManager::NotAskedResult() const {
  if (m_lastDialog == veltrope::LoginDialogResult::Cancelled) return VR_LOGIN_CANCELLED;
  // No display or no dialog library: nobody cancelled, the login failed.
  Log(0, "CVeltropeManager::Login(): the user cannot be asked for the login; login failed");
  return VR_FAILED;
}

int CVeltropeManager::Login(CLoginDetails& details) {
  Log(3, "CVeltropeManager::Login(): Entered for Server IP = " + details.GetServer());
  for (int attempt = 1;; ++attempt) {
    CLoginApp* loginApp = CLoginApp::GetInstance();
    // What the user typed for the session in use is checked all the same.
    const int checked = !m_quiet && SessionIsFor(details) ? CheckPasswordOnSession(details) : LOGIN_SUCCESS;
    // No stored password is no password the server takes: it is not asked, so that the start
    // costs the account none of the few failed logins the server allows it.
    const bool nothingStored = m_quiet == -1 && details.GetPassword().empty();
    // Nor is a stored password it refused as wrong before: every job would cost the account
    // another failed login, until the server held it for everyone.
    const bool refusedBefore = !nothingStored && m_quiet == -1 && m_jobLogin &&
                               veltrope::IsRefusedPassword(Utf8(GetVeltropeDataFolder()), m_config->GetLoginPassword());
    const int result = nothingStored || refusedBefore ? WRONG_PASSWORD
                       : checked != LOGIN_SUCCESS ? checked
                                                  : loginApp->DoLogin(nullptr, details.GetUserName(),
                                                                      details.GetPassword(), details.GetServer());
    LogF(3, "CVeltropeManager::Login(): Attempt %d: ResultCode=%d", attempt, result);
    if (result == LOGIN_SUCCESS) {
      loginApp->SubscribeNotifications();
      if (m_selecting)
        m_pendingLogin = details;
      else
        StoreCredentials(details);
      Log(3, "CVeltropeManager::Login(): Login Succeeded");
      Log(3, "CVeltropeManager::Login(): EXIT for Server IP = " + details.GetServer());
      return VR_LOGGED_IN;
    }
    if (result == SERVER_NOT_ALIVE && m_jobLogin && m_quiet == -1) {
      Log(0, "CVeltropeManager::Login(): the server " + details.GetServer() + " cannot be reached; the job is not sent");
      return VR_SERVER_UNREACHABLE;
    }
    // Held after too many failed logins, by anyone: the stored login is not what failed, and the
    // job waits for the hold to end as for a server that cannot be reached.
    if (result == USER_HELD && m_jobLogin && m_quiet == -1) {
      Log(0, "CVeltropeManager::Login(): the server holds the logins of " + details.GetUserName() +
                 " after too many failed ones; the job waits");
      NoteReason("The server holds the logins of the printer's user \"" + details.GetUserName() +
                 "\" for a while after too many failed ones; the job goes when the hold ends");
      m_loginHeld = true;
      return VR_SERVER_UNREACHABLE;
    }
    if (result == ALREADY_LOGGEDIN) {
      if (!m_quiet) {
        const wxString text = TranslateKey("The user is already logged in."), title = TranslateKey("Login");
        WaitForUser([&] { veltrope::ShowMessage(text, title); });
      }
      Log(3, "CVeltropeManager::Login(): Login Succeeded");
      Log(3, "CVeltropeManager::Login(): EXIT for Server IP = " + details.GetServer());
      return VR_ALREADY_LOGGED_IN;
    }
    // The dialog says why it asks, also after a stored login that nobody was told of; with no
    // password stored there is nothing to tell.
    wxString reason =
        nothingStored ? wxString() : GetLoginResultMessage(result, loginApp->GetServer(), loginApp->GetUserName());
    // "Cannot log in" says which way the server could not be reached.
    if (result == SERVER_NOT_ALIVE && !reason.empty()) reason += " " + UnreachedServerCause(details.GetServer());
    // The stored login itself was refused: a job that gets no other ends for an administrator.
    if (m_jobLogin && m_quiet == -1 && m_storedLoginRefusal.empty()) {
      m_storedLoginResult = result;
      m_storedLoginRefusal = refusedBefore ? wxString("it refused this password before, so it is not tried again")
                                           : GetLoginResultMessage(result, details.GetServer(), details.GetUserName());
    }
    if (!m_quiet) {
      const wxString title = TranslateKey("Login");
      WaitForUser([&] { veltrope::ShowMessage(reason, title); });
    }
    // A refused password is typed again, not offered again.
    if (result == WRONG_PASSWORD) details.SetPassword(wxString());
    if (GetLoginDetailsFromUser(details, reason) == VR_FAILED) return NotAskedResult();
    m_quiet = 0;
  }
}

void CVeltropeManager::WaitForUser(const std::function<void()>& wait) {
  if (!veltrope::WithoutTurn(wait)) return;
  // Another request bound the library to its own printer meanwhile.
  Log(3, "CVeltropeManager::WaitForUser(): binding the printer's state again");
  Initialize();
}

void CVeltropeManager::StorePassword(const wxString& password) {
  std::string clear = Utf8(password);
  std::string cipher;
  MakePasswordProtector()->Encrypt(cipher, clear);
  std::fill(clear.begin(), clear.end(), '\0');
  m_config->SetLoginPassword(cipher);
}

void CVeltropeManager::StoreCredentials(const CLoginDetails& details) {
  m_config->SetLoginServer(Utf8(details.GetServer()));
  m_config->SetLoginUser(Utf8(details.GetUserName()));
  StorePassword(details.GetPassword());
  m_config->Save(false);
  RestrictConfigFile();
}

void CVeltropeManager::RestrictConfigFile() const {
  // It holds the encrypted password: readable by its owner only.
  if (!m_configFile.empty() && PathExists(m_configFile)) ::chmod(m_configFile.c_str(), 0600);
}

// --- the job ---------------------------------------------------------------------------------

void CVeltropeManager::BeginJob(const wxString& jobFile) { m_spooledJob = SpooledJob::Of(Utf8(jobFile)); }

void CVeltropeManager::NoteReason(const wxString& reason) const {
  if (m_spooledJob) m_spooledJob->NoteReason(Utf8(reason));
}

int CVeltropeManager::FailJob(const wxString& reason) {
  Log(0, "CVeltropeManager::SendJob(): " + reason + "; job not sent");
  NoteReason(reason);
  return VR_FAILED;
}

int CVeltropeManager::JobLoginResult(int loginResult) {
  const bool held = std::exchange(m_loginHeld, false);
  if (loginResult == VR_SERVER_UNREACHABLE && !held) NoteWaiting("it cannot be reached");
  if (loginResult == VR_LOGGED_IN || m_storedLoginRefusal.empty()) return loginResult;
  if (loginResult != VR_FAILED && loginResult != VR_LOGIN_CANCELLED) return loginResult;
  Log(0, "CVeltropeManager::Login(): the server refused the printer's stored login; the job is not sent");
  // A password the server found wrong counts against the account: no job tries it again.
  if ((m_storedLoginResult == WRONG_PASSWORD || m_storedLoginResult == UNKNOWN_USER) &&
      !veltrope::MarkRefusedPassword(Utf8(GetVeltropeDataFolder()), m_config->GetLoginPassword()))
    Log(0, "CVeltropeManager::Login(): the refused password cannot be marked; the next job tries it again");
  NoteReason("The server refused the printer's stored login (" + m_storedLoginRefusal +
             "): log in again through Change Settings on Printer Dialog");
  return VR_LOGIN_REFUSED;
}

int CVeltropeManager::SendJob(const wxString& jobFile) {
  Log(3, "CVeltropeManager::SendJob(): Entered ");
  if (!m_spooledJob) BeginJob(jobFile);
  CDravixLink::GetInstance();
  const int deviceId = m_config->GetOutputDeviceId();
  const wxString deviceUniqueId = CVeltropeAdapter(TT_OUTPUTDEVICE, deviceId).GetPrinterUniqueID();
  const wxString configured = wxString::FromUTF8(m_config->GetOutputDeviceUniqueId());
  if (configured.empty() || configured != deviceUniqueId) {
    Log(0, "CVeltropeManager::SendJob(): Printer not configured yet or it is invalid. Returning without sending the Job.");
    return VR_NOT_CONFIGURED;
  }
  if (m_spooledJob && m_spooledJob->Restarted()) {
    bool sendAgain = false;
    const int settled = SettleRestartedJob(jobFile, sendAgain);
    if (!sendAgain) return settled;
  }
  if (CancelRequested()) return EndCancelled(false);
  const int workflowId = m_config->GetWorkflowId();
  const int mediaId = m_config->GetMediaId();
  m_deviceDetails.m_iDeviceId = deviceId;
  m_deviceDetails.m_iWorkflowId = workflowId;
  m_deviceDetails.m_iMediaId = mediaId;
  if (veltrope::IsEmptyJobFile(Utf8(jobFile))) {
    Log(0, "CVeltropeManager::SendJob(): the job file is empty; job not sent");
    NoteReason("The job is empty");
    return VR_FAILED;
  }

  // Only "no local settings at all" (102) sends the job as it is.
  std::string stream;
  const int streamResult = GetBinStreamAndForget(stream);
  if (streamResult == kStreamFailed) {
    NoteReason("The printer's customised settings cannot be read whole; the job does not go without them");
    return VR_FAILED;
  }
  int result = VR_FAILED;
  {
    // The upload cannot look for the cancel itself: the watch stops it, now or once it starts.
    std::optional<CancelWatch> watch;
    const wxString name = wxString::FromUTF8(std::filesystem::path(Utf8(jobFile)).filename().native());
    if (m_spooledJob) {
      watch.emplace(*m_spooledJob, [name] {
        const int stopped = CLoginApp::GetInstance()->StopJob(name);
        LogF(2, "CVeltropeManager::SendJob(): the print was cancelled; its upload is stopped (%d)", stopped);
      });
    }
    result = streamResult == VR_SUCCESS ? ProcessFile(1, std::move(stream), jobFile.utf8_str()) : UploadJob(jobFile);
  }
  if (CancelRequested() && result != VR_SERVER_UNREACHABLE) return EndCancelled(result == VR_SUCCESS && m_iJobID >= 0);
  if (result != VR_SUCCESS) return result;
  if (m_spooledJob) m_spooledJob->MarkSent();
  Log(3, "CVeltropeManager::SendJob(): Successful. Exiting ");
  return VR_SUCCESS;
}

// An earlier try ended before the server said whether it holds the job (a helper that ended, a
// lost connection), perhaps after the server had stored it: the server says whether it holds
// it, and nothing is sent twice. One it does not hold is sent now.
int CVeltropeManager::SettleRestartedJob(const wxString& jobFile, bool& sendAgain) {
  const StoredJob stored = FindStoredJob(Utf8(jobFile));
  if (!stored.answered) {
    // A question left unanswered is a lost connection's case: the job waits and is asked about again.
    if (stored.answerLost || ConnectionLost()) {
      Log(0, "CVeltropeManager::SendJob(): the server did not answer whether it holds the job; it is asked again later");
      NoteWaiting("it did not say in time whether it holds the job already");
      return VR_SERVER_UNREACHABLE;
    }
    return FailJob("The server cannot say whether it holds the job already, so it is not sent twice");
  }
  if (stored.id < 0) {
    Log(2, "CVeltropeManager::SendJob(): the server does not hold the job that an earlier try left unfinished: it is sent");
    sendAgain = true;
    return VR_SUCCESS;
  }
  m_iJobID = stored.id;
  LogF(2, "CVeltropeManager::SendJob(): the server holds the job as job %d: an earlier try ended before it said so",
       m_iJobID);
  if (m_spooledJob) m_spooledJob->MarkSent();
  if (CancelRequested()) return EndCancelled(true);
  return VR_SUCCESS;
}

int CVeltropeManager::EndCancelled(bool stored) {
  if (!stored) {
    Log(2, "CVeltropeManager::SendJob(): the print was cancelled; the job was not sent");
    m_iJobID = -1;
    return VR_CANCELLED;
  }
  RemoteCommandBlock block;
  InitRemoteCommandBlock(block);
  block.objectId = m_iJobID;
  block.objectType = TT_JOB;
  block.result = kAbortJob;
  if (CLoginApp::GetInstance()->SendCommand("remote.job.abort", REMOTE_COMMAND_BLOCK_SIZE, &block) == 0) {
    LogF(2, "CVeltropeManager::SendJob(): the print was cancelled; the server aborted job %d", m_iJobID);
    return VR_CANCELLED;
  }
  // The server keeps it: it is printed, and the print says so.
  LogF(0, "CVeltropeManager::SendJob(): the print was cancelled, but the server did not abort job %d", m_iJobID);
  if (m_spooledJob) m_spooledJob->MarkSent();
  return VR_SUCCESS;
}

int CVeltropeManager::UploadJob(const wxString& path) {
  const int sent = CLoginApp::GetInstance()->SendJob(m_deviceDetails.m_iDeviceId, m_deviceDetails.m_iWorkflowId,
                                                     m_deviceDetails.m_iMediaId, path, &m_iJobID);
  if (sent == 0) return VR_SUCCESS;
  Log(0, "CVeltropeManager::SendJob(): loginApp->SendJob failed. Exiting.");
  // A send that ended without the server's answer (a lost connection, no reply in time) may
  // have lost only the answer: the server may hold the whole job.
  const bool answerLost = sent == COMERR_SERVER_UNAVAIL || ConnectionLost();
  if (CancelRequested()) return answerLost ? SettleCancelledSend(path) : VR_CANCELLED;
  if (answerLost) {
    LogF(0, "CVeltropeManager::SendJob(): the send ended without the server's answer (%d); the next try asks first", sent);
    NoteWaiting("the job's send ended without its answer");
    return VR_SERVER_UNREACHABLE;
  }
  return FailJob(RefusalText(sent));
}

// A cancelled print whose send ended without the answer: a job the server holds under its name
// is aborted there (SendJob's cancel does it with the id found here).
int CVeltropeManager::SettleCancelledSend(const wxString& path) {
  const StoredJob stored = FindStoredJob(Utf8(path));
  if (stored.answered && stored.id >= 0) {
    m_iJobID = stored.id;
    return VR_SUCCESS;
  }
  if (!stored.answered && stored.answerLost) {
    // Settled by name when the server next answers: the job stays, marked cancelled.
    Log(0, "CVeltropeManager::SendJob(): the print was cancelled and the server did not say whether it holds the job");
    return VR_SERVER_UNREACHABLE;
  }
  return VR_CANCELLED;
}

void CVeltropeManager::NoteWaiting(const wxString& cause) const {
  NoteReason("Waiting for the RIP server at " + wxString::FromUTF8(m_config->GetLoginServer()) +
             ": the job goes when it answers (" + cause + ")");
}

int CVeltropeManager::GetBinStream(std::string& out) {
  Log(3, "CVeltropeManager::GetBinStream(): Entered ");
  out.clear();
  const std::string dataFolder = Utf8(GetVeltropeDataFolder());
  const std::string scratch = dataFolder + kScratchFileName;
  ::unlink(scratch.c_str());
  const bool workflow = m_config->GetUseLocalSettings(true);
  const bool media = m_config->GetUseLocalSettings(false);
  if (!workflow && !media) {
    Log(3, "CVeltropeManager::GetBinStream(): EXIT ");
    return VR_FAILED;
  }
  // From here on a failure means settings the user chose would be left out: the job must not go.
  const STICKET_FACTORY* table = veltrope::DriverTicketTable();
  if (table == nullptr || table->CreateTicket == nullptr || table->ReleaseTicket == nullptr) {
    Log(0, "CVeltropeManager::GetBinStream(): the communication library's ticket table is missing; job not sent");
    return kStreamFailed;
  }
  TableTicket merged(table, scratch);
  if (merged.get() == nullptr) {
    Log(0, "CVeltropeManager::GetBinStream(): the scratch ticket cannot be opened; job not sent");
    return kStreamFailed;
  }
  struct Source {
    bool use;
    int type;
    std::string uniqueId;
    const char* name;
  };
  const Source sources[] = {
      {workflow, TT_WORKFLOW, workflow ? m_config->GetWorkflowUniqueId() : std::string(), "workflow"},
      {media, TT_MEDIAPRESET, media ? m_config->GetMediaUniqueId() : std::string(), "media"},
  };
  if (PathExists(dataFolder)) {
    for (const Source& source : sources) {
      if (!source.use || source.uniqueId.empty()) continue;
      const wxString what = wxString::FromUTF8(source.name);
      const wxString uniqueId = wxString::FromUTF8(source.uniqueId);
      if (!veltrope::IsSafePathPart(uniqueId)) {
        Log(0, "CVeltropeManager::GetBinStream(): the configured " + what + " unique id cannot name a file: " +
                   uniqueId + "; job not sent");
        return kStreamFailed;
      }
      const std::string file = Utf8(CustomTicketFileName(wxString::FromUTF8(dataFolder), source.type, uniqueId));
      if (!PathExists(file)) continue;
      if (!ReadsWhole(file)) {
        Log(0, "CVeltropeManager::GetBinStream(): the custom " + what + " ticket " + wxString::FromUTF8(file) +
                   " is damaged and reads only in part; job not sent");
        return kStreamFailed;
      }
      TableTicket custom(table, file);
      if (custom.get() == nullptr) {
        Log(0, "CVeltropeManager::GetBinStream(): the custom " + what + " ticket cannot be opened; job not sent");
        return kStreamFailed;
      }
      Log(3, "CVeltropeManager::GetBinStream(): Merging custom " + what + " ticket");
      if (!merged.get()->MergeTicket(merged.get()->handle, custom.get(), nullptr, false)) {
        Log(0, "CVeltropeManager::GetBinStream(): merging the custom " + what + " ticket failed; job not sent");
        return kStreamFailed;
      }
    }
  }
  if (!TryWriteBinTicket(out, merged.get(), 65536)) {
    Log(0, "CVeltropeManager::GetBinStream(): writing the binary ticket failed; job not sent");
    return kStreamFailed;
  }
  Log(3, "CVeltropeManager::GetBinStream(): EXIT ");
  return VR_SUCCESS;
}

int CVeltropeManager::GetBinStreamAndForget(std::string& out) {
  const int result = GetBinStream(out);
  // The scratch ticket only names a file; a file ticket may still write it when released.
  ::unlink((Utf8(GetVeltropeDataFolder()) + kScratchFileName).c_str());
  return result;
}

int CVeltropeManager::ProcessFile(int /*flag*/, std::string ticket, const char* jobFile) {
  Log(3, "CVeltropeManager::ProcessFile(): ENTER ");
  EmbeddingStream embedding(std::move(ticket), jobFile);
  switch (embedding.Started()) {
    case EmbeddingStream::Start::Failed:
      Log(0, "CVeltropeManager::ProcessFile(): embedding the binary ticket failed; job not sent");
      NoteReason("The printer's customised settings cannot be embedded in the job");
      return VR_FAILED;
    case EmbeddingStream::Start::Skipped:
      return UploadJob(wxString::FromUTF8(jobFile));
    case EmbeddingStream::Start::NoPlaceholder:
      // Sent as it is, the job would print without what the user saved for it.
      Log(0, "CVeltropeManager::ProcessFile(): the job has no ticket placeholder (it is not PostScript), so the "
             "local settings cannot go with it; job not sent");
      return VR_SETTINGS_NOT_CARRIED;
    case EmbeddingStream::Start::Streaming:
      break;
  }
  const int sent = UploadJob(wxString::FromUTF8(embedding.Path()));
  const EmbedResult embedded = embedding.Finish();
  if (sent != VR_SUCCESS) return sent;
  if (embedded != EmbedResult::Embedded) {
    // The server may hold what arrived of the job as if it were all of it, or the job without
    // its ticket.
    Log(0, "CVeltropeManager::ProcessFile(): embedding the binary ticket failed part-way; job not sent");
    if (CDravixLink::GetInstance()->DeleteTicket(TT_JOB, m_iJobID) != 1)
      LogF(0, "CVeltropeManager::ProcessFile(): the server's job %d cannot be deleted", m_iJobID);
    m_iJobID = -1;
    NoteReason("The job could not be read whole on its way to the server");
    return VR_FAILED;
  }
  Log(3, "CVeltropeManager::ProcessFile(): EXIT ");
  return VR_SUCCESS;
}

bool CVeltropeManager::IsJobUploaded() {
  if (m_iJobID < 0) {
    Log(0, "CVeltropeManager::IsJobUploaded invalid m_iJobID");
    return true;
  }
  CDravixLink* link = CDravixLink::GetInstance();
  link->OpenTicket(TT_JOB, m_iJobID, 0);
  return link->GetIntValue(TT_JOB, m_iJobID, kJobStatusKey, -1) != -1;
}

bool CVeltropeManager::ConnectionLost() {
  RemoteCommandBlock block;
  std::memset(&block, 0, sizeof block);
  block.tag = DRAVIX_COMMAND_TAG;
  block.size = REMOTE_COMMAND_BLOCK_SIZE;
  return CLoginApp::GetInstance()->SendCommand("remote.system.isalive", REMOTE_COMMAND_BLOCK_SIZE, &block) != 0;
}

int CVeltropeManager::AwaitJobTaken(std::chrono::milliseconds bound) {
  using SteadyClock = std::chrono::steady_clock;
  // The cancel of the print is looked for more often than the server's status.
  constexpr SteadyClock::duration kCancelCheck = std::chrono::milliseconds(250);
  const SteadyClock::duration period = veltrope::JobStatusPollPeriod();
  const auto end = SteadyClock::now() + bound;
  auto nextLook = SteadyClock::now();
  for (;;) {
    if (CancelRequested()) return EndCancelled(m_iJobID >= 0);
    const auto now = SteadyClock::now();
    if (now >= nextLook) {
      if (IsJobUploaded()) return VR_SUCCESS;
      if (ConnectionLost()) {
        LogF(0, "CVeltropeManager::WaitForJobTaken(): the connection to the server is lost; job %d not confirmed", m_iJobID);
        NoteWaiting("the connection was lost before it took the job");
        return VR_SERVER_UNREACHABLE;
      }
      if (now >= end) {
        LogF(0, "CVeltropeManager::WaitForJobTaken(): the server did not take job %d in time", m_iJobID);
        NoteReason("The server did not take the job in time");
        return VR_FAILED;
      }
      nextLook = std::min(now + period, end);
    }
    std::this_thread::sleep_for(std::min(kCancelCheck, nextLook - now));
  }
}

void CVeltropeManager::DoLogOff() {
  const veltrope::BesideJobsHeld holdJobs;
  CLoginApp::GetInstance()->DoLogoff(false);
  // The session's containers go with the log-off; nothing of it may reach the next one.
  GetTicketUpdateList()->Reset();
  CLoginApp::GetInstance()->Release();
  Log(3, "CVeltropeManager::DoLogOff(): EXIT ");
}

int CVeltropeManager::SelectDevice() {
  Log(3, "CVeltropeManager::SelectDevice(): Entered ");
  int result = VR_FAILED;
  // The dialog and its model live on the GUI thread; this request waits for them with its turn
  // held, so no other request rebinds the configuration or the session meanwhile.
  // While it is open, jobs run beside it on its session.
  const veltrope::SettingsWindowOpen window;
  if (!veltrope::RunOnGuiThread([&] { result = RunDeviceSelector(); })) {
    Log(0, "CVeltropeManager::SelectDevice(): no window can be shown");
    result = VR_FAILED;
  }
  Log(3, "CVeltropeManager::SelectDevice(): EXIT ");
  return result;
}

int CVeltropeManager::RunDeviceSelector() {
  OpenPrinterTickets();
  m_keysListener = std::make_unique<CVeltropeProcessKeysListener>();
  // The stored settings as they were: only OK may leave them changed, the choice as well as
  // what its property dialogs saved.
  StoredSettingsSnapshot stored(*m_config, m_configFile);
  m_selecting = true;
  m_pendingLogin.reset();
  struct SelectorEnd {
    CVeltropeManager& manager;
    ~SelectorEnd() {
      manager.m_keysListener.reset();
      manager.m_selecting = false;
      manager.m_pendingLogin.reset();
    }
  } selectorEnd{*this};
  std::unique_ptr<COrvanAppModel> model;
  try {
    model = std::make_unique<COrvanAppModel>();
    model->AddUserWorkspaceData();
  } catch (...) {
    Log(3, "CVeltropeManager::SelectDevice(): Something went wrong ");
    return VR_FAILED;
  }
  try {
    std::unique_ptr<CDeviceSelectorDlg> dialog(new CDeviceSelectorDlg(
        nullptr, model.get(), wxID_ANY, ToUpperLocaleAware(TranslateKey(m_PrintQueueName)), wxDefaultPosition,
        wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CDeviceSelectorDlg"));
    dialog->SetManager(this);
    dialog->Raise();
    // The toolkit initialises a dialog only once it is on the screen: the lists are filled (and
    // the user asked for another login while there is no device) before it is shown.
    if (!dialog->Initialize()) {
      Log(0, "CVeltropeManager::SelectDevice(): No Devices configured yet");
      return VR_FAILED;
    }
    // A loss while the lists were filled ends the selection before the window shows.
    const int answer =
        dialog->ConnectionWasLost() ? int(CDeviceSelectorDlg::kConnectionLost) : ShowModalDialog(*dialog);
    const bool confirmed = answer == CDeviceSelectorView::ID_OK && !dialog->ConnectionWasLost() &&
                           dialog->GetSelectedDeviceId() >= 0 && dialog->GetSelectedWorkflowId() >= 0 &&
                           dialog->GetSelectedMediaId() >= 0;
    if (confirmed) {
      StoreSelection(*dialog);
    } else {
      if (answer == CDeviceSelectorView::ID_OK && !dialog->ConnectionWasLost())
        Log(0, "CVeltropeManager::SelectDevice(): no workflow or media preset chosen; nothing stored");
      const veltrope::BesideJobsHeld holdJobs;
      stored.Restore();
    }
    if (dialog->ConnectionWasLost()) {
      Log(0, "CVeltropeManager::SelectDevice(): the connection to the server was lost; nothing stored");
      return VR_FAILED;
    }
  } catch (...) {
    Log(3, "CVeltropeManager::SelectDevice(): Something went wrong ");
    return VR_FAILED;
  }
  return VR_SUCCESS;
}

void CVeltropeManager::StoreSelection(const CDeviceSelectorDlg& dialog) {
  if (m_pendingLogin) StoreCredentials(*m_pendingLogin);
  m_deviceDetails.m_iDeviceId = dialog.GetSelectedDeviceId();
  m_deviceDetails.m_iWorkflowId = dialog.GetSelectedWorkflowId();
  m_deviceDetails.m_iMediaId = dialog.GetSelectedMediaId();
  m_config->SetOutputDeviceId(m_deviceDetails.m_iDeviceId);
  m_config->SetWorkflowId(m_deviceDetails.m_iWorkflowId);
  m_config->SetMediaId(m_deviceDetails.m_iMediaId);
  m_config->SetOutputDeviceUniqueId(Utf8(dialog.GetSelectedDeviceUniqueId()));
  m_config->SetWorkflowUniqueId(Utf8(dialog.GetSelectedWorkflowUniqueId()));
  m_config->SetMediaUniqueId(Utf8(dialog.GetSelectedMediaUniqueId()));
  // The next job reads the configuration from its file: saved before the queue starts again.
  m_config->Save(false);
  RestrictConfigFile();
  // A queue the print path stopped for the printer's set-up prints again, as its message said.
  cupsbackend::startQueuesStoppedForSetUp(Utf8(m_PrintQueueName));
}

void CVeltropeManager::Cleanup() {
  if (m_config != nullptr) {
    m_config->Release();
    m_config = nullptr;
    RestrictConfigFile();
  }
}
