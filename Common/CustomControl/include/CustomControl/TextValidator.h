#pragma once
// A validator for free-text fields with restricted characters: filters keys as they are typed,
// checks the whole text on request and reports a failed check in the message popup.
#include <wx/arrstr.h>
#include <wx/validate.h>

class wxClipboardTextEvent;
class wxKeyEvent;
class wxTextCtrl;

class VarnockTextValidator : public wxValidator {
 public:
  // Style bits; others have no effect.
  static constexpr long kAscii = 0x0002;
  static constexpr long kAlpha = 0x0004;
  static constexpr long kAlphaNumeric = 0x0008;
  static constexpr long kNumeric = 0x0020;
  static constexpr long kIncludeList = 0x0040;
  static constexpr long kIncludeCharList = 0x0080;
  static constexpr long kExcludeList = 0x0100;  // looks the text up in the include list
  static constexpr long kExcludeCharList = 0x0200;

  explicit VarnockTextValidator(long style = 0, wxString* boundText = nullptr);
  VarnockTextValidator(const VarnockTextValidator& other);

  wxObject* Clone() const override;
  bool Validate(wxWindow* parent) override;
  bool TransferToWindow() override;
  bool TransferFromWindow() override;

  // Filled by the caller; whole strings, compared case-sensitively.
  wxArrayString& Includes() { return m_includes; }
  wxArrayString& Excludes() { return m_excludes; }
  // With the flag set, a failed Validate focuses the control and shows the message popup.
  void SetShowMessage(bool show) { m_showMessage = show; }

  bool CheckValidator() const;
  bool IsInCharIncludes(const wxString& text) const;
  bool IsNotInCharExcludes(const wxString& text) const;

 private:
  bool RefusesKey(int key) const;
  // The failing rule's message format, empty when the text is valid.
  wxString FailedRule(const wxString& value) const;
  void ShowMessage(wxTextCtrl& control, const wxString& format, const wxString& value) const;
  wxTextCtrl* Control() const;
  void OnChar(wxKeyEvent& event);
  void OnPaste(wxClipboardTextEvent& event);

  long m_style;
  wxString* m_boundText;  // not owned
  wxArrayString m_includes;
  wxArrayString m_excludes;
  bool m_showMessage = false;

  wxDECLARE_DYNAMIC_CLASS(VarnockTextValidator);
  wxDECLARE_EVENT_TABLE();
};
