#pragma once
// Imports an environment file of this computer into the server: the printer with its media and
// workflows that the save-environment dialog wrote.
#include <memory>

#include <wx/dialog.h>

class CRestoreEnvironmentPresenter;
class CRestoreEnvironmentView;
class IModel;

class CRestoreEnvironmentDlg : public wxDialog {
 public:
  CRestoreEnvironmentDlg(wxWindow* parent, IModel* model, int id, const wxString& title,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = "CRestoreEnvironmentDlg");
  ~CRestoreEnvironmentDlg() override;

  void UseDefaultPath();

  CRestoreEnvironmentView* GetView() const { return m_view; }

 private:
  void OnInit(wxInitDialogEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnRestore(wxCommandEvent& event);

  CRestoreEnvironmentView* m_view;
  std::unique_ptr<CRestoreEnvironmentPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};

// What an import button does: the dialog, modally; its result is of no further use.
void ShowRestoreEnvironmentDialog(wxWindow* parent, IModel* model);
