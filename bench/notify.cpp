// 10,000 key changes pushed by the server while a window shows the media list of every preset:
// the changes applied to the rows and drawn, against the same changes received by the same
// client with no window. A timer in the window's event loop tells how long the loop went
// without answering; the shares of the window's time say which step costs: applying the
// changes to the rows, the rest of handling them (the view events each sets off), drawing, and
// what is left (the loop waiting for the changes to arrive, its timers and the toolkit).
//   bench-notify CONTROL_PORT RUNS
// The server holds the large seed and runs on 127.0.0.1 at the port DRAVIX_PORT_OVERRIDE names.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/timer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ControlLine.h"
#include "Event/ServerNotification.h"
#include "Event/Subscriber.h"
#include "GuiBench.h"
#include "Login/LoginApp.h"
#include "Model/OrvanAppModel.h"
#include "Pairs.h"
#include "SeedGenerator.h"
#include "SelectorListing.h"
#include "TreeListView/MediaPresetLists.h"

namespace {

constexpr int kMediaPreset = 17;
constexpr const char* kNameKey = "MediaPreset/Name";
constexpr int kTimerMs = 10;

// The longest the event loop went without answering its timer, beyond the timer's period.
class LoopProbe : public wxTimer {
 public:
  void Begin() {
    m_last = bench::Clock::now();
    m_worst = 0;
    Start(kTimerMs);
  }
  double WorstSeconds() const { return m_worst; }
  void Notify() override {
    const auto now = bench::Clock::now();
    m_worst = std::max(m_worst, bench::SecondsSince(m_last, now) - kTimerMs / 1000.0);
    m_last = now;
  }

 private:
  bench::Clock::time_point m_last;
  double m_worst = 0;
};

// The rows of every media preset, renamed as the server's changes arrive.
class PresetRows : public CSubscriber {
 public:
  PresetRows(ADVCTRLSNEW::CMediaCtrl* list, const std::vector<int>& ids, const std::vector<wxString>& names)
      : m_list(list) {
    const wxTreeItemId root = list->AddRoot("Root");
    for (size_t i = 0; i < ids.size(); ++i) m_rows[ids[i]] = list->AppendItem(root, names[i]);
    const char* const keys[] = {kNameKey, nullptr};
    SubscribeToKeys(keys);
  }
  ~PresetRows() override {
    const char* const keys[] = {kNameKey, nullptr};
    UnsubscribeFromKeys(keys);
  }
  void Expect(std::map<int, wxString> names) {
    m_expected = std::move(names);
    m_applied = 0;
  }
  size_t Applied() const { return m_applied; }
  bench::Clock::time_point LastAppliedAt() const { return m_lastApplied; }
  bench::Clock::duration ApplyTime() const { return m_applying; }
  // The first rows that missed their change: what they show, what they should, and what the
  // session's mirror of the server holds, which tells where a change stopped.
  void PrintMissed() {
    int n = 0;
    ClientContainer* c = CLoginApp::GetInstance()->GetContainer();
    for (const auto& [id, item] : m_rows) {
      const std::string shown = m_list->GetItemText(item, 0).utf8_string();
      const std::string wanted = m_expected[id].utf8_string();
      if (shown == wanted || n++ >= 10) continue;
      const char* held = nullptr;
      c->GetParameter(c->handle, kMediaPreset, id, kNameKey, STICKET_TYPE_STRING, &held, -1);
      std::fprintf(stderr, "preset %d shows '%s', not '%s'; the mirror holds '%s'\n", id, shown.c_str(),
                   wanted.c_str(), held ? held : "-");
    }
  }

  void OnUpdateEvt(const UpdateViewEvent* event) override {
    if (event->GetTicketType() != kMediaPreset || !IsNotificationForKey(event, kNameKey)) return;
    const auto row = m_rows.find(event->GetTicketId());
    if (row == m_rows.end()) return;
    const auto start = bench::Clock::now();
    m_list->SetItemText(row->second, 0, event->GetTextValue());
    m_applying += bench::Clock::now() - start;
    const auto expected = m_expected.find(event->GetTicketId());
    if (expected != m_expected.end() && expected->second == event->GetTextValue()) {
      ++m_applied;
      m_lastApplied = bench::Clock::now();
    }
  }
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  ADVCTRLSNEW::CMediaCtrl* m_list;
  std::map<int, wxTreeItemId> m_rows;
  std::map<int, wxString> m_expected;
  size_t m_applied = 0;
  bench::Clock::time_point m_lastApplied;
  bench::Clock::duration m_applying{};
};

// Where a run's time went, in seconds.
struct Shares {
  double total = 0;
  double applying = 0;
  double handling = 0;  // applying included
  double drawing = 0;
  Shares& operator+=(const Shares& other) {
    total += other.total;
    applying += other.applying;
    handling += other.handling;
    drawing += other.drawing;
    return *this;
  }
  void Print() const {
    const auto share = [this](double part) { return total > 0 ? 100 * part / total : 0; };
    std::printf("%-44s applying %4.1f%%, their view events %4.1f%%, drawing %4.1f%%, waiting and the rest %4.1f%%\n",
                "  the window's time", share(applying), share(handling - applying), share(drawing),
                share(total - handling - drawing));
  }
};

// The reference: the library's own subscriber, counting what arrives on its thread.
class RawCounter {
 public:
  bool Subscribe() {
    ClientContainer* c = CLoginApp::GetInstance()->GetContainer();
    DRAVIX_SUBSCRIBER_DESCRIPTOR d{};
    d.size = DRAVIX_SUBSCRIBER_DESCRIPTOR_SIZE;
    d.version = 2;
    d.context = this;
    d.OnSubscribedValues = [](void* self, int type, int, STICKET_MULTIPAR* entries) {
      for (STICKET_MULTIPAR* e = entries; e && e->key; ++e)
        if (type == kMediaPreset) ++static_cast<RawCounter*>(self)->m_received;
      return true;
    };
    const DRAVIX_SUBSCRIBER_NAME name{"NEVERUSED", 0};
    int id = -1;
    const char* const keys[] = {kNameKey, nullptr};
    return c->RegisterKeySubscriber(c->handle, &id, &d, 0, &name) && id >= 0 &&
           c->SetKeySubscription(c->handle, kMediaPreset, DRAVIX_ID_ALL, id, 1, keys);
  }
  size_t Received() const { return m_received; }

 private:
  std::atomic<size_t> m_received{0};
};

// The renaming of every preset, the last ones first, so that the rows at the top of the list
// are the last to change and stay in sight.
std::vector<std::string> Renames(const std::vector<int>& ids, const std::vector<wxString>& names, int run,
                                 std::map<int, wxString>& expected) {
  std::vector<std::string> lines;
  for (size_t i = ids.size(); i-- > 0;) {
    const wxString name = names[i] + wxString::Format(" (run %d)", run);
    expected[ids[i]] = name;
    lines.push_back("set 17 " + std::to_string(ids[i]) + " " + kNameKey + " string " + name.utf8_string());
  }
  return lines;
}

class BenchApp : public wxApp {
 public:
  bool OnInit() override {
    if (argc != 3) {
      std::fprintf(stderr, "usage: bench-notify CONTROL_PORT RUNS\n");
      return false;
    }
    m_control = std::atoi(argv[1].utf8_str());
    m_runs = std::atoi(argv[2].utf8_str());
    // The application runs without a window between runs.
    SetExitOnFrameDelete(false);
    CallAfter([this] {
      m_result = Measure() ? 0 : 1;
      ExitMainLoop();
    });
    return true;
  }
  int OnRun() override {
    wxApp::OnRun();
    return m_result;
  }

 private:
  bool ReadPresets() {
    if (!bench::LogIn(seed::kUser, seed::kPassword)) return false;
    {
      COrvanAppModel model;
      model.GetTicketIDs(kMediaPreset, m_ids);
      for (const int id : m_ids) m_names.push_back(model.GetMediaPresetName(id));
    }
    bench::LogOff();
    return !m_ids.empty();
  }

  // Seconds to the draw that shows the last change; negative when something failed.
  double Ours(int run, double& worstPause, Shares& shares) {
    if (!bench::LogIn(seed::kUser, seed::kPassword)) return -1;
    CLoginApp::GetInstance()->SubscribeNotifications();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(420, 720));
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* list = new ADVCTRLSNEW::CMediaCtrl();
    list->Create(frame, wxID_ANY, wxDefaultPosition, frame->GetClientSize(),
                 wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT | wxTR_NO_LINES, wxDefaultValidator, "CTreelistctrl");
    list->AddColumn(treelist::ColumnInfo("Name", frame->GetClientSize().x, wxALIGN_CENTER_VERTICAL));
    frame->GetSizer()->Add(list, 1, wxEXPAND);
    double seconds = -1;
    {
      PresetRows rows(list, m_ids, m_names);
      frame->Show();
      bench::Settle();
      std::map<int, wxString> expected;
      std::vector<std::string> lines = Renames(m_ids, m_names, run, expected);
      rows.Expect(std::move(expected));
      const bench::DrawWatch watch(frame);
      LoopProbe probe;
      bench::ControlLine control(m_control);
      probe.Begin();
      GetServerNotificationHandler()->ResetTimes();
      const auto start = bench::Clock::now();
      control.SendInBackground(std::move(lines));
      const bool applied = bench::RunUntil([&] { return rows.Applied() == m_ids.size(); }, std::chrono::minutes(3));
      // The draw that shows the last change may have ended before the loop above returned.
      if (applied && bench::RunUntil([&] { return watch.LastDrawEnd() > rows.LastAppliedAt(); }, std::chrono::seconds(5))) {
        seconds = bench::SecondsSince(start, watch.LastDrawEnd());
        const auto secondsOf = [](bench::Clock::duration d) { return std::chrono::duration<double>(d).count(); };
        shares.total = seconds;
        shares.applying = secondsOf(rows.ApplyTime());
        shares.handling = secondsOf(GetServerNotificationHandler()->Times().handling);
        shares.drawing = secondsOf(watch.DrawTime());
      } else if (applied)
        std::fprintf(stderr, "bench-notify: no draw after the last change\n");
      probe.Stop();
      worstPause = probe.WorstSeconds();
      if (!control.Finish()) {
        std::fprintf(stderr, "bench-notify: the control line failed\n");
        seconds = -1;
      }
      if (!applied) {
        std::fprintf(stderr, "bench-notify: %zu of %zu changes applied\n", rows.Applied(), m_ids.size());
        rows.PrintMissed();
      }
      frame->Destroy();
      bench::Settle();
    }
    bench::LogOff();
    return seconds;
  }

  double Theirs(int run) {
    if (!bench::LogIn(seed::kUser, seed::kPassword)) return -1;
    double seconds = -1;
    {
      RawCounter counter;
      std::map<int, wxString> expected;
      bench::ControlLine control(m_control);
      if (counter.Subscribe()) {
        const auto start = bench::Clock::now();
        control.SendInBackground(Renames(m_ids, m_names, run, expected));
        if (bench::RunUntil([&] { return counter.Received() >= m_ids.size(); }, std::chrono::minutes(3)))
          seconds = bench::SecondsSince(start);
        else
          std::fprintf(stderr, "bench-notify: %zu of %zu changes received\n", counter.Received(), m_ids.size());
        if (!control.Finish()) {
          std::fprintf(stderr, "bench-notify: the control line failed\n");
          seconds = -1;
        }
      } else {
        std::fprintf(stderr, "bench-notify: no subscription\n");
      }
    }
    bench::LogOff();
    return seconds;
  }

  bool Measure() {
    if (!ReadPresets()) return false;
    std::vector<double> pauses;
    Shares shares;
    int run = 0;
    double ours = 0, theirs = 0;
    const bool done = bench::pairedMedians(
        m_runs,
        [&] {
          double pause = 0;
          Shares one;
          const double seconds = Ours(++run, pause, one);
          pauses.push_back(pause);
          shares += one;
          return seconds;
        },
        [&] { return Theirs(++run); }, ours, theirs);
    if (!done) {
      std::fprintf(stderr, "bench-notify: a run failed\n");
      return false;
    }
    const std::string what = std::to_string(m_ids.size()) + " pushed changes applied, drawn";
    bench::report(what, "received, no window", ours, theirs, 1.5);
    const double worst = *std::max_element(pauses.begin(), pauses.end());
    std::printf("%-44s worst %6.1f ms without answering its timer (goal <= 50 ms: %s)\n",
                "  the window's event loop meanwhile", worst * 1000, worst <= 0.05 ? "met" : "missed");
    shares.Print();
    return true;
  }

  int m_control = 0;
  int m_runs = 3;
  int m_result = 1;
  std::vector<int> m_ids;
  std::vector<wxString> m_names;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
