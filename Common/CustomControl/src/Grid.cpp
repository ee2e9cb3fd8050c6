/*
 * Extends a grid with font-based row heights, icons in its column labels, column widths written to
 * the configuration on destruction, and clicks that can select a row before they reach a cell. The
 * icons are kept by column number and painted over the label that the base class has drawn.
 */
#include "CustomControl/Grid.h"

#include <wx/config.h>
#include <wx/dc.h>

wxBEGIN_EVENT_TABLE(EzGrid, wxGrid)
  EVT_GRID_CELL_LEFT_CLICK(EzGrid::OnCellLeftClick)
wxEND_EVENT_TABLE()

EzGrid::EzGrid(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
               const wxString& name)
    : AUTLGridCtrl(parent, id, position, size, style, name) {
  const wxFont font = GetLabelFont();
  int textHeight = 0;
  GetTextExtent("W", nullptr, &textHeight, nullptr, nullptr, &font);
  SetColLabelSize(textHeight + 6);
  // True applies the height to rows that already exist as well as to later ones.
  SetDefaultRowSize(textHeight + 4, true);
}

EzGrid::~EzGrid() {
  // Without a configuration object the widths are simply not kept. Otherwise each goes under
  // "column" and its index, such as column0, in the current path.
  wxConfigBase* const config = wxConfigBase::Get();
  if (!config) return;
  for (int column = 0; column < GetNumberCols(); ++column)
    config->Write(wxString::Format("column%d", column), static_cast<long>(GetColSize(column)));
}

void EzGrid::SetColumnLabelIcon(int column, const wxBitmap& bitmap) { m_columnIcons.emplace(column, bitmap); }

void EzGrid::DrawColLabel(wxDC& dc, int column) {
  // The base draws first, since it would otherwise paint over the icon.
  wxGrid::DrawColLabel(dc, column);
  const auto found = m_columnIcons.find(column);
  if (found == m_columnIcons.end()) return;
  const wxBitmap& icon = found->second;
  int horizontal = 0;
  int vertical = 0;
  GetColLabelAlignment(&horizontal, &vertical);
  int x = 0;
  if (horizontal == wxALIGN_LEFT || horizontal == wxALIGN_RIGHT)
    x = GetColLeft(column);
  else if (horizontal == wxALIGN_CENTRE)
    x = GetColLeft(column) + GetColSize(column) / 2 - icon.GetWidth() / 2;
  int y = 0;
  if (vertical == wxALIGN_TOP)
    y = 1;
  else if (vertical == wxALIGN_BOTTOM)
    y = GetColLabelSize() - icon.GetHeight();
  else if (vertical == wxALIGN_CENTRE)
    y = GetColLabelSize() / 2 - icon.GetHeight() / 2;
  dc.DrawBitmap(icon, x, y, true);
}

void EzGrid::OnCellLeftClick(wxGridEvent& event) {
  const wxArrayInt selected = GetSelectedRows();
  // The first click on a row selects it and ends the event, so the cell is not entered. A further
  // click on that same row falls through to the cell below, as does any click while several rows
  // are selected.
  if (m_rowClickSelection && (selected.empty() || (selected.size() == 1 && selected[0] != event.GetRow()))) {
    SelectRow(event.GetRow(), false);
    return;
  }
  SetGridCursor(event.GetRow(), event.GetCol());
  // GetCellEditor returns the editor with a reference added, which the DecRef below gives back;
  // without it the editor would never be freed.
  wxGridCellEditor* const editor = GetCellEditor(event.GetRow(), event.GetCol());
  if (editor) {
    // The editor's owner set a point to learn where the click happened, in screen terms.
    if (auto* const clickedAt = static_cast<wxPoint*>(editor->GetClientData()))
      *clickedAt = GetGridWindow()->ClientToScreen(event.GetPosition());
    editor->DecRef();
  }
  event.Skip();
}
