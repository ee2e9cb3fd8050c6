#pragma once
// The one object through which every server call of the driver library passes: it holds the
// process's session manager, logs in to one server and forwards calls with the session key.
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

#include <Gatekin/IGatekin.h>
#include <Gatekin/LoginTypes.h>
#include <wx/event.h>
#include <wx/string.h>

// Thrown instead of handing out a null container.
class container_exception : public std::exception {
 public:
  const char* what() const noexcept override { return "Container object is null"; }
};

// Turns server notifications into events for the user-interface thread. Runs on the session
// library's workers and touches nothing but the record and the stored window.
class CNotifcationTest : public ILoginNotification {
 public:
  void OnNotification(CNotifData* data) override;
  // The handler (the top-level window) that receives connection-lost messages; not owned.
  void SetWindow(wxEvtHandler* window) { m_Window.store(window); }
  wxEvtHandler* GetWindow() const { return m_Window.load(); }

 private:
  std::atomic<wxEvtHandler*> m_Window{nullptr};
};

class CLoginApp {
 public:
  // Where the session manager comes from (GetGatekinV2 unless a test says otherwise).
  using SessionManagerFactory = IGatekinV2* (*)();
  static void SetSessionManagerFactory(SessionManagerFactory factory);

  static CLoginApp* GetInstance();
  // Destroys the process-wide object; the next GetInstance makes a new one.
  virtual void Release();

  // The client kind the driver library logs in with.
  static constexpr int kClientKind = static_cast<int>(DRAVIX_CLIENT_KIND_DRIVER);

  LOGIN_RV DoLogin(wxEvtHandler* notifyWindow, const wxString& user, const wxString& password,
                   const wxString& server);
  void DoLogoff(bool alternate = false);
  // After the server stopped answering: logs in again with the login in use, as it was given,
  // keeping the notification window and the pending changes. LOGIN_SUCCESS with a new session,
  // ALREADY_LOGGEDIN when the session still answers, SERVER_NOT_ALIVE while the server does not
  // answer or after a log-off, otherwise why the server refused the login.
  LOGIN_RV LogInAgain();
  // Asks the user for a login (the driver's login dialog) after LogInAgain was refused; true
  // when a new session was made. Without a prompt (nothing that can ask), false.
  using LoginPrompt = std::function<bool()>;
  void SetLoginPrompt(LoginPrompt prompt);
  bool OfferLogin();
  // Never null: throws container_exception after a log-off or without a session.
  ClientContainer* GetContainer();
  bool OnConnectionLost(const std::string& serverKey);
  bool IsLocalServer() const;
  void SetNotificationWindow(wxEvtHandler* window);
  void SubscribeNotifications();

  wxString GetServer() const;
  wxString GetUserName() const;
  // Kept in memory only, never logged.
  wxString GetPassword() const;
  wxString GetcpUserName() const;
  int GetUserId() const;
  bool IsUserAdmin() const;
  std::string GetSessionKey() const;

  int SendCommand(const char* command, int blockSize, void* block);
  int SendCommand2(const char* command, STICKET_ACCESS* input, STICKET_ACCESS* output);
  int PutFile(const wxString& local, const wxString& remote);
  int PutFileInSync(const wxString& local, const wxString& remote);
  int GetFile(const wxString& local, const wxString& remote);
  // Waits for the file: 0 once it is stored locally.
  int GetFileInSync(const wxString& local, const wxString& remote);
  int SendJob(int deviceId, int workflowId, int mediaId, const wxString& jobFile, int* jobId);
  // Stops the upload of the job file of that name (the one under way, or the next to start):
  // the server keeps nothing of it. May be called from another thread than SendJob's.
  int StopJob(const wxString& uniqueFileName);
  int GetTicketData(int ticketType, int request, int ticketId, int* bufferSize, void* buffer);
  bool EnableDisableNotification(int ticketType, int ticketId, const char* const* keys);
  int SetAcceptNotification(bool accept);

  // Any 127.x.y.z address other than "127.0.0.1" becomes "127.0.0.1".
  static wxString ApplyLoopbackRule(const wxString& server);

 protected:
  virtual ~CLoginApp();

 private:
  CLoginApp();
  CLoginApp(const CLoginApp&) = delete;
  CLoginApp& operator=(const CLoginApp&) = delete;
  // Takes the new session's key and the user data of its login.
  // The session library's login of this client, with its version.
  LOGIN_RV SessionLogin(const wxString& server, const wxString& user, const wxString& password, std::string& key);
  void TakeSession(const std::string& key);

  std::atomic<bool> m_Lost{false};
  IGatekinV2* m_SessionManager = nullptr;
  CNotifcationTest* m_Sink = nullptr;

  mutable std::mutex m_Mutex;  // the members below
  std::string m_SessionKey;
  wxString m_Server;
  int m_UserId = 0;
  wxString m_LockInfo;
  bool m_Admin = false;
  wxString m_DisplayUserName;
  wxString m_Password;
  wxString m_UserName;
  wxString m_SessionServer;
  wxString m_LocalAddress;
  LoginPrompt m_LoginPrompt;
};
