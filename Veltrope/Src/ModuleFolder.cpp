/*
 * Finds the folder by asking the dynamic loader which module holds this function's own address,
 * then cuts the path after its last slash.
 */
#include "ModuleFolder.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace veltrope {

std::string ModuleFolder() {
  Dl_info info{};
  link_map* map = nullptr;
  std::string path;
  if (dladdr1(reinterpret_cast<void*>(&ModuleFolder), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) != 0 &&
      map != nullptr && map->l_name != nullptr && map->l_name[0] == '/') {
    path = map->l_name;
  } else {
    char buffer[4096];
    // readlink adds no terminating zero, so the returned length bounds the string.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length > 0) path.assign(buffer, static_cast<size_t>(length));
  }
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

}  // namespace veltrope
