/*
 * A panel that keeps an animation control centred over an optional background picture. The
 * constructor builds the layout, and the picture is loaded lazily by the first paint, when the
 * client size is known.
 */
#include "TreeListView/BusyWindow.h"

#include <wx/animate.h>
#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace treelist {

wxBEGIN_EVENT_TABLE(BusyWindow, wxPanel)
  EVT_PAINT(BusyWindow::OnPaint)
wxEND_EVENT_TABLE()

BusyWindow::BusyWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                       const wxString& name)
    : wxPanel(parent, id, position, size, style, name),
      m_animation(new wxAnimationCtrl(this, -1, wxNullAnimation, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE)) {
  auto* const outer = new wxBoxSizer(wxHORIZONTAL);
  auto* const inner = new wxBoxSizer(wxVERTICAL);
  // Equal stretch on both sides centres the animation horizontally; the inner sizer does the same
  // vertically.
  outer->AddStretchSpacer();
  outer->Add(inner, 0, wxEXPAND);
  outer->AddStretchSpacer();
  inner->AddStretchSpacer();
  inner->Add(m_animation, 0, wxALL, 0);
  inner->AddStretchSpacer();
  SetSizer(outer);
  Layout();
  // wxAutoBufferedPaintDC requires this style; without it the paint handler would assert.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void BusyWindow::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  // The flag is set before the load, so a missing or unreadable file isn't retried at each paint.
  // The bitmap keeps the client size of that first paint.
  if (!m_painted) {
    m_painted = true;
    const wxSize client = GetClientSize();
    if (!m_backgroundPath.empty() && wxFileName::FileExists(m_backgroundPath) && client.x > 0 && client.y > 0) {
      wxImage image(m_backgroundPath, wxBITMAP_TYPE_ANY);
      if (image.IsOk()) {
        m_background = wxBitmap(image.Scale(client.x, client.y));
        m_backgroundLoaded = true;
      }
    }
  }
  if (m_background.IsOk()) dc.DrawBitmap(m_background, 0, 0, true);
}

}  // namespace treelist
