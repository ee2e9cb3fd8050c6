#pragma once
// Fills the device selector from the model: the user's devices, the workflows and media presets
// of the chosen device, the stored choice preselected, and the server label.
#include <wx/string.h>

class CDeviceSelectorView;
class CDeviceSelectorSubscriber;
class CMediaPropertiesDlg;
class CWorkflowPropertiesDlg;
class IModel;

class CDeviceSelectorPresenter {
 public:
  CDeviceSelectorPresenter(CDeviceSelectorView* view, IModel* model);
  ~CDeviceSelectorPresenter();
  CDeviceSelectorPresenter(const CDeviceSelectorPresenter&) = delete;
  CDeviceSelectorPresenter& operator=(const CDeviceSelectorPresenter&) = delete;

  // False (after telling the user) when the logged-in user has no device.
  bool InitalizeView();
  // The stored workflow and media win only with the flag; otherwise the device's defaults.
  void RefreshWorkflowsAndMedia(bool useStored);
  // Selects the media preset the selected workflow links to.
  void OnWorkflowChanged();
  // Open the property dialog of the selected preset modally (made on first use, then kept and
  // loaded again each time); the dialog's result.
  int OpenMediaProperties();
  int OpenWorkflowProperties();
  // "Name(address)", the address resolved unless it has exactly three dots.
  wxString GetServerDisplayName();
  wxString GetDeviceUniqueId(int id);
  wxString GetWorkflowUniqueId(int id);
  wxString GetMediaUniqueId(int id);

 private:
  CDeviceSelectorView* m_view;
  IModel* m_model;
  CDeviceSelectorSubscriber* m_subscriber;
  // Top-level windows: destroyed with Destroy when the presenter goes.
  CMediaPropertiesDlg* m_mediaDialog = nullptr;
  CWorkflowPropertiesDlg* m_workflowDialog = nullptr;
};
