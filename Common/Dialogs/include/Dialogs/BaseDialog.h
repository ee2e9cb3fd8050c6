#pragma once
// The white, centred base of the settings dialogs, and the labelled base of the server views.
#include <vector>

#include <wx/dialog.h>
#include <wx/scrolwin.h>

#include "custom_control/Automation.h"

class wxChoice;

class CBaseDialog : public wxDialog {
 public:
  CBaseDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
              const wxString& name = wxASCII_STR(wxDialogNameStr));
};

// Its window label names it for automation tools. Made by class name, a view is default
// constructed and created later.
class CBaseView : public AUTLLabelledT<CBaseView, wxScrolledWindow> {
 public:
  CBaseView();
  CBaseView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL, const wxString& name = "CBaseView");
  ~CBaseView() override;

  bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL,
              const wxString& name = "CBaseView");

  // Refills the choice (ids as client data when there is one per text) and selects the select
  // text, else the old selection while it is still an entry, else the first entry.
  static void FillChoice(wxChoice* choice, const std::vector<wxString>& texts, const std::vector<int>& ids,
                         const wxString& selectText);

 private:
  wxDECLARE_DYNAMIC_CLASS(CBaseView);
  wxDECLARE_EVENT_TABLE();
};
