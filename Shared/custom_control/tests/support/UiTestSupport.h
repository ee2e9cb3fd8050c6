#pragma once
// Window tests of the control libraries: the toolkit is started once per program (linking
// this library installs the GoogleTest environment), events are pumped and synthesized, modal
// dialogs answered through the modal seam and windows captured to PNG files.
#include <functional>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/window.h>

class wxCheckBox;
class wxChoice;
class wxDialog;
class wxFrame;
class wxPanel;
class wxSlider;
class wxTextCtrl;
class wxWindow;

namespace uitest {

// Pending, idle and toolkit events until nothing is left (at most a few rounds).
void Pump();
// Pumps for a while, letting the toolkit paint what was invalidated.
void PumpFor(int milliseconds);
// Pumps until done() or the timeout; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMilliseconds = 3000);
// Pumps until what was invalidated is on the screen: the window's top-level window has painted
// at least `frames` frames and then one in which no window painted; false on the timeout.
bool PumpPaints(wxWindow* window, int frames = 1);

// Synthesized input, processed synchronously by the window's handlers.
void SendMouse(wxWindow* window, wxEventType type, wxPoint at = wxPoint(1, 1));
void Click(wxWindow* window, wxPoint at = wxPoint(1, 1));  // left down, then left up
void SendKey(wxWindow* window, wxEventType type, int keyCode);
void SendFocus(wxWindow* window, bool gained);
// A wxEVT_BUTTON from the window as a click on it would send.
void SendButtonClick(wxWindow* window);
// What the user's own change would send, once the control shows it: the box toggled, the entry
// with this text selected (false, and nothing sent, when there is none), the slider moved to
// the value, the text typed into the field.
void ToggleCheckBox(wxCheckBox* box);
bool PickChoice(wxChoice* choice, const wxString& text);
void MoveSlider(wxSlider* slider, int value);
void TypeText(wxTextCtrl* field, const wxString& text);
// With the focus in the field: backspaces it empty and types the text, one key at a time, then
// pumps.
void Retype(wxTextCtrl* field, const wxString& text);

// A shown top-level frame with a panel to host the controls under test.
class TestFrame {
 public:
  explicit TestFrame(wxSize size = wxSize(400, 300), wxPoint position = wxPoint(20, 20));
  ~TestFrame();
  TestFrame(const TestFrame&) = delete;
  TestFrame& operator=(const TestFrame&) = delete;

  wxFrame* Frame() const { return m_frame; }
  wxPanel* Panel() const { return m_panel; }
  // Shows and raises the frame and pumps until it is on the screen.
  void Show();
  // Lays `content` out alone at the top of the panel with the sizer flags and border given,
  // then shows the frame as Show does and pumps once more.
  void ShowAlone(wxWindow* content, int flags, int border);

 private:
  wxFrame* m_frame;
  wxPanel* m_panel;
};

// Answers every modal dialog in place of the user while it lives; records each dialog's title.
class ModalAnswer {
 public:
  explicit ModalAnswer(int returnCode);
  explicit ModalAnswer(std::function<int(wxDialog&)> answer);
  ~ModalAnswer();
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;

  int Count() const { return static_cast<int>(m_dialogs.size()); }
  const std::vector<wxDialog*>& Dialogs() const { return m_dialogs; }

 private:
  std::vector<wxDialog*> m_dialogs;
};
// An answer for colour dialogs: picks the colour and ends with wxID_OK.
std::function<int(wxDialog&)> PickColour(const wxColour& colour);

// Shows the dialog in a real modal loop; once the loop runs, whileShown acts on the dialog
// from an idle event (it has to end the loop). Returns the loop's result.
int ShowModalAndThen(wxDialog& dialog, std::function<void(wxDialog&)> whileShown);
// The same past the modal seam, for a ModalAnswer that lets a dialog run its real loop; a loop
// that whileShown leaves running is ended with wxID_ABORT once it returns.
int RunModalLoop(wxDialog& dialog, std::function<void(wxDialog&)> whileShown);

// The first window of type T at or under `window`, depth first; null when there is none.
template <class T>
T* FindDescendant(wxWindow* window) {
  if (auto* const found = dynamic_cast<T*>(window)) return found;
  for (wxWindow* const child : window->GetChildren())
    if (T* const found = FindDescendant<T>(child)) return found;
  return nullptr;
}

// The window's pixels as the toolkit draws it (shown; other windows may cover it).
wxImage Capture(wxWindow* window);
// Captures into captures/<name>.png beside the test program's working folder; returns the path.
std::string SaveCapture(wxWindow* window, const std::string& name);
// The number of pixels inside the rectangle that differ from the colour.
int CountPixelsUnlike(const wxImage& image, const wxRect& rect, const wxColour& colour);

// Lines written through the trace facade while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> Lines() const;
  bool Contains(const std::string& text) const;
};

}  // namespace uitest
