// The older family's rows: the operations it adds (deleting one item, counts, fonts, images,
// hidden and disabled items) and its label editing.
#include <algorithm>

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include "Check.h"
#include "TreeListView/ADVCTRLS/VerifierEditors.h"
#include "TreeListView/ADVCTRLS/wxTreelistctrl2.h"

namespace ADVCTRLS {

namespace {

// Shared by the id checks below, so that they report the same text.
constexpr const char* kInvalidItem = "invalid tree item";

// Counts the direct children and, when asked, adds the count below each of them; the item itself
// is not counted. With two rows under the root and one child under the first, the root gives 2, or
// 3 recursively.
std::size_t CountBelow(const treelist::Item* item, bool recursively) {
  std::size_t count = item->GetChildren().size();
  if (!recursively) return count;
  for (const treelist::Item* child : item->GetChildren()) count += CountBelow(child, true);
  return count;
}

}  // namespace

wxTreeListMainWindow2::wxTreeListMainWindow2() : treelist::MainWindow(Family()) {}

wxTreeListMainWindow2::wxTreeListMainWindow2(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                                             const wxSize& size, long style, const wxValidator& validator,
                                             const wxString& name)
    : treelist::MainWindow(Family(), parent, id, position, size, style, validator, name) {}

// An open panel is a child window: it goes with this one and must not call back.
wxTreeListMainWindow2::~wxTreeListMainWindow2() {
  if (m_editorPanel) m_editorPanel->DetachOwner();
  m_editorPanel = nullptr;
}

// Does nothing for any cell; in this family an editor is opened through EditLabel.
void wxTreeListMainWindow2::EditCell(const wxTreeItemId&, int, int, bool) {}

// Gives -1, which is no column index, when the owner is not a wxTreeListCtrl2.
int wxTreeListMainWindow2::GetCheckColumn() const {
  const auto* const control = dynamic_cast<const wxTreeListCtrl2*>(GetOwner());
  return control ? control->GetCheckColumn() : -1;
}

// Removes one item in two steps: DoDeleteItem disposes of it, then its pointer is taken out of the
// parent's list. An empty id is ignored silently, while the root is refused through the check. The
// parent must be read before DoDeleteItem, because the item cannot be asked afterwards.
void wxTreeListMainWindow2::Delete(const wxTreeItemId& id) {
  treelist::Item* const item = treelist::ItemOf(id);
  if (!item) return;
  if (!TL_CHECK(id != GetRootItem(), "item != m_rootItem", "invalid item, root may not be deleted this way!")) return;
  treelist::Item* const parent = item->GetItemParent();
  DoDeleteItem(item);
  if (!parent) return;
  // By value: the deleted row is never read again.
  auto& siblings = parent->GetChildren();
  const auto found = std::find(siblings.begin(), siblings.end(), item);
  // Calling erase with the end position is undefined, so a pointer that is not in the list has to
  // stop here.
  if (!TL_CHECK(found != siblings.end(), "n != (-1)", "removing inexistent element in wxArray::Remove")) return;
  siblings.erase(found);
}

std::size_t wxTreeListMainWindow2::GetChildrenCount(const wxTreeItemId& id, bool recursively) const {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return 0;
  return CountBelow(treelist::ItemOf(id), recursively);
}

wxFont wxTreeListMainWindow2::GetItemFont(const wxTreeItemId& id) {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return wxNullFont;
  return treelist::ItemOf(id)->Attributes().GetFont();
}

void wxTreeListMainWindow2::SetItemFont(const wxTreeItemId& id, const wxFont& font) {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return;
  treelist::ItemOf(id)->Attributes().SetFont(font);
  RefreshRow(treelist::ItemOf(id));
}

// The main column keeps one image for each state named by which; other columns keep a single one
// and ignore which. An index out of range stores nothing, though the row is still measured and
// repainted. Without a header the column count is 0, so the main column alone can be set.
void wxTreeListMainWindow2::SetItemImage(const wxTreeItemId& id, int column, int image, int which) {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return;
  treelist::Item* const item = treelist::ItemOf(id);
  const treelist::HeaderWindow* const header = GetHeader();
  const int columns = header ? header->GetColumnCount() : 0;
  if (column == GetMainColumn()) {
    if (which >= treelist::Item::kNormal && which <= treelist::Item::kSelectedExpanded)
      item->SetImage(static_cast<treelist::Item::Which>(which), image);
  } else if (column >= 0 && column < columns) {
    item->SetColumnImage(column, image);
  }
  // Measuring needs a device context even outside a paint event. The size is taken again before
  // the repaint because the image belongs to the item's content.
  wxClientDC dc(this);
  ComputeItemSize(item, dc);
  RefreshRow(item);
}

// The new list stays the caller's: the flag is cleared, so a later call does not delete it, and it
// must live as long as it is in use here. A former list is deleted just when this window owned it.
// Line height and positions are then worked out anew.
void wxTreeListMainWindow2::SetImageList(wxImageList* images) {
  if (m_ownsImageListNormal) delete m_imageListNormal;
  m_imageListNormal = images;
  m_ownsImageListNormal = false;
  SetDirty();
  ComputeLineHeight();
}

void wxTreeListMainWindow2::SetHidden(const wxTreeItemId& id, bool hidden) {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return;
  treelist::ItemOf(id)->SetHidden(hidden);
  RefreshRow(treelist::ItemOf(id));
  // Hiding or showing a row moves those below it, so the positions are marked stale. SetDisabled
  // changes no positions and gets by with a repaint.
  SetDirty();
}

void wxTreeListMainWindow2::SetDisabled(const wxTreeItemId& id, bool disabled) {
  if (!TL_CHECK(id.IsOk(), "item.IsOk()", kInvalidItem)) return;
  treelist::ItemOf(id)->SetDisabled(disabled);
  RefreshRow(treelist::ItemOf(id));
}

// Finds the cell in unscrolled coordinates. The main column uses the label itself, widened by 2
// pixels on each side; others add up the widths to their left. With widths 100, 60 and 40, column
// 2 starts at 160 and is 44 wide; left or centre alignment moves it to 159. The header must exist,
// which EditLabel checks beforehand.
wxTreeListMainWindow2::EditPlace wxTreeListMainWindow2::CellPlace(const treelist::Item* item, int column) const {
  const treelist::HeaderWindow* const header = GetHeader();
  EditPlace place{0, 0, 0};
  if (column == GetMainColumn()) {
    place.x = item->GetTextX() - 2;
    place.width = item->GetWidth() + 4;
  } else {
    for (int i = 0; i < column; ++i) place.x += header->GetColumnWidth(i);
    place.width = header->GetColumnWidth(column) + 4;
  }
  const int alignment = header->GetColumnAlignment(column);
  if (alignment == wxALIGN_LEFT || alignment == wxALIGN_CENTRE) --place.x;
  if (alignment == wxALIGN_RIGHT)
    place.style = wxTE_RIGHT;
  else if (alignment == wxALIGN_CENTRE)
    place.style = wxTE_CENTRE;
  return place;
}

wxTreeListMainWindow2::EditPlace wxTreeListMainWindow2::PlaceEditor(const treelist::Item* item, int column) const {
  return CellPlace(item, column);
}

// PrepareDC applies the scroll offset, so the logical position becomes one inside the visible
// window, where a child control is placed. It lies 2 pixels further left and 1 higher: unscrolled,
// x 159 and row top 40 give 157 and 39.
wxPoint wxTreeListMainWindow2::EditorOrigin(const treelist::Item* item, int x) {
  wxClientDC dc(this);
  PrepareDC(dc);
  return wxPoint(dc.LogicalToDeviceX(x - 2), dc.LogicalToDeviceY(item->GetY() - 1));
}

// Opens an editor over one cell, or does nothing if the item, header, column or style does not
// allow it. BeginEdit can still refuse, and is asked before anything is measured or created.
void wxTreeListMainWindow2::EditLabel(const wxTreeItemId& id, int column) {
  treelist::Item* const item = treelist::ItemOf(id);
  const treelist::HeaderWindow* const header = GetHeader();
  if (!item || !header || column < 0 || column >= header->GetColumnCount() || !HasFlag(wxTR_EDIT_LABELS)) return;
  if (!BeginEdit(item, column)) return;
  // Stale positions would put the editor over the wrong row.
  if (IsDirty()) ComputeItemPositions();
  const EditPlace place = PlaceEditor(item, column);
  const wxPoint origin = EditorOrigin(item, place.x);
  // The column is recorded with no editor while the new one is being constructed; the second call
  // puts the finished editor on record before it takes the focus.
  SetEditor(nullptr, column);
  // The margins add up: a 60 pixel column gives a place of 64 and an editor of 68, and a row 20
  // high gives 23.
  treelist::EditTextCtrl* const editor = CreateEditControl(origin.x, origin.y, place.width + 4, item->GetHeight() + 3,
                                                           place.style, CellText(item, column));
  SetEditor(editor, column);
  if (editor) editor->SetFocus();
}

treelist::EditTextCtrl* wxTreeListMainWindow2::CreateEditControl(int x, int y, int width, int height, long style,
                                                                 const wxString& text) {
  // The editor receives pointers to this window's accept flag and result text, so both must
  // outlive it.
  return new wxEditTextCtrl(this, -1, RenameAccepted(), RenameResult(), text, wxPoint(x, y), wxSize(width, height),
                            style);
}

}  // namespace ADVCTRLS
