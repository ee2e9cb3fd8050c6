/*
 * Finds, loads and looks up shared libraries. A name without a folder is taken from the running
 * program's own folder, and load stores the outcome as the thread's last error.
 */
#include "platform/dynlib.h"

#include <dlfcn.h>

#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/process.h"

namespace plat {

std::string DynamicLibrary::resolve(std::string_view name) {
  std::string path(name);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  const auto slash = path.rfind('/');
  // Only the last part is mapped: for "sub\x" the folder "sub/" is kept and "x" goes through
  // mappedFileName.
  const std::string file = mappedFileName(slash == std::string::npos ? path : path.substr(slash + 1));
  if (slash != std::string::npos) return path.substr(0, slash + 1) + file;
  const std::string self = selfPath();
  const auto selfSlash = self.rfind('/');
  return (selfSlash == std::string::npos ? std::string("./") : self.substr(0, selfSlash + 1)) + file;
}

std::optional<DynamicLibrary> DynamicLibrary::load(std::string_view name) {
  const std::string path = resolve(name);
  // resolve's result contains a slash, so dlopen takes it as a path and does not search the system
  // folders. RTLD_NOW makes unresolved symbols fail here, not at a later call.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    setLastError(kFileNotFound);
    return std::nullopt;
  }
  setLastError(kSuccess);
  return DynamicLibrary(handle);
}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
  if (this != &other) {
    unload();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

void* DynamicLibrary::symbol(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }

void DynamicLibrary::unload() {
  if (handle_) ::dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace plat
