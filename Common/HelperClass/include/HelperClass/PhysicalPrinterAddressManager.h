#pragma once
// Finds the output devices of the server that drive one physical printer, and the distinct
// physical printers, by walking the session's device tickets. Made per use on the calling
// thread; it holds no shared state.
#include <set>
#include <string>

#include <dravix/DravixInterface.h>
#include <settara/SticketTypes.h>

#include "HelperClass/PhysicalPrinterAddress.h"

// The connection as one device ticket states it.
struct DevicePortInfo {
  int portType = 0;
  std::string portName;
  std::string outputFilePath;
};

class PhysicalPrinterAddressManager {
 public:
  // The container is not owned and may be null (every answer is then empty).
  explicit PhysicalPrinterAddressManager(ClientContainer* container);
  virtual ~PhysicalPrinterAddressManager() = default;
  PhysicalPrinterAddressManager(const PhysicalPrinterAddressManager&) = delete;
  PhysicalPrinterAddressManager& operator=(const PhysicalPrinterAddressManager&) = delete;

  // Expands the server's path macros of a path type's text; other types stay as they are.
  void ExpandMacros(int portType, std::string& text) const;
  PhysicalPrinterAddress MakeAddress(const DevicePortInfo& info) const;
  // Empty for anything but a device, job or type -2 ticket.
  PhysicalPrinterAddress GetDeviceAddress(STICKET_ACCESS* deviceTicket) const;
  // Ascending device ids; excludedDeviceId -1 leaves none out.
  std::set<int> GetDevicesOnSamePrinter(const PhysicalPrinterAddress& address, int excludedDeviceId) const;
  // One address per key, that of the first device walked.
  std::set<PhysicalPrinterAddress> GetPhysicalPrinters() const;

 private:
  ClientContainer* m_container = nullptr;
  const TicketMacroResolver* m_resolver = nullptr;
  bool m_expandFlag = true;
};
