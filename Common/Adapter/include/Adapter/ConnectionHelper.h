#pragma once
// The connection facts of printer models, port plug-ins and the server that the connection
// settings of a device need; every operation names the printer or port ticket it reads.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

// Connection kinds of "Port/Type"; a printer's supported kinds are a mask of them.
enum ConnectionKind {
  kPortDummy = 1,
  kPortIp = 2,
  kPortLocal = 4,
  kPortSystemPrinter = 8,
  kPortProduction = 64,
  kPortProductionAlt = 128,
  kPortFile = 256,
  kPortUrl = 512,
};

class ConnectionHelper : public BasePropertyAdapter {
 public:
  ~ConnectionHelper() override = default;

  // The printer model (TT_PRINTER).
  int GetPrinterPortType(int printerId);  // supported kinds, 15 when unknown
  int GetPrinterDefaultPortType(int printerId);
  int GetPrinterRawPort(int printerId);
  int GetPrinterIpProtocol(int printerId);
  int GetPrinterVisibilityMask(int printerId);
  int GetPrinterType(int printerId);
  int GetManufacturerID(int printerId);
  bool IsPrinterFileOutputSupported(int printerId);
  bool IsPrinterUrlPortSupported(int printerId);
  bool IsRestrictedPrinterType(int printerId);
  bool IsPrintDirectionSupported(int printerId);
  bool IsNetworkExportSupported(int printerId);
  bool IsDatabaseServerSupported(int printerId);
  bool IsJDFExportSupported(int printerId);
  wxString GetPrinterPortPluginName(int printerId);
  // The printer's child ids, or its own id alone.
  void GetPrinterIDs(int printerId, std::vector<int>& ids);
  // Appends codes and translated names in parallel.
  void GetCompressionTypes(int printerId, std::vector<int>& codes, std::vector<wxString>& names);
  // The port plug-in ticket that serves a connection kind for the printer, -1 when none.
  int GetPortTicketID(int kind, int printerId);
  // The printer's plug-in is "ProductionPort" and that plug-in's ticket is the one given.
  bool IsProductionPort(int portTicketId, int printerId);

  // Reference profiles the printers offer, appended in parallel.
  void GetReferenceProfiles(const std::vector<int>& printerIds, std::vector<wxString>& names,
                            std::vector<int>& colourSpaces, std::vector<wxString>& paths);
  void AddReferenceProfiles(const char* key, int colourSpace, std::vector<wxString>& names,
                            std::vector<int>& colourSpaces, std::vector<wxString>& paths);

  // Port tickets (TT_PORT).
  bool GetPortNames(int portTicketId, std::vector<wxString>& names);
  int GetThirdPartyRequestResult(int portTicketId);
  bool GetPortErrorMessages(int portTicketId, std::vector<wxString>& messages);
  wxString GetJDFDeviceStatusMessage(int portTicketId);
  // Among the plug-in tickets (ids below 100), ignoring case; -1 when none.
  int FindPortTicketIDByPluginName(const wxString& name);

  // The server's lists.
  wxString GetExportFolder();
  void GetDeviceLinkProfiles(std::vector<wxString>& names, std::vector<wxString>& paths);
  void GetVisualLinearizations(std::vector<wxString>& names, std::vector<wxString>& paths);
  static void GetDefaultFileNamingPatterns(std::vector<wxString>& patterns);

  // One of the connection kinds in the low eight bits.
  static bool HasPortType(int portType) { return (portType & 0xFF) != 0; }

 private:
  bool HasOption(int printerId, int optionId);
  // A plug-in ticket special to the printer that serves the kind; empty when none.
  wxString SpecialPluginName(int kind, int printerId);
};
