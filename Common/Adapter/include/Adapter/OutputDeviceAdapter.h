#pragma once
// An output device (TT_OUTPUTDEVICE) and the printer it names in "Output/Prn/Info/Parent/ID".
// Never attached: every call names (7, device id) or (5, parent printer id). The setters stay
// pending; the connected users, the configuration flag and the saved name go to the server at
// once.
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class COutputDeviceAdapter : public BasePropertyAdapter {
 public:
  explicit COutputDeviceAdapter(int deviceId);
  ~COutputDeviceAdapter() override = default;

  wxString GetPrinterName();
  // The modifiable id when the key exists at all (even empty), else the fixed one.
  wxString GetUniqueId();
  int GetParentPrinterId();
  int GetParentManufacturerId();
  bool IsParentManufacturerId10() { return GetParentManufacturerId() == 10; }
  bool IsParentManufacturerId19() { return GetParentManufacturerId() == 19; }
  bool IsPrinterTypeWithoutSeparationChoice();
  int GetPortType();
  int GetSpecialSettingsId();
  bool IsUserConnected(int userId);

  // Immediate; nothing is sent when the user already is in the state asked for. True when the
  // server holds the connection as asked.
  bool SetUserConnected(int userId, bool connected);
  // Immediate: makes the server read the device configuration again.
  void SetConfigUpdated();
  // Immediate; true when the server took the name.
  bool SaveDeviceName(const wxString& name);

  // Pending.
  void SetPrinterName(const wxString& name);
  void SetDescription(const wxString& description);
  void SetUniqueIdModifiable(const wxString& id);

 private:
  const int m_DeviceId;
};
