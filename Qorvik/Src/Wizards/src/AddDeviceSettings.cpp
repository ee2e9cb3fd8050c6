/*
 * Keeps each value of the new device under a text key in one ticket, through small typed helpers
 * that return a fallback when a read fails and do nothing on a write without a ticket. The later
 * methods answer questions about the device type, its ports and the server by asking a temporary
 * ConnectionHelper. Most of those pass the stored device type id, so SetDeviceTypeId has to come
 * before them, and their answers change when the type does.
 */
#include "Wizards/AddDeviceSettings.h"

#include <settara/SticketTypes.h>

#include "Adapter/ConnectionHelper.h"
#include "Adapter/DravixLink.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "Localization/TranslationDictionary.h"

namespace {

constexpr const char* kDeviceType = "Output/Prn/Info/Parent/ID";
constexpr const char* kPortTypeKey = "Port/Type";
constexpr const char* kOutputFilePath = "Process/OutputFilePath";
constexpr const char* kVisualCorrection = "CMM/VisualCorrection";

// AfterLast returns the whole text when it holds no "/", so a bare name passes through unchanged
// and "$(LIN_VISUAL)/Warm" gives "Warm". A backslash does not count as a separator.
wxString LastComponent(const wxString& path) { return path.AfterLast('/'); }

}  // namespace

CAddDeviceSettings::CAddDeviceSettings() {
  // The result is unused; the call is made so that the link instance exists before its ticket
  // table is asked for.
  CDravixLink::GetInstance();
  const STICKET_FACTORY* table = GetDravixTicketTable();
  // If the table or its create function is absent, m_ticket keeps its null initialiser, and the
  // helpers below then work without a ticket.
  if (table && table->CreateTicket) m_ticket = table->CreateTicket(nullptr);
}

// The table is looked up again here, not kept from the constructor. The release function gets the
// address of the member, not its value.
CAddDeviceSettings::~CAddDeviceSettings() {
  const STICKET_FACTORY* table = GetDravixTicketTable();
  if (m_ticket && table && table->ReleaseTicket) table->ReleaseTicket(&m_ticket);
}

// Callers cannot tell a missing ticket or key from a stored value equal to the fallback, so each
// getter picks a fallback that suits its key. A failed read returns the fallback itself, whatever
// the call may have left in the local variable.
int CAddDeviceSettings::Int(const char* key, int fallback) const {
  int32_t value = fallback;
  if (!m_ticket || !m_ticket->GetParameter(m_ticket->handle, key, STICKET_TYPE_INT, &value, STICKET_INDEX_WHOLE))
    return fallback;
  return value;
}
void CAddDeviceSettings::SetInt(const char* key, int value) {
  // The ticket interface takes the address of a value whose size follows from the type code, so
  // the int is first copied into a variable of exactly 32 bits.
  const int32_t v = value;
  if (m_ticket) m_ticket->SetParameter(m_ticket->handle, key, STICKET_TYPE_INT, &v, STICKET_INDEX_WHOLE);
}
double CAddDeviceSettings::Double(const char* key, double fallback) const {
  double value = fallback;
  if (!m_ticket || !m_ticket->GetParameter(m_ticket->handle, key, STICKET_TYPE_DOUBLE, &value, STICKET_INDEX_WHOLE))
    return fallback;
  return value;
}
void CAddDeviceSettings::SetDouble(const char* key, double value) {
  if (m_ticket) m_ticket->SetParameter(m_ticket->handle, key, STICKET_TYPE_DOUBLE, &value, STICKET_INDEX_WHOLE);
}
// An unset key and a stored empty text both come back as an empty string.
wxString CAddDeviceSettings::Text(const char* key) const {
  wxString value;
  if (!m_ticket || !GetTicketString(m_ticket, key, value, STICKET_INDEX_WHOLE)) return wxString();
  return value;
}
void CAddDeviceSettings::SetText(const char* key, const wxString& value) {
  if (m_ticket) SetTicketString(m_ticket, key, value, STICKET_INDEX_WHOLE);
}
// Writes with the "none" type and no value, which drops the entry instead of leaving an empty text
// under the key.
void CAddDeviceSettings::Remove(const char* key) {
  if (m_ticket) m_ticket->SetParameter(m_ticket->handle, key, STICKET_TYPE_NONE, nullptr, STICKET_INDEX_WHOLE);
}

// Gives -1 until a type is stored, and the look-ups further down pass that -1 on unchanged.
int CAddDeviceSettings::GetDeviceTypeId() const { return Int(kDeviceType, -1); }
void CAddDeviceSettings::SetDeviceTypeId(int id) { SetInt(kDeviceType, id); }
wxString CAddDeviceSettings::GetDeviceName() const { return Text("Output/Prn/Info/Manufacturer/PrnName"); }
void CAddDeviceSettings::SetDeviceName(const wxString& name) { SetText("Output/Prn/Info/Manufacturer/PrnName", name); }
wxString CAddDeviceSettings::GetDescription() const { return Text("Output/Prn/Config/Description"); }
void CAddDeviceSettings::SetDescription(const wxString& text) { SetText("Output/Prn/Config/Description", text); }
// An unset port type reads as 0, unlike the protocol and raw port, which read as -1 when unset.
int CAddDeviceSettings::GetPortType() const { return Int(kPortTypeKey, 0); }
void CAddDeviceSettings::SetPortType(int type) { SetInt(kPortTypeKey, type); }
wxString CAddDeviceSettings::GetPortName() const { return Text("Port/Name"); }
void CAddDeviceSettings::SetPortName(const wxString& name) { SetText("Port/Name", name); }
int CAddDeviceSettings::GetIpProtocol() const { return Int("Port/Ip/Protocol", -1); }
void CAddDeviceSettings::SetIpProtocol(int protocol) { SetInt("Port/Ip/Protocol", protocol); }
int CAddDeviceSettings::GetRawPort() const { return Int("Port/Ip/Raw/Port", -1); }
void CAddDeviceSettings::SetRawPort(int port) { SetInt("Port/Ip/Raw/Port", port); }
wxString CAddDeviceSettings::GetLprQueueName() const { return Text("Port/Ip/Lpr/Name"); }
void CAddDeviceSettings::SetLprQueueName(const wxString& name) { SetText("Port/Ip/Lpr/Name", name); }
wxString CAddDeviceSettings::GetOutputFilePath() const { return Text(kOutputFilePath); }
// Both keys are written together so that they hold the same path; the getter reads only the first.
void CAddDeviceSettings::SetOutputFilePath(const wxString& path) {
  SetText(kOutputFilePath, path);
  SetText("Output/OutputFilePath", path);
}
wxString CAddDeviceSettings::GetUserName() const { return Text("Output/UserName"); }
void CAddDeviceSettings::SetUserName(const wxString& name) { SetText("Output/UserName", name); }
wxString CAddDeviceSettings::GetPassword() const { return Text("Output/Password"); }
// The text is stored exactly as given. The caller has to scramble it beforehand, and GetPassword
// hands back the same form.
void CAddDeviceSettings::SetPassword(const wxString& scrambled) { SetText("Output/Password", scrambled); }
wxString CAddDeviceSettings::GetFileOutputNaming() const { return Text("Output/FileOutputNaming"); }
void CAddDeviceSettings::SetFileOutputNaming(const wxString& pattern) { SetText("Output/FileOutputNaming", pattern); }
int CAddDeviceSettings::GetOutputCompression() const { return Int("Process/OutputCompression", -1); }
void CAddDeviceSettings::SetOutputCompression(int id) { SetInt("Process/OutputCompression", id); }
// Stored as a double and cut toward zero, so 719.9 reads as 719; an unset resolution reads as 0.
// Only the X key is read, since SetResolution gives both axes the same value.
int CAddDeviceSettings::GetResolution() const { return static_cast<int>(Double("Output/ResolutionX", 0)); }
void CAddDeviceSettings::SetResolution(double dpi) {
  SetDouble("Output/ResolutionX", dpi);
  SetDouble("Output/ResolutionY", dpi);
}
int CAddDeviceSettings::GetKeepInputResolution() const { return Int("Workflow/KeepInputResolution", 0); }
void CAddDeviceSettings::SetKeepInputResolution(int keep) { SetInt("Workflow/KeepInputResolution", keep); }
wxString CAddDeviceSettings::GetPaperProfile() const { return LastComponent(Text("CMM/PaperProfile")); }
// Takes a full path while GetPaperProfile returns only its last part, so passing the getter's
// result back in would lose the folder. The colour space is written in the same call to keep it
// matched to the profile.
void CAddDeviceSettings::SetPaperProfile(const wxString& path, int colourSpace) {
  // As the server names its profiles, by its folder macro.
  SetText("CMM/PaperProfile", CDravixLink::GetInstance()->GetServerMacroForm(path));
  SetInt("Process/OutputColorspace", colourSpace);
}
wxString CAddDeviceSettings::GetDeviceLinkProfile() const { return LastComponent(Text("CMM/DeviceLinkProfile")); }
// Stored as given, without the server macro conversion that SetPaperProfile applies.
void CAddDeviceSettings::SetDeviceLinkProfile(const wxString& name) { SetText("CMM/DeviceLinkProfile", name); }
wxString CAddDeviceSettings::GetVisualCorrection() const { return LastComponent(Text(kVisualCorrection)); }
// Keeps the path and its use flag in step. "Warm" is stored as "$(LIN_VISUAL)/Warm" with the flag
// at 1, and the getter gives "Warm" again; an empty name or the translated "kNone" removes the
// path and sets the flag to 0. Pass a bare name: a text that already has the macro in front would
// get it twice.
void CAddDeviceSettings::SetVisualCorrection(const wxString& name) {
  // The comparison is with the translated text, so the caller must pass the entry in the current
  // language; another language's word for it would be taken as a file name.
  const wxString none = TranslateKey("kNone");
  const wxString value = !name.empty() && name != none ? "$(LIN_VISUAL)/" + name : name;
  // Only a real name was given the prefix above, so an empty name and the "none" entry arrive here
  // unchanged and this one test catches both.
  if (value.empty() || value == none) {
    Remove(kVisualCorrection);
    SetInt("CMM/UseVisualCorrection", 0);
  } else {
    SetText(kVisualCorrection, value);
    SetInt("CMM/UseVisualCorrection", 1);
  }
}
// The fallback is 1 here, so an unset direction reads the same as a stored 1, not as off.
int CAddDeviceSettings::GetPrintDirection() const { return Int("Output/Prn/Specific/PrintDirection", 1); }
void CAddDeviceSettings::SetPrintDirection(int direction) { SetInt("Output/Prn/Specific/PrintDirection", direction); }
int CAddDeviceSettings::GetRipAndPrint() const { return Int("Output/Prn/Printer/RipAndPrint", 0); }
void CAddDeviceSettings::SetRipAndPrint(int on) { SetInt("Output/Prn/Printer/RipAndPrint", on); }
wxString CAddDeviceSettings::GetDatabaseServerIP() const { return Text("Output/Prn/Specific/Options/DatabaseServerIP"); }
void CAddDeviceSettings::SetDatabaseServerIP(const wxString& address) {
  SetText("Output/Prn/Specific/Options/DatabaseServerIP", address);
}

// Judges the port type stored in the ticket, not what the chosen device type offers;
// GetPrinterPortTypes answers the latter.
bool CAddDeviceSettings::HasPortType() const { return ConnectionHelper::HasPortType(GetPortType()); }
// The result is a set of bits, one or more per device type, so test it with a mask and not for
// equality.
int CAddDeviceSettings::GetPrinterPortTypes() const { return ConnectionHelper().GetPrinterPortType(GetDeviceTypeId()); }
int CAddDeviceSettings::GetDefaultPortType() const {
  return ConnectionHelper().GetPrinterDefaultPortType(GetDeviceTypeId());
}
int CAddDeviceSettings::GetPrinterType() const { return ConnectionHelper().GetPrinterType(GetDeviceTypeId()); }
int CAddDeviceSettings::GetManufacturerID() const { return ConnectionHelper().GetManufacturerID(GetDeviceTypeId()); }
int CAddDeviceSettings::GetPrinterIpProtocol() const {
  return ConnectionHelper().GetPrinterIpProtocol(GetDeviceTypeId());
}
int CAddDeviceSettings::GetPrinterRawPort() const { return ConnectionHelper().GetPrinterRawPort(GetDeviceTypeId()); }
int CAddDeviceSettings::GetPrinterVisibilityMask() const {
  return ConnectionHelper().GetPrinterVisibilityMask(GetDeviceTypeId());
}
bool CAddDeviceSettings::IsPrintDirectionSupported() const {
  return ConnectionHelper().IsPrintDirectionSupported(GetDeviceTypeId());
}
bool CAddDeviceSettings::IsNetworkExportSupported() const {
  return ConnectionHelper().IsNetworkExportSupported(GetDeviceTypeId());
}
bool CAddDeviceSettings::IsDatabaseServerSupported() const {
  return ConnectionHelper().IsDatabaseServerSupported(GetDeviceTypeId());
}
bool CAddDeviceSettings::IsJDFExportSupported() const {
  return ConnectionHelper().IsJDFExportSupported(GetDeviceTypeId());
}
// True for exactly these four printer types. A further type with a compression choice has to be
// added here, or this will answer false for it.
bool CAddDeviceSettings::HasCompressionChoice() const {
  const int type = GetPrinterType();
  return type == 5 || type == 7 || type == 8 || type == 15;
}
// One of the three bits is enough. The mask is 448, so port types 257 (256 + 1) give 256 and true,
// while 512 alone gives 0 and false, as that bit belongs to SupportsJDFPort.
bool CAddDeviceSettings::SupportsFileOutput() const { return (GetPrinterPortTypes() & (64 | 128 | 256)) != 0; }
bool CAddDeviceSettings::SupportsJDFPort() const { return (GetPrinterPortTypes() & 512) != 0; }
void CAddDeviceSettings::GetCompressionTypes(std::vector<int>& ids, std::vector<wxString>& names) const {
  ConnectionHelper().GetCompressionTypes(GetDeviceTypeId(), ids, names);
}
// Works in two steps: the device type is first resolved to a list of printer ids, then the
// profiles are gathered for that whole list. Names, colour spaces and paths are returned in three
// separate vectors.
void CAddDeviceSettings::GetReferenceProfiles(std::vector<wxString>& names, std::vector<int>& colourSpaces,
                                              std::vector<wxString>& paths) const {
  ConnectionHelper helper;
  std::vector<int> printerIds;
  helper.GetPrinterIDs(GetDeviceTypeId(), printerIds);
  helper.GetReferenceProfiles(printerIds, names, colourSpaces, paths);
}
// The id returned here is the portTicketId that GetPortNames and IsProductionPort expect; a port
// type must not be passed to them in its place.
int CAddDeviceSettings::GetPortTicketId(int portType) const {
  return ConnectionHelper().GetPortTicketID(portType, GetDeviceTypeId());
}
void CAddDeviceSettings::GetPortNames(int portTicketId, std::vector<wxString>& names) const {
  ConnectionHelper().GetPortNames(portTicketId, names);
}
// Depends on the device type as well as the port ticket, so an answer should not be kept after the
// type changes.
bool CAddDeviceSettings::IsProductionPort(int portTicketId) const {
  return ConnectionHelper().IsProductionPort(portTicketId, GetDeviceTypeId());
}
// Like the JDF path, device link and visual-linearisation look-ups below, this passes no device
// type, so it can be asked before one is chosen.
wxString CAddDeviceSettings::GetExportFolder() const { return ConnectionHelper().GetExportFolder(); }
wxString CAddDeviceSettings::GetJDFListenerPath() const {
  return ConnectionHelper().GetStringValue(TT_SYSTEM, 0, "JDFLogin/ListernerPath", wxString());
}
void CAddDeviceSettings::GetDeviceLinkProfiles(std::vector<wxString>& names, std::vector<wxString>& paths) const {
  ConnectionHelper().GetDeviceLinkProfiles(names, paths);
}
void CAddDeviceSettings::GetVisualLinearizations(std::vector<wxString>& names, std::vector<wxString>& paths) const {
  ConnectionHelper().GetVisualLinearizations(names, paths);
}
// Static, so the patterns can be had without a settings object or a ticket.
void CAddDeviceSettings::GetDefaultFileNamingPatterns(std::vector<wxString>& patterns) {
  ConnectionHelper::GetDefaultFileNamingPatterns(patterns);
}
