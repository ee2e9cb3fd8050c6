#include "WorkspaceManagementDlg/WorkspaceManagementDlg.h"

#include "WorkspaceManagementDlg/WorkspaceManagementPresenter.h"
#include "WorkspaceManagementDlg/WorkspaceManagementView.h"

wxBEGIN_EVENT_TABLE(CWorkspaceManagementDlg, wxDialog)
  EVT_INIT_DIALOG(CWorkspaceManagementDlg::OnInit)
  EVT_BUTTON(wxID_OK, CWorkspaceManagementDlg::OnOk)
wxEND_EVENT_TABLE()

CWorkspaceManagementDlg::CWorkspaceManagementDlg(wxWindow* parent, IModel* model, int userTicketId, wxWindowID id,
                                                 const wxString& title, const wxPoint& position, const wxSize& size,
                                                 long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name) {
  SetBackgroundColour(*wxWHITE);
  m_view = new CWorkspaceManagementView(this);
  PlaceAccessView(this, m_view);
  m_presenter = std::make_unique<CWorkspaceManagementPresenter>(model, m_view, userTicketId);
  CentreOnScreen(wxBOTH);
}

// The presenter takes its subscriber off the view before the windows go.
CWorkspaceManagementDlg::~CWorkspaceManagementDlg() { m_presenter.reset(); }

// The dialog closes only once the server took the choices; otherwise it stays open with them.
void CWorkspaceManagementDlg::OnOk(wxCommandEvent& event) {
  if (m_presenter->SaveChanges()) event.Skip();
}

void CWorkspaceManagementDlg::OnInit(wxInitDialogEvent&) { m_presenter->InitalizeView(); }
