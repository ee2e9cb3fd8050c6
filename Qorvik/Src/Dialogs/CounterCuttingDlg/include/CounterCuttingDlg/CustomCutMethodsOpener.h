#pragma once
// How the contour-cutting presenter asks the user for a custom cut method: the library of the
// custom cut-method dialog installs an opener when it is loaded and shows the dialog through
// the modal seam; without an opener the presenter keeps the stored or the default method.
#include <functional>

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

struct CustomCutMethodsRequest {
  int ticketType;
  int ticketId;
  wxWindow* parent;
  int windowId;
  wxString title;
  wxPoint position;
  wxSize size;
  long style;
};

struct CustomCutMethodsAnswer {
  int returnCode;    // 5100 after OK
  wxString method;   // the chosen method; may be empty
};

using CustomCutMethodsOpener = std::function<CustomCutMethodsAnswer(const CustomCutMethodsRequest&)>;

// Returns the opener installed before. User-interface thread only.
CustomCutMethodsOpener SetCustomCutMethodsOpener(CustomCutMethodsOpener opener);
const CustomCutMethodsOpener& GetCustomCutMethodsOpener();
