/*
 * Joins a header window and a row window into one control and forwards most calls to one or the
 * other. AttachWindows supplies the two pointers; until then the methods do nothing or return
 * empty values, which is why they test for null. Column and height changes go to the header, while
 * items, selection, colours and focus go to the rows. Both windows are placed by
 * LayoutHeaderAndRows, which stacks them using the shared m_headerHeight.
 */
#include "TreeListView/TreeListCtrl.h"

#include <algorithm>
#include <utility>

#include <wx/renderer.h>

#include "Check.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"

namespace treelist {

namespace {

// Adds the item before its descendants, so selections come out in tree order. Selected rows under
// a collapsed parent are included.
void CollectSelected(Item* item, wxArrayTreeItemIds& selections) {
  if (item->IsSelected()) selections.Add(IdOf(item));
  for (Item* child : item->GetChildren()) CollectSelected(child, selections);
}

}  // namespace

wxBEGIN_EVENT_TABLE(TreeListCtrl, wxControl)
  EVT_SIZE(TreeListCtrl::OnSize)
wxEND_EVENT_TABLE()

TreeListCtrl::~TreeListCtrl() { DeleteAllItems(); }

// Removes the frame styles so the row window does not draw a second border inside the control's
// own. wxWANTS_CHARS lets it receive keys such as Tab and Enter that dialog navigation would
// otherwise take.
long TreeListCtrl::MainWindowStyle(long style) {
  const long borders = wxBORDER_STATIC | wxBORDER_SIMPLE | wxBORDER_RAISED | wxBORDER_SUNKEN | wxBORDER_THEME;
  return (style & ~borders) | wxWANTS_CHARS;
}

bool TreeListCtrl::CreateControl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style, const wxValidator& validator, const wxString& name) {
  // The outer control gets no scroll bars of its own. MainWindowStyle leaves these two flags in
  // place, so scrolling can belong to the row window.
  return wxControl::Create(parent, id, position, size, style & ~(wxHSCROLL | wxVSCROLL), validator, name);
}

// Also run by the destructor, while the row window still exists: child windows are destroyed
// later, by the base class.
void TreeListCtrl::DeleteAllItems() {
  if (m_mainWindow) m_mainWindow->DeleteRoot();
}

// Only stores the pointers. Nothing is positioned until a size event, a column added with
// AddColumn or a new header height triggers the layout.
void TreeListCtrl::AttachWindows(MainWindow* mainWindow, HeaderWindow* headerWindow) {
  m_mainWindow = mainWindow;
  m_headerWindow = headerWindow;
}

void TreeListCtrl::AddColumn(const ColumnInfo& column) {
  if (!m_headerWindow) return;
  m_headerWindow->AddColumn(column);
  LayoutHeaderAndRows();
}

void TreeListCtrl::AddColumn(const wxString& text, int width, int alignment, int image, bool shown, bool editable) {
  AddColumn(ColumnInfo(text, width, alignment, image, shown, editable));
}

void TreeListCtrl::InsertColumn(int before, const wxString& text, int width, int alignment, int image, bool shown,
                                bool editable) {
  if (!m_headerWindow) return;
  m_headerWindow->InsertColumn(before, ColumnInfo(text, width, alignment, image, shown, editable));
  // Repaints the header only; unlike AddColumn, this does not lay out the two windows again.
  m_headerWindow->Refresh();
}

wxString TreeListCtrl::OnGetItemText(wxTreeItemData*, long) const { return wxString(); }

// Orders by the main column's text, case-sensitively, so "Z" goes before "a". The result is
// reduced to -1, 0 or 1.
int TreeListCtrl::OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) {
  const int column = GetMainColumn();
  const int order = GetItemText(first, column).compare(GetItemText(second, column));
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

const ColumnInfo& TreeListCtrl::GetColumn(int column) const {
  // A reference is returned, so the fallback has to outlive the call; one static default column
  // serves controls that have no header.
  static const ColumnInfo kNoHeader;
  return m_headerWindow ? std::as_const(*m_headerWindow).GetColumn(column) : kNoHeader;
}

int TreeListCtrl::GetColumnCount() const { return m_headerWindow ? m_headerWindow->GetColumnCount() : 0; }

void TreeListCtrl::SetColumn(int column, const ColumnInfo& info) {
  if (!m_headerWindow) return;
  m_headerWindow->SetColumn(column, info);
  m_headerWindow->Refresh();
}

int TreeListCtrl::GetMainColumn() const { return m_mainWindow ? m_mainWindow->GetMainColumn() : 0; }

void TreeListCtrl::SetHeaderHeight(int height) {
  if (!m_headerWindow || height == m_headerHeight) return;
  m_headerHeight = height;
  LayoutHeaderAndRows();
}

void TreeListCtrl::UpdateHeaderHeight() {
  if (!m_headerWindow) return;
  // Takes four fifths of the native header height, cut to a whole number, plus 2: a native height
  // of 24 gives 19 + 2 = 21. This replaces a height set earlier through SetHeaderHeight.
  const int height = 2 + static_cast<int>(0.8 * wxRendererNative::Get().GetHeaderButtonHeight(m_headerWindow));
  if (height == m_headerHeight) return;
  m_headerHeight = height;
  LayoutHeaderAndRows();
}

void TreeListCtrl::LayoutHeaderAndRows() {
  const wxSize client = GetClientSize();
  if (m_headerWindow) {
    m_headerWindow->SetSize(0, 0, client.x, m_headerHeight, wxSIZE_AUTO);
    m_headerWindow->Refresh();
  }
  // When the control is shorter than its header the rows get height 0: a client height of 10 under
  // a header of 21 would otherwise ask for -11.
  if (m_mainWindow)
    m_mainWindow->SetSize(0, m_headerHeight, client.x, std::max(0, client.y - m_headerHeight), wxSIZE_AUTO);
}

void TreeListCtrl::OnSize(wxSizeEvent&) { LayoutHeaderAndRows(); }

void TreeListCtrl::SetToolTip(const wxString& text) {
  // The qualified call runs wxWindow's own version, whatever the header class declares under that
  // name. The rows take the text as a default, next to the tips set per item.
  if (m_headerWindow) m_headerWindow->wxWindow::SetToolTip(text);
  if (m_mainWindow) m_mainWindow->SetDefaultToolTip(text);
}

bool TreeListCtrl::SetFont(const wxFont& font) {
  // A hidden header keeps its old font and height. For a shown one the height is recomputed after
  // the font is set, which may lay out both windows. The return value reports on the row window
  // alone.
  if (m_headerWindow && m_headerWindow->IsShown()) {
    m_headerWindow->SetFont(font);
    UpdateHeaderHeight();
    m_headerWindow->Refresh();
  }
  return m_mainWindow ? m_mainWindow->SetFont(font) : false;
}

wxTreeItemId TreeListCtrl::AddRoot(const wxString& text, int image, int selectedImage, wxTreeItemData* data) {
  return m_mainWindow ? m_mainWindow->AddRoot(text, image, selectedImage, data) : wxTreeItemId();
}

wxTreeItemId TreeListCtrl::AppendItem(const wxTreeItemId& parent, const wxString& text, int image, int selectedImage,
                                      wxTreeItemData* data) {
  if (!m_mainWindow) return wxTreeItemId();
  // The child count is the index just past the last child, so the new item goes to the end. An
  // invalid parent gives index 0 and is passed on to DoInsertItem.
  const std::size_t end = parent.IsOk() ? ItemOf(parent)->GetChildren().size() : 0;
  return m_mainWindow->DoInsertItem(parent, end, text, image, selectedImage, data);
}

void TreeListCtrl::DeleteChildren(const wxTreeItemId& item) {
  if (m_mainWindow) m_mainWindow->DeleteChildren(item);
}

wxTreeItemId TreeListCtrl::GetRootItem() const { return m_mainWindow ? m_mainWindow->GetRootItem() : wxTreeItemId(); }

// Starts a walk over the children; the same cookie must then be passed to GetNextChild. Without a
// row window the cookie is left untouched.
wxTreeItemId TreeListCtrl::GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const {
  return m_mainWindow ? m_mainWindow->GetFirstChild(item, cookie) : wxTreeItemId();
}

wxTreeItemId TreeListCtrl::GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const {
  return m_mainWindow ? m_mainWindow->GetNextChild(item, cookie) : wxTreeItemId();
}

wxString TreeListCtrl::GetItemText(const wxTreeItemId& item, int column) const {
  return m_mainWindow ? m_mainWindow->GetItemText(item, column) : wxString();
}

void TreeListCtrl::SetItemText(const wxTreeItemId& item, int column, const wxString& text) {
  if (m_mainWindow) m_mainWindow->SetItemText(item, column, text);
}

wxTreeItemData* TreeListCtrl::GetItemData(const wxTreeItemId& item) const {
  return m_mainWindow ? m_mainWindow->GetItemData(item) : nullptr;
}

void TreeListCtrl::SetItemToolTip(const wxTreeItemId& item, const wxString& text) {
  if (m_mainWindow) m_mainWindow->SetItemToolTip(item, text);
}

wxTreeItemId TreeListCtrl::GetSelection() const {
  return m_mainWindow ? m_mainWindow->GetSelection() : wxTreeItemId();
}

std::size_t TreeListCtrl::GetSelections(wxArrayTreeItemIds& selections) const {
  // Earlier contents of the caller's array are dropped, so the returned count covers this
  // control's selection only.
  selections.Empty();
  const wxTreeItemId root = GetRootItem();
  if (root.IsOk()) CollectSelected(ItemOf(root), selections);
  return selections.GetCount();
}

void TreeListCtrl::UnselectAll() {
  const wxTreeItemId root = GetRootItem();
  // m_mainWindow needs no test here: GetRootItem returns a valid id only when the row window
  // exists.
  if (root.IsOk()) m_mainWindow->UnselectAllChildren(ItemOf(root));
}

void TreeListCtrl::SortChildren(const wxTreeItemId& item) {
  if (m_mainWindow) m_mainWindow->SortChildren(item);
}

long TreeListCtrl::GetWindowStyleFlag() const {
  // Combines the flags of both windows, so scroll flags removed from the outer control still show
  // up when the row window has them. It also works during creation, before the row window is
  // attached.
  return wxControl::GetWindowStyleFlag() | (m_mainWindow ? m_mainWindow->GetWindowStyleFlag() : 0);
}

void TreeListCtrl::Refresh(bool eraseBackground, const wxRect* rect) {
  if (m_mainWindow) m_mainWindow->Refresh(eraseBackground, rect);
  if (m_headerWindow) m_headerWindow->Refresh(eraseBackground, rect);
}

bool TreeListCtrl::SetBackgroundColour(const wxColour& colour) {
  return m_mainWindow ? m_mainWindow->SetBackgroundColour(colour) : false;
}

bool TreeListCtrl::SetForegroundColour(const wxColour& colour) {
  return m_mainWindow ? m_mainWindow->SetForegroundColour(colour) : false;
}

void TreeListCtrl::SetFocus() {
  if (m_mainWindow) m_mainWindow->SetFocus();
}

}  // namespace treelist
