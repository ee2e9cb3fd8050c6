/*
 * Handles the typing side of the double spin control: it filters keys and pastes, delays the
 * commit and turns the wheel into spin events. Each editing key restarts a one-second timer, and
 * the owner commits when it runs out. Other keys commit a pending edit at once, except Escape,
 * which drops it. Field and owner clear each other's pointer on destruction, so handlers test
 * m_owner first.
 */
#include <gtk/gtk.h>
#include <wx/valtext.h>

#include "CustomControl/EditMenu.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// The toolkit's entry asks for more height and padding than the 20 pixels of a spin control;
// a compact style lets its text show whole.
void MakeCompact(GtkWidget* entry) {
  if (!entry) return;
  GtkCssProvider* const provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, "entry { padding: 0 3px; min-height: 0; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(entry), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The style context holds its own reference to the provider, so the one from its creation is
  // released here.
  g_object_unref(provider);
}

}  // namespace

wxBEGIN_EVENT_TABLE(wxSpinCtrlDblTextCtrl, VarnockTextCtrl)
  EVT_CHAR(wxSpinCtrlDblTextCtrl::OnChar)
  EVT_TIMER(wxID_ANY, wxSpinCtrlDblTextCtrl::OnTimer)
  EVT_KILL_FOCUS(wxSpinCtrlDblTextCtrl::OnKillFocus)
  EVT_SET_FOCUS(wxSpinCtrlDblTextCtrl::OnSetFocus)
  EVT_MOUSEWHEEL(wxSpinCtrlDblTextCtrl::OnMouseWheel)
  EVT_CONTEXT_MENU(wxSpinCtrlDblTextCtrl::OnContextMenu)
  EVT_MENU(wxID_PASTE, wxSpinCtrlDblTextCtrl::OnPaste)
  EVT_MENU(wxID_CUT, wxSpinCtrlDblTextCtrl::OnEditCommand)
  EVT_MENU(wxID_UNDO, wxSpinCtrlDblTextCtrl::OnEditCommand)
  EVT_MENU(wxID_REDO, wxSpinCtrlDblTextCtrl::OnEditCommand)
  EVT_MENU(wxID_CLEAR, wxSpinCtrlDblTextCtrl::OnEditCommand)
wxEND_EVENT_TABLE()

wxSpinCtrlDblTextCtrl::wxSpinCtrlDblTextCtrl(wxSpinCtrlDbl* owner, wxWindowID id, const wxString& value, long style)
    : VarnockTextCtrl(owner, id, value, wxDefaultPosition, wxDefaultSize,
                      style | wxTE_PROCESS_ENTER | wxTE_NOHIDESEL, wxDefaultValidator,
                      wxASCII_STR(wxTextCtrlNameStr)),
      m_owner(owner),
      m_timer(this, wxID_ANY) {
  MakeCompact(GetHandle());
}

wxSpinCtrlDblTextCtrl::~wxSpinCtrlDblTextCtrl() {
  m_timer.Stop();
  if (m_owner) m_owner->ForgetTextCtrl();
}

bool wxSpinCtrlDblTextCtrl::IsPasteValid(const wxTextCtrl& field) {
  const auto pasted = ReadClipboardText();
  if (!pasted || !IsNumberPaste(field, *pasted)) return false;
  // A whole-number field's filter refuses a typed point; a pasted one must not slip past it.
  // Reading the validator changes nothing; the toolkit offers no const accessor.
  const auto* const filter = dynamic_cast<const wxTextValidator*>(const_cast<wxTextCtrl&>(field).GetValidator());
  // IsValid returns an error message, so empty text means that the filter accepts the paste.
  return !filter || filter->IsValid(*pasted).empty();
}

namespace {

bool IsSeparatorKey(int key) { return key == ',' || key == '.' || key == WXK_NUMPAD_DECIMAL; }
bool IsDigitKey(int key) { return (key >= '0' && key <= '9') || (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9); }

bool IsEditKey(int key) {
  return key == WXK_BACK || key == WXK_CONTROL_X || key == WXK_CONTROL_Z || key == ',' || key == '.' ||
         (key >= '0' && key <= '9') || key == WXK_DELETE;
}

}  // namespace

bool wxSpinCtrlDblTextCtrl::TryBefore(wxEvent& event) {
  if (event.GetEventType() == wxEVT_CHAR && m_owner && m_owner->TakesWholeNumbers() &&
      RefusesFraction(static_cast<wxKeyEvent&>(event).GetKeyCode()))
    return true;
  return VarnockTextCtrl::TryBefore(event);
}

// "3,5" typed into a whole-number field leaves 3: the digits after the separator would
// otherwise join the whole part and make 35.
bool wxSpinCtrlDblTextCtrl::RefusesFraction(int key) {
  const long at = GetInsertionPoint();
  if (IsSeparatorKey(key)) {
    m_fractionAt = at;
    return true;
  }
  // A refused digit does not move the caret, so in 3,57 both 5 and 7 are dropped. A selection,
  // another caret position or any other key ends this, and digits are taken again.
  if (IsDigitKey(key) && at == m_fractionAt && !HasSelection()) return true;
  m_fractionAt = -1;
  return false;
}

void wxSpinCtrlDblTextCtrl::OnChar(wxKeyEvent& event) {
  if (!m_owner) return;
  // Read before the timer is stopped, because it tells whether an edit was still waiting for its
  // commit.
  const bool wasRunning = m_timer.IsRunning();
  m_timer.Stop();
  const int key = event.GetKeyCode();
  // Escape takes the edit back rather than committing it.
  if (key == WXK_ESCAPE) {
    m_owner->OnChar(event);
    return;
  }
  if (key == WXK_CONTROL_V) {
    if (!IsPasteValid(*this)) return;
    StartCommitTimer();
  } else if (IsEditKey(key)) {
    StartCommitTimer();
  } else if (wasRunning) {
    // The commit comes before the owner handles the key, so a Tab leaves with the edit already
    // committed.
    m_owner->CommitText();
  }
  // Saved ahead of the owner's OnChar, whose decimal check reads this position.
  m_savedInsertionPoint = static_cast<int>(GetInsertionPoint());
  m_owner->OnChar(event);
}

void wxSpinCtrlDblTextCtrl::OnTimer(wxTimerEvent&) {
  if (m_owner) {
    const double value = m_owner->GetValue();
    // Typing may leave a value outside the range, and it is corrected only now: with a range of 0
    // to 100, a typed 150 becomes 100 and a spin event reports it before the commit.
    if (!m_owner->InRange(value)) {
      m_owner->SetValue(value < m_owner->GetMin() ? m_owner->GetMin() : m_owner->GetMax(), false);
      m_owner->DoSendEvent();
    }
    m_owner->CommitText();
  }
  m_timer.Stop();
}

void wxSpinCtrlDblTextCtrl::OnKillFocus(wxFocusEvent& event) {
  m_fractionAt = -1;
  // Drops the selection that OnSetFocus made.
  SetSelection(0, 0);
  if (m_owner) {
    const double value = m_owner->GetValue();
    if (m_owner->InRange(value)) {
      // Rewrites the text in the full format without a text event. No commit event is sent here; a
      // timer still running sends it later.
      m_owner->ChangeValue(value, false);
      m_owner->DoSendEvent();
    } else {
      m_owner->SetValue(value < m_owner->GetMin() ? m_owner->GetMin() : m_owner->GetMax(), false);
      m_owner->DoSendEvent();
      m_owner->CommitText();
    }
  }
  // On to the field's own table, which tells the parent about a changed text.
  event.Skip();
}

void wxSpinCtrlDblTextCtrl::OnSetFocus(wxFocusEvent& event) {
  SelectAll();
  event.Skip();
}

void wxSpinCtrlDblTextCtrl::SendSpin(wxEventType type) {
  wxSpinEvent spin(type, GetId());
  spin.SetEventObject(this);
  // Spin events are command events and climb to the parent, so the owner's OnSpin handles a wheel
  // turn like a press of the button.
  GetEventHandler()->ProcessEvent(spin);
}

void wxSpinCtrlDblTextCtrl::OnMouseWheel(wxMouseEvent& event) {
  if (!IsEnabled() || !m_owner || !m_owner->IsEnabled()) return;
  const int rotation = event.GetWheelRotation();
  if (rotation == 0) {
    SendSpin(wxEVT_SPIN);
    return;
  }
  SendSpin(rotation < 0 ? wxEVT_SPIN_DOWN : wxEVT_SPIN_UP);
  SendSpin(wxEVT_SPIN);
}

void wxSpinCtrlDblTextCtrl::OnContextMenu(wxContextMenuEvent&) { ShowEditMenu(*this); }

void wxSpinCtrlDblTextCtrl::OnPaste(wxCommandEvent& event) {
  // Without Skip the paste command ends here and the text stays unchanged.
  if (!IsPasteValid(*this)) return;
  StartCommitTimer();
  event.Skip();
}

void wxSpinCtrlDblTextCtrl::OnEditCommand(wxCommandEvent& event) {
  // These commands change the text without passing OnChar, so the timer is started here; Skip then
  // lets the field carry them out.
  StartCommitTimer();
  event.Skip();
}
