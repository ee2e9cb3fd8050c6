/*
 * Fits the general two-sided access list to devices on one side and workflows on the other. The
 * filling, ticking and selecting of rows is left to the base class, and this class supplies the
 * ids, the captions and the kind of data each row holds. Ids travel from the caller into the row
 * data and come back out through a typed lookup when a row is selected or toggled.
 */
#include "DeviceManagementDlg/DeviceandPresetManagementView.h"

#include <wx/checkbox.h>

#include "TreeListView/OptionLists.h"

namespace {

// The control ids in both constants are the ones the subscriber's event table listens to, so a
// change here must be made there too.
constexpr CAccessListsView::Side kDevices{1502, "Device Access", 1500, "Device_Check", "Device_Name"};
constexpr CAccessListsView::Side kWorkflows{1503, "Workflow Access", 1501, "Preset_Check", "Preset_Name"};

// Yields -1 when the item is invalid, carries no data or carries data of another type. The
// validity test runs first, so the list is not asked for the data of an invalid item.
template <class Data>
int IdIn(const CAccessListsView::List* list, const wxTreeItemId& item) {
  const auto* const data = item.IsOk() ? dynamic_cast<const Data*>(list->GetItemData(item)) : nullptr;
  return data ? data->GetId() : -1;
}

}  // namespace

CDeviceandPresetManagementView::CDeviceandPresetManagementView(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                               const wxSize& size, long style, const wxString& name)
    : CAccessListsView(parent, id, position, size, style, name, kDevices, kWorkflows, wxNullBitmap) {}

void CDeviceandPresetManagementView::SetDevices(const std::vector<int>& ids, const std::vector<wxString>& names,
                                                const std::vector<int>& flags) {
  // Devices have no default row, so the list of default marks is empty and the factory ignores its
  // second argument.
  FillRows(GetDeviceList(), GetDeviceAccessBox(), ids, names, flags, {}, false,
           [](int id, bool) { return new CDeviceTypeData(id); });
}

void CDeviceandPresetManagementView::SetWorkflows(const std::vector<int>& ids, const std::vector<wxString>& names,
                                                  const std::vector<int>& flags, int defaultWorkflowId) {
  std::vector<bool> isDefault;
  // One mark per id in the same order: ids 4, 7, 9 with default 7 give false, true, false. A
  // default that is not among the ids marks no row.
  for (const int id : ids) isDefault.push_back(id == defaultWorkflowId);
  // Here the factory passes the second argument on, so the row data itself records it.
  FillRows(GetWorkflowList(), GetWorkflowAccessBox(), ids, names, flags, isDefault, true,
           [](int id, bool fixed) { return new CPresetTypeData(id, fixed); });
}

void CDeviceandPresetManagementView::ClearWorkflows() { ClearRows(GetWorkflowList()); }

void CDeviceandPresetManagementView::ApplyDeviceAccessToAll() { ApplyBoxToRows(GetDeviceList(), GetDeviceAccessBox()); }

std::vector<int> CDeviceandPresetManagementView::GetGrantedDeviceIds() const { return OnRowIds(GetDeviceList()); }

int CDeviceandPresetManagementView::GetSelectedDeviceId() const {
  return GetDeviceIdOfItem(GetDeviceList()->GetSelection());
}

int CDeviceandPresetManagementView::GetDeviceIdOfItem(const wxTreeItemId& item) const {
  return IdIn<CDeviceTypeData>(GetDeviceList(), item);
}

int CDeviceandPresetManagementView::GetWorkflowIdOfItem(const wxTreeItemId& item) const {
  return IdIn<CPresetTypeData>(GetWorkflowList(), item);
}

void CDeviceandPresetManagementView::SelectDevice(int deviceId) { SelectRowWithId(GetDeviceList(), deviceId); }
void CDeviceandPresetManagementView::EnableWorkflows(bool enable) { EnableRightSide(enable); }
void CDeviceandPresetManagementView::ShowMessage(const wxString& text) { SetMessage(text); }
bool CDeviceandPresetManagementView::GetDeviceAccess() const { return GetDeviceAccessBox()->GetValue(); }
void CDeviceandPresetManagementView::SetDeviceAccess(bool on) { GetDeviceAccessBox()->SetValue(on); }
bool CDeviceandPresetManagementView::GetWorkflowAccess() const { return GetWorkflowAccessBox()->GetValue(); }
void CDeviceandPresetManagementView::SetWorkflowAccess(bool on) { GetWorkflowAccessBox()->SetValue(on); }
void CDeviceandPresetManagementView::EnableOkButton(bool enable) { EnableOk(enable); }
