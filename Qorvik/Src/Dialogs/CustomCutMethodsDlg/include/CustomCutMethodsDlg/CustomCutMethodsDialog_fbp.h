#pragma once
// The layout of the custom cut-method dialog: the method list, "-" and "+", OK and Cancel. The
// button handlers are virtual and only skip here; the dialog overrides them.
#include <wx/dialog.h>

class wxButton;
namespace ADVCTRLS {
class CWorkspaceTreelistctrl;
}

class CCustomCutMethodsDialog_fbp : public wxDialog {
 public:
  CCustomCutMethodsDialog_fbp(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                              const wxSize& size, long style);
  ~CCustomCutMethodsDialog_fbp() override;

  ADVCTRLS::CWorkspaceTreelistctrl* GetList() const { return m_list; }
  wxButton* GetRemoveButton() const { return m_remove; }
  wxButton* GetAddButton() const { return m_add; }
  wxButton* GetOkButton() const { return m_ok; }
  wxButton* GetCancelButton() const { return m_cancel; }

 protected:
  virtual void OnRemoveMethods(wxCommandEvent& event) { event.Skip(); }
  virtual void OnAddMethod(wxCommandEvent& event) { event.Skip(); }
  virtual void OnOK(wxCommandEvent& event) { event.Skip(); }
  virtual void OnCancel(wxCommandEvent& event) { event.Skip(); }

  ADVCTRLS::CWorkspaceTreelistctrl* m_list;
  wxButton* m_remove;
  wxButton* m_add;
  wxButton* m_ok;
  wxButton* m_cancel;
};
