/*
 * Reads and writes server switches and counts kept as integers in system ticket 0, along with the
 * path of a monitor profile. The constructor selects that ticket, so the getters and setters name
 * only a key, and the getters add a default for a key without a value. Two instance counts are
 * kept in pairs, the number in force and the number requested, and a difference within a pair is
 * reported as a pending change.
 */
#include "Adapter/ServerPerformanceSettingsAdapter.h"

#include <wx/filename.h>

#include "Adapter/TicketTypes.h"
#include "HelperClass/DataFolders.h"

namespace {

// Keys that are both read and written are named here, so that a getter and its setter cannot drift
// apart. Keys with a getter only are spelled out where they are read.
const char kAppe[] = "System/NumberOfAPPEInstances";
const char kAppeRequested[] = "System/NumberOfAPPEInstancesRequestPlaced";
const char kCpsi[] = "System/NumberOfCpsiInstances";
const char kCpsiRequested[] = "System/NumberOfCpsiInstancesRequestPlaced";
const char kUpdlActiveKey[] = "System/UpdlActive";
const char kFaceDetectionActive[] = "System/FaceDetection/Active";
const char kJdfEnabled[] = "JDF/Enabled";
const char kPrintPreview[] = "System/PrintPreview/Active";
const char kColorVerifier[] = "System/UseColorVerifier";
const char kPantonePlus[] = "System/UsePANTONE_PLUSSpotColorTable";
const char kUpdateNotification[] = "System/UpdateNotification/Status";
const char kMonitorProfile[] = "CMM/MonitorProfile";

}  // namespace

ServerPerformanceSettingsAdapter::ServerPerformanceSettingsAdapter() { SetTicket(TT_SYSTEM, 0); }

int ServerPerformanceSettingsAdapter::GetNumberOfAPPEInstances() { return GetIntValue(kAppe, 1); }
bool ServerPerformanceSettingsAdapter::SetNumberOfAPPEInstances(int value) { return SetIntValue(kAppe, value); }
// The current number is the default, so without a stored request nothing counts as pending: with 2
// instances and no request this gives 2, with a request of 4 it gives 4.
int ServerPerformanceSettingsAdapter::GetRequestedAPPEInstances() {
  return GetIntValue(kAppeRequested, GetNumberOfAPPEInstances());
}
// Changes the request alone. The current number stays as it is, and the two differ until one of
// them is brought into line.
bool ServerPerformanceSettingsAdapter::SetRequestedAPPEInstances(int value) {
  return SetIntValue(kAppeRequested, value);
}
int ServerPerformanceSettingsAdapter::GetNumberOfCpsiInstances() { return GetIntValue(kCpsi, 1); }
bool ServerPerformanceSettingsAdapter::SetNumberOfCpsiInstances(int value) { return SetIntValue(kCpsi, value); }
int ServerPerformanceSettingsAdapter::GetRequestedCpsiInstances() {
  return GetIntValue(kCpsiRequested, GetNumberOfCpsiInstances());
}
bool ServerPerformanceSettingsAdapter::SetRequestedCpsiInstances(int value) {
  return SetIntValue(kCpsiRequested, value);
}
bool ServerPerformanceSettingsAdapter::IsAPPEInstanceChangePending() {
  return GetNumberOfAPPEInstances() != GetRequestedAPPEInstances();
}
// Compares the numbers and not whether a request exists: a stored request of 1 with 1 current
// instance is not pending, a request of 3 is.
bool ServerPerformanceSettingsAdapter::IsCpsiInstanceChangePending() {
  return GetNumberOfCpsiInstances() != GetRequestedCpsiInstances();
}
int ServerPerformanceSettingsAdapter::GetMaxCpsiAPPEInstances() {
  return GetIntValue("System/NumberOfMaxCpsiAPPEInstances", 4);
}
int ServerPerformanceSettingsAdapter::GetProcessingThreads() { return GetIntValue("System/ProcessingThreads", 0); }

// The default of -1 keeps a missing entry apart from a stored 0.
int ServerPerformanceSettingsAdapter::GetUpdlInstalled() { return GetIntValue("System/UpdlInstalled", -1); }
int ServerPerformanceSettingsAdapter::GetUpdlActive() { return GetIntValue(kUpdlActiveKey, 1); }
bool ServerPerformanceSettingsAdapter::SetUpdlActive(int value) { return SetIntValue(kUpdlActiveKey, value); }
int ServerPerformanceSettingsAdapter::IsFaceDetectionEnabled() {
  return GetIntValue("System/FaceDetection/Enable", 0);
}
int ServerPerformanceSettingsAdapter::GetFaceDetectionActive() { return GetIntValue(kFaceDetectionActive, 0); }
bool ServerPerformanceSettingsAdapter::SetFaceDetectionActive(int value) {
  return SetIntValue(kFaceDetectionActive, value);
}
int ServerPerformanceSettingsAdapter::GetJDFEnabled() { return GetIntValue(kJdfEnabled, 0); }
bool ServerPerformanceSettingsAdapter::SetJDFEnabled(int value) { return SetIntValue(kJdfEnabled, value); }
int ServerPerformanceSettingsAdapter::GetPrintPreviewActive() { return GetIntValue(kPrintPreview, 0); }
bool ServerPerformanceSettingsAdapter::SetPrintPreviewActive(int value) { return SetIntValue(kPrintPreview, value); }
int ServerPerformanceSettingsAdapter::IsColorVerifierUsed() { return GetIntValue(kColorVerifier, 0); }
bool ServerPerformanceSettingsAdapter::SetColorVerifierUsed(int value) { return SetIntValue(kColorVerifier, value); }
int ServerPerformanceSettingsAdapter::IsPantonePlusTableUsed() { return GetIntValue(kPantonePlus, 0); }
bool ServerPerformanceSettingsAdapter::SetPantonePlusTableUsed(int value) { return SetIntValue(kPantonePlus, value); }
int ServerPerformanceSettingsAdapter::GetUpdateNotificationStatus() { return GetIntValue(kUpdateNotification, 1); }
bool ServerPerformanceSettingsAdapter::SetUpdateNotificationStatus(int value) {
  return SetIntValue(kUpdateNotification, value);
}

// The stored path counts only while its file exists at the time of the call. The path returned
// instead is not checked, so callers must be ready for a file that is not there.
wxString ServerPerformanceSettingsAdapter::GetMonitorProfile() {
  const wxString stored = GetStringValue(kMonitorProfile, wxString());
  if (!stored.empty() && wxFileName::FileExists(stored)) return stored;
  return GetMonitorProfileFolder() + "Monitor.icc";
}
// The path is stored without a check. If its file is missing, GetMonitorProfile passes over it
// until the file appears.
bool ServerPerformanceSettingsAdapter::SetMonitorProfile(const wxString& path) {
  return SetStringValue(kMonitorProfile, path);
}
