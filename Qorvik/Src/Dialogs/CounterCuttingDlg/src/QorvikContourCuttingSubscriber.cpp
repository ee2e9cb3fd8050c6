/*
 * Passes the panel's wx events on to m_presenter, which decides what they mean; the handlers keep
 * no state. The event table picks a handler by control id or, for the two custom events, by type
 * alone, and the handler hands over the row and column or the client data. The two grid editor
 * events are also skipped, so that handlers further along still get them. m_presenter has to be
 * set before the first event arrives.
 */
#include "CounterCuttingDlg/QorvikContourCuttingSubscriber.h"

#include <wx/grid.h>

#include "CounterCuttingDlg/QorvikContourCuttingPresenter.h"
#include "CustomControl/GridCells.h"

namespace {
constexpr int kGrid = 16155;
}  // namespace

// The wxID_ANY entries match on the event type, whatever the id of the window that sent it.
wxBEGIN_EVENT_TABLE(CQorvikContourCuttingSubscriber, CSubscriber)
  EVT_GRID_CMD_CELL_CHANGED(kGrid, CQorvikContourCuttingSubscriber::OnCellChanged)
  EVT_GRID_CMD_CELL_LEFT_CLICK(kGrid, CQorvikContourCuttingSubscriber::OnCellLeftClick)
  EVT_BUTTON(10010, CQorvikContourCuttingSubscriber::OnAdd)
  EVT_BUTTON(10011, CQorvikContourCuttingSubscriber::OnDelete)
  EVT_UPDATE_UI(10011, CQorvikContourCuttingSubscriber::OnUpdateDelete)
  EVT_CHECKBOX(16153, CQorvikContourCuttingSubscriber::OnExtractContour)
  EVT_GRID_CMD_EDITOR_SHOWN(kGrid, CQorvikContourCuttingSubscriber::OnEditorShown)
  EVT_GRID_CMD_EDITOR_HIDDEN(kGrid, CQorvikContourCuttingSubscriber::OnEditorHidden)
  EVT_COMMAND(wxID_ANY, EVT_GRID_CELL_TEXT_EDITED, CQorvikContourCuttingSubscriber::OnTextEdited)
  EVT_COMMAND(wxID_ANY, wxEVT_UPDATE_CONTOUR_GRID, CQorvikContourCuttingSubscriber::OnUpdateGrid)
  EVT_CHOICE(16188, CQorvikContourCuttingSubscriber::OnCutMaterial)
wxEND_EVENT_TABLE()

void CQorvikContourCuttingSubscriber::OnCellChanged(wxGridEvent& event) {
  m_presenter->OnGridValueChange(event.GetRow(), event.GetCol());
}
void CQorvikContourCuttingSubscriber::OnCellLeftClick(wxGridEvent& event) {
  m_presenter->OnContourGridLButtonClick(event.GetRow(), event.GetCol());
}
void CQorvikContourCuttingSubscriber::OnAdd(wxCommandEvent&) { m_presenter->OnAddSpotColorToList(); }
void CQorvikContourCuttingSubscriber::OnDelete(wxCommandEvent&) { m_presenter->OnDeleteSpotColorFromList(); }
// The update event gets no answer here, so the button's state is whatever the presenter sets on
// it.
void CQorvikContourCuttingSubscriber::OnUpdateDelete(wxUpdateUIEvent&) { m_presenter->OnUpdateDeleteButton(); }
void CQorvikContourCuttingSubscriber::OnExtractContour(wxCommandEvent&) { m_presenter->OnContourActiveChanged(); }
void CQorvikContourCuttingSubscriber::OnEditorShown(wxGridEvent& event) {
  m_presenter->OnGridEditorShown();
  event.Skip();
}
void CQorvikContourCuttingSubscriber::OnEditorHidden(wxGridEvent& event) {
  m_presenter->OnGridEditorHidden(event.GetRow(), event.GetCol());
  event.Skip();
}
void CQorvikContourCuttingSubscriber::OnTextEdited(wxCommandEvent& event) {
  // The sender must have put a GridCellEditRecord pointer into the client data: static_cast checks
  // nothing.
  m_presenter->OnCellTextEdited(static_cast<GridCellEditRecord*>(event.GetClientData()));
}
void CQorvikContourCuttingSubscriber::OnUpdateGrid(wxCommandEvent&) { m_presenter->UpdateGrid(); }
void CQorvikContourCuttingSubscriber::OnCutMaterial(wxCommandEvent&) { m_presenter->OnCutMaterialChanged(); }
