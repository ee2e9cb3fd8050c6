/*
 * Adds a change notice to one text field and a search hint to another. VarnockTextCtrl keeps its
 * text on gaining focus and compares it on losing focus, so the parent hears of a change once per
 * visit and not per keystroke. VarnockSearchTextCtrl sets a translated hint and tracks whether it
 * has the focus.
 */
#include "CustomControl/VarnockTextCtrl.h"

#include "Localization/TranslationDictionary.h"

wxDEFINE_EVENT(wxEVT_VARNOCKTEXT_CHANGED, wxCommandEvent);

wxBEGIN_EVENT_TABLE(VarnockTextCtrl, wxTextCtrl)
  EVT_SET_FOCUS(VarnockTextCtrl::OnSetFocus)
  EVT_KILL_FOCUS(VarnockTextCtrl::OnKillFocus)
wxEND_EVENT_TABLE()

void VarnockTextCtrl::OnSetFocus(wxFocusEvent& event) {
  m_textAtFocus = GetValue();
  event.Skip();
}

void VarnockTextCtrl::OnKillFocus(wxFocusEvent& event) {
  // Only the end result counts: "5" changed to "7" and back sends nothing.
  if (GetValue() != m_textAtFocus) {
    wxCommandEvent changed(wxEVT_VARNOCKTEXT_CHANGED, GetId());
    changed.SetEventObject(this);
    // Posted, so the parent's handler runs after the focus change is through.
    wxPostEvent(GetParent(), changed);
  }
  event.Skip();
}

wxBEGIN_EVENT_TABLE(VarnockSearchTextCtrl, wxTextCtrl)
  EVT_SET_FOCUS(VarnockSearchTextCtrl::OnSetFocus)
  EVT_KILL_FOCUS(VarnockSearchTextCtrl::OnKillFocus)
wxEND_EVENT_TABLE()

VarnockSearchTextCtrl::VarnockSearchTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                                             const wxPoint& position, const wxSize& size, long style,
                                             const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, position, size, style, validator, name), m_hint(TranslateKey("Search..")) {
  // The native field draws the hint itself, exactly while it is empty and unfocused.
  SetHint(m_hint);
}

void VarnockSearchTextCtrl::OnSetFocus(wxFocusEvent& event) {
  m_focused = true;
  event.Skip();
}

void VarnockSearchTextCtrl::OnKillFocus(wxFocusEvent& event) {
  m_focused = false;
  event.Skip();
}
