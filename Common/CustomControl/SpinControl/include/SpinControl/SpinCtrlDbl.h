#pragma once
// The numeric entry field of the property panels: a right-aligned text part and a spin button
// keeping a double within an optional range, stepped by an increment and shown through a
// printf format. Typed text is committed a second after the last edit and on focus loss;
// Escape before that takes the edit back. Either decimal mark types the locale's separator.
#include <wx/control.h>
#include <wx/spinbutt.h>
#include <wx/timer.h>

#include "CustomControl/VarnockTextCtrl.h"

class CSpinButton;
class wxSpinCtrlDbl;

// Sent by every value change (a wxSpinEvent, as wx 3.2 types wxEVT_SPINCTRL) and by every
// commit of the typed text.
wxDECLARE_EVENT(wxEVT_SPINCTRLDBL_COMMIT, wxCommandEvent);

class wxSpinCtrlDblTextCtrl : public VarnockTextCtrl {
 public:
  wxSpinCtrlDblTextCtrl(wxSpinCtrlDbl* owner, wxWindowID id, const wxString& value, long style);
  ~wxSpinCtrlDblTextCtrl() override;

  // Whether pasting the clipboard's text would leave a plain signed decimal number that the
  // field's own character filter lets through.
  static bool IsPasteValid(const wxTextCtrl& field);

  void ForgetOwner() { m_owner = nullptr; }
  int GetSavedInsertionPoint() const { return m_savedInsertionPoint; }
  bool IsCommitPending() const { return m_timer.IsRunning(); }

 protected:
  // Ahead of the character filter: a whole-number field's separator and the digits typed
  // straight after it are not taken.
  bool TryBefore(wxEvent& event) override;

 private:
  bool RefusesFraction(int key);
  void StartCommitTimer() { m_timer.StartOnce(1000); }
  void OnChar(wxKeyEvent& event);
  void OnTimer(wxTimerEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnSetFocus(wxFocusEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnPaste(wxCommandEvent& event);
  void OnEditCommand(wxCommandEvent& event);
  void SendSpin(wxEventType type);

  wxSpinCtrlDbl* m_owner;
  wxTimer m_timer;
  int m_savedInsertionPoint = -1;
  // Where a refused separator was typed in a whole-number field; -1 when none is.
  long m_fractionAt = -1;

  wxDECLARE_EVENT_TABLE();
};

class wxSpinCtrlDbl : public wxControl {
 public:
  // Format kinds of SetDigits.
  enum FormatKind { kFixed = 0, kExponential = 1, kGeneral = 2 };

  wxSpinCtrlDbl() { Init(); }
  // The printer-option tabs' form: whole-number range and value, increment 0.1.
  wxSpinCtrlDbl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                const wxSize& size, long style, int minimum, int maximum, int initial,
                const wxString& name = "wxSpinCtrlDbl");
  ~wxSpinCtrlDbl() override;

  void Init();
  bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
              double minimum = 0.0, double maximum = 100.0, double initial = 0.0, double increment = 0.1,
              int digits = -1, const wxString& name = "wxSpinCtrlDbl");

  virtual void SetValue(const wxString& text, bool force = false);
  virtual void SetValue(double value, bool force = false);
  virtual void ChangeValue(const wxString& text, bool force = false);
  virtual void ChangeValue(double value, bool force = false);
  virtual void SetDefaultValue();
  virtual bool HasRange() const { return m_max >= m_min; }
  virtual bool InRange(double value) const { return !HasRange() || (value >= m_min && value <= m_max); }
  virtual bool NotAboveMax(double value) const { return !HasRange() || value <= m_max; }
  virtual void SyncSpinToText(bool sendEvent);
  virtual void SyncValueFromText(bool sendEvent);

  double GetValue() const { return m_value; }
  double GetMin() const { return m_min; }
  double GetMax() const { return m_max; }
  double GetIncrement() const { return m_increment; }
  int GetDigits() const { return m_digits; }
  const wxString& GetFormat() const { return m_format; }
  wxTextCtrl* GetTextCtrl() const { return m_text; }
  wxSpinButtonBase* GetSpinButton() const;

  void SetRange(double minimum, double maximum);
  void SetIncrement(double increment);
  void SetFormat(const wxString& format);
  void SetDigits(int digits, int kind = kFixed);
  void SetSnapToTicks(bool snap) { m_snapToTicks = snap; }
  void SetNumericValidator(bool allowMinus);
  // A whole-number field: no separator is taken (nor the digits typed after one), and the
  // value shows without decimal places.
  void SetIntegerValidator(bool allowMinus);
  bool TakesWholeNumbers() const { return m_wholeNumbers; }
  void SetValidator(const wxValidator& validator) override;

  void DoSendEvent();
  void CommitText();
  // The key handling behind the text part's char handler.
  void OnChar(wxKeyEvent& event);
  void ForgetTextCtrl() { m_text = nullptr; }

  bool Enable(bool enable = true) override;
  bool HasFocus() const override;
  void SetFocus() override;
  bool SetFont(const wxFont& font) override;
  wxFont GetFont() const;

 protected:
  wxSize DoGetBestSize() const override;
  void DoSetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO) override;
  void SetTextFormat(const wxString& format) { m_format = format; }
  wxString FormatValue(double value) const;

 private:
  void PutText(const wxString& text, bool withEvent);
  void ShowValue(double value, bool force, bool withEvent);
  void ShowText(const wxString& text, bool force, bool withEvent);
  void StepBy(double delta);
  void OnSpin(wxSpinEvent& event);
  void OnText(wxCommandEvent& event);
  void OnTextEnter(wxCommandEvent& event);
  void OnSetFocus(wxFocusEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  bool RefusesKey(int key) const;
  void TakeBackEdit();

  CSpinButton* m_spin = nullptr;
  wxSpinCtrlDblTextCtrl* m_text = nullptr;
  double m_min = 0.0;
  double m_max = 100.0;
  double m_value = 0.0;
  // The value shown before the edit in progress: what Escape puts back.
  double m_unedited = 0.0;
  double m_default = 0.0;
  double m_increment = 0.1;
  int m_digits = -1;
  bool m_snapToTicks = false;
  bool m_lastForce = false;
  bool m_wholeNumbers = false;
  wxString m_format;

  wxDECLARE_DYNAMIC_CLASS(wxSpinCtrlDbl);
  wxDECLARE_EVENT_TABLE();
};
