/*
 * Converts a range and value held in millimetres to the display unit whenever the broadcaster
 * reports a unit change. SetMillimetres only stores the numbers, so nothing is shown until the
 * next such event. The object is registered from construction to destruction.
 */
#include "SpinControl/SpinCtrlDblFocus.h"

#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "HelperClass/UnitConverter.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxSpinCtrlDblFocus, wxSpinCtrlDbl);

wxBEGIN_EVENT_TABLE(wxSpinCtrlDblFocus, wxSpinCtrlDbl)
  EVT_COMMAND_RANGE(0, 4, EVT_MEASUREMENT_UNIT_CHANGED, wxSpinCtrlDblFocus::OnUnitChanged)
  EVT_TEXT(wxID_ANY, wxSpinCtrlDblFocus::OnText)
wxEND_EVENT_TABLE()

wxSpinCtrlDblFocus::wxSpinCtrlDblFocus() {
  // Built here: the event type is numbered at load, in another file's initialisation.
  const int events[] = {EVT_MEASUREMENT_UNIT_CHANGED, -1};
  Broadcaster::GetInstance()->RegisterEvents(events, this);
}

wxSpinCtrlDblFocus::~wxSpinCtrlDblFocus() {
  const int events[] = {EVT_MEASUREMENT_UNIT_CHANGED, -1};
  Broadcaster::GetInstance()->UnregisterEvents(events, this);
}

void wxSpinCtrlDblFocus::SetMillimetres(double minimum, double maximum, double value) {
  m_minMillimetres = minimum;
  m_maxMillimetres = maximum;
  m_valueMillimetres = value;
}

void wxSpinCtrlDblFocus::OnUnitChanged(wxCommandEvent&) {
  const wxString format = GetNumberFormatForCurrentUnit();
  // This only stores the format; the SetValue call below shows the number with it.
  if (!wxString::Format(format, 123456.123456).empty()) SetTextFormat(format);
  const UnitConverter& converter = GetUnitConverter();
  SetRange(converter.ConvertToCurrent(m_minMillimetres, UNIT_MM), converter.ConvertToCurrent(m_maxMillimetres, UNIT_MM));
  // While this is false, OnText does not skip the text event, so neither the base class handler
  // nor the parent takes the converted number for an edit.
  m_notify = false;
  SetValue(converter.ConvertToCurrent(m_valueMillimetres, UNIT_MM), false);
  m_notify = true;
}

void wxSpinCtrlDblFocus::OnText(wxCommandEvent& event) {
  if (m_notify) event.Skip();
}
