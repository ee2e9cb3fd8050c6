#pragma once
// The white, centred base of the settings dialogs, and the labelled base of the server views.
#include <wx/dialog.h>
#include <wx/scrolwin.h>

#include "custom_control/Automation.h"

class CBaseDialog : public wxDialog {
 public:
  CBaseDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
              const wxString& name = wxASCII_STR(wxDialogNameStr));
};

// Its window label names it for automation tools.
class CBaseView : public AUTLLabelledT<CBaseView, wxScrolledWindow> {
 public:
  CBaseView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL, const wxString& name = "CBaseView");
};
