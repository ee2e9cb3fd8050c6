// The custom-GUI device tab built from a 5,000-entry description of check boxes, served by the
// in-process simulated server, against the same number of plain wxCheckBox in one
// wxFlexGridSizer: what the build adds over the toolkit's own cost. Goal: ratio <= 1.2.
//   bench-customgui <seed folder> [runs]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "../gatekin/tests/TestSupport.h"
#include "Adapter/TicketTypes.h"
#include "GuiBench.h"
#include "Login/LoginApp.h"
#include "Pairs.h"
#include "PrinterSpecial/DeviceSpecialCustomGui.h"

namespace {

constexpr int kEntries = 5000;
constexpr int kPreset = 11;
constexpr int kOptions = 11;

// Describes the check boxes as parallel arrays under one key prefix: element i of every array
// belongs to the same box. Box 7 has the ID box7, the label Option 7 and a ticket key that ends in
// Box7.
void Serve(dravix::SimServer& server) {
  const std::string gui = "Output/Prn/Info/CustomGui/";
  const auto numbers = [&](const std::string& key, int value) {
    dravix::KeyValue kv{gui + key, true, true, {}};
    for (int i = 0; i < kEntries; ++i) kv.elements.push_back(dravix::TicketValue::number(value));
    server.setKey(TT_PRINTEROPTIONS, kOptions, kv);
  };
  const auto texts = [&](const std::string& key, const std::string& prefix) {
    dravix::KeyValue kv{gui + key, true, true, {}};
    // An empty prefix gives empty texts without a number, which is how Default gets an empty value
    // for every box.
    for (int i = 0; i < kEntries; ++i)
      kv.elements.push_back(dravix::TicketValue::text(prefix.empty() ? std::string() : prefix + std::to_string(i)));
    server.setKey(TT_PRINTEROPTIONS, kOptions, kv);
  };
  numbers("GuiType", 2);
  numbers("NumOfSup", 0);
  texts("ID", "box");
  texts("Label", "Option ");
  texts("Default", "");
  texts("TicketKey", "Output/Prn/Specific/Bench/Box");
}

double Ours(wxFrame* frame) {
  auto* const panel = new wxPanel(frame);
  // The parent panel is made before the clock starts, here and in Plain(), so neither figure
  // includes it.
  const auto start = bench::Clock::now();
  auto* const tab = new CQorvikDeviceSpecialCustomGui(panel, 4);
  // A negative result makes pairedMedians() stop and report failure; the panel then stays with the
  // frame, which destroys its children.
  if (!tab->Load(TT_MEDIAPRESET, kPreset)) return -1;
  tab->InitializeDataMembers();
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(tab, 0, wxEXPAND);
  panel->SetSizer(sizer);
  panel->Layout();
  // Taken before the panel is destroyed, so tearing down thousands of controls is not part of the
  // figure.
  const double took = bench::SecondsSince(start);
  panel->Destroy();
  bench::Settle(std::chrono::milliseconds(50));
  return took;
}

double Plain(wxFrame* frame) {
  auto* const panel = new wxPanel(frame);
  const auto start = bench::Clock::now();
  // One column without gaps. The labels repeat those Serve() gives the device tab, so both sides
  // lay out the same texts.
  auto* const grid = new wxFlexGridSizer(1, 0, 0);
  for (int i = 0; i < kEntries; ++i)
    grid->Add(new wxCheckBox(panel, 1000 + i, "Option " + std::to_string(i)), 0, wxTOP | wxBOTTOM, 5);
  panel->SetSizer(grid);
  panel->Layout();
  const double took = bench::SecondsSince(start);
  panel->Destroy();
  bench::Settle(std::chrono::milliseconds(50));
  return took;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench-customgui <custom-GUI seed folder> [runs]\n");
    return 2;
  }
  // A count that is no number reads as 0 and is raised to 1, as a median needs at least one run.
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  gatekin::test::SimFixture sim;
  // The server loads a copy under the fixture's own root, so the folder given on the command line
  // is only read from.
  const std::string copy = sim.Root() + "/seed";
  std::filesystem::create_directories(copy);
  for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
    if (entry.path().extension() == ".xml") std::filesystem::copy_file(entry.path(), copy + "/" + entry.path().filename().string());
  std::string why;
  if (!sim.Server().loadSeed(copy, &why)) {
    std::fprintf(stderr, "seed: %s\n", why.c_str());
    return 1;
  }
  // Comes after the seed is loaded and before the login, so the session starts with the check-box
  // description already in place.
  Serve(sim.Server());
  // The toolkit sees the program name alone; the seed folder and the run count are not its
  // options.
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  // No application macro is used here, so the instance has to be set before wxEntryStart, and
  // CallOnInit is called by hand.
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(wxArgc, wxArgv)) return 1;
  wxTheApp->CallOnInit();
  CLoginApp* const login = CLoginApp::GetInstance();
  if (login->DoLogin(nullptr, gatekin::test::kUser, gatekin::test::kPassword, "127.0.0.1") != LOGIN_SUCCESS) return 1;
  int status = 0;
  {
    auto* const frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(600, 800));
    frame->Show();
    bench::Settle();
    double ours = 0, plain = 0;
    if (bench::pairedMedians(runs, [&] { return Ours(frame); }, [&] { return Plain(frame); }, ours, plain))
      bench::report("5,000 check-box entries built (device tab)", "5,000 plain wxCheckBox", ours, plain, 1.2);
    else
      status = 1;
    frame->Destroy();
    bench::Settle();
  }
  // The session ends while the toolkit is still up. The simulated server outlives both, since sim
  // is destroyed only when main returns.
  login->DoLogoff();
  login->Release();
  wxEntryCleanup();
  return status;
}
