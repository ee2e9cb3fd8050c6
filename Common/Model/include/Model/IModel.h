#pragma once
// The facade through which the driver's pages read and change the server's state. Operations
// are grouped in families, in a fixed order; later families are added in place.
#include <vector>

#include <settara/SticketTypes.h>
#include <wx/arrstr.h>
#include <wx/string.h>

class CLoginApp;
class IServerViewFlag;

class IModel {
 public:
  virtual ~IModel() = default;

  // ---- ports, jobs and ticket checks
  // Queues the printer-ticket creation; the outcome arrives as the create-printer status.
  virtual void CreatePrinter(int id) = 0;
  // Queues a device creation from a copy of the details ticket; the caller keeps its ticket.
  virtual void CreateDeviceFromDetails(STICKET_ACCESS* details) = 0;

  // ---- backup, restore, clean-up and server folders
  virtual CLoginApp* GetLoginApp() = 0;
  virtual void PerformCleanUp(bool output, bool preview, bool temporary, bool spotColourDefinitions,
                              bool jobTickets, bool logs) = 0;
  // b2 and b4 have no effect.
  virtual void PerformBackUp(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, const wxString& targetFolder) = 0;
  virtual void PerformRestore(int fromLocalMachine, const wxString& backupFile) = 0;
  virtual void PerformRestoreReset(int flag) = 0;
  virtual int GetCleanUpStatus() = 0;
  virtual wxString GetCleanUpStatusMessage() = 0;
  virtual bool SetCleanUpStatus(int value) = 0;
  virtual bool SetCleanUpStatusMessage(const wxString& text) = 0;
  virtual int GetBackUpStatus() = 0;
  virtual bool SetBackUpStatus(int value) = 0;
  virtual bool SetSaveEnvironmentStatus(int value) = 0;
  virtual int GetSaveEnvironmentStatus() = 0;
  virtual bool SetRestoreEnvironmentStatus(int value) = 0;
  virtual int GetRestoreEnvironmentStatus() = 0;
  virtual int GetRestoredDeviceID() = 0;
  virtual bool SetRestoredDeviceID(int id) = 0;
  virtual void SplitTile(int ticketId, int ticketType) = 0;
  virtual wxString GetRestoreStatusMessage() = 0;
  virtual bool SetRestoreStatusMessage(const wxString& text) = 0;
  virtual int GetRestoreStatus() = 0;
  virtual bool SetRestoreStatus(int value) = 0;

  // ---- server folder paths, file upload and status of long-running operations
  // Server folders as the server resolves them.
  virtual wxString GetReferenceProfilesPath() = 0;
  virtual wxString GetSpotColorTablePath() = 0;
  virtual wxString GetLabLinearisationPath() = 0;
  virtual wxString GetVisualLinearisationPath() = 0;
  virtual wxString GetSPTPath() = 0;
  // sortByKind 0: every file into targetFolder (which ends with a separator); otherwise each
  // file into the resource folder of its extension.
  virtual void SendFiles(const wxArrayString& files, const wxString& targetFolder, int sortByKind) = 0;
  virtual int GetFileUploadStatus() = 0;
  virtual int SetFileUploadStatus(int status) = 0;
  virtual wxString GetFileUploadStatusMessage() = 0;
  virtual int SetFileUploadStatusMessage(const wxString& message) = 0;
  // The item's flag is cleared once a worker has taken and finished the task.
  virtual void QueueSATask(IServerViewFlag* item) = 0;

  // ---- last operations
  virtual int GetCreatePrinterStatus() = 0;
  virtual int SetCreatePrinterStatus(int status) = 0;
};
