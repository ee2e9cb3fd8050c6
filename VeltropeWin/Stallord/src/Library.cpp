// The library's own text log, set up when it is loaded into a process and ended when unloaded.
#include "TextLogger/TextLogger.h"

namespace {

__attribute__((constructor)) void onLoad() {
  LogSetConfigFile(L".\\Release\\Config.ini");
  const int level = LogReadConfigInt(L"VeltropeInstaller", L"LogLevel");
  if (level > 0) LogInit(L".\\InstallerLog");
  LogSetLevel(level);
  LogWrite(5, L"--------------------------------------");
  LogWrite(6, L"Stallord.dll::DllMain(DLL_PROCESS_ATTACH) called");
}

__attribute__((destructor)) void onUnload() {
  LogWrite(6, L"Stallord.dll::DllMain(DLL_PROCESS_DETACH) called");
  LogUninit();
}

}  // namespace
