#pragma once
// Where a test program finds the files of its source and build trees: relative to its own folder
// (the build's bin/), so that no object holds the trees' location and a clone in another folder
// compiles to the same objects. The build hands test programs such paths as
// TestTreePaths::FromBuild("...") (cmake/VtTreePaths.cmake).
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace TestTreePaths {

// The path of `relative`, taken from the build folder, the parent of the program's own folder.
inline const char* FromBuild(const char* relative) {
  static std::mutex lock;
  static std::map<std::string, std::string> paths;
  const std::lock_guard<std::mutex> held(lock);
  auto found = paths.find(relative);
  if (found == paths.end()) {
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    found = paths.emplace(relative, (build / relative).lexically_normal().string()).first;
  }
  return found->second.c_str();
}

}  // namespace TestTreePaths
