/*
 * Walks the printer tickets to build lists of manufacturers and printers. Catalogue tickets hold
 * parallel arrays, which GetPrinters feeds into a Manufacturers list through its callback.
 * Single-printer tickets are read one value at a time by ValidateDevice and GetManufacturers.
 * Those two first gather names in a map, which drops duplicates and sorts, and then append to the
 * caller's vectors without clearing them.
 */
#include "Adapter/DeviceAdapter.h"

#include <map>

#include <Quillet/Quillet.h>

#include "Adapter/DeviceList.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "AdapterKeys.h"

namespace {

const char kManufacturerId[] = "Output/Prn/Info/Manufacturer/ManufacturerID";
const char kManufacturerName[] = "Output/Prn/Info/Manufacturer/ManufacturerName";
const char kPrinterId[] = "Output/Prn/Info/Manufacturer/PrnID";
const char kPrinterType[] = "Output/Prn/Info/Manufacturer/PrnType";

// Ids up to this one are catalogues of models; above it each ticket is one printer.
constexpr int kLastCatalogueId = 100;
constexpr int kUnlistedPrinterId = 9021;

// A null ticket, a failed read and a stored 0 all come back as 0.
int IntOf(const STICKET_ACCESS* ticket, const char* key) {
  int32_t value = 0;
  if (!ticket || !ticket->GetParameter(ticket->handle, key, STICKET_TYPE_INT, &value, -1)) return 0;
  return value;
}

wxString TextOf(const STICKET_ACCESS* ticket, const char* key) {
  wxString text;
  if (!ticket || !GetTicketString(ticket, key, text, -1)) return wxString();
  return text;
}

// Walks the single-printer tickets with visit(ticket).
template <class Visit>
void WalkSinglePrinters(ParentBasePropertyAdapter& adapter, Visit visit) {
  // The lambda captures nothing so that it can serve as a plain callback; the visitor travels
  // through the context pointer instead. That pointer refers to a local, so it is valid only until
  // this function returns.
  adapter.WalkTickets(
      [](void* context, int, int id, STICKET_ACCESS* ticket) {
        // Id 100 is skipped and 101 is visited. Returning true in both cases keeps the walk going.
        if (id > kLastCatalogueId) (*static_cast<Visit*>(context))(ticket);
        return true;
      },
      &visit, TT_PRINTER);
}

}  // namespace

void CDeviceAdapter::GetPrinters(Manufacturers* list) { WalkTickets(&CDeviceAdapter::DeviceCallBack2, list, TT_PRINTER); }

// Single-printer tickets are passed over rather than ending the walk: the container's order
// need not put the catalogues first.
bool CDeviceAdapter::DeviceCallBack2(void* context, int, int ticketId, STICKET_ACCESS* ticket) {
  auto* list = static_cast<Manufacturers*>(context);
  // Without a list there is nothing to fill, so the walk stops at once.
  if (!list) return false;
  if (ticketId > kLastCatalogueId || !ticket) return true;
  std::vector<int32_t> manufacturerIds, printerIds, printerTypes;
  std::vector<wxString> manufacturerNames, printerNames;
  GetTicketIntArray(ticket, kManufacturerId, manufacturerIds);
  GetTicketIntArray(ticket, kPrinterId, printerIds);
  GetTicketStringArray(ticket, kManufacturerName, manufacturerNames);
  GetTicketStringArray(ticket, kPrinterName, printerNames);
  GetTicketIntArray(ticket, kPrinterType, printerTypes);
  const size_t n = manufacturerIds.size();
  // The five arrays are joined by index. A catalogue with, say, three ids but two names is skipped
  // as a whole, and the walk goes on to the next ticket.
  if (n == 0 || printerIds.size() != n || manufacturerNames.size() != n || printerNames.size() != n ||
      printerTypes.size() != n)
    return true;
  for (size_t i = 0; i < n; ++i) {
    // The manufacturer has to go in first, because AppendPrinter drops a printer whose
    // manufacturer is not yet known. Repeating a manufacturer for each of its printers is
    // harmless, as known names are ignored.
    list->AppendManufacturer(manufacturerIds[i], manufacturerNames[i]);
    list->AppendPrinter(manufacturerNames[i], printerIds[i], printerNames[i]);
  }
  return true;
}

void CDeviceAdapter::ValidateDevice(const int& manufacturerId, std::vector<int>& printerIds,
                                    std::vector<wxString>& printerNames) {
  std::map<wxString, int> byName;
  WalkSinglePrinters(*this, [&](const STICKET_ACCESS* ticket) {
    // IntOf gives 0 for an unreadable id, so a manufacturerId of 0 also selects tickets without
    // one.
    if (IntOf(ticket, kManufacturerId) != manufacturerId) return;
    const wxString name = TextOf(ticket, kPrinterName);
    // The first ticket with a name supplies its id; later tickets of the same name change nothing.
    if (!byName.count(name)) byName.emplace(name, IntOf(ticket, kPrinterId));
  });
  for (const auto& [name, id] : byName) {
    if (id == kUnlistedPrinterId) continue;
    QLOG(6, "CDeviceAdapter::ValidateDevice(): validated device and device ID is %d", id);
    // Name and id are pushed together so that equal indexes in the two vectors describe one
    // printer.
    printerNames.push_back(name);
    printerIds.push_back(id);
  }
}

void CDeviceAdapter::GetManufacturers(std::vector<int>& manufacturerIds, std::vector<wxString>& manufacturerNames) {
  std::map<wxString, int> byName;
  WalkSinglePrinters(*this, [&](const STICKET_ACCESS* ticket) {
    const wxString name = TextOf(ticket, kManufacturerName);
    if (!byName.count(name)) byName.emplace(name, IntOf(ticket, kManufacturerId));
  });
  // Output follows the map's name order, not the order of the tickets.
  for (const auto& [name, id] : byName) {
    manufacturerIds.push_back(id);
    manufacturerNames.push_back(name);
  }
}
