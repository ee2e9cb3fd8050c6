// The settings window end to end on the large seed: from the settings request (the print
// command's --settings) to the device selector drawn with its lists filled, against what no
// driver can save: the selector's listing alone (bench-listing ... once) and the toolkit
// drawing a bare dialog with the same rows (bench-bare-selector), each in a process of its
// own; and the helper's peak resident memory with the selector open. This program is the helper: it serves the
// helper's pipe itself, so that it sees the driver library's windows on its GUI thread.
//   bench-settings PRINTER SEED RUNS
// PRINTER is installed and configured for the large seed's server in the machine root
// VELTROPE_PLATFORM_ROOT names; the server runs at the port DRAVIX_PORT_OVERRIDE names.
#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ContextTable.h"
#include "GuiBench.h"
#include "Pairs.h"
#include "PipeServerThread.h"
#include "Stallord/PrinterUniqueId.h"
#include "platform/process.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kDeviceChoice = 1802, kWorkflowChoice = 1804, kMediaChoice = 1806, kCancel = 5101;

std::string BinFolder() { return fs::path(plat::selfPath()).parent_path().string(); }

// The process's peak resident size so far, in bytes.
double PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) * 1024;
  return 0;
}

unsigned ChoiceCount(wxWindow& dialog, int id) {
  auto* choice = dynamic_cast<wxChoice*>(dialog.FindWindow(id));
  return choice ? choice->GetCount() : 0;
}

// Watches the driver's GUI thread for the device selector: the end of its first draw is when
// the user sees it, filled (the selector fills its lists before it shows). Then it is
// cancelled, as the user would.
class SelectorWatch : public wxEventFilter {
 public:
  // Before the next request.
  void Arm() {
    m_drawn = false;
    m_dialog = nullptr;
  }
  bool Drawn() const { return m_drawn; }
  bench::Clock::time_point DrawnAt() const { return m_drawnAt; }
  unsigned Rows(int which) const { return m_rows[which]; }
  double PeakAtDraw() const { return m_peak; }

  int FilterEvent(wxEvent& event) override {
    if (m_dialog != nullptr || m_drawn) return Event_Skip;
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
    if (top && top->GetName() == "CDeviceSelectorDlg" && top->GetHandle()) {
      m_dialog = top;
      m_handler = g_signal_connect_after(G_OBJECT(top->GetHandle()), "draw", G_CALLBACK(&SelectorWatch::OnDraw), this);
    }
    return Event_Skip;
  }

 private:
  static void OnDraw(void* widget, void*, void* self) {
    auto* watch = static_cast<SelectorWatch*>(self);
    watch->m_drawnAt = bench::Clock::now();
    g_signal_handler_disconnect(G_OBJECT(widget), watch->m_handler);
    wxWindow& dialog = *watch->m_dialog;
    watch->m_rows[0] = ChoiceCount(dialog, kDeviceChoice);
    watch->m_rows[1] = ChoiceCount(dialog, kWorkflowChoice);
    watch->m_rows[2] = ChoiceCount(dialog, kMediaChoice);
    watch->m_peak = PeakResidentBytes();
    watch->m_drawn = true;
    dialog.CallAfter([&dialog] {
      wxWindow* cancel = dialog.FindWindow(kCancel);
      if (!cancel) return;
      wxCommandEvent click(wxEVT_BUTTON, kCancel);
      click.SetEventObject(cancel);
      cancel->GetEventHandler()->ProcessEvent(click);
    });
  }

  wxWindow* m_dialog = nullptr;
  unsigned long m_handler = 0;
  std::atomic<bool> m_drawn{false};
  bench::Clock::time_point m_drawnAt;
  unsigned m_rows[3] = {0, 0, 0};
  double m_peak = 0;
};

// Seconds from the request to the selector drawn; negative when it never showed.
double SettingsOnce(SelectorWatch& watch, const std::string& printer, const std::wstring& uniqueId) {
  watch.Arm();
  const std::string folder = BinFolder();
  const auto start = bench::Clock::now();
  auto request = plat::spawnProcess({folder + "/veltrope-print", "--timeout", "300", "--settings", printer}, nullptr,
                                    &folder);
  if (!request) return -1;
  for (const auto end = start + 300s; !watch.Drawn() && bench::Clock::now() < end;) std::this_thread::sleep_for(1ms);
  const bool drawn = watch.Drawn();
  if (!request->wait(300000)) return -1;
  // The helper ends its request before the next one starts.
  for (int i = 0; i < 600 && tolvane::Contexts().isDisplayingUI(uniqueId); ++i) std::this_thread::sleep_for(50ms);
  return drawn ? bench::SecondsSince(start, watch.DrawnAt()) : -1;
}

// The listing alone, in a process of its own, as it times itself.
double ListingOnce(const std::string& seed) {
  const std::string command = "'" + BinFolder() + "/bench-listing' '" + seed + "' once";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  double seconds = -1;
  if (std::fscanf(pipe, "%lf", &seconds) != 1) seconds = -1;
  return ::pclose(pipe) == 0 ? seconds : -1;
}

// A bare dialog with the selector's rows, from its program's start to its first draw.
double BareSelectorOnce(const unsigned rows[3]) {
  const std::string command = "'" + BinFolder() + "/bench-bare-selector' " + std::to_string(rows[0]) + " " +
                              std::to_string(rows[1]) + " " + std::to_string(rows[2]);
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  double seconds = -1;
  if (std::fscanf(pipe, "%lf", &seconds) != 1) seconds = -1;
  ::pclose(pipe);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench-settings PRINTER SEED RUNS\n");
    return 2;
  }
  const std::string printer = argv[1], seed = argv[2];
  const int runs = std::atoi(argv[3]);
  const std::wstring uniqueId = stallord::ReadUniqueID(plat::utf8ToWideLenient(printer));
  if (uniqueId.empty()) {
    std::fprintf(stderr, "bench-settings: \"%s\" is not installed\n", printer.c_str());
    return 1;
  }
  static SelectorWatch watch;
  wxEvtHandler::AddFilter(&watch);
  std::thread(tolvane::PipeServerMainThread).detach();

  double ours = 0, theirs = 0;
  unsigned rows[3] = {0, 0, 0};
  const bool done = bench::pairedMedians(
      runs,
      [&] {
        const double seconds = SettingsOnce(watch, printer, uniqueId);
        for (int i = 0; i < 3; ++i) rows[i] = watch.Rows(i);
        return rows[0] > 0 ? seconds : -1;
      },
      [&] {
        const double listing = ListingOnce(seed);
        const double drawing = BareSelectorOnce(rows);
        return listing < 0 || drawing < 0 ? -1 : listing + drawing;
      },
      ours, theirs);
  tolvane::StopPipeServer();
  if (!done) {
    std::fprintf(stderr, "bench-settings: a run failed\n");
    return 1;
  }
  std::printf("selector: %u devices, %u workflows, %u media presets\n", rows[0], rows[1], rows[2]);
  bench::report("Settings request to the selector drawn", "listing + bare dialog", ours, theirs, 1.3);
  // The memory pair needs the same figure on a second seed: scripts/bench.sh makes it.
  std::printf("helper peak with the selector open: %.1f MiB\n", watch.PeakAtDraw() / (1024.0 * 1024.0));
  return 0;
}
