/*
 * Builds medium-list XML by joining strings from the inside out: settings and print modes go into
 * a medium, and media into a list. Arguments are pasted in unescaped, which lets tests slip in
 * extra elements or bad values.
 */
#pragma once
// Medium-list texts shaped as the printer reports them.
#include <string>

namespace fixture {

// The cond attribute is fixed at "0"; the parser puts its own "true" or "false" in its place,
// depending on where the setting stands.
inline std::string Setting(const std::string& name, const std::string& min = "1", const std::string& max = "9",
                           const std::string& list = "5") {
  return "<property:Setting name=\"" + name + "\" min=\"" + min + "\" max=\"" + max + "\" numericList=\"" + list +
         "\" cond=\"0\"/>";
}

// Every required setting; `override` replaces one of them (by name) when given.
inline std::string RequiredSettings(const std::string& skip = "", const std::string& extra = "") {
  // To change one setting, skip it by name and pass the new version as extra; an empty skip drops
  // nothing.
  std::string out;
  for (const char* name : {"DryTemp", "CureTemp", "HeatAirFlow", "AdvanceFactor", "InputTension", "Vacuum",
                           "DryWarmUpOffsetTemp", "CureWarmUpOffsetTemp", "DryCoolDownOffsetTemp",
                           "CureCoolDownOffsetTemp"})
    if (skip != name) out += Setting(name);
  // Booleans need their own limits, since the default "9" is not a readable bool.
  for (const char* name : {"NavigableByOmas", "Cutter"})
    if (skip != name) out += Setting(name, "0", "1", "true");
  if (skip != "DryPowerMin") out += Setting("DryPowerMin", "0.5", "2.25", "1.5");
  return out + extra;
}

// Resolution, Bpp and speed are fixed, so modes with equal passes, direction and ink share one
// key.
inline std::string PrintMode(const std::string& passes, const std::string& direction = "bidir",
                             const std::string& selectors = "", const std::string& ink = "high") {
  return "<printmodeList:printmode HorizResolution=\"600\" VertResolution=\"600\" Bpp=\"2\" Passes=\"" + passes +
         "\" Speed=\"40\" Direction=\"" + direction + "\" Inklevel=\"" + ink + "\">" +
         "<printmodeList:Selectors>" + selectors + "</printmodeList:Selectors></printmodeList:printmode>";
}

// The names derive from the key: "10" gives "Long 10" and "S10".
inline std::string Medium(const std::string& key, const std::string& properties, const std::string& printModes) {
  return "<EngineOperations:Medium MediaKey=\"" + key + "\" longName=\"Long " + key + "\" shortName=\"S" + key +
         "\" version=\"3\"><EngineOperations:MediaProperties><PropertyList:Property>" + properties +
         "</PropertyList:Property></EngineOperations:MediaProperties><EngineOperations:supportedPrintmodes>" +
         printModes + "</EngineOperations:supportedPrintmodes></EngineOperations:Medium>";
}

inline std::string List(const std::string& media, const std::string& attributes = "counter=\"17\"") {
  return "<?xml version=\"1.0\"?><MediumList " + attributes + ">" + media + "</MediumList>";
}

}  // namespace fixture
