#include "HelperClass/DriverLogger.h"

#include <Logger/TarvoLogger.h>
#include <Quillet/Quillet.h>
#include <wx/filename.h>

#include "HelperClass/DataFolders.h"

namespace {

std::mutex gInstanceMutex;
CLogger* gInstance = nullptr;

// Facade levels 0..6 onto file-logger levels: errors and fatal lines share level 0.
constexpr int kLevelMap[Quillet::kLevelCount] = {0, 0, 1, 2, 3, 4, 5};

}  // namespace

CLogger* CLogger::GetInstance() {
  const std::lock_guard lock(gInstanceMutex);
  if (!gInstance) gInstance = new CLogger;
  return gInstance;
}

void CLogger::Release() {
  // No facade line may reach the file logger once it is given back.
  Quillet::ILogger::getInstance()->unbind();
  {
    const std::lock_guard lock(gInstanceMutex);
    if (gInstance == this) gInstance = nullptr;
  }
  delete this;
}

CLogger::CLogger() : m_Logger(GetLogger()) {}

CLogger::~CLogger() {
  if (m_Logger) m_Logger->Release();
}

void CLogger::Init(const wxString& logName, unsigned logLevel) {
  const wxString folder = GetDataFolder() + "Log";
  // Not writable by others, unlike a folder made open to every user.
  if (!wxFileName::DirExists(folder)) wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
  if (!m_Logger) return;
  m_Logger->Init(folder.utf8_string().c_str(), logLevel, 0);

  ITarvoLogger* const logger = m_Logger;
  Quillet::InitParams params;
  params.log = [logger](int level, const char* text) { logger->Log(level, text); };
  params.isEnabled = [logger](int level) { return logger->IsEnabled(level); };
  std::copy(std::begin(kLevelMap), std::end(kLevelMap), params.levelMap);
  params.signalSafeLog = [](void* context, int level, const char* text) {
    TarvoLogFromSignal(static_cast<ITarvoLogger*>(context), level, text);
  };
  params.signalSafeContext = logger;
  Quillet::ILogger::getInstance()->init(params);

  Log(2, wxString::Format("%s Starting", logName));
}

void CLogger::Log(int level, const wxString& text) {
  if (m_Logger) m_Logger->Log(level, text.utf8_string().c_str());
}
