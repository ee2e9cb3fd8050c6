#pragma once
// Saving one device with its workflows and presets as a server environment, and restoring one.
#include <wx/string.h>

#include "Task/ServerTask.h"

// Saved only once the server's file is stored as the local one; anything less reports failure.
class CSaveAsEnvironmentTask : public CServerTask {
 public:
  CSaveAsEnvironmentTask(int deviceId, const wxString& localFile) : m_deviceId(deviceId), m_localFile(localFile) {}
  void Execute() override;

 private:
  void Failed() override;
  const int m_deviceId;
  const wxString m_localFile;
};

// With upload the local file goes to the server first (a refused upload ends the task before the
// restore) and stays as it is; without, the server's file is fetched to the local path only
// where no file is.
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
