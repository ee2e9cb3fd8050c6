#pragma once
// The two requests of the driver library, each over one CVeltropeManager.
#include <wx/string.h>

#include "VeltropeRequest.h"

class CVeltropeMain {
 public:
  static int SendJob(const VeltropeRequest& request, const wxString& jobFile);
  static int ShowUI(const VeltropeRequest& request);
};
