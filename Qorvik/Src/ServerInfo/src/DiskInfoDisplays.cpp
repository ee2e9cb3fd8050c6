/*
 * Paints a disk legend as a row of coloured squares with labels, and hands the background colour
 * of two panels on to the display inside each. SetLegend stores the map that OnPaint draws from
 * and asks for a repaint.
 */
#include "ServerInfo/DiskInfoDisplays.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CDiskInfoDisplay, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(CDiskMemoryInfo, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(CMemoryInfo, wxPanel);

wxBEGIN_EVENT_TABLE(CDiskInfoDisplay, wxPanel)
  EVT_PAINT(CDiskInfoDisplay::OnPaint)
wxEND_EVENT_TABLE()

CDiskInfoDisplay::~CDiskInfoDisplay() = default;

void CDiskInfoDisplay::SetLegend(const std::map<wxString, wxColour>& legend) {
  m_legend = legend;
  Refresh();
}

void CDiskInfoDisplay::SetGridColumns(int width) {
  if (!m_gridSizer) return;
  // One column per full 256 pixels: 1000 gives 3, and 200 gives 0, which is raised to 1.
  m_gridSizer->SetCols(std::max(1, width / 256));
  m_gridSizer->Layout();
}

void CDiskInfoDisplay::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetSize();
  int x = 0;
  for (const auto& [label, colour] : m_legend) {
    int w = 0;
    int h = 0;
    GetTextExtent(label, &w, &h);
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(x, (size.y - 15) / 2, 15, 15);
    dc.DrawText(label, x + 20, (size.y - h) / 2);
    // A label 50 pixels wide moves the next square 90 on: 20 before the text and 20 after it.
    x += w + 40;
  }
}

namespace {

// The display may be null. The qualified call avoids the panels' overrides, which call this
// function and would recurse without end.
bool SetBothBackgrounds(wxPanel& panel, wxWindow* display, const wxColour& colour) {
  if (display) display->SetBackgroundColour(colour);
  return panel.wxPanel::SetBackgroundColour(colour);
}

}  // namespace

bool CDiskMemoryInfo::SetBackgroundColour(const wxColour& colour) {
  return SetBothBackgrounds(*this, m_display, colour);
}
bool CMemoryInfo::SetBackgroundColour(const wxColour& colour) { return SetBothBackgrounds(*this, m_display, colour); }
