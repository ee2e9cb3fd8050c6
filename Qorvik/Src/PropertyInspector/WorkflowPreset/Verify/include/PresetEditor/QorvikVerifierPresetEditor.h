#pragma once
// The hand-kept form of the tolerance-preset editor: the name, the delta E formula, the
// criteria tree and Cancel and Save, with their design-time texts.
#include "CustomControl/BaseWindows.h"

class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

namespace ADVCTRLS {
class CVerifierTreelistctrl;
}

class CQorvikVerifierPresetEditor : public wxVarnockDialog {
 public:
  CQorvikVerifierPresetEditor(wxWindow* parent, wxWindowID id, const wxString& title,
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                              long style = wxDEFAULT_DIALOG_STYLE);
  ~CQorvikVerifierPresetEditor() override;

  virtual void OnSaveClicked(wxCommandEvent& event) { event.Skip(); }

  wxStaticText* m_nameLabel = nullptr;    // 1000
  wxTextCtrl* m_name = nullptr;           // 1001
  wxStaticText* m_deltaELabel = nullptr;  // 1002
  wxChoice* m_deltaE = nullptr;           // 1003
  ADVCTRLS::CVerifierTreelistctrl* m_tree = nullptr;  // 1004
  wxButton* m_cancel = nullptr;           // 5101
  wxButton* m_save = nullptr;             // 1005

 private:
  void OnCancelClicked(wxCommandEvent& event);
};
