/*
 * Reads and writes server-wide values: progress statuses, folder locations, hardware figures and
 * workflow lookups. It also fills and checks port tickets and sends the command that creates a
 * device. The helpers at the top fix the ticket and the fallback value, so many methods differ
 * only in their key. A folder move is described by a current and a target value and counts as
 * pending while the two differ. Port tickets belong to the caller and are accessed through their
 * own function table, not through the adapter.
 */
#include "Adapter/ServerInfoAdapter.h"

#include <memory>
#include <string>

#include <Localization/TranslationDictionary.h>
#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "HelperClass/PhysicalPrinterAddressManager.h"
#include "Login/LoginApp.h"

namespace {

// The client-side status ticket and the two system tickets.
constexpr int kStatusId = 0;
constexpr int kSystemId = 0;
// Holds the backup sets and the visual linearisations, and supplies the reference profiles that
// GetPrinterPortTicket copies.
constexpr int kSecondSystemId = 1;

// Shared by the read through the adapter, the read through m_Link and the write, so that
// IsJDFFolderMovePending compares two views of the same value.
const char kJdfListenerPath[] = "JDFLogin/ListernerPath";
const char kExportFolder[] = "System/Folders/Export";
const char kOutputFilePath[] = "Output/OutputFilePath";

// The system ticket keys that describe one movable folder: where it is, where it is to go, and the
// error text of a move. TargetFolder and IsMovePending work on any such set, so a further folder
// needs only its own constant and accessors.
struct FolderKeys {
  const char* current;
  const char* target;
  const char* error;
};

constexpr FolderKeys kJob{"System/Folders/Job", "System/Folders/JobMoveLoc", "System/Folders/JobMoveError"};
constexpr FolderKeys kPaperProfiles{"System/Folders/PaperProfiles", "System/Folders/PaperProfilesMoveLoc",
                                    "System/Folders/PaperProfilesMoveError"};
// The target key ends in PrintLoc, not PrintMoveLoc as the pattern of the others suggests, which
// is why the keys are spelled out and not built from the folder's name.
constexpr FolderKeys kPrint{"System/Folders/Print", "System/Folders/PrintLoc", "System/Folders/PrintMoveError"};
constexpr FolderKeys kReferenceProfiles{"System/Folders/ReferenceProfiles", "System/Folders/ReferenceProfilesMoveLoc",
                                        "System/Folders/ReferenceProfilesMoveError"};
constexpr FolderKeys kTemp{"System/Folders/Temp", "System/Folders/TempMoveLoc", "System/Folders/TempMoveError"};

// Falls back to 0, so a status that was never set and one stored as 0 look the same to the caller.
int Status(ParentBasePropertyAdapter& a, const char* key) { return a.GetIntValue(TT_LOCALSTATUS, kStatusId, key, 0); }
bool SetStatus(ParentBasePropertyAdapter& a, const char* key, int value) {
  return a.SetIntValue(TT_LOCALSTATUS, kStatusId, key, value, -1);
}
wxString Message(ParentBasePropertyAdapter& a, const char* key) {
  return a.GetStringValue(TT_LOCALSTATUS, kStatusId, key, wxString());
}
bool SetMessage(ParentBasePropertyAdapter& a, const char* key, const wxString& value) {
  return a.SetStringValue(TT_LOCALSTATUS, kStatusId, key, value, -1);
}

wxString System(ParentBasePropertyAdapter& a, const char* key) {
  return a.GetStringValue(TT_SYSTEM, kSystemId, key, wxString());
}
bool SetSystem(ParentBasePropertyAdapter& a, const char* key, const wxString& value) {
  return a.SetStringValue(TT_SYSTEM, kSystemId, key, value, -1);
}
// Works on its own copy, so the stored value keeps its backslashes; a\b\c comes back as a/b/c.
wxString Slashed(wxString text) {
  text.Replace("\\", "/");
  return text;
}
// The value is read as an int and widened afterwards, so the wider return type adds no range to
// what the ticket delivers.
int64_t Figure(ParentBasePropertyAdapter& a, const char* key) {
  return static_cast<int64_t>(a.GetIntValue(TT_SYSTEM, kSystemId, key, 0));
}
// Read into a vector of int first, because the array reader fills that type, then widened element
// by element. The assignment replaces the earlier contents of out.
void Figures(ParentBasePropertyAdapter& a, const char* key, std::vector<int64_t>& out) {
  std::vector<int> values;
  a.GetIntArray(TT_SYSTEM, kSystemId, key, values);
  out.assign(values.begin(), values.end());
}

// The folder as it will be after a move: the target while one is set, otherwise the current
// folder.
wxString TargetFolder(ParentBasePropertyAdapter& a, const FolderKeys& keys) {
  const wxString target = System(a, keys.target);
  return target.empty() ? System(a, keys.current) : target;
}
// An empty target means that no move was asked for. The comparison ignores case, so a target of
// d:/jobs with a current folder of D:/Jobs is not pending, while e:/jobs is.
bool IsMovePending(ParentBasePropertyAdapter& a, const FolderKeys& keys) {
  const wxString target = System(a, keys.target);
  return !target.empty() && !target.IsSameAs(System(a, keys.current), false);
}

// ---- port tickets

int TicketInt(const STICKET_ACCESS* t, const char* key) {
  int32_t value = 0;
  // A null ticket and a failed read both give 0, which matches none of the port types tested
  // below.
  return t && t->GetParameter(t->handle, key, STICKET_TYPE_INT, &value, -1) ? value : 0;
}
wxString TicketText(const STICKET_ACCESS* t, const char* key) {
  wxString text;
  if (t) GetTicketString(t, key, text, -1);
  return text;
}
// Needs a valid ticket, unlike the two readers above; GetPrinterPortTicket checks for null before
// its first call.
void SetTicketInt(const STICKET_ACCESS* t, const char* key, int32_t value) {
  t->SetParameter(t->handle, key, STICKET_TYPE_INT, &value, -1);
}
// The types that need an output path and are allowed only on a local server. Type 512 is not among
// them and is tested separately where it matters.
bool IsFileOutput(int portType) { return portType == 64 || portType == 128 || portType == 256; }
// Not empty and holding exactly three dots.
bool IsDotted(const wxString& text) { return !text.empty() && text.Freq('.') == 3; }

}  // namespace

// ---- status values

int CServerInfoAdapter::GetBackUpStatus() { return Status(*this, "BackUp/Status"); }
bool CServerInfoAdapter::SetBackUpStatus(int status) { return SetStatus(*this, "BackUp/Status", status); }
wxString CServerInfoAdapter::GetBackUpStatusMessage() { return Message(*this, "BackUp/Status/Message"); }
bool CServerInfoAdapter::SetBackUpStatusMessage(const wxString& message) {
  return SetMessage(*this, "BackUp/Status/Message", message);
}
int CServerInfoAdapter::GetCleanUpStatus() { return Status(*this, "CleanUp/Status"); }
bool CServerInfoAdapter::SetCleanUpStatus(int status) { return SetStatus(*this, "CleanUp/Status", status); }
wxString CServerInfoAdapter::GetCleanUpStatusMessage() { return Message(*this, "CleanUp/Status/Message"); }
bool CServerInfoAdapter::SetCleanUpStatusMessage(const wxString& message) {
  return SetMessage(*this, "CleanUp/Status/Message", message);
}
int CServerInfoAdapter::GetDeleteStatus() { return Status(*this, "Delete/Status"); }
bool CServerInfoAdapter::SetDeleteStatus(int status) { return SetStatus(*this, "Delete/Status", status); }
int CServerInfoAdapter::GetCreatePrinterStatus() { return Status(*this, "CreatePrinter/Status"); }
bool CServerInfoAdapter::SetCreatePrinterStatus(int status) { return SetStatus(*this, "CreatePrinter/Status", status); }
// Falls back to -1, not to the 0 that Status would give, so that a missing result is not taken for
// a printer with id 0.
int CServerInfoAdapter::GetCreatedPrinterID() {
  return GetIntValue(TT_LOCALSTATUS, kStatusId, "CreatePrinter/Result/PrinterID", -1);
}
bool CServerInfoAdapter::SetCreatedPrinterID(int printerId) {
  return SetStatus(*this, "CreatePrinter/Result/PrinterID", printerId);
}
// Here a missing result reads as 0, unlike the created printer's -1.
int CServerInfoAdapter::GetRestoredDeviceID() { return Status(*this, "Restore/Result/DeviceID"); }
bool CServerInfoAdapter::SetRestoredDeviceID(int deviceId) {
  return SetStatus(*this, "Restore/Result/DeviceID", deviceId);
}
int CServerInfoAdapter::GetRestoreEnvironmentStatus() { return Status(*this, "Restore/Environment/Status"); }
bool CServerInfoAdapter::SetRestoreEnvironmentStatus(int status) {
  return SetStatus(*this, "Restore/Environment/Status", status);
}
int CServerInfoAdapter::GetRestoreStatus() { return Status(*this, "Restore/Status"); }
bool CServerInfoAdapter::SetRestoreStatus(int status) { return SetStatus(*this, "Restore/Status", status); }
wxString CServerInfoAdapter::GetRestoreStatusMessage() { return Message(*this, "Restore/Status/Message"); }
bool CServerInfoAdapter::SetRestoreStatusMessage(const wxString& message) {
  return SetMessage(*this, "Restore/Status/Message", message);
}
int CServerInfoAdapter::GetSaveEnvironmentStatus() { return Status(*this, "Save/Environment/Status"); }
bool CServerInfoAdapter::SetSaveEnvironmentStatus(int status) {
  return SetStatus(*this, "Save/Environment/Status", status);
}
int CServerInfoAdapter::GetFileUploadStatus() { return Status(*this, "FileUpload/Status"); }
bool CServerInfoAdapter::SetFileUploadStatus(int status) { return SetStatus(*this, "FileUpload/Status", status); }
wxString CServerInfoAdapter::GetFileUploadStatusMessage() { return Message(*this, "FileUpload/Status/Message"); }
bool CServerInfoAdapter::SetFileUploadStatusMessage(const wxString& message) {
  return SetMessage(*this, "FileUpload/Status/Message", message);
}

// Both system tickets are listed because the values read here are spread over the two. The type
// and id pairs have the form that a CSaveAdapter can be built from.
TICKET_UPDATE_LIST::Tickets CServerInfoAdapter::SystemTickets() {
  return {{TT_SYSTEM, kSystemId}, {TT_SYSTEM, kSecondSystemId}};
}

// Drops the pending changes of the local status ticket; the two tickets named by SystemTickets are
// not touched.
void CServerInfoAdapter::ReloadSystemValues() {
  int type = TT_LOCALSTATUS;
  int id = kStatusId;
  DiscardChanges(type, id);
}

// ---- folders

wxString CServerInfoAdapter::GetJobFolder() { return System(*this, kJob.current); }
wxString CServerInfoAdapter::GetJobTargetFolder() { return TargetFolder(*this, kJob); }
wxString CServerInfoAdapter::GetJobFolderMoveError() { return System(*this, kJob.error); }
// Writes only the target and leaves the current folder as it is. Once stored, a folder that
// differs from the current one makes IsJobFolderMovePending true, and an empty one makes
// GetJobTargetFolder return the current folder again. The other folders' setters work the same
// way.
bool CServerInfoAdapter::SetJobFolderMoveLocation(const wxString& folder) {
  return SetSystem(*this, kJob.target, folder);
}
bool CServerInfoAdapter::SetJobFolderMoveError(const wxString& error) { return SetSystem(*this, kJob.error, error); }
bool CServerInfoAdapter::IsJobFolderMovePending() { return IsMovePending(*this, kJob); }

wxString CServerInfoAdapter::GetPaperProfilesFolder() { return System(*this, kPaperProfiles.current); }
wxString CServerInfoAdapter::GetPaperProfilesTargetFolder() { return TargetFolder(*this, kPaperProfiles); }
wxString CServerInfoAdapter::GetPaperProfilesMoveError() { return System(*this, kPaperProfiles.error); }
bool CServerInfoAdapter::SetPaperProfilesMoveLocation(const wxString& folder) {
  return SetSystem(*this, kPaperProfiles.target, folder);
}
bool CServerInfoAdapter::SetPaperProfilesMoveError(const wxString& error) {
  return SetSystem(*this, kPaperProfiles.error, error);
}
bool CServerInfoAdapter::IsPaperProfilesMovePending() { return IsMovePending(*this, kPaperProfiles); }

wxString CServerInfoAdapter::GetPrintFolder() { return System(*this, kPrint.current); }
wxString CServerInfoAdapter::GetPrintTargetFolder() { return TargetFolder(*this, kPrint); }
wxString CServerInfoAdapter::GetPrintFolderMoveError() { return System(*this, kPrint.error); }
bool CServerInfoAdapter::SetPrintFolderMoveLocation(const wxString& folder) {
  return SetSystem(*this, kPrint.target, folder);
}
bool CServerInfoAdapter::SetPrintFolderMoveError(const wxString& error) {
  return SetSystem(*this, kPrint.error, error);
}
bool CServerInfoAdapter::IsPrintFolderMovePending() { return IsMovePending(*this, kPrint); }

wxString CServerInfoAdapter::GetReferenceProfilesFolder() { return System(*this, kReferenceProfiles.current); }
wxString CServerInfoAdapter::GetReferenceProfilesTargetFolder() { return TargetFolder(*this, kReferenceProfiles); }
wxString CServerInfoAdapter::GetReferenceProfilesMoveError() { return System(*this, kReferenceProfiles.error); }
bool CServerInfoAdapter::SetReferenceProfilesMoveLocation(const wxString& folder) {
  return SetSystem(*this, kReferenceProfiles.target, folder);
}
bool CServerInfoAdapter::SetReferenceProfilesMoveError(const wxString& error) {
  return SetSystem(*this, kReferenceProfiles.error, error);
}
bool CServerInfoAdapter::IsReferenceProfilesMovePending() { return IsMovePending(*this, kReferenceProfiles); }

wxString CServerInfoAdapter::GetTempFolderSetting() { return System(*this, kTemp.current); }
// Gives the target folder while one is set, whereas GetJobFolder and GetPrintFolder give the
// current one. The current temp folder comes from GetTempFolderSetting.
wxString CServerInfoAdapter::GetTempFolder() { return TargetFolder(*this, kTemp); }
wxString CServerInfoAdapter::GetTempFolderMoveError() { return System(*this, kTemp.error); }
bool CServerInfoAdapter::SetTempFolderMoveLocation(const wxString& folder) {
  return SetSystem(*this, kTemp.target, folder);
}
bool CServerInfoAdapter::SetTempFolderMoveError(const wxString& error) { return SetSystem(*this, kTemp.error, error); }
bool CServerInfoAdapter::IsTempFolderMovePending() { return IsMovePending(*this, kTemp); }

wxString CServerInfoAdapter::GetJDFListenerPath() { return System(*this, kJdfListenerPath); }
wxString CServerInfoAdapter::GetJDFListenerFolder() {
  wxString folder;
  // Asks the link directly, bypassing the adapter's own reader. The call's result is not looked
  // at, so folder stays empty if nothing was written to it.
  m_Link->GetStringValue(TT_SYSTEM, kSystemId, kJdfListenerPath, folder, -1);
  return folder;
}
bool CServerInfoAdapter::SetJDFListenerPath(const wxString& path) { return SetSystem(*this, kJdfListenerPath, path); }
wxString CServerInfoAdapter::GetJDFFolderMoveError() { return System(*this, "System/Folders/JDFMoveError"); }
bool CServerInfoAdapter::SetJDFFolderMoveError(const wxString& error) {
  return SetSystem(*this, "System/Folders/JDFMoveError", error);
}
// This folder has no target key. A move is pending while the value read through the link differs
// from the one the adapter returns, and the comparison respects case, unlike IsMovePending.
bool CServerInfoAdapter::IsJDFFolderMovePending() { return GetJDFListenerFolder() != GetJDFListenerPath(); }

wxString CServerInfoAdapter::GetCutServerHotFolder() { return Slashed(System(*this, "System/CutServerHotFolder")); }
// The same value as GetPrintFolder, but with forward slashes; compare paths from one of the two
// getters only, not a mix.
wxString CServerInfoAdapter::GetPrintFolderPath() { return Slashed(System(*this, kPrint.current)); }
wxString CServerInfoAdapter::GetExportFolderPath() { return Slashed(System(*this, kExportFolder)); }

// ---- figures and other readers

wxString CServerInfoAdapter::GetServerName() { return System(*this, "System/ServerName"); }

// Each missing part reads as 0, so a major version of 5 and a minor version of 2 without a patch
// level give 5.2.0.
wxString CServerInfoAdapter::GetProductVersion() {
  return wxString::Format("%d.%d.%d", GetIntValue(TT_SYSTEM, kSystemId, "System/Product/MajorVersion", 0),
                          GetIntValue(TT_SYSTEM, kSystemId, "System/Product/MinorVersion", 0),
                          GetIntValue(TT_SYSTEM, kSystemId, "System/Product/PatchlevelVersion", 0));
}

int64_t CServerInfoAdapter::GetAvailableMemory() { return Figure(*this, "System/AvailableMemory"); }
int64_t CServerInfoAdapter::GetInstalledMemory() { return Figure(*this, "System/InstalledMemory"); }
int64_t CServerInfoAdapter::GetAvailableHDMemory() { return Figure(*this, "System/AvailableHDMemory"); }
int64_t CServerInfoAdapter::GetInstalledHDMemory() { return Figure(*this, "System/InstalledHDMemory"); }

bool CServerInfoAdapter::GetInstalledHDNames(std::vector<wxString>& names) {
  return GetStringArray(TT_SYSTEM, kSystemId, "System/InstalledHDName", names);
}
void CServerInfoAdapter::GetAvailableHDSpace(std::vector<int64_t>& space) {
  Figures(*this, "System/AvailableHDSpace", space);
}
void CServerInfoAdapter::GetInstalledHDSpace(std::vector<int64_t>& space) {
  Figures(*this, "System/InstalledHDSpace", space);
}

// Appends to sets and keeps what the caller already had there, whereas the disk space readers
// above replace the contents of their vector.
void CServerInfoAdapter::GetBackUpDataSets(std::vector<wxString>& sets) {
  std::vector<wxString> found;
  GetStringArray(TT_SYSTEM, kSecondSystemId, "System/BackupSets", found);
  sets.insert(sets.end(), found.begin(), found.end());
}

bool CServerInfoAdapter::GetVisualLinearisations(wxArrayString& linearisations) {
  return GetStringValues(TT_SYSTEM, kSecondSystemId, "System/Linearisation/Visual", linearisations);
}

// The printer is matched as the whole value of its key, while the user lookup below searches for
// the id among the values of its key. Swapping the two calls would change which workflows are
// found.
void CServerInfoAdapter::GetWorkflowIDsOfPrinter(int deviceId, std::vector<int>& ids) {
  GetTicketIDsWithValue(TT_WORKFLOW, "Workflow/ConnectedPrinter/ID", deviceId, ids);
}

void CServerInfoAdapter::GetWorkflowIDsOfUser(int userId, std::vector<int>& ids) {
  GetTicketIDsContainingValue(TT_WORKFLOW, "Workflow/ConnectedUser/ID", userId, ids);
}

// Applies both conditions in one query, so the caller need not intersect the results of the two
// methods above.
void CServerInfoAdapter::GetWorkflowIDsOfPrinterForUser(int deviceId, int userId, std::vector<int>& ids) {
  GetTicketIDsWithValueContaining(TT_WORKFLOW, "Workflow/ConnectedPrinter/ID", deviceId, "Workflow/ConnectedUser/ID",
                                  userId, ids);
}

bool CServerInfoAdapter::IsTicketPresent(int ticketType, int ticketId) {
  // Only -1 counts as absent; any other result of the open, 0 included, means that the ticket is
  // there.
  return OpenTicket(ticketType, ticketId, 0) != -1;
}

// ---- port tickets

int CServerInfoAdapter::GetPortType(const STICKET_ACCESS* portTicket) { return TicketInt(portTicket, "Port/Type"); }

// Fills the caller's port ticket from the printer's ticket. The const pointer does not make this a
// read: the values are written through the ticket's function table. For a printer without stored
// port values, the type falls back to 2, the protocol goes from 0 to 1 and the raw port from 0 to
// 9100.
void CServerInfoAdapter::GetPrinterPortTicket(int printerId, const STICKET_ACCESS* portTicket) {
  QTRACE_SCOPE();
  if (!portTicket) return;
  const int portType = GetIntValue(TT_PRINTER, printerId, 1, "Output/Prn/Info/Port/Type", 2);
  const int prnType = GetIntValue(TT_PRINTER, printerId, "Output/Prn/Info/Manufacturer/PrnType", 0);
  SetTicketInt(portTicket, "Port/Type", portType);
  if (portType == 2 || portType == 128) {
    SetTicketInt(portTicket, "Port/Name", 1);
    int protocol = GetIntValue(TT_PRINTER, printerId, "Output/Prn/Info/Port/Ip/Protocol", 0);
    // Zero and negative values count as not set and become 1, so the raw port branch handles them.
    if (protocol <= 0) protocol = 1;
    SetTicketInt(portTicket, "Port/Ip/Protocol", protocol);
    if (protocol == 1) {
      const int rawPort = GetIntValue(TT_PRINTER, printerId, "Output/Prn/Info/Port/Ip/Raw/Port", 0);
      SetTicketInt(portTicket, "Port/Ip/Raw/Port", rawPort <= 0 ? 9100 : rawPort);
    } else if (protocol == 2) {
      SetTicketInt(portTicket, "Port/Ip/Lpr/Name", 1);
    } else {
      // For any protocol above 2 the port is fixed at 9100 and the printer's stored raw port is
      // not consulted.
      SetTicketInt(portTicket, "Port/Ip/Raw/Port", 9100);
    }
  }
  // Not an alternative to the block above: type 128 passes both tests and gets the protocol values
  // as well as an output path. Types 64, 256 and 512 get only this part.
  if (IsFileOutput(portType) || portType == 512) {
    SetTicketString(portTicket, kOutputFilePath, System(*this, kExportFolder), -1);
    // Other printer types leave the profile and the colour space of the ticket as they were.
    if (prnType == 5 || prnType == 8 || prnType == 15) {
      // Type 15 takes the LAB profile with colour space 3, types 5 and 8 the CMYK profile with 1.
      // ReferenceProfiles.cpp pairs the same keys with the same numbers, so the two places must
      // stay in step.
      const bool lab = prnType == 15;
      const wxString profile = GetStringValue(TT_SYSTEM, kSecondSystemId, 0,
                                              lab ? "System/ReferenceProfile/LAB" : "System/ReferenceProfile/CMYK",
                                              wxString());
      SetTicketString(portTicket, "CMM/PaperProfile", profile, -1);
      SetTicketInt(portTicket, "Process/OutputColorspace", lab ? 3 : 1);
    }
  }
}

bool CServerInfoAdapter::IsPortTypeAllowed(const STICKET_ACCESS* portTicket) {
  // A null ticket has type 0, which is not a file output, and is therefore allowed on any server.
  return !IsFileOutput(GetPortType(portTicket)) || IsLocalServer();
}

// Which field is checked depends on the type, and the order of the tests decides it. Type 128 is
// caught as a file output, so its output path is checked and its name is not.
bool CServerInfoAdapter::ValidatePortTicket(const STICKET_ACCESS* portTicket) {
  const int type = GetPortType(portTicket);
  const wxString name = TicketText(portTicket, "Port/Name");
  // The name may hold the translated text for a missing port instead of a real port, so that text
  // is rejected in whatever case it appears.
  if (type == 4 || type == 8) return !name.empty() && !name.IsSameAs(TranslateKey("kNoPortAvailable"), false);
  if (IsFileOutput(type)) return !TicketText(portTicket, kOutputFilePath).empty();
  // Cuts the host out of a longer name before counting the dots: from x/a.b.c.d:8 it takes
  // a.b.c.d:8, then a.b.c.d, which has three. Without a slash or a colon, the respective cut
  // leaves the text whole.
  if (type == 512) return IsDotted(name.AfterLast('/').BeforeFirst(':'));
  return IsDotted(name);
}

// Builds an address from the ticket's type, name and output path and looks for devices that
// already have it. A null ticket is searched for as type 0 with empty texts.
bool CServerInfoAdapter::IsPhysicalAddressUnused(const STICKET_ACCESS* portTicket) {
  DevicePortInfo port;
  port.portType = GetPortType(portTicket);
  port.portName = TicketText(portTicket, "Port/Name").utf8_string();
  port.outputFilePath = TicketText(portTicket, kOutputFilePath).utf8_string();
  // Stays null when GetContainer throws, and the manager is then built without a container.
  ClientContainer* container = nullptr;
  try {
    container = GetContainer();
  } catch (const container_exception&) {
    // Without a session no device can be found: the address counts as unused.
  }
  const PhysicalPrinterAddressManager manager(container);
  return manager.GetDevicesOnSamePrinter(manager.MakeAddress(port), -1).empty();
}

// ---- remote command

void CServerInfoAdapter::CreateDevice(STICKET_ACCESS* deviceTicket) {
  QTRACE_SCOPE();
  const STICKET_FACTORY* table = GetDravixTicketTable();
  // ReleaseTicket wants the address of a pointer, so it gets that of the lambda's own parameter
  // and not of the one inside the unique_ptr.
  const auto release = [table](STICKET_ACCESS* t) {
    if (t) table->ReleaseTicket(&t);
  };
  // A ticket is created only if the table can also release it. Otherwise the pointer is null, the
  // deleter does not run, and the command still goes out, with a null output ticket.
  std::unique_ptr<STICKET_ACCESS, decltype(release)> output(
      table && table->CreateTicket && table->ReleaseTicket ? table->CreateTicket(nullptr) : nullptr, release);
  SendCommand2("remote.device.create", deviceTicket, output.get());
}
