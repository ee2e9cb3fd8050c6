#pragma once
// The two requests of the driver library, each over one CVeltropeManager.
#include <wx/string.h>

#include "VeltropeRequest.h"

class CVeltropeMain {
 public:
  static int SendJob(const VeltropeRequest& request, const wxString& jobFile);
  // The job beside an open settings window, on the window's session; kNotBeside (nothing
  // done) when the printer logs in elsewhere and must wait for the window to close.
  static constexpr int kNotBeside = -2;
  static int SendJobBeside(const VeltropeRequest& request, const wxString& jobFile);
  static int ShowUI(const VeltropeRequest& request);
};
