#pragma once
// Which devices and workflows one user may use: the clicks become pending grants, which take the
// place of the server's state while the dialog is open and reach the server only through
// SaveChanges, which the dialog's OK calls.
#include <memory>
#include <vector>

#include <wx/treebase.h>

#include "DeviceManagementDlg/PendingFlags.h"

class CDeviceandPresetManagementSubscriber;
class CDeviceandPresetManagementView;
class IModel;

class CDeviceandPresetManagementPresenter {
 public:
  CDeviceandPresetManagementPresenter(IModel* model, CDeviceandPresetManagementView* view, int userTicketId);
  ~CDeviceandPresetManagementPresenter();
  CDeviceandPresetManagementPresenter(const CDeviceandPresetManagementPresenter&) = delete;
  CDeviceandPresetManagementPresenter& operator=(const CDeviceandPresetManagementPresenter&) = delete;

  void InitalizeView();
  // Writes the pending grants; false, with the reason in the message row and the grants still
  // pending, when the server did not take them all.
  bool SaveChanges();
  void ShowWorkflowsOfDevice(int deviceId, bool enable);
  bool IsDeviceGranted(int deviceId);
  void UpdateDeviceAccessCheck();
  void UpdateWorkflowAccessCheck();

  void OnDeviceSelected();
  void OnDeviceAccessChecked();
  void OnWorkflowAccessChecked();
  void OnDeviceItemChecked(bool checked, const wxTreeItemId& item);
  void OnWorkflowItemChecked(bool checked, const wxTreeItemId& item);

 private:
  int UserId();
  // The server's flags for the user, each replaced by its pending grant.
  void DeviceFlags(std::vector<int>& ids, std::vector<int>& flags);
  void WorkflowFlags(int deviceId, std::vector<int>& ids, std::vector<int>& flags);
  void GrantDefaultWorkflow(int deviceId);
  void UpdateOkAndMessage();

  IModel* m_model;
  CDeviceandPresetManagementView* m_view;
  std::unique_ptr<CDeviceandPresetManagementSubscriber> m_subscriber;
  int m_userTicketId;
  PendingFlags m_pendingDevices;
  PendingFlags m_pendingWorkflows;
};
