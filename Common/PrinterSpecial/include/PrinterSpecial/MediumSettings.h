#pragma once
// One settings record per medium and print mode, built from the medium list with strict
// number checks, and the built-in tables from printer model and quality to print mode.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PrinterSpecial/MediumListXml.h"

enum eDirection : int32_t { unidir = 0, bidir = 1 };
enum eInkLevel : int32_t { low = 0, high = 1 };

struct PrintModeSelector {
  int16_t HorizResolution = 0;
  int16_t VertResolution = 0;
  int16_t Bpp = 0;
  int16_t Passes = 0;
  int16_t Speed = 0;
  eDirection Direction = unidir;
  eInkLevel InkLevel = low;
  std::map<std::string, std::string> selectors;  // not part of the ordering

  bool operator<(const PrintModeSelector& other) const;
};

template <typename T>
struct PropertySetting {
  T min{};
  T max{};
  T numericList{};
  bool cond = false;
  bool absent = false;  // an optional setting the medium does not have
};

struct MediaSettings {
  PropertySetting<int16_t> DryTemp, CureTemp, HeatAirFlow, AdvanceFactor, InputTension, OutputTension, Vacuum,
      BowCompensation;
  PropertySetting<bool> NavigableByOmas, Cutter;
  PropertySetting<int16_t> DryWarmUpOffsetTemp, CureWarmUpOffsetTemp, DryCoolDownOffsetTemp, CureCoolDownOffsetTemp;
  PropertySetting<float> DryPowerMin;
  PropertySetting<int16_t> InterSwathDelayOffset;
};

struct MediumEntry {
  std::string MediaKey, longName, shortName, version;
  std::map<PrintModeSelector, MediaSettings> settings;

  // The settings of the print mode equal to the selector (by its numbers); the stored
  // selector, with its selector map, is copied back into the argument.
  MediaSettings* FindSettings(PrintModeSelector& selector);
};

// Grows a text by "::name" while it lives (the path of read steps that an error names).
class ErrorContextGuard {
 public:
  ErrorContextGuard(std::string* context, const std::string& name);
  ErrorContextGuard(const ErrorContextGuard&) = delete;
  ErrorContextGuard& operator=(const ErrorContextGuard&) = delete;
  ~ErrorContextGuard();
  // Throws the context as it stands, with "::what" behind it when given.
  [[noreturn]] void Fail(const char* what = nullptr) const;

 private:
  std::string* m_context;
  size_t m_length = 0;
};

// The readers of one medium. Each throws its error context (std::string) on failure.
class MediumBuildContext {
 public:
  MediumBuildContext(const MediumData& medium, std::string* errorContext) : medium(medium), m_context(errorContext) {}

  using TextMap = std::map<std::string, std::string>;
  std::string FindString(const TextMap& map, const std::string& key) const;
  double FindDouble(const TextMap& map, const std::string& key) const;
  float FindFloat(const TextMap& map, const std::string& key) const;
  int16_t FindShort(const TextMap& map, const std::string& key) const;
  eDirection FindDirection(const TextMap& map, const std::string& key) const;
  eInkLevel FindInkLevel(const TextMap& map, const std::string& key) const;
  bool FindBool(const TextMap& map, const std::string& key) const;
  const SettingAttributes& FindSettingMap(const SettingMap& settings, const std::string& name) const;
  PropertySetting<int16_t> GetShortSetting(const SettingMap& settings, const std::string& name) const;
  PropertySetting<int16_t> GetOptionalShortSetting(const SettingMap& settings, const std::string& name) const;
  PropertySetting<float> GetFloatSetting(const SettingMap& settings, const std::string& name) const;
  PropertySetting<bool> GetBoolSetting(const SettingMap& settings, const std::string& name) const;
  PrintModeSelector GetPrintMode(const PrintModeData& printMode) const;
  MediaSettings ReadMediaSettings(const SettingMap& settings) const;

  MediumData medium;

 private:
  std::string* m_context;
};

// The first condition without attributes or whose every attribute the print mode has
// with exactly that text; null when none applies.
const MediumCondition* FindMatchingCondition(const std::vector<MediumCondition>& conditions,
                                             const std::map<std::string, std::string>& printModeAttributes);

class MediumListReader {
 public:
  // Reads the medium list text; media of earlier calls stay (same keys are replaced).
  bool Parse(const char* xmlText, const std::string& mediumFilter);
  // True when at least one medium was stored ("COUNTER_ONLY": true at once). A medium
  // with any unreadable value is dropped whole.
  bool Build(std::string* errorContext, const MediumListData& data, const std::string& mediumFilter);
  MediumEntry* FindMedium(const std::string& mediaKey);

  std::string counter;
  std::map<std::string, MediumEntry> media;
};

struct PrintModeTableEntry {
  uint16_t code;  // 0 ends a table
  uint16_t horizontalResolution;
  uint16_t verticalResolution;
  uint8_t passes;
  uint8_t speed;
  uint8_t reserved1;
  uint8_t Bpp;
  uint8_t inkMode;  // 6: high ink
  uint8_t reserved2;
  uint8_t reserved3;
  const char* name;
};

// The row of a print-quality code in the table of a printer model; null when none.
const PrintModeTableEntry* FindPrintModeEntry(int printerModelId, int printQualityCode);
PrintModeSelector MakePrintModeSelector(const PrintModeTableEntry& row, int direction);
