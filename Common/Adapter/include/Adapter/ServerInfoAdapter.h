#pragma once
// The server as a whole: its folders and figures, the status values of the background tasks
// (on the client-side status ticket, never sent to the server), port tickets of new devices and
// the creation of a device. Never attached: every call names its ticket.
//
// The status setters are called from task workers while the user-interface thread reads; the
// pending-change list they share is locked.
#include <cstdint>
#include <vector>

#include <settara/SticketTypes.h>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CServerInfoAdapter : public BasePropertyAdapter {
 public:
  // Status values of the background tasks; the setters are pending and return the list's result.
  int GetBackUpStatus();
  bool SetBackUpStatus(int status);
  wxString GetBackUpStatusMessage();
  bool SetBackUpStatusMessage(const wxString& message);
  int GetCleanUpStatus();
  bool SetCleanUpStatus(int status);
  wxString GetCleanUpStatusMessage();
  bool SetCleanUpStatusMessage(const wxString& message);
  // Why the server did not do the last queued deletion (a ServerFailure); 0 while it did.
  int GetDeleteStatus();
  bool SetDeleteStatus(int status);
  int GetCreatePrinterStatus();
  bool SetCreatePrinterStatus(int status);
  // The printer ticket the last creation made; -1 when it made none.
  int GetCreatedPrinterID();
  bool SetCreatedPrinterID(int printerId);
  int GetRestoredDeviceID();
  bool SetRestoredDeviceID(int deviceId);
  int GetRestoreEnvironmentStatus();
  bool SetRestoreEnvironmentStatus(int status);
  int GetRestoreStatus();
  bool SetRestoreStatus(int status);
  wxString GetRestoreStatusMessage();
  bool SetRestoreStatusMessage(const wxString& message);
  int GetSaveEnvironmentStatus();
  bool SetSaveEnvironmentStatus(int status);
  int GetFileUploadStatus();
  bool SetFileUploadStatus(int status);
  wxString GetFileUploadStatusMessage();
  bool SetFileUploadStatusMessage(const wxString& message);
  // Forgets every status value.
  void ReloadSystemValues();
  // The server's settings (system ticket 0) and its preview settings (system ticket 1): what
  // the server's own windows edit and save.
  static TICKET_UPDATE_LIST::Tickets SystemTickets();

  // Server folders. The target is the move target when one is set, else the current folder;
  // a move is pending when the target differs from the current folder in more than case.
  // The setters are pending.
  wxString GetJobFolder();
  wxString GetJobTargetFolder();
  wxString GetJobFolderMoveError();
  bool SetJobFolderMoveLocation(const wxString& folder);
  bool SetJobFolderMoveError(const wxString& error);
  bool IsJobFolderMovePending();

  wxString GetPaperProfilesFolder();
  wxString GetPaperProfilesTargetFolder();
  wxString GetPaperProfilesMoveError();
  bool SetPaperProfilesMoveLocation(const wxString& folder);
  bool SetPaperProfilesMoveError(const wxString& error);
  bool IsPaperProfilesMovePending();

  wxString GetPrintFolder();
  wxString GetPrintTargetFolder();
  wxString GetPrintFolderMoveError();
  bool SetPrintFolderMoveLocation(const wxString& folder);
  bool SetPrintFolderMoveError(const wxString& error);
  bool IsPrintFolderMovePending();

  wxString GetReferenceProfilesFolder();
  wxString GetReferenceProfilesTargetFolder();
  wxString GetReferenceProfilesMoveError();
  bool SetReferenceProfilesMoveLocation(const wxString& folder);
  bool SetReferenceProfilesMoveError(const wxString& error);
  bool IsReferenceProfilesMovePending();

  wxString GetTempFolderSetting();
  wxString GetTempFolder();
  wxString GetTempFolderMoveError();
  bool SetTempFolderMoveLocation(const wxString& folder);
  bool SetTempFolderMoveError(const wxString& error);
  bool IsTempFolderMovePending();

  // The JDF listener: pending value first, or the server's value alone; a pending move is any
  // difference between the two, case included.
  wxString GetJDFListenerPath();
  wxString GetJDFListenerFolder();
  bool SetJDFListenerPath(const wxString& path);
  wxString GetJDFFolderMoveError();
  bool SetJDFFolderMoveError(const wxString& error);
  bool IsJDFFolderMovePending();

  // With forward slashes.
  wxString GetCutServerHotFolder();
  wxString GetPrintFolderPath();
  wxString GetExportFolderPath();

  wxString GetServerName();
  // "major.minor.patch level".
  wxString GetProductVersion();
  int64_t GetAvailableMemory();
  int64_t GetInstalledMemory();
  int64_t GetAvailableHDMemory();
  int64_t GetInstalledHDMemory();
  bool GetInstalledHDNames(std::vector<wxString>& names);
  // One value per disk.
  void GetAvailableHDSpace(std::vector<int64_t>& space);
  void GetInstalledHDSpace(std::vector<int64_t>& space);

  // Appends to sets; it is not emptied first.
  void GetBackUpDataSets(std::vector<wxString>& sets);
  // Element by element until the first missing one.
  bool GetVisualLinearisations(wxArrayString& linearisations);
  // The workflows whose "Workflow/ConnectedPrinter/ID" is the device (server values).
  void GetWorkflowIDsOfPrinter(int deviceId, std::vector<int>& ids);
  // The workflows whose "Workflow/ConnectedUser/ID" lists the user (server values).
  void GetWorkflowIDsOfUser(int userId, std::vector<int>& ids);
  // The workflows of both, in one walk of the workflows (server values).
  void GetWorkflowIDsOfPrinterForUser(int deviceId, int userId, std::vector<int>& ids);
  // False only without a server container: a ticket the server does not hold counts as present.
  bool IsTicketPresent(int ticketType, int ticketId);

  // Port tickets of devices about to be created or changed, read and written directly.
  int GetPortType(const STICKET_ACCESS* portTicket);
  // The printer's default connection and what it needs, from the printer ticket.
  void GetPrinterPortTicket(int printerId, const STICKET_ACCESS* portTicket);
  // File output needs the server on this computer.
  bool IsPortTypeAllowed(const STICKET_ACCESS* portTicket);
  bool ValidatePortTicket(const STICKET_ACCESS* portTicket);
  // True when no output device drives the physical printer the port ticket names.
  bool IsPhysicalAddressUnused(const STICKET_ACCESS* portTicket);

  // Immediate: the server creates the device from the ticket's keys; the outcome is not
  // looked at.
  void CreateDevice(STICKET_ACCESS* deviceTicket);
};
