/*
 * Installs and removes the printer for a dialog, using a set-up library that the constructor
 * loads. OnInstall() and OnCleanup() make their controller the active one, read the printer name
 * from the view and call library functions looked up by name. The library reports back through
 * ProgressCallback(), which hands its text to the active controller and so to the view. The
 * outcome is kept in lastFailed_. The view may be absent; the state is then kept without being
 * drawn.
 */
#include "PondrelController.h"

#include "TextLogger/TextLogger.h"
#include "platform/machine.h"
#include "platform/registry.h"
#include "platform/spooler.h"
#include "platform/text.h"

namespace pondrel {
namespace {

using SetupProgressCallback = int (*)(const wchar_t*);
using SetupFn = int (*)(const wchar_t*, const wchar_t*, const wchar_t*, SetupProgressCallback);
using ExistFn = int (*)(const wchar_t*);
using CleanFn = int (*)(const wchar_t*, SetupProgressCallback);

// The library's answer when the spooler has a printer of the name already.
constexpr const wchar_t* kAlreadyThere = L"Error: AddPrinter code:1802";

// The dialog the progress function reports to; set by the button handlers.
PondrelController* gActive = nullptr;

// The name for messages, converted once on first use; the library itself is loaded by the name
// given to the constructor.
const std::wstring& libraryFile() {
  static const std::wstring name = plat::utf8ToWideLenient(plat::mappedFileName("Stallord.dll"));
  return name;
}

}  // namespace

PondrelController::PondrelController(const std::string& libraryName) {
  LogSetConfigFile(L".\\Release\\Config.ini");
  // The configuration file must be set before this read. A level of 0 or less starts no log
  // folder.
  const int level = LogReadConfigInt(L"VeltropeInstaller", L"LogLevel");
  if (level > 0) LogInit(L".\\InstallerLog");
  LogSetLevel(level);
  LogWrite(5, L"**************************************");
  LogWrite(6, L"CPondrelDlg::CPondrelDlg Constructor called");
  // library_ may be empty after this; CreatePrinter() and Cleanup() test it and report it then.
  library_ = plat::DynamicLibrary::load(libraryName);
}

PondrelController::~PondrelController() {
  // Clears the pointer only if it is still this controller's, so one that registered later stays
  // active.
  if (gActive == this) gActive = nullptr;
}

// The library's callback takes just a text, so the controller it belongs to has to be kept outside
// the call.
void PondrelController::Remember() { gActive = this; }

void PondrelController::ReadControls() {
  if (view_) printerName_ = view_->ReadPrinterName();
}

// The result travels back to the library through ProgressCallback(); without a view it is 1.
int PondrelController::Show(const std::wstring& text) {
  status_ = text;
  return view_ ? static_cast<int>(view_->WriteControls(printerName_, status_)) : 1;
}

void PondrelController::ShowCupsLine(const std::wstring& text) {
  cupsLine_ = text;
  if (view_) view_->WriteCupsLine(cupsLine_);
}

// Null counts as empty text, and without an active controller the answer is 0.
int PondrelController::ProgressCallback(const wchar_t* text) {
  try {
    const std::wstring shown = text ? text : L"";
    LogWrite(4, L"PondrelDlg: ProgressCallback: %s", shown.c_str());
    if (!gActive) return 0;
    // A line about the CUPS queue gets its own field and is still shown as the status below.
    if (shown.find(L"CUPS queue") != std::wstring::npos) gActive->ShowCupsLine(shown);
    // rfind() from position 0 tests the beginning: "Error: AddPrinter code:1802 x" matches, the
    // same words further on do not.
    if (shown.rfind(kAlreadyThere, 0) == 0) gActive->alreadyThere_ = true;
    return gActive->Show(shown);
  } catch (...) {
    return 0;  // called from the set-up library: nothing may escape
  }
}

void PondrelController::OnInstall() {
  Remember();
  ReadControls();
  LogWrite(5, L"CPondrelDlg::OnBnClickedOk() Calling CreatePrinter for %s", printerName_.c_str());
  ShowCupsLine(L"");
  ProgressCallback(L"Wait...");
  // Cleared before the library runs, so the flag tells about this installation and not an earlier
  // one.
  alreadyThere_ = false;
  lastFailed_ = !CreatePrinter(printerName_, L".\\", L".\\Release\\", kDriverName);
  // The library's last text says installed either way; a re-install is told as such.
  if (!lastFailed_ && alreadyThere_) {
    const std::wstring again =
        L"The printer \"" + printerName_ + L"\" was installed already: it was renewed and keeps its settings.";
    LogWrite(4, L"PondrelDlg: %s", again.c_str());
    // Appended to status_, which still holds the library's last text, so both are shown.
    Show(status_ + L"\n" + again);
  }
}

void PondrelController::OnCleanup() {
  Remember();
  ReadControls();
  LogWrite(5, L"CPondrelDlg::OnBnClickedOk2() Calling Cleanup");
  ShowCupsLine(L"");
  ProgressCallback(L"Wait...");
  // Removal goes by driver name; the printer name read above is not passed on.
  lastFailed_ = !Cleanup(kDriverName);
}

// Records a failure for the exit code and the log; the status text stays as it is.
void PondrelController::Failed(const std::wstring& what) {
  lastFailed_ = true;
  LogWrite(1, L"Pondrel: %s", what.c_str());
}

void PondrelController::OnNameChanged() {
  LogWrite(6, L"CPondrelDlg::OnEnChangeEdit2() Called");
  // Read first, so that WriteControls() below puts back the name just typed and not the previous
  // one.
  ReadControls();
  if (view_) {
    view_->SetInstallCaption(L"Install printer");
    view_->WriteControls(printerName_, status_);
  }
}

// True only when the library returns 0 and the registry confirms the printer; hotFolder is just
// logged.
bool PondrelController::CreatePrinter(const std::wstring& printerName, const std::wstring& hotFolder,
                                      const std::wstring& driverPath, const std::wstring& driverName) {
  LogWrite(5, L"CreatePrinter: PrinterName=%s, sHotfolder=%s, sDriverPath=%s, sDriverName=%s", printerName.c_str(),
           hotFolder.c_str(), driverPath.c_str(), driverName.c_str());
  if (driverPath.empty()) {
    LogWrite(1, L"CreatePrinter: DriverPath is empty. Exiting...");
    return false;
  }
  if (!library_) {
    LogWrite(1, L"CreatePrinter: %s could not be loaded. Exiting...", libraryFile().c_str());
    ProgressCallback((libraryFile() + L" not found").c_str());
    return false;
  }
  const auto setup = reinterpret_cast<SetupFn>(library_->symbol("SetupPsPrinterH"));
  [[maybe_unused]] const auto exist = reinterpret_cast<ExistFn>(library_->symbol("ExistPrinter"));
  if (!setup) {
    LogWrite(1, L"CreatePrinter: SetupPsPrinterH() not found in %s. Exiting...", libraryFile().c_str());
    ProgressCallback(L"SetupPsPrinterH not found");
    return false;
  }
  const int result = setup(printerName.c_str(), driverPath.c_str(), driverName.c_str(), &ProgressCallback);
  if (result != 0) {
    // No return here: the registry is still read, and the final test turns the result into false.
    LogWrite(1, L"CreatePrinter: SetupPsPrinterH() returned error. Printer could not be installed");
  } else {
    LogWrite(3, L"CreatePrinter: SetupPsPrinterH() succeeded. Printer is now installed");
  }
  // Confirmed only when the printer's key holds its unique id.
  const std::string keyPath = std::string(plat::kPrintersKey) + plat::wideToUtf8(printerName) + "\\";
  auto key = plat::RegistryKey::open(keyPath);
  std::string uniqueId;
  // A missing key ends the test before queryString(), whose 0 means the value was read.
  const bool confirmed = key && key->queryString("UniqueID", uniqueId, 260) == 0;
  return result == 0 && confirmed;
}

// Unlike CreatePrinter(), this relies on the library's return code alone.
bool PondrelController::Cleanup(const std::wstring& driverName) {
  LogWrite(5, L"Cleanup: sDriverName=%s", driverName.c_str());
  if (!library_) {
    LogWrite(1, L"Cleanup: %s could not be loaded. Exiting...", libraryFile().c_str());
    ProgressCallback((libraryFile() + L" not found").c_str());
    return false;
  }
  const auto clean = reinterpret_cast<CleanFn>(library_->symbol("CleanPsPrinterH"));
  if (!clean) {
    LogWrite(1, L"CPondrelDlg::Cleanup: CleanPsPrinterH() not found in %s. Exiting...", libraryFile().c_str());
    ProgressCallback(L"CleanPsPrinterH not found");
    return false;
  }
  if (clean(driverName.c_str(), &ProgressCallback) != 0) {
    LogWrite(1, L"CPondrelDlg::Cleanup: CleanPsPrinterH() returned error. Printer could not be uninstalled");
    return false;
  }
  LogWrite(3, L"CPondrelDlg::Cleanup: CleanPsPrinterH() succeeded. Printer is now uninstalled");
  return true;
}

}  // namespace pondrel
