#pragma once
// Owner-drawn controls for dialogs with coloured or image backgrounds: an image push button,
// a label that acts as a hyperlink, an underlined hyperlink and a panel that paints nothing.
#include <wx/bitmap.h>
#include <wx/hyperlink.h>
#include <wx/generic/stattextg.h>
#include <wx/panel.h>

class CTransparentImageButton : public wxPanel {
 public:
  CTransparentImageButton(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0,
                          const wxString& name = wxASCII_STR(wxPanelNameStr));

  // An invalid bitmap changes nothing.
  void SetBitmap(const wxBitmap& bitmap);
  bool IsHovered() const { return m_hovered; }
  // The bitmap centred in the window, or in the bitmap's size + 2 while the window has none.
  void Draw(wxDC& dc) const;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEnter(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnIgnoredMouse(wxMouseEvent&) {}
  void OnIgnoredKey(wxKeyEvent&) {}
  void OnEraseBackground(wxEraseEvent&) {}

  wxBitmap m_bitmap;
  bool m_hovered = false;

  wxDECLARE_EVENT_TABLE();
};

// A generic label: the toolkit's native label gets no paint or mouse events.
class CTransparentHyperlinkCtrl : public wxGenericStaticText {
 public:
  CTransparentHyperlinkCtrl() = default;
  CTransparentHyperlinkCtrl(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& url,
                            const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = 0, const wxString& name = wxASCII_STR(wxStaticTextNameStr));

  void SetColours(const wxColour& normal, const wxColour& hover, const wxColour& visited);
  const wxString& GetURL() const { return m_url; }
  bool IsVisited() const { return m_visited; }
  bool IsHovered() const { return m_hovered; }

 protected:
  wxSize DoGetBestSize() const override;

 private:
  wxRect LabelRect() const;
  void OnPaint(wxPaintEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnEraseBackground(wxEraseEvent&) {}
  void OnRightUp(wxMouseEvent&) {}

  wxString m_url;
  wxColour m_hoverColour = *wxBLUE;
  wxColour m_normalColour = *wxBLUE;
  wxColour m_visitedColour = *wxBLUE;
  bool m_hovered = false;
  bool m_visited = false;
  bool m_pressedInside = false;

  wxDECLARE_DYNAMIC_CLASS(CTransparentHyperlinkCtrl);
  wxDECLARE_EVENT_TABLE();
};

class CUnderlinedHyperlinkCtrl : public wxGenericHyperlinkCtrl {
 public:
  using wxGenericHyperlinkCtrl::wxGenericHyperlinkCtrl;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent&) {}

  wxDECLARE_EVENT_TABLE();
};

class CTransparentPanel : public wxPanel {
 public:
  using wxPanel::wxPanel;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent&) {}

  wxDECLARE_EVENT_TABLE();
};
