/*
 * Lets tests run the toolkit's event loop in small steps, send input to controls, answer dialogs
 * and read windows back as images. The waiting functions build on Pump, and PumpPaints goes
 * further by following the window's frame clock until painting settles. Input helpers hand events
 * straight to a window's handlers, so they need neither a pointer nor keyboard focus. Modal
 * helpers act from a handler or from an idle event, because ShowModal blocks its caller. Captures
 * draw the widget into memory, and log lines collect in a list shared by all LogCapture objects.
 */
#include "UiTestSupport.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "Quillet/Quillet.h"
#include "custom_control/ModalSeam.h"

namespace uitest {

// Stops as soon as nothing is pending and no idle handler asks for more. The limit of ten rounds
// keeps a handler that asks each time from hanging the test.
void Pump() {
  for (int round = 0; round < 10; ++round) {
    wxTheApp->ProcessPendingEvents();
    const bool moreIdle = wxTheApp->ProcessIdle();
    // With true, a call made from within another yield returns quietly instead of raising an
    // assertion.
    wxTheApp->Yield(true);
    if (!moreIdle && !wxTheApp->HasPendingEvents()) break;
  }
}

// Use it when time itself must pass, as for a timer; PumpUntil ends sooner when there is a
// condition to wait for. The last round may run past the end time.
void PumpFor(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

namespace {

void CountFrame(GdkFrameClock*, gpointer frames) { ++*static_cast<int*>(frames); }

// Counts the paint events any window of the program handles.
class PaintCounter : public wxEventFilter {
 public:
  PaintCounter() { wxEvtHandler::AddFilter(this); }
  ~PaintCounter() override { wxEvtHandler::RemoveFilter(this); }
  // The toolkit holds this object's address in its filter list, so a copy would not be registered,
  // yet its destructor would still try to remove itself.
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_PAINT) ++m_paints;
    // Lets every event go on to its normal handlers, so counting changes nothing.
    return Event_Skip;
  }
  int Paints() const { return m_paints; }

 private:
  int m_paints = 0;
};

}  // namespace

// A frame is asked for until it comes: the toolkit paints only when something asked for it.
// What a paint handler, the idle time after it or a late exposure from the display invalidates
// is painted in a later frame, so the frames go on until one paints nothing.
bool PumpPaints(wxWindow* window, int frames) {
  GtkWidget* const widget = window ? window->GetHandle() : nullptr;
  GdkFrameClock* const clock = widget ? gtk_widget_get_frame_clock(widget) : nullptr;
  // A widget has no frame clock until it is realized. Events are still pumped then, but false says
  // that no frame was seen.
  if (!clock) {
    Pump();
    return false;
  }
  const PaintCounter counter;
  int framed = 0;
  const gulong handler = g_signal_connect(clock, "after-paint", G_CALLBACK(CountFrame), &framed);
  int seen = 0;
  int paintsBefore = counter.Paints();
  const bool quiet = PumpUntil([&] {
    if (framed > seen) {
      seen = framed;
      // Exposures the display sent before this round trip are handled (and painted) first.
      gdk_display_sync(gtk_widget_get_display(widget));
      Pump();
      // Compares with the count at the previous check, so paints handled between the two also ask
      // for another frame. With frames at 1, a first frame that paints and a second that does not
      // end the wait after the second.
      const bool painted = counter.Paints() != paintsBefore;
      paintsBefore = counter.Paints();
      if (seen >= frames && !painted) return true;
    }
    // Asked for again on every pass, because a clock with nothing requested produces no frame and
    // the wait would run into its timeout.
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
    return false;
  });
  // The handler writes to framed on this stack, so it must be gone before the function returns,
  // after a timeout too.
  g_signal_handler_disconnect(clock, handler);
  return quiet;
}

// Checks the condition before the clock: one that already holds returns true without pumping, and
// one that comes true in the last round still counts. False means timeout, so callers that need
// the result must check it.
bool PumpUntil(const std::function<bool()>& done, int timeoutMilliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void SendMouse(wxWindow* window, wxEventType type, wxPoint at) {
  wxMouseEvent event(type);
  event.SetEventObject(window);
  event.SetId(window->GetId());
  event.SetPosition(at);
  // The button counts as down only in the press event itself; a release, enter or leave carries it
  // as up.
  event.m_leftDown = type == wxEVT_LEFT_DOWN;
  window->ProcessWindowEvent(event);
}

// Sends press and release only. A control that also relies on enter or leave events needs them
// sent separately.
void Click(wxWindow* window, wxPoint at) {
  SendMouse(window, wxEVT_LEFT_DOWN, at);
  SendMouse(window, wxEVT_LEFT_UP, at);
}

void SendKey(wxWindow* window, wxEventType type, int keyCode) {
  wxKeyEvent event(type);
  event.SetEventObject(window);
  event.SetId(window->GetId());
  event.m_keyCode = keyCode;
  window->ProcessWindowEvent(event);
}

void SendFocus(wxWindow* window, bool gained) {
  wxFocusEvent event(gained ? wxEVT_SET_FOCUS : wxEVT_KILL_FOCUS, window->GetId());
  event.SetEventObject(window);
  window->ProcessWindowEvent(event);
}

void SendButtonClick(wxWindow* window) {
  wxCommandEvent event(wxEVT_BUTTON, window->GetId());
  event.SetEventObject(window);
  window->ProcessWindowEvent(event);
}

void ToggleCheckBox(wxCheckBox* box) {
  // SetValue sends no event, so the one a user's click would cause is built by hand, after the
  // change, and carries the new value.
  box->SetValue(!box->GetValue());
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(box->GetValue() ? 1 : 0);
  box->ProcessWindowEvent(event);
}

bool PickChoice(wxChoice* choice, const wxString& text) {
  const int index = choice->FindString(text, true);
  // The comparison is case-sensitive. A missing entry changes nothing and sends nothing, and the
  // false result lets the test notice it.
  if (index == wxNOT_FOUND) return false;
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(index);
  event.SetString(choice->GetString(index));
  choice->ProcessWindowEvent(event);
  return true;
}

void MoveSlider(wxSlider* slider, int value) {
  slider->SetValue(value);
  wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
  event.SetEventObject(slider);
  // Read back from the slider and not taken from the argument, so the event agrees with what the
  // control really holds.
  event.SetInt(slider->GetValue());
  slider->ProcessWindowEvent(event);
}

void TypeText(wxTextCtrl* field, const wxString& text) {
  // ChangeValue sends no text event of its own, so handlers see exactly one, with the whole text
  // already in place.
  field->ChangeValue(text);
  wxCommandEvent event(wxEVT_TEXT, field->GetId());
  event.SetEventObject(field);
  event.SetString(text);
  field->ProcessWindowEvent(event);
}

// Unlike TypeText, edits through the control itself, so its own change events come for each step.
// The old text goes one character at a time from the end, then "ab" arrives as "a" and "b".
// Handlers therefore see the text in between, including the empty field.
void Retype(wxTextCtrl* field, const wxString& text) {
  field->SetFocus();
  field->SetInsertionPointEnd();
  while (!field->IsEmpty()) field->Remove(field->GetLastPosition() - 1, field->GetLastPosition());
  for (const wxUniChar c : text) field->WriteText(wxString(c));
  Pump();
}

// The panel takes m_frame as its parent, so m_frame has to be declared before m_panel. Both belong
// to the toolkit, and destroying the frame deletes the panel and its children.
TestFrame::TestFrame(wxSize size, wxPoint position)
    : m_frame(new wxFrame(nullptr, wxID_ANY, "test", position, size)), m_panel(new wxPanel(m_frame)) {}

TestFrame::~TestFrame() {
  wxFrame* const frame = m_frame;
  // Destroy only schedules a top-level window for deletion, which happens in a later idle round.
  // The wait below uses the pointer just as a value to look up, because the object behind it may
  // already be gone.
  frame->Destroy();
  // Gone from the screen before the next test's frame takes its place.
  PumpUntil([frame] { return !wxTopLevelWindows.Find(frame); });
  // The display has taken the window down once a round trip to it has returned.
  gdk_display_sync(gdk_display_get_default());
  Pump();
}

void TestFrame::Show() {
  m_frame->Show();
  m_frame->Raise();
  // Painting is waited for only once the frame is on screen, since PumpPaints needs a realized
  // widget to find a frame clock.
  PumpUntil([this] { return m_frame->IsShownOnScreen(); });
  m_frame->Update();
  PumpPaints(m_frame);
}

// The content should already be a child of this frame's panel, because the sizer places windows
// within the panel that owns it.
void TestFrame::ShowAlone(wxWindow* content, int flags, int border) {
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(content, 0, flags, border);
  m_panel->SetSizer(sizer);
  m_panel->Layout();
  Show();
  Pump();
}

ModalAnswer::ModalAnswer(int returnCode) : ModalAnswer([returnCode](wxDialog&) { return returnCode; }) {}

ModalAnswer::ModalAnswer(std::function<int(wxDialog&)> answer) {
  // The handler keeps this object's address, so the object must outlive every dialog it answers.
  // The recorded dialog pointers own nothing and may dangle once a dialog has closed.
  SetModalHandler([this, answer = std::move(answer)](wxDialog& dialog) {
    m_dialogs.push_back(&dialog);
    return answer(dialog);
  });
}

// Clears the handler and does not put an earlier one back, so nested objects would leave the outer
// one without effect.
ModalAnswer::~ModalAnswer() { SetModalHandler({}); }

std::function<int(wxDialog&)> PickColour(const wxColour& colour) {
  return [colour](wxDialog& dialog) {
    auto* const colourDialog = dynamic_cast<wxColourDialog*>(&dialog);
    // Any other dialog is cancelled, so a test that opens the wrong one sees a refusal and not a
    // crash.
    if (!colourDialog) return static_cast<int>(wxID_CANCEL);
    colourDialog->GetColourData().SetColour(colour);
    return static_cast<int>(wxID_OK);
  };
}

namespace {

// whileShown runs once, from the first idle event of the dialog's loop.
void ActOnceShown(wxDialog& dialog, std::function<void(wxDialog&)> whileShown, bool endLeftOpen) {
  // Shared because the handler's own captures are const. The flag is cleared before whileShown
  // runs, since that may pump events and bring this handler in again.
  auto pending = std::make_shared<bool>(true);
  dialog.Bind(wxEVT_IDLE, [&dialog, pending, endLeftOpen, whileShown = std::move(whileShown)](wxIdleEvent& event) {
    event.Skip();
    // An idle event can come before ShowModal has started its loop. It is passed over, and the
    // action waits for a later one.
    if (!*pending || !dialog.IsModal()) return;
    *pending = false;
    whileShown(dialog);
    // A dialog that the action left open would block the test for good. wxID_ABORT lets the caller
    // tell this ending from a normal button.
    if (endLeftOpen && dialog.IsModal()) dialog.EndModal(wxID_ABORT);
  });
  // Idle events stop once the program has nothing to do, so one is asked for from inside the
  // running loop.
  wxTheApp->CallAfter([] { wxWakeUpIdle(); });
}

}  // namespace

// Passes through ShowModalDialog as the program's own dialogs do, and whileShown must end the
// dialog itself.
int ShowModalAndThen(wxDialog& dialog, std::function<void(wxDialog&)> whileShown) {
  ActOnceShown(dialog, std::move(whileShown), false);
  return ShowModalDialog(dialog);
}

int RunModalLoop(wxDialog& dialog, std::function<void(wxDialog&)> whileShown) {
  ActOnceShown(dialog, std::move(whileShown), true);
  // The qualified call skips any override of ShowModal and runs the toolkit's own loop. If
  // whileShown does not end the dialog, the result is wxID_ABORT.
  return dialog.wxDialog::ShowModal();
}

namespace {

// Drawing a window into an image leaves out the column headers of the toolkit's tree views (the
// data-view lists): each header button is drawn again at its place.
void DrawTreeViewHeaders(GtkWidget* top, GtkWidget* widget, cairo_t* cr) {
  // Walks the whole widget tree below top. Positions are translated to top's coordinates, because
  // the cairo context has its origin there.
  int viewX = 0;
  int viewY = 0;
  if (GTK_IS_TREE_VIEW(widget) && gtk_tree_view_get_headers_visible(GTK_TREE_VIEW(widget)) &&
      gtk_widget_translate_coordinates(widget, top, 0, 0, &viewX, &viewY)) {
    for (int i = 0; GtkTreeViewColumn* const column = gtk_tree_view_get_column(GTK_TREE_VIEW(widget), i); ++i) {
      GtkWidget* const button = gtk_tree_view_column_get_button(column);
      int x = 0;
      int y = 0;
      if (!button || !gtk_widget_is_drawable(button) || !gtk_widget_translate_coordinates(button, top, 0, 0, &x, &y))
        continue;
      // A clip can only get smaller, so each header is drawn between a save and a restore;
      // otherwise the second would be confined to the first one's area. The two clips intersect: a
      // button 100 wide at 150 in a view 200 wide shows just its first 50 pixels.
      cairo_save(cr);
      // Within the tree view: a button may reach past its visible part.
      cairo_rectangle(cr, viewX, viewY, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget));
      cairo_clip(cr);
      cairo_translate(cr, x, y);
      cairo_rectangle(cr, 0, 0, gtk_widget_get_allocated_width(button), gtk_widget_get_allocated_height(button));
      cairo_clip(cr);
      gtk_widget_draw(button, cr);
      cairo_restore(cr);
    }
  }
  if (!GTK_IS_CONTAINER(widget)) return;
  GList* const children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* child = children; child; child = child->next) DrawTreeViewHeaders(top, GTK_WIDGET(child->data), cr);
  // The list is a new one and must be freed, but the widgets in it still belong to their
  // container.
  g_list_free(children);
}

}  // namespace

// The toolkit draws the window into an image of its own: neither other windows on the shared
// display (tests run side by side) nor an earlier capture can spoil what is read.
wxImage Capture(wxWindow* window) {
  PumpPaints(window);
  GtkWidget* const widget = window->GetHandle();
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  wxImage image(width, height);
  cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* const cr = cairo_create(surface);
  gtk_widget_draw(widget, cr);
  DrawTreeViewHeaders(widget, widget, cr);
  cairo_destroy(cr);
  // Pending drawing must reach memory before the bytes are read directly. They belong to the
  // surface, which is therefore destroyed only after the copy.
  cairo_surface_flush(surface);
  const unsigned char* const data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Native-endian 32-bit pixels: blue, green, red, unused on this machine.
    const unsigned char* pixel = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x, pixel += 4) image.SetRGB(x, y, pixel[2], pixel[1], pixel[0]);
  }
  cairo_surface_destroy(surface);
  return image;
}

// Takes a fresh capture, so it may differ from one the test already holds. The folder lies under
// the current directory, and a file of the same name is replaced.
std::string SaveCapture(wxWindow* window, const std::string& name) {
  std::filesystem::create_directories("captures");
  const std::string path = (std::filesystem::absolute("captures") / (name + ".png")).string();
  Capture(window).SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
  return path;
}

int CountPixelsUnlike(const wxImage& image, const wxRect& rect, const wxColour& colour) {
  // Cutting to the image keeps the pixel reads in range: a 16 by 16 area at (2, 2) on a 10 by 10
  // image leaves 2 to 9 each way, 64 pixels. With no overlap the loops do not run and the count is
  // 0, so a test should make sure that its area lies within the image.
  const wxRect inside = rect.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
  int count = 0;
  for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y) {
    for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x) {
      if (image.GetRed(x, y) != colour.Red() || image.GetGreen(x, y) != colour.Green() ||
          image.GetBlue(x, y) != colour.Blue())
        ++count;
    }
  }
  return count;
}

namespace {

// Global because the log callback below captures nothing and has no object to write to. The mutex
// covers callbacks that arrive on other threads.
std::mutex gLogMutex;
std::vector<std::string> gLogLines;

}  // namespace

LogCapture::LogCapture() {
  {
    // The scope releases the lock before init, because the callback takes the same mutex and would
    // block on a line logged during init.
    const std::lock_guard lock(gLogMutex);
    gLogLines.clear();
  }
  Quillet::InitParams params;
  params.log = [](int, const char* text) {
    const std::lock_guard lock(gLogMutex);
    gLogLines.emplace_back(text);
  };
  params.isEnabled = [](int) { return true; };
  // Maps each level to itself, so together with isEnabled nothing is filtered out by level.
  for (int level = 0; level < Quillet::kLevelCount; ++level) params.levelMap[level] = level;
  Quillet::ILogger::getInstance()->init(params);
}

LogCapture::~LogCapture() { Quillet::ILogger::getInstance()->unbind(); }

std::vector<std::string> LogCapture::Lines() const {
  const std::lock_guard lock(gLogMutex);
  // Returns a copy made under the lock, so the caller can go through it while other threads keep
  // logging.
  return gLogLines;
}

// Searches one copy of the lines, so text logged during the search is not seen. It looks for a
// part of a single line and finds nothing that spans two.
bool LogCapture::Contains(const std::string& text) const {
  for (const std::string& line : Lines()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace uitest
