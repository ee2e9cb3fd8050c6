#pragma once
// The add-device wizard: the device type and name page, then the connection page; Finish hands
// the collected settings to the model, which creates the device on the server.
#include <wx/wizard.h>

class CAddDeviceSettings;
class CIndefiniteMessageDlgPresenter;
class IModel;

class CAddDeviceWizard : public wxWizard {
 public:
  // Builds both pages and runs the wizard to its end before returning.
  CAddDeviceWizard(wxWindow* parent, IModel* model, CIndefiniteMessageDlgPresenter* waitPresenter, int id,
                   const wxString& title, const wxBitmap& bitmap, const wxPoint& position, long style);
  ~CAddDeviceWizard() override;

  bool WasDeviceCreationStarted() const { return m_creationStarted; }
  wxSize GetPageSize() const override;
  // Shown through the modal seam so that tests can drive it.
  int ShowModal() override;

 private:
  void OnPageShown(wxWizardEvent& event);
  void OnPageChanging(wxWizardEvent& event);
  void OnFinished(wxWizardEvent& event);
  void OnBack(wxCommandEvent& event);
  void OnNext(wxCommandEvent& event);

  IModel* m_model;
  CAddDeviceSettings* m_settings;
  bool m_creationStarted = false;
  CIndefiniteMessageDlgPresenter* m_waitPresenter;
  bool m_inSeam = false;

  wxDECLARE_EVENT_TABLE();
};
