/*
 * Keeps one double in step with a text field and a spin button. Numbers set by the program, the
 * arrow keys or the button go through ShowValue, which checks the range, may snap, formats the
 * text and stores the number. Typed text travels the other way: the field's text event reaches
 * OnText, which stores the number without rewriting the text. CommitText later tidies the text,
 * makes the value the one Escape returns to and sends the commit event. Create must succeed before
 * the control shows anything, since it makes both parts.
 */
#include "SpinControl/SpinCtrlDbl.h"

#include <cmath>
#include <cstdio>

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/valtext.h>

#include "CustomControl/EditMenu.h"
#include "custom_control/SpinButton.h"
#include "HelperClass/UnitConverter.h"

wxDEFINE_EVENT(wxEVT_SPINCTRLDBL_COMMIT, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(wxSpinCtrlDbl, wxControl);

namespace {

// The locale's decimal separator, refreshed whenever a control is initialised.
wxString gSeparator = ".";

constexpr double kFormatProbe = 123456.123456;
constexpr int kSpinButtonWidth = 15;

// printf with one double; the formats come from the program, never from input.
wxString PrintDouble(const wxString& format, double value) {
  // Longer output is cut to fit the buffer. Empty text is returned when the format prints nothing
  // or fails, which SetFormat uses as its test.
  char buffer[512];
  const int written = std::snprintf(buffer, sizeof buffer, format.utf8_string().c_str(), value);
  if (written <= 0) return {};
  return wxString::FromUTF8(buffer);
}

int RoundedInt(double value) { return static_cast<int>(value + 0.5); }

// The whole text has to be a number in the current locale's notation; empty text fails.
bool ParseDouble(const wxString& text, double& value) { return text.ToDouble(&value); }

}  // namespace

wxBEGIN_EVENT_TABLE(wxSpinCtrlDbl, wxWindow)
  EVT_SPIN_UP(wxID_ANY, wxSpinCtrlDbl::OnSpin)
  EVT_SPIN_DOWN(wxID_ANY, wxSpinCtrlDbl::OnSpin)
  EVT_TEXT(wxID_ANY, wxSpinCtrlDbl::OnText)
  EVT_TEXT_ENTER(wxID_ANY, wxSpinCtrlDbl::OnTextEnter)
  EVT_SET_FOCUS(wxSpinCtrlDbl::OnSetFocus)
  EVT_KILL_FOCUS(wxSpinCtrlDbl::OnKillFocus)
wxEND_EVENT_TABLE()

wxSpinCtrlDbl::wxSpinCtrlDbl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                             const wxSize& size, long style, int minimum, int maximum, int initial,
                             const wxString& name) {
  Init();
  Create(parent, id, value, position, size, style, minimum, maximum, initial, 0.1, -1, name);
}

wxSpinCtrlDbl::~wxSpinCtrlDbl() {
  // The field is a child window, destroyed by the base class after this body has run, so it must
  // drop its pointer to the owner first.
  if (m_text) m_text->ForgetOwner();
}

void wxSpinCtrlDbl::Init() {
  m_spin = nullptr;
  m_text = nullptr;
  m_min = 0.0;
  m_max = 100.0;
  m_value = 0.0;
  m_unedited = 0.0;
  m_default = 0.0;
  m_increment = 0.1;
  m_digits = -1;
  m_snapToTicks = false;
  m_lastForce = false;
  gSeparator = GetDecimalSeparator();
}

bool wxSpinCtrlDbl::Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                           const wxSize& size, long style, double minimum, double maximum, double initial,
                           double increment, int digits, const wxString& name) {
  // On failure both part pointers stay null, which is one reason why the methods below test them.
  if (!wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, wxDefaultValidator, name)) return false;
  SetLabel(name);
  SetBackgroundColour(*wxWHITE);
  SetForegroundColour(parent->GetForegroundColour());
  m_spin = new CSpinButton(this, id, wxDefaultPosition, wxSize(kSpinButtonWidth, -1),
                           wxSP_VERTICAL | wxSP_ARROW_KEYS | wxSP_WRAP | wxBORDER_NONE, "wxSpinButton");
  // The button only reports steps; the value lives here, so it never reaches an end.
  m_spin->SetRange(-1000000, 1000000);
  m_text = new wxSpinCtrlDblTextCtrl(this, id, value, wxTE_RIGHT);
  // Only the field takes the focus: the toolkit's Tab would stop at this window, which hands
  // the focus straight back to the field.
  SetCanFocus(false);
  // A minus sign is refused until a caller sets a validator that allows it.
  SetNumericValidator(false);
  auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(m_text, 1, wxALIGN_CENTER_VERTICAL, 0);
  sizer->Add(m_spin, 0, wxALIGN_CENTER_VERTICAL, 0);
  SetSizer(sizer);
  Layout();
  // The range and value have to be in place before SetDigits, because it ends by showing m_value
  // and ShowValue ignores a number outside the range.
  m_min = minimum;
  m_max = maximum;
  m_value = m_unedited = m_default = initial;
  m_increment = increment;
  SetDigits(digits, kGeneral);
  SetInitialSize(size);
  return true;
}

wxSpinButtonBase* wxSpinCtrlDbl::GetSpinButton() const { return m_spin; }

wxString wxSpinCtrlDbl::FormatValue(double value) const {
  wxString text = PrintDouble(m_format, value);
  // Text already printed with the locale's comma holds no point and passes unchanged.
  if (gSeparator != ".") text.Replace(".", gSeparator);
  return text;
}

// With the event, the field sends wxEVT_TEXT; either way it counts as unedited.
void wxSpinCtrlDbl::PutText(const wxString& text, bool withEvent) {
  if (withEvent)
    m_text->SetValue(text);
  else
    m_text->ChangeValue(text);
  // StepBy and OnSpin look at the modified flag to decide whether the text must be read before a
  // step.
  m_text->DiscardEdits();
}

void wxSpinCtrlDbl::ShowValue(double value, bool force, bool withEvent) {
  // A whole-number field holds the number it shows.
  if (m_wholeNumbers && std::isfinite(value)) value = std::round(value);
  // A number outside the range is dropped without notice: text, value and the Escape value all
  // stay as they were.
  if (!m_text || !InRange(value)) return;
  // Ticks are counted from the default value, not from zero or the minimum. With default 0 and
  // increment 0.5, 1.3 lies at 2.6 steps and becomes 1.5; a tie such as 1.25 goes up, also to 1.5.
  if (m_snapToTicks && m_increment != 0) {
    const double steps = (value - m_default) / m_increment;
    if (std::isfinite(steps)) {
      const double down = std::floor(steps);
      const double up = std::ceil(steps);
      value = m_default + m_increment * (up - steps > steps - down ? down : up);
    }
  }
  const wxString text = FormatValue(value);
  bool update = value != m_value;
  if (!update) {
    // With the same value, the text decides. When events are on, the present text is reformatted
    // first, so a typed 1.5 under %.2f matches 1.50 and causes no needless text event. Without
    // events the raw text is compared, and 1.5 is rewritten as 1.50.
    wxString current = m_text->GetValue();
    double shown = 0;
    if (withEvent && ParseDouble(current, shown)) current = FormatValue(shown);
    update = text != current || force || force != m_lastForce;
  }
  if (update) {
    // The order matters: with the event on, OnText runs inside PutText and reads the rounded text
    // back into m_value. Storing the value afterwards restores full precision, so 1.2345 shown as
    // 1.23 is still held as 1.2345.
    PutText(text, withEvent);
    m_value = value;
  }
  // Every accepted value becomes the one Escape returns to. Typing changes only m_value, so the
  // two differ during an edit.
  m_unedited = m_value;
  m_lastForce = force;
}

void wxSpinCtrlDbl::ShowText(const wxString& text, bool force, bool withEvent) {
  double value = 0;
  if (ParseDouble(text, value)) {
    ShowValue(value, false, withEvent);
  } else if (force && m_text) {
    // Text that is no number is shown only by force, and m_value keeps its old number.
    PutText(text, withEvent);
  }
  // Set again here because ShowValue was given false and has recorded that.
  m_lastForce = force;
}

void wxSpinCtrlDbl::SetValue(double value, bool force) { ShowValue(value, force, true); }
void wxSpinCtrlDbl::ChangeValue(double value, bool force) { ShowValue(value, force, false); }
void wxSpinCtrlDbl::SetValue(const wxString& text, bool force) { ShowText(text, force, true); }
void wxSpinCtrlDbl::ChangeValue(const wxString& text, bool force) { ShowText(text, force, false); }
void wxSpinCtrlDbl::SetDefaultValue() { SetValue(m_default, false); }

void wxSpinCtrlDbl::SetRange(double minimum, double maximum) {
  m_min = minimum;
  m_max = maximum;
  // A maximum below the minimum switches the range off, and InRange then accepts every value.
  if (!HasRange()) return;
  if (m_value > m_max)
    SetValue(m_max, false);
  else if (m_value < m_min)
    SetValue(m_min, false);
}

void wxSpinCtrlDbl::SetIncrement(double increment) {
  m_increment = increment;
  // Showing the value again lets snapping use the new increment.
  SetValue(m_value, false);
}

void wxSpinCtrlDbl::SetFormat(const wxString& format) {
  // The probe number only tests that the format prints something; a format that prints nothing
  // leaves the previous one in use.
  if (!PrintDouble(format, kFormatProbe).empty()) m_format = format;
  ChangeValue(m_value, false);
}

void wxSpinCtrlDbl::SetDigits(int digits, int kind) {
  if (digits < -1) {
    wxFAIL_MSG("invalid spinctrl format");
    return;
  }
  if (digits == -1 && kind != kFixed && kind != kExponential && kind != kGeneral) {
    digits = 0;
  } else if (digits == -1 && kind != kGeneral) {
    // As many decimals as the increment shows.
    const bool exponential = kind == kExponential;
    // An increment of 0.25 prints as 0.250000; the last digit that is not zero stands two places
    // after the point, giving %.2lf. An increment of 1 has only zeros there and ends below with no
    // decimals.
    const std::string printed = PrintDouble(exponential ? "%le" : "%lf", m_increment).utf8_string();
    const size_t point = printed.find_first_of(".,");
    int extra = 0;
    size_t last = printed.empty() ? 0 : printed.size() - 1;
    if (exponential) {
      const size_t e = printed.find('e');
      last = e == std::string::npos || e < 2 ? 0 : e - 2;
      // The size of the exponent is added to the decimals of the mantissa: 0.025 prints as
      // 2.500000e-02, so one decimal and exponent 2 give three digits.
      if (e != std::string::npos) extra = std::abs(std::atoi(printed.c_str() + e + 1));
    }
    digits = 0;
    for (size_t at = last; point != std::string::npos && at > point; --at) {
      if (printed[at] == '0') continue;
      m_digits = extra + static_cast<int>(at - point);
      m_format = wxString::Format(exponential ? "%%.%dle" : "%%.%dlf", m_digits);
      SetValue(m_value, false);
      return;
    }
  }
  m_digits = digits;
  if (kind == kExponential)
    m_format = wxString::Format("%%.%dle", digits);
  else if (kind == kGeneral)
    m_format = digits == -1 ? wxString("%lg") : wxString::Format("%%.%dlg", digits);
  else
    m_format = wxString::Format("%%.%dlf", digits);
  SetValue(m_value, false);
}

// Both decimal marks pass: OnChar types either as the locale's separator.
void wxSpinCtrlDbl::SetNumericValidator(bool allowMinus) {
  wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
  validator.SetCharIncludes(wxString("0123456789.,") + (allowMinus ? "-" : ""));
  SetValidator(validator);
  m_wholeNumbers = false;
}

void wxSpinCtrlDbl::SetIntegerValidator(bool allowMinus) {
  wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
  validator.SetCharIncludes(wxString("0123456789") + (allowMinus ? "-" : ""));
  SetValidator(validator);
  // Set before the format, because SetFormat shows the value again and ShowValue rounds only under
  // this flag: 2.6 becomes 3 in the field and in m_value.
  m_wholeNumbers = true;
  SetFormat("%.0f");
}

void wxSpinCtrlDbl::SetValidator(const wxValidator& validator) {
  if (m_text) m_text->SetValidator(validator);
}

void wxSpinCtrlDbl::SyncSpinToText(bool sendEvent) {
  double value = 0;
  // Text that is no number or lies outside the range changes nothing and sends nothing.
  if (!m_text || !ParseDouble(m_text->GetValue(), value) || !InRange(value)) return;
  SetValue(value, false);
  if (sendEvent) DoSendEvent();
}

void wxSpinCtrlDbl::SyncValueFromText(bool sendEvent) {
  double value = 0;
  if (!m_text) return;
  const wxString text = m_text->GetValue();
  // With a maximum of 3.937 shown as 3.94, typing 3.94 stores 3.937; the typed number itself would
  // fall outside the range.
  if (!ParseDouble(text, value) || value == m_value) return;
  // The maximum as shown stands for the maximum itself, not for its rounded text.
  m_value = FormatValue(m_max) == text ? m_max : value;
  wxWindow* const parent = GetParent();
  if (!sendEvent || !parent || !InRange(m_value)) return;
  wxCommandEvent event(wxEVT_TEXT, GetId());
  event.SetInt(RoundedInt(m_value));
  event.SetString(text);
  // The parent is both receiver and event object, so a handler can tell the control only by its
  // id.
  event.SetEventObject(parent);
  parent->GetEventHandler()->ProcessEvent(event);
}

void wxSpinCtrlDbl::DoSendEvent() {
  wxSpinEvent event(wxEVT_SPINCTRL, GetId());
  // The integer is only a rounded copy; a handler that needs the decimals must call GetValue.
  event.SetInt(RoundedInt(m_value));
  event.SetString(m_text ? m_text->GetValue() : wxString());
  event.SetEventObject(this);
  GetEventHandler()->ProcessEvent(event);
}

void wxSpinCtrlDbl::CommitText() {
  if (m_text) {
    const wxString text = m_text->GetValue();
    // ChangeValue sends no text event, so OnText does not read the tidied text back and m_value
    // keeps its precision.
    double value = 0;
    // Text that is no number is emptied here; the value stays.
    m_text->ChangeValue(ParseDouble(text, value) ? FormatNumberTextForCurrentUnit(text, m_format) : wxString());
  }
  m_unedited = m_value;
  wxCommandEvent event(wxEVT_SPINCTRLDBL_COMMIT, GetId());
  event.SetInt(RoundedInt(m_value));
  event.SetString(m_text ? m_text->GetValue() : wxString());
  event.SetEventObject(this);
  GetEventHandler()->ProcessEvent(event);
}

void wxSpinCtrlDbl::StepBy(double delta) {
  if (m_text && m_text->IsModified()) SyncSpinToText(false);
  // A step that would leave the range is ignored by ShowValue, but the spin and commit events
  // still go out.
  SetValue(m_value + delta, false);
  DoSendEvent();
  CommitText();
}

// The key's decimal rules: a second separator, or a decimal beyond what the format shows.
bool wxSpinCtrlDbl::RefusesKey(int key) const {
  const wxString text = m_text->GetValue();
  long from = 0;
  long to = 0;
  m_text->GetSelection(&from, &to);
  const bool selected = to > from;
  const size_t separator = text.find(gSeparator);
  if (key == ',' || key == '.')
    return separator != wxString::npos && !m_text->GetStringSelection().Contains(gSeparator);
  // A digit typed over a selection replaces it, so the decimals are not counted.
  if (key < '0' || key > '9' || separator == wxString::npos || selected) return false;
  // Only an exact match with %.1f to %.4f sets a limit; under any other format 1000 stays in
  // place.
  int decimals = 1000;
  for (int shown = 1; shown <= 4; ++shown) {
    if (m_format == wxString::Format("%%.%df", shown)) decimals = shown;
  }
  const int insertion = m_text->GetSavedInsertionPoint();
  const auto after = static_cast<int>(text.length() - separator - 1);
  // Under %.2f with 1.25 in the field, another digit is refused after the separator and accepted
  // before it. The field saves its insertion point just before calling OnChar, so the position is
  // current.
  return insertion > static_cast<int>(separator) && after >= decimals;
}

void wxSpinCtrlDbl::OnChar(wxKeyEvent& event) {
  if (!m_text) return;
  // The factors multiply: Ctrl with Shift gives 20, so an increment of 0.1 moves the value by 2.
  // The page keys add a further factor of 10.
  int modifier = event.ShiftDown() ? 2 : 1;
  if (event.ControlDown()) modifier *= 10;
  if (event.AltDown()) modifier *= 100;
  const int key = event.GetKeyCode();
  switch (key) {
    case WXK_UP:
    case WXK_DOWN:
      StepBy((key == WXK_UP ? 1 : -1) * m_increment * modifier);
      return;
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
      StepBy((key == WXK_PAGEUP ? 1 : -1) * m_increment * 10 * modifier);
      return;
    case WXK_SPACE:
      // Space restores the formatted value and is not typed, as only event.Skip() lets a key
      // through to the field.
      SetValue(m_value, false);
      return;
    case WXK_ESCAPE:
      TakeBackEdit();
      return;
    case WXK_TAB: {
      if (m_text->IsEmpty()) SetValue(FormatValue(0.0), false);
      NavigateFromKey(*this, event);
      return;
    }
    default:
      if (RefusesKey(key)) return;
      // The other decimal mark is replaced by writing the separator here, and the key itself goes
      // no further.
      if ((key == ',' || key == '.') && gSeparator != wxString(wxUniChar(key))) {
        m_text->WriteText(gSeparator);
        return;
      }
      event.Skip();
  }
}

// Typed values reach the page only as text events, and only when one changed the value; then
// the page hears the value before the edit the same way, so that what it holds is what is shown.
void wxSpinCtrlDbl::TakeBackEdit() {
  // Force rewrites the text even when the number is unchanged, as after the field was merely
  // emptied.
  const double unedited = m_unedited;
  if (m_value == unedited)
    ChangeValue(unedited, true);
  else
    SetValue(unedited, true);
}

void wxSpinCtrlDbl::OnSpin(wxSpinEvent& event) {
  const bool up = event.GetEventType() == wxEVT_SPIN_UP;
  // The direction comes from the event type, so the position can return to zero each time and
  // leave room both ways. Wheel turns over the field arrive here as the same events.
  if (m_spin) m_spin->SetValue(0);
  if (m_text && m_text->IsModified()) SyncSpinToText(false);
  const double next = m_value + (up ? m_increment : -m_increment);
  double value = next;
  if (InRange(next)) {
    // Stepping 0.3 down three times by 0.1 leaves about -2.8e-17, which would be shown in place of
    // 0.
    if (std::fabs(next) < 1e-6) value = 0;
  } else if (up && next > m_max) {
    // The last step may be shorter: from 99.95 with increment 0.1 and maximum 100 it stops at 100.
    value = m_max;
  } else if (!up && next < m_min) {
    value = m_min;
  } else {
    // Reached when a typed value lies so far outside that a step back does not re-enter the range,
    // such as 150 going down with maximum 100.
    return;
  }
  SetValue(value, false);
  DoSendEvent();
  CommitText();
}

// The typed value is kept (the commit brings it into the range), but only a number in the
// range goes on to the parent, which writes it.
void wxSpinCtrlDbl::OnText(wxCommandEvent& event) {
  SyncValueFromText(false);
  double typed = 0;
  if (m_text && (!ParseDouble(m_text->GetValue(), typed) || !InRange(m_value))) return;
  event.Skip();
}

void wxSpinCtrlDbl::OnTextEnter(wxCommandEvent& event) {
  // The spin event goes out before the Enter event travels on, so handlers of Enter find the value
  // already taken.
  SyncSpinToText(true);
  event.Skip();
}

void wxSpinCtrlDbl::OnSetFocus(wxFocusEvent&) {
  if (m_text) m_text->SetFocus();
}

void wxSpinCtrlDbl::OnKillFocus(wxFocusEvent& event) { event.Skip(); }

bool wxSpinCtrlDbl::Enable(bool enable) {
  // False means the state did not change, and the parts are then left alone.
  if (!wxControl::Enable(enable)) return false;
  if (m_text) m_text->Enable(enable);
  if (m_spin) m_spin->Enable(enable);
  return true;
}

bool wxSpinCtrlDbl::HasFocus() const { return m_text && m_text->HasFocus(); }

void wxSpinCtrlDbl::SetFocus() {
  if (m_text) m_text->SetFocus();
}

bool wxSpinCtrlDbl::SetFont(const wxFont& font) { return m_text ? m_text->SetFont(font) : false; }

wxFont wxSpinCtrlDbl::GetFont() const { return m_text ? m_text->GetFont() : wxControl::GetFont(); }

wxSize wxSpinCtrlDbl::DoGetBestSize() const {
  static const wxSize best(60, 20);
  return best;
}

void wxSpinCtrlDbl::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  const wxSize best = DoGetBestSize();
  // A size of -1 means the best size here. The button keeps its width and the field takes the
  // rest: 60 wide with a button of 15 leaves 45. Either part may not exist yet.
  if (width == -1) width = best.x;
  if (height == -1) height = best.y;
  wxControl::DoSetSize(x, y, width, height, sizeFlags);
  const int buttonWidth = m_spin ? m_spin->GetSize().x : kSpinButtonWidth;
  if (m_text) m_text->SetSize(0, 0, width - buttonWidth, height);
  if (m_spin) m_spin->SetSize(width - buttonWidth, 0, buttonWidth, height);
}
