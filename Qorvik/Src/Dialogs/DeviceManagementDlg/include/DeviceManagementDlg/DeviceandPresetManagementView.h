#pragma once
// The devices of the server on the left, the workflows of the selected device on the right; a
// ticked row grants the user access. The device's default workflow cannot be toggled.
#include <vector>

#include "DeviceManagementDlg/AccessListsView.h"

class CDeviceandPresetManagementView : public CAccessListsView {
 public:
  class CDeviceTypeData : public CAccessRowData {
   public:
    explicit CDeviceTypeData(int deviceId) : CAccessRowData(deviceId) {}
  };
  class CPresetTypeData : public CAccessRowData {
   public:
    CPresetTypeData(int workflowId, bool isDefault) : CAccessRowData(workflowId, isDefault) {}
  };

  CDeviceandPresetManagementView(wxWindow* parent, wxWindowID id = wxID_ANY,
                                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                 long style = wxTAB_TRAVERSAL | wxBORDER_NONE,
                                 const wxString& name = "CDeviceandPresetManagementView");

  // Nothing is listed unless the three lists are as long.
  void SetDevices(const std::vector<int>& ids, const std::vector<wxString>& names, const std::vector<int>& flags);
  // The same, and nothing for empty lists.
  void SetWorkflows(const std::vector<int>& ids, const std::vector<wxString>& names, const std::vector<int>& flags,
                    int defaultWorkflowId);
  void ClearWorkflows();
  void ApplyDeviceAccessToAll();
  std::vector<int> GetGrantedDeviceIds() const;
  int GetSelectedDeviceId() const;
  int GetDeviceIdOfItem(const wxTreeItemId& item) const;
  int GetWorkflowIdOfItem(const wxTreeItemId& item) const;
  void SelectDevice(int deviceId);
  void EnableWorkflows(bool enable);
  void ShowMessage(const wxString& text);
  bool GetDeviceAccess() const;
  void SetDeviceAccess(bool on);
  bool GetWorkflowAccess() const;
  void SetWorkflowAccess(bool on);
  void EnableOkButton(bool enable);

  List* GetDeviceList() const { return GetLeftList(); }
  List* GetWorkflowList() const { return GetRightList(); }
  wxCheckBox* GetDeviceAccessBox() const { return GetLeftBox(); }
  wxCheckBox* GetWorkflowAccessBox() const { return GetRightBox(); }
};
