#include "HelperClass/PhysicalPrinterAddress.h"

#include <cstdio>

namespace {

// Byte by byte, ASCII only: the key must not depend on the process locale.
std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Cuts a lower-cased URL down to its host; true when two or more steps applied, so that
// what is left is a host.
bool NormaliseUrl(std::string& text) {
  int steps = 0;
  const auto colon = text.find(':');
  if (colon != std::string::npos && text.compare(0, colon, "http") == 0) ++steps;
  const auto separator = text.find("://");
  if (separator != std::string::npos) {
    text.erase(0, separator + 3);
    ++steps;
  }
  const auto port = text.find(':');
  if (port != std::string::npos) {
    text.erase(port);
    ++steps;
  }
  return steps >= 2;
}

// Hosts count only when known: a URL that gave no host, or a host-and-port connection
// without a port name, must not match every other one.
bool SameHost(const std::string& a, const std::string& b) { return !a.empty() && a == b; }

// p is of the host-and-port type.
bool SameAsHostPort(const PhysicalPrinterAddress& p, const PhysicalPrinterAddress& q) {
  const int type = q.GetPortType();
  if (type == 2) return SameHost(p.GetHost(), q.GetAddress());
  if (type == kHostPortType) return p.GetAddress() == q.GetAddress() || SameHost(p.GetHost(), q.GetHost());
  if (type == kUrlPortType) return SameHost(p.GetHost(), q.GetHost());
  if (IsPathPortType(type)) return p.GetAddress() == q.GetAddress();
  return false;
}

// u is of the URL type.
bool SameAsUrl(const PhysicalPrinterAddress& u, const PhysicalPrinterAddress& q) {
  if (q.GetPortType() == 2) return SameHost(u.GetHost(), q.GetAddress());
  if (q.GetPortType() != kUrlPortType) return false;
  if (u.GetHost().empty() && q.GetHost().empty()) return u.GetKey() == q.GetKey();
  return SameHost(u.GetHost(), q.GetHost());
}

}  // namespace

PhysicalPrinterAddress::PhysicalPrinterAddress() : m_key("0000:") {}

PhysicalPrinterAddress::PhysicalPrinterAddress(int portType, const std::string& address, const std::string& host)
    : m_portType(portType), m_address(address), m_host(host) {
  BuildKey();
}

bool PhysicalPrinterAddress::IsEmpty() const { return m_portType == 0 && m_address.empty() && m_host.empty(); }

void PhysicalPrinterAddress::BuildKey() {
  std::string text = LowerAscii(m_address);
  if (m_portType == kHostPortType) text += ":" + LowerAscii(m_host);
  if (m_portType == kUrlPortType && NormaliseUrl(text)) m_host = text;
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%04X:", static_cast<unsigned>(m_portType));
  m_key = prefix + text;
}

bool PhysicalPrinterAddress::IsSamePrinter(const PhysicalPrinterAddress& other) const {
  if (m_portType == kHostPortType) return SameAsHostPort(*this, other);
  if (other.m_portType == kHostPortType) return SameAsHostPort(other, *this);
  if (m_portType == kUrlPortType) return SameAsUrl(*this, other);
  if (other.m_portType == kUrlPortType) return SameAsUrl(other, *this);
  if (IsPathPortType(m_portType)) return m_address == other.m_address;
  return m_key == other.m_key;
}
