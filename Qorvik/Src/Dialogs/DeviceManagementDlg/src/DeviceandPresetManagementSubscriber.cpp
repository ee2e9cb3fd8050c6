/*
 * Routes the events of the device and workflow lists and their access boxes to the presenter. No
 * state is kept here: a selection or access-box event becomes a call without arguments, while a
 * toggled row also hands over its check state and its tree item. Ids 1500 and 1502 belong to the
 * device side, 1501 and 1503 to the workflow side, and they must match the two Side constants in
 * the view.
 */
#include "DeviceManagementDlg/DeviceandPresetManagementSubscriber.h"

#include <wx/treebase.h>

#include "DeviceManagementDlg/DeviceandPresetManagementPresenter.h"
#include "TreeListView/wxNewTreelistctrl2.h"

wxBEGIN_EVENT_TABLE(CDeviceandPresetManagementSubscriber, CSubscriber)
  EVT_TREE_SEL_CHANGED(1500, CDeviceandPresetManagementSubscriber::OnDeviceSelected)
  EVT_CHECKBOX(1502, CDeviceandPresetManagementSubscriber::OnDeviceAccess)
  EVT_CHECKBOX(1503, CDeviceandPresetManagementSubscriber::OnWorkflowAccess)
  wx__DECLARE_EVT1(ADVCTRLSNEW::wxEVT_TREELIST_ITEM_TOGGLED, 1500,
                   wxTreeEventHandler(CDeviceandPresetManagementSubscriber::OnDeviceChecked))
      wx__DECLARE_EVT1(ADVCTRLSNEW::wxEVT_TREELIST_ITEM_TOGGLED, 1501,
                       wxTreeEventHandler(CDeviceandPresetManagementSubscriber::OnWorkflowChecked))
wxEND_EVENT_TABLE()

void CDeviceandPresetManagementSubscriber::OnDeviceSelected(wxTreeEvent&) { m_presenter->OnDeviceSelected(); }
void CDeviceandPresetManagementSubscriber::OnDeviceAccess(wxCommandEvent&) { m_presenter->OnDeviceAccessChecked(); }
void CDeviceandPresetManagementSubscriber::OnWorkflowAccess(wxCommandEvent&) { m_presenter->OnWorkflowAccessChecked(); }
void CDeviceandPresetManagementSubscriber::OnDeviceChecked(wxTreeEvent& event) {
  // The toggle event carries the check state in its int; a nonzero value counts as checked.
  m_presenter->OnDeviceItemChecked(event.GetInt() != 0, event.GetItem());
}
void CDeviceandPresetManagementSubscriber::OnWorkflowChecked(wxTreeEvent& event) {
  m_presenter->OnWorkflowItemChecked(event.GetInt() != 0, event.GetItem());
}
