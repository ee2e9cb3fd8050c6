// The printer catalogue for adding devices: models grouped by manufacturer, the printers of one
// manufacturer and the manufacturer list, through the model against the seeded server.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Adapter/DeviceAdapter.h"
#include "Adapter/DeviceList.h"
#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"

namespace {

// Seeds printer tickets in two shapes and checks what the model and the device adapter make of
// them. SetCatalogue writes parallel lists for many printers into one ticket, SetSinglePrinter
// writes one printer as plain values. The tests seed first, then start the model, then read. The
// ticket id matters as much as the content: up to 100 a ticket counts as a catalogue, above that
// as a single printer.
class ModelCatalogue : public ServerFamiliesFixture {
 protected:
  struct Model {
    int manufacturerId;
    std::string manufacturer;
    int printerId;
    std::string printer;
  };
  // A catalogue ticket listing the models; extraTypes lengthens or shortens the type list.
  void SetCatalogue(int id, const std::vector<Model>& models, int extraTypes = 0) {
    // Each model adds one element to each list, so one index describes the same printer in all
    // five.
    std::vector<int> mids, pids, types;
    std::vector<std::string> mnames, pnames;
    for (const auto& m : models) {
      mids.push_back(m.manufacturerId);
      mnames.push_back(m.manufacturer);
      pids.push_back(m.printerId);
      pnames.push_back(m.printer);
      types.push_back(1);
    }
    // The sum is taken in int so that a negative extraTypes works: two models and -1 leave one
    // type for two printers. The sum must not fall below zero, since the cast to size_t would turn
    // it into a huge length.
    types.resize(static_cast<size_t>(static_cast<int>(types.size()) + extraTypes), 1);
    SetNumbers(TT_PRINTER, id, "Output/Prn/Info/Manufacturer/ManufacturerID", mids);
    SetTexts(TT_PRINTER, id, "Output/Prn/Info/Manufacturer/ManufacturerName", mnames);
    SetNumbers(TT_PRINTER, id, "Output/Prn/Info/Manufacturer/PrnID", pids);
    SetTexts(TT_PRINTER, id, "Output/Prn/Info/Manufacturer/PrnName", pnames);
    SetNumbers(TT_PRINTER, id, "Output/Prn/Info/Manufacturer/PrnType", types);
  }
  void SetSinglePrinter(int id, int manufacturerId, const std::string& manufacturer, int printerId,
                        const std::string& printer) {
    SetInt(TT_PRINTER, id, "Output/Prn/Info/Manufacturer/ManufacturerID", manufacturerId);
    SetText(TT_PRINTER, id, "Output/Prn/Info/Manufacturer/ManufacturerName", manufacturer);
    SetInt(TT_PRINTER, id, "Output/Prn/Info/Manufacturer/PrnID", printerId);
    SetText(TT_PRINTER, id, "Output/Prn/Info/Manufacturer/PrnName", printer);
  }
};

TEST_F(ModelCatalogue, CataloguesGroupModelsByManufacturerName) {
  SetCatalogue(30, {{11, "Vendo", 501, "zeta"}, {12, "Alpha", 9021, "Hidden"}, {11, "Vendo", 502, "Beta"}});
  // The same manufacturer under another id: the first id walked stays, the models join it.
  SetCatalogue(31, {{13, "Vendo", 9030, "Hidden too"}, {13, "Vendo", 503, "alpha"}});
  SetCatalogue(32, {{14, "Short", 601, "a"}, {14, "Short", 602, "b"}}, -1);
  SetCatalogue(150, {{15, "High", 701, "h"}});
  StartModel();

  Manufacturers list;
  m_Model->GetPrinters(&list);
  std::map<wxString, int> ids;
  list.GetIdNameMap(ids);
  EXPECT_EQ(ids, (std::map<wxString, int>{{"Alpha", 12}, {"Vendo", 11}}))
      << "a short type list adds nothing, a ticket above 100 is no catalogue";

  // Ids and names stay paired while sorting goes by character code, so the capital in "Beta" puts
  // 502 ahead of "alpha" (503) and "zeta" (501).
  std::vector<int> printerIds;
  std::vector<wxString> names;
  list.GetPrinters("Vendo", printerIds, names);
  EXPECT_EQ(Utf8(names), (std::vector<std::string>{"Beta", "alpha", "zeta"})) << "plain text order, 9030 left out";
  EXPECT_EQ(printerIds, (std::vector<int>{502, 503, 501}));
  // The vectors still hold Vendo's three printers. An unchanged size shows that nothing was added
  // and also that the call does not empty them.
  list.GetPrinters("Alpha", printerIds, names);
  EXPECT_EQ(printerIds.size(), 3u) << "9021 is never listed";
  list.GetPrinters("Nobody", printerIds, names);
  EXPECT_EQ(printerIds.size(), 3u);

  wxString manufacturer;
  int manufacturerId = 0;
  list.FindPrinter(503, manufacturer, manufacturerId);
  EXPECT_EQ(manufacturer, "Vendo");
  EXPECT_EQ(manufacturerId, 11);
  // An unknown printer overwrites both outputs, which still hold "Vendo" and 11 from the call
  // before.
  list.FindPrinter(4711, manufacturer, manufacturerId);
  EXPECT_EQ(manufacturer, "");
  EXPECT_EQ(manufacturerId, -1);

  list.Clear();
  ids.clear();
  list.GetIdNameMap(ids);
  EXPECT_TRUE(ids.empty());
}

// The walk goes on past a single-printer ticket, whatever order the container walks in.
TEST_F(ModelCatalogue, TheCatalogueCallbackPassesOverSinglePrinterTickets) {
  SetCatalogue(150, {{15, "High", 701, "h"}});
  StartModel();
  Manufacturers list;
  bool answer = false;
  std::pair<Manufacturers*, bool*> walk{&list, &answer};
  // The callback captures nothing; the list and the flag travel through the context pointer, so
  // the cast inside must name exactly the type of walk.
  CDeviceAdapter().WalkTickets(
      [](void* context, int type, int id, STICKET_ACCESS* ticket) {
        auto* walk = static_cast<std::pair<Manufacturers*, bool*>*>(context);
        // Just ticket 150 is passed on, so other tickets cannot fill the list. The flag starts
        // false, which makes the check below also prove that the walk reached 150.
        if (id == 150) *walk->second = CDeviceAdapter::DeviceCallBack2(walk->first, type, id, ticket);
        return true;
      },
      &walk, TT_PRINTER);
  EXPECT_TRUE(answer);
  std::map<wxString, int> ids;
  list.GetIdNameMap(ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_FALSE(CDeviceAdapter::DeviceCallBack2(nullptr, TT_PRINTER, 5, nullptr)) << "no list, no walk";
}

TEST_F(ModelCatalogue, SinglePrintersOfOneManufacturerAndTheManufacturerList) {
  // Tickets 101 and 103 share a printer name, so 4409 must vanish behind 4401. Ticket 40 carries
  // manufacturer 11 too, but its id marks it as a catalogue.
  SetSinglePrinter(101, 11, "Vendo", 4401, "Roll printer 44");
  SetSinglePrinter(102, 11, "Vendo", 4402, "Sheet printer A2");
  SetSinglePrinter(103, 11, "Vendo", 4409, "Roll printer 44");
  SetSinglePrinter(104, 11, "Vendo", 9021, "Hidden");
  SetSinglePrinter(105, 11, "Vendo", 9030, "Kept");
  SetSinglePrinter(106, 12, "Alpha", 801, "Other");
  SetSinglePrinter(40, 11, "Lowly", 1, "A catalogue entry");
  StartModel();

  // The entries set beforehand must survive in front: the call appends, and sorts what it adds.
  std::vector<int> printerIds{7};
  std::vector<wxString> names{"before"};
  m_Model->GetDeviceValidation(11, printerIds, names);
  EXPECT_EQ(Utf8(names), (std::vector<std::string>{"before", "Kept", "Roll printer 44", "Sheet printer A2"}));
  EXPECT_EQ(printerIds, (std::vector<int>{7, 9030, 4401, 4402})) << "a name once, with the first id walked";
  EXPECT_TRUE(m_Log.Has("CDeviceAdapter::ValidateDevice(): validated device and device ID is 9030", 6));

  std::vector<int> manufacturerIds;
  std::vector<wxString> manufacturers;
  // Sorting goes by name here, not by id, which is why 12 comes before 11.
  m_Model->GetManufacturerList(manufacturerIds, manufacturers);
  EXPECT_EQ(Utf8(manufacturers), (std::vector<std::string>{"Alpha", "Vendo"})) << "tickets up to 100 are catalogues";
  EXPECT_EQ(manufacturerIds, (std::vector<int>{12, 11}));
}

}  // namespace
