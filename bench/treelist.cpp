// The media list of the tree-list family with 10,000 rows against wxDataViewListCtrl given the
// same rows, in the same frame on the same X server: made, filled and drawn once (one screen),
// then scrolled by one page and drawn again.
//   bench-treelist RUNS
#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GuiBench.h"
#include "Pairs.h"
#include "SeedGenerator.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/MediaPresetLists.h"

namespace {

// Both lists are made at this frame's client size, so each has the same area to draw.
const wxSize kFrameSize(420, 720);

// The two lists as the pair drives them: made and filled, then scrolled by a page.
class List {
 public:
  // The window that Make creates belongs to its parent, not to the List object, so no destructor
  // here deletes it. ScrollPage uses the pointer Make stored and must come after it, while the
  // window still exists.
  virtual ~List() = default;
  virtual wxWindow* Make(wxWindow* parent, const std::vector<wxString>& rows) = 0;
  virtual void ScrollPage() = 0;
};

class MediaList : public List {
 public:
  wxWindow* Make(wxWindow* parent, const std::vector<wxString>& rows) override {
    m_list = new ADVCTRLSNEW::CMediaCtrl();
    m_list->Create(parent, wxID_ANY, wxDefaultPosition, parent->GetClientSize(),
                   wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT | wxTR_NO_LINES, wxDefaultValidator, "CTreelistctrl");
    m_list->AddColumn(treelist::ColumnInfo("Name", parent->GetClientSize().x, wxALIGN_CENTER_VERTICAL));
    // The root is created only to hold the rows; wxTR_HIDE_ROOT keeps it off the screen, so the
    // list shows the same rows as its counterpart.
    const wxTreeItemId root = m_list->AddRoot("Root");
    for (const wxString& row : rows) m_list->AppendItem(root, row);
    return m_list;
  }
  // Scroll and GetViewStart count in scroll units, not pixels, so the visible height is divided by
  // the unit: 700 pixels at 20 a unit make a page of 35, and a view starting at 0 moves to 35. A
  // unit of zero would divide by zero, so the page is then one. The -1 leaves the horizontal
  // position alone.
  void ScrollPage() override {
    treelist::MainWindow* rows = m_list->GetMainWindow();
    int unitY = 0, viewY = 0;
    rows->GetScrollPixelsPerUnit(nullptr, &unitY);
    rows->GetViewStart(nullptr, &viewY);
    const int page = unitY > 0 ? rows->GetClientSize().y / unitY : 1;
    rows->Scroll(-1, viewY + page);
  }

 private:
  ADVCTRLSNEW::CMediaCtrl* m_list = nullptr;
};

class DataViewList : public List {
 public:
  wxWindow* Make(wxWindow* parent, const std::vector<wxString>& rows) override {
    m_list = new wxDataViewListCtrl(parent, wxID_ANY, wxDefaultPosition, parent->GetClientSize(),
                                    wxDV_SINGLE | wxDV_NO_HEADER);
    m_list->AppendTextColumn("Name", wxDATAVIEW_CELL_INERT, parent->GetClientSize().x);
    // One value for the one text column; the vector is reused, with only its content changing from
    // row to row.
    wxVector<wxVariant> values(1);
    for (const wxString& row : rows) {
      values[0] = row;
      m_list->AppendItem(values);
    }
    return m_list;
  }
  // The scrolling goes through the GTK tree view's own vertical adjustment, whose page size is the
  // visible part of its range. GTK limits the new value to the end of the range.
  void ScrollPage() override {
    GtkScrollable* view = GTK_SCROLLABLE(m_list->GtkGetTreeView());
    GtkAdjustment* adjustment = gtk_scrollable_get_vadjustment(view);
    gtk_adjustment_set_value(adjustment,
                             gtk_adjustment_get_value(adjustment) + gtk_adjustment_get_page_size(adjustment));
  }

 private:
  wxDataViewListCtrl* m_list = nullptr;
};

// A step keeps -1 when the wait for its draw fails, which Measure takes as a failed run.
struct Timing {
  double fill = -1;
  double scroll = -1;
};

// One run of a list: both steps timed to the end of the draw that shows them.
Timing Run(wxFrame& frame, List& list, const std::vector<wxString>& rows) {
  Timing timing;
  bench::Settle();
  const bench::DrawWatch watch(&frame);
  // The count is read before the clock starts and the list is made, so that an earlier draw can't
  // pass for the one that shows the list.
  const int before = watch.Draws();
  const auto start = bench::Clock::now();
  wxWindow* window = list.Make(&frame, rows);
  frame.GetSizer()->Add(window, 1, wxEXPAND);
  frame.Layout();
  if (watch.WaitForDrawAfter(before)) timing.fill = bench::SecondsSince(start, watch.LastDrawEnd());
  bench::Settle();
  // A fresh count after the fill has settled keeps its late draws out of the scroll's time.
  const int settled = watch.Draws();
  const auto scrolled = bench::Clock::now();
  list.ScrollPage();
  if (watch.WaitForDrawAfter(settled)) timing.scroll = bench::SecondsSince(scrolled, watch.LastDrawEnd());
  // Detach only takes the window out of the sizer, and Destroy then deletes it. The next list gets
  // the whole frame, but this List object is left with a stale pointer and must not scroll again.
  frame.GetSizer()->Detach(window);
  window->Destroy();
  bench::Settle();
  return timing;
}

class BenchApp : public wxApp {
 public:
  bool OnInit() override {
    if (argc != 2) {
      std::fprintf(stderr, "usage: bench-treelist RUNS\n");
      return false;
    }
    m_runs = std::atoi(argv[1].utf8_str());
    m_frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, kFrameSize);
    m_frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_frame->Show();
    // The measuring is put off until the event loop runs, after OnInit has returned.
    CallAfter([this] { Measure(); });
    return true;
  }
  // The loop's own return value is dropped; the exit code is m_result, which Measure sets to 1
  // when a list did not draw.
  int OnRun() override {
    wxApp::OnRun();
    return m_result;
  }

 private:
  void Measure() {
    std::vector<wxString> rows;
    for (const std::string& name : seed::MediaPresetNames(seed::Counts{})) rows.push_back(wxString::FromUTF8(name));
    std::vector<double> fills[2], scrolls[2];
    for (int i = 0; i < m_runs; ++i) {
      MediaList ours;
      DataViewList theirs;
      // Index 0 is the media list and 1 the reference, here and in fills and scrolls. The two take
      // turns within each run, so a slow spell of the machine is likelier to touch both.
      List* lists[2] = {&ours, &theirs};
      for (int side = 0; side < 2; ++side) {
        const Timing t = Run(*m_frame, *lists[side], rows);
        if (t.fill < 0 || t.scroll < 0) {
          std::fprintf(stderr, "bench-treelist: a list did not draw\n");
          m_result = 1;
          m_frame->Destroy();
          return;
        }
        fills[side].push_back(t.fill);
        scrolls[side].push_back(t.scroll);
      }
    }
    const std::string rowsText = std::to_string(rows.size()) + "-row list";
    bench::report(rowsText + " made, filled, drawn", "wxDataViewListCtrl", bench::median(fills[0]),
                  bench::median(fills[1]), 1.5);
    bench::report(rowsText + " scrolled a page", "wxDataViewListCtrl", bench::median(scrolls[0]),
                  bench::median(scrolls[1]), 1.5);
    // Destroying the only frame ends the event loop, and with it OnRun; the failure path above
    // does the same.
    m_frame->Destroy();
  }

  int m_runs = 3;
  int m_result = 0;
  wxFrame* m_frame = nullptr;
};

}  // namespace

// Registers BenchApp without generating a main, since the one below calls wxEntry itself, which
// creates the application object and runs OnInit and OnRun.
wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
