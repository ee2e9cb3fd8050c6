/*
 * Works out which printer each device ticket leads to and finds the devices that share one. The
 * constructor asks the container for a macro resolver. GetDeviceAddress reads the port values of a
 * ticket, and MakeAddress turns them into an address, with ExpandMacros resolving path ports on
 * the way. The two queries at the end walk the container's device tickets through
 * GetDeviceAddress, so they work on expanded addresses.
 */
#include "HelperClass/PhysicalPrinterAddressManager.h"

#include <cstdint>
#include <utility>

#include "HelperClass/TicketReading.h"

namespace {

constexpr int kOutputDeviceType = 7;
constexpr int kJobType = 3;
// A free-standing ticket made by the ticket factory, such as a device read from a file.
constexpr int kFactoryTicketType = -2;

bool AddressableTicketType(int type) {
  return type == kOutputDeviceType || type == kJobType || type == kFactoryTicketType;
}

// The ticket must not be null here. GetDeviceAddress meets this by leaving early when
// GetTicketIdentity fails, which it does for a null ticket.
int GetTicketInt(const STICKET_ACCESS* ticket, const char* key, int defaultValue) {
  int32_t value = 0;
  if (!ticket->GetParameter || !ticket->GetParameter(ticket->handle, key, STICKET_TYPE_INT, &value, STICKET_INDEX_WHOLE))
    return defaultValue;
  return value;
}

// Every held device ticket, with its id.
template <class Visit>
void WalkDevices(const ClientContainer* container, Visit visit) {
  if (!container || !container->WalkTickets) return;
  // The callback captures nothing, so it can be passed as a plain function pointer, and the
  // visitor travels through the context argument. That pointer leads to a local parameter and is
  // good only while WalkDevices runs.
  container->WalkTickets(
      container->handle,
      [](void* ctx, int, int id, STICKET_ACCESS* ticket) {
        if (!ctx || !ticket) return false;
        (*static_cast<Visit*>(ctx))(id, ticket);
        return true;
      },
      &visit, kOutputDeviceType);
}

}  // namespace

PhysicalPrinterAddressManager::PhysicalPrinterAddressManager(ClientContainer* container) : m_container(container) {
  if (!m_container || !m_container->hasMacroResolver || !m_container->Operation) return;
  TicketMacroResolver* resolver = nullptr;
  if (m_container->Operation(m_container->handle, -1, -1, DRAVIX_OP_MACRO_RESOLVER, &resolver)) m_resolver = resolver;
}

void PhysicalPrinterAddressManager::ExpandMacros(int portType, std::string& text) const {
  if (!IsPathPortType(portType) || !m_resolver) return;
  std::string expanded;
  m_resolver->Expand(expanded, text, m_expandFlag);
  text = std::move(expanded);
}

PhysicalPrinterAddress PhysicalPrinterAddressManager::MakeAddress(const DevicePortInfo& info) const {
  int type = info.portType;
  std::string address;
  std::string host;
  if (type != 0) {
    if (IsPathPortType(type)) {
      address = info.outputFilePath;
      ExpandMacros(type, address);
      // Of the path types only this one also keeps the port name, as the host. For types that are
      // not paths the port name is the address itself.
      if (type == kHostPortType) host = info.portName;
    } else {
      address = info.portName;
    }
  }
  // A port without a usable address becomes type 0, for instance a path port whose text is empty
  // after expansion.
  if (address.empty()) type = 0;
  return PhysicalPrinterAddress(type, address, host);
}

PhysicalPrinterAddress PhysicalPrinterAddressManager::GetDeviceAddress(STICKET_ACCESS* deviceTicket) const {
  STICKET_OWNER_INFO identity{};
  if (!GetTicketIdentity(deviceTicket, identity) || !AddressableTicketType(identity.ticketType))
    return PhysicalPrinterAddress();
  DevicePortInfo info;
  info.outputFilePath = GetTicketStdString(deviceTicket, "Output/OutputFilePath", std::string());
  info.portName = GetTicketStdString(deviceTicket, "Port/Name", std::string());
  info.portType = GetTicketInt(deviceTicket, "Port/Type", 0);
  return MakeAddress(info);
}

std::set<int> PhysicalPrinterAddressManager::GetDevicesOnSamePrinter(const PhysicalPrinterAddress& address,
                                                                    int excludedDeviceId) const {
  std::set<int> ids;
  // Addresses read from tickets come back with their macros expanded, so the caller's address
  // needs the same treatment before the two can match.
  std::string expanded = address.GetAddress();
  ExpandMacros(address.GetPortType(), expanded);
  const PhysicalPrinterAddress reference(address.GetPortType(), expanded, address.GetHost());
  WalkDevices(m_container, [&](int id, STICKET_ACCESS* ticket) {
    if (id != excludedDeviceId && reference.IsSamePrinter(GetDeviceAddress(ticket))) ids.insert(id);
  });
  return ids;
}

std::set<PhysicalPrinterAddress> PhysicalPrinterAddressManager::GetPhysicalPrinters() const {
  std::set<PhysicalPrinterAddress> printers;
  WalkDevices(m_container, [&](int, STICKET_ACCESS* ticket) {
    PhysicalPrinterAddress device = GetDeviceAddress(ticket);
    // Ports without an address are left out, and the set keeps equivalent addresses once, so
    // devices sharing an address add one entry.
    if (!device.IsEmpty()) printers.insert(std::move(device));
  });
  return printers;
}
