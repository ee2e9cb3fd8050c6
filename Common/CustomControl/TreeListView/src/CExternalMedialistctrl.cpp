/*
 * A list of external media whose mapped rows are drawn in a dimmed text colour. The control makes
 * the rows window, hands it that colour and answers cell texts through its data provider. The rows
 * window then reads each row's CEMTData while painting to choose between the dimmed colour and the
 * one it was offered.
 */
#include "TreeListView/CExternalMedialistctrl.h"

#include "TreeListView/IDataProvider.h"
#include "TreeListView/MediaListData.h"
#include "ViewPainting.h"

namespace ADVCTRLSNEW {

wxIMPLEMENT_DYNAMIC_CLASS(CExternalMedialistMainWindow, wxNewTreeListMainWindow2);

wxBEGIN_EVENT_TABLE(CExternalMedialistMainWindow, CTreeListMainWindow)
  EVT_MOUSE_EVENTS(CExternalMedialistMainWindow::OnMouse)
wxEND_EVENT_TABLE()

treelist::MainWindow* CExternalMedialistctrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                               const wxSize& size, long style,
                                                               const wxValidator& validator, const wxString& name) {
  // The rows take this control as their parent, since their constructor needs a TreeListCtrl and
  // the parameter is only a wxWindow.
  auto* const rows = new CExternalMedialistMainWindow(this, id, position, size, style, validator, name);
  // Without a valid colour here, mapped rows would be drawn like the others.
  rows->m_dimmedTextColour = wxColour(156, 156, 156);
  return rows;
}

wxString CExternalMedialistctrl::OnGetItemText(wxTreeItemData* data, long column) const {
  return ProvidedCellText(m_provider, data, column);
}

CExternalMedialistMainWindow::CExternalMedialistMainWindow(treelist::TreeListCtrl* parent, wxWindowID id,
                                                           const wxPoint& position, const wxSize& size, long style,
                                                           const wxValidator& validator, const wxString& name)
    : CTreeListMainWindow(parent, id, position, size, style, validator, name) {}

// Grey whether selected or not.
wxColour CExternalMedialistMainWindow::CellTextColour(const treelist::Item* item, const wxColour& chosen) const {
  const CEMTData* const data = treelist::RowData<CEMTData>(item);
  // A row without data keeps the offered colour. A mapped row offered white for its selection
  // still gets 156, 156, 156.
  return data && data->m_mapped && m_dimmedTextColour.IsOk() ? m_dimmedTextColour : chosen;
}

void CExternalMedialistMainWindow::AfterSelection() { treelist::MarkSelectedRow(*this); }

// The rows' own handling runs once, from the base table; the view's stops are its hooks.
void CExternalMedialistMainWindow::OnMouse(wxMouseEvent& event) { event.Skip(); }

}  // namespace ADVCTRLSNEW
