#pragma once
// The older family's program layer: a header with the column menu, sort arrows and column
// moves, rows with row colours, grey disabled text and an editor validator, and the control
// operations the workspace and verifier trees share.
#include <memory>

#include "TreeListView/ADVCTRLS/wxTreelistctrl2.h"
#include "TreeListView/LayerHeader.h"
#include "TreeListView/LayerRows.h"

class wxTextValidator;
class wxDropTarget;

namespace ADVCTRLS {

class CTreeListHeaderWindow : public treelist::LayerHeader<wxTreeListHeaderWindow2> {
 public:
  CTreeListHeaderWindow();
  CTreeListHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = 0, const wxString& name = "CTreeListHeaderWindow");

  // Sorting: the column (a menu index) and direction (0 descending, 1 ascending) the rows'
  // comparison reads, and whether a title click sorts (off unless switched on).
  using LayerHeader::EnableSortOnClick;
  using LayerHeader::SetSorting;

 protected:
  // Separators are always light grey.
  wxPen SeparatorPen(int) const override;
  // Where left-aligned titles start after the column's edge.
  CTreeListHeaderWindow(int titleIndent, wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                        const wxPoint& position, const wxSize& size, long style, const wxString& name);
};

class CTreeListMainWindow : public treelist::LayerRows<wxTreeListMainWindow2> {
 public:
  CTreeListMainWindow() = default;
  CTreeListMainWindow(treelist::TreeListCtrl* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0,
                      const wxValidator& validator = wxDefaultValidator,
                      const wxString& name = "wxTreeListMainWindow2");
  ~CTreeListMainWindow() override;

  // Gives the editor the validator, when set, and selects its text.
  treelist::EditTextCtrl* CreateEditControl(int x, int y, int width, int height, long style,
                                            const wxString& text) override;
  // Takes the validator over; one already set stays and the new one is deleted.
  void SetEditValidator(wxTextValidator* validator);
  const wxTextValidator* GetEditValidator() const { return m_editValidator.get(); }

 protected:
  wxColour RowTextColour(const treelist::Item* item) const override;

 private:
  std::unique_ptr<wxTextValidator> m_editValidator;
};

class CTreelistctrl : public wxTreeListCtrl2 {
 public:
  // Each acts only when the window concerned is of the layer's classes.
  void SetLineHeight(int height);
  // Owns what it is given; answers the rows that took it, or null.
  wxWindow* SetEditValidator(wxTextValidator* validator);
  void EnableColumnMenu(bool enable);
  bool SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem = wxTreeItemId(), bool unselectOthers = true,
                  bool sendEvents = true);
  // The workspace tree's rows: the item becomes current.
  void SetCurrentItem(const wxTreeItemId& item);
  // The verifier tree's rows: opens the cell editor.
  void EditVerifierCell(const wxTreeItemId& item, int column, int choiceSelection, bool panelEditor);
  // The rows take it; the control keeps none.
  void SetDropTarget(wxDropTarget* dropTarget) override;

 protected:
  CTreelistctrl() = default;
  // The rows and header of the layer's classes, or null.
  CTreeListMainWindow* LayerRows() const;
  CTreeListHeaderWindow* LayerHeader() const;
  // The comparison of the workspace and verifier trees: by the header's sort column and its type.
  int CompareBySortColumn(const wxTreeItemId& first, const wxTreeItemId& second);
  // The creation of the workspace and verifier trees: the control, then its rows (id -1, at
  // 0,0, the given size, the style without borders and with wxWANTS_CHARS, idle events) and
  // the header the rows own, then the header's height.
  using RowsMaker = treelist::MainWindow* (*)(CTreelistctrl* control, const wxSize& size, long style,
                                              const wxValidator& validator);
  using HeaderMaker = treelist::HeaderWindow* (*)(CTreelistctrl* control, treelist::MainWindow* rows);
  bool CreateWith(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                  const wxValidator& validator, const wxString& name, RowsMaker rows, HeaderMaker header);
};

}  // namespace ADVCTRLS
