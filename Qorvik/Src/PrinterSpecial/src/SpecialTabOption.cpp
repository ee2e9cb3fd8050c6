/*
 * Provides the panel the special tabs are built on, with a starting size and a plain white
 * background painted through a buffer, leaving nothing to a separate erase step.
 */
#include "PrinterSpecial/SpecialTabOption.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

wxBEGIN_EVENT_TABLE(IQorvikSpecialTabOption, wxPanel)
  EVT_ERASE_BACKGROUND(IQorvikSpecialTabOption::HandleErase)
  EVT_PAINT(IQorvikSpecialTabOption::HandlePaint)
wxEND_EVENT_TABLE()

IQorvikSpecialTabOption::IQorvikSpecialTabOption(wxWindow* parent, wxWindowID tabId)
    : wxPanel(parent, tabId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER), m_tabId(tabId) {
  // The paint handler covers the whole client area.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // Starts as wide as the parent and 50 high; without a parent, -1 leaves the width open.
  SetClientSize(parent ? parent->GetSize().GetWidth() : -1, 50);
}

void IQorvikSpecialTabOption::OnEraseBackground(wxEraseEvent& /*event*/) {}

void IQorvikSpecialTabOption::OnPaint(wxPaintEvent& /*event*/) {
  // This buffered device context requires the wxBG_STYLE_PAINT set in the constructor.
  wxAutoBufferedPaintDC dc(this);
  // Both end colours are white, so the gradient is a flat fill.
  dc.GradientFillLinear(GetClientRect(), *wxWHITE, *wxWHITE, wxDOWN);
}
