#include "PrinterSpecial/DataViewListCtrlTarvo.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/tooltip.h>

#include <gtk/gtk.h>

#include "PrinterSpecial/PackedFlags.h"

namespace {

constexpr int kTextKind = 11;
constexpr int kBarKind = 13;
// What the toolkit adds around a header's text and between two rows, as it draws them here.
constexpr int kHeaderPadding = 9;
constexpr int kRowGap = 3;

// Sets the flag for the lifetime of the guard and restores the value it found.
class SizingGuard {
 public:
  explicit SizingGuard(std::atomic<bool>& flag) : m_flag(flag), m_before(flag.exchange(true)) {}
  ~SizingGuard() { m_flag.exchange(m_before); }
  SizingGuard(const SizingGuard&) = delete;
  SizingGuard& operator=(const SizingGuard&) = delete;

 private:
  std::atomic<bool>& m_flag;
  bool m_before;
};

const wxPen& BarPen() {
  static const wxPen pen(wxColourTarvo(0, 0, 0, 255), 1, wxPENSTYLE_SOLID);
  return pen;
}
const wxBrush& BarBrush() {
  static const wxBrush brush(wxColourTarvo(255, 255, 255, 255), wxBRUSHSTYLE_SOLID);
  return brush;
}

int Digits(int value) { return value >= 100 ? 3 : (value >= 10 ? 2 : 1); }

}  // namespace

CellColour MakeCellColour(int value) {
  CellColour colour;
  if (value == -1) return colour;
  const auto bits = static_cast<uint32_t>(value);
  colour.set = 1;
  colour.red = bits & 0xFF;
  colour.green = (bits >> 8) & 0xFF;
  colour.blue = (bits >> 16) & 0xFF;
  colour.alpha = (bits >> 24) & 0xFF;
  return colour;
}

wxDataViewListCtrlTarvo::wxDataViewListCtrlTarvo(wxWindow* parent, int id, int controlFlags, long style, int rowCount,
                                                 int width)
    : wxDataViewListCtrl(parent, id, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator),
      m_sizingSuppressed(!PackedFlags(controlFlags).FillsWidth()),
      m_controlFlags(controlFlags),
      m_rowHeight(0),
      m_listHeight(0),
      m_initialWidth(width),
      m_rowCount(rowCount) {
  const SizingGuard guard(m_sizingSuppressed);
  m_rowHeight = std::max(GetCharHeight(), 16) + 3;
  SetRowHeight(m_rowHeight);
  m_listHeight = rowCount * m_rowHeight;
  // This toolkit draws the header inside the list and spaces the rows wider than the row
  // height: the rows the list was made for get room for both, estimated here and measured once
  // the list is on the screen.
  const int header = (style & wxDV_NO_HEADER) ? 0 : GetCharHeight() + kHeaderPadding;
  m_shownHeight = header + rowCount * (m_rowHeight + kRowGap);
  SetInitialSize(ClientToWindowSize(wxSize(m_initialWidth, m_shownHeight)));
  Bind(wxEVT_SIZE, &wxDataViewListCtrlTarvo::OnSize, this);
  Bind(wxEVT_IDLE, &wxDataViewListCtrlTarvo::OnIdle, this);
  GetMainWindow()->Bind(wxEVT_MOTION, &wxDataViewListCtrlTarvo::OnMouseMotion, this);
  Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &wxDataViewListCtrlTarvo::OnSelectionChanged, this);
  // The rows lose width to a vertical scroll bar without the list changing its size.
  g_signal_connect_after(GtkGetTreeView(), "size-allocate", G_CALLBACK(OnRowsAllocated), this);
  // The list is made as high as its rows: while it holds no more rows than that, a vertical
  // scroll bar would only come from a short estimate or a horizontal bar, and squeezed below its
  // own height.
  ShowVerticalScrollBar(false);
}

void wxDataViewListCtrlTarvo::ShowVerticalScrollBar(bool shown) {
  GtkScrolledWindow* const frame = GTK_SCROLLED_WINDOW(GetHandle());
  GtkPolicyType sideways = GTK_POLICY_AUTOMATIC, upright = GTK_POLICY_AUTOMATIC;
  gtk_scrolled_window_get_policy(frame, &sideways, &upright);
  const GtkPolicyType wanted = shown ? GTK_POLICY_AUTOMATIC : GTK_POLICY_EXTERNAL;
  if (upright != wanted) gtk_scrolled_window_set_policy(frame, sideways, wanted);
}

wxDataViewListCtrlTarvo::~wxDataViewListCtrlTarvo() {
  g_signal_handlers_disconnect_by_data(GtkGetTreeView(), this);
  Unbind(wxEVT_SIZE, &wxDataViewListCtrlTarvo::OnSize, this);
  Unbind(wxEVT_IDLE, &wxDataViewListCtrlTarvo::OnIdle, this);
  GetMainWindow()->Unbind(wxEVT_MOTION, &wxDataViewListCtrlTarvo::OnMouseMotion, this);
  Unbind(wxEVT_DATAVIEW_SELECTION_CHANGED, &wxDataViewListCtrlTarvo::OnSelectionChanged, this);
}

void wxDataViewListCtrlTarvo::SetMaxClientWidth(int width) {
  const SizingGuard guard(m_sizingSuppressed);
  m_maxRowsWidth = std::max(width, m_initialWidth);
  SetMaxClientSize(wxSize(m_maxRowsWidth + m_chrome, m_shownHeight));
}

wxDataViewColumn* wxDataViewListCtrlTarvo::AppendRendererColumn(const wxString& title, unsigned modelColumn,
                                                                wxDataViewRenderer* renderer, int width,
                                                                wxAlignment alignment, int columnFlags) {
  auto* column = new wxDataViewColumn(title, renderer, modelColumn, width, alignment, columnFlags);
  if (!AppendColumn(column, "string")) {
    delete column;
    return nullptr;
  }
  return column;
}

void wxDataViewListCtrlTarvo::OnSize(wxSizeEvent& event) {
  if (m_sizingSuppressed.load()) {
    event.Skip();
    return;
  }
  const wxSize minimum = GetMinClientSize();
  const wxSize maximum = GetMaxClientSize();
  int w = event.GetSize().x;
  if (minimum.x != wxDefaultCoord) w = std::max(w, minimum.x);
  if (maximum.x != wxDefaultCoord) w = std::min(w, maximum.x);
  const int h = event.GetSize().y;
  event.SetSize(wxSize(w, h));
  // Resizing inside the toolkit's own size handling is lost on this platform: after the event,
  // with the width clamped again and the height the list has then (a later size event may have
  // changed both).
  if (maximum.x != wxDefaultCoord && maximum.x != INT_MAX && w != GetSize().x)
    CallAfter([this] {
      const wxSize now = GetSize();
      int width = now.x;
      if (GetMinClientSize().x != wxDefaultCoord) width = std::max(width, GetMinClientSize().x);
      if (GetMaxClientSize().x != wxDefaultCoord) width = std::min(width, GetMaxClientSize().x);
      if (width != now.x) SetSize(wxSize(width, now.y));
    });
  // The rows have the new width less what the frame and a scroll bar take now; the toolkit's
  // placing of the rows corrects that when a scroll bar comes or goes.
  const int rows = RowsWidth();
  const int chrome = rows > 1 ? gtk_widget_get_allocated_width(GetHandle()) - rows : 0;
  ShareWidth(w - std::max(chrome, 0));
  event.Skip();
}

int wxDataViewListCtrlTarvo::RowsWidth() const {
  GtkWidget* const rows = const_cast<wxDataViewListCtrlTarvo*>(this)->GtkGetTreeView();
  if (!rows || !gtk_widget_get_realized(rows)) return 0;
  return gtk_widget_get_allocated_width(rows);
}

void wxDataViewListCtrlTarvo::OnRowsAllocated(void*, void*, void* data) {
  auto* const list = static_cast<wxDataViewListCtrlTarvo*>(data);
  const auto share = [list] {
    const int rows = list->RowsWidth();
    if (!list->m_sizingSuppressed.load() && rows > 1) list->ShareWidth(rows);
  };
  // Placed while a guard holds: the share follows once it is released.
  if (list->m_sizingSuppressed.load() && PackedFlags(list->m_controlFlags).FillsWidth())
    list->CallAfter(share);
  else
    share();
}

// This toolkit's client area holds the list's frame and its vertical scroll bar, which the rows
// do not get: the list is made wider by them, so that its rows keep the widths asked for.
void wxDataViewListCtrlTarvo::FitWidthToRows() {
  if (!IsShownOnScreen()) return;
  const int rows = RowsWidth();
  const int placed = gtk_widget_get_allocated_width(GetHandle());
  if (rows <= 1 || placed != GetSize().x || placed - rows <= m_chrome) return;
  m_chrome = placed - rows;
  {
    const SizingGuard guard(m_sizingSuppressed);
    SetMinSize(wxSize(std::max(GetMinSize().x, m_initialWidth + m_chrome), GetMinSize().y));
    if (const wxSize maximum = GetMaxClientSize(); maximum.x != wxDefaultCoord && m_maxRowsWidth > 0)
      SetMaxClientSize(wxSize(m_maxRowsWidth + m_chrome, maximum.y));
  }
  RelayOutAround();
}

void wxDataViewListCtrlTarvo::RelayOutAround() {
  std::vector<wxWindow*> around;
  for (wxWindow* window = GetParent(); window; window = window->IsTopLevel() ? nullptr : window->GetParent())
    around.push_back(window);
  InvalidateBestSize();
  for (wxWindow* window : around) window->InvalidateBestSize();
  for (wxWindow* window : around) window->Layout();
}

void wxDataViewListCtrlTarvo::OnIdle(wxIdleEvent& event) {
  event.Skip();
  ShowVerticalScrollBar(GetItemCount() > std::max(m_rowCount, 0));
  // The width once the rows the list was made for have their room: a scroll bar still there
  // then stays.
  if (m_heightMeasured || GetItemCount() == 0) {
    FitWidthToRows();
    return;
  }
  if (!IsShownOnScreen()) return;
  const wxRect first = GetItemRect(RowToItem(0));
  if (first.height < m_rowHeight) return;  // not laid out yet
  m_heightMeasured = true;
  // A row the list cannot show yet has no rectangle: then the gap of the estimate.
  int pitch = first.height + kRowGap - 1;
  if (GetItemCount() >= 2) {
    const wxRect second = GetItemRect(RowToItem(1));
    if (second.height > 0 && second.y > first.y) pitch = second.y - first.y;
  }
  // Only ever more room: a caller may have given the list more.
  const int needed = std::max(first.y + m_rowCount * pitch + kRowGap, WindowToClientSize(GetMinSize()).y);
  if (needed <= m_shownHeight) return;
  m_shownHeight = needed;
  {
    const SizingGuard guard(m_sizingSuppressed);
    SetMinSize(ClientToWindowSize(wxSize(m_initialWidth + m_chrome, needed)));
    if (const wxSize maximum = GetMaxClientSize(); maximum.x != wxDefaultCoord)
      SetMaxClientSize(wxSize(maximum.x, needed));
  }
  // The windows around take the new height, from the list's own up to its top-level window.
  RelayOutAround();
}

void wxDataViewListCtrlTarvo::ShareWidth(int width) {
  const unsigned count = std::min<unsigned>(GetColumnCount(), static_cast<unsigned>(m_columns.size()));
  if (count == 0) return;
  double sum = 0;
  for (unsigned i = 0; i < count; ++i) sum += GetColumn(i)->GetMinWidth();
  if (sum <= 0) return;
  int given = 0;
  for (unsigned i = 0; i + 1 < count; ++i) {
    const int share = static_cast<int>(width / sum * GetColumn(i)->GetMinWidth() + 0.5);
    GetColumn(i)->SetWidth(share);
    given += share;
  }
  GetColumn(count - 1)->SetWidth(width - given);
}

wxString wxDataViewListCtrlTarvo::ToolTipText(const wxDataViewItem& item, const wxDataViewColumn* column) const {
  wxVariant value;
  GetStore()->GetValue(value, item, column->GetModelColumn());
  const wxString type = column->GetRenderer()->GetVariantType();
  if (type == "string") return value.IsNull() ? wxString() : value.GetString();
  if (type == "bool") return value.GetBool() ? "True" : "False";
  if (type == "long") return wxString::Format("%ld %%", value.GetLong());
  return wxString();
}

void wxDataViewListCtrlTarvo::OnMouseMotion(wxMouseEvent& event) {
  try {
    wxWindow* const area = GetMainWindow();
    wxPoint at = event.GetPosition();
    if (area != this) at = ScreenToClient(area->ClientToScreen(at));
    wxDataViewItem item;
    wxDataViewColumn* column = nullptr;
    HitTest(at, item, column);
    const wxString text = (item.IsOk() && column) ? ToolTipText(item, column) : wxString();
    if (text.empty()) {
      area->UnsetToolTip();
    } else if (area->GetToolTipText() != text) {
      area->SetToolTip(text);
    }
  } catch (...) {
  }
}

void wxDataViewListCtrlTarvo::OnSelectionChanged(wxDataViewEvent& event) {
  if (PackedFlags(m_controlFlags).IsSelectionBlocked() && event.GetItem().IsOk()) {
    Unselect(event.GetItem());
    return;
  }
  event.Skip();
}

// The toolkit adds rule lines between rows, so the rows' own rectangles give the pitch.
int wxDataViewListCtrlTarvo::RowAtCellTop(const wxRect& cell) const {
  const int rows = GetItemCount();
  if (rows <= 0 || cell.y < 0) return -1;
  int pitch = m_rowHeight;
  if (rows >= 2) {
    const wxRect first = GetItemRect(RowToItem(0));
    const wxRect second = GetItemRect(RowToItem(1));
    if (second.y > first.y) pitch = second.y - first.y;
  }
  if (pitch <= 0) return -1;
  const int row = (cell.y + cell.height / 2) / pitch;
  return row < rows ? row : -1;
}

void IDataViewRendererTarvo::PaintCell(wxRect& rect, wxDC* dc, int) {
  auto* const list = dynamic_cast<wxDataViewListCtrlTarvo*>(GetOwnerView());
  if (!list || !dc) return;
  const int row = list->RowAtCellTop(rect);
  if (row < 0 || !list->RowToItem(row).IsOk()) return;
  const int modelColumn = GetRendererColumn();
  wxDataViewColumn* column = nullptr;
  for (unsigned i = 0; i < list->GetColumnCount(); ++i)
    if (static_cast<int>(list->GetColumn(i)->GetModelColumn()) == modelColumn) column = list->GetColumn(i);
  if (!column) return;
  CellColour colour;
  const auto& colours = list->CellColours();
  if (row < static_cast<int>(colours.size()) && modelColumn >= 0 &&
      modelColumn < static_cast<int>(colours[row].size()))
    colour = colours[row][modelColumn];
  const wxColourTarvo shade(colour.red, colour.green, colour.blue, colour.alpha);

  if (GetRendererKind() == kTextKind) {
    if (colour.set) dc->SetTextForeground(shade);
    return;
  }
  if (GetRendererKind() != kBarKind) return;
  wxString text = GetCellText();
  if (text.empty()) return;
  const int length = static_cast<int>(text.length());
  text = text.Left(3);
  const int value = static_cast<int>(std::wcstol(text.wc_str(), nullptr, 10));
  if (value < 0 || value > 100) return;
  dc->SetPen(BarPen());
  dc->SetBrush(BarBrush());
  const int rest = length - Digits(value);
  const int points = dc->GetFont().GetPointSize();
  const int bar = column->GetWidth() + 2 - points * (rest < 0 ? 3 : rest + 3);
  const wxRect frame(rect.x, rect.y, bar - 5, rect.height);
  rect.x += bar;
  rect.width -= bar;
  dc->DrawRectangle(frame);
  const int pen = BarPen().GetWidth();
  const wxRect inside = wxRect(frame).Deflate(pen);
  const int filled = static_cast<int>(value / 100.0 * (bar - 5 - 2 * pen));
  if (filled > 0) dc->GradientFillLinear(wxRect(inside.x, inside.y, filled, inside.height), shade, shade, wxRIGHT);
}

wxDataViewRendererTarvo::wxDataViewRendererTarvo(int cellMode, int kind, int column)
    : wxDataViewCustomRenderer("string", static_cast<wxDataViewCellMode>(cellMode), wxDVR_DEFAULT_ALIGNMENT),
      m_rendererKind(kind),
      m_rendererColumn(column) {}

bool wxDataViewRendererTarvo::SetValue(const wxVariant& value) {
  m_text = value.IsNull() ? wxString() : value.GetString();
  return true;
}

bool wxDataViewRendererTarvo::GetValue(wxVariant& value) const {
  value = m_text;
  return true;
}

wxSize wxDataViewRendererTarvo::GetSize() const { return GetTextExtent(m_text); }

bool wxDataViewRendererTarvo::Render(wxRect rect, wxDC* dc, int state) {
  if (!dc) return false;
  if (wxDataViewCtrl* const view = GetView(); view && !dc->GetFont().IsOk()) dc->SetFont(view->GetFont());
  dc->SetTextForeground((state & wxDATAVIEW_CELL_SELECTED) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                                           : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  try {
    PaintCell(rect, dc, state);
  } catch (...) {
  }
  // Drawn into the context PaintCell prepared: the toolkit's own text cell would ignore its text
  // colour. The toolkit's cell is as wide as the text asked for, not the column: the text keeps
  // its width after the bar.
  const wxRect text(rect.x, rect.y, std::max(rect.width, dc->GetTextExtent(m_text).x + 4), rect.height);
  dc->DrawLabel(m_text, wxRect(text).Deflate(2, 0), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
  return true;
}
