#pragma once
// A borderless panel showing one of five bitmaps, rescaled to the square that fits it.
#include <array>

#include <wx/bitmap.h>
#include <wx/panel.h>

class CNToggleButton : public wxPanel {
 public:
  CNToggleButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap1, const wxBitmap& bitmap2,
                 const wxBitmap& bitmap3, const wxBitmap& bitmap4, const wxBitmap& bitmap5,
                 const wxColour& background);

  const wxBitmap& GetShownBitmap() const { return m_shown; }
  const wxBitmap& GetStateBitmap(int index) const { return m_bitmaps.at(static_cast<size_t>(index)); }

 protected:
  // The bitmaps' own size, so that a sizer gives the button room to show them.
  wxSize DoGetBestSize() const override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  // Not changed by this control; its owner's state.
  int m_toggleState = 0;
  std::array<wxBitmap, 5> m_bitmaps;
  // As given: every resize scales from these, never from an earlier scaled copy.
  std::array<wxBitmap, 5> m_originals;
  wxBitmap m_shown;

  wxDECLARE_EVENT_TABLE();
};
