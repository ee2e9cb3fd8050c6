#pragma once
// The program layer of the tree list: every list view derives from it. It makes the layer's
// own rows and header, sorts by a typed comparison of the sort column and lets a view set
// colours, sorting, the column menu and the header after creation.
#include "TreeListView/wxNewTreelistctrl2.h"

class wxDropTarget;

namespace ADVCTRLSNEW {

class CTreeListMainWindow;
class CTreeListHeaderWindow;

class CTreelistctrl : public wxNewTreeListCtrl2 {
 public:
  CTreelistctrl() = default;
  CTreelistctrl(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "CTreelistctrl");

  void SetDropTarget(wxDropTarget* dropTarget) override;
  bool Create(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "CTreelistctrl") override;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;
  treelist::HeaderWindow* CreateHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                             const wxPoint& position, const wxSize& size, long style) override;
  int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) override;
  virtual void SortByColumn(int column, int direction, const wxTreeItemId& item);

  // Each does nothing when the window concerned is not the layer's own.
  void SetLineHeight(int pixels);
  void SetHighlightColour(const wxColour& colour);
  void SetHighlightUnfocusedColour(const wxColour& colour);
  void SetHighlightTextColour(const wxColour& colour);
  void SetAlternateRowColours(const wxColour& even, const wxColour& odd);
  void SetHeaderBackgroundColour(const wxColour& colour);
  void SetHeaderSeparatorColour(const wxColour& colour);
  void EnableHeaderSort(bool enable);
  // Call after adding the columns: a column with a menu index switches the menu on.
  void EnableColumnCustomisation(bool enable);
  void EnableColumnMove(bool enable);
  void ShowHeader(bool show);
  bool SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem = wxTreeItemId(),
                  bool unselectOthers = true);

 private:
  CTreeListMainWindow* LayerRows() const;
  CTreeListHeaderWindow* LayerHeader() const;

  // The height ShowHeader restores; -1 until the header was hidden once.
  int m_savedHeaderHeight = -1;
};

}  // namespace ADVCTRLSNEW
