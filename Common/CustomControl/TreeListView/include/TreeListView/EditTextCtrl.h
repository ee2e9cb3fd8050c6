#pragma once
// In-place editing of a tree-list cell: a one-line text control over the cell whose result is
// written back after a vetoable end-of-edit event, and the slow-click timer that opens it.
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace treelist {

class MainWindow;

class EditTextCtrl : public wxTextCtrl {
 public:
  // Ending moves: stay, to the next editable cell, to the previous one.
  enum Move { kStay = 0, kNext = 1, kPrevious = 2 };

  // keyStyle: the keys the control takes for itself (Enter and Tab, where the cells are walked).
  EditTextCtrl(MainWindow* owner, wxWindowID id, bool* accept, wxString* result, const wxString& value,
               const wxPoint& position, const wxSize& size, long style,
               long keyStyle = wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB);
  ~EditTextCtrl() override;

  // Ends the edit once: reports the result, writes it when changed and allowed, gives the
  // focus back and deletes the control later.
  void Finish(bool cancelled, int move);
  bool IsFinished() const { return m_finished; }
  const wxString& GetStartValue() const { return m_startValue; }
  MainWindow* GetOwner() const { return m_owner; }
  // The owner is going away: the edit ends without it.
  void DetachOwner() { m_owner = nullptr; }

  bool Destroy() override;

 protected:
  void OnChar(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  // Grows to its text plus "M", never past the owner's right edge nor narrower than it is.
  void Widen();

 private:
  // Ends the edit without deleting the control.
  void End(bool cancelled, int move);

  MainWindow* m_owner;
  bool* m_accept;
  wxString* m_result;
  wxString m_startValue;
  bool m_finished = false;

  wxDECLARE_EVENT_TABLE();
};

class RenameTimer : public wxTimer {
 public:
  explicit RenameTimer(MainWindow* owner) : m_owner(owner) {}
  // Opens the editor on the current item and column.
  void Notify() override;

 private:
  MainWindow* m_owner;
};

}  // namespace treelist
