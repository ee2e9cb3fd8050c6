/*
 * Passes the events of the two lists and two boxes on to the presenter, which holds all the logic.
 * The ids in the table have to match those in kTabs and kOptions of the view, or a click reaches
 * no handler here. An item's new tick state travels in the event's int and is turned into a bool.
 */
#include "WorkspaceManagementDlg/WorkspaceManagementSubscriber.h"

#include <wx/treebase.h>

#include "TreeListView/wxNewTreelistctrl2.h"
#include "WorkspaceManagementDlg/WorkspaceManagementPresenter.h"

wxBEGIN_EVENT_TABLE(CWorkspaceManagementSubscriber, CSubscriber)
  EVT_TREE_SEL_CHANGED(1550, CWorkspaceManagementSubscriber::OnTabSelected)
  EVT_CHECKBOX(1552, CWorkspaceManagementSubscriber::OnTabs)
  EVT_CHECKBOX(1553, CWorkspaceManagementSubscriber::OnOptions)
  wx__DECLARE_EVT1(ADVCTRLSNEW::wxEVT_TREELIST_ITEM_TOGGLED, 1550,
                   wxTreeEventHandler(CWorkspaceManagementSubscriber::OnTabChecked))
      wx__DECLARE_EVT1(ADVCTRLSNEW::wxEVT_TREELIST_ITEM_TOGGLED, 1551,
                       wxTreeEventHandler(CWorkspaceManagementSubscriber::OnOptionChecked))
wxEND_EVENT_TABLE()

void CWorkspaceManagementSubscriber::OnTabSelected(wxTreeEvent&) { m_presenter->OnTabSelected(); }
void CWorkspaceManagementSubscriber::OnTabs(wxCommandEvent&) { m_presenter->OnTabsChecked(); }
void CWorkspaceManagementSubscriber::OnOptions(wxCommandEvent&) { m_presenter->OnOptionsChecked(); }
// The toggled row comes from the event because it need not be the selected one.
void CWorkspaceManagementSubscriber::OnTabChecked(wxTreeEvent& event) {
  m_presenter->OnTabItemChecked(event.GetInt() != 0, event.GetItem());
}
void CWorkspaceManagementSubscriber::OnOptionChecked(wxTreeEvent& event) {
  m_presenter->OnOptionItemChecked(event.GetInt() != 0, event.GetItem());
}
