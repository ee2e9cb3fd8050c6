#pragma once
// The tabs of the user's workspace layout on the left, the options of the selected tab on the
// right; a ticked row is visible. Rows the layout does not let hide stay ticked and fixed.
#include <vector>

#include "DeviceManagementDlg/AccessListsView.h"

class CWorkspaceManagementView : public CAccessListsView {
 public:
  class CTabData : public CAccessRowData {
   public:
    using CAccessRowData::CAccessRowData;
  };
  class COptionsData : public CAccessRowData {
   public:
    using CAccessRowData::CAccessRowData;
  };

  CWorkspaceManagementView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxBORDER_NONE,
                           const wxString& name = "CWorkspaceManagementView");

  // Names are message keys. Nothing is listed for empty lists or lists of different lengths.
  void SetTabs(const std::vector<int>& ids, const std::vector<wxString>& names, const std::vector<int>& visible,
               const std::vector<int>& canBeHidden);
  void SetOptions(const std::vector<int>& ids, const std::vector<wxString>& names, const std::vector<int>& visible,
                  const std::vector<int>& canBeHidden);
  void ClearOptions();
  void ApplyTabsToAll();
  void ApplyOptionsToAll();
  void CheckTabs(const std::vector<int>& ids);
  void CheckOptions(const std::vector<int>& ids);
  int GetSelectedTabId() const;
  int GetTabIdOfItem(const wxTreeItemId& item) const;
  int GetOptionIdOfItem(const wxTreeItemId& item) const;
  void SelectTab(int tabId);
  void EnableOptions(bool enable);
  void ShowMessage(const wxString& text);
  bool GetTabsValue() const;
  void SetTabsValue(bool on);
  bool GetOptionsValue() const;
  void SetOptionsValue(bool on);
  void EnableOkButton(bool enable);

  List* GetTabList() const { return GetLeftList(); }
  List* GetOptionList() const { return GetRightList(); }
  wxCheckBox* GetTabsBox() const { return GetLeftBox(); }
  wxCheckBox* GetOptionsBox() const { return GetRightBox(); }
};
