#pragma once
// Further paint styles of the drawn button base: gradient, highlight and highlight over the
// parent's background. They take the base's arguments and lay themselves out.
#include "custom_control/ButtonBase.h"

class CGradientButton : public CButtonBase {
 public:
  CGradientButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& multiLineLabel,
                  const wxBitmap& normal, const wxColour& background, bool showLabel);

  // The label text's lines, as many as the height holds, centred vertically.
  void DrawMultiLineLabel(wxDC& dc);

 private:
  void OnPaint(wxPaintEvent& event);

  wxString m_multiLineLabel;

  wxDECLARE_EVENT_TABLE();
};

class CHighlightButton : public CButtonBase {
 public:
  CHighlightButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& normal,
                   const wxColour& background, bool showLabel);

 private:
  void OnPaint(wxPaintEvent& event);

  wxDECLARE_EVENT_TABLE();
};

class CHighlightButtonWithBackground : public CHighlightButton {
 public:
  CHighlightButtonWithBackground(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& normal,
                                 const wxColour& background, bool showLabel, const wxColour& normalText,
                                 const wxColour& highlightText, const wxColour& highlightFill,
                                 const wxColour& highlightBorder);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent&) {}

  wxColour m_normalText;
  wxColour m_highlightText;
  wxColour m_highlightFill;
  wxColour m_highlightBorder;

  wxDECLARE_EVENT_TABLE();
};
