#pragma once
// A numeric field for toolbars and compact panels: Tab or Enter, and a second after the last
// edit, commit its value.
#include <memory>

#include <wx/textctrl.h>
#include <wx/timer.h>

// Both carry the control's id and the string "fromToolbar", the control as event object.
wxDECLARE_EVENT(wxEVT_TEXTNAV_VALUE_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_TEXTNAV_EDIT_DONE, wxCommandEvent);

class wxTextCtrlWithNavigation : public wxTextCtrl {
 public:
  wxTextCtrlWithNavigation(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = 0, const wxValidator& validator = wxDefaultValidator,
                           const wxString& name = wxASCII_STR(wxTextCtrlNameStr), bool timedCommit = true,
                           bool pasteCheck = true);
  ~wxTextCtrlWithNavigation() override;

  // The text reprinted as a number of the current unit (empty when it is none), then notified.
  void CommitValue();
  void SendEditDone();
  void SetValue(const wxString& text) override { wxTextCtrl::SetValue(text); }
  bool IsCommitPending() const { return m_timer && m_timer->IsRunning(); }

 private:
  void StartCommitTimer();
  void Notify(wxEventType type);
  void OnChar(wxKeyEvent& event);
  void OnTimer(wxTimerEvent& event);
  void OnSetFocus(wxFocusEvent& event) { event.Skip(); }
  void OnContextMenu(wxContextMenuEvent& event);
  void OnPaste(wxCommandEvent& event);
  void OnEditCommand(wxCommandEvent& event);
  bool PasteRefused() const;

  std::unique_ptr<wxTimer> m_timer;
  bool m_timedCommit;
  bool m_pasteCheck;

  wxDECLARE_EVENT_TABLE();
};
