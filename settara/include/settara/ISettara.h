#pragma once
// The driver's configuration store, kept in one ticket file. Obtain it with GetSettara (the
// export of libSettara.so) and give it back with Release; never delete it.
#include <string>

class ISettara {
 public:
  virtual bool Initialize(std::string path) = 0;
  virtual bool Uninitialize() = 0;
  // True when nothing needed writing or the file was written.
  virtual bool Save(bool force) = 0;
  virtual void RegisterClient(void* client) = 0;
  virtual bool ConfigFileExists() = 0;
  virtual void SetDefaults(int languageId) = 0;
  virtual bool GetTraceErrorRequired() = 0;
  virtual void SetTraceErrorRequired(bool value) = 0;
  virtual bool GetMediaWhitePoint() = 0;
  virtual void SetMediaWhitePoint(bool value) = 0;
  virtual bool GetOptimizeOpenglLoading() = 0;
  virtual void SetOptimizeOpenglLoading(bool value) = 0;
  virtual std::string GetScreenproof() = 0;
  virtual void SetScreenproof(const std::string& value) = 0;
  virtual int GetScreenproofId() = 0;
  virtual void SetScreenproofId(int value) = 0;
  virtual int GetSelectedOption() = 0;
  virtual void SetSelectedOption(int value) = 0;
  virtual std::string GetProductName() = 0;
  virtual void SetProductName(const std::string& value) = 0;
  virtual std::string GetOemName() = 0;
  virtual void SetOemName(const std::string& value) = 0;
  virtual double GetProductVersion() = 0;
  virtual void SetProductVersion(double value) = 0;
  virtual int GetLanguageId() = 0;
  virtual void SetLanguageId(int value) = 0;
  virtual std::string GetLanguageCode() = 0;
  virtual void SetLanguageCode(const std::string& value) = 0;
  virtual int GetMeasure() = 0;
  virtual void SetMeasure(int value) = 0;
  virtual int GetLaunchMode() = 0;
  virtual void SetLaunchMode(int value) = 0;
  virtual std::string GetMeasureUnitName() = 0;
  virtual void SetMeasureUnitName(const std::string& value) = 0;
  virtual void GetMarquillWindowRect(int& x, int& y, int& width, int& height) = 0;
  virtual void SetMarquillWindowRect(const int& x, const int& y, const int& width, const int& height) = 0;
  virtual void GetQorvikWindowRect(int& x, int& y, int& width, int& height) = 0;
  virtual void SetQorvikWindowRect(const int& x, const int& y, const int& width, const int& height) = 0;
  virtual int GetLogLevel() = 0;
  virtual void SetLogLevel(int value) = 0;
  virtual int GetLogMode() = 0;
  virtual void SetLogMode(int value) = 0;
  virtual std::string GetLoginUser() = 0;
  virtual void SetLoginUser(const std::string& value) = 0;
  // The stored bytes as given (the caller encrypts them); never logged.
  virtual std::string GetLoginPassword() = 0;
  virtual void SetLoginPassword(const std::string& value) = 0;
  virtual std::string GetLoginServer() = 0;
  virtual void SetLoginServer(const std::string& value) = 0;
  virtual std::string GetPrinterName() = 0;
  virtual void SetPrinterName(const std::string& value) = 0;
  virtual void SetOutputDeviceId(int value) = 0;
  virtual int GetOutputDeviceId() = 0;
  virtual void SetMediaId(int value) = 0;
  virtual int GetMediaId() = 0;
  virtual void SetWorkflowId(int value) = 0;
  virtual int GetWorkflowId() = 0;
  virtual void SetBackupFolderLocation(const std::string& value) = 0;
  virtual std::string GetBackupFolderLocation() = 0;
  virtual void SetEnvironmentFolderLocation(const std::string& value) = 0;
  virtual std::string GetEnvironmentFolderLocation() = 0;
  virtual void SetOutputDeviceUniqueId(const std::string& value) = 0;
  virtual std::string GetOutputDeviceUniqueId() = 0;
  virtual void SetMediaUniqueId(const std::string& value) = 0;
  virtual std::string GetMediaUniqueId() = 0;
  virtual void SetWorkflowUniqueId(const std::string& value) = 0;
  virtual std::string GetWorkflowUniqueId() = 0;
  virtual void SetUseLocalSettings(const bool& workflow, const bool& value) = 0;
  virtual bool GetUseLocalSettings(const bool& workflow) = 0;
  virtual bool GetLaunchDunmere() = 0;
  virtual bool GetTesmarin() = 0;
  // Uninitialises and frees the object; the next GetSettara makes a fresh one.
  virtual void Release() = 0;

 protected:
  ~ISettara() = default;
};

extern "C" {
// The process-wide store, created on the first call and after a Release. Safe from any thread.
__attribute__((visibility("default"))) ISettara* GetSettara();
typedef ISettara* (*GetSettaraFunction)();
// A store of the caller's own, apart from the process-wide one (a request that must not rebind
// it); null when it cannot be made. Release frees it.
__attribute__((visibility("default"))) ISettara* CreateSettara();
}
