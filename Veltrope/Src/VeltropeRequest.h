#pragma once
// One request of the helper program: the printer it is for.
#include <wx/string.h>

struct VeltropeRequest {
  wxString uniqueId;    // the printer's unique id (names its data folder)
  wxString queueName;   // the print queue's name
  wxString reserved;    // always empty
};
