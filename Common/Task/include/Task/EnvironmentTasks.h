#pragma once
// Saving one device with its workflows and presets as a server environment, and restoring one.
#include <wx/string.h>

#include "Task/ServerTask.h"

class CSaveAsEnvironmentTask : public CServerTask {
 public:
  CSaveAsEnvironmentTask(int deviceId, const wxString& localFile) : m_deviceId(deviceId), m_localFile(localFile) {}
  void Execute() override;

 private:
  void Failed() override;
  const int m_deviceId;
  const wxString m_localFile;
};

class CRestoreEnvironmentTask : public CServerTask {
 public:
  CRestoreEnvironmentTask(const wxString& localFile, int deviceId, bool upload)
      : m_localFile(localFile), m_deviceId(deviceId), m_upload(upload) {}
  void Execute() override;

 private:
  void Failed() override;
  const wxString m_localFile;
  const int m_deviceId;
  const bool m_upload;
};
