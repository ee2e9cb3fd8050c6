#pragma once
// The program layer's rows of the current family: the layer rows with setters for the
// highlight brushes and text colour and the alternating row colours.
#include "TreeListView/LayerRows.h"
#include "TreeListView/wxNewTreelistctrl2.h"

namespace ADVCTRLSNEW {

class CTreeListMainWindow : public treelist::LayerRows<wxNewTreeListMainWindow2> {
 public:
  CTreeListMainWindow() = default;
  CTreeListMainWindow(treelist::TreeListCtrl* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0,
                      const wxValidator& validator = wxDefaultValidator,
                      const wxString& name = "wxNewTreeListMainWindow2")
      : LayerRows(parent, id, position, size, style, validator, name) {}

  void SetHighlightColour(const wxColour& colour) { SetHighlightBrushColour(colour); }
  void SetHighlightUnfocusedColour(const wxColour& colour) { SetUnfocusedBrushColour(colour); }
  void SetHighlightTextColour(const wxColour& colour) { SetSelectedTextColour(colour); }
  void SetAlternateRowColours(const wxColour& even, const wxColour& odd) { SetRowColours(even, odd); }
};

}  // namespace ADVCTRLSNEW
