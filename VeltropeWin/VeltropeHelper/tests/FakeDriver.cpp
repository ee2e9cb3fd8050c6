// A stand-in for the driver library in the helper's tests. It exports the four names and is
// driven by <machine root>/fake-driver.txt ("result=N", "send_delay_ms=N",
// "display_delay_ms=N", "display_result=N", "close_on_file=1", "crash=1", "keep_copies=1": each job's bytes are
// copied to <machine root>/sent/; "window_queue=NAME": that printer logs in elsewhere, so its
// jobs wait while a settings window is open); every call is appended to
// <machine root>/fake-driver.log. A job file that is not there fails the send, as it fails the
// driver's. As the driver does, it sends one job at a time.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::mutex gLogMutex;
std::mutex gSendMutex;
std::mutex gWindowMutex;
std::condition_variable gWindowClosed;
int gWindowsOpen = 0;

std::string Root() {
  const char* root = std::getenv("VELTROPE_PLATFORM_ROOT");
  return root ? root : ".";
}

std::map<std::string, std::string> SettingTexts() {
  std::map<std::string, std::string> settings;
  std::ifstream in(Root() + "/fake-driver.txt");
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) settings[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return settings;
}

std::map<std::string, long> Settings() {
  std::map<std::string, long> settings;
  for (const auto& [key, text] : SettingTexts()) settings[key] = std::strtol(text.c_str(), nullptr, 10);
  return settings;
}

std::string Narrow(const wchar_t* text) {
  if (text == nullptr) return "(null)";
  std::string out;
  for (; *text != 0; ++text) out += *text < 0x80 ? static_cast<char>(*text) : '?';
  return out;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void Log(const std::string& line) {
  const std::lock_guard guard(gLogMutex);
  std::ofstream(Root() + "/fake-driver.log", std::ios::app) << line << "\n";
}

std::string Ctx(void* context) { return context == nullptr ? "null" : "set"; }

void Pause(const char* key) {
  const long ms = Settings()[key];
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The settings window stays display_delay_ms; with close_on_file=1 it closes earlier once
// <machine root>/close-window appears, as when the user closes it.
void StayOpen() {
  auto settings = Settings();
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(settings["display_delay_ms"]);
  const std::string closer = Root() + "/close-window";
  while (std::chrono::steady_clock::now() < until) {
    if (settings["close_on_file"] == 1 && ::access(closer.c_str(), F_OK) == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

FAKE_EXPORT int Veltrope_Initialize(void* context) {
  Log("Initialize ctx=" + Ctx(context));
  return 0;
}

FAKE_EXPORT int Veltrope_Cleanup(void* context) {
  Log("Cleanup ctx=" + Ctx(context));
  return 0;
}

FAKE_EXPORT int Veltrope_SendJob(void* context, const wchar_t* uniqueId, const wchar_t* jobFile, int a, int b,
                                 const wchar_t* printerName) {
  std::ostringstream line;
  line << "SendJob ctx=" << Ctx(context) << " uid=" << Narrow(uniqueId) << " file=" << Narrow(jobFile) << " a=" << a
       << " b=" << b << " queue=" << Narrow(printerName) << " session=" << Env("VELTROPE_SESSION_ID")
       << " mark=" << Env("FAKE_DRIVER_MARK") << " cwd=" << get_current_dir_name();
  Log(line.str());
  const std::string queue = Narrow(printerName);
  if (queue == SettingTexts()["window_queue"]) {
    std::unique_lock lock(gWindowMutex);
    if (gWindowsOpen > 0) Log("SendJob waits for the window: queue=" + queue);
    gWindowClosed.wait(lock, [] { return gWindowsOpen == 0; });
  }
  const std::lock_guard sending(gSendMutex);
  auto settings = Settings();
  const std::string file = Narrow(jobFile);
  std::ifstream job(file, std::ios::binary);
  if (!job) {
    Log("SendJob end: no job file");
    return 1;
  }
  if (settings["keep_copies"] == 1) {
    const std::string folder = Root() + "/sent";
    ::mkdir(folder.c_str(), 0700);
    std::string name = folder + "/copy-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd >= 0) ::close(fd);
    std::ofstream(name, std::ios::binary) << job.rdbuf();
  }
  if (settings["crash"] == 1) {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
  }
  Pause("send_delay_ms");
  Log("SendJob end");
  return static_cast<int>(settings["result"]);
}

FAKE_EXPORT int Veltrope_DisplayUI(void* context, const wchar_t* uniqueId, const wchar_t* printerName) {
  Log("DisplayUI ctx=" + Ctx(context) + " uid=" + Narrow(uniqueId) + " queue=" + Narrow(printerName));
  {
    const std::lock_guard lock(gWindowMutex);
    ++gWindowsOpen;
  }
  StayOpen();
  {
    const std::lock_guard lock(gWindowMutex);
    --gWindowsOpen;
  }
  gWindowClosed.notify_all();
  Log("DisplayUI end");
  return static_cast<int>(Settings()["display_result"]);
}
