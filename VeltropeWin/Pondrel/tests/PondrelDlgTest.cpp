#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/utils.h>
#include <wx/init.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "PondrelDlg.h"
#include "RealInput.h"
#include "StallordFixture.h"
#include "WindowManager.h"
#include "platform/spooler.h"

// Last: Xlib's macros would rename what follows.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#undef Status

namespace {

using stallord_test::StallordTest;

class Dialog : public StallordTest {
 protected:
  pondrel::PondrelDlg* open() {
    auto* dialog = new pondrel::PondrelDlg(std::make_unique<pondrel::PondrelController>());
    dialog->Show();
    return dialog;
  }
  // Lets the toolkit lay out and paint what is pending.
  static void settle() {
    for (int round = 0; round < 20; ++round) {
      wxTheApp->Yield(true);
      wxMilliSleep(5);
    }
  }
  // The window as drawn, into captures/<name>.png beside the test program.
  static void capture(wxWindow* window, const std::string& name) {
    GtkWidget* const widget = window->GetHandle();
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* const cr = cairo_create(surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    wxImage image(width, height);
    const unsigned char* const data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const unsigned char* const pixel = data + y * stride + x * 4;
        image.SetRGB(x, y, pixel[2], pixel[1], pixel[0]);
      }
    cairo_surface_destroy(surface);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // The fixture works in a folder of its own that it removes: the captures go beside the program.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "captures";
    std::filesystem::create_directories(folder);
    image.SaveFile(wxString::FromUTF8((folder / (name + ".png")).string()), wxBITMAP_TYPE_PNG);
  }
  static void click(wxWindow* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
  }
};

TEST_F(Dialog, ShowsItsControlsWithInstallAsTheDefault) {
  auto* dialog = open();
  EXPECT_EQ(dialog->GetTitle(), "Zantrel Tarvo Vururazir Driver");
  EXPECT_EQ(dialog->NameField()->GetValue(), "Zantrel Tarvo Vururazir Driver");
  EXPECT_EQ(dialog->InstallButton()->GetLabel(), "Install printer");
  EXPECT_EQ(dialog->GetDefaultItem(), dialog->InstallButton());
  EXPECT_EQ(dialog->FindWindow(pondrel::kIdExit)->GetLabel(), "Exit");
  EXPECT_EQ(dialog->FindWindow(pondrel::kIdCleanup)->GetLabel(), "Cleanup");
  EXPECT_EQ(dialog->StatusLine()->GetLabel(), "");
  dialog->InstallButton()->SetLabel("Changed");
  dialog->NameField()->SetValue("Office");
  EXPECT_EQ(dialog->InstallButton()->GetLabel(), "Install printer");
  dialog->Destroy();
}

// The field shows the default name whole; a longer name written back opens on its start, and
// the field's tooltip holds it whole.
TEST_F(Dialog, TheNameFieldShowsTheWholeNameAndALongerOneFromItsStart) {
  auto* dialog = open();
  settle();
  capture(dialog, "pondrel_dialog");
  wxTextCtrl* const field = dialog->NameField();
  GtkEntry* const entry = GTK_ENTRY(field->GetHandle());
  const auto textWidth = [entry] {
    int width = 0;
    pango_layout_get_pixel_size(gtk_entry_get_layout(entry), &width, nullptr);
    return width;
  };
  GdkRectangle area;
  gtk_entry_get_text_area(entry, &area);
  EXPECT_LE(textWidth(), area.width) << "the name is cut";
  EXPECT_LE(field->GetRect().GetRight(), dialog->GetClientSize().x);
  EXPECT_EQ(field->GetToolTipText(), "Zantrel Tarvo Vururazir Driver");

  const wxString longer = "Zantrel Tarvo Vururazir Driver on the second floor";
  dialog->WriteControls(longer.ToStdWstring(), L"");
  settle();
  ASSERT_GT(textWidth(), area.width) << "the longer name must not fit";
  gint offset = -1;
  g_object_get(entry, "scroll-offset", &offset, nullptr);
  EXPECT_EQ(offset, 0) << "a name written back opens on its start";
  EXPECT_EQ(field->GetToolTipText(), longer);
  dialog->Destroy();
}

// A library's text longer than the line wraps inside the dialog, which grows to show it whole.
TEST_F(Dialog, TheStatusLineShowsALongTextWhole) {
  auto* dialog = open();
  settle();
  const wxSize before = dialog->GetClientSize();
  dialog->NameField()->SetValue("Plotter;2");
  click(dialog->InstallButton());
  settle();
  capture(dialog, "pondrel_long_status");
  wxStaticText* const status = dialog->StatusLine();
  wxString shown = status->GetLabel();
  shown.Replace("\n", " ");
  EXPECT_TRUE(shown.StartsWith("Error: A printer's name holds no ';'")) << shown;
  EXPECT_EQ(shown, wxString(dialog->Controller().Status())) << "the text as the library gave it";
  EXPECT_GT(status->GetLabel().Freq('\n'), 0) << "wrapped";
  status->InvalidateBestSize();
  EXPECT_GE(status->GetSize().y, status->GetBestSize().y) << "a line is cut";
  EXPECT_GE(status->GetSize().y, 2 * status->GetCharHeight());
  EXPECT_LE(status->GetRect().GetRight(), dialog->GetClientSize().x);
  EXPECT_LE(status->GetRect().GetBottom(), dialog->GetClientSize().y);
  EXPECT_EQ(dialog->GetClientSize().x, before.x) << "as wide as before";
  dialog->Destroy();
}

// The about box's lines read whole: each is as wide as its text needs, inside the box.
TEST_F(Dialog, TheAboutBoxShowsItsLinesWhole) {
  auto* dialog = open();
  auto* about = new pondrel::AboutDlg(dialog);
  about->Show();
  settle();
  capture(about, "pondrel_about");
  const wxSize client = about->GetClientSize();
  int texts = 0;
  for (wxWindow* child : about->GetChildren()) {
    auto* text = dynamic_cast<wxStaticText*>(child);
    if (text == nullptr) continue;
    ++texts;
    EXPECT_GE(text->GetSize().GetWidth(), text->GetBestSize().GetWidth()) << text->GetLabel();
    EXPECT_LE(text->GetRect().GetRight(), client.GetWidth()) << text->GetLabel();
  }
  EXPECT_EQ(texts, 2);
  about->Destroy();
  dialog->Destroy();
}

TEST_F(Dialog, ClickingInstallShowsWaitThenTheLibrarysTexts) {
  auto* dialog = open();
  dialog->NameField()->SetValue("Office");
  click(dialog->InstallButton());
  EXPECT_EQ(dialog->StatusLine()->GetLabel(), "Success: Printer installed!  code:0");
  const std::string log = logText();
  const auto wait = log.find("ProgressCallback: Wait...");
  const auto first = log.find("ProgressCallback: Success: InstallPrinter Inf code:0");
  const auto last = log.find("ProgressCallback: Success: Printer installed!  code:0");
  ASSERT_NE(wait, std::string::npos);
  EXPECT_LT(wait, first);
  EXPECT_LT(first, last);
  EXPECT_NE(last, std::string::npos);
  EXPECT_EQ(plat::spooler::snapshot().printers.at(0).printerName, "Office");

  click(dialog->FindWindow(pondrel::kIdCleanup));
  EXPECT_EQ(dialog->StatusLine()->GetLabel(), "CleanPsPrinterH Cleanup is complete");
  EXPECT_TRUE(plat::spooler::snapshot().printers.empty());
  dialog->Destroy();
}

// With no scheduler reachable the installation ends with its own success, and the CUPS line says
// that the printer got no queue, and why.
TEST_F(Dialog, TheCupsLineSaysWhetherTheQueueWasMade) {
  auto* dialog = open();
  dialog->NameField()->SetValue("Office");
  click(dialog->InstallButton());
  settle();
  capture(dialog, "pondrel_cups_line");
  EXPECT_EQ(dialog->StatusLine()->GetLabel(), "Success: Printer installed!  code:0");
  wxStaticText* const line = dialog->CupsLine();
  EXPECT_EQ(line->GetLabel(), "CUPS queue not made: no CUPS scheduler is reachable");
  EXPECT_TRUE(line->IsShownOnScreen());
  EXPECT_GE(line->GetSize().GetWidth(), line->GetTextExtent(line->GetLabel()).GetWidth()) << "the line is cut";
  EXPECT_LE(line->GetRect().GetRight(), dialog->GetClientSize().GetWidth());
  EXPECT_LE(line->GetRect().GetBottom(), dialog->GetClientSize().GetHeight());
  EXPECT_GT(line->GetRect().GetTop(), dialog->StatusLine()->GetRect().GetBottom()) << "the line covers the status line";

  // A queue's failure can take more room than the line has: it wraps, the dialog grows to show it.
  const wxString failure =
      "Error: CUPS queue Example_roll_printer_on_the_second_floor not made: lpadmin: Unable to copy PPD file code:1";
  dialog->WriteCupsLine(failure.ToStdWstring());
  settle();
  capture(dialog, "pondrel_cups_line_long");
  wxString shown = line->GetLabel();
  shown.Replace("\n", " ");
  EXPECT_EQ(shown, failure);
  wxClientDC dc(line);
  dc.SetFont(line->GetFont());
  const wxSize needed = dc.GetMultiLineTextExtent(line->GetLabel());
  EXPECT_GE(line->GetSize().GetWidth(), needed.GetWidth()) << "the line is cut";
  EXPECT_GE(line->GetSize().GetHeight(), needed.GetHeight()) << "the line is cut";
  EXPECT_LE(line->GetRect().GetRight(), dialog->GetClientSize().GetWidth());
  EXPECT_LE(line->GetRect().GetBottom(), dialog->GetClientSize().GetHeight());

  // A clean-up without a scheduler has nothing to say of a queue.
  click(dialog->FindWindow(pondrel::kIdCleanup));
  EXPECT_EQ(line->GetLabel(), "");
  dialog->Destroy();
}

// The dialog as a person meets it: under a window manager, the keys pressed on the keyboard.
class DialogUnderWindowManager : public vtwm::UnderWindowManager<Dialog> {
 protected:
  void SetUp() override {
    Dialog::SetUp();
    ASSERT_TRUE(s_windowManager->Running()) << "openbox did not start";
    ASSERT_TRUE(m_input.Available()) << "the display offers no XTest";
  }

  vtwm::RealInput m_input;
};

// Escape is Exit: the modal dialog ends, and with it the program.
TEST_F(DialogUnderWindowManager, EscapeEndsTheDialog) {
  pondrel::PondrelDlg dialog(std::make_unique<pondrel::PondrelController>());
  bool active = false;
  bool ended = false;
  dialog.CallAfter([&] {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!(active = gtk_window_is_active(GTK_WINDOW(dialog.GetHandle()))) && std::chrono::steady_clock::now() < end)
      settle();
    settle();
    m_input.Press(vtwm::Key::Escape);
    for (int round = 0; round < 100 && dialog.IsModal(); ++round) settle();
    ended = !dialog.IsModal();
    if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_TRUE(active) << "the dialog never had the keyboard";
  EXPECT_TRUE(ended) << "Escape left the dialog open";
}

// The installer program itself, run as a user runs it from the medium's folder, played with
// real keys under a window manager: what it shows, and the exit code it ends with.
class ProgramUnderWindowManager : public DialogUnderWindowManager {
 protected:
  ~ProgramUnderWindowManager() override {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  // Starts the program in the working folder; true once its window has the keyboard.
  bool start() {
    const std::string program = stallord_test::programFolder() + "/Pondrel";
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    if (::posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    return until([this] { return activeWindowPid() == pid_; }, 10000) && (pause(500), true);
  }
  // Escape is Exit: the program's exit code, -1 when it did not end.
  int exitWithEscape() {
    m_input.Press(vtwm::Key::Escape);
    int status = 0;
    const bool ended = until([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, 10000);
    if (!ended) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The status texts the program logged so far.
  std::size_t logged(const std::string& text) const {
    const std::string log = logText();
    std::size_t count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }
  static bool until(const std::function<bool()>& done, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      pause(50);
    }
    return true;
  }
  static void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
  // The process whose window the window manager made active.
  static pid_t activeWindowPid() {
    Display* const display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const auto property = [display](Window window, const char* name) -> long {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      long value = 0;
      if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, AnyPropertyType, &type,
                             &format, &count, &after, &data) == Success &&
          data != nullptr && count == 1 && format == 32)
        value = *reinterpret_cast<long*>(data);
      if (data != nullptr) XFree(data);
      return value;
    };
    // The active window may be gone by the time it is asked.
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    const long active = property(DefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
    const long pid = active == 0 ? -1 : property(static_cast<Window>(active), "_NET_WM_PID");
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    return static_cast<pid_t>(pid);
  }
  // The whole screen, the program's window where the window manager put it.
  static void captureScreen(const std::string& name) {
    GdkWindow* const root = gdk_get_default_root_window();
    GdkPixbuf* const shot =
        gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    if (shot == nullptr) return;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "captures";
    std::filesystem::create_directories(folder);
    gdk_pixbuf_save(shot, (folder / (name + ".png")).c_str(), "png", nullptr, nullptr);
    g_object_unref(shot);
  }
  // Retypes the name field, reached with Tab from Install, which opens with the focus.
  void typeName(const std::string& name) {
    m_input.Press(vtwm::Key::Tab);
    m_input.Press(vtwm::Key::Tab);
    m_input.Press(vtwm::Key::End);
    for (int i = 0; i < 40; ++i) m_input.Press(vtwm::Key::BackSpace);
    m_input.Type(name);
  }

  pid_t pid_ = -1;
};

// Exit alone ends with 0, as does Exit after an installation and after a re-installation, which
// says the printer was there already; Exit after a refused installation ends with 1, the
// refusal telling its rule before the long name, shortened.
TEST_F(ProgramUnderWindowManager, ItsExitCodeSaysHowTheLastActionWent) {
  const char* const installed = "ProgressCallback: Success: Printer installed!  code:0";
  ASSERT_TRUE(start()) << "the installer's window never took the keyboard";
  EXPECT_EQ(exitWithEscape(), 0) << "nothing done";

  for (const char* round : {"first", "again"}) {
    SCOPED_TRACE(round);
    const std::size_t before = logged(installed);
    ASSERT_TRUE(start());
    m_input.Press(vtwm::Key::Return);
    ASSERT_TRUE(until([&] { return logged(installed) > before; }, 30000)) << logText();
    pause(500);
    captureScreen(std::string("pondrel_program_installed_") + round);
    EXPECT_EQ(logged("was installed already: it was renewed and keeps its settings."),
              std::string(round) == "again" ? 1u : 0u);
    EXPECT_EQ(exitWithEscape(), 0);
  }
  EXPECT_EQ(plat::spooler::snapshot().printers.size(), 1u);

  ASSERT_TRUE(start());
  typeName(std::string(300, 'P'));
  m_input.Press(vtwm::Key::Return);
  ASSERT_TRUE(until([&] { return logged("ProgressCallback: Error: A printer's name holds no ';'") > 0; }, 30000))
      << logText();
  pause(500);
  captureScreen("pondrel_program_refused");
  EXPECT_NE(logText().find("the printer name \"" + std::string(39, 'P') + "\xE2\x80\xA6\" cannot be used code:1801"),
            std::string::npos);
  EXPECT_EQ(exitWithEscape(), 1) << "the last installation failed";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // listing needs no display
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return 1;
  const int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
