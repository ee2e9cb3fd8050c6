#pragma once
// The program layer's column header of the current family: the layer header with the current
// menu ids and move feedback, and setters for its separators, sorting and column moves.
#include "TreeListView/LayerHeader.h"
#include "TreeListView/wxNewTreelistctrl2.h"

namespace ADVCTRLSNEW {

class CTreeListHeaderWindow : public treelist::LayerHeader<wxNewTreeListHeaderWindow2> {
 public:
  CTreeListHeaderWindow();
  CTreeListHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = 0, const wxString& name = "CTreeListHeaderWindow");

  // Sorts the item's children by the column (a menu index) in the direction (0 descending, 1 ascending).
  virtual void SortByColumn(int column, int direction, const wxTreeItemId& item);

  void SetSeparatorColour(const wxColour& colour) { SetSeparatorPen(colour); }
  void EnableSort(bool enable) { EnableSortOnClick(enable); }
  void EnableColumnMove(bool enable) { EnableColumnMoves(enable); }

  wxDECLARE_DYNAMIC_CLASS(CTreeListHeaderWindow);
};

}  // namespace ADVCTRLSNEW
