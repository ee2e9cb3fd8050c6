/*
 * Forwards a request's calls to the exports of the driver library through pointers looked up once
 * at loading. The constructor loads and the destructor unloads, but Initialize and Cleanup are
 * left to the caller. Without the library or the export concerned, the int calls return 1 and
 * SendJob gives SEND_FAILED.
 */
#include "DriverLibrary.h"

#include "TextLogger/TextLogger.h"
#include "platform/errors.h"
#include "print_path/driver_result.h"

namespace tolvane {

namespace {
// A bare name: the library is looked up in the helper's own folder, never the working folder.
constexpr const char* kDriverLibrary = "Veltrope.dll";
}  // namespace

DriverLibrary::DriverLibrary(std::wstring uniqueId, std::wstring printerName)
    : pszUniqueID_(std::move(uniqueId)), pszPrinterName_(std::move(printerName)) {
  Load();
}

// True means only that the library is loaded: a missing export leaves its pointer null, which each
// call checks for itself.
bool DriverLibrary::Load() {
  if (hModule_) return true;
  hModule_ = plat::DynamicLibrary::load(kDriverLibrary);
  if (!hModule_) {
    LogWriteA(1, "DriverLibrary::Load: LoadLibrary failed. (%s)", plat::DynamicLibrary::resolve(kDriverLibrary).c_str());
    return false;
  }
  pfnDisplayUI_ = reinterpret_cast<DisplayUIFn>(hModule_->symbol("Veltrope_DisplayUI"));
  pfnInitialize_ = reinterpret_cast<ContextFn>(hModule_->symbol("Veltrope_Initialize"));
  pfnCleanup_ = reinterpret_cast<ContextFn>(hModule_->symbol("Veltrope_Cleanup"));
  pfnSendJob_ = reinterpret_cast<SendJobFn>(hModule_->symbol("Veltrope_SendJob"));
  return true;
}

int DriverLibrary::Initialize() { return hModule_ && pfnInitialize_ ? pfnInitialize_(pContext_) : 1; }

int DriverLibrary::Cleanup() { return hModule_ && pfnCleanup_ ? pfnCleanup_(pContext_) : 1; }

int DriverLibrary::DisplayUI() {
  return hModule_ && pfnDisplayUI_ ? pfnDisplayUI_(pContext_, pszUniqueID_.c_str(), pszPrinterName_.c_str()) : 1;
}

SendResult DriverLibrary::SendJob(const std::wstring& jobFile) {
  // Set first, so that a send that never reaches the driver does not leave the previous job's
  // result in lastResult().
  lastResult_ = VR_FAILED;
  if (!hModule_ || pfnSendJob_ == nullptr) {
    if (hModule_) LogWrite(1, L"DriverLibrary::SendJob: the driver library has no Veltrope_SendJob");
    return SEND_FAILED;
  }
  lastResult_ = pfnSendJob_(pContext_, pszUniqueID_.c_str(), jobFile.c_str(), 0, 0, pszPrinterName_.c_str());
  switch (lastResult_) {
    case VR_SUCCESS: return SEND_OK;
    case VR_SERVER_UNREACHABLE: return SEND_SERVER_UNREACHABLE;
    case VR_NOT_CONFIGURED: return SEND_NOT_CONFIGURED;
    case VR_CANCELLED: return SEND_CANCELLED;
    case VR_LOGIN_REFUSED: return SEND_LOGIN_REFUSED;
    case VR_SETTINGS_NOT_CARRIED: return SEND_SETTINGS_NOT_CARRIED;
    // VR_FAILED and unknown codes end here; lastResult_ still has the exact value.
    default: return SEND_FAILED;
  }
}

// The pointers lead into the unloaded library, so they are cleared with it; Load can then fill
// them again.
void DriverLibrary::Unload() {
  hModule_.reset();
  pfnDisplayUI_ = nullptr;
  pfnInitialize_ = nullptr;
  pfnCleanup_ = nullptr;
  pfnSendJob_ = nullptr;
}

}  // namespace tolvane
