#include "CustomControl/SubPropertiesBrowserNotebook.h"

#include <wx/dcmemory.h>

namespace {

constexpr int kTabSide = 18;
const wxColour kLightGrey(243, 243, 244);
const wxColour kDividerGrey(129, 131, 140);

// One 18 x 18 tab piece: a filled rectangle of the given width on white, and optionally the
// divider line at the right edge.
wxBitmap TabPiece(const wxColour& fill, int fillWidth, bool divider) {
  wxBitmap bitmap(kTabSide, kTabSide);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetBrush(wxBrush(fill));
  dc.SetPen(wxPen(fill));
  dc.DrawRectangle(0, 0, fillWidth, kTabSide);
  if (divider) {
    dc.SetPen(wxPen(kDividerGrey));
    dc.DrawLine(kTabSide, 0, kTabSide, kTabSide);
  }
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

wxBEGIN_EVENT_TABLE(SubPropertiesBrowserNotebook, CNOwnerDrawNotebook)
  EVT_SIZE(SubPropertiesBrowserNotebook::OnSize)
  EVT_MOUSEWHEEL(SubPropertiesBrowserNotebook::OnMouseWheel)
wxEND_EVENT_TABLE()

SubPropertiesBrowserNotebook::SubPropertiesBrowserNotebook(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                           const wxSize& size, long style, const wxString& name) {
  Create(parent, id, position, size, style, name);
  SetBackgroundColour(*wxWHITE);
}

void SubPropertiesBrowserNotebook::InitTabBitmaps() {
  const wxBitmap a = TabPiece(kLightGrey, kTabSide, false);
  const wxBitmap b = TabPiece(*wxWHITE, kTabSide - 1, true);
  const wxBitmap c = TabPiece(kLightGrey, kTabSide - 1, true);
  const wxBitmap d = TabPiece(*wxWHITE, kTabSide, false);
  const wxBitmap e = TabPiece(*wxWHITE, kTabSide, false);
  m_selectedStyle = NotebookTabStyle{d, d, b, 0, *wxBLACK, 0};
  m_normalStyle = NotebookTabStyle{a, a, c, 5, *wxBLACK, 0};
  m_tabHeight = kTabSide;
  m_stripBitmap = e;
  m_stripMode = true;
}

// The page layout follows the set-size operation; the size event itself does nothing here.
void SubPropertiesBrowserNotebook::OnSize(wxSizeEvent&) {}

// The wheel scrolls the property page around the notebook, not the tabs.
void SubPropertiesBrowserNotebook::OnMouseWheel(wxMouseEvent& event) {
  if (wxWindow* const parent = GetParent()) parent->GetEventHandler()->ProcessEvent(event);
}
