/*
 * Reads and writes the settings of one output device and answers questions about the printer
 * behind it. The constructor fixes the ticket, and calls that pass only a key work on that ticket.
 * Printer questions take the id from PrinterId and go to a ConnectionHelper made for the call,
 * while values about the port's status come from a second ticket whose id the device ticket
 * stores. The setters for profiles turn a display name or path into the form the server uses
 * before storing it. A setter that writes two keys tries both and succeeds only if both writes do.
 */
#include "Adapter/ConnectionAdapter.h"

#include "Adapter/ConnectionHelper.h"
#include "Adapter/DravixLink.h"
#include "Adapter/ReferenceProfiles.h"
#include "Adapter/TicketTypes.h"
#include "Localization/TranslationDictionary.h"

namespace {
constexpr const char* kPortType = "Port/Type";
constexpr const char* kStatusTicket = "Port/StatusTicketID";
constexpr const char* kFileOutputNaming = "Output/FileOutputNaming";
constexpr const char* kDeviceLinkProfile = "CMM/DeviceLinkProfile";
constexpr const char* kPaperProfile = "CMM/PaperProfile";
constexpr const char* kVisualCorrectionKey = "CMM/VisualCorrection";
constexpr int kPatternManufacturer = 19;
}  // namespace

CConnectionAdapter::CConnectionAdapter(int deviceId) {
  // Both fields have to be set first, because a call such as GetIntValue(key, default) names no
  // ticket and depends on them.
  m_TicketType = TT_OUTPUTDEVICE;
  m_TicketId = deviceId;
}

// Gives 0 when the device has no parent printer entry. That 0 then goes to the helper as the
// printer id, and GetPortTicketID there doesn't consult the printer's ticket for ids below 100.
int CConnectionAdapter::PrinterId() { return GetIntValue("Output/Prn/Info/Parent/ID", 0); }

int CConnectionAdapter::GetPortType() { return GetIntValue(kPortType, 0); }
bool CConnectionAdapter::HasPortType() { return ConnectionHelper::HasPortType(GetPortType()); }
wxString CConnectionAdapter::GetPortName() { return GetStringValue("Port/Name", wxString()); }
int CConnectionAdapter::GetRawPort() { return GetIntValue("Port/Ip/Raw/Port", 0); }
int CConnectionAdapter::GetIpProtocol() { return GetIntValue("Port/Ip/Protocol", 0); }
wxString CConnectionAdapter::GetLprQueueName() { return GetStringValue("Port/Ip/Lpr/Name", wxString()); }
int CConnectionAdapter::GetPortStatusTicketID() { return GetIntValue(kStatusTicket, -1); }
bool CConnectionAdapter::IsCustomErrorMessageAllowed() { return GetIntValue("Port/AllowCustomErrMsg", -1) == 1; }
int CConnectionAdapter::GetNetworkShareAccessStatus() { return GetIntValue("Output/AcessStatus", 0); }
wxString CConnectionAdapter::GetUserName() { return GetStringValue("Output/UserName", wxString()); }
wxString CConnectionAdapter::GetPassword() { return GetStringValue("Output/Password", wxString()); }
wxString CConnectionAdapter::GetOutputFilePath() { return GetStringValue("Output/OutputFilePath", wxString()); }

// A stored pattern wins. Without one the result is a fixed pattern picked by manufacturer id, so
// this never returns an empty string. The same two patterns stand in
// ConnectionHelper::GetDefaultFileNamingPatterns, which a change here doesn't reach.
wxString CConnectionAdapter::GetFileOutputNaming() {
  const wxString pattern = GetStringValue(kFileOutputNaming, wxString());
  if (!pattern.empty()) return pattern;
  return GetManufacturerID() == kPatternManufacturer ? "%order_%count_%job_%jobid_%t_%p_%out_%cm"
                                                     : "%order_%job_%jobid_%t_%p_%date";
}
// Looks at the stored value and not at the fallback, so it can be true while GetFileOutputNaming
// returns a pattern.
bool CConnectionAdapter::IsFileOutputNamingEmpty() { return GetStringValue(kFileOutputNaming, wxString()).empty(); }

// The fraction is cut off, not rounded: 719.9 gives 719.
int CConnectionAdapter::GetResolution() { return static_cast<int>(GetDoubleValue("Output/ResolutionX", 0.0)); }
bool CConnectionAdapter::GetKeepInputResolution() { return GetIntValue("Workflow/KeepInputResolution", 0) != 0; }
// Direction 0 means both ways; the default of 1 makes a device with no entry report false.
bool CConnectionAdapter::IsPrintBidirectional() { return GetIntValue("Output/Prn/Specific/PrintDirection", 1) == 0; }
int CConnectionAdapter::GetOutputCompression() { return GetIntValue("Process/OutputCompression", 0); }
wxString CConnectionAdapter::GetDatabaseServerIP() {
  return GetStringValue("Output/Prn/Specific/Options/DatabaseServerIP", wxString());
}
bool CConnectionAdapter::IsRipAndPrint() { return GetIntValue("Output/Prn/Printer/RipAndPrint", 0) != 0; }

// The ticket holds a path and callers get just its display name, which SetDeviceLinkProfile and
// SetPaperProfile map back to a path.
wxString CConnectionAdapter::ProfileName(const char* key) { return ProfileDisplayName(GetStringValue(key, wxString())); }
wxString CConnectionAdapter::GetDeviceLinkProfile() { return ProfileName(kDeviceLinkProfile); }
wxString CConnectionAdapter::GetPaperProfile() { return ProfileName(kPaperProfile); }
wxString CConnectionAdapter::GetVisualCorrection() { return ProfileName(kVisualCorrectionKey); }

// Takes two reads: the device ticket gives the id of the port's ticket, and that ticket holds the
// result. A value that can't be read gives 2.
int CConnectionAdapter::GetPortRequestResult() {
  return GetIntValue(TT_PORT, GetPortStatusTicketID(), "Port/Status/RequestResult", 2);
}
double CConnectionAdapter::GetJDFMaxSupportedVersion() {
  return GetDoubleValue(TT_PORT, GetPortStatusTicketID(), "JDF/Out/IntegrationVer/MaxSupported", 0.0);
}

bool CConnectionAdapter::SetPortType(int kind) { return SetIntValue(kPortType, kind); }
bool CConnectionAdapter::SetPortName(const wxString& name) { return SetStringValue("Port/Name", name); }
bool CConnectionAdapter::SetRawPort(int port) { return SetIntValue("Port/Ip/Raw/Port", port); }
bool CConnectionAdapter::SetIpProtocol(int protocol) { return SetIntValue("Port/Ip/Protocol", protocol); }
bool CConnectionAdapter::SetLprQueueName(const wxString& name) { return SetStringValue("Port/Ip/Lpr/Name", name); }
bool CConnectionAdapter::SetUserName(const wxString& name) { return SetStringValue("Output/UserName", name); }
bool CConnectionAdapter::SetPassword(const wxString& password) { return SetStringValue("Output/Password", password); }
bool CConnectionAdapter::SetPrintDirection(int direction) {
  return SetIntValue("Output/Prn/Specific/PrintDirection", direction);
}
bool CConnectionAdapter::SetOutputCompression(int code) { return SetIntValue("Process/OutputCompression", code); }
bool CConnectionAdapter::SetDatabaseServerIP(const wxString& address) {
  return SetStringValue("Output/Prn/Specific/Options/DatabaseServerIP", address);
}
bool CConnectionAdapter::SetKeepInputResolution(int keep) { return SetIntValue("Workflow/KeepInputResolution", keep); }
bool CConnectionAdapter::SetRipAndPrint(int value) { return SetIntValue("Output/Prn/Printer/RipAndPrint", value); }
namespace {
// A profile chosen from the server's lists is stored as the server names it, by its folder macro.
wxString ServerForm(const wxString& path) { return CDravixLink::GetInstance()->GetServerMacroForm(path); }
}  // namespace

bool CConnectionAdapter::SetDeviceLinkProfilePath(const wxString& path) {
  return SetStringValue(kDeviceLinkProfile, ServerForm(path));
}

// The path is kept under two keys. The second write stands left of &&, so it runs even if the
// first one failed.
bool CConnectionAdapter::SetOutputFilePath(const wxString& path) {
  const bool process = SetStringValue("Process/OutputFilePath", path);
  return SetStringValue("Output/OutputFilePath", path) && process;
}

// Values below 1 are raised to 1, so 0.4 is stored as 1.0. X and Y get the same number, although
// GetResolution reads only X.
bool CConnectionAdapter::SetResolution(double resolution) {
  const double value = resolution < 1.0 ? 1.0 : resolution;
  const bool x = SetDoubleValue("Output/ResolutionX", value);
  return SetDoubleValue("Output/ResolutionY", value) && x;
}

bool CConnectionAdapter::SetDeviceLinkProfile(const wxString& name) {
  std::vector<wxString> names, paths;
  ConnectionHelper().GetDeviceLinkProfiles(names, paths);
  wxString path;
  // The comparison ignores case and the first match wins, which settles names that occur twice.
  // With no match path stays empty and the write below still takes place, unlike in
  // SetPaperProfile.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].IsSameAs(name, false)) {
      path = paths[i];
      break;
    }
  return SetStringValue(kDeviceLinkProfile, ServerForm(path));
}

// The three lists run in parallel, so the index of the matching name also gives its path and
// colour space. Both are stored, which keeps the output colour space in step with the paper
// profile. An unknown name changes nothing and returns false.
bool CConnectionAdapter::SetPaperProfile(const wxString& name) {
  std::vector<wxString> names, paths;
  std::vector<int> colourSpaces;
  GetReferenceProfiles(names, colourSpaces, paths);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].IsSameAs(name, false)) {
      const bool path = SetStringValue(kPaperProfile, ServerForm(paths[i]));
      return SetIntValue("Process/OutputColorspace", colourSpaces[i]) && path;
    }
  return false;
}

bool CConnectionAdapter::SetVisualCorrection(const wxString& name) {
  // The word for none is compared in its translated form, so the caller must pass the text of the
  // current language. Switching off clears the flag and removes the profile key.
  if (name.empty() || name == TranslateKey("kNone")) {
    const bool off = SetIntValue("CMM/UseVisualCorrection", 0);
    return RemoveValue(kVisualCorrectionKey, -1) && off;
  }
  const bool on = SetIntValue("CMM/UseVisualCorrection", 1);
  return SetStringValue(kVisualCorrectionKey, "$(LIN_VISUAL)/" + name) && on;
}

// The helper is a temporary and the printer id is read again for each call, so a change of the
// parent printer shows in the next answer.
int CConnectionAdapter::GetPrinterPortType() { return ConnectionHelper().GetPrinterPortType(PrinterId()); }
int CConnectionAdapter::GetPrinterDefaultPortType() {
  return ConnectionHelper().GetPrinterDefaultPortType(PrinterId());
}
int CConnectionAdapter::GetPrinterRawPort() { return ConnectionHelper().GetPrinterRawPort(PrinterId()); }
int CConnectionAdapter::GetPrinterIpProtocol() { return ConnectionHelper().GetPrinterIpProtocol(PrinterId()); }
int CConnectionAdapter::GetPrinterVisibilityMask() {
  return ConnectionHelper().GetPrinterVisibilityMask(PrinterId());
}
int CConnectionAdapter::GetManufacturerID() { return ConnectionHelper().GetManufacturerID(PrinterId()); }
bool CConnectionAdapter::IsPrinterFileOutputSupported() {
  return ConnectionHelper().IsPrinterFileOutputSupported(PrinterId());
}
bool CConnectionAdapter::IsPrinterUrlPortSupported() {
  return ConnectionHelper().IsPrinterUrlPortSupported(PrinterId());
}
bool CConnectionAdapter::IsRestrictedPrinterType() { return ConnectionHelper().IsRestrictedPrinterType(PrinterId()); }
bool CConnectionAdapter::IsPrintDirectionSupported() {
  return ConnectionHelper().IsPrintDirectionSupported(PrinterId());
}
bool CConnectionAdapter::IsNetworkExportSupported() {
  return ConnectionHelper().IsNetworkExportSupported(PrinterId());
}
bool CConnectionAdapter::IsDatabaseServerSupported() {
  return ConnectionHelper().IsDatabaseServerSupported(PrinterId());
}
bool CConnectionAdapter::IsJDFExportSupported() { return ConnectionHelper().IsJDFExportSupported(PrinterId()); }
void CConnectionAdapter::GetPrinterIDs(std::vector<int>& ids) { ConnectionHelper().GetPrinterIDs(PrinterId(), ids); }
void CConnectionAdapter::GetCompressionTypes(std::vector<int>& codes, std::vector<wxString>& names) {
  ConnectionHelper().GetCompressionTypes(PrinterId(), codes, names);
}
// The profile lists depend on the printer's whole id list, so that is fetched first. Entries are
// appended, and a caller that wants index 0 to be the first profile passes empty vectors.
void CConnectionAdapter::GetReferenceProfiles(std::vector<wxString>& names, std::vector<int>& colourSpaces,
                                              std::vector<wxString>& paths) {
  ConnectionHelper helper;
  std::vector<int> ids;
  helper.GetPrinterIDs(PrinterId(), ids);
  helper.GetReferenceProfiles(ids, names, colourSpaces, paths);
}
int CConnectionAdapter::GetPortTicketID(int kind) { return ConnectionHelper().GetPortTicketID(kind, PrinterId()); }
bool CConnectionAdapter::IsProductionPort(int portTicketId) {
  return ConnectionHelper().IsProductionPort(portTicketId, PrinterId());
}
void CConnectionAdapter::GetPortNames(int portTicketId, std::vector<wxString>& names) {
  ConnectionHelper().GetPortNames(portTicketId, names);
}
