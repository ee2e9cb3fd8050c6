#pragma once
// The printer tickets (TT_PRINTER) of the server: those with ids 1 to 100 are catalogues listing
// printer models in parallel lists, those above 100 each describe one printer. Never attached:
// every operation walks the printer tickets of the server container.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class Manufacturers;

class CDeviceAdapter : public BasePropertyAdapter {
 public:
  CDeviceAdapter() = default;
  ~CDeviceAdapter() override = default;

  // The catalogues' models grouped by manufacturer.
  void GetPrinters(Manufacturers* list);
  // The walk callback of GetPrinters; the context is the Manufacturers list.
  static bool DeviceCallBack2(void* context, int ticketType, int ticketId, STICKET_ACCESS* ticket);
  // The single printers of one manufacturer in name order, each name once (the first walked).
  void ValidateDevice(const int& manufacturerId, std::vector<int>& printerIds, std::vector<wxString>& printerNames);
  // The manufacturers of the single printers in name order.
  void GetManufacturers(std::vector<int>& manufacturerIds, std::vector<wxString>& manufacturerNames);
};
