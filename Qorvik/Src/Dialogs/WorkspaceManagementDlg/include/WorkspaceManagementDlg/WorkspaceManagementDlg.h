#pragma once
// The workspace tabs and options one user sees. OK writes the choices into the user ticket and
// closes; a refusal keeps the dialog open with them and says why.
#include <memory>

#include <wx/dialog.h>

class CWorkspaceManagementPresenter;
class CWorkspaceManagementView;
class IModel;

class CWorkspaceManagementDlg : public wxDialog {
 public:
  CWorkspaceManagementDlg(wxWindow* parent, IModel* model, int userTicketId, wxWindowID id, const wxString& title,
                          const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = "CWorkspaceManagementDlg");
  ~CWorkspaceManagementDlg() override;

  CWorkspaceManagementView* GetView() const { return m_view; }

 private:
  void OnInit(wxInitDialogEvent& event);
  void OnOk(wxCommandEvent& event);

  CWorkspaceManagementView* m_view;
  std::unique_ptr<CWorkspaceManagementPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};
