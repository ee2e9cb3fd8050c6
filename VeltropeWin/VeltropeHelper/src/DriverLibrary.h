#pragma once
// The driver library, loaded for one request from the helper's own folder and unloaded after
// it. A missing library or export makes the calls fail; nothing here throws.
#include <optional>
#include <string>

#include "platform/dynlib.h"

namespace tolvane {

// SEND_SERVER_UNREACHABLE: failed, because the printer's server could not be reached (or the
// connection was lost before it said whether it holds the job). SEND_CANCELLED: the print was
// cancelled and the job is not printed. SEND_LOGIN_REFUSED: the server refused the printer's
// stored login. SEND_SETTINGS_NOT_CARRIED: refused, because the job has no place for the local
// settings.
enum SendResult {
  SEND_OK = 0,
  SEND_FAILED = 1,
  SEND_NOT_CONFIGURED = 2,
  SEND_SERVER_UNREACHABLE = 3,
  SEND_CANCELLED = 4,
  SEND_LOGIN_REFUSED = 5,
  SEND_SETTINGS_NOT_CARRIED = 6,
};

class DriverLibrary {
 public:
  DriverLibrary(std::wstring uniqueId, std::wstring printerName);
  ~DriverLibrary() { Unload(); }
  DriverLibrary(const DriverLibrary&) = delete;
  DriverLibrary& operator=(const DriverLibrary&) = delete;

  bool Load();
  int Initialize();
  int Cleanup();
  int DisplayUI();
  SendResult SendJob(const std::wstring& jobFile);
  // What the driver's Veltrope_SendJob returned on the last SendJob (VR_FAILED without one).
  int lastResult() const { return lastResult_; }
  void Unload();
  bool loaded() const { return hModule_.has_value(); }

 private:
  using ContextFn = int (*)(void*);
  using DisplayUIFn = int (*)(void*, const wchar_t*, const wchar_t*);
  using SendJobFn = int (*)(void*, const wchar_t*, const wchar_t*, int, int, const wchar_t*);

  void* pContext_ = nullptr;
  std::wstring pszUniqueID_;
  std::wstring pszPrinterName_;
  std::optional<plat::DynamicLibrary> hModule_;
  DisplayUIFn pfnDisplayUI_ = nullptr;
  ContextFn pfnInitialize_ = nullptr;
  ContextFn pfnCleanup_ = nullptr;
  SendJobFn pfnSendJob_ = nullptr;
  int lastResult_ = 102;
};

}  // namespace tolvane
