/*
 * Puts a strip of filter controls between the header and the rows of a tree list. The header
 * passes added, inserted and removed columns on to the strip, which keeps its controls by the
 * column's menu index, used here as the key. The strip lines the controls up with the shown
 * columns, following header widths and the rows' scrolling. When a filter's text changes, the
 * strip sends an event with the key and the text in the name of the list control. The base control
 * must be created before the strip, which takes the header and rows from it.
 */
#include "TreeListView/CTreeListFilterCtrl.h"

#include <algorithm>
#include <vector>

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "BandHeight.h"
#include "Check.h"
#include "TreeListView/CTreeListMainWindow.h"

namespace ADVCTRLSNEW {

namespace {

constexpr const char* kColumnCondition = "(column >= 0) && (column < GetColumnCount())";
// Space the filter row adds around the text height, and each control's margin inside it.
constexpr int kFilterRowSpace = 10;
constexpr int kMargin = 2;

// Gives null for a column that is not a filter column; the callers test for this.
const CFilterTreeListColumnInfo* AsFilter(const treelist::ColumnInfo& column) {
  return dynamic_cast<const CFilterTreeListColumnInfo*>(&column);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CFilterTreeListHeaderWindow, CTreeListHeaderWindow);
wxIMPLEMENT_DYNAMIC_CLASS(CTreeListFilterWindow, wxWindow);
wxIMPLEMENT_DYNAMIC_CLASS(CTreeListFilterCtrl, wxNewTreeListCtrl2);

wxBEGIN_EVENT_TABLE(CTreeListFilterWindow, wxWindow)
  EVT_PAINT(CTreeListFilterWindow::OnPaint)
  EVT_TEXT(wxID_ANY, CTreeListFilterWindow::OnText)
  EVT_COMBOBOX(wxID_ANY, CTreeListFilterWindow::OnComboBox)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CTreeListFilterCtrl, wxNewTreeListCtrl2)
  EVT_SIZE(CTreeListFilterCtrl::OnSize)
wxEND_EVENT_TABLE()

CFilterTreeListHeaderWindow::CFilterTreeListHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                                         const wxPoint& position, const wxSize& size, long style,
                                                         const wxString& name)
    : CTreeListHeaderWindow(parent, id, owner, position, size, style, name) {}

// The program layer's storage and menu entry, without switching the menu on.
void CFilterTreeListHeaderWindow::AddColumn(const treelist::ColumnInfo& column) {
  const CFilterTreeListColumnInfo* const filter = AsFilter(column);
  // A column without filter information is ignored altogether: it is not added to the header
  // either.
  if (!filter) return;
  const bool customised = IsCustomised();
  CTreeListHeaderWindow::AddColumn(*filter);
  EnableCustomisation(customised);
  // The strip is linked in the control's Create, so a column added before that gets no filter
  // control. The key is read from the caller's object, which must already hold its menu index.
  if (m_filterWindow) m_filterWindow->AddColumnFilter(*filter);
}

void CFilterTreeListHeaderWindow::InsertColumn(int before, const treelist::ColumnInfo& column) {
  // The position must be that of an existing column. With three columns 0 to 2 are accepted, and
  // an empty header accepts none, so a last column has to go through AddColumn.
  if (!TL_CHECK(before >= 0 && before < GetColumnCount(), "(before >= 0) && (before < GetColumnCount())",
                "Invalid column index"))
    return;
  const CFilterTreeListColumnInfo* const filter = AsFilter(column);
  if (!filter) return;
  const bool customised = IsCustomised();
  CTreeListHeaderWindow::InsertColumn(before, *filter);
  EnableCustomisation(customised);
  if (m_filterWindow) m_filterWindow->AddColumnFilter(*filter);
}

void CFilterTreeListHeaderWindow::RemoveColumn(int column) {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), kColumnCondition, "Invalid column")) return;
  // The key is read first because the column's data is gone after the removal.
  const int key = GetColumn(column).GetMenuIndex();
  CTreeListHeaderWindow::RemoveColumn(column);
  if (key >= 0 && m_filterWindow) m_filterWindow->RemoveColumnFilter(key);
}

// Returns -1 both for an invalid index and for a column without filter information; the layout
// takes -1 as having no control.
int CFilterTreeListHeaderWindow::GetColumnFilterCtrlType(int column) const {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), kColumnCondition, "Invalid column")) return -1;
  const CFilterTreeListColumnInfo* const filter = AsFilter(GetColumn(column));
  return filter ? filter->GetFilterCtrlType() : -1;
}

void CFilterTreeListHeaderWindow::Refresh(bool eraseBackground, const wxRect* rect) {
  // The controls are separate windows and do not move with the header's drawing, so a refresh
  // after a width change has to place them again.
  if (m_filterWindow) m_filterWindow->LayoutFilterControls();
  CTreeListHeaderWindow::Refresh(eraseBackground, rect);
}

CTreeListFilterWindow::CTreeListFilterWindow(CTreeListFilterCtrl* owner, wxWindowID id, const wxPoint& position,
                                             const wxSize& size, long style, const wxString& name)
    : wxWindow(owner, id, position, size, style, name),
      m_owner(owner),
      m_mainWindow(owner->GetMainWindow()),
      m_header(dynamic_cast<CTreeListHeaderWindow*>(owner->GetHeaderWindow())) {
  SetBackgroundColour(*wxWHITE);
  // The drag event is caught at the list control, the strip's parent, because events do not travel
  // down to a child.
  m_owner->Bind(wxEVT_LIST_COL_END_DRAG, &CTreeListFilterWindow::OnColumnEndDrag, this);
}

CTreeListFilterWindow::~CTreeListFilterWindow() {
  // The strip can go before its owner does, and the owner must not keep a handler that points to
  // it.
  if (m_owner) m_owner->Unbind(wxEVT_LIST_COL_END_DRAG, &CTreeListFilterWindow::OnColumnEndDrag, this);
}

void CTreeListFilterWindow::AddColumnFilter(const CFilterTreeListColumnInfo& column) {
  const int key = column.GetMenuIndex();
  // A second column with the same key shares the control that is already there.
  if (m_filterCtrls.count(key)) return;
  std::unique_ptr<CFilterWindowCtrl> filter = MakeFilterWindowCtrl(column.GetFilterCtrlType());
  // The key becomes the window id of the control, which is how OnText later finds out which filter
  // changed. If no control is made for the type, or its creation fails, nothing is stored.
  if (!filter || !filter->Create(this, key, wxDefaultPosition, wxDefaultSize)) return;
  m_filterCtrls.emplace(key, std::move(filter));
  LayoutFilterControls();
}

void CTreeListFilterWindow::RemoveColumnFilter(int key) {
  const auto found = m_filterCtrls.find(key);
  if (found == m_filterCtrls.end()) return;
  // The window is reached through the stored wrapper, so it has to be destroyed before the entry
  // is erased.
  if (wxWindow* const window = found->second->GetWindow()) window->Destroy();
  m_filterCtrls.erase(found);
}

CFilterWindowCtrl* CTreeListFilterWindow::GetFilterCtrl(int key) const {
  const auto found = m_filterCtrls.find(key);
  return found == m_filterCtrls.end() ? nullptr : found->second.get();
}

bool CTreeListFilterWindow::LayoutFilterControls() {
  auto* const header = dynamic_cast<CFilterTreeListHeaderWindow*>(m_header);
  if (!header) return false;
  int x = 0;
  // Turns the rows' unscrolled x 0 into its place on screen: with the rows scrolled 120 to the
  // right, x starts at -120 and the controls move along with the columns.
  if (m_mainWindow) m_mainWindow->CalcScrolledPosition(0, 0, &x, nullptr);
  m_xOrigin = x;
  // A strip 26 high leaves 22 for the controls after both margins.
  const int height = std::max(0, GetSize().y - 2 * kMargin);
  const auto filterOf = [this, header](int i) {
    return header->GetColumnFilterCtrlType(i) != -1 ? GetFilterCtrl(header->GetColumn(i).GetMenuIndex()) : nullptr;
  };
  // A control shared by columns of one key stands under the first shown one: placed under each
  // in turn, it would move on every layout, and every move repaints the strip, which lays it
  // out again.
  std::vector<const CFilterWindowCtrl*> placed;
  for (int i = 0; i < header->GetColumnCount(); ++i) {
    const treelist::ColumnInfo& column = header->GetColumn(i);
    if (!column.IsShown()) continue;
    // A column 100 wide holds a control 96 wide placed 2 from its left edge. The lower limit of 1
    // keeps a very narrow column from giving a zero or negative size.
    const int width = std::max(1, column.GetWidth() - 2 * kMargin);
    CFilterWindowCtrl* const filter = filterOf(i);
    if (filter && std::find(placed.begin(), placed.end(), filter) == placed.end()) {
      placed.push_back(filter);
      filter->Show(true);
      filter->Move(x + kMargin, kMargin);
      filter->SetSize(width, height);
    }
    // Adding the margins back, 96 + 4, moves on by the column's 100. Columns without a filter
    // advance x as well, which keeps the later controls under their own columns.
    x += width + 2 * kMargin;
  }
  // Hiding waits for a second pass because a control may be shared: it is hidden only when none of
  // its columns was shown, which is known once the first pass has finished.
  for (int i = 0; i < header->GetColumnCount(); ++i) {
    CFilterWindowCtrl* const filter = filterOf(i);
    if (filter && std::find(placed.begin(), placed.end(), filter) == placed.end()) filter->Show(false);
  }
  return true;
}

// Nothing is drawn; moving children while GTK draws misplaces them, so the layout follows.
void CTreeListFilterWindow::OnPaint(wxPaintEvent&) {
  // A paint handler must create a paint context even if it draws nothing, or the platform may go
  // on asking for a repaint.
  wxPaintDC dc(this);
  CallAfter([this] { LayoutFilterControls(); });
}

// The filter's key: the id of the strip's child the event came from (a custom text control's
// inner field reports its panel's id).
void CTreeListFilterWindow::OnText(wxCommandEvent& event) {
  // Both text and combo box events arrive here, and the new text is read from the control itself.
  // Events from another kind of source are dropped.
  wxObject* const source = event.GetEventObject();
  wxString text;
  if (auto* const combo = wxDynamicCast(source, wxComboBox))
    text = combo->GetValue();
  else if (auto* const field = wxDynamicCast(source, wxTextCtrl))
    text = field->GetValue();
  else
    return;
  // Climbs from the event's source to the direct child of the strip, since that window carries the
  // key as its id. A plain control is already that child, so the loop does not run for it.
  auto* window = static_cast<wxWindow*>(source);
  while (window->GetParent() && window->GetParent() != this) window = window->GetParent();
  if (!m_owner) return;
  wxTreeEvent changed(wxEVT_TREELIST_FILTER_CHANGED, m_owner->GetId());
  // The int holds the filter's key and the string its text, while id and event object are the list
  // control's, so users can bind to the list without knowing the strip.
  changed.SetInt(window->GetId());
  changed.SetString(text);
  changed.SetEventObject(m_owner);
  changed.SetId(m_owner->GetId());
  m_owner->GetEventHandler()->ProcessEvent(changed);
}

void CTreeListFilterWindow::OnColumnEndDrag(wxListEvent& event) {
  LayoutFilterControls();
  // Passed on so that other handlers of the column drag still get it.
  event.Skip();
}

bool CTreeListFilterCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style, const wxValidator& validator, const wxString& name) {
  // The strip's constructor asks this control for its header and rows, which is why the base
  // creation comes first and a failure ends here.
  if (!CTreelistctrl::Create(parent, id, position, size, style, validator, name)) return false;
  m_filterWindow = new CTreeListFilterWindow(this, -1, wxPoint(0, 0), wxDefaultSize, wxTAB_TRAVERSAL,
                                             "CTreeListFilterWindow");
  if (auto* const header = dynamic_cast<CFilterTreeListHeaderWindow*>(GetHeaderWindow()))
    header->SetFilterWindow(m_filterWindow);
  // The strip's height is measured once and then kept for every layout.
  m_filterRowHeight = treelist::TextBandHeight(*m_filterWindow, kFilterRowSpace);
  m_filterWindow->SetSize(m_filterWindow->GetSize().x, m_filterRowHeight);
  return true;
}

treelist::HeaderWindow* CTreeListFilterCtrl::CreateHeaderWindow(wxWindow* parent, wxWindowID id,
                                                                treelist::MainWindow* owner, const wxPoint& position,
                                                                const wxSize& size, long style) {
  return new CFilterTreeListHeaderWindow(parent, id, owner, position, size, style, "wxNewTreeListHeaderWindow2");
}

// Not skipped, so that no size handler of the base places the windows again without the strip.
void CTreeListFilterCtrl::OnSize(wxSizeEvent&) { LayoutHeaderAndRows(); }

// With a client height of 300, a header of 24 and a strip of 30, the strip starts at 25 and the
// rows at 55 with 245 left.
void CTreeListFilterCtrl::LayoutHeaderAndRows() {
  const wxSize client = GetClientSize();
  const int headerHeight = GetHeaderHeight();
  if (treelist::HeaderWindow* const header = GetHeaderWindow()) {
    header->SetSize(0, 0, client.x, headerHeight);
    header->Refresh();
  }
  if (m_filterWindow) {
    m_filterWindow->SetSize(0, headerHeight + 1, client.x, m_filterRowHeight);
    // The controls take their height from the strip, so they are laid out after it has its new
    // size.
    m_filterWindow->LayoutFilterControls();
  }
  // The rows get height 0 when the header and strip already fill the window.
  if (treelist::MainWindow* const rows = GetMainWindow())
    rows->SetSize(0, headerHeight + m_filterRowHeight + 1, client.x,
                  std::max(0, client.y - headerHeight - m_filterRowHeight - 1));
}

}  // namespace ADVCTRLSNEW
