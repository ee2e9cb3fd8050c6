// A print through a CUPS queue as `lp` makes it, waited for until the scheduler has it completed.
//   bench-cups-job QUEUE FILE    (the scheduler CUPS_SERVER names)
// Ends 0 once the job is completed, 1 when it ends otherwise or cannot be submitted.
#include <cups/cups.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// The job's state, asked of the scheduler; 0 when it gives none.
int jobState(int id) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", id);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
  const int value = state ? ippGetInteger(state, 0) : 0;
  ippDelete(response);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench-cups-job QUEUE FILE\n");
    return 2;
  }
  const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, argv[1], argv[2], argv[2], 0, nullptr);
  if (id <= 0) {
    std::fprintf(stderr, "bench-cups-job: %s\n", cupsLastErrorString());
    return 1;
  }
  // A short period: the figure is the print's, not the poll's.
  for (;;) {
    const int state = jobState(id);
    if (state == IPP_JSTATE_COMPLETED) return 0;
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED || state == 0) {
      std::fprintf(stderr, "bench-cups-job: job %d ended in state %d\n", id, state);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
