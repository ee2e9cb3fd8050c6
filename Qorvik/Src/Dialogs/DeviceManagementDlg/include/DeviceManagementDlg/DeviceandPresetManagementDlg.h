#pragma once
// The device and workflow access of one user. OK keeps the choices; the opener writes them to
// the server with SaveChanges.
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

  void SaveChanges();
  CDeviceandPresetManagementView* GetView() const { return m_view; }

 private:
  void OnInit(wxInitDialogEvent& event);

  CDeviceandPresetManagementView* m_view;
  std::unique_ptr<CDeviceandPresetManagementPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};
