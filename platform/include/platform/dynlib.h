#pragma once
// Loading a library by the name its callers know it under ("Veltrope.dll").
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class DynamicLibrary {
 public:
  // A name with a folder (".\Veltrope.dll") is taken relative to the current folder; a bare
  // name is looked up in the running program's own folder only. The file name goes through
  // mappedFileName. kFileNotFound when it cannot be loaded.
  static std::optional<DynamicLibrary> load(std::string_view name);
  // The path load() would use for `name`.
  static std::string resolve(std::string_view name);

  DynamicLibrary(DynamicLibrary&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;
  ~DynamicLibrary() { unload(); }

  // The address of an exported symbol, or null.
  void* symbol(const char* name) const;
  void unload();
  bool loaded() const { return handle_ != nullptr; }

 private:
  explicit DynamicLibrary(void* handle) : handle_(handle) {}
  void* handle_ = nullptr;
};

}  // namespace plat
