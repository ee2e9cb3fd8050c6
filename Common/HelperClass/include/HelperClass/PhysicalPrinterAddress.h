#pragma once
// What a device's connection says about the physical printer it drives, reduced to one
// comparable value: port type, address text, host and a normalised key.
#include <string>

// Port types whose address is an output path.
constexpr int kPathPortTypeMask = 0xDC0;
// The host-and-port connection: a path type that also keeps its port name as host.
constexpr int kHostPortType = 128;
// The URL connection.
constexpr int kUrlPortType = 512;

inline bool IsPathPortType(int portType) { return (portType & kPathPortTypeMask) != 0; }

class PhysicalPrinterAddress {
 public:
  // Type 0, no address or host, key "0000:".
  PhysicalPrinterAddress();
  // A type-512 address that normalises to a host takes that host.
  PhysicalPrinterAddress(int portType, const std::string& address, const std::string& host);
  virtual ~PhysicalPrinterAddress() = default;
  PhysicalPrinterAddress(const PhysicalPrinterAddress&) = default;
  PhysicalPrinterAddress& operator=(const PhysicalPrinterAddress&) = default;
  PhysicalPrinterAddress(PhysicalPrinterAddress&&) = default;
  PhysicalPrinterAddress& operator=(PhysicalPrinterAddress&&) = default;

  int GetPortType() const { return m_portType; }
  const std::string& GetAddress() const { return m_address; }
  const std::string& GetHost() const { return m_host; }
  const std::string& GetKey() const { return m_key; }

  bool IsEmpty() const;
  // The first matching rule decides, looked at from this address's type first.
  bool IsSamePrinter(const PhysicalPrinterAddress& other) const;
  // By key, byte-wise.
  bool operator<(const PhysicalPrinterAddress& other) const { return m_key < other.m_key; }

 private:
  void BuildKey();

  int m_portType = 0;
  std::string m_address;
  std::string m_host;
  std::string m_key;
};
