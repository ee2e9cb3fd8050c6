#pragma once
// The connection tests' server: the model seed with its path macros, and on top of it
//  - device 70 on printer 200 (plug-in "ProductionPort", maker 19, options 1 and 136, file and
//    IP output) with port-status ticket 170, device 71 on printer 201 (child ids 3001 and
//    9022, no plug-in name) and device 72 on printer 9020 (no child ids, no port kinds);
//  - port plug-in tickets 3 ("ProductionPort"), 4 ("IpPort"), 6 (special to printer 201 for
//    IP and local ports) and 150 (a file-output plug-in special to printer 200, but not a
//    plug-in id);
//  - every reference-profile list of the system ticket and a device-link list;
//  - a test dictionary whose texts differ from the keys.
#include <filesystem>
#include <string>

#include <Localization/TranslationDictionary.h>

#include "Adapter/TicketTypes.h"
#include "SeededServerFixture.h"

namespace connection_test {

constexpr int kDevice = 70;
constexpr int kChildDevice = 71;
constexpr int kMultiChannelDevice = 72;
constexpr int kPrinter = 200;
constexpr int kChildPrinter = 201;
constexpr int kStatusTicket = 170;
constexpr int kProductionPlugin = 3;
constexpr int kIpPlugin = 4;
constexpr int kSpecialPlugin = 6;
constexpr int kHighPlugin = 150;

class Connection : public SeededServerFixture {
 protected:
  void SetUp() override {
    // Macro folders can only be seeded while the server does not listen.
    Server().stop();
    std::filesystem::copy_file(std::filesystem::path(DRAVIX_MODEL_SEED) / "macros.txt",
                               std::filesystem::path(m_SeedWithMacros.Path()) / "macros.txt");
    LoadSeedCopy(DRAVIX_MODEL_SEED, m_SeedWithMacros.Path());
    ASSERT_TRUE(Server().start());
    SeedDevices();
    SeedPorts();
    SeedSystem();
    *GetTranslationDictionary() = TranslationDictionary{};
    for (const char* key : {"kNone", "kZIP", "kCOMPRESSION_PACKBITS", "kJPEG_LOW", "kJPEG_NORMAL", "kJPEG_HIGH"})
      GetTranslationDictionary()->current[key] = std::string("T:") + key;
  }
  void TearDown() override {
    SeededServerFixture::TearDown();
    *GetTranslationDictionary() = TranslationDictionary{};
  }

  void SeedDevices() {
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Parent/ID", kPrinter);
    SetInt(TT_OUTPUTDEVICE, kDevice, "Port/StatusTicketID", kStatusTicket);
    SetInt(TT_OUTPUTDEVICE, kDevice, "Port/Type", 2);
    SetInt(TT_PRINTER, kPrinter, "Output/Prn/Info/Manufacturer/PrnType", 7);
    SetInt(TT_PRINTER, kPrinter, "Output/Prn/Info/Manufacturer/ManufacturerID", 19);
    SetText(TT_PRINTER, kPrinter, "Output/Prn/Info/Port/Plugin/Name", "ProductionPort");
    SetNumbers<int>(TT_PRINTER, kPrinter, "Output/Prn/Info/Port/Type", {2 | 64 | 256, 64});
    SetNumbers<int>(TT_PRINTER, kPrinter, "Output/Prn/Info/Option/ID", {1, 136});

    SetInt(TT_OUTPUTDEVICE, kChildDevice, "Output/Prn/Info/Parent/ID", kChildPrinter);
    SetNumbers<int>(TT_PRINTER, kChildPrinter, "Output/Prn/Info/Child/IDs", {3001, 9022});
    SetInt(TT_PRINTER, kChildPrinter, "Output/Prn/Info/Manufacturer/PrnType", 7);
    SetNumbers<int>(TT_PRINTER, kChildPrinter, "Output/Prn/Info/Port/Type", {512});

    SetInt(TT_OUTPUTDEVICE, kMultiChannelDevice, "Output/Prn/Info/Parent/ID", 9020);
    SetInt(TT_PRINTER, 9020, "Output/Prn/Info/Manufacturer/PrnType", 3);
  }

  void SeedPorts() {
    SetText(TT_PORT, kProductionPlugin, "Output/Prn/Info/Port/Plugin/Name", "ProductionPort");
    SetInt(TT_PORT, kProductionPlugin, "Output/Prn/Info/Port/Type", 64 | 128);
    SetTexts(TT_PORT, kProductionPlugin, "Port/Name", {"Out-A", "Out-B"});
    SetText(TT_PORT, kIpPlugin, "Output/Prn/Info/Port/Plugin/Name", "IpPort");
    SetInt(TT_PORT, kIpPlugin, "Output/Prn/Info/Port/Type", 2);
    SetText(TT_PORT, kSpecialPlugin, "Output/Prn/Info/Port/Plugin/Name", "SpecialNet");
    SetInt(TT_PORT, kSpecialPlugin, "Output/Prn/Info/Port/Type", 2 | 4);
    SetNumbers<int>(TT_PORT, kSpecialPlugin, "Output/Prn/Info/Port/Special/ID", {kChildPrinter});
    SetText(TT_PORT, kHighPlugin, "Output/Prn/Info/Port/Plugin/Name", "FileSpecial");
    SetInt(TT_PORT, kHighPlugin, "Output/Prn/Info/Port/Type", 256);
    SetNumbers<int>(TT_PORT, kHighPlugin, "Output/Prn/Info/Port/Special/ID", {kPrinter});

    SetInt(TT_PORT, kStatusTicket, "Port/Status/RequestResult", 1);
    SetDouble(TT_PORT, kStatusTicket, "JDF/Out/IntegrationVer/MaxSupported", 1.5);
    SetTexts(TT_PORT, kStatusTicket, "Port/Status/Error/SysMessage", {"paper out", "lid open"});
    SetText(TT_PORT, kStatusTicket, "JDF/Out/Device/StatusMessage", "Idle");
    SetText(TT_PORT, kStatusTicket, "JDF/Out/Device/ID", "press-4");
  }

  void SeedSystem() {
    // The seed lists CMYK (2), RGB (2), LAB, GRAY, CLR5 and CLR6; the rest are added here.
    for (const char* space : {"CLR7", "CLR8", "CLRA", "CLRB", "CLRC"})
      SetTexts(TT_SYSTEM, 1, std::string("System/ReferenceProfile/") + space,
               {std::string("/profiles/") + space + ".icc"});
    SetTexts(TT_SYSTEM, 1, "System/ReferenceProfile/CLR9", {"Plain9.icc"});
    SetTexts(TT_SYSTEM, 1, "System/DeviceLinkProfile", {"/links/Proof-Link.icc", "/links/Press.icc"});
    SetText(TT_SYSTEM, 0, "System/Folders/Export", "D:\\Export\\Jobs");
  }

  gatekin::test::TempFolder m_SeedWithMacros;
};

}  // namespace connection_test
