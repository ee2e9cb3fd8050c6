/*
 * Reads and changes the configuration of one output device ticket. Facts about the model are not
 * on the device itself but on its parent printer, so those queries read the parent's ID first.
 * Writes go to the device ticket, either as a single value or as a merged list.
 */
#include "Adapter/OutputDeviceAdapter.h"

#include <string>

#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "Login/LoginApp.h"
#include "ParameterListHelpers.h"
#include "AdapterKeys.h"

namespace {

const char kUniqueIdModifiable[] = "Output/Prn/Config/UniqueIDModifiable";
const char kConnectedUser[] = "Output/Prn/ConnectedUser/ID";

}  // namespace

COutputDeviceAdapter::COutputDeviceAdapter(int deviceId) : m_DeviceId(deviceId) {}

wxString COutputDeviceAdapter::GetPrinterName() {
  return GetStringValue(TT_OUTPUTDEVICE, m_DeviceId, kPrinterName, wxString());
}

// Prefers the modifiable ID over the fixed one. The choice depends on whether the key exists, not
// on its content, so a modifiable ID that is present but empty is still the one returned.
wxString COutputDeviceAdapter::GetUniqueId() {
  bool modifiable = false;
  try {
    modifiable = KeyExists(TT_OUTPUTDEVICE, m_DeviceId, kUniqueIdModifiable);
  } catch (const container_exception&) {
    // Without a session neither key can be read; the default follows.
  }
  return GetStringValue(TT_OUTPUTDEVICE, m_DeviceId, modifiable ? kUniqueIdModifiable : "Output/Prn/Config/UniqueID",
                        wxString());
}

int COutputDeviceAdapter::GetParentPrinterId() {
  return GetIntValue(TT_OUTPUTDEVICE, m_DeviceId, "Output/Prn/Info/Parent/ID", 0);
}

int COutputDeviceAdapter::GetParentManufacturerId() {
  return GetIntValue(TT_PRINTER, GetParentPrinterId(), "Output/Prn/Info/Manufacturer/ManufacturerID", 0);
}

// True for types 5, 8 and 15 only. An unreadable type gives 0, which is not among them, and so
// answers false.
bool COutputDeviceAdapter::IsPrinterTypeWithoutSeparationChoice() {
  const int type = GetIntValue(TT_PRINTER, GetParentPrinterId(), "Output/Prn/Info/Manufacturer/PrnType", 0);
  return type == 5 || type == 8 || type == 15;
}

// Here -1 stands for a port type that is missing, leaving 0 free as a stored value.
int COutputDeviceAdapter::GetPortType() { return GetIntValue(TT_OUTPUTDEVICE, m_DeviceId, "Port/Type", -1); }

int COutputDeviceAdapter::GetSpecialSettingsId() {
  return GetIntValue(TT_OUTPUTDEVICE, m_DeviceId, "Output/Prn/SpecialSettings/ID", 0);
}

bool COutputDeviceAdapter::IsUserConnected(int userId) {
  // The search returns a position, so 0 is a hit: the user is then the first in the list.
  return FindIntIndex(TT_OUTPUTDEVICE, m_DeviceId, kConnectedUser, userId) >= 0;
}

// The connected users form a list under one key; this adds or removes one ID and leaves the choice
// of entry to MergeIntMembership.
bool COutputDeviceAdapter::SetUserConnected(int userId, bool connected) {
  QTRACE_SCOPE();
  return MergeIntMembership(*this, TT_OUTPUTDEVICE, m_DeviceId, kConnectedUser, userId, connected);
}

// Only ever sets the mark to 1; no method here resets it.
void COutputDeviceAdapter::SetConfigUpdated() {
  QTRACE_SCOPE();
  const int updated = 1;
  SETMULTIPAR_LIST list;
  list.Add("Output/Prn/Config/Updated", STICKET_TYPE_INT, &updated, -1);
  Merge(TT_OUTPUTDEVICE, m_DeviceId, list);
}

// Writes the same key as SetPrinterName, but returns whether the merge succeeded. Use this one
// where a failure has to be noticed.
bool COutputDeviceAdapter::SaveDeviceName(const wxString& name) {
  QTRACE_SCOPE();
  const std::string utf8 = name.utf8_string();
  SETMULTIPAR_LIST list;
  list.Add(kPrinterName, STICKET_TYPE_STRING, utf8.c_str(), -1);
  return Merge(TT_OUTPUTDEVICE, m_DeviceId, list);
}

void COutputDeviceAdapter::SetPrinterName(const wxString& name) {
  SetStringValue(TT_OUTPUTDEVICE, m_DeviceId, kPrinterName, name, -1);
}

void COutputDeviceAdapter::SetDescription(const wxString& description) {
  SetStringValue(TT_OUTPUTDEVICE, m_DeviceId, "Output/Prn/Config/Description", description, -1);
}

// Once written, the key exists, and GetUniqueId returns this ID in place of the fixed one.
void COutputDeviceAdapter::SetUniqueIdModifiable(const wxString& id) {
  SetStringValue(TT_OUTPUTDEVICE, m_DeviceId, kUniqueIdModifiable, id, -1);
}
