// Output devices, printers and the name-to-value maps against the simulated server's tickets.
#include <tuple>

#include "Adapter/DravixLink.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/TicketTypes.h"
#include "MediaFixture.h"

namespace {

using Strings = std::vector<std::string>;

using Kind = dravix::SimRecord::Kind;
constexpr int kDevice = 3;
constexpr int kPrinter = 8;

class Devices : public MediaFixture {
 protected:
  void SeedDevice() {
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Parent/ID", kPrinter);
    SetText(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Manufacturer/PrnName", "Hall printer");
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/SpecialSettings/ID", 12);
    SetInt(TT_OUTPUTDEVICE, kDevice, "Port/Type", 2);
    SetText(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Config/UniqueID", "fixed-id");
    SetNumbers<int>(TT_OUTPUTDEVICE, kDevice, "Output/Prn/ConnectedUser/ID", {5, 42});
    SetInt(TT_PRINTER, kPrinter, "Output/Prn/Info/Manufacturer/ManufacturerID", 19);
  }
  size_t DeviceWrites() {
    size_t n = 0;
    for (const auto& r : m_Sim.Records(Kind::Write))
      if (r.type == TT_OUTPUTDEVICE && r.id == kDevice) ++n;
    return n;
  }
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
  EXPECT_TRUE(device.IsParentManufacturerId19());
  EXPECT_FALSE(device.IsParentManufacturerId10());
  EXPECT_TRUE(device.IsUserConnected(42));
  EXPECT_FALSE(device.IsUserConnected(4));

  COutputDeviceAdapter missing(99);
  EXPECT_EQ(missing.GetPortType(), -1);
  EXPECT_EQ(missing.GetParentPrinterId(), 0);
  EXPECT_EQ(missing.GetParentManufacturerId(), 0);
  EXPECT_EQ(missing.GetUniqueId(), "");
}

TEST_F(Devices, PrinterTypesWithoutSeparationChoice) {
  const std::tuple<int, bool> cases[] = {{5, true}, {8, true}, {15, true}, {0, false}, {6, false}, {16, false}};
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
  SetText(TT_OUTPUTDEVICE, kDevice + 1, "Output/Prn/Config/UniqueID", "fixed-id");
  SetText(TT_OUTPUTDEVICE, kDevice + 1, "Output/Prn/Config/UniqueIDModifiable", "");
  LogIn();
  COutputDeviceAdapter device(kDevice);
  EXPECT_EQ(device.GetUniqueId(), "fixed-id");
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
  EXPECT_EQ(ServerTexts(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Manufacturer/PrnName"), Strings{"Hall printer"});
  EXPECT_TRUE(ServerTexts(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Config/Description").empty());
  EXPECT_TRUE(Pending());
  device.DiscardAllChanges();

  device.SaveDeviceName("Saved name");
  device.SetConfigUpdated();
  EXPECT_EQ(ServerTexts(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Manufacturer/PrnName"), Strings{"Saved name"});
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Config/Updated"), std::vector<double>{1});
  EXPECT_FALSE(Pending());
}

TEST_F(Devices, ConnectingUsersMergesOnlyChanges) {
  SeedDevice();
  LogIn();
  COutputDeviceAdapter device(kDevice);
  const size_t before = DeviceWrites();
  device.SetUserConnected(7, true);
  device.SetUserConnected(7, true);
  device.SetUserConnected(9, false);
  EXPECT_EQ(DeviceWrites(), before + 1) << "connect twice, remove absent: one merge";
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, kDevice, "Output/Prn/ConnectedUser/ID"), (std::vector<double>{5, 42, 7}));
  device.SetUserConnected(42, false);
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, kDevice, "Output/Prn/ConnectedUser/ID"), (std::vector<double>{5, 7}));
  EXPECT_FALSE(Pending());
}

class NameValueMaps : public MediaFixture {
 protected:
  static constexpr int kCutter = 4;
  static constexpr const char* kNames = "Cutter/Info/Model/Name";
  static constexpr const char* kValues = "Cutter/Info/CutMarkID";
};

TEST_F(NameValueMaps, ServerMapStopsAtTheFirstGapAndKeepsOneEntryPerName) {
  SetTexts(TT_CUTTERTYPE, kCutter, kNames, {"Blade", "Laser", "Blade", "Plotter"});
  SetNumbers<double>(TT_CUTTERTYPE, kCutter, kValues, {1, 2, 3});
  LogIn();
  NameValueMap map{{"stale", 9}};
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
  adapter.SetStringValue(TT_CUTTERTYPE, kCutter, "Cutter/Info/Other", "x", -1);
  EXPECT_EQ(list->GetNameValueMap(TT_CUTTERTYPE, kCutter, kNames, kValues, map), 0) << "name key untouched";

  adapter.SetStringValue(TT_CUTTERTYPE, kCutter, kNames, "Router", 0);
  adapter.SetDoubleValue(TT_CUTTERTYPE, kCutter, kValues, 7, 0);
  EXPECT_EQ(list->GetNameValueMap(TT_CUTTERTYPE, kCutter, kNames, kValues, map), 1);
  EXPECT_EQ(map, (NameValueMap{{"Router", 7}}));

  adapter.RemoveValue(TT_CUTTERTYPE, kCutter, kNames, -1, false);
  EXPECT_EQ(list->GetNameValueMap(TT_CUTTERTYPE, kCutter, kNames, kValues, map), 1) << "removed";
  EXPECT_TRUE(map.empty());
}

TEST_F(NameValueMaps, WithoutSessionTheServerMapFails) {
  NameValueMap map{{"kept", 1}};
  EXPECT_EQ(CDravixLink::GetInstance()->GetNameValueMap(TT_CUTTERTYPE, kCutter, kNames, kValues, map), -2005);
}

}  // namespace
