#pragma once
// The program layer's rows, over either family's rows: numbered rows in alternating colours,
// highlight brushes of its own, a leaf image, cells remapped by the columns' menu indexes and
// a selection whose events can be switched off.
#include <wx/brush.h>
#include <wx/colour.h>

#include "TreeListView/MainWindow.h"

class wxImageList;

namespace treelist {

template <class Base>
class LayerRows : public Base {
 public:
  LayerRows();
  LayerRows(TreeListCtrl* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
            const wxValidator& validator, const wxString& name);
  ~LayerRows() override;

  bool SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem = wxTreeItemId(),
                  bool unselectOthers = true) override;
  void DrawSubtree(Item* item, wxDC& dc, int level, int& y, int mainColumnX) override;
  // Without events the changing event still goes out but its veto is ignored, and no changed event follows.
  virtual bool SelectItemEx(bool sendEvents, const wxTreeItemId& item, const wxTreeItemId& lastItem,
                            bool unselectOthers);

  // The number the last painted row got.
  int GetRowCounter() const { return m_rowCounter; }

 protected:
  wxColour RowBackground(const Item* item) const override;
  const wxBrush& SelectionBrush(bool focused) const override;
  wxColour SelectedTextColour() const override;
  int DataColumnOf(int displayColumn) const override;
  // The alternate colour of the row being painted; invalid without alternate rows.
  wxColour AlternateRowColour() const;

  // What a family's program layer offers on top.
  void SetHighlightBrushColour(const wxColour& colour) { m_highlightBrush.SetColour(colour); }
  void SetUnfocusedBrushColour(const wxColour& colour) { m_unfocusedHighlightBrush.SetColour(colour); }
  void SetSelectedTextColour(const wxColour& colour) { m_highlightTextColour = colour; }
  void SetRowColours(const wxColour& even, const wxColour& odd);

 private:
  void Init();
  void DrawLeafImage(Item* item, wxDC& dc);

  int m_rowCounter = 0;
  bool m_alternateRows = false;
  wxColour m_evenRowColour;
  wxColour m_oddRowColour;
  wxBrush m_highlightBrush;
  wxBrush m_unfocusedHighlightBrush;
  wxColour m_highlightTextColour;
  wxImageList* m_leafImageList = nullptr;
  bool m_ownsLeafImageList = false;
};

}  // namespace treelist
