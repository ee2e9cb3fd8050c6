#pragma once
// The connection settings of one output device (TT_OUTPUTDEVICE): kind and port, address,
// credentials, file output, compression, resolution, print direction, database server and the
// output colour profiles. What the printer model decides is asked of ConnectionHelper with the
// device's printer id. Writes stay pending.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CConnectionAdapter : public BasePropertyAdapter {
 public:
  // Points at the device without asking the server.
  explicit CConnectionAdapter(int deviceId);
  ~CConnectionAdapter() override = default;

  int GetPortType();
  // One of the kinds in the low eight bits: file output (256) and URL (512) are not.
  bool HasPortType();
  wxString GetPortName();
  int GetRawPort();
  int GetIpProtocol();
  wxString GetLprQueueName();
  int GetPortStatusTicketID();
  bool IsCustomErrorMessageAllowed();
  int GetNetworkShareAccessStatus();
  wxString GetUserName();
  wxString GetPassword();
  wxString GetOutputFilePath();
  // The stored pattern, else the printer maker's default one.
  wxString GetFileOutputNaming();
  bool IsFileOutputNamingEmpty();
  int GetResolution();  // whole dots per inch
  bool GetKeepInputResolution();
  bool IsPrintBidirectional();
  int GetOutputCompression();
  wxString GetDatabaseServerIP();
  bool IsRipAndPrint();
  // Display names of the stored profile paths.
  wxString GetDeviceLinkProfile();
  wxString GetPaperProfile();
  wxString GetVisualCorrection();
  // Of the port ticket named by "Port/StatusTicketID".
  int GetPortRequestResult();
  double GetJDFMaxSupportedVersion();

  bool SetPortType(int kind);
  bool SetPortName(const wxString& name);
  bool SetRawPort(int port);
  bool SetIpProtocol(int protocol);
  bool SetLprQueueName(const wxString& name);
  bool SetUserName(const wxString& name);
  // Stored as given.
  bool SetPassword(const wxString& password);
  bool SetPrintDirection(int direction);  // 0 bidirectional, 1 unidirectional
  bool SetOutputCompression(int code);
  bool SetDatabaseServerIP(const wxString& address);
  bool SetKeepInputResolution(int keep);
  bool SetRipAndPrint(int value);
  bool SetDeviceLinkProfilePath(const wxString& path);
  // Both the process and the output key.
  bool SetOutputFilePath(const wxString& path);
  // At least 1, for both axes.
  bool SetResolution(double resolution);
  // By display name, ignoring case: an unknown device-link name stores an empty path, an
  // unknown paper profile stores nothing.
  bool SetDeviceLinkProfile(const wxString& name);
  bool SetPaperProfile(const wxString& name);
  // Empty or the translated "none" switches the visual correction off.
  bool SetVisualCorrection(const wxString& name);
  bool SetFileOutputNaming(const wxString& pattern);

  // "Output/Prn/Info/Manufacturer/PrnType" of the device's printer.
  int GetPrinterType();

  // The device's printer.
  int GetPrinterPortType();
  int GetPrinterDefaultPortType();
  int GetPrinterRawPort();
  int GetPrinterIpProtocol();
  int GetPrinterVisibilityMask();
  int GetManufacturerID();
  bool IsPrinterFileOutputSupported();
  bool IsPrinterUrlPortSupported();
  bool IsRestrictedPrinterType();
  bool IsPrintDirectionSupported();
  bool IsNetworkExportSupported();
  bool IsDatabaseServerSupported();
  bool IsJDFExportSupported();
  void GetPrinterIDs(std::vector<int>& ids);
  void GetCompressionTypes(std::vector<int>& codes, std::vector<wxString>& names);
  void GetReferenceProfiles(std::vector<wxString>& names, std::vector<int>& colourSpaces,
                            std::vector<wxString>& paths);
  int GetPortTicketID(int kind);
  bool IsProductionPort(int portTicketId);
  void GetPortNames(int portTicketId, std::vector<wxString>& names);

 private:
  int PrinterId();
  wxString ProfileName(const char* key);
};
