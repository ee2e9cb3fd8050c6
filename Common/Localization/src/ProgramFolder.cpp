/*
 * Keeps one program folder for the whole process behind a mutex; the getter returns by value, so
 * callers hold no reference once the lock is released.
 */
#include "Localization/ProgramFolder.h"

#include <mutex>

namespace {
std::mutex& folderLock() {
  static std::mutex lock;
  return lock;
}
wxString& folderValue() {
  static wxString value;
  return value;
}
}  // namespace

void SetProgramFolder(const wxString& folder) {
  std::lock_guard<std::mutex> guard(folderLock());
  folderValue() = folder;
}

wxString GetProgramFolder() {
  std::lock_guard<std::mutex> guard(folderLock());
  return folderValue();
}
