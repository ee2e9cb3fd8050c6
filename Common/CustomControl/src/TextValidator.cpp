/*
 * Checks a text control against the rules in its style flags, both key by key and as a whole.
 * OnChar puts single keys through RefusesKey, while Validate puts the full text through FailedRule
 * and can show a message for the rule it breaks. The two transfer methods copy text between the
 * control and the bound string.
 */
#include "CustomControl/TextValidator.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Localization/TranslationDictionary.h"

namespace {

// The comparison is case-sensitive: "abc" isn't found in a list that holds "ABC".
bool Listed(const wxArrayString& list, const wxString& text) { return list.Index(text, true) != wxNOT_FOUND; }

// Tests single characters and not the shape of a number: "1e-5" passes, and so does "--e".
bool IsNumericChar(wxUniChar c) { return wxIsdigit(c) || wxString(".,eE+-").Find(c) != wxNOT_FOUND; }

// An empty text passes, since all_of holds for an empty range; the character rules therefore
// accept an empty field.
template <typename Test>
bool Every(const wxString& text, Test&& test) {
  return std::all_of(text.begin(), text.end(), [&](wxUniChar c) { return test(c); });
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(VarnockTextValidator, wxValidator);

wxBEGIN_EVENT_TABLE(VarnockTextValidator, wxValidator)
  EVT_CHAR(VarnockTextValidator::OnChar)
  EVT_TEXT_PASTE(wxID_ANY, VarnockTextValidator::OnPaste)
wxEND_EVENT_TABLE()

VarnockTextValidator::VarnockTextValidator(long style, wxString* boundText) : m_style(style), m_boundText(boundText) {}

// Copies the pointer to the bound string, not the string. Every clone reads and writes the same
// wxString, which must outlive them all.
VarnockTextValidator::VarnockTextValidator(const VarnockTextValidator& other)
    : wxValidator(),
      m_style(other.m_style),
      m_boundText(other.m_boundText),
      m_includes(other.m_includes),
      m_excludes(other.m_excludes),
      m_showMessage(other.m_showMessage) {
  wxValidator::Copy(other);
}

wxObject* VarnockTextValidator::Clone() const { return new VarnockTextValidator(*this); }

// Gives null without a window or when the window is no wxTextCtrl, so callers run CheckValidator
// first or test the result.
wxTextCtrl* VarnockTextValidator::Control() const { return wxDynamicCast(GetWindow(), wxTextCtrl); }

bool VarnockTextValidator::CheckValidator() const {
  if (!GetWindow()) {
    wxFAIL_MSG("No window associated with validator");
    return false;
  }
  if (!Control()) {
    wxFAIL_MSG("wxTextValidator is only for wxTextCtrl's");
    return false;
  }
  return true;
}

bool VarnockTextValidator::TransferToWindow() {
  if (!CheckValidator()) return false;
  // A validator without a bound string only checks; the transfer then succeeds and leaves the
  // control as it is.
  if (m_boundText) Control()->SetValue(*m_boundText);
  return true;
}

bool VarnockTextValidator::TransferFromWindow() {
  if (!CheckValidator()) return false;
  if (m_boundText) *m_boundText = Control()->GetValue();
  return true;
}

bool VarnockTextValidator::IsInCharIncludes(const wxString& text) const {
  return Every(text, [&](wxUniChar c) { return Listed(m_includes, wxString(c)); });
}

bool VarnockTextValidator::IsNotInCharExcludes(const wxString& text) const {
  return Every(text, [&](wxUniChar c) { return !Listed(m_excludes, wxString(c)); });
}

// Returns the message format of the first broken rule, or empty text when the value passes. The
// whole-value list flags are settled first and end the check, so the other flags have no effect
// beside them.
wxString VarnockTextValidator::FailedRule(const wxString& value) const {
  if (m_style & (kIncludeList | kExcludeList)) {
    const bool valid = ((m_style & kIncludeList) != 0) == Listed(m_includes, value);
    return valid ? wxString() : wxString("'%s' is invalid");
  }
  if ((m_style & kAscii) && !value.IsAscii()) return "'%s' should only contain ASCII characters.";
  if ((m_style & kAlpha) && !Every(value, [](wxUniChar c) { return wxIsalpha(c) != 0; }))
    return "'%s' should only contain alphabetic characters.";
  if ((m_style & kAlphaNumeric) && !Every(value, [](wxUniChar c) { return wxIsalnum(c) != 0; }))
    return "'%s' should only contain alphabetic or numeric characters.";
  if ((m_style & kNumeric) && !Every(value, IsNumericChar)) return "'%s' should be numeric.";
  if ((m_style & kIncludeCharList) && !IsInCharIncludes(value)) return "'%s' is invalid";
  if ((m_style & kExcludeCharList) && !IsNotInCharExcludes(value)) return "'%s' is invalid";
  return wxString();
}

bool VarnockTextValidator::Validate(wxWindow*) {
  if (!CheckValidator()) return false;
  wxTextCtrl* const control = Control();
  // A disabled control counts as valid, as the user couldn't correct its text.
  if (!control->IsEnabled()) return true;
  const wxString value = control->GetValue();
  const wxString format = FailedRule(value);
  if (format.empty()) return true;
  if (m_showMessage) ShowMessage(*control, wxGetTranslation(format), value);
  return false;
}

void VarnockTextValidator::ShowMessage(wxTextCtrl& control, const wxString& format, const wxString& value) const {
  wxASSERT_MSG(!format.empty(), "you forgot to set errormsg");
  control.SetFocus();
  wxString message = format;
  // Replace puts the value in as plain text, so a percent sign typed by the user isn't taken for a
  // format code.
  message.Replace("%s", value);
  CMessagePopup popup(&control, wxID_ANY, ToUpperLocaleAware(TranslateKey("Validation conflict")), TranslateKey(""),
                      message, TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "CMessagePopup");
  popup.ShowModal();
}

// Judges one character, so the flags for whole-value lists play no part here; a partly typed entry
// can't be matched yet and waits for Validate.
bool VarnockTextValidator::RefusesKey(int key) const {
  const wxString typed(static_cast<wxUniChar>(key));
  if ((m_style & kIncludeCharList) && !Listed(m_includes, typed)) return true;
  if ((m_style & kExcludeCharList) && Listed(m_excludes, typed)) return true;
  if ((m_style & kAscii) && key > 127) return true;
  if ((m_style & kAlpha) && !wxIsalpha(key)) return true;
  if ((m_style & kAlphaNumeric) && !wxIsalnum(key)) return true;
  if ((m_style & kNumeric) && !IsNumericChar(static_cast<wxUniChar>(key))) return true;
  return false;
}

void VarnockTextValidator::OnChar(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Editing keys such as Backspace (8) and Delete (127) skip the rules, or the user couldn't
  // correct the text.
  const bool alwaysPasses = key < WXK_SPACE || key == WXK_DELETE || key > 300;  // the special keys
  if (!GetWindow() || alwaysPasses || !RefusesKey(key)) {
    event.Skip();
    return;
  }
  if (!wxValidator::IsSilent()) wxBell();
}

void VarnockTextValidator::OnPaste(wxClipboardTextEvent&) {
  if (Validate(nullptr)) return;
  wxTextCtrl* const control = Control();
  if (control && control->IsEnabled()) control->SetValue(wxString());
}
