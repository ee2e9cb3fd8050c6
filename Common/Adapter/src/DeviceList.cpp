/*
 * Holds manufacturers by name, each with its own printers, and answers lookups by name or printer
 * id. Manufacturers have to be appended before their printers, since a printer is attached only to
 * an entry that already exists. GetPrinters and GetIdNameMap add to what the caller passes in,
 * whereas FindPrinter resets its outputs first.
 */
#include "Adapter/DeviceList.h"

#include <algorithm>

#include <Quillet/Quillet.h>

namespace {

// Models the catalogue lists but no device can be made of.
bool IsHiddenModel(int printerId) { return printerId == 9021 || printerId == 9030; }

}  // namespace

void Manufacturers::AppendManufacturer(int id, const wxString& name) {
  // The first id given for a name stays: appending "A" with 1 and then with 2 leaves 1.
  if (name.empty() || m_manufacturers.count(name)) return;
  m_manufacturers.emplace(name, std::make_unique<manufacturer>(name, id));
  QLOG(6, "Manufacturers::AppendManufacturer(): Appended manufacturer %s with ID %d", name.utf8_string().c_str(), id);
}

void Manufacturers::AppendPrinter(const wxString& manufacturerName, int printerId, const wxString& printerName) {
  if (manufacturerName.empty() || printerName.empty() || IsHiddenModel(printerId)) return;
  const auto it = m_manufacturers.find(manufacturerName);
  // A printer of an unknown manufacturer is dropped silently; no entry is created for it.
  if (it != m_manufacturers.end()) it->second->Append(printerId, printerName);
}

void Manufacturers::Clear() { m_manufacturers.clear(); }

void Manufacturers::GetIdNameMap(std::map<wxString, int>& out) const {
  // Names already present in out keep their value, because emplace does not overwrite.
  for (const auto& [name, entry] : m_manufacturers) out.emplace(name, entry->GetId());
}

void Manufacturers::GetPrinters(const wxString& manufacturerName, std::vector<int>& printerIds,
                                std::vector<wxString>& printerNames) const {
  if (manufacturerName.empty()) return;
  const auto it = m_manufacturers.find(manufacturerName);
  if (it == m_manufacturers.end()) return;
  // Sorting works on a copy, so the stored order is unchanged. The stable sort keeps printers of
  // equal name in that stored order.
  std::vector<manufacturer::printer> sorted = it->second->GetPrinterEntries();
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const auto& p : sorted) {
    printerIds.push_back(p.id);
    printerNames.push_back(p.name);
  }
}

void Manufacturers::FindPrinter(int printerId, wxString& manufacturerName, int& manufacturerId) const {
  // Resetting first means an unknown printer id leaves an empty name and -1.
  manufacturerName.clear();
  manufacturerId = -1;
  for (const auto& [name, entry] : m_manufacturers)
    for (const auto& p : entry->GetPrinterEntries())
      if (p.id == printerId) {
        manufacturerName = name;
        manufacturerId = entry->GetId();
        return;
      }
}
