/*
 * Gives a slider two scales that meet in the middle. The native control runs from 0 to 200, and
 * each handled scroll event sends its position through MapPosition, stores the result in m_current
 * and passes it on as the integer of a wxEVT_DUALRANGE_SLIDER_VALUE event, with the slider as its
 * source.
 */
#include "CustomControl/DualRangeSlider.h"

#include <cmath>

wxDEFINE_EVENT(wxEVT_DUALRANGE_SLIDER_VALUE, wxCommandEvent);

wxBEGIN_EVENT_TABLE(CDualRangeSlider, wxSlider)
  EVT_SCROLL_THUMBTRACK(CDualRangeSlider::OnScroll)
  EVT_SCROLL_CHANGED(CDualRangeSlider::OnScroll)
wxEND_EVENT_TABLE()

CDualRangeSlider::CDualRangeSlider(wxWindow* parent, wxWindowID id, int minimum, int middle, int lowerSpan,
                                   int upperSpan, const wxPoint& position, const wxSize& size, long style)
    : wxSlider(parent, id, 100, 0, 200, position, size, style),
      m_minimum(minimum),
      m_middle(middle),
      m_current(middle),
      m_lowerSpan(lowerSpan),
      m_upperSpan(upperSpan) {}

int CDualRangeSlider::MapPosition(int position) const {
  // Positions 99 and 100 both give the exact middle. Elsewhere the span is scaled by hundredths
  // and rounded to the nearest whole: with a minimum of 0 and a lower span of 50, position 30
  // gives 15.
  if (position >= 99 && position <= 100) return m_middle;
  if (position < 99)
    return static_cast<int>(static_cast<float>(m_minimum) +
                            std::floor(static_cast<float>(m_lowerSpan) * static_cast<float>(position) / 100.0f + 0.5f));
  return static_cast<int>(
      static_cast<float>(m_middle) +
      std::floor(static_cast<float>(m_upperSpan) * static_cast<float>(position - 100) / 100.0f + 0.5f));
}

void CDualRangeSlider::OnScroll(wxScrollEvent& event) {
  m_current = MapPosition(event.GetPosition());
  wxCommandEvent mapped(wxEVT_DUALRANGE_SLIDER_VALUE, GetId());
  mapped.SetEventObject(this);
  mapped.SetInt(m_current);
  GetEventHandler()->ProcessEvent(mapped);
}
