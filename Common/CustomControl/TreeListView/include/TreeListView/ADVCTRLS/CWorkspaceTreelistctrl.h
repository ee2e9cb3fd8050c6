#pragma once
// The workspace tree: a list of names renamed in place. Its header only paints; its rows size
// the label editor to the column, let it take Enter, grey out disabled rows and can show a
// column of check states as images.
#include "TreeListView/ADVCTRLS/CTreelistctrl.h"

namespace ADVCTRLS {

class NelbyTreeListHeaderWindow : public CTreeListHeaderWindow {
 public:
  NelbyTreeListHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                            const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = 0, const wxString& name = "NelbyTreeListHeaderWindow");

 protected:
  // The stretch column reaches the visible right edge.
  void BeforeTitle(int column, int x, int limit) override;

 private:
  void OnAnyMouse(wxMouseEvent&) {}

  wxDECLARE_EVENT_TABLE();
};

class NelbyTreeListMainWindow : public CTreeListMainWindow {
 public:
  using CTreeListMainWindow::CTreeListMainWindow;

  // Makes the item current, repainting the row that was.
  void MakeCurrent(const wxTreeItemId& item);

 protected:
  EditPlace PlaceEditor(const treelist::Item* item, int column) const override;
  bool PaintsHiddenItems() const override { return true; }
  wxColour RowTextColour(const treelist::Item* item) const override;
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;
};

class CWorkspaceTreelistctrl : public CTreelistctrl {
 public:
  CWorkspaceTreelistctrl() = default;
  CWorkspaceTreelistctrl(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = 0,
                         const wxValidator& validator = wxDefaultValidator,
                         const wxString& name = "CWorkspaceTreelistctrl");

  bool Create(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "CWorkspaceTreelistctrl") override;
  int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) override;
};

}  // namespace ADVCTRLS
