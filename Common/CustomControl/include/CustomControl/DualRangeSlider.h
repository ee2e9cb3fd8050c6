#pragma once
// A slider over two ranges: positions 0 to 99 cover the lower span from the minimum, 100 on
// the upper span from the middle value, 100 positions to a whole span.
#include <wx/slider.h>

// Carries the mapped value as its int, the slider's id.
wxDECLARE_EVENT(wxEVT_DUALRANGE_SLIDER_VALUE, wxCommandEvent);

class CDualRangeSlider : public wxSlider {
 public:
  CDualRangeSlider(wxWindow* parent, wxWindowID id, int minimum, int middle, int lowerSpan, int upperSpan,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxSL_HORIZONTAL);

  // The value a slider position stands for.
  int MapPosition(int position) const;
  int GetMappedValue() const { return m_current; }

 private:
  void OnScroll(wxScrollEvent& event);

  int m_minimum;
  int m_middle;
  int m_current;
  int m_lowerSpan;
  int m_upperSpan;

  wxDECLARE_EVENT_TABLE();
};
