#pragma once
// The machine's registry below HKEY_LOCAL_MACHINE, kept in <root>/registry.xml. Key paths are
// separated by '\' (or '/'), compared without regard to case; a trailing separator is allowed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class RegistryKey {
 public:
  // Opens an existing key; the program never creates keys through it. On failure the status
  // (kFileNotFound for a missing key) goes to *status and the thread's last error.
  static std::optional<RegistryKey> open(std::string_view path, std::uint32_t* status = nullptr);

  // Reads a REG_SZ value as it would be read into a buffer of `bufferBytes` bytes of UTF-16
  // text with its terminator: kFileNotFound when absent, kMoreData when it does not fit,
  // kInvalidData for a value of another type.
  std::uint32_t queryString(std::string_view name, std::string& value, std::size_t bufferBytes = 260) const;
  // Writes a REG_SZ value (kFileNotFound when the key has gone meanwhile).
  std::uint32_t setString(std::string_view name, std::string_view value);
  std::uint32_t close();

  const std::string& path() const { return path_; }

 private:
  explicit RegistryKey(std::string path) : path_(std::move(path)) {}
  std::string path_;
  bool open_ = true;
};

// Store maintenance for the spooler and for tests that lay out a machine.
bool registryCreateKey(std::string_view path);
bool registryDeleteTree(std::string_view path);
// Moves a key with its values and sub-keys; false when `from` is missing or `to` exists.
bool registryRenameKey(std::string_view from, std::string_view to);
std::vector<std::string> registryValueNames(std::string_view path);
std::vector<std::string> registrySubKeyNames(std::string_view path);
bool registryDeleteValue(std::string_view path, std::string_view name);
// Writes a value of another type, to show what readers make of it.
bool registrySetValue(std::string_view path, std::string_view name, std::string_view type, std::string_view data);

}  // namespace plat
