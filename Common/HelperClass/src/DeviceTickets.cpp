/*
 * Opens the tickets that belong to a printer or device through the shared link, and passes two
 * other events on. LoadDeviceTickets is the main path: it finds the device's parent printer, opens
 * the tickets of that printer, its children and its paper profiles, and then those of the device's
 * own children and special settings. The two helpers it calls open a ticket before they read its
 * id array.
 */
#include "HelperClass/DeviceTickets.h"

#include <vector>

#include <Adapter/DravixLink.h>
#include <Adapter/PropertyAdapter.h>
#include <Adapter/TicketTypes.h>
#include <Login/LoginApp.h>

namespace {

constexpr int kLastPrinterTicket = 100;

std::vector<int> ReadIds(int type, int id, const char* key) {
  std::vector<int> ids;
  // A read that does not return 1 counts as no ids, so callers loop over nothing instead of a
  // partial list.
  if (CDravixLink::GetInstance()->GetIntArray(type, id, key, ids) != 1) ids.clear();
  return ids;
}

// Holds notifications back while a device's tickets are opened, and lets them through again
// however the opening ends.
class NotificationPause {
 public:
  NotificationPause() { CLoginApp::GetInstance()->SetAcceptNotification(false); }
  // Sets true, not the earlier value, so pauses must not be nested.
  ~NotificationPause() { CLoginApp::GetInstance()->SetAcceptNotification(true); }
  NotificationPause(const NotificationPause&) = delete;
  NotificationPause& operator=(const NotificationPause&) = delete;
};

}  // namespace

void OpenPrinterFamilyTickets(int parentPrinterId) {
  CDravixLink* link = CDravixLink::GetInstance();
  link->OpenTicket(TT_PRINTER, parentPrinterId);
  for (const int child : ReadIds(TT_PRINTER, parentPrinterId, "Output/Prn/Info/Child/IDs"))
    link->OpenTicket(TT_PRINTER, child);
  link->OpenTicket(TT_CUSTOMPAPER, parentPrinterId);
}

void OpenPaperProfileTickets(int printerId) {
  CDravixLink* link = CDravixLink::GetInstance();
  link->OpenTicket(TT_PAPERPROFILES, printerId);
  for (const int profile : ReadIds(TT_PAPERPROFILES, printerId, "Paper/Profiles/Id"))
    if (profile >= 0) link->OpenTicket(TT_LINEARIZATION, profile);
}

void LoadDeviceTickets(int deviceId) {
  // Declared first so that it outlives each OpenTicket call below, also when one throws.
  const NotificationPause pause;
  CDravixLink* link = CDravixLink::GetInstance();
  link->OpenTicket(TT_PRINTER, 0);
  const int parent = link->GetIntValue(TT_OUTPUTDEVICE, deviceId, "Output/Prn/Info/Parent/ID", -1);
  OpenPrinterFamilyTickets(parent);
  OpenPaperProfileTickets(parent);
  for (const int child : ReadIds(TT_OUTPUTDEVICE, deviceId, "Output/Prn/Info/Child/IDs"))
    link->OpenTicket(TT_PRINTERINFO, child);
  link->OpenTicket(TT_PRINTEROPTIONS,
                   link->GetIntValue(TT_OUTPUTDEVICE, deviceId, "Output/Prn/SpecialSettings/ID", -1));
}

int OpenPrinterTickets() {
  CDravixLink* link = CDravixLink::GetInstance();
  int result = 0;
  // Ends at the first -1 and returns it; otherwise the result for ticket 100 is returned.
  for (int id = 1; id <= kLastPrinterTicket; ++id) {
    result = link->OpenTicket(TT_PRINTER, id);
    if (result == -1) break;
  }
  return result;
}

void AcceptAllPendingChanges() {
  BasePropertyAdapter adapter;
  adapter.SetTicket(TT_JOB, -1);
  adapter.AcceptChanges();
}

void ReportConnectionLost(const std::string& serverAddress) {
  CLoginApp::GetInstance()->OnConnectionLost(serverAddress);
}
