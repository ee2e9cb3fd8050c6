#pragma once
// A panel a list view lays over its rows while it is busy: an animation in the middle over a
// background image scaled to the panel.
#include <wx/bitmap.h>
#include <wx/panel.h>

class wxAnimationCtrl;

namespace treelist {

class BusyWindow : public wxPanel {
 public:
  BusyWindow(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxBORDER_NONE,
             const wxString& name = "wxTreeListBusyWindow");

  wxAnimationCtrl* GetAnimationCtrl() const { return m_animation; }
  // The image file painted behind the animation, read at the first paint.
  void SetBackgroundImagePath(const wxString& path) { m_backgroundPath = path; }
  bool IsBackgroundLoaded() const { return m_backgroundLoaded; }

 protected:
  void OnPaint(wxPaintEvent& event);

 private:
  wxAnimationCtrl* m_animation;
  wxBitmap m_background;
  wxString m_backgroundPath;
  bool m_backgroundLoaded = false;
  bool m_painted = false;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace treelist
