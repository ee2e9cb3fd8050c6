/*
 * Gives each printer an id in its registry key and uses that id to name a per-user folder for its
 * connection file. GenerateUniqueID and AssignUniqueID write an id only where none is stored, so
 * an existing one survives repeated set-ups. ReadUniqueID fetches it, and WriteConnectionFile
 * depends on it: without an id no file is written.
 */
#include "Stallord/PrinterUniqueId.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "TextLogger/TextLogger.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/spooler.h"
#include "platform/text.h"

namespace stallord {
namespace {

constexpr const char* kIdPrefix = "ZantrelVeltrope";

// The ids other printers hold, so that two printers set up within one second still differ.
std::set<std::string> idsInUse(const std::string& ownKey) {
  std::set<std::string> ids;
  for (const auto& name : plat::registrySubKeyNames(plat::kPrintersKey)) {
    const std::string key = std::string(plat::kPrintersKey) + name + "\\";
    // The printer's own key is left out, so only the ids of others count as taken.
    if (key == ownKey) continue;
    if (auto other = plat::RegistryKey::open(key)) {
      std::string id;
      if (other->queryString("UniqueID", id, 260) == 0) ids.insert(id);
    }
  }
  return ids;
}

std::string newId(const std::string& ownKey) {
  const std::set<std::string> used = idsInUse(ownKey);
  // The id is the prefix and the current second, counted up while taken: if 1700000000 is in use,
  // the printer gets 1700000001.
  auto seconds = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::time(nullptr)));
  std::string id = kIdPrefix + std::to_string(seconds);
  while (used.count(id)) id = kIdPrefix + std::to_string(++seconds);
  return id;
}

}  // namespace

std::string PrinterKeyPath(const std::wstring& printerName) {
  return std::string(plat::kPrintersKey) + plat::wideToUtf8(printerName) + "\\";
}

// Fills in the id and the type independently of each other. Returns the open status if the key
// cannot be opened, otherwise what closing it gives.
std::uint32_t GenerateUniqueID(const std::wstring& printerName, bool writeLog) {
  const std::string path = PrinterKeyPath(printerName);
  std::uint32_t status = 0;
  auto key = plat::RegistryKey::open(path, &status);
  if (!key) return status;
  std::string value;
  if (key->queryString("UniqueID", value, 260) != 0) {
    const std::string id = newId(path);
    key->setString("UniqueID", id);
    if (writeLog) LogWrite(4, L"GenerateUniqueID: Setting Unique ID - %s ", plat::utf8ToWideLenient(id).c_str());
  }
  if (key->queryString("Type", value, 260) != 0) key->setString("Type", "Quenta");
  return key->close();
}

// Looks at the type only when the id was missing. Returns 1 if the key does not open or if both
// values had to be written, otherwise 0.
int AssignUniqueID(const std::wstring& printerName) {
  const std::string path = PrinterKeyPath(printerName);
  auto key = plat::RegistryKey::open(path);
  if (!key) return 1;
  int result = 0;
  std::string value;
  if (key->queryString("UniqueID", value, 260) != 0) {
    const std::string id = newId(path);
    key->setString("UniqueID", id);
    LogWrite(4, L"AssignUniqueID: Setting Unique ID - %s ", plat::utf8ToWideLenient(id).c_str());
    if (key->queryString("Type", value, 260) != 0) {
      key->setString("Type", "Quenta");
      result = 1;
    }
  }
  key->close();
  return result;
}

std::wstring ReadUniqueID(const std::wstring& printerName) {
  auto key = plat::RegistryKey::open(PrinterKeyPath(printerName));
  if (!key) return {};
  std::string value;
  if (key->queryString("UniqueID", value, 260) != 0) return {};
  return plat::utf8ToWideLenient(value);
}

bool WriteConnectionFile(const std::wstring& printerName, const std::wstring& text) {
  const std::wstring id = ReadUniqueID(printerName);
  // The id names a folder: it must stay one plain folder name.
  if (id.empty() || id == L"." || id == L".." || id.find_first_of(L"/\\") != std::wstring::npos) return false;
  const std::filesystem::path folder = std::filesystem::path(plat::userAppData(true)) / plat::wideToUtf8(id);
  std::error_code ec;
  // The error code is not looked at: if the folder cannot be made, opening the file below fails
  // and gives false.
  std::filesystem::create_directories(folder, ec);
  std::ofstream out(folder / "VeltropeConnection", std::ios::trunc | std::ios::binary);
  if (!out) return false;
  out << plat::wideToUtf8(text);
  return static_cast<bool>(out);
}

}  // namespace stallord
