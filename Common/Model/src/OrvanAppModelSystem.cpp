// Server information and system settings, all on the system ticket.
#include "Adapter/ServerPerformanceSettingsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Login/LoginApp.h"
#include "ModelCommand.h"
#include "Model/OrvanAppModel.h"

namespace {

// JDF communication: the value of "JDF/Enabled" that asks for each toggle, and its command word.
constexpr int kJdfOff = 0;
// GetJDFEnabled can return other numbers than 0 and 3. ToggleJDFCommunication sends nothing for
// those, so a new value needs its own branch there before it has any effect on the connection.
constexpr int kJdfOn = 3;
constexpr int kStopJdf = 2;
constexpr int kStartJdf = 1;

// The settings adapter, pointed at the system ticket for each call.
class Settings : public ServerPerformanceSettingsAdapter {
 public:
  // Binding in the constructor means no setting can be read or written before the ticket is
  // chosen. The methods below build a temporary for each call, which lives to the end of that
  // statement, so nothing is kept in the adapter between two calls.
  Settings() { SetTicket(TT_SYSTEM, 0); }
};

// Serves both the CPSI and the APPE list, since both take their upper limit from the same setting.
void FillChoices(std::vector<int>& choices) {
  // Clearing first lets a caller reuse one vector: without it, a second call would append 1, 2, 3
  // again after the old entries.
  choices.clear();
  const int most = Settings().GetMaxCpsiAPPEInstances();
  // The choices run from 1 up to and including the limit: a limit of 4 gives 1, 2, 3, 4. A limit
  // of 0 or below leaves the list empty.
  for (int n = 1; n <= most; ++n) choices.push_back(n);
}

}  // namespace

int64_t COrvanAppModel::GetInstalledHDMemory() { return m_serverInfo.GetInstalledHDMemory(); }
int64_t COrvanAppModel::GetAvailableHDMemory() { return m_serverInfo.GetAvailableHDMemory(); }
int64_t COrvanAppModel::GetInstalledMemory() { return m_serverInfo.GetInstalledMemory(); }
int64_t COrvanAppModel::GetAvailableMemory() { return m_serverInfo.GetAvailableMemory(); }
wxString COrvanAppModel::GetServerConnectionName() { return GetLoginApp()->GetServer(); }
// Asks a fresh adapter, while the version and the memory figures come from the member
// m_serverInfo. GetServerConnectionName differs again: it returns what the login holds.
wxString COrvanAppModel::GetServerName() { return CServerInfoAdapter().GetServerName(); }
wxString COrvanAppModel::GetServerVersion() { return m_serverInfo.GetProductVersion(); }

void COrvanAppModel::ResetRTLNumber() {
  SendModelCommand("remote.system.resetrtlnumber", {-1, 0, -1}, "COrvanAppModel::ResetRTLNumber(),ResetRTLNumber failed");
}

int COrvanAppModel::GetNumberOfCpsiInstances() { return Settings().GetNumberOfCpsiInstances(); }
void COrvanAppModel::SetNumberOfCpsiInstances(int n) { Settings().SetNumberOfCpsiInstances(n); }
// The requested count is a setting apart from the current one, with its own getter and setter, and
// the adapter answers separately whether a change is pending.
int COrvanAppModel::GetRequestedCpsiInstances() { return Settings().GetRequestedCpsiInstances(); }
void COrvanAppModel::SetRequestedCpsiInstances(int n) { Settings().SetRequestedCpsiInstances(n); }
void COrvanAppModel::GetCpsiInstanceChoices(std::vector<int>& choices) { FillChoices(choices); }
bool COrvanAppModel::IsCpsiInstanceChangePending() { return Settings().IsCpsiInstanceChangePending(); }
bool COrvanAppModel::IsAPPEInstanceChangePending() { return Settings().IsAPPEInstanceChangePending(); }
int COrvanAppModel::GetNumberOfAPPEInstances() { return Settings().GetNumberOfAPPEInstances(); }
void COrvanAppModel::SetNumberOfAPPEInstances(int n) { Settings().SetNumberOfAPPEInstances(n); }
int COrvanAppModel::GetRequestedAPPEInstances() { return Settings().GetRequestedAPPEInstances(); }
void COrvanAppModel::SetRequestedAPPEInstances(int n) { Settings().SetRequestedAPPEInstances(n); }
void COrvanAppModel::GetAPPEInstanceChoices(std::vector<int>& choices) { FillChoices(choices); }

// The adapter answers with a number, and the comparison with 0 makes both 0 and a negative answer
// read as false. The other switches below that return bool follow the same rule, and their setters
// write exactly 1 or 0.
bool COrvanAppModel::IsPantonePlusTableUsed() { return Settings().IsPantonePlusTableUsed() > 0; }
void COrvanAppModel::SetPantonePlusTableUsed(bool on) { Settings().SetPantonePlusTableUsed(on ? 1 : 0); }
bool COrvanAppModel::GetUpdlActive() { return Settings().GetUpdlActive() > 0; }
void COrvanAppModel::SetUpdlActive(bool on) { Settings().SetUpdlActive(on ? 1 : 0); }
// Enabled and active are two separate questions to the adapter, so a caller that needs both has to
// ask both.
bool COrvanAppModel::GetFaceDetectionEnabled() { return Settings().IsFaceDetectionEnabled() > 0; }
bool COrvanAppModel::GetFaceDetectionActive() { return Settings().GetFaceDetectionActive() > 0; }
void COrvanAppModel::SetFaceDetectionActive(bool on) { Settings().SetFaceDetectionActive(on ? 1 : 0); }
bool COrvanAppModel::GetPrintPreviewActive() { return Settings().GetPrintPreviewActive() > 0; }
void COrvanAppModel::SetPrintPreviewActive(bool on) { Settings().SetPrintPreviewActive(on ? 1 : 0); }
void COrvanAppModel::SetMonitorProfile(const wxString& path) { Settings().SetMonitorProfile(path); }
wxString COrvanAppModel::GetMonitorProfile() { return Settings().GetMonitorProfile(); }
bool COrvanAppModel::IsColorVerifierUsed() { return Settings().IsColorVerifierUsed() > 0; }
void COrvanAppModel::SetColorVerifierUsed(bool on) { Settings().SetColorVerifierUsed(on ? 1 : 0); }
// Handed out as the raw number, not as a bool, because ToggleJDFCommunication tells 0, 3 and the
// rest apart.
int COrvanAppModel::GetJDFEnabled() { return Settings().GetJDFEnabled(); }
// The parameter holds 0 to 255, so a wider argument is reduced before it gets here: 256 would
// arrive as 0.
void COrvanAppModel::SetJDFEnabled(uint8_t value) { Settings().SetJDFEnabled(value); }

void COrvanAppModel::ToggleJDFCommunication() {
  const int enabled = Settings().GetJDFEnabled();
  // Any value but 0 and 3 ends here, before a command goes out.
  if (enabled != kJdfOff && enabled != kJdfOn) return;
  // The value just read picks the first number of the command: 0 sends {2, 0, -1} and 3 sends {1,
  // 0, -1}. The setting itself is not written here.
  SendModelCommand("remote.system.jdfconnection", {enabled == kJdfOff ? kStopJdf : kStartJdf, 0, -1},
                   "COrvanAppModel::ToggleJDFCommunication(), JDFComm start/stop failed");
}

void COrvanAppModel::ReservedNoOp() {}

bool COrvanAppModel::GetUpdateNotificationStatus() { return Settings().GetUpdateNotificationStatus() > 0; }
void COrvanAppModel::SetUpdateNotificationStatus(bool on) { Settings().SetUpdateNotificationStatus(on ? 1 : 0); }
int COrvanAppModel::GetProcessingThreads() { return Settings().GetProcessingThreads(); }

size_t COrvanAppModel::GetInstalledHDNames(std::vector<wxString>& names) {
  // Emptied first, so that the size returned counts the names of this call and is 0 when the
  // adapter adds none.
  names.clear();
  m_serverInfo.GetInstalledHDNames(names);
  return names.size();
}
size_t COrvanAppModel::GetInstalledHDSpace(std::vector<int64_t>& space) {
  // The count returned is the length of the vector after the adapter has filled it, as in
  // GetAvailableHDSpace.
  m_serverInfo.GetInstalledHDSpace(space);
  return space.size();
}
size_t COrvanAppModel::GetAvailableHDSpace(std::vector<int64_t>& space) {
  m_serverInfo.GetAvailableHDSpace(space);
  return space.size();
}

// The reserved flags are fixed answers: no ticket or member is read, so nothing a user or server
// sets can change them.
bool COrvanAppModel::ReservedFlag1() { return true; }
bool COrvanAppModel::ReservedFlag2() { return true; }
bool COrvanAppModel::ReservedFlag3() { return true; }
bool COrvanAppModel::ReservedFlag4() { return true; }
bool COrvanAppModel::ReservedFlag5() { return true; }
bool COrvanAppModel::ReservedFlag6() { return true; }
bool COrvanAppModel::ReservedFlag7() { return true; }
bool COrvanAppModel::ReservedFlag8() { return true; }
bool COrvanAppModel::ReservedFlag9() { return true; }
bool COrvanAppModel::ReservedFlag10() { return true; }
bool COrvanAppModel::ReservedFlag11() { return true; }
bool COrvanAppModel::ReservedFlag12() { return true; }
