/*
 * Keeps one process-wide login object and passes server calls on to the session manager with the
 * current session key. A login runs from DoLogin through SessionLogin to TakeSession, which stores
 * the key and user data that the getters and forwarding calls read later. m_Mutex guards those
 * members and is released before calls into the session manager, while m_Lost makes GetContainer
 * refuse as soon as a log-off starts. DoLogin does not subscribe to notifications:
 * SubscribeNotifications has to follow it, whereas LogInAgain makes that call itself. A factory
 * set with SetSessionManagerFactory counts from the next construction of the object.
 */
#include "Login/LoginApp.h"

#include <Quillet/Quillet.h>
#include <wx/regex.h>

#include "Adapter/TicketTypes.h"

namespace {

// Guards gInstance and gFactory. GetInstance holds it while constructing the object, so neither
// the constructor nor a factory may call back into GetInstance or SetSessionManagerFactory: the
// mutex is not recursive.
std::mutex gInstanceMutex;
CLoginApp* gInstance = nullptr;
CLoginApp::SessionManagerFactory gFactory = &GetGatekinV2;

// Where a caller takes c_str() of the result, the pointer lasts until the end of that full
// expression, long enough for the forwarded call but not for storing.
std::string Utf8(const wxString& text) { return text.utf8_string(); }

}  // namespace

void CLoginApp::SetSessionManagerFactory(SessionManagerFactory factory) {
  const std::lock_guard lock(gInstanceMutex);
  // Null restores the default, so gFactory can be called without a check. An object that already
  // exists keeps the session manager it was built with.
  gFactory = factory ? factory : &GetGatekinV2;
}

CLoginApp* CLoginApp::GetInstance() {
  const std::lock_guard lock(gInstanceMutex);
  if (!gInstance) gInstance = new CLoginApp;
  return gInstance;
}

// There is no reference count: pointers handed out by GetInstance are dead after this call. The
// object is unregistered under the lock but deleted outside it, so the destructor's calls into the
// session manager do not hold up GetInstance.
void CLoginApp::Release() {
  {
    const std::lock_guard lock(gInstanceMutex);
    if (gInstance == this) gInstance = nullptr;
  }
  delete this;
}

CLoginApp::CLoginApp() : m_Sink(new CNotifcationTest) {
  QTRACE_SCOPE();
  // Runs under the lock taken by GetInstance, which also covers this read of gFactory. The factory
  // may return null; the other methods test for that.
  m_SessionManager = gFactory();
}

CLoginApp::~CLoginApp() {
  if (m_SessionManager) {
    // The order matters: the session manager is first told to drop the sink, then released, and
    // the sink is deleted last. Deleting it earlier would leave the manager with a dangling
    // pointer for notifications from its workers.
    m_SessionManager->SetNotification(nullptr);
    m_SessionManager->Release();
  }
  delete m_Sink;
}

wxString CLoginApp::ApplyLoopbackRule(const wxString& server) {
  static const wxRegEx loopback("^127\\.([0-9]{1,3}\\.){2}[0-9]{1,3}$", wxRE_EXTENDED);
  if (server != "127.0.0.1" && loopback.Matches(server)) return "127.0.0.1";
  return server;
}

// The user, password and server are stored before the attempt, so the getters report them even
// when the login is refused. The session key and user data change only on LOGIN_SUCCESS.
LOGIN_RV CLoginApp::DoLogin(wxEvtHandler* notifyWindow, const wxString& user, const wxString& password,
                            const wxString& server) {
  QTRACE_SCOPE();
  m_Lost = false;
  // Set before the login, so a notification that arrives as soon as the sink is registered already
  // finds its window.
  if (m_Sink) m_Sink->SetWindow(notifyWindow);
  const wxString address = server.empty() ? server : ApplyLoopbackRule(server);
  bool hadSession = false;
  {
    const std::lock_guard lock(m_Mutex);
    m_UserName = user;
    m_Password = password;
    m_Server = address;
    // Must be read before TakeSession replaces the key. It tells whether an earlier login has
    // already registered the sink.
    hadSession = !m_SessionKey.empty();
  }
  if (address.empty()) return SERVER_NOT_ALIVE;
  if (!m_SessionManager) return INITIALIZE_FAILED;

  std::string key;
  const LOGIN_RV result = SessionLogin(address, user, password, key);
  if (result != LOGIN_SUCCESS) return result;

  // DoLogoff clears the key, so the first login after a log-off registers the sink again, while a
  // login on top of a live session skips it.
  if (!hadSession) m_SessionManager->SetNotification(m_Sink);
  TakeSession(key);
  return result;
}

// Shared by DoLogin and LogInAgain so that both present the same client kind and version. Callers
// must have checked m_SessionManager, and `key` is to be used only after LOGIN_SUCCESS.
LOGIN_RV CLoginApp::SessionLogin(const wxString& server, const wxString& user, const wxString& password,
                                 std::string& key) {
  return m_SessionManager->LoginEx(Utf8(server), Utf8(user), Utf8(password), key, kClientKind, 7, 3, 2, 1);
}

// Asks the session manager for everything first and takes the lock only to store the answers, so
// other threads see the key and its user data change in one step. Must not be called with m_Mutex
// held.
void CLoginApp::TakeSession(const std::string& key) {
  const int userId = m_SessionManager->GetUserId(key);
  const bool admin = m_SessionManager->IsUserAdmin(key);
  const wxString lockInfo = wxString::FromUTF8(m_SessionManager->GetUserLockInfo(key));
  const wxString displayName = wxString::FromUTF8(m_SessionManager->GetcpUserName(key));
  const wxString localAddress = wxString::FromUTF8(m_SessionManager->GetLocalIP(key));
  const std::lock_guard lock(m_Mutex);
  m_SessionKey = key;
  m_UserId = userId;
  m_Admin = admin;
  m_LockInfo = lockInfo;
  m_DisplayUserName = displayName;
  m_LocalAddress = localAddress;
  // m_Server follows the latest DoLogin, even a failed one; this copy stays with the server that
  // granted the session, and IsLocalServer relies on it.
  m_SessionServer = m_Server;
}

// Works on copies taken under the lock, so the getters stay usable while the server is being
// tried. An empty session key marks a log-off, although the user, password and server are still
// stored then.
LOGIN_RV CLoginApp::LogInAgain() {
  QTRACE_SCOPE();
  wxString user, password, server;
  bool loggedOff = false;
  {
    const std::lock_guard lock(m_Mutex);
    user = m_UserName;
    password = m_Password;
    server = m_Server;
    loggedOff = m_SessionKey.empty();
  }
  // A session logged off on purpose does not come back by itself.
  if (loggedOff || server.empty() || !m_SessionManager) return SERVER_NOT_ALIVE;
  std::string key;
  const LOGIN_RV result = SessionLogin(server, user, password, key);
  if (result != LOGIN_SUCCESS) {
    // ALREADY_LOGGEDIN means that the session still answers, so it is passed back without a log
    // entry, and the stored key stays in use.
    if (result != ALREADY_LOGGEDIN)
      QLOG(2, "CLoginApp::LogInAgain(): the login again to %s failed with %d", Utf8(server).c_str(),
           static_cast<int>(result));
    return result;
  }
  m_Lost = false;
  // The new key has to be stored before subscribing, because SubscribeNotifications reads it
  // through GetSessionKey; in the other order the requests would carry the old key. The sink is
  // not registered again, as DoLogin did that.
  TakeSession(key);
  SubscribeNotifications();
  QLOG(4, "CLoginApp::LogInAgain(): logged in again to %s", Utf8(server).c_str());
  return result;
}

// An empty function removes the prompt, and OfferLogin then returns false.
void CLoginApp::SetLoginPrompt(LoginPrompt prompt) {
  const std::lock_guard lock(m_Mutex);
  m_LoginPrompt = std::move(prompt);
}

bool CLoginApp::OfferLogin() {
  LoginPrompt prompt;
  {
    const std::lock_guard lock(m_Mutex);
    // Copied so that the prompt runs without the lock. It may well call DoLogin or a getter, and
    // these lock m_Mutex themselves, which would deadlock on the same thread.
    prompt = m_LoginPrompt;
  }
  // An empty std::function tests as false; calling it would throw std::bad_function_call.
  return prompt && prompt();
}

// Without a session nothing is sent, and the clearing below does no harm. The user name, password
// and server stay stored; the empty key is what keeps LogInAgain from using them.
void CLoginApp::DoLogoff(bool alternate) {
  const std::string key = GetSessionKey();
  if (!key.empty()) {
    // Raised before the Logout call, so GetContainer on another thread refuses from here on and
    // not only once the key is cleared.
    m_Lost = true;
    if (m_SessionManager) {
      // The flag changes just the form in which the key is passed: a C string or a std::string.
      if (alternate)
        m_SessionManager->Logout(key.c_str());
      else
        m_SessionManager->Logout(key);
    }
  }
  const std::lock_guard lock(m_Mutex);
  m_SessionKey.clear();
  m_LockInfo.clear();
  m_UserId = 0;
  m_Admin = false;
}

ClientContainer* CLoginApp::GetContainer() {
  if (m_Lost || !m_SessionManager) throw container_exception();
  ClientContainer* container = m_SessionManager->GetContainer(GetSessionKey());
  // m_Lost is tested again because a log-off on another thread may have started while the
  // container was being fetched.
  if (m_Lost || !container) throw container_exception();
  return container;
}

// Hands on the caller's server key, not the session key, and leaves m_Lost as it is. False without
// a session manager.
bool CLoginApp::OnConnectionLost(const std::string& serverKey) {
  return m_SessionManager && m_SessionManager->OnConnectionLost(serverKey);
}

bool CLoginApp::IsLocalServer() const {
  const std::lock_guard lock(m_Mutex);
  // The first two comparisons ignore case. They use the server of the session, so a failed login
  // to another server does not change the answer.
  return m_LocalAddress.IsSameAs(m_SessionServer, false) || m_SessionServer.IsSameAs("localhost", false) ||
         m_SessionServer == "127.0.0.1";
}

// A null window clears the stored one: a window going away must leave no pointer behind.
void CLoginApp::SetNotificationWindow(wxEvtHandler* window) {
  // The sink keeps the pointer in an atomic, so m_Mutex is not needed although workers read it.
  if (m_Sink) m_Sink->SetWindow(window);
}

// As in the other getters, the return value is copied before the lock is released, so the caller's
// string is independent of later logins.
wxString CLoginApp::GetServer() const {
  const std::lock_guard lock(m_Mutex);
  return m_Server;
}

wxString CLoginApp::GetUserName() const {
  const std::lock_guard lock(m_Mutex);
  return m_UserName;
}

wxString CLoginApp::GetPassword() const {
  const std::lock_guard lock(m_Mutex);
  return m_Password;
}

// The name the session manager reported for the session; GetUserName gives the one passed to
// DoLogin.
wxString CLoginApp::GetcpUserName() const {
  const std::lock_guard lock(m_Mutex);
  return m_DisplayUserName;
}

int CLoginApp::GetUserId() const {
  const std::lock_guard lock(m_Mutex);
  return m_UserId;
}

bool CLoginApp::IsUserAdmin() const {
  const std::lock_guard lock(m_Mutex);
  return m_Admin;
}

// Locks m_Mutex, so it must not be called by code that already holds it. An empty result means no
// session; DoLogin, LogInAgain and DoLogoff all test for that.
std::string CLoginApp::GetSessionKey() const {
  const std::lock_guard lock(m_Mutex);
  return m_SessionKey;
}

// Without a session manager the forwarding calls answer as the session manager does without a
// session.
int CLoginApp::SendCommand(const char* command, int blockSize, void* block) {
  return m_SessionManager ? m_SessionManager->SendCommand(GetSessionKey(), command, blockSize, block)
                          : COMERR_INVALID_SESSION;
}

int CLoginApp::SendCommand2(const char* command, STICKET_ACCESS* input, STICKET_ACCESS* output) {
  return m_SessionManager ? m_SessionManager->SendCommand2(GetSessionKey(), command, input, output)
                          : COMERR_INVALID_SESSION;
}

int CLoginApp::PutFile(const wxString& local, const wxString& remote) {
  return m_SessionManager
             ? m_SessionManager->PutFile(GetSessionKey(), Utf8(local).c_str(), Utf8(remote).c_str())
             : COMERR_INVALID_SESSION;
}

int CLoginApp::PutFileInSync(const wxString& local, const wxString& remote) {
  return m_SessionManager
             ? m_SessionManager->PutFileInSync(GetSessionKey(), Utf8(local).c_str(), Utf8(remote).c_str())
             : COMERR_INVALID_SESSION;
}

int CLoginApp::GetFile(const wxString& local, const wxString& remote) {
  return m_SessionManager
             ? m_SessionManager->GetFile(GetSessionKey(), Utf8(local).c_str(), Utf8(remote).c_str())
             : COMERR_INVALID_SESSION;
}

int CLoginApp::GetFileInSync(const wxString& local, const wxString& remote) {
  return m_SessionManager
             ? m_SessionManager->GetFileInSync(GetSessionKey(), Utf8(local).c_str(), Utf8(remote).c_str())
             : COMERR_INVALID_SESSION;
}

// No lock is held while the job is sent, so StopJob can get through from another thread. Without a
// session manager *jobId is left untouched.
int CLoginApp::SendJob(int deviceId, int workflowId, int mediaId, const wxString& jobFile, int* jobId) {
  return m_SessionManager ? m_SessionManager->SendJob(GetSessionKey(), deviceId, workflowId, mediaId,
                                                      Utf8(jobFile).c_str(), jobId)
                          : COMERR_INVALID_SESSION;
}

int CLoginApp::StopJob(const wxString& uniqueFileName) {
  return m_SessionManager ? m_SessionManager->StopJob(GetSessionKey(), Utf8(uniqueFileName).c_str())
                          : COMERR_INVALID_SESSION;
}

// The size and buffer pointers go through unchanged; without a session manager neither is written
// to.
int CLoginApp::GetTicketData(int ticketType, int request, int ticketId, int* bufferSize, void* buffer) {
  return m_SessionManager ? m_SessionManager->GetTicketData(GetSessionKey(), ticketType, request, ticketId,
                                                            bufferSize, buffer)
                          : COMERR_INVALID_SESSION;
}

bool CLoginApp::EnableDisableNotification(int ticketType, int ticketId, const char* const* keys) {
  return m_SessionManager &&
         m_SessionManager->EnableDisableNotification(GetSessionKey(), ticketType, ticketId, keys);
}

// Returns 0 in either case, so unlike the calls above the result does not tell whether a session
// manager was there.
int CLoginApp::SetAcceptNotification(bool accept) {
  if (m_SessionManager) m_SessionManager->SetAcceptNotification(GetSessionKey(), accept);
  return 0;
}

namespace {

// The closing nullptr is the sole mark of the end, since no count is stored with a list. New keys
// go before it.
const char* const kListA[] = {
    "System/ServerUp",
    "System/InstalledMemory",
    "System/SpotColorTable",
    "JDF/Enabled",
    "System/UseColorVerifier",
    "System/UsePANTONE_PLUSSpotColorTable",
    "JDFLogin/ListernerPath",
    "System/LastProfileScanTime",
    "System/UpdateNotification/Available",
    "System/UpdateNotification/Status",
    "System/AvailableMemory",
    "System/AvailableHDMemory",
    "System/RestoreAtStartup",
    nullptr};

// Same ticket type as kListA but ticket id 1 instead of 0, hence a list of its own.
const char* const kListB[] = {
    "System/SpotcolorTable",
    "System/ReferenceProfile/CMYK",
    "System/Linearisation/LAB",
    "System/Linearisation/Plate",
    "System/Linearisation/Visual",
    "System/ReferenceProfile/CLR5",
    "System/ReferenceProfile/CLR6",
    "System/ReferenceProfile/RGB",
    "System/ReferenceProfile/LAB",
    "System/Controlstrip/TicketID",
    "System/ReferenceProfile/RGB",
    "System/ReferenceProfile/GRAY",
    "System/VDP/MasterID",
    "System/VDP/Mask/Master",
    "System/VDP/Mask/Variable",
    "System/MediaMap/Update",
    "System/MediaMap/Updated",
    "System/Linearisation/SpotColor",
    "System/Logo/TicketID",
    "System/BackupSets",
    nullptr};

const char* const kListC[] = {
    "Port/Status/Consumable/Medianame",
    "Port/Status/Consumable/Name",
    "Port/Status/Consumable/Value",
    "Port/Status/Error/SysMessage",
    "Port/Status/RequestResult",
    "Port/Status/ThirdPartyRequestResult",
    "JDF/Out/Device/StatusMessage",
    "Output/Prn/Specific/Attribute/ValueName",
    "Output/Prn/Info/CustomGui/Sup/Label",
    "Port/Status/Reload/PrintModeSettings",
    nullptr};

const char* const kListD[] = {
    "User/ID",
    "User/Name",
    "Input/PDF/Producer",
    "Input/Creator",
    "User/Locked",
    "General/Position",
    "User/Ticket/CreatedTime",
    "User/DevicePermissions/Modified",
    "User/Workspace/Modified",
    nullptr};

// Some keys occur more than once, such as Input/InputResolutionX with three entries.
const char* const kListE[] = {
    "Input/Nesting/NestedPages",
    "CMM/Active",
    "Job/Identification/UserID",
    "Job/Identification/WorkflowID",
    "Workflow/ConnectedPrinter/ID",
    "Input/FileType",
    "Input/InputResolutionX",
    "Input/InputResolutionY",
    "Job/Display/Status",
    "General/ParentID",
    "General/ChildIDs",
    "Input/PageCount",
    "Output/Preview/PageCount",
    "Input/InputWidthMM",
    "Input/InputHeightMM",
    "Nesting/Process/PosiAlgSuccess",
    "Workflow/Tiling/Active",
    "Output/Prn/Printer/ModelName",
    "Input/FileSize",
    "Process/Progress/Percent",
    "Output/Progress/Percent",
    "Print/Progress/Percent",
    "Process/InfoMessage",
    "Output/Progress/Message",
    "Process/ErrorMessage",
    "Print/ErrorMessage",
    "Input/Nesting/CopyCounter",
    "Input/Nesting/PageLocked",
    "Remote/Measurement/Values/Approval",
    "Remote/Measurement/Values/Measured",
    "Remote/Measurement/Values/Preset",
    "Remote/Measurement2/Values/Approval",
    "Remote/Measurement2/Values/Measured",
    "Remote/Measurement2/Values/Preset",
    "Job/Accounting/UsedMedia",
    "Job/Accounting/UsedInk",
    "Workflow/Processing/Priority",
    "Output/CopyCount",
    "Output/Prn/BPL/HalftoneName",
    "Input/Photometric",
    "Output/Prn/Specific/MediaSourceName",
    "ColorAdjustment/Changed",
    "Output/Prn/Media/Name",
    "Output/Input/RipResolutionX",
    "Output/Prn/Printer/ModelName",
    "Output/Input/RipResolutionY",
    "Input/InputResolutionX",
    "Output/Prn/Printer/ResolutionX",
    "Input/InputResolutionY",
    "Output/Prn/Printer/ResolutionY",
    "Output/Prn/Printer/ResolutionX",
    "Output/Prn/Printer/ResolutionY",
    "Job/PrintTime",
    "Job/ProcessTime",
    "Job/ProcessDate",
    "Job/AnalyseTime",
    "Job/PreviewTime",
    "Output/Input/RipResolutionX",
    "Input/InputResolutionX",
    "Input/InputResolutionY",
    "Input/Title",
    "Input/SpotColorDefined",
    "Input/SpotColors",
    "Input/SpotColorsAsRGB",
    "Footer/Dynstrip/WidthMM",
    "Footer/Dynstrip/HeightMM",
    "Footer/ControlstripFile",
    "Edit/StepAndRepeat/Pattern/ColumnsCount",
    "Edit/StepAndRepeat/Pattern/ColumnsCustom",
    "Edit/StepAndRepeat/Pattern/RowsCount",
    "Edit/StepAndRepeat/Pattern/RowsCustom",
    "Edit/StepAndRepeat/Offset/Value",
    "Edit/StepAndRepeat/Pattern/ColumnsCustom",
    "Edit/StepAndRepeat/Pattern/RowsCustom",
    "Edit/StepAndRepeat/Pattern/RowsCount",
    "CMM/RenderIntentCMYK",
    "CMM/RenderIntentRGB",
    "CMM/RenderIntentLAB",
    "CMM/RenderIntentGray",
    "CMM/RenderIntentCLR6",
    "Output/Prn/Printer/ModelName",
    "Footer/Dynstrip/IT8DataName",
    "StepRepeat/Active",
    "ContourCutting/CutMarkBackgroundColor",
    "Input/Filename",
    "CMM/ReferenceProfileCLR6",
    "CMM/ReferenceProfileRGB",
    "CMM/ReferenceProfileLAB",
    "CMM/ReferenceProfileGray",
    "CMM/ReferenceProfileCLR6",
    "CMM/DestinationProfile",
    "Output/AcessStatus",
    "Remote/CanCreateRPF",
    "Output/Preview/PageCount",
    "Job/LastCommand",
    "Edit/Tiling/TileWidthMM",
    "Edit/Tiling/TileHeightMM",
    "Edit/Tiling/NumberOfTilesHori",
    "Edit/Tiling/NumberOfTilesVert",
    "Process/ExternalPageProcessor",
    "Input/Plugin/ID",
    nullptr};

const char* const kListF[] = {
    "Workflow/Name",
    "General/Position",
    "Workflow/InputState",
    "Workflow/PreviousConnectedPrinter/ID",
    "Workflow/ConnectedPrinter/ID",
    "Workflow/ConnectedUser/ID",
    "Workflow/OutputState",
    "Workflow/Ticket/CreatedTime",
    "Workflow/Default",
    "Workflow/HotFolderState",
    nullptr};

// Output/AcessStatus is also in kListE. A list counts for the ticket type of its row, so neither
// entry replaces the other.
const char* const kListG[] = {
    "Output/Prn/Info/Manufacturer/PrnName",
    "General/Position",
    "Output/Prn/Printer/OnlineState",
    "Output/Prn/Ticket/CreatedTime",
    "Output/AcessStatus",
    nullptr};

const char* const kListH[] = {
    "MediaPreset/Name",
    "MediaPreset/Ticket/CreatedTime",
    "MediaPreset/PreviousConnectedPrinter/ID",
    "MediaPreset/Default",
    "External/Media/ProductID",
    "Output/Prn/Media/Size/ID",
    nullptr};

// Even a single key needs the array with its nullptr, because Subscription takes the same kind of
// pointer for long and short lists.
const char* const kLinearizationKeys[] = {"Output/Prn/Linearization/BPLPath", nullptr};
const char* const kWorkspaceKeys[] = {"Workspace/Name", nullptr};
const char* const kVerifierKeys[] = {"ShowInClient", nullptr};
const char* const kExternalMediaKeys[] = {"External/Media/ProductID", nullptr};
const char* const kPaperProfileKeys[] = {"Paper/Profiles/Updated", nullptr};
const char* const kCustomPaperKeys[] = {"Output/Prn/Media/Custom/ID", nullptr};

// One ticket type and id with the keys to watch. `keys` points to one of the static arrays above
// and owns nothing.
struct Subscription {
  int ticketType;
  int ticketId;
  const char* const* keys;
};

// In this order; each key list goes as it stands, duplicates included.
const Subscription kSubscriptions[] = {
    {TT_SYSTEM, 0, kListA},
    {TT_SYSTEM, 1, kListB},
    {TT_PORT, TICKET_ID_ALL, kListC},
    {TT_USER, TICKET_ID_ALL, kListD},
    {TT_LINEARIZATION, TICKET_ID_ALL, kLinearizationKeys},
    {TT_WORKSPACE, TICKET_ID_ALL, kWorkspaceKeys},
    {TT_VERIFIERPRESET, TICKET_ID_ALL, kVerifierKeys},
    {TT_EXTERNALMEDIA, TICKET_ID_ALL, kExternalMediaKeys},
    {TT_JOB, TICKET_ID_ALL, kListE},
    {TT_WORKFLOW, TICKET_ID_ALL, kListF},
    {TT_OUTPUTDEVICE, TICKET_ID_ALL, kListG},
    {TT_MEDIAPRESET, TICKET_ID_ALL, kListH},
    {TT_PAPERPROFILES, TICKET_ID_ALL, kPaperProfileKeys},
    {TT_CUSTOMPAPER, TICKET_ID_ALL, kCustomPaperKeys},
};

}  // namespace

// Needs a stored session key, so it comes after a login. The 14 rows make 28 calls, and their
// results are ignored, so a refused row does not stop the rest.
void CLoginApp::SubscribeNotifications() {
  for (const Subscription& row : kSubscriptions) {
    // Null keys go first and the list second, so the list is the last request made for that type
    // and id, also when subscribing again after LogInAgain.
    EnableDisableNotification(row.ticketType, row.ticketId, nullptr);
    EnableDisableNotification(row.ticketType, row.ticketId, row.keys);
  }
  // Comes after the loop, when all rows have been requested.
  SetAcceptNotification(true);
}
