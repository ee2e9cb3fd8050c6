#pragma once
// The verifier tree: criteria with a tolerance of up to three numbers and a status. Its rows
// edit the status with a choice, a tolerance with a numeric field or an editor panel of three
// fields, and draw the triple-value column as three aligned numbers.
#include "TreeListView/ADVCTRLS/CTreelistctrl.h"

class wxChoice_Ellipsis;

namespace ADVCTRLS {

class CVerifierTreeListMainWindow : public CTreeListMainWindow {
 public:
  using CTreeListMainWindow::CTreeListMainWindow;
  ~CVerifierTreeListMainWindow() override;

  // Made by the control's creation: a hidden child, shown while the status is edited.
  void CreateChoiceEditor();
  wxChoice_Ellipsis* GetChoiceEditor() const { return m_choice; }

  void EditCell(const wxTreeItemId& item, int column, int choiceSelection, bool panelEditor) override;
  bool SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem = wxTreeItemId(),
                  bool unselectOthers = true) override;
  void DoDeleteItem(treelist::Item* item) override;
  void EditLabel(const wxTreeItemId& item, int column) override;

 protected:
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;
  // Three numbers at fixed places, "ABC" as letters over them, anything else as plain text.
  void DrawTripleValue(wxDC& dc, const wxString& text, int column, int textX, int textY, int columnWidth,
                       int imageOffset, int columnLines, int startX);

 private:
  void OnChoice(wxCommandEvent& event);
  // Ends an open panel and text editor as cancelled.
  void EndEditors();
  int TripleValueColumn() const;

  wxChoice_Ellipsis* m_choice = nullptr;
};

class CVerifierTreelistctrl : public CTreelistctrl {
 public:
  CVerifierTreelistctrl() = default;
  CVerifierTreelistctrl(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = 0,
                        const wxValidator& validator = wxDefaultValidator,
                        const wxString& name = "CVerifierTreelistctrl");

  bool Create(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "CVerifierTreelistctrl") override;
  int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) override;
};

}  // namespace ADVCTRLS
