#pragma once
// The driver library's log front: the file logger in the data folder's "Log" folder, with the
// trace facade bound to it.
#include <mutex>

#include <wx/string.h>

class ITarvoLogger;

class CLogger {
 public:
  // The process-wide instance, made on the first call over the process's file logger.
  static CLogger* GetInstance();
  // Unbinds the facade, clears the instance and deletes it (giving the file logger back).
  virtual void Release();

  // Opens the log in GetDataFolder() + "Log" at the configured level (the configuration's
  // log level), binds the facade and writes "<name> Starting" at level 2.
  void Init(const wxString& logName, unsigned logLevel);
  // One line at a file-logger level; the text is written as it stands.
  void Log(int level, const wxString& text);

 protected:
  virtual ~CLogger();

 private:
  CLogger();
  CLogger(const CLogger&) = delete;
  CLogger& operator=(const CLogger&) = delete;

  ITarvoLogger* m_Logger;
};
