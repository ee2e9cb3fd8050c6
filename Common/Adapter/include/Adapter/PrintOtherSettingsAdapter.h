#pragma once
// Remote output of a job (TT_JOB) or a workflow (TT_WORKFLOW): whether remote print files are
// made, compressed, uploaded automatically and where they go, and whether they may be made by
// hand. One implementation for the job and the workflow twin; writes stay pending.
#include <wx/arrstr.h>
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CPrintOtherSettingsAdapterBase : public BasePropertyAdapter {
 public:
  bool GetRemoteActive();
  bool SetRemoteActive(const int& active);
  bool GetAutoUpload();
  bool SetAutoUpload(const int& autoUpload);
  int GetCreateBeforeProcessing();
  bool SetCreateBeforeProcessing(const bool& before);
  int GetSendLabCorrectionProfile();
  bool SetSendLabCorrectionProfile(const bool& send);

  // The translated names of the compression kinds, "kNone" first.
  void GetCompressionTypeNames(wxArrayString& names);
  // The translated name of the stored kind; "kNone" for any unknown code.
  wxString GetCompressionType();
  // Stores the code of the translated name, -1 for a text that names none.
  bool SetCompressionType(const wxString& name);

  wxString GetRemoteOutFolder();
  bool SetRemoteOutFolder(const wxString& folder);
  bool SetRipped(const int& ripped);
  bool CanCreateRPF();
  // Only where the server can make them, and then when remote output is off or uploads
  // itself, or the job's status allows it.
  bool CanCreateRPFilesManually();

 protected:
  CPrintOtherSettingsAdapterBase(int ticketType, int ticketId);
};

class CMarquillPrintOtherSettingsAdapter : public CPrintOtherSettingsAdapterBase {
 public:
  explicit CMarquillPrintOtherSettingsAdapter(int jobId);
  ~CMarquillPrintOtherSettingsAdapter() override = default;
};

class CQorvikPrintOtherSettingsAdapter : public CPrintOtherSettingsAdapterBase {
 public:
  explicit CQorvikPrintOtherSettingsAdapter(int workflowId);
  ~CQorvikPrintOtherSettingsAdapter() override = default;
};
