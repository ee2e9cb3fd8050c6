/*
 * Extends a text field with a delayed commit and keyboard navigation. With timed commit on,
 * editing keys, pastes and edit commands start a one second timer. When it runs out, or Tab or
 * Return comes first, CommitValue formats the text for the current unit and sends the value event.
 * Tab and Return send the edit-done event as well, whether or not a commit was due.
 */
#include "CustomControl/TextCtrlWithNavigation.h"

#include "HelperClass/UnitConverter.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "CustomControl/EditMenu.h"

wxDEFINE_EVENT(wxEVT_TEXTNAV_VALUE_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TEXTNAV_EDIT_DONE, wxCommandEvent);

wxBEGIN_EVENT_TABLE(wxTextCtrlWithNavigation, wxTextCtrl)
  EVT_CHAR(wxTextCtrlWithNavigation::OnChar)
  EVT_TIMER(wxID_ANY, wxTextCtrlWithNavigation::OnTimer)
  EVT_SET_FOCUS(wxTextCtrlWithNavigation::OnSetFocus)
  EVT_CONTEXT_MENU(wxTextCtrlWithNavigation::OnContextMenu)
  EVT_MENU(wxID_PASTE, wxTextCtrlWithNavigation::OnPaste)
  EVT_MENU(wxID_CUT, wxTextCtrlWithNavigation::OnEditCommand)
  EVT_MENU(wxID_UNDO, wxTextCtrlWithNavigation::OnEditCommand)
  EVT_MENU(wxID_REDO, wxTextCtrlWithNavigation::OnEditCommand)
  EVT_MENU(wxID_CLEAR, wxTextCtrlWithNavigation::OnEditCommand)
wxEND_EVENT_TABLE()

wxTextCtrlWithNavigation::wxTextCtrlWithNavigation(wxWindow* parent, wxWindowID id, const wxString& value,
                                                   const wxPoint& position, const wxSize& size, long style,
                                                   const wxValidator& validator, const wxString& name,
                                                   bool timedCommit, bool pasteCheck)
    : m_timedCommit(timedCommit), m_pasteCheck(pasteCheck) {
  // Without timed commit the pointer stays null, which turns the timer calls elsewhere into
  // no-ops.
  if (m_timedCommit) m_timer = std::make_unique<wxTimer>(this, wxID_ANY);
  Create(parent, id, value, position, size, style, validator, name);
  wxFont font = GetFont();
  font.SetPointSize(10);
  SetFont(font);
}

wxTextCtrlWithNavigation::~wxTextCtrlWithNavigation() {
  if (m_timer) m_timer->Stop();
}

void wxTextCtrlWithNavigation::Notify(wxEventType type) {
  wxCommandEvent event(type, GetId());
  event.SetEventObject(this);
  event.SetString("fromToolbar");
  // ProcessEvent returns after the handlers have run, so on Tab or Return the value event is dealt
  // with before edit-done goes out.
  GetEventHandler()->ProcessEvent(event);
}

void wxTextCtrlWithNavigation::CommitValue() {
  const wxString text = GetValue();
  double value = 0;
  // Text that is no number is emptied here.
  wxTextCtrl::SetValue(text.ToDouble(&value) ? FormatNumberTextForCurrentUnit(text, "") : wxString());
  Notify(wxEVT_TEXTNAV_VALUE_CHANGED);
}

void wxTextCtrlWithNavigation::SendEditDone() { Notify(wxEVT_TEXTNAV_EDIT_DONE); }

void wxTextCtrlWithNavigation::StartCommitTimer() {
  if (m_timer) m_timer->StartOnce(1000);
}

bool wxTextCtrlWithNavigation::PasteRefused() const {
  return m_pasteCheck && !wxSpinCtrlDblTextCtrl::IsPasteValid(*this);
}

void wxTextCtrlWithNavigation::OnChar(wxKeyEvent& event) {
  // Read before the timer stops, because Tab and Return need to know whether a commit was still
  // due.
  const bool wasRunning = IsCommitPending();
  if (m_timer) m_timer->Stop();
  const int key = event.GetKeyCode();
  if (key == WXK_TAB) NavigateFromKey(*this, event);
  if (key == WXK_TAB || key == WXK_RETURN || key == WXK_CONTROL) {
    if (wasRunning) CommitValue();
    SendEditDone();
    return;
  }
  if (key == WXK_CONTROL_V && PasteRefused()) return;
  const bool editKey = key == WXK_CONTROL_V || key == WXK_BACK || key == WXK_CONTROL_X || key == WXK_CONTROL_Z ||
                       key == ',' || key == '.' || (key >= '0' && key <= '9') || key == WXK_DELETE;
  // The countdown begins anew with each editing key, so a commit comes one second after the last
  // edit, not the first.
  if (editKey) StartCommitTimer();
  event.Skip();
}

void wxTextCtrlWithNavigation::OnTimer(wxTimerEvent&) {
  if (m_timer) m_timer->Stop();
  CommitValue();
}

void wxTextCtrlWithNavigation::OnContextMenu(wxContextMenuEvent&) { ShowEditMenu(*this); }

void wxTextCtrlWithNavigation::OnPaste(wxCommandEvent& event) {
  if (PasteRefused()) return;
  StartCommitTimer();
  event.Skip();
}

void wxTextCtrlWithNavigation::OnEditCommand(wxCommandEvent& event) {
  // The timer starts before the native control has changed the text; the delay lets the commit
  // read the result.
  StartCommitTimer();
  event.Skip();
}
