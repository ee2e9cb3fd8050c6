/*
 * Gives each test case a machine of its own: a fresh root folder, a working folder beside it with
 * an installation medium, and environment variables that point the platform layer at them. SetUp
 * prepares all this before the library is loaded, which happens at the first call to one of its
 * exports. Those calls go through typed look-ups by name, and the texts they report are gathered
 * in one static list that is emptied for each case. TearDown unloads the library before it deletes
 * the folders.
 */
#pragma once
// A temporary machine root, an installation medium of placeholder files in a temporary
// working folder, and the set-up library loaded from the program folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Stallord/Stallord.h"
#include "platform/dynlib.h"
#include "platform/machine.h"
#include "platform/text.h"

namespace stallord_test {

namespace fs = std::filesystem;

// The test program's own folder, where the build puts the libraries beside it.
inline const std::string& programFolder() {
  // Resolved through the running program itself, so the answer does not depend on the working
  // folder, which SetUp changes.
  static const std::string folder = fs::canonical("/proc/self/exe").parent_path().string();
  return folder;
}

// Static because the callback is a plain function pointer and cannot carry a fixture object with
// it.
inline std::vector<std::wstring>& reported() {
  static std::vector<std::wstring> texts;
  return texts;
}
inline int collect(const wchar_t* text) {
  // Copies the text, since the library's pointer is good only during the callback.
  reported().emplace_back(text);
  return 0;
}

inline const std::vector<std::string>& programFileNames() {
  static const std::vector<std::string> names = {
      "Tolvane.exe", "Veltrope.dll", "Dravix.dll", "Analytics.dll", "Settara.dll", "Ocelm.dll",
      "TarvoServerDiscovery.dll", "libexpat.dll", "NelbyAnalytics.dll", "Logger.dll", "Doorlin.dll",
      "Gatekin.dll", "wxbase314u_vc142_Varnock.dll", "Quillet.dll", "wxmsw314u_adv_vc142_Varnock.dll",
      "wxmsw314u_core_vc142_Varnock.dll", "wxmsw314u_html_vc142_Varnock.dll", "TarvoConnector.dll"};
  return names;
}

class StallordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder();
    // Saved before the change of folder, so that TearDown can go back.
    startFolder_ = fs::current_path().string();
    // A writable array, because mkdtemp replaces the six X characters in place.
    char rootPattern[] = "/tmp/vtsXXXXXX";
    ASSERT_NE(::mkdtemp(rootPattern), nullptr);
    root_ = rootPattern;
    // A sibling of the root, not a folder inside it, so the medium and the logs stay apart from
    // the files of the simulated machine.
    work_ = root_ + "-work";
    fs::create_directories(work_);
    ::setenv("VELTROPE_PLATFORM_ROOT", root_.c_str(), 1);
    ::setenv("VELTROPE_PLATFORM_SLEEP_SCALE", "0", 1);
    // An installation publishes its printer to CUPS: never to the machine's own scheduler.
    ::setenv("CUPS_SERVER", (root_ + "/no-cups.sock").c_str(), 1);
    // The level comes from a virtual method, so a derived fixture can choose another one before
    // the configuration is written.
    makeMedium(logLevel());
    ASSERT_EQ(::chdir(work_.c_str()), 0);
    reported().clear();
  }
  // The library goes first, while its folders still exist, and the process leaves the working
  // folder before that is deleted. The architecture variable is cleared as well, so a case that
  // sets it does not affect the next one.
  void TearDown() override {
    unload();
    [[maybe_unused]] const int rc = ::chdir(startFolder_.c_str());
    fs::remove_all(root_);
    fs::remove_all(work_);
    ::unsetenv("VELTROPE_PLATFORM_ROOT");
    ::unsetenv("VELTROPE_PLATFORM_SLEEP_SCALE");
    ::unsetenv("VELTROPE_PLATFORM_ARCH");
  }
  virtual int logLevel() const { return 9; }

  // Creates the missing parent folders, so callers can name a file at any depth. The stream is a
  // temporary and is closed by the end of the statement.
  static void writeFile(const std::string& file, const std::string& text) {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as empty, so a test that cares about the difference must
  // check that the file exists.
  static std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Writes the release folder that install names. The level given here applies to the installer's
  // section only; the helper's stays at 5.
  void makeMedium(int level) {
    const std::string release = work_ + "/Release/";
    writeFile(release + "VarnockVeltrope.inf", "[DefaultInstall]\r\n");
    writeFile(release + "Config.ini", "[VeltropeInstaller]\r\nLogLevel=" + std::to_string(level) +
                                          "\r\n[VeltropeHelper]\r\nLogLevel=5\r\n");
    for (const char* arch : {"i386x64", "i386"}) {
      for (const char* f : {"VarnockVeltrope.PPD", "QJVPS.DLL", "QJVPSUI.DLL", "QJVPPS.DLL", "QJVPUI.DLL", "QJVPS.INI",
                            "QJVPS.HLP", "QJVPS.NTF", "QJVMON.DLL", "QJVMONUI.DLL"}) {
        // The content names its source, as in "i386x64:QJVPS.INI", so a test can tell which
        // architecture's copy was installed.
        writeFile(release + "WinDll/" + arch + "/" + f, std::string(arch) + ":" + f);
      }
    }
    for (const auto& name : programFileNames()) {
      // The medium holds each file under the name the platform layer maps it to, and the content
      // repeats that name.
      const std::string local = plat::mappedFileName(name);
      writeFile(release + "Veltrope/x64/" + local, "program file " + local);
    }
    writeFile(release + "Dictionary/Dictionary.de", "de");
    writeFile(release + "Dictionary/Dictionary.fr", "fr");
    writeFile(release + "Resources/Icons/app.png", "png");
    writeFile(release + "Resources/Icons/small/tool.png", "small png");
  }

  // Loads the library in the working folder, so that it finds its configuration there. A
  // library or export that is not there ends the case with a message (the exception reaches
  // the test body), never with a call through a null pointer.
  void load() {
    const std::string path = programFolder() + "/libStallord.so";
    library_ = plat::DynamicLibrary::load(path);
    if (!library_) throw std::runtime_error("cannot load " + path);
  }
  // Harmless when nothing is loaded; the next call through fn loads the library again.
  void unload() { library_.reset(); }
  template <class Fn>
  Fn* fn(const char* name) {
    if (!library_) load();
    auto* address = reinterpret_cast<Fn*>(library_->symbol(name));
    if (!address) throw std::runtime_error(std::string("libStallord.so has no ") + name);
    return address;
  }

  // The medium's path is relative, so this works only while the working folder is the current one.
  // The printer's name may vary, but the driver's name is fixed, and clean selects by that.
  int install(const wchar_t* printer = L"Zantrel Tarvo Vururazir Driver", SetupProgressCallback cb = collect) {
    return fn<int(const wchar_t*, const wchar_t*, const wchar_t*, SetupProgressCallback)>("SetupPsPrinterH")(
        printer, L".\\Release\\", L"Zantrel Tarvo Vururazir Driver", cb);
  }
  // A null callback does not silence a library that stored one earlier: its reports still reach
  // that one.
  int clean(SetupProgressCallback cb = collect) {
    return fn<int(const wchar_t*, SetupProgressCallback)>("CleanPsPrinterH")(L"Zantrel Tarvo Vururazir Driver", cb);
  }
  // Passes on ExistPrinter's code, where 0 means that the printer was found and 1 that it was not,
  // so it must not be read as a truth value.
  int exists(const wchar_t* printer) { return fn<int(const wchar_t*)>("ExistPrinter")(printer); }

  std::string dataFolder() const { return root_ + "/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver"; }
  std::string programFolderInstalled() const { return root_ + "/Program Files/Zantrel/Zantrel Tarvo Vururazir Driver/Driver"; }
  std::string driverDirectory(const std::string& env = "x64") const {
    return root_ + "/Windows/System32/spool/drivers/" + env;
  }
  // Joins all the installer logs in the order the folder lists them, which is unspecified; look
  // for texts in it, not for an order across files.
  std::string logText() const {
    std::string all;
    for (const auto& entry : fs::directory_iterator(work_)) {
      if (entry.path().filename().string().rfind("InstallerLog-", 0) == 0) all += readFile(entry.path().string());
    }
    return all;
  }
  static std::vector<std::string> reportedUtf8() {
    std::vector<std::string> out;
    for (const auto& t : reported()) out.push_back(plat::wideToUtf8(t));
    return out;
  }

  std::string root_;
  std::string work_;
  std::string startFolder_;
  // Empty until fn first needs the library.
  std::optional<plat::DynamicLibrary> library_;
};

}  // namespace stallord_test
