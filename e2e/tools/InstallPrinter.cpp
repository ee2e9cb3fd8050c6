// veltrope-install-printer: sets a printer up (or removes it) through the set-up library's
// exports, as the installer does, from an installation medium laid out in WORK/Release with
// the program files of this build.
//   veltrope-install-printer install WORK PRINTER
//   veltrope-install-printer remove WORK
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Stallord/Stallord.h"
#include "platform/dynlib.h"
#include "platform/machine.h"
#include "platform/process.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kDriverName = L"Zantrel Tarvo Vururazir Driver";

// The program files the set-up library copies, under the names the medium holds them.
const std::vector<const char*> kProgramFiles = {
    "Tolvane.exe", "Veltrope.dll", "Dravix.dll", "Analytics.dll", "Settara.dll", "Ocelm.dll",
    "TarvoServerDiscovery.dll", "libexpat.dll", "NelbyAnalytics.dll", "Logger.dll", "Doorlin.dll",
    "Gatekin.dll", "wxbase314u_vc142_Varnock.dll", "Quillet.dll", "wxmsw314u_adv_vc142_Varnock.dll",
    "wxmsw314u_core_vc142_Varnock.dll", "wxmsw314u_html_vc142_Varnock.dll", "TarvoConnector.dll"};

std::string ProgramFolder() { return fs::path(plat::selfPath()).parent_path().string(); }

// A built program file into the medium: linked where the medium shares its file system, which
// spares a copy of the build's large libraries on every installation, else copied.
bool PlaceBuiltFile(const fs::path& built, const fs::path& target) {
  std::error_code ec;
  if (fs::equivalent(built, target, ec)) return true;
  fs::remove(target, ec);
  fs::create_hard_link(built, target, ec);
  if (!ec) return true;
  ec.clear();
  fs::copy_file(built, target, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

bool WriteFile(const fs::path& file, const std::string& text) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// The medium: INF, settings, driver and monitor files, the program files of this build (a
// placeholder for the outside files this machine has no build of), dictionaries and icons.
bool MakeMedium(const fs::path& work) {
  const fs::path release = work / "Release";
  bool ok = WriteFile(release / "VarnockVeltrope.inf", "[DefaultInstall]\r\n") &&
            WriteFile(release / "Config.ini",
                      "[VeltropeInstaller]\r\nLogLevel=5\r\n[VeltropeHelper]\r\nLogLevel=5\r\n");
  for (const char* file : {"VarnockVeltrope.PPD", "QJVPS.DLL", "QJVPSUI.DLL", "QJVPPS.DLL", "QJVPUI.DLL", "QJVPS.INI",
                           "QJVPS.HLP", "QJVPS.NTF", "QJVMON.DLL", "QJVMONUI.DLL"}) {
    ok = ok && WriteFile(release / "WinDll" / "i386x64" / file, std::string("driver file ") + file);
  }
  for (const char* name : kProgramFiles) {
    const std::string local = plat::mappedFileName(name);
    const fs::path built = fs::path(ProgramFolder()) / local;
    std::error_code ec;
    fs::create_directories(release / "Veltrope" / "x64", ec);
    if (fs::exists(built)) {
      ok = ok && PlaceBuiltFile(built, release / "Veltrope" / "x64" / local);
    } else {
      ok = ok && WriteFile(release / "Veltrope" / "x64" / local, "not built on this machine: " + local);
    }
  }
  for (const char* folder : {"Dictionary", "Resources"}) {
    const fs::path built = fs::path(ProgramFolder()) / folder;
    std::error_code ec;
    if (fs::exists(built)) fs::copy(built, release / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  }
  // The driver shows message keys in place of texts without its English dictionary.
  ok = ok && fs::exists(release / "Dictionary" / "Dictionary.en_us");
  ok = ok && (fs::exists(release / "Resources" / "Icons") || WriteFile(release / "Resources" / "Icons" / ".keep", ""));
  return ok;
}

int Progress(const wchar_t* text) {
  std::printf("  %s\n", plat::wideToUtf8(text ? text : L"").c_str());
  std::fflush(stdout);
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: veltrope-install-printer install WORK PRINTER\n"
               "       veltrope-install-printer remove WORK\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Files below the machine root hold jobs, logs and settings: never world-readable.
  ::umask(027);
  if (argc < 3) return Usage();
  const std::string mode = argv[1];
  const fs::path work = fs::absolute(argv[2]);
  if ((mode == "install" && argc != 4) || (mode == "remove" && argc != 3) || (mode != "install" && mode != "remove"))
    return Usage();
  if (mode == "install" && !MakeMedium(work)) {
    std::fprintf(stderr, "veltrope-install-printer: cannot lay out the medium in %s\n", work.c_str());
    return 1;
  }
  // The set-up library reads its settings from the medium in the current folder.
  if (::chdir(work.c_str()) != 0) return 1;
  auto library = plat::DynamicLibrary::load(ProgramFolder() + "/libStallord.so");
  if (!library) {
    std::fprintf(stderr, "veltrope-install-printer: libStallord.so cannot be loaded\n");
    return 1;
  }
  int result = 0;
  if (mode == "install") {
    auto setup = reinterpret_cast<decltype(&SetupPsPrinterH)>(library->symbol("SetupPsPrinterH"));
    if (setup == nullptr) return 1;
    const std::wstring printer = plat::utf8ToWideLenient(argv[3]);
    result = setup(printer.c_str(), L".\\Release\\", kDriverName, &Progress);
  } else {
    auto clean = reinterpret_cast<decltype(&CleanPsPrinterH)>(library->symbol("CleanPsPrinterH"));
    if (clean == nullptr) return 1;
    result = clean(kDriverName, &Progress);
  }
  std::printf("%s: result %d\n", mode == "install" ? "SetupPsPrinterH" : "CleanPsPrinterH", result);
  return result == 0 ? 0 : 1;
}
