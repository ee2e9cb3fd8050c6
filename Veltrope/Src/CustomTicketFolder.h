#pragma once
// The custom ticket files: local copies of a customised workflow ("CUSTOM_WRK_<unique id>.xml")
// or media preset ("CUSTOM_MED_<unique id>.xml") in the printer's data folder.
#include <wx/string.h>

struct STICKET_ACCESS;

class CustomTicketFolder {
 public:
  // The process-wide record; each request sets its data folder again.
  static CustomTicketFolder& GetInstance();

  // data folder := the driver's data folder + name + '/'.
  void SetDataFolder(const wxString& name);
  void SetDeviceGUID(const wxString& value) { m_deviceGuid = value; }
  void SetWorkflowUniqueId(const wxString& value) { m_workflowUniqueId = value; }
  void SetMediaUniqueId(const wxString& value) { m_mediaUniqueId = value; }
  // The ticket id of the workflow (type 2) or media preset (type 17) whose changes are being
  // saved: only that preset's committed ticket becomes its custom ticket file.
  void SetTicketId(int ticketType, int ticketId);
  // -1 until set, and for any other type.
  int GetTicketId(int ticketType) const;

  const wxString& GetDataFolder() const { return m_dataFolder; }
  const wxString& GetDeviceGUID() const { return m_deviceGuid; }
  const wxString& GetWorkflowUniqueId() const { return m_workflowUniqueId; }
  const wxString& GetMediaUniqueId() const { return m_mediaUniqueId; }

  // Back to the empty record (the library's clean-up).
  void Clear();

 private:
  wxString m_dataFolder;
  wxString m_deviceGuid;
  wxString m_workflowUniqueId;
  wxString m_mediaUniqueId;
  int m_workflowTicketId = -1;
  int m_mediaTicketId = -1;
};

// The custom ticket file of a type in a data folder: "CUSTOM_WRK_" for workflows (type 2),
// "CUSTOM_MED_" for media presets (type 17). Empty for any other type and for a unique id that
// is not a plain file name part.
wxString CustomTicketFileName(const wxString& dataFolder, int ticketType, const wxString& uniqueId);

// The opened custom ticket file, or null (no folder, no unique id, another type, no file, no
// ticket table). Release it through the ticket table.
STICKET_ACCESS* LoadCustomTicket(const CustomTicketFolder& folder, int ticketType);

// Writes the ticket's values into the custom ticket file of the type and removes the removed
// keys (null-terminated, may be null) from it. Throws a text (const char*) when the data folder
// or the device GUID is not set.
void SaveCustomTicket(const CustomTicketFolder& folder, int ticketType, const STICKET_ACCESS* ticket,
                      const char* const* removedKeys = nullptr);

// The committed callback of the pending-change list: the committed workflow or media preset of
// the folder's ticket id is stored as its custom ticket file of the current folder; any other
// ticket of those types committed with it is left out. A refused save is logged, never thrown.
void SaveCommittedTicket(int ticketType, int ticketId, STICKET_ACCESS* ticket, const char* const* removedKeys);
// Installs SaveCommittedTicket on the process-wide pending-change list.
void InstallCustomTicketSaving();
