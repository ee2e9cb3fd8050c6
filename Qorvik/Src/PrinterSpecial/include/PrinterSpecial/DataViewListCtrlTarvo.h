#pragma once
// The data-view list of printer-defined option lists: rows as high as the font needs, a width
// kept between the limits its builder sets, columns sharing the width in proportion, per-cell
// text or bar colours and tooltips of the value under the mouse.
#include <atomic>
#include <cstdint>
#include <vector>

#include <wx/colour.h>
#include <wx/dataview.h>

// One cell's colour: not set, or the four bytes of its value.
struct CellColour {
  uint8_t set = 0;
  uint8_t red = 255;
  uint8_t green = 255;
  uint8_t blue = 255;
  uint8_t alpha = 255;
};

// -1: not set (white); otherwise red bits 0-7, green 8-15, blue 16-23, alpha 24-31.
CellColour MakeCellColour(int value);

// The colours the painting makes.
class wxColourTarvo : public wxColour {
 public:
  using wxColour::wxColour;
};

// What the list's own renderer tells the painting about itself.
class IDataViewRendererTarvo {
 public:
  virtual ~IDataViewRendererTarvo() = default;
  // 11 text, 13 percentage bar.
  virtual int GetRendererKind() const = 0;
  virtual wxDataViewCtrl* GetOwnerView() const = 0;
  virtual int GetRendererColumn() const = 0;

  // Text kind: the cell's colour becomes the text colour. Bar kind: draws the bar at the cell's
  // left and moves the rectangle's left edge past it, so that the text follows the bar.
  void PaintCell(wxRect& rect, wxDC* dc, int state);

 protected:
  virtual wxString GetCellText() const = 0;
};

class wxDataViewListCtrlTarvo : public wxDataViewListCtrl {
 public:
  struct ColumnRecord {
    int kind;
    int flags;
  };

  wxDataViewListCtrlTarvo(wxWindow* parent, int id, int controlFlags, long style, int rowCount, int width);
  ~wxDataViewListCtrlTarvo() override;
  wxDataViewListCtrlTarvo(const wxDataViewListCtrlTarvo&) = delete;
  wxDataViewListCtrlTarvo& operator=(const wxDataViewListCtrlTarvo&) = delete;

  // The largest client width: the larger of width and the width given at construction, for the
  // rows; the list's frame and scroll bar come on top once it is on the screen.
  void SetMaxClientWidth(int width);
  // The column, or null when the control refuses it (it is deleted then).
  wxDataViewColumn* AppendRendererColumn(const wxString& title, unsigned modelColumn, wxDataViewRenderer* renderer,
                                         int width, wxAlignment alignment, int columnFlags);

  // Filled by the builder, one record per column and one colour row per data row.
  std::vector<ColumnRecord>& ColumnRecords() { return m_columns; }
  std::vector<std::vector<CellColour>>& CellColours() { return m_colours; }
  const std::vector<std::vector<CellColour>>& CellColours() const { return m_colours; }

  int GetControlFlags() const { return m_controlFlags; }
  int GetListRowHeight() const { return m_rowHeight; }
  int GetListHeight() const { return m_listHeight; }
  // The row whose rectangle holds the cell rectangle's top, -1 for none.
  int RowAtCellTop(const wxRect& cell) const;
  // The width the rows have: the list's own less its frame and a shown vertical scroll bar;
  // 0 before the toolkit has placed the list.
  int RowsWidth() const;

 private:
  static void OnRowsAllocated(void* widget, void* allocation, void* list);
  void OnSize(wxSizeEvent& event);
  void OnIdle(wxIdleEvent& event);
  void FitWidthToRows();
  void ShowVerticalScrollBar(bool shown);
  void RelayOutAround();
  void OnMouseMotion(wxMouseEvent& event);
  void OnSelectionChanged(wxDataViewEvent& event);
  void ShareWidth(int width);
  wxString ToolTipText(const wxDataViewItem& item, const wxDataViewColumn* column) const;

  std::atomic<bool> m_sizingSuppressed;
  int m_controlFlags;
  int m_rowHeight;
  int m_listHeight;
  int m_initialWidth;
  int m_rowCount;
  // The client height that holds the header and the rows the list was made for.
  int m_shownHeight = 0;
  bool m_heightMeasured = false;
  std::vector<ColumnRecord> m_columns;
  std::vector<std::vector<CellColour>> m_colours;
  // What the frame and a scroll bar take from the list's width; the widest rows asked for.
  int m_chrome = 0;
  int m_maxRowsWidth = 0;
};

// The list's own cell renderer (a string value), for text cells with a colour and bar cells.
class wxDataViewRendererTarvo : public wxDataViewCustomRenderer, public IDataViewRendererTarvo {
 public:
  wxDataViewRendererTarvo(int cellMode, int kind, int column);

  int GetRendererKind() const override { return m_rendererKind; }
  wxDataViewCtrl* GetOwnerView() const override { return GetView(); }
  int GetRendererColumn() const override { return m_rendererColumn; }

  bool SetValue(const wxVariant& value) override;
  bool GetValue(wxVariant& value) const override;
  wxSize GetSize() const override;
  bool Render(wxRect rect, wxDC* dc, int state) override;

 protected:
  wxString GetCellText() const override { return m_text; }

 private:
  int m_rendererKind;
  int m_rendererColumn;
  wxString m_text;
};
