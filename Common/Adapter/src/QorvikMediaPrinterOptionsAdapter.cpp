/*
 * Gives access by key to the settings around one media preset: its own ticket, the options ticket
 * of its connected printer, the printer's port status and the linearisation (EPL) properties.
 * Printer related calls first resolve the preset's printer and from it the ticket they need. The
 * Set calls use the general ticket functions, while the Save calls write to the server container
 * at once and then bring a pending change of the same key into line. Reads through the container
 * need a logged-in session and fall back to 0 without one.
 */
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"

#include <Quillet/Quillet.h>

#include "Adapter/EPLPropsReader.h"
#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/ServerInfoAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "HelperClass/PhysicalPrinterAddressManager.h"
#include "Login/LoginApp.h"

namespace {
constexpr const char* kPresetPrinter = "MediaPreset/ConnectedPrinter/ID";
constexpr int kStatusTicketOffset = 100;

// The key as the ticket store wants it; lives as long as the statement that made it.
wxScopedCharBuffer Utf8(const wxString& key) { return key.utf8_str(); }
}  // namespace

QorvikMediaSpecialSettingsAdapter::QorvikMediaSpecialSettingsAdapter(int mediaPresetId)
    : m_Type(TT_MEDIAPRESET), m_MediaPresetId(mediaPresetId) {}

// The printer is looked up on each call, so an existing object follows a change of the preset's
// printer. A preset with no printer stored yields 0, which the callers use as the device id.
int QorvikMediaSpecialSettingsAdapter::DeviceId() {
  return GetIntValue(m_Type, m_MediaPresetId, kPresetPrinter, 0);
}

int QorvikMediaSpecialSettingsAdapter::GetConnectedPrinterID() {
  return CMediaPresetAdapter(m_MediaPresetId).GetConnectedPrinterId();
}

// Resolves preset to printer to options ticket. The ticket depends on the printer alone, so
// presets connected to the same printer share these settings, and a change made through one of
// them shows in the others.
int QorvikMediaSpecialSettingsAdapter::GetSpecialSettingsTicketID() {
  return COutputDeviceAdapter(DeviceId()).GetSpecialSettingsId();
}

int QorvikMediaSpecialSettingsAdapter::GetSpecialSettingsTicketType() { return TT_PRINTEROPTIONS; }

int QorvikMediaSpecialSettingsAdapter::GetPortStatusTicketID() {
  const int device = DeviceId();
  // If the device names no status ticket, the id is derived from the device id: device 7 falls
  // back to ticket 107.
  return GetIntValue(TT_OUTPUTDEVICE, device, "Port/StatusTicketID", device + kStatusTicketOffset);
}

// The EPL id is the preset's linearisation id. The GetEPL calls below do not fetch it themselves,
// so the caller passes it in.
int QorvikMediaSpecialSettingsAdapter::GetEPLID() { return CMediaPresetAdapter(m_MediaPresetId).GetLinearisationId(); }

wxString QorvikMediaSpecialSettingsAdapter::GetConnectedPrinterName() {
  return COutputDeviceAdapter(DeviceId()).GetPrinterName();
}

int QorvikMediaSpecialSettingsAdapter::GetConnectedPortType() { return COutputDeviceAdapter(DeviceId()).GetPortType(); }

// The ByKey calls address the media preset's own ticket. Keys of the printer options ticket need
// the SpecialSettings calls instead.
bool QorvikMediaSpecialSettingsAdapter::GetBoolByKey(const wxString& key, bool defaultValue) {
  return GetBoolValue(m_Type, m_MediaPresetId, Utf8(key), defaultValue);
}
int QorvikMediaSpecialSettingsAdapter::GetIntByKey(const wxString& key, int defaultValue) {
  return GetIntValue(m_Type, m_MediaPresetId, Utf8(key), defaultValue);
}
double QorvikMediaSpecialSettingsAdapter::GetDoubleByKey(const wxString& key, double defaultValue) {
  return GetDoubleValue(m_Type, m_MediaPresetId, Utf8(key), defaultValue);
}
wxString QorvikMediaSpecialSettingsAdapter::GetStringByKey(const wxString& key, const wxString& defaultValue) {
  return GetStringValue(m_Type, m_MediaPresetId, Utf8(key), defaultValue);
}
void QorvikMediaSpecialSettingsAdapter::SetBoolByKey(const wxString& key, bool value) {
  SetBoolValue(m_Type, m_MediaPresetId, Utf8(key), value, -1);
}
void QorvikMediaSpecialSettingsAdapter::SetIntByKey(const wxString& key, int value) {
  SetIntValue(m_Type, m_MediaPresetId, Utf8(key), value, -1);
}
void QorvikMediaSpecialSettingsAdapter::SetDoubleByKey(const wxString& key, double value) {
  SetDoubleValue(m_Type, m_MediaPresetId, Utf8(key), value, -1);
}
void QorvikMediaSpecialSettingsAdapter::SetStringByKey(const wxString& key, const wxString& value) {
  SetStringValue(m_Type, m_MediaPresetId, Utf8(key), value, -1);
}
void QorvikMediaSpecialSettingsAdapter::SetDoubleArrayByKey(const wxString& key, const std::vector<double>& values) {
  SetDoubleVector(m_Type, m_MediaPresetId, Utf8(key), values);
}
void QorvikMediaSpecialSettingsAdapter::SetStringArrayByKey(const wxString& key, const std::vector<wxString>& values) {
  SetStringArray(m_Type, m_MediaPresetId, Utf8(key), values);
}

// Asks the server container directly. A failed read and a missing container both return 0, so a
// caller cannot tell either from a stored 0.
int QorvikMediaSpecialSettingsAdapter::GetServerIntValue(const wxString& key) {
  try {
    const ClientContainer* const c = CLoginApp::GetInstance()->GetContainer();
    int32_t value = 0;
    // Read as an int: a read without a value type delivers the stored type, not the value.
    return c->GetParameter(c->handle, m_Type, m_MediaPresetId, Utf8(key), STICKET_TYPE_INT, &value, -1) ? value : 0;
  } catch (const container_exception&) {
    QLOG(1, "QorvikMediaSpecialSettingsAdapter::GetServerIntValue: no server container for %s",
         key.utf8_str().data());
    return 0;
  }
}

int QorvikMediaSpecialSettingsAdapter::GetSpecialSettingsInt(const wxString& key, int defaultValue) {
  return GetIntValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), Utf8(key), defaultValue);
}
wxString QorvikMediaSpecialSettingsAdapter::GetSpecialSettingsString(const wxString& key,
                                                                     const wxString& defaultValue) {
  return GetStringValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), Utf8(key), defaultValue);
}
bool QorvikMediaSpecialSettingsAdapter::GetSpecialSettingsIntArray(const wxString& key, std::vector<int>& out) {
  // Clearing first keeps old entries of the caller's vector from making the result true. An array
  // that is stored but empty gives false, just like a missing one.
  out.clear();
  GetIntArray(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), Utf8(key), out);
  return !out.empty();
}
bool QorvikMediaSpecialSettingsAdapter::GetSpecialSettingsStringArray(const wxString& key,
                                                                      std::vector<wxString>& out) {
  // Cleared for the same reason as in the int variant, since the result is judged by whether the
  // vector holds anything.
  out.clear();
  GetStringArray(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), Utf8(key), out);
  return !out.empty();
}
// Uses the general setter on the printer's options ticket. SaveSpecialSettingsIntKey is the
// counterpart that writes to the container directly.
void QorvikMediaSpecialSettingsAdapter::SetSpecialSettingsInt(const wxString& key, int value) {
  SetIntValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), Utf8(key), value, -1);
}
void QorvikMediaSpecialSettingsAdapter::SetSpecialSettingsString(const wxString& key, const wxString& value) {
  SetStringValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), Utf8(key), value, -1);
}
int QorvikMediaSpecialSettingsAdapter::GetValueType(const wxString& key) {
  try {
    const ClientContainer* const c = CLoginApp::GetInstance()->GetContainer();
    int32_t type = 0;
    // With STICKET_TYPE_NONE the read delivers the type code of the stored value instead of the
    // value itself, so the output variable is a type here. A failed read returns 0.
    if (!c->GetParameter(c->handle, TT_MEDIAPRESET, m_MediaPresetId, Utf8(key), STICKET_TYPE_NONE, &type, 0)) return 0;
    return type;
  } catch (const container_exception&) {
    return 0;
  }
}

// The key is removed from the printer's options ticket and not from the preset, so this affects
// each preset connected to that printer.
void QorvikMediaSpecialSettingsAdapter::DeleteSpecialSettingsKey(const wxString& key, int index) {
  DeleteServerValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), Utf8(key), index);
}

// Writes one value to the container and then updates the pending list, but only if that key
// already has a pending change, so a save never creates a new pending entry. The value pointer
// must match valueType: a wxString for STICKET_TYPE_STRING, otherwise a plain variable of the
// named type. The caller's name is used only in the log text.
void QorvikMediaSpecialSettingsAdapter::SaveNow(const char* caller, int type, int id, const wxString& key,
                                                int valueType, const void* value) {
  // The converted key is held in a variable because it is needed in several statements, including
  // the log call in the handler. A temporary would be gone after the first one.
  const wxScopedCharBuffer k = Utf8(key);
  try {
    const ClientContainer* const c = CLoginApp::GetInstance()->GetContainer();
    // Strings take their own path because value points to a wxString object here, not to its
    // characters, so it cannot be passed on as raw data.
    if (valueType == STICKET_TYPE_STRING)
      SetContainerString(c, type, id, k, *static_cast<const wxString*>(value), -1);
    else
      c->SetParameter(c->handle, type, id, k, valueType, value, -1);
  } catch (const container_exception&) {
    QLOG(1, "QorvikMediaSpecialSettingsAdapter::%s: no server container, %s not written", caller, k.data());
    // Leaving here keeps the pending list untouched when there is no container, so an edit waiting
    // to be accepted keeps its own value.
    return;
  }
  // A pending value or removal of the key takes the new value, or the accept would undo it.
  if (!m_PendingList->IsKeyChanged(type, id, k)) return;
  // The pending list is given the wide characters of the string, so the wxString is unwrapped here
  // as well.
  if (valueType == STICKET_TYPE_STRING)
    m_PendingList->SetParameter(type, id, k, valueType, static_cast<const wxString*>(value)->wc_str(), -1, false);
  else
    m_PendingList->SetParameter(type, id, k, valueType, value, -1, false);
}

void QorvikMediaSpecialSettingsAdapter::SaveMediaPresetKey(const wxString& key, const wxString& value) {
  SaveNow("SaveMediaPresetKey", m_Type, m_MediaPresetId, key, STICKET_TYPE_STRING, &value);
}
void QorvikMediaSpecialSettingsAdapter::SaveMediaPresetIntKey(const wxString& key, int value) {
  // The value travels through an untyped pointer, so it is first copied into a variable with the
  // exact 32-bit width that STICKET_TYPE_INT is read with elsewhere.
  const int32_t v = value;
  SaveNow("SaveMediaPresetIntKey", m_Type, m_MediaPresetId, key, STICKET_TYPE_INT, &v);
}
void QorvikMediaSpecialSettingsAdapter::SaveMediaPresetDoubleKey(const wxString& key, double value) {
  SaveNow("SaveMediaPresetDoubleKey", m_Type, m_MediaPresetId, key, STICKET_TYPE_DOUBLE, &value);
}
// Takes the options ticket id from the caller and so can write to a printer other than the
// preset's own. SaveSpecialSettingsIntKey looks up the preset's printer and then comes here.
void QorvikMediaSpecialSettingsAdapter::SaveSpecialSettingsKey(int specialSettingsId, const wxString& key, int value) {
  const int32_t v = value;
  SaveNow("SaveSpecialSettingsKey", TT_PRINTEROPTIONS, specialSettingsId, key, STICKET_TYPE_INT, &v);
}
void QorvikMediaSpecialSettingsAdapter::SaveSpecialSettingsIntKey(const wxString& key, int value) {
  SaveSpecialSettingsKey(GetSpecialSettingsTicketID(), key, value);
}
void QorvikMediaSpecialSettingsAdapter::SaveSpecialSettingsStringKey(const wxString& key, const wxString& value) {
  SaveNow("SaveSpecialSettingsStringKey", TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), key, STICKET_TYPE_STRING,
          &value);
}

void QorvikMediaSpecialSettingsAdapter::SaveSpecialSettingsStringArray(const wxString& key,
                                                                       const std::vector<wxString>& values) {
  // The id is resolved once, so the container write and the pending update go to the same ticket.
  // The steps follow SaveNow, which handles single values only.
  const int id = GetSpecialSettingsTicketID();
  const wxScopedCharBuffer k = Utf8(key);
  try {
    SetContainerStringArray(CLoginApp::GetInstance()->GetContainer(), TT_PRINTEROPTIONS, id, k, values);
  } catch (const container_exception&) {
    QLOG(1, "QorvikMediaSpecialSettingsAdapter::SaveSpecialSettingsStringArray: no server container, %s not written",
         k.data());
    return;
  }
  if (m_PendingList->IsKeyChanged(TT_PRINTEROPTIONS, id, k)) {
    // The pending replacement is the same array, so a later accept writes it again unchanged.
    SetStringArray(TT_PRINTEROPTIONS, id, k, values);
  }
}

// The EPL getters build a reader for the given id on each call and keep nothing between calls.
double QorvikMediaSpecialSettingsAdapter::GetEPLDoubleByKey(const wxString& key, int eplId) {
  return CEPLPropsReader(eplId).GetDoubleByKey(key);
}
wxString QorvikMediaSpecialSettingsAdapter::GetEPLStringByKey(const wxString& key, int eplId) {
  return CEPLPropsReader(eplId).GetStringByKey(key);
}
bool QorvikMediaSpecialSettingsAdapter::GetEPLDoubleArrayByKey(const wxString& key, int eplId,
                                                               std::vector<double>& out) {
  return CEPLPropsReader(eplId).GetDoubleArrayByKey(key, out);
}
bool QorvikMediaSpecialSettingsAdapter::GetEPLStringArrayByKey(const wxString& key, int eplId,
                                                               std::vector<wxString>& out) {
  return CEPLPropsReader(eplId).GetStringArrayByKey(key, out);
}

// Selectors 1 to 3 match those of GetEPLStringValue: 2 gives the print quality as a number here
// and its name there. Any other selector gives -1.
int QorvikMediaSpecialSettingsAdapter::GetEPLIntValue(int eplId, int selector) {
  CEPLPropsReader reader(eplId);
  switch (selector) {
    case 1: return reader.GetOutputColorMode();
    case 2: return reader.GetPrintQuality();
    case 3: return reader.GetHalftoneMode();
    default: return -1;
  }
}

// Selectors 4 and 5 exist only as text and have no counterpart in GetEPLIntValue. An unknown
// selector gives an empty string.
wxString QorvikMediaSpecialSettingsAdapter::GetEPLStringValue(int eplId, int selector) {
  CEPLPropsReader reader(eplId);
  switch (selector) {
    case 1: return reader.GetOutputColorModeName();
    case 2: return reader.GetPrintQualityName();
    case 3: return reader.GetHalftoneName();
    case 4: return reader.GetScreeningFile();
    case 5: return reader.GetQualityMode();
    default: return wxString();
  }
}

bool QorvikMediaSpecialSettingsAdapter::IsPortRequestSucceeded() {
  // Only the result 1 counts as success. The default 2 makes a port without a stored result count
  // as not succeeded.
  return GetIntValue(TT_PORT, GetPortStatusTicketID(), "Port/Status/RequestResult", 2) == 1;
}

void QorvikMediaSpecialSettingsAdapter::GetPortStatusStrings(const wxString& key, std::vector<wxString>& out) {
  // Old entries are dropped first, so a port without strings under this key leaves the vector
  // empty.
  out.clear();
  GetStringArray(TT_PORT, GetPortStatusTicketID(), Utf8(key), out);
}

// Stores the name as the port name of the preset's printer unless a physical printer already has
// it as its address. On a match it returns false and writes nothing.
bool QorvikMediaSpecialSettingsAdapter::SetPortNameIfAvailable(const wxString& name) {
  ClientContainer* container = nullptr;
  try {
    container = CLoginApp::GetInstance()->GetContainer();
  } catch (const container_exception&) {
    container = nullptr;  // no devices to compare with: every name is free
  }
  // The comparison is exact, so two names that differ only in case count as different.
  const std::string wanted(name.utf8_str().data());
  for (const PhysicalPrinterAddress& address : PhysicalPrinterAddressManager(container).GetPhysicalPrinters())
    if (address.GetAddress() == wanted) return false;
  SetStringValue(TT_OUTPUTDEVICE, DeviceId(), "Port/Name", name, -1);
  return true;
}

void QorvikMediaSpecialSettingsAdapter::GetVisualCorrectionFiles(wxArrayString& files) {
  CServerInfoAdapter().GetVisualLinearisations(files);
}
