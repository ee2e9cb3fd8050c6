// The toolkit's own share of the selector's first appearance: a bare dialog with three choices
// holding as many rows as the selector's device, workflow and media lists, timed from the
// application's start to the end of its first draw, in a process of its own.
//   bench-bare-selector DEVICES WORKFLOWS MEDIA    prints the seconds
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdio>
#include <cstdlib>

#include "GuiBench.h"

namespace {

int gRows[3] = {0, 0, 0};

wxChoice* FilledChoice(wxWindow* parent, const char* kind, int rows) {
  wxArrayString texts;
  texts.reserve(rows);
  for (int i = 1; i <= rows; ++i) texts.push_back(wxString::Format("%s %d", kind, i));
  auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, texts);
  if (rows > 0) choice->SetSelection(0);
  return choice;
}

class BareSelectorApp : public wxApp {
 public:
  bool OnInit() override {
    const auto start = bench::Clock::now();
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "Select device");
    auto* column = new wxBoxSizer(wxVERTICAL);
    const char* kinds[] = {"Device", "Workflow", "Media preset"};
    for (int i = 0; i < 3; ++i) {
      column->Add(new wxStaticText(dialog, wxID_ANY, kinds[i]), 0, wxLEFT | wxRIGHT | wxTOP, 10);
      column->Add(FilledChoice(dialog, kinds[i], gRows[i]), 0, wxEXPAND | wxALL, 10);
    }
    dialog->SetSizerAndFit(column);
    dialog->Centre();
    dialog->Show();
    const bench::DrawWatch watch(dialog);
    // The application's loop has not started yet: this one runs until the first draw.
    wxEventLoop loop;
    const wxEventLoopActivator active(&loop);
    if (!watch.WaitForDrawAfter(0)) return false;
    std::printf("%.6f\n", bench::SecondsSince(start, watch.LastDrawEnd()));
    dialog->Destroy();
    return false;  // nothing more to run
  }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BareSelectorApp);

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench-bare-selector DEVICES WORKFLOWS MEDIA\n");
    return 2;
  }
  for (int i = 0; i < 3; ++i) gRows[i] = std::atoi(argv[i + 1]);
  // OnInit returning false ends the program; the figure is printed by then.
  wxEntry(argc, argv);
  return 0;
}
