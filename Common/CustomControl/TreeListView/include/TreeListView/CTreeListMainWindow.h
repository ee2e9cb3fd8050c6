#pragma once
// The program layer's rows: numbered rows in alternating colours, configurable highlight
// brushes and text colour, a leaf image, cells remapped by the columns' menu indexes and a
// selection whose events can be switched off.
#include <wx/brush.h>
#include <wx/colour.h>

#include "TreeListView/wxNewTreelistctrl2.h"

class wxImageList;

namespace ADVCTRLSNEW {

class CTreeListMainWindow : public wxNewTreeListMainWindow2 {
 public:
  CTreeListMainWindow();
  CTreeListMainWindow(treelist::TreeListCtrl* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0,
                      const wxValidator& validator = wxDefaultValidator,
                      const wxString& name = "wxNewTreeListMainWindow2");
  ~CTreeListMainWindow() override;

  bool SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem = wxTreeItemId(),
                  bool unselectOthers = true) override;
  void DrawSubtree(treelist::Item* item, wxDC& dc, int level, int& y, int mainColumnX) override;
  // Without events the changing event still goes out but its veto is ignored, and no changed event follows.
  virtual bool SelectItemEx(bool sendEvents, const wxTreeItemId& item, const wxTreeItemId& lastItem,
                            bool unselectOthers);

  void SetHighlightColour(const wxColour& colour) { m_highlightBrush.SetColour(colour); }
  void SetHighlightUnfocusedColour(const wxColour& colour) { m_unfocusedHighlightBrush.SetColour(colour); }
  void SetHighlightTextColour(const wxColour& colour) { m_highlightTextColour = colour; }
  void SetAlternateRowColours(const wxColour& even, const wxColour& odd);
  // The number the last painted row got.
  int GetRowCounter() const { return m_rowCounter; }

 protected:
  wxColour RowBackground(const treelist::Item* item) const override;
  const wxBrush& SelectionBrush(bool focused) const override;
  wxColour SelectedTextColour() const override;
  int DataColumnOf(int displayColumn) const override;
  // The alternate colour of the row being painted; invalid without alternate rows.
  wxColour AlternateRowColour() const;

 private:
  void Init();
  void DrawLeafImage(treelist::Item* item, wxDC& dc);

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

}  // namespace ADVCTRLSNEW
