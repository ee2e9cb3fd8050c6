// Output devices, printers and the name-to-value maps against the simulated server's tickets.
#include <tuple>

#include "Adapter/DravixLink.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/TicketTypes.h"
#include "MediaFixture.h"

namespace {

using Strings = std::vector<std::string>;

using Kind = dravix::SimRecord::Kind;
// Device 3 names printer 8 as its parent in SeedDevice. Device 4 (kDevice + 1) serves below as a
// second, separate ticket.
constexpr int kDevice = 3;
constexpr int kPrinter = 8;

// The tests here seed tickets first, then log in, then build adapters. Values set through the
// fixture are the server's state, while values set through an adapter are the client's changes.
class Devices : public MediaFixture {
 protected:
  // Manufacturer 19 is put on the printer's ticket and not on the device's, so a device can answer
  // manufacturer questions only by following its parent id to printer 8. The device gets UniqueID
  // but no UniqueIDModifiable, which lets a test add the second key itself.
  void SeedDevice() {
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Parent/ID", kPrinter);
    SetText(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Manufacturer/PrnName", "Hall printer");
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/SpecialSettings/ID", 12);
    SetInt(TT_OUTPUTDEVICE, kDevice, "Port/Type", 2);
    SetText(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Config/UniqueID", "fixed-id");
    SetNumbers<int>(TT_OUTPUTDEVICE, kDevice, "Output/Prn/ConnectedUser/ID", {5, 42});
    SetInt(TT_PRINTER, kPrinter, "Output/Prn/Info/Manufacturer/ManufacturerID", 19);
  }
  // Counts the writes recorded for device 3 alone. Callers compare it with an earlier count, so
  // writes made before that point do not matter.
  size_t DeviceWrites() {
    size_t n = 0;
    for (const auto& r : m_Sim.Records(Kind::Write))
      if (r.type == TT_OUTPUTDEVICE && r.id == kDevice) ++n;
    return n;
  }
  // A fresh adapter can answer because pending changes are not held by the adapter that made them;
  // they live in the shared update list.
  bool Pending() { return BasePropertyAdapter().HasChanges(TT_OUTPUTDEVICE, kDevice); }
};

TEST_F(Devices, ReadsTheDeviceAndItsPrinter) {
  SeedDevice();
  LogIn();
  COutputDeviceAdapter device(kDevice);
  EXPECT_EQ(device.GetPrinterName(), "Hall printer");
  EXPECT_EQ(device.GetParentPrinterId(), kPrinter);
  EXPECT_EQ(device.GetSpecialSettingsId(), 12);
  EXPECT_EQ(device.GetPortType(), 2);
  // Resolved in two steps: device 3 gives parent 8, and printer 8 gives manufacturer 19.
  EXPECT_TRUE(device.IsParentManufacturerId19());
  EXPECT_FALSE(device.IsParentManufacturerId10());
  // 42 is the second entry of {5, 42}, so the whole list has to be searched. 4 must match as a
  // number and not as the leading digit of 42.
  EXPECT_TRUE(device.IsUserConnected(42));
  EXPECT_FALSE(device.IsUserConnected(4));

  // No ticket exists for device 99, so each getter shows its default. The port type's is -1,
  // unlike the ids, which fall back to 0.
  COutputDeviceAdapter missing(99);
  EXPECT_EQ(missing.GetPortType(), -1);
  EXPECT_EQ(missing.GetParentPrinterId(), 0);
  EXPECT_EQ(missing.GetParentManufacturerId(), 0);
  EXPECT_EQ(missing.GetUniqueId(), "");
}

TEST_F(Devices, PrinterTypesWithoutSeparationChoice) {
  // The accepted types are separate values and not a range: 6 lies between 5 and 8 yet is refused,
  // and 16 sits just above the accepted 15.
  const std::tuple<int, bool> cases[] = {{5, true}, {8, true}, {15, true}, {0, false}, {6, false}, {16, false}};
  // Case i gets its own pair of tickets, device 20 + i with parent printer 30 + i. For i = 2 that
  // is device 22 and printer 32, whose type is 15.
  for (int i = 0; i < 6; ++i) {
    SetInt(TT_OUTPUTDEVICE, 20 + i, "Output/Prn/Info/Parent/ID", 30 + i);
    SetInt(TT_PRINTER, 30 + i, "Output/Prn/Info/Manufacturer/PrnType", std::get<0>(cases[i]));
  }
  LogIn();
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(COutputDeviceAdapter(20 + i).IsPrinterTypeWithoutSeparationChoice(), std::get<1>(cases[i]))
        << std::get<0>(cases[i]);
}

TEST_F(Devices, UniqueIdPrefersTheModifiableKeyEvenEmpty) {
  SeedDevice();
  // Device 4 holds both keys on the server, so its result shows which one wins when neither is
  // pending.
  SetText(TT_OUTPUTDEVICE, kDevice + 1, "Output/Prn/Config/UniqueID", "fixed-id");
  SetText(TT_OUTPUTDEVICE, kDevice + 1, "Output/Prn/Config/UniqueIDModifiable", "");
  LogIn();
  COutputDeviceAdapter device(kDevice);
  EXPECT_EQ(device.GetUniqueId(), "fixed-id");
  // Nothing is saved here. The modifiable key exists just as a pending change, and GetUniqueId has
  // to look there before it settles for the fixed id.
  device.SetUniqueIdModifiable("mine");
  EXPECT_EQ(device.GetUniqueId(), "mine") << "a pending key counts";
  EXPECT_EQ(COutputDeviceAdapter(kDevice + 1).GetUniqueId(), "");
}

TEST_F(Devices, SettersStayPendingSavesGoToTheServer) {
  SeedDevice();
  LogIn();
  COutputDeviceAdapter device(kDevice);
  device.SetPrinterName("Renamed");
  device.SetDescription("Second floor");
  EXPECT_EQ(device.GetPrinterName(), "Renamed");
  // The adapter already reads "Renamed" while the server keeps the old name, which is the
  // difference between a Set and a Save method.
  EXPECT_EQ(ServerTexts(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Manufacturer/PrnName"), Strings{"Hall printer"});
  // The description was not seeded, so an empty list means that the key has not reached the
  // server.
  EXPECT_TRUE(ServerTexts(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Config/Description").empty());
  EXPECT_TRUE(Pending());
  // Drops the two pending edits, so that the last check of this test speaks about the two calls
  // that follow and not about leftovers from the setters.
  device.DiscardAllChanges();

  // Both calls reach the server without a separate commit, and they leave nothing pending behind.
  device.SaveDeviceName("Saved name");
  device.SetConfigUpdated();
  EXPECT_EQ(ServerTexts(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Manufacturer/PrnName"), Strings{"Saved name"});
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Config/Updated"), std::vector<double>{1});
  EXPECT_FALSE(Pending());
}

// Who a device serves is an administrator's to change.
TEST_F(Devices, ConnectingUsersMergesOnlyChanges) {
  SeedDevice();
  LogIn(gatekin::test::kAdmin, gatekin::test::kAdminPassword);
  COutputDeviceAdapter device(kDevice);
  // Taken after the login, so the difference measured below comes from the SetUserConnected calls
  // alone.
  const size_t before = DeviceWrites();
  // Starting from {5, 42}, the first call appends 7. The second finds 7 already there and the
  // third finds no 9 to remove, so neither of them writes.
  device.SetUserConnected(7, true);
  device.SetUserConnected(7, true);
  device.SetUserConnected(9, false);
  EXPECT_EQ(DeviceWrites(), before + 1) << "connect twice, remove absent: one merge";
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, kDevice, "Output/Prn/ConnectedUser/ID"), (std::vector<double>{5, 42, 7}));
  // Removing 42 from the middle of {5, 42, 7} closes the gap and keeps the order of the rest.
  device.SetUserConnected(42, false);
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, kDevice, "Output/Prn/ConnectedUser/ID"), (std::vector<double>{5, 7}));
  EXPECT_FALSE(Pending());
}

// A name-to-value map is built from two arrays of one ticket, pairing the name and the value that
// stand at the same index.
class NameValueMaps : public MediaFixture {
 protected:
  static constexpr int kCutter = 4;
  static constexpr const char* kNames = "Cutter/Info/Model/Name";
  static constexpr const char* kValues = "Cutter/Info/CutMarkID";
};

TEST_F(NameValueMaps, ServerMapStopsAtTheFirstGapAndKeepsOneEntryPerName) {
  // Index by index this gives Blade 1, Laser 2, Blade 3, and then Plotter without a value. The
  // later Blade replaces the earlier one, and the missing fourth value ends the walk, so Plotter
  // is left out.
  SetTexts(TT_CUTTERTYPE, kCutter, kNames, {"Blade", "Laser", "Blade", "Plotter"});
  SetNumbers<double>(TT_CUTTERTYPE, kCutter, kValues, {1, 2, 3});
  LogIn();
  // The old entry must be gone afterwards: the call replaces the map's content and does not add to
  // it.
  NameValueMap map{{"stale", 9}};
  // Zero means success here. The update list's method of the same name uses 0 for "not answered"
  // and 1 for "answered", so the two results must not be tested alike.
  EXPECT_EQ(CDravixLink::GetInstance()->GetNameValueMap(TT_CUTTERTYPE, kCutter, kNames, kValues, map), 0);
  EXPECT_EQ(map, (NameValueMap{{"Blade", 3}, {"Laser", 2}}));
  EXPECT_EQ(GetTicketUpdateList()->GetNameValueMap(TT_CUTTERTYPE, kCutter, kNames, kValues, map), 0)
      << "nothing pending: not answered";
}

TEST_F(NameValueMaps, PendingMapAnswersWhenTheNameKeyIsTouched) {
  SetTexts(TT_CUTTERTYPE, kCutter, kNames, {"Blade"});
  SetNumbers<double>(TT_CUTTERTYPE, kCutter, kValues, {1});
  LogIn();
  BasePropertyAdapter adapter;
  auto* list = GetTicketUpdateList();
  NameValueMap map;
  // Puts a pending change on the same ticket but under another key. That is not enough for the
  // update list to answer for the names.
  adapter.SetStringValue(TT_CUTTERTYPE, kCutter, "Cutter/Info/Other", "x", -1);
  EXPECT_EQ(list->GetNameValueMap(TT_CUTTERTYPE, kCutter, kNames, kValues, map), 0) << "name key untouched";

  // Both halves of the pair at index 0 are pending now. The map is then built from the pending
  // values, so the server's Blade does not appear in it.
  adapter.SetStringValue(TT_CUTTERTYPE, kCutter, kNames, "Router", 0);
  adapter.SetDoubleValue(TT_CUTTERTYPE, kCutter, kValues, 7, 0);
  EXPECT_EQ(list->GetNameValueMap(TT_CUTTERTYPE, kCutter, kNames, kValues, map), 1);
  EXPECT_EQ(map, (NameValueMap{{"Router", 7}}));

  // A removed name key still counts as touched. The list answers 1 with an empty map, which tells
  // a caller that the names are gone; 0 would mean that the list has nothing to say about them.
  adapter.RemoveValue(TT_CUTTERTYPE, kCutter, kNames, -1, false);
  EXPECT_EQ(list->GetNameValueMap(TT_CUTTERTYPE, kCutter, kNames, kValues, map), 1) << "removed";
  EXPECT_TRUE(map.empty());
}

TEST_F(NameValueMaps, WithoutSessionTheServerMapFails) {
  NameValueMap map{{"kept", 1}};
  // LogIn is not called in this test, so there is no session to ask. The failure comes back as a
  // negative code, distinct from the 0 of a successful read.
  EXPECT_EQ(CDravixLink::GetInstance()->GetNameValueMap(TT_CUTTERTYPE, kCutter, kNames, kValues, map), -2005);
}

// SeedInfo takes the ticket type as a parameter because a printer ticket can carry the same keys
// as a printer-info ticket; the last test of this class relies on that.
class Printers : public MediaFixture {
 protected:
  using Ids = std::vector<int>;
  using Texts = std::vector<wxString>;
  // Info 1: a sheet tray 10 and a borderless roll tray 20; media 100 twice on tray 10, a
  // borderless banner 6000 wide on tray 20 (two trays per medium).
  void SeedInfo(int type, int id) {
    // The tray arrays run in parallel: index 0 describes tray 10 and index 1 tray 20. Trays are
    // addressed by these values, not by their index.
    SetNumbers<int>(type, id, "Output/Prn/Info/Tray/Value", {10, 20});
    SetTexts(type, id, "Output/Prn/Info/Tray/Name", {"Sheet feeder", "Roll feeder"});
    SetNumbers<int>(type, id, "Output/Prn/Info/Tray/Borderless", {0, 1});
    SetNumbers<int>(type, id, "Output/Prn/Info/Tray/Roll", {0, 1});
    SetNumbers<int>(type, id, "Output/Prn/Info/Media/ID", {100, 100, 200});
    SetTexts(type, id, "Output/Prn/Info/Media/Name", {"A4", "A4 twin", "Banner"});
    SetNumbers<int>(type, id, "Output/Prn/Info/Media/Borderless", {0, 0, 1});
    // A flat list with the same number of slots for each medium, here 6 / 3 = 2. The first medium
    // has {10, -1}, the second {10, 20} and the banner {20, -1}, where -1 fills an unused slot.
    SetNumbers<int>(type, id, "Output/Prn/Info/Media/UseTray", {10, -1, 10, 20, 20, -1});
    SetNumbers<double>(type, id, "Output/Prn/Info/Media/Size/Width", {210, 211, 6000});
    SetNumbers<double>(type, id, "Output/Prn/Info/Media/Size/Height", {297, 298, 900});
    // The numbers tell where they came from: the last digit stands for the side and the tens for
    // the medium. 23 is therefore the banner's right margin, and a mix-up of index or key shows at
    // once.
    SetNumbers<double>(type, id, "Output/Prn/Info/Media/Margin/Left", {1, 11, 21});
    SetNumbers<double>(type, id, "Output/Prn/Info/Media/Margin/Top", {2, 12, 22});
    SetNumbers<double>(type, id, "Output/Prn/Info/Media/Margin/Right", {3, 13, 23});
    SetNumbers<double>(type, id, "Output/Prn/Info/Media/Margin/Bottom", {4, 14, 24});
    SetNumbers<double>(type, id, "Output/Prn/Info/Media/Measure/Left", {5, 15, 25});
    SetNumbers<double>(type, id, "Output/Prn/Info/Media/Measure/Right", {6, 16, 26});
    SetNumbers<int>(type, id, "Output/Prn/Info/Media/FormType", {5, 5, 3});
    // Option 15 is what HasNoMarginOption finds. 700 is left out on purpose for the opposite
    // answer of HasOption700.
    SetNumbers<int>(type, id, "Output/Prn/Info/Option/ID", {15, 3});
  }
};

TEST_F(Printers, MediaOfATrayAndTheFirstMatch) {
  SeedInfo(TT_PRINTERINFO, 1);
  LogIn();
  CPrinterInfoAdapter info(1);
  Ids ids;
  Texts names;
  info.GetMediaList(10, false, ids, names);
  EXPECT_EQ(ids, (Ids{100, 100}));
  EXPECT_EQ(names, (Texts{"A4", "A4 twin"}));
  EXPECT_EQ(info.GetMediaName(20, 200, true), "Banner");
  EXPECT_EQ(info.GetMediaName(20, 200, false), "") << "borderless must agree";

  double w = -1, h = -1;
  info.GetMediaSize(10, 100, false, w, h);
  EXPECT_EQ(std::tuple(w, h), std::tuple(210.0, 297.0)) << "equal ids: the first";
  info.GetMediaSize(20, 200, true, w, h);
  EXPECT_EQ(std::tuple(w, h), std::tuple(6000.0, 900.0)) << "other models: as stored";
  double l = 0, r = 0, t = 0, b = 0;
  // The outputs come in the order left, right, top, bottom, so the first medium's 1, 2, 3, 4 for
  // left, top, right, bottom is expected as 1, 3, 2, 4.
  info.GetMediaMargins(10, 100, false, l, r, t, b);
  EXPECT_EQ(std::tuple(l, r, t, b), std::tuple(1.0, 3.0, 2.0, 4.0));
  info.GetMediaRange(20, 200, true, l, r);
  EXPECT_EQ(std::tuple(l, r), std::tuple(25.0, 26.0));
  w = h = -1;
  // The second medium has id 100 and lists tray 20, so just its borderless flag of 0 rules it out.
  // The reset to -1 makes any write to the outputs visible.
  info.GetMediaSize(20, 100, true, w, h);
  EXPECT_EQ(std::tuple(w, h), std::tuple(-1.0, -1.0)) << "no match leaves the outputs";
}

TEST_F(Printers, TraysOptionsAndForms) {
  SeedInfo(TT_PRINTERINFO, 1);
  // Neither tray of info 2 feeds a roll, which forces the fallback checked below. The result there
  // is the first tray's value 3, not its index.
  SetNumbers<int>(TT_PRINTERINFO, 2, "Output/Prn/Info/Tray/Value", {3, 4});
  SetNumbers<int>(TT_PRINTERINFO, 2, "Output/Prn/Info/Tray/Roll", {0, 0});
  LogIn();
  CPrinterInfoAdapter info(1);
  EXPECT_EQ(info.GetDefaultRollTray(), 20);
  EXPECT_EQ(info.GetDefaultSheetTray(), 10);
  EXPECT_EQ(info.GetTrayName(20), "Roll feeder");
  EXPECT_EQ(info.GetTrayName(10), "Sheet feeder") << "not borderless: found among all trays";
  EXPECT_EQ(info.GetTrayName(30), "");
  Ids values;
  Texts names;
  info.GetTrays(values, names, true);
  EXPECT_EQ(values, Ids{20});
  EXPECT_TRUE(info.HasNoMarginOption());
  EXPECT_FALSE(info.HasOption700());
  EXPECT_TRUE(info.HasRollMedia() && info.HasSheetMedia());

  EXPECT_EQ(CPrinterInfoAdapter(2).GetDefaultRollTray(), 3) << "no roll tray: the first";
  // Info 3 was not seeded, so there is no first tray to fall back on.
  EXPECT_EQ(CPrinterInfoAdapter(3).GetDefaultSheetTray(), -1) << "no trays";
  EXPECT_FALSE(CPrinterInfoAdapter(3).HasRollMedia());
}

TEST_F(Printers, SizeLimits) {
  SeedInfo(TT_PRINTERINFO, 1);
  SeedInfo(TT_PRINTERINFO, 2);
  // Info 2 differs from info 1 just in this model number, so different sizes between them come
  // from the model's limits.
  SetInt(TT_PRINTERINFO, 2, "Output/Prn/Info/Manufacturer/PrnID", 9022);
  SeedInfo(TT_PRINTERINFO, 3);
  // Seven slots cannot be shared evenly among three media, so no medium can be tied to a tray.
  // Lookups then find nothing, even though tray 10 is in the list.
  SetNumbers<int>(TT_PRINTERINFO, 3, "Output/Prn/Info/Media/UseTray", {10, 20, 20, 10, 10, 10, 20});
  // Widths that are not positive do not count as a size, so info 5 must behave like info 4, which
  // has no ticket.
  SetNumbers<double>(TT_PRINTERINFO, 5, "Output/Prn/Info/Media/Size/Width", {0, -3});
  LogIn();
  double w = -1, h = -1;
  // The stored width of 6000 is cut to 5308.6 for this model, while the height of 900 passes
  // unchanged. Info 1, without the model number, reports the full 6000.
  CPrinterInfoAdapter(2).GetMediaSize(20, 200, true, w, h);
  EXPECT_EQ(std::tuple(w, h), std::tuple(5308.6, 900.0)) << "6000 wide on 9022";
  // The tallest seeded medium is 900 high, so this value is a limit tied to the model and not the
  // largest stored height.
  EXPECT_EQ(CPrinterInfoAdapter(2).GetMaxMediaHeight(), 50000);
  EXPECT_EQ(CPrinterInfoAdapter(1).GetMaxMediaWidth(), 6000);

  w = h = -1;
  CPrinterInfoAdapter(3).GetMediaSize(10, 100, false, w, h);
  EXPECT_EQ(std::tuple(w, h), std::tuple(-1.0, -1.0)) << "UseTray 7 for 3 media: none";
  Ids ids;
  Texts names;
  CPrinterInfoAdapter(3).GetMediaList(10, false, ids, names);
  EXPECT_TRUE(ids.empty());

  // Without a usable width, both infos report fixed fallbacks: 5308.6 wide and 100000 high.
  for (const int empty : {4, 5}) {
    EXPECT_EQ(CPrinterInfoAdapter(empty).GetMaxMediaWidth(), 5308.6) << empty;
    EXPECT_EQ(CPrinterInfoAdapter(empty).GetMaxMediaHeight(), 100000) << empty;
  }
}

TEST_F(Printers, SetDefaultsCommitsOnlyItsOwnTicket) {
  SeedInfo(TT_PRINTERINFO, 1);
  SetText(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Manufacturer/PrnName", "Hall printer");
  LogIn();
  // The temporary adapter is gone after this line, but its change stays in the shared update list.
  // SetDefaults must not carry it along when it commits.
  COutputDeviceAdapter(kDevice).SetPrinterName("Unsaved");
  // The arguments are the horizontal and vertical resolution, the print mode and the media type,
  // in that order.
  CPrinterInfoAdapter(1).SetDefaults(720, 360, 4, 2);
  // The driver commits into its local copy of the server's tickets.
  BasePropertyAdapter base;
  EXPECT_EQ(base.GetDoubleValue(TT_PRINTERINFO, 1, "Output/Prn/Info/Resolution/Default_X", 0), 720);
  EXPECT_EQ(base.GetDoubleValue(TT_PRINTERINFO, 1, "Output/Prn/Info/Resolution/Default_Y", 0), 360);
  EXPECT_EQ(base.GetIntValue(TT_PRINTERINFO, 1, "Output/Prn/Info/PrintMode/Default", 0), 4);
  EXPECT_EQ(base.GetIntValue(TT_PRINTERINFO, 1, "Output/Prn/Info/MediaType/Default", 0), 2);
  EXPECT_FALSE(base.HasChanges(TT_PRINTERINFO, 1));
  EXPECT_TRUE(base.HasChanges(TT_OUTPUTDEVICE, kDevice)) << "another ticket's change stays pending";
  EXPECT_EQ(ServerTexts(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Manufacturer/PrnName"), Strings{"Hall printer"});
}

TEST_F(Printers, PrinterAnswersThePrinterInfoQuestions) {
  // The same keys as before, now under the printer's own type and id. The printer adapter has to
  // read them from there, as no printer-info ticket exists in this test.
  SeedInfo(TT_PRINTER, kPrinter);
  SetInt(TT_PRINTER, kPrinter, "Output/Prn/Info/Manufacturer/PrnType", 8);
  LogIn();
  CPrinterAdapter printer(kPrinter);
  EXPECT_EQ(printer.GetPrinterType(), 8);
  EXPECT_EQ(printer.GetDefaultRollTray(), 20);
  EXPECT_EQ(printer.GetMediaName(10, 100, false), "A4");
  EXPECT_EQ(CPrinterAdapter(99).GetPrinterType(), 0);
}


}  // namespace
