#pragma once
// The installer's behaviour without its window: it binds the set-up library, runs installation
// and clean-up and passes their progress texts to the view.
#include <optional>
#include <string>

#include "platform/dynlib.h"

namespace pondrel {

inline constexpr const wchar_t* kDriverName = L"Zantrel Tarvo Vururazir Driver";

// What the controller needs of its window: the name field and the status line.
class PondrelView {
 public:
  virtual ~PondrelView() = default;
  // Reads the name field into the controller (the window's "controls to members" exchange).
  virtual std::wstring ReadPrinterName() = 0;
  // Shows the controller's members in the controls; false when that exchange fails.
  virtual bool WriteControls(const std::wstring& printerName, const std::wstring& status) = 0;
  virtual void SetInstallCaption(const std::wstring& caption) = 0;
  // Shows the last text about the printer's CUPS queue, below the status line.
  virtual void WriteCupsLine(const std::wstring& line) = 0;
};

class PondrelController {
 public:
  // Sets up the installer's text log and loads the set-up library (a bare name is found in the
  // program's own folder). A library that cannot be loaded is reported when a button is used.
  explicit PondrelController(const std::string& libraryName = "Stallord.dll");
  ~PondrelController();
  PondrelController(const PondrelController&) = delete;
  PondrelController& operator=(const PondrelController&) = delete;

  void Attach(PondrelView* view) { view_ = view; }

  // The install button.
  void OnInstall();
  // The clean-up button: removes the default driver's installation whatever the name field holds.
  void OnCleanup();
  // The name field changed.
  void OnNameChanged();

  bool CreatePrinter(const std::wstring& printerName, const std::wstring& hotFolder, const std::wstring& driverPath,
                     const std::wstring& driverName);
  bool Cleanup(const std::wstring& driverName);
  // The progress function handed to the set-up library; reaches the controller remembered last.
  static int ProgressCallback(const wchar_t* text);

  const std::wstring& Status() const { return status_; }
  // What the last installation or removal said of the CUPS queue: made, with its name, or not
  // made and why; deleted. The status line ends with the installation's own result.
  const std::wstring& CupsLine() const { return cupsLine_; }
  const std::wstring& PrinterName() const { return printerName_; }
  bool LibraryLoaded() const { return library_.has_value(); }
  // The program's exit code: 0 when nothing was done or the last installation or removal went
  // through, 1 when it failed.
  int ExitCode() const { return lastFailed_ ? 1 : 0; }
  // A button's work ended in an exception: logged, and the last action counts as failed.
  void Failed(const std::wstring& what);

 private:
  void Remember();
  int Show(const std::wstring& text);
  void ShowCupsLine(const std::wstring& text);
  void ReadControls();

  std::wstring status_;
  std::wstring cupsLine_;
  std::wstring printerName_ = kDriverName;
  std::optional<plat::DynamicLibrary> library_;
  PondrelView* view_ = nullptr;
  bool lastFailed_ = false;
  // The installation running found the printer installed already.
  bool alreadyThere_ = false;
};

}  // namespace pondrel
