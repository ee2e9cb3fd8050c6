#pragma once
// The older tree-list family: its control, header, rows, columns and label editor, registered
// under their own class names, with hidden items, disabled items, per-item fonts and a check
// column. It stands on the same bases as the current family, told apart by its Family record.
#include <cstddef>

#include <wx/event.h>

#include "TreeListView/ColumnInfo.h"
#include "TreeListView/EditTextCtrl.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListCtrl.h"
#include "TreeListView/TreeListItem.h"

class wxTreeEvent;
class wxImageList;

namespace ADVCTRLS {

using wxTreeListItem2 = treelist::Item;
using wxTreeListRenameTimer = treelist::RenameTimer;

class EditorCtrl;

// This family's names and statics.
treelist::Family& Family();

// A column description with one more int, copied and never interpreted.
class wxTreeListColumnInfo2 : public treelist::ColumnInfo {
 public:
  using treelist::ColumnInfo::ColumnInfo;
  treelist::ColumnInfo* Clone() const override { return new wxTreeListColumnInfo2(*this); }
  int GetReserved() const { return m_reserved; }

 private:
  int m_reserved = 0;
};

class wxTreeListHeaderWindow2 : public treelist::HeaderWindow {
 public:
  wxTreeListHeaderWindow2();
  wxTreeListHeaderWindow2(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                          const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = 0, const wxString& name = "wxTreeListCtrl2columntitles");

  // The column the workspace header widens to the visible right edge; -1 none.
  int GetStretchColumn() const { return m_stretchColumn; }

 protected:
  int m_stretchColumn = -1;

  wxDECLARE_DYNAMIC_CLASS(wxTreeListHeaderWindow2);
};

// The label editor: Enter accepts (also on its release), Escape cancels, focus loss accepts; no
// moves between cells.
class wxEditTextCtrl : public treelist::EditTextCtrl {
 public:
  wxEditTextCtrl(treelist::MainWindow* owner, wxWindowID id, bool* accept, wxString* result, const wxString& value,
                 const wxPoint& position, const wxSize& size, long style);

 private:
  void OnKeyUp(wxKeyEvent& event);

  wxDECLARE_EVENT_TABLE();
};

class wxTreeListMainWindow2 : public treelist::MainWindow {
 public:
  wxTreeListMainWindow2();
  wxTreeListMainWindow2(treelist::TreeListCtrl* parent, wxWindowID id = -1,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = 0, const wxValidator& validator = wxDefaultValidator,
                        const wxString& name = "wxTreeListMainWindow2");
  ~wxTreeListMainWindow2() override;

  // Opens a cell editor of the verifier tree's kind; nothing here.
  virtual void EditCell(const wxTreeItemId& item, int column, int choiceSelection, bool panelEditor);
  // Opens the label editor on any column, editable or not.
  void EditLabel(const wxTreeItemId& item, int column) override;
  treelist::EditTextCtrl* CreateEditControl(int x, int y, int width, int height, long style,
                                            const wxString& text) override;
  int GetCheckColumn() const override;

  // Deletes the item with its subtree and unlinks it; not the root.
  void Delete(const wxTreeItemId& item);
  std::size_t GetChildrenCount(const wxTreeItemId& item, bool recursively = true) const;
  wxFont GetItemFont(const wxTreeItemId& item);
  void SetItemFont(const wxTreeItemId& item, const wxFont& font);
  // which: 0 normal, 1 selected, 2 expanded, 3 selected-expanded (main column only).
  void SetItemImage(const wxTreeItemId& item, int column, int image, int which);
  // Not owned.
  void SetImageList(wxImageList* images);
  void SetHidden(const wxTreeItemId& item, bool hidden);
  void SetDisabled(const wxTreeItemId& item, bool disabled);

  EditorCtrl* GetEditorPanel() const { return m_editorPanel; }
  void SetEditorPanel(EditorCtrl* panel) { m_editorPanel = panel; }

 protected:
  void EditorClosed() override { m_editorPanel = nullptr; }
  // Where the label editor of a cell goes: x and width before the editor's own margins, and its style.
  struct EditPlace {
    int x;
    int width;
    long style;
  };
  virtual EditPlace PlaceEditor(const treelist::Item* item, int column) const;
  // The cell geometry every older editor starts from: x and width as the label editor has them.
  EditPlace CellPlace(const treelist::Item* item, int column) const;
  // The device point of a cell's editor: (x - 2, the row's y - 1) through a scrolled DC.
  wxPoint EditorOrigin(const treelist::Item* item, int x);

 private:
  EditorCtrl* m_editorPanel = nullptr;

  wxDECLARE_DYNAMIC_CLASS(wxTreeListMainWindow2);
};

class wxTreeListCtrl2 : public treelist::TreeListCtrl {
 public:
  wxTreeListCtrl2() = default;
  wxTreeListCtrl2(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
                  const wxString& name = "wxTreeListCtrl2");
  ~wxTreeListCtrl2() override;

  bool Create(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "wxTreeListCtrl2") override;
  using treelist::TreeListCtrl::AddColumn;
  void AddColumn(const wxString& text, int width = 100, int alignment = 0, int image = -1, bool shown = true,
                 bool editable = false) override;
  void InsertColumn(int before, const wxString& text, int width = 100, int alignment = 0, int image = -1,
                    bool shown = true, bool editable = false) override;
  // The header always takes the font, shown or not.
  bool SetFont(const wxFont& font) override;

  // Owners assign the two columns; the control itself reads only the check column.
  int GetCheckColumn() const { return m_checkColumn; }
  void SetCheckColumn(int column) { m_checkColumn = column; }
  int GetTripleValueColumn() const { return m_tripleValueColumn; }
  void SetTripleValueColumn(int column) { m_tripleValueColumn = column; }

  wxTreeItemId InsertItem(const wxTreeItemId& parent, std::size_t index, const wxString& text, int image = -1,
                          int selectedImage = -1, wxTreeItemData* data = nullptr);
  void Delete(const wxTreeItemId& item);
  wxTreeItemId GetNextSibling(const wxTreeItemId& item) const;
  wxTreeItemId GetNext(const wxTreeItemId& item) const;
  wxTreeItemId GetFirstVisible(bool fullRow) const;
  wxTreeItemId GetPrev(const wxTreeItemId& item, bool fullTree = true) const;
  wxTreeItemId GetPrevVisible(const wxTreeItemId& item, bool fullRow, bool within = true) const;
  bool HasChildren(const wxTreeItemId& item) const;
  std::size_t GetChildrenCount(const wxTreeItemId& item, bool recursively = true) const;
  // The root's direct children.
  std::size_t GetCount() const;
  void SetItemImage(const wxTreeItemId& item, int column, int image, int which = 0);
  void SetImageList(wxImageList* images);
  wxFont GetItemFont(const wxTreeItemId& item) const;
  void SetItemFont(const wxTreeItemId& item, const wxFont& font);
  void SetDisabled(const wxTreeItemId& item, bool disabled = true);
  void SetHidden(const wxTreeItemId& item, bool hidden = true);
  bool IsHidden(const wxTreeItemId& item) const;
  void Expand(const wxTreeItemId& item);
  void Collapse(const wxTreeItemId& item);
  void ExpandAll(const wxTreeItemId& item);
  void EditLabel(const wxTreeItemId& item, int column);
  void ScrollTo(const wxTreeItemId& item);
  // Depth first from the root; without recursively only the root and its children count.
  std::size_t GetSelections(wxArrayTreeItemIds& selections, bool recursively) const;
  std::size_t GetSelectedCount() const;

 protected:
  wxTreeListMainWindow2* Rows() const;

 private:
  // The later operations of the current family, which this one does not offer.
  using treelist::TreeListCtrl::GetColumn;
  using treelist::TreeListCtrl::GetItemData;
  using treelist::TreeListCtrl::GetSelection;
  using treelist::TreeListCtrl::SetToolTip;
  using treelist::TreeListCtrl::SortChildren;
  using treelist::TreeListCtrl::UnselectAll;

  int m_checkColumn = -1;
  int m_tripleValueColumn = -1;

  wxDECLARE_DYNAMIC_CLASS(wxTreeListCtrl2);
};

// Sent by this family's rows (wxTreeEvent): a check cell toggled, a choice edit committed.
wxDECLARE_EVENT(wxEVT_TREELIST_ITEM_TOGGLED, wxTreeEvent);
wxDECLARE_EVENT(wxEVT_TREELIST_CHOICE_EDITED, wxTreeEvent);

}  // namespace ADVCTRLS
