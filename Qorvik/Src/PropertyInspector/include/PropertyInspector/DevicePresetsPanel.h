#pragma once
// The devices view: the server's output devices as captions of a fold-panel bar, each holding
// the device's workflow and media-preset lists, and on the right the pages of the device,
// workflow or media preset selected last. Leaving an item with unsaved changes asks first;
// creations and deletions are queued by the model and reach the lists through the server's
// notifications.
#include <map>
#include <memory>
#include <vector>

#include <wx/panel.h>

class CDevicePresetPanel;
class CDevicePropertyManager;
class CFoldPanelBar;
class CIndefiniteMessageDlgPresenter;
class CMediaPresetsPropertyManager;
class CModelMediaPresetCommandHandler;
class CModelPresetCommandHandler;
class CMediaPresetListCtrl;
class CPropertyManager;
class CWorkflowPresetListCtrl;
class CWorkspacePresetsPropertyManager;
class FBCaptionBarEvent;
class IModel;
class wxBoxSizer;
class wxEventLoopBase;
class wxMediaPresetEvent;
class wxMediaPresetListCtrlEvent;
class wxPresetEvent;
class wxPresetListCtrlEvent;
class wxRemoveMediaPresetEvent;
class wxRemovePresetEvent;

constexpr int kDeviceBarId = 1404;
constexpr int kAddDeviceButtonId = 1402;
constexpr int kDeleteDevicesButtonId = 1403;
constexpr int kImportEnvironmentButtonId = 1405;
// Shown in place of the bar while the server has no device.
constexpr int kAddFirstDeviceButtonId = 1701;

// Asks the devices view to lay its bar out again (a device's lists changed size).
wxDECLARE_EVENT(wxEVT_DEVICE_BAR_RELAYOUT, wxCommandEvent);

// One device's two lists, the content of its fold panel.
class CDevicePresetPanel : public wxPanel {
 public:
  CDevicePresetPanel(wxWindow* parent, int deviceId, IModel* model, CModelPresetCommandHandler* workflowHandler,
                     CModelMediaPresetCommandHandler* mediaHandler);

  CWorkflowPresetListCtrl* GetWorkflowList() const { return m_workflows; }
  CMediaPresetListCtrl* GetMediaList() const { return m_media; }

 private:
  CWorkflowPresetListCtrl* m_workflows = nullptr;
  CMediaPresetListCtrl* m_media = nullptr;
};

class CDevicePresetsPanel : public wxPanel {
 public:
  CDevicePresetsPanel(wxWindow* parent, IModel* model, wxWindowID id = wxID_ANY,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTAB_TRAVERSAL | wxNO_BORDER, const wxString& name = "CDevicePresetsPanel");
  ~CDevicePresetsPanel() override;

  // True means: abandon the action (cancelled, or the changes could not be saved).
  bool ConfirmPendingChanges();
  void DeleteSelectedDevices();
  // The device ids of the selected captions, in bar order.
  std::vector<int> GetSelectedDevices() const;
  void EnableChangeTracking(bool enable) { m_trackChanges = enable; }
  // Fills the bar again from the server, keeping the selected devices selected.
  void ReloadDevices();

  CFoldPanelBar* GetDeviceBar() const { return m_deviceBar; }
  CDevicePresetPanel* GetPresetPanel(int deviceId) const;
  CDevicePropertyManager* GetDeviceManager() const { return m_deviceManager; }
  CWorkspacePresetsPropertyManager* GetWorkflowManager() const { return m_workflowManager; }
  CMediaPresetsPropertyManager* GetMediaManager() const { return m_mediaManager; }
  // The manager on the right side, null before the first selection.
  CPropertyManager* GetShownManager() const;
  bool IsDeviceCreationPending() const { return m_deviceCreationPending; }
  bool IsWorkflowCreationPending() const { return m_workflowCreationPending; }
  bool IsMediaCreationPending() const { return m_mediaCreationPending; }

 private:
  void FillDeviceBar(const std::vector<int>& selected);
  void ShowManager(CPropertyManager* manager);
  void UnselectWorkflowLists(int deviceId);
  void UnselectMediaLists(int deviceId);
  int DeviceOf(const FBCaptionBarEvent& event) const;
  bool DeviceManagerModified();
  void CreateMediaForDevice(int deviceId);
  void CreateWorkflowFromTemplate(int deviceId, int templateId);
  void RenameSelectedDevices();
  void SaveEnvironmentOfSelectedDevice();

  void OnAddDevice(wxCommandEvent& event);
  void OnDeleteDevices(wxCommandEvent& event);
  void OnImportEnvironment(wxCommandEvent& event);
  void OnDeviceSelected(FBCaptionBarEvent& event);
  void OnVetoIfPendingChanges(wxNotifyEvent& event);
  void OnVetoCaptionIfPendingChanges(FBCaptionBarEvent& event);
  void OnDeviceContextMenu(FBCaptionBarEvent& event);
  void OnWorkflowSelected(wxPresetEvent& event);
  void OnMediaSelected(wxMediaPresetEvent& event);
  void OnNewWorkflow(wxPresetListCtrlEvent& event);
  void OnRemoveWorkflows(wxRemovePresetEvent& event);
  void OnNewMedia(wxMediaPresetListCtrlEvent& event);
  void OnRemoveMedia(wxRemoveMediaPresetEvent& event);
  void OnRelayoutDeviceBar(wxCommandEvent& event);
  void OnDeviceMenu(wxCommandEvent& event);
  void OnSize(wxSizeEvent& event);
  // The server's news of devices, workflows and media presets made, renamed and deleted.
  void OnServerNotification(wxCommandEvent& event);
  void OnNameChanged(wxCommandEvent& event);
  void TellRefusedDeletion();
  void OnIdle(wxIdleEvent& event);
  bool InNestedLoop() const;

  wxBoxSizer* m_rightSizer = nullptr;
  CFoldPanelBar* m_deviceBar = nullptr;
  std::map<int, CDevicePresetPanel*> m_presetPanels;
  CDevicePropertyManager* m_deviceManager = nullptr;
  CWorkspacePresetsPropertyManager* m_workflowManager = nullptr;
  CMediaPresetsPropertyManager* m_mediaManager = nullptr;
  wxWindow* m_rightWindow = nullptr;
  std::unique_ptr<CIndefiniteMessageDlgPresenter> m_busyPresenter;
  bool m_trackChanges = false;
  IModel* m_model;
  bool m_deviceCreationPending = false;
  bool m_workflowCreationPending = false;
  bool m_mediaCreationPending = false;

  wxBoxSizer* m_barSizer = nullptr;
  wxWindow* m_addFirstDeviceButton = nullptr;
  std::unique_ptr<CModelPresetCommandHandler> m_workflowHandler;
  std::unique_ptr<CModelMediaPresetCommandHandler> m_mediaHandler;
  bool m_refilling = false;  // the bar's own selection events while it is refilled
  // The loop the view runs in; a reload asked for inside another waits for it.
  const wxEventLoopBase* m_ownLoop;
  bool m_reloadPending = false;

  wxDECLARE_EVENT_TABLE();
};
