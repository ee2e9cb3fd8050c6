#include "DeviceManagementDlg/DeviceandPresetManagementDlg.h"

#include "DeviceManagementDlg/DeviceandPresetManagementPresenter.h"
#include "DeviceManagementDlg/DeviceandPresetManagementView.h"

wxBEGIN_EVENT_TABLE(CDeviceandPresetManagementDlg, wxDialog)
  EVT_INIT_DIALOG(CDeviceandPresetManagementDlg::OnInit)
  EVT_BUTTON(wxID_OK, CDeviceandPresetManagementDlg::OnOk)
wxEND_EVENT_TABLE()

CDeviceandPresetManagementDlg::CDeviceandPresetManagementDlg(wxWindow* parent, IModel* model, int userTicketId,
                                                             wxWindowID id, const wxString& title,
                                                             const wxPoint& position, const wxSize& size, long style,
                                                             const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name) {
  SetBackgroundColour(*wxWHITE);
  m_view = new CDeviceandPresetManagementView(this);
  PlaceAccessView(this, m_view);
  m_presenter = std::make_unique<CDeviceandPresetManagementPresenter>(model, m_view, userTicketId);
  CentreOnScreen(wxBOTH);
}

// The presenter takes its subscriber off the view before the windows go.
CDeviceandPresetManagementDlg::~CDeviceandPresetManagementDlg() { m_presenter.reset(); }

// The dialog closes only once the server took the choices; otherwise it stays open with them.
void CDeviceandPresetManagementDlg::OnOk(wxCommandEvent& event) {
  if (m_presenter->SaveChanges()) event.Skip();
}

void CDeviceandPresetManagementDlg::OnInit(wxInitDialogEvent&) { m_presenter->InitalizeView(); }
