#pragma once
// The printer models the server's catalogue offers, grouped by manufacturer name (ordered by
// plain text comparison). Filled through CDeviceAdapter::GetPrinters.
#include <map>
#include <memory>
#include <vector>

#include <wx/string.h>

class Manufacturers {
 public:
  class manufacturer {
   public:
    struct printer {
      int id;
      wxString name;
    };
    manufacturer(const wxString& name, int id) : m_name(name), m_id(id) {}
    virtual ~manufacturer() = default;
    const wxString& GetName() const { return m_name; }
    int GetId() const { return m_id; }
    const std::vector<printer>& GetPrinterEntries() const { return m_printers; }
    void Append(int printerId, const wxString& printerName) { m_printers.push_back({printerId, printerName}); }

   private:
    const wxString m_name;
    const int m_id;
    std::vector<printer> m_printers;
  };

  Manufacturers() = default;
  virtual ~Manufacturers() = default;
  Manufacturers(const Manufacturers&) = delete;
  Manufacturers& operator=(const Manufacturers&) = delete;

  // An empty name, or one already listed, is ignored: the first id stays.
  void AppendManufacturer(int id, const wxString& name);
  // Ignored for empty names, an unknown manufacturer and the printer ids 9021 and 9030.
  void AppendPrinter(const wxString& manufacturerName, int printerId, const wxString& printerName);
  void Clear();
  void GetIdNameMap(std::map<wxString, int>& out) const;
  // Appends the manufacturer's printers sorted by name; nothing for an unknown name.
  void GetPrinters(const wxString& manufacturerName, std::vector<int>& printerIds,
                   std::vector<wxString>& printerNames) const;
  // The first manufacturer (in name order) listing the printer; an empty name and -1 when none.
  void FindPrinter(int printerId, wxString& manufacturerName, int& manufacturerId) const;

 private:
  std::map<wxString, std::unique_ptr<manufacturer>> m_manufacturers;
};
