#pragma once
// The values of the output device being added, held in one in-memory ticket that the model
// later sends to the server; plus look-ups for the chosen device type and the server.
#include <vector>

#include <wx/string.h>

struct STICKET_ACCESS;

class CAddDeviceSettings {
 public:
  // Creates the empty ticket when the communication library's ticket table is published.
  CAddDeviceSettings();
  ~CAddDeviceSettings();
  CAddDeviceSettings(const CAddDeviceSettings&) = delete;
  CAddDeviceSettings& operator=(const CAddDeviceSettings&) = delete;

  // Null without the ticket table.
  STICKET_ACCESS* GetTicket() const { return m_ticket; }

  int GetDeviceTypeId() const;
  void SetDeviceTypeId(int id);
  wxString GetDeviceName() const;
  void SetDeviceName(const wxString& name);
  wxString GetDescription() const;
  void SetDescription(const wxString& text);
  int GetPortType() const;
  void SetPortType(int type);
  wxString GetPortName() const;
  void SetPortName(const wxString& name);
  int GetIpProtocol() const;
  void SetIpProtocol(int protocol);
  int GetRawPort() const;
  void SetRawPort(int port);
  wxString GetLprQueueName() const;
  void SetLprQueueName(const wxString& name);
  wxString GetOutputFilePath() const;
  void SetOutputFilePath(const wxString& path);  // both output-path keys
  wxString GetUserName() const;
  void SetUserName(const wxString& name);
  wxString GetPassword() const;  // the scrambled form
  void SetPassword(const wxString& scrambled);
  wxString GetFileOutputNaming() const;
  void SetFileOutputNaming(const wxString& pattern);
  int GetOutputCompression() const;
  void SetOutputCompression(int id);
  int GetResolution() const;  // whole dpi
  void SetResolution(double dpi);  // both resolution keys
  int GetKeepInputResolution() const;
  void SetKeepInputResolution(int keep);
  wxString GetPaperProfile() const;  // the name after the last "/"
  void SetPaperProfile(const wxString& path, int colourSpace);
  wxString GetDeviceLinkProfile() const;
  void SetDeviceLinkProfile(const wxString& name);
  wxString GetVisualCorrection() const;
  // A name other than the translated "kNone" is stored as a visual-linearisation path.
  void SetVisualCorrection(const wxString& name);
  int GetPrintDirection() const;
  void SetPrintDirection(int direction);
  int GetRipAndPrint() const;
  void SetRipAndPrint(int on);
  wxString GetDatabaseServerIP() const;
  void SetDatabaseServerIP(const wxString& address);

  // Derived from the port type, the chosen device type's printer ticket and the system ticket.
  bool HasPortType() const;
  int GetPrinterPortTypes() const;
  int GetDefaultPortType() const;
  int GetPrinterType() const;
  int GetManufacturerID() const;
  int GetPrinterIpProtocol() const;
  int GetPrinterRawPort() const;
  int GetPrinterVisibilityMask() const;
  bool IsPrintDirectionSupported() const;
  bool IsNetworkExportSupported() const;
  bool IsDatabaseServerSupported() const;
  bool IsJDFExportSupported() const;
  bool HasCompressionChoice() const;
  bool SupportsFileOutput() const;
  bool SupportsJDFPort() const;
  void GetCompressionTypes(std::vector<int>& ids, std::vector<wxString>& names) const;
  void GetReferenceProfiles(std::vector<wxString>& names, std::vector<int>& colourSpaces,
                            std::vector<wxString>& paths) const;
  int GetPortTicketId(int portType) const;
  void GetPortNames(int portTicketId, std::vector<wxString>& names) const;
  bool IsProductionPort(int portTicketId) const;
  wxString GetExportFolder() const;
  wxString GetJDFListenerPath() const;
  void GetDeviceLinkProfiles(std::vector<wxString>& names, std::vector<wxString>& paths) const;
  void GetVisualLinearizations(std::vector<wxString>& names, std::vector<wxString>& paths) const;
  static void GetDefaultFileNamingPatterns(std::vector<wxString>& patterns);

 private:
  int Int(const char* key, int fallback) const;
  void SetInt(const char* key, int value);
  double Double(const char* key, double fallback) const;
  void SetDouble(const char* key, double value);
  wxString Text(const char* key) const;
  void SetText(const char* key, const wxString& value);
  void Remove(const char* key);

  STICKET_ACCESS* m_ticket = nullptr;
};
