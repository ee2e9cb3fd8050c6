#pragma once
// The device and workflow access of one user. OK writes the choices to the server and closes;
// a refusal keeps the dialog open with them and says why.
#include <memory>

#include <wx/dialog.h>

class CDeviceandPresetManagementPresenter;
class CDeviceandPresetManagementView;
class IModel;

class CDeviceandPresetManagementDlg : public wxDialog {
 public:
  CDeviceandPresetManagementDlg(wxWindow* parent, IModel* model, int userTicketId, wxWindowID id, const wxString& title,
                                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                long style = wxDEFAULT_DIALOG_STYLE,
                                const wxString& name = "CDeviceandPresetManagementDlg");
  ~CDeviceandPresetManagementDlg() override;

  CDeviceandPresetManagementView* GetView() const { return m_view; }

 private:
  void OnInit(wxInitDialogEvent& event);
  void OnOk(wxCommandEvent& event);

  CDeviceandPresetManagementView* m_view;
  std::unique_ptr<CDeviceandPresetManagementPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};
