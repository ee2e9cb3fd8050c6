#pragma once
// A job's output file path and file naming pattern (TT_JOB).
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CMarquillFileOutputAdapter : public BasePropertyAdapter {
 public:
  CMarquillFileOutputAdapter() = default;
  ~CMarquillFileOutputAdapter() override = default;

  // Points the adapter at the job.
  void SetJob(int jobId);
  wxString GetOutputFilePath();
  // Without a stored pattern, the default of the job's printer maker.
  wxString GetFileOutputNaming();

 private:
  int m_JobId = 0;
};
