#pragma once
// What several list views share: native boxes in cells, flipping them, the "1" mark on the
// selected row, what lies under the pointer, the link pointer and the item data of a row by its class.
#include <wx/cursor.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/renderer.h>
#include <wx/treebase.h>

#include "TreeListView/MainWindow.h"

namespace treelist {

constexpr int kCellBox = 16;

inline void DrawCellCheckBox(wxWindow* window, wxDC& dc, int x, int y, int flags) {
  wxRendererNative::Get().DrawCheckBox(window, dc, wxRect(x, y, kCellBox, kCellBox), flags);
}

// The selected row's main-column text becomes "1".
inline void MarkSelectedRow(MainWindow& rows) {
  if (Item* const selected = rows.SelectedItem()) rows.SetItemText(IdOf(selected), rows.GetMainColumn(), "1");
}

// What lies under the pointer of a mouse event: the point unscrolled, the row, the display column.
struct PointerHit {
  wxPoint at;
  Item* item = nullptr;
  int column = -1;
};

inline PointerHit HitUnder(const MainWindow& rows, const wxMouseEvent& event) {
  PointerHit hit;
  hit.at = rows.CalcUnscrolledPosition(event.GetPosition());
  int flags = 0;
  hit.item = rows.HitTestItem(hit.at, flags, hit.column);
  return hit;
}

// The hand over a link, the arrow elsewhere.
inline void ShowLinkPointer(wxWindow& window, bool onLink) {
  window.SetCursor(wxCursor(onLink ? wxCURSOR_HAND : wxCURSOR_ARROW));
}

// A check cell flips: "0" becomes "1", anything else "0"; the event reports the new state.
inline void FlipCheckCell(MainWindow& rows, Item* item, int column, wxEventType toggled) {
  const wxTreeItemId id = IdOf(item);
  const bool ticked = rows.GetItemText(id, column) == "0";
  rows.SetItemText(id, column, ticked ? "1" : "0");
  wxTreeEvent event(toggled, 0);
  event.SetInt(ticked ? 1 : 0);
  rows.SendEvent(toggled, item, &event);
}

template <class Data>
Data* RowData(const Item* item) {
  return item ? dynamic_cast<Data*>(item->GetData()) : nullptr;
}

}  // namespace treelist
