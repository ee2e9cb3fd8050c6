#pragma once
// The scrolled rows of a tree list: the item tree, its layout and painting, selection,
// expansion, sorting, search and in-place editing. Tree events go to the owning control.
#include <algorithm>
#include <memory>
#include <vector>

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>
#include <wx/treebase.h>
#include <wx/validate.h>

#include "TreeListView/TreeListItem.h"

class wxDPIChangedEvent;
class wxImageList;
class wxTreeEvent;

namespace treelist {

struct Family;
class TreeListCtrl;
class HeaderWindow;
class EditTextCtrl;
class RenameTimer;

// Style bits of our own beside wx's tree styles.
constexpr long kColumnLines = 0x1000;
constexpr long kVirtual = 0x4000;

// FindItem modes.
enum FindMode : int {
  kFindExpanded = 0x0001,
  kFindVisible = 0x0002,
  kFindSiblings = 0x0004,
  kFindPartial = 0x0010,
  kFindNoCase = 0x0020,
};

// The column flag of the hit test: over a cell of another column than the main one.
constexpr int kHitTestOnColumn = 0x2000;

class MainWindow : public wxScrolledWindow {
 public:
  explicit MainWindow(Family& family);
  MainWindow(Family& family, TreeListCtrl* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
             const wxString& name = "wxNewTreeListMainWindow2");
  ~MainWindow() override;

  bool Create(TreeListCtrl* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "wxNewTreeListMainWindow2");

  // Own virtual operations, in the order subclasses know them.
  virtual void Unselect();
  virtual bool SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem = wxTreeItemId(),
                          bool unselectOthers = true);
  virtual void ScrollTo(const wxTreeItemId& item);
  virtual void UpdateScrollbars();
  virtual void EditLabel(const wxTreeItemId& item, int column);
  virtual int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second);
  virtual void DoDeleteItem(Item* item);
  // Whether a row starting at content height y starts below the window.
  bool BelowSight(int y) const;
  virtual void DrawSubtree(Item* item, wxDC& dc, int level, int& y, int mainColumnX);
  // The brush, pen and text colour a row is drawn from.
  void ResetPaintState(wxDC& dc) const;
  virtual wxColour GetRowLinesColour() const;
  virtual void DrawRow(Item* item, wxDC& dc);
  virtual void MoveToCell(bool forward);
  virtual bool MoveToNextCell();
  virtual bool MoveToPreviousCell();
  virtual EditTextCtrl* CreateEditControl(int x, int y, int width, int height, long style, const wxString& text);

  // The tree.
  wxTreeItemId AddRoot(const wxString& text, int image = -1, int selectedImage = -1, wxTreeItemData* data = nullptr);
  wxTreeItemId DoInsertItem(const wxTreeItemId& parent, std::size_t index, const wxString& text, int image = -1,
                            int selectedImage = -1, wxTreeItemData* data = nullptr);
  void DeleteChildren(const wxTreeItemId& item);
  void DeleteRoot();
  wxTreeItemId GetRootItem() const { return IdOf(m_rootItem); }

  wxString GetItemText(const wxTreeItemId& item, int column) const;
  void SetItemText(const wxTreeItemId& item, int column, const wxString& text);
  wxTreeItemData* GetItemData(const wxTreeItemId& item) const;
  void SetItemToolTip(const wxTreeItemId& item, const wxString& text);
  bool HasChildren(const wxTreeItemId& item) const;

  // Navigation; each answers an invalid id when there is nothing.
  wxTreeItemId GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
  wxTreeItemId GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
  wxTreeItemId GetNextSibling(const wxTreeItemId& item) const;
  wxTreeItemId GetPrevSibling(const wxTreeItemId& item) const;
  wxTreeItemId GetNext(const wxTreeItemId& item, bool fullTree = true) const;
  wxTreeItemId GetNextExpanded(const wxTreeItemId& item) const;
  bool IsVisible(const wxTreeItemId& item, bool fullRow, bool within = true) const;
  wxTreeItemId GetNextVisible(const wxTreeItemId& item, bool fullRow, bool within = true) const;
  wxTreeItemId GetFirstVisible(bool fullRow, bool within = true) const;
  wxTreeItemId GetLastVisible(bool fullRow, bool within = true) const;
  // The row before: a previous sibling's last descendant (expanded ones only unless fullTree), else the parent.
  wxTreeItemId GetPrev(const wxTreeItemId& item, bool fullTree = true) const;
  wxTreeItemId GetPrevVisible(const wxTreeItemId& item, bool fullRow, bool within = true) const;
  // Whether hidden items are left out: the family has them and the style asks for it.
  bool LeavesOutHidden() const;
  bool IsLeftOut(const Item* item) const { return item->IsHidden() && LeavesOutHidden(); }

  // Expansion; expanding and collapsing can be vetoed.
  void Expand(const wxTreeItemId& item);
  void Collapse(const wxTreeItemId& item);
  void Toggle(const wxTreeItemId& item);
  void ExpandAll(const wxTreeItemId& item);
  void EnsureVisible(const wxTreeItemId& item);

  // Selection.
  void UnselectAllChildren(Item* item);
  void SelectAll();
  bool SelectSubtreeUntil(Item* first, Item* last);
  bool TagNextChildren(Item* first, Item* last);
  wxTreeItemId GetSelection() const { return IdOf(m_selectedItem); }

  void SortChildren(const wxTreeItemId& item);
  wxTreeItemId FindItem(const wxTreeItemId& start, const wxString& text, int mode = 0);
  // Sends a tree event to the owning control; true when a handler processed it.
  bool SendEvent(wxEventType type, Item* item = nullptr, wxTreeEvent* event = nullptr);

  // The column whose cells hold a check state as "0" or "1"; -1 none.
  virtual int GetCheckColumn() const { return -1; }
  // -1 stays, 1 becomes 0, anything else 1; stored in the check column, sent as the family's
  // toggle event. Answers the new state.
  int ToggleCheck(Item* item, int state);
  // Reports the edit's end (vetoable) and stores a changed text.
  void ApplyEditResult(bool unchanged);
  // An editor of another kind ended: no editor and no edit item remain.
  void ForgetEdit() {
    m_editControl = nullptr;
    m_editItem = nullptr;
    EditorClosed();
  }

  // Window overrides.
  bool SetFont(const wxFont& font) override;
  bool SetBackgroundColour(const wxColour& colour) override;
  bool SetForegroundColour(const wxColour& colour) override;
  void SetFocus() override { wxWindow::SetFocus(); }

  // Layout.
  void ComputeLineHeight();
  void ComputeItemPositions();
  void ComputeLevelPositions(Item* item, wxDC& dc, int level, int& y, int columnX);
  void ComputeItemSize(Item* item, wxDC& dc);
  // Measures a row whose size went stale.
  void MeasureStale(Item* item);
  void RefreshRow(Item* item);
  void RefreshSelectedRows(Item* item);
  bool GetBoundingRect(const wxTreeItemId& item, wxRect& rect, bool textOnly = false) const;
  // The item under a point in unscrolled coordinates; stores the column under it.
  Item* HitTestItem(const wxPoint& point, int& flags, int& column) const;
  int GetItemWidth(int column, Item* item) const;
  int ComputeBestColumnWidth(int column, Item* parent) const;
  // The line height of one item: its own with variable row heights.
  int GetLineHeight(const Item* item) const;
  int GetLineHeight() const { return m_lineHeight; }
  void SetLineHeight(int height) { m_lineHeight = std::max(height, m_minimumLineHeight); }
  // Rows never get lower than this, so that an in-place editor of this height fits a row.
  void SetMinimumLineHeight(int height) {
    m_minimumLineHeight = height;
    SetLineHeight(m_lineHeight);
  }

  // State the owning control, the header and the event handlers use.
  TreeListCtrl* GetOwner() const { return m_owner; }
  HeaderWindow* GetHeader() const;
  Family& GetFamily() const { return m_family; }
  int GetMainColumn() const { return m_mainColumn; }
  Item* GetCurrentItem() const { return m_currentItem; }
  void SetCurrentItem(Item* item) { m_currentItem = item; }
  int GetCurrentColumn() const { return m_currentColumn; }
  void SetCurrentColumn(int column) { m_currentColumn = column; }
  bool IsDirty() const { return m_dirty; }
  void SetDirty(bool dirty = true) { m_dirty = dirty; }
  bool HasButtons() const;
  wxImageList* GetImageList() const { return m_imageListNormal; }
  EditTextCtrl* GetEditControl() const { return m_editControl; }
  Item* GetEditItem() const { return m_editItem; }
  int GetEditColumn() const { return m_editColumn; }
  RenameTimer* GetRenameTimer() const { return m_renameTimer.get(); }
  const wxString& GetToolTipText() const { return m_toolTipText; }
  bool HasItemToolTips() const { return m_itemToolTips; }
  // The window's default tooltip: item tooltips off, none shown.
  void SetDefaultToolTip(const wxString& text);

 protected:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent&) {}
  void OnSetFocus(wxFocusEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent&) {}
  void OnMouse(wxMouseEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnDpiChanged(wxDPIChangedEvent& event);

  // The selection operation with its events: a veto counts only when honoured; the changed
  // event carries the item only when asked to.
  bool SelectWithEvents(Item* item, Item* last, bool unselectOthers, bool honourVeto, bool sendChanged,
                        bool changedCarriesItem);

  // What painting a row takes from the window; the program layer replaces them.
  virtual wxColour RowBackground(const Item* item) const;
  virtual const wxBrush& SelectionBrush(bool focused) const;
  virtual wxColour SelectedTextColour() const;
  // The item data a display column shows.
  virtual int DataColumnOf(int displayColumn) const { return displayColumn; }

  // One cell as the row painting lays it out, in unscrolled coordinates.
  struct Cell {
    int display;   // display column
    int data;      // the item data it shows
    int columnX;   // left edge of the column
    int width;     // column width
    int x;         // content start after the alignment shift (image first, then text)
    int textX;
    int textY;     // row top + (row height - text height) / 2
    int rowY;
    int rowHeight;
    int imageY;
    int image;     // -1 none
    wxString text;
    int start;     // content start before the alignment shift
  };
  // Hooks of the row painting for the list views. The outline of the selected (or current)
  // row; the text colour a cell gets, given the one the row chose; the width a cell's content
  // takes for its alignment; drawing the content of one cell.
  virtual wxPen OutlinePen(bool selected) const;
  virtual wxColour CellTextColour(const Item*, const wxColour& chosen) const { return chosen; }
  virtual int CellContentWidth(const Item* item, int data, wxDC& dc, const wxString& text) const;
  virtual void DrawCell(Item* item, wxDC& dc, const Cell& cell);

  // Hooks of the mouse handling for the list views. A selecting or double click on no row
  // ends the handling; a selecting click on a row before and after its selection; whether a
  // left release starts the slow-click editor.
  virtual bool StopsOnEmptyClick() const { return false; }
  virtual void BeforeClickSelect(const wxMouseEvent&, Item*) {}
  virtual void AfterClickSelect() {}
  virtual bool StartsEditOnRelease(Item* item, int flags) const;
  // Whether selecting a selected row alone unselects it.
  virtual bool TogglesSelection() const { return true; }
  // Whether full-row highlight fills the selected row; the card lists show it by text colour.
  virtual bool FullRowShowsSelection() const { return true; }
  // Where scrolling and the layout set the scroll bars.
  virtual void ApplyScrollbars(int unitX, int unitY, int unitsX, int unitsY, int viewX, int viewY) {
    SetScrollbars(unitX, unitY, unitsX, unitsY, viewX, viewY);
  }
  // The selection shows as focused: the window has the focus and no drag runs.
  bool SelectionFocused() const { return !m_dragging && m_hasFocus; }
  // Runs after a selection changed and before its changed event.
  virtual void AfterSelection() {}
  // The text colour of a row before selection colours apply.
  virtual wxColour RowTextColour(const Item* item) const;
  // Whether painting shows hidden items even where layout leaves them out.
  virtual bool PaintsHiddenItems() const { return false; }
  // An editor ended: the windows that keep other editors forget them too.
  virtual void EditorClosed() {}
  // The first steps of every cell edit: ends an open editor as cancelled, makes the item the
  // edit item and sends the vetoable begin event. False when vetoed or the row went away.
  bool BeginEdit(Item* item, int column);
  // The editor that now edits the item's column.
  void SetEditor(EditTextCtrl* editor, int column) {
    m_editControl = editor;
    m_editColumn = column;
  }
  bool* RenameAccepted() { return &m_renameAccepted; }
  wxString* RenameResult() { return &m_renameResult; }
  // The editor over the cell, placed and filled as EditLabel does after its begin event.
  void OpenEditor(Item* item, int column);
  // The cell a list view edits with a control of its own.
  void SetEditCell(Item* item, int column) {
    m_editItem = item;
    m_editColumn = column;
  }

 public:
  Item* SelectedItem() const { return m_selectedItem; }
  // Where the list views put a 16 x 16 box in each shown cell of a row (unscrolled coordinates).
  struct CellBox {
    int display;
    int data;
    int columnX;
    int width;
    int left;  // content start plus image space, after the alignment shift
    int top;
  };
  // The alignment places content of the given width (a box's 16 pixels unless told).
  std::vector<CellBox> CellBoxes(const Item* item, int contentWidth = 16) const;
  // Whether the point lies on the box, both ends included.
  static bool OnBox(const CellBox& box, const wxPoint& unscrolled);

 protected:

  // Button, image and indent sizes as the next paint takes them.
  void TakePaintMetrics();
  // The first x of a level, as layout and painting share it.
  int LevelX(int level, int columnX) const;
  int ShownWidthBefore(int column) const;
  void ApplySelectionColours(Item* item, wxDC& dc, const wxColour& textColour) const;
  void DrawButton(Item* item, wxDC& dc, int x, int middle);
  wxFont ItemFont(const Item* item) const;
  wxString CellText(const Item* item, int column) const;
  // The extent of a text in a font. When the text is the item's own in the column, it is
  // measured once for that font and resolution; otherwise the DC measures it, holding the font.
  wxSize TextExtent(const Item* item, int column, const wxString& text, const wxFont& font, wxDC& dc) const;

  // Sizes the paint measured.
  int m_buttonWidth = 0;
  int m_buttonHalfWidth = 0;
  int m_buttonHeight = 0;
  int m_buttonHalfHeight = 0;
  int m_imageWidth = 0;
  int m_imageHalfWidth = 0;
  int m_imageHeight = 0;
  int m_imageHalfHeight = 0;
  unsigned short m_indent = 16;
  int m_lineHeight = 10;
  int m_minimumLineHeight = 0;
  unsigned short m_lineSpacing = 4;

  wxFont m_normalFont;
  wxFont m_boldFont;
  wxPen m_dottedPen;
  wxRect m_paintBox;  // the bounding box of what the paint under way draws
  std::unique_ptr<wxBrush> m_highlightBrush;
  std::unique_ptr<wxBrush> m_unfocusedHighlightBrush;
  bool m_hasFocus = false;
  bool m_dirty = false;
  wxImageList* m_imageListNormal = nullptr;
  wxImageList* m_imageListState = nullptr;
  wxImageList* m_imageListButtons = nullptr;
  bool m_ownsImageListNormal = false;
  bool m_ownsImageListState = false;
  bool m_ownsImageListButtons = false;

 private:
  void Init();
  void BuildDottedPen();
  Item* NewItem(Item* parent, const wxString& text, int image, int selectedImage, wxTreeItemData* data);
  // Clears every member that still names the item, then destroys it.
  void DestroyItem(Item* item);
  // Expands or collapses after a vetoable event; only an item with children or the mark.
  void ChangeExpansion(Item* item, bool expand);
  wxTreeItemId WalkNext(const wxTreeItemId& item, int mode) const;
  wxTreeItemId FirstOfTree() const;
  bool Matches(const Item* item, const wxString& text, int mode) const;
  Item* HitTestFrom(Item* item, const wxPoint& point, int& flags, int& column, int level) const;
  bool InSight(const Item* item) const;
  int ScrollHeight() const;
  void LargestBottom(const Item* item, int& bottom) const;
  int BestWidthOf(int column, Item* item, int limit) const;
  void MakeVisibleAndCurrent(Item* item);
  // The row the Up and Down keys reach from the item, or none.
  Item* RowAbove(Item* item) const;
  Item* RowBelow(Item* item) const;
  // A left press on the check column's state image toggles the cell.
  void ToggleOnClick(Item* item, const wxPoint& unscrolled);
  // Selects the row a key reached (unless Ctrl holds the selection), shows it and makes it current.
  void MoveByKey(Item* next, const wxKeyEvent& event);
  Item* KeyTarget(const wxKeyEvent& event, bool& consumed);
  Item* PageTarget(bool down);
  Item* TypeAhead(int code);
  void ShowToolTipOf(Item* item);
  void EndDrag(bool sendEvent, Item* item, const wxPoint& point);
  bool HandleDrag(const wxMouseEvent& event, Item* item);
  void SendPointEvent(wxEventType type, Item* item, const wxPoint& point);

  Family& m_family;
  TreeListCtrl* m_owner = nullptr;
  int m_mainColumn = 0;
  Item* m_rootItem = nullptr;
  Item* m_currentItem = nullptr;
  Item* m_shiftItem = nullptr;
  Item* m_selectedItem = nullptr;
  int m_currentColumn = -1;
  bool m_lastOnSame = false;
  bool m_leftDownSelect = false;
  bool m_dragStarted = false;
  bool m_dragging = false;
  wxPoint m_dragStart;
  Item* m_dragItem = nullptr;
  int m_dragColumn = -1;
  Item* m_editItem = nullptr;
  std::unique_ptr<RenameTimer> m_renameTimer;
  bool m_renameAccepted = false;
  wxString m_renameResult;
  int m_editColumn = -1;
  EditTextCtrl* m_editControl = nullptr;
  std::unique_ptr<wxTimer> m_findTimer;
  wxString m_findString;
  bool m_itemToolTips = false;
  wxString m_toolTipText;
  // Moves when the resolution does: the rows' measured texts are then measured anew.
  unsigned m_measureGeneration = 1;
  // -1 as an item: no tooltip shown yet, so the first pointer move sets one.
  const Item* m_toolTipItem;

  friend class EditTextCtrl;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace treelist
