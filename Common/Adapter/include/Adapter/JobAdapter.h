#pragma once
// A job's device, its status as translated text and its printer-info ticket.
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CJobAdapter : public BasePropertyAdapter {
 public:
  explicit CJobAdapter(int jobId);
  ~CJobAdapter() override = default;

  // -1 when the job names no device.
  int GetConnectedDeviceId();
  // An unknown status shows as the error text.
  wxString GetStatusText();
  // The device's first child when the job's path matches none of the paper profiles of the
  // device's printer; -1 when nothing fits.
  int FindLinearisationIndex();

 private:
  const int m_JobId;
};
