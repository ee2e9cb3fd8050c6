#pragma once
// The output file-name generator where no real job exists: the example name the connection
// page of a file-output device shows under the naming pattern the user types. Job-dependent
// tokens take fixed example values or the device's own values, and the default pattern
// follows the device's port type.
#include "HelperClass/FileNameGenerator.h"

class CFileNameGeneratorClientQorvik : public CFileNameGenerator {
 public:
  // The job ticket (type 3) without an id.
  CFileNameGeneratorClientQorvik();
  // Without a session the generator works without ticket access.
  CFileNameGeneratorClientQorvik(int ticketType, int ticketId);

  wxString GetJobName() const override;       // the translated "FileName"
  wxString GetCount() const override;         // "100"
  wxString GetPage() const override;          // "P1"
  wxString GetOutputDevice() const override;  // the ticket's manufacturer name
  wxString GetResolution() const override;    // the printer's resolution, "%.2fx%.2f"
  wxString GetWorkflow() const override;      // the translated "WorkflowName"
  // The given pattern, the default one when empty; the fixed JDF pattern on port type 512.
  wxString GetDefaultPattern(const wxString& pattern) const override;

 private:
  void Attach(int ticketType, int ticketId);
  double ReadNumber(const char* key) const;

  const ClientContainer* m_ticketAccess = nullptr;
  int m_type = -1;
  int m_id = -1;
};
