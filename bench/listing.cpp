// The device selector's listing through the model against the same tickets' bytes read over
// loopback TCP in one stream. The listing is what a settings window waits for before it can
// show its lists: a session logged in to the server and the selector's reads in it. The
// reference streams the seed files of every ticket those reads look at: the devices, and the
// workflows and media presets, every one of which is read to find the device's own.
//   bench-listing SEED RUNS    the pair, RUNS paired runs
//   bench-listing SEED once    the seconds of one listing
// The server runs on 127.0.0.1 at the port DRAVIX_PORT_OVERRIDE names.
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LoopbackStream.h"
#include "Model/OrvanAppModel.h"
#include "Pairs.h"
#include "SeedGenerator.h"
#include "SelectorListing.h"

namespace {

// Seconds of one listing; the log-off afterwards is not counted. Negative when it failed.
double ListOnce(bench::SelectorListing* out = nullptr) {
  const auto start = std::chrono::steady_clock::now();
  if (!bench::LogIn(seed::kUser, seed::kPassword)) return -1;
  bench::SelectorListing listing;
  {
    COrvanAppModel model;
    listing = bench::ReadSelectorListing(model);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  bench::LogOff();
  if (out) *out = listing;
  return listing.devices.empty() ? -1 : seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench-listing SEED RUNS|once\n");
    return 2;
  }
  const wxInitializer wx;
  if (!wx.IsOk()) return 1;
  if (std::strcmp(argv[2], "once") == 0) {
    const double seconds = ListOnce();
    if (seconds < 0) return 1;
    std::printf("%.6f\n", seconds);
    return 0;
  }
  const int runs = std::atoi(argv[2]);
  bench::SelectorListing listing;
  if (ListOnce(&listing) < 0) return 1;  // the first one warms the program's own pages
  const std::string bytes = bench::TicketFileBytes(argv[1], {7, 2, 17});
  std::printf("listing: %zu devices, %zu workflows and %zu media presets of one device; reference %.1f MB\n",
              listing.devices.size(), listing.workflows.size(), listing.mediaPresets.size(), bytes.size() / 1e6);
  double ours = 0, theirs = 0;
  if (!bench::pairedMedians(runs, [] { return ListOnce(); }, [&] { return bench::StreamSeconds(bytes); }, ours, theirs))
    return 1;
  bench::report("Selector listing through the model", "loopback TCP stream", ours, theirs, 2.0);
  return 0;
}
