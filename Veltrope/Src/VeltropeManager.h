#pragma once
// One request of the driver library from start to end: the printer's configuration, the login,
// the job with the user's local settings embedded, the wait for the server and the log-out.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <wx/string.h>

#include "DeviceSelection/DeviceDetails.h"
#include "DeviceSelection/SelectorSession.h"
#include "DeviceSelection/VeltropeProcessKeysListener.h"
#include "LoginDetails.h"
#include "LoginDialog.h"
#include "SpooledJob.h"
#include "VeltropeRequest.h"

class CDeviceSelectorDlg;
class ISettara;
class IDoorlin;

class CVeltropeManager : public ISelectorSession {
 public:
  // A manager beside an open settings window binds none of the library's process-wide state: it
  // reads its printer's configuration through a store of its own and uses the window's session.
  explicit CVeltropeManager(const VeltropeRequest& request, bool besideWindow = false);
  virtual ~CVeltropeManager();
  CVeltropeManager(const CVeltropeManager&) = delete;
  CVeltropeManager& operator=(const CVeltropeManager&) = delete;

  // The printer's data folder, configuration, log and dictionaries. 0, or 102 when the
  // printer's unique id cannot name a folder.
  int Initialize();
  wxString GetVeltropeDataFolder() const;
  // 0, or 103 when server, user or output device is not configured.
  int IsVeltropeConfigured();

  // Beside a window: whether the session is logged in to the printer's server as its user.
  bool SharesOpenSession() const;
  // A job's login: when the server cannot be reached with the stored login, nobody is asked
  // for another (the login is not what failed) and the job ends at once.
  void SetJobLogin(bool job) { m_jobLogin = job; }
  // The job file the request sends, and its spooler job where the spooler holds one.
  void BeginJob(const wxString& jobFile);
  // A job login's result as the job ends with it: VR_LOGIN_REFUSED when the server refused the
  // stored login and no other got in (nobody could be asked, or nobody gave one).
  int JobLoginResult(int loginResult);
  // 100 logged in, 101 cancelled, 102 the user cannot be asked (no display or no dialog
  // library), 104 already logged in. While the device selector is shown, a new login is only
  // kept: OK stores it with the choice, anything else leaves the stored one.
  int DoLogin(bool askUser) override;
  // Sets the display-closed event of the print queue.
  void SelectorClosed() override;
  int GetLoginDetailsFromConfig(CLoginDetails& details);
  // 0, or 102 when the user cancelled or cannot be asked. The reason, when there is one, says
  // why the login is asked for.
  int GetLoginDetailsFromUser(CLoginDetails& details, const wxString& reason = wxString());
  int Login(CLoginDetails& details);

  // 0 sent, 102 not sent, 103 the configured device is not the printer's any more, 105 the
  // server cannot be reached (or was lost before it said whether it holds the job), 106 the
  // print was cancelled, 107 the stored login refused, 108 the job has no place for the local
  // settings. A job marked for the restart is sent only when the server does not
  // hold it already.
  int SendJob(const wxString& jobFile);
  // Ends the job unsent for the reason given in words (logged, and left on the spooler job for
  // the helper's status): VR_FAILED.
  int FailJob(const wxString& reason);
  // GetBinStream's result when local settings are in use but cannot be gathered (logged).
  static constexpr int kStreamFailed = -1;
  // 0 with the stream (maybe empty), 102 when no local settings are in use, kStreamFailed.
  int GetBinStream(std::string& out);
  // GetBinStream, then the scratch file is removed.
  int GetBinStreamAndForget(std::string& out);
  // Sends the job with the ticket embedded on its way (as it is when there is nothing to embed);
  // the job file stays unchanged. VR_SUCCESS, or VR_FAILED (logged), and then no job of it is
  // left on the server.
  int ProcessFile(int flag, std::string ticket, const char* jobFile);
  // True once the server's job ticket carries a status (or the job id is invalid).
  bool IsJobUploaded();
  // Polls IsJobUploaded once a second until it holds: VR_SUCCESS. VR_FAILED when the bound
  // passed, VR_SERVER_UNREACHABLE when the connection to the server is lost (the server holds
  // the job, but did not say that it took it), VR_CANCELLED when the print was cancelled and
  // the server aborted the job.
  int AwaitJobTaken(std::chrono::milliseconds bound);
  void DoLogOff();
  // Shows the device selector and stores the choice made with OK. 0 when the dialog closed
  // (OK or not), 102 when it could not be shown, the user had no device and gave up the login,
  // or the connection to the server was lost.
  int SelectDevice();
  void Cleanup();

  const wxString& GetPrintQueueName() const { return m_PrintQueueName; }

 private:
  // 101 after a cancelled dialog, 102 when the dialog could not be shown.
  int NotAskedResult() const;
  // Runs a wait for the user with the library's turn handed on, then binds this request's
  // printer again when another request ran meanwhile.
  void WaitForUser(const std::function<void()>& wait);
  void StorePassword(const wxString& password);
  void StoreCredentials(const CLoginDetails& details);
  void RestrictConfigFile() const;
  bool ConnectionLost();
  // The file's upload as the job of the configured device, workflow and media; VR_SUCCESS, or
  // why it did not go (logged): VR_FAILED, VR_SERVER_UNREACHABLE, VR_CANCELLED.
  int UploadJob(const wxString& path);
  // A restarted job: VR_SUCCESS with `sendAgain` when the server does not hold it; otherwise
  // the job's end (the server holds it, or cannot say).
  int SettleRestartedJob(const wxString& jobFile, bool& sendAgain);
  // A cancelled print's send that ended without the answer: VR_SUCCESS with m_iJobID when the
  // server holds the job after all (to be aborted), VR_SERVER_UNREACHABLE when it did not say,
  // VR_CANCELLED otherwise.
  int SettleCancelledSend(const wxString& path);
  // The job waits for the server: why, in words, for the job's status.
  void NoteWaiting(const wxString& cause) const;
  bool CancelRequested() const { return m_spooledJob && m_spooledJob->CancelRequested(); }
  // The job's end once its print is cancelled: a job the server holds is aborted there.
  int EndCancelled(bool stored);
  void NoteReason(const wxString& reason) const;
  // SelectDevice's work on the GUI thread.
  int RunDeviceSelector();
  // The login and choice of the device selector, stored once OK confirmed a choice a job can use.
  void StoreSelection(const CDeviceSelectorDlg& dialog);

  // Initialize's part beside a window.
  int InitializeBeside();

  const bool m_besideWindow;
  wxString m_UniquePrinterID;
  wxString m_PrintQueueName;
  wxString m_reserved;
  CLoginDetails m_loginDetails;
  bool m_jobLogin = false;
  // While the device selector is shown; its logins wait for OK in m_pendingLogin.
  bool m_selecting = false;
  std::optional<CLoginDetails> m_pendingLogin;
  ISettara* m_config = nullptr;
  IDoorlin* m_loginDialog = nullptr;
  veltrope::LoginDialogResult m_lastDialog = veltrope::LoginDialogResult::Unavailable;
  CDeviceDetails m_deviceDetails;
  // While the settings window lives; made and destroyed on the GUI thread.
  std::unique_ptr<CVeltropeProcessKeysListener> m_keysListener;
  int m_quiet = -1;
  // The message of the server's refusal of the stored login, when it refused it.
  wxString m_storedLoginRefusal;
  int m_storedLoginResult = 0;
  // The job's login found the user held: the job waits with that reason.
  bool m_loginHeld = false;
  std::optional<SpooledJob> m_spooledJob;
  int m_iJobID = -1;
  std::string m_configFile;
};
