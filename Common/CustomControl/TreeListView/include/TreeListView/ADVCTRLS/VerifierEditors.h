#pragma once
// The verifier tree's numeric editor panel: three fields over a cell of three numbers. Enter
// accepts, Escape cancels, the focus leaving all three fields accepts.
#include <array>

#include <wx/panel.h>
#include <wx/textctrl.h>

namespace treelist {
class MainWindow;
}

namespace ADVCTRLS {

class EditorCtrl;

class EditorTextCtrl : public wxTextCtrl {
 public:
  EditorTextCtrl(EditorCtrl* panel, const wxSize& size);

 private:
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnKillFocus(wxFocusEvent& event);

  EditorCtrl* m_panel;

  wxDECLARE_EVENT_TABLE();
};

class EditorCtrl : public wxPanel {
 public:
  EditorCtrl(treelist::MainWindow* parent, wxWindowID id, bool* accept, wxString* result, treelist::MainWindow* owner,
             const wxString& text, const wxPoint& position, const wxSize& size, long style,
             const wxValidator& validator = wxDefaultValidator, const wxString& name = wxASCII_STR(wxTextCtrlNameStr));

  // Ends the edit once: reports the result to the owner, gives it the focus back and deletes
  // the panel later.
  void EndEdit(bool cancelled);
  virtual void OnKey(wxKeyEvent& event);
  // Hides the panel and its fields and deletes it later.
  bool Destroy() override;

  bool IsFinished() const { return m_finished; }
  // The three fields' texts as the cell stores them.
  wxString GetValueText() const;
  const std::array<EditorTextCtrl*, 3>& Fields() const { return m_fields; }
  bool IsField(const wxWindow* window) const;
  // The owner is going away: the edit ends without it.
  void DetachOwner() { m_owner = nullptr; }

 private:
  void OnText(wxCommandEvent&) {}

  treelist::MainWindow* m_owner;
  bool* m_accept;
  wxString* m_result;
  wxString m_startValue;
  bool m_finished = false;
  std::array<EditorTextCtrl*, 3> m_fields{};

  wxDECLARE_EVENT_TABLE();
};

// Accepts the digits and the decimal point of the current locale.
wxTextValidator NumberValidator();

}  // namespace ADVCTRLS
