/*
 * Restarts the CUPS queues of one printer that stopped because its set-up needed mending. The
 * backend ends such a stop message with kStartsAgain, and that ending is how these queues are told
 * from ones stopped for other reasons. One connection serves the whole run: stoppedQueues lists
 * the candidates, startQueuesStoppedForSetUp picks those whose device URI names the printer, and
 * resume starts each of them.
 */
#include "queue_start.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "device_uri.h"

namespace cupsbackend {
namespace {

// The scheduler answers at once or not at all.
constexpr int kConnectTimeoutMs = 5000;

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// Holds copies of the strings, because those in the response are freed with it when stoppedQueues
// returns.
struct StoppedQueue {
  std::string name;
  std::string device;
  std::string message;
};

// CUPS, as the spooler, tells names apart regardless of ASCII case.
bool sameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The size test must come first: with a shorter text the subtraction would wrap around and substr
// would throw.
bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

Http connect() {
  // The scheduler the command-line clients reach: they read CUPS_SERVER on every run.
  const char* wanted = std::getenv("CUPS_SERVER");
  // cupsServer() may still hold an earlier value in a process that keeps running. An unset or
  // empty variable leaves the current server as it is.
  if (wanted && *wanted && std::strcmp(cupsServer(), wanted) != 0) cupsSetServer(wanted);
  return Http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs,
                           nullptr));
}

std::vector<StoppedQueue> stoppedQueues(http_t* http) {
  static const char* const kWanted[] = {"printer-name", "device-uri", "printer-state", "printer-state-message"};
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kWanted)), nullptr, kWanted);
  // cupsDoRequest frees the request itself, so only the response needs an owner. Without a
  // response the list is empty.
  const Ipp response(cupsDoRequest(http, request, "/"));
  std::vector<StoppedQueue> queues;
  if (!response) return queues;
  StoppedQueue queue;
  bool stopped = false;
  // Ends one printer: it is added if it is stopped and has a name, then the fields are cleared so
  // that nothing carries over to the next.
  const auto keep = [&] {
    if (stopped && !queue.name.empty()) queues.push_back(queue);
    queue = {};
    stopped = false;
  };
  // The response lists the printers one after another, with an attribute outside the printer group
  // between them. Reaching that one ends the printer before it.
  for (ipp_attribute_t* a = ippFirstAttribute(response.get()); a; a = ippNextAttribute(response.get())) {
    if (ippGetGroupTag(a) != IPP_TAG_PRINTER) {
      keep();
      continue;
    }
    const char* name = ippGetName(a);
    if (!name) continue;
    if (std::strcmp(name, "printer-name") == 0) queue.name = ippGetString(a, 0, nullptr);
    else if (std::strcmp(name, "device-uri") == 0) queue.device = ippGetString(a, 0, nullptr);
    else if (std::strcmp(name, "printer-state-message") == 0) queue.message = ippGetString(a, 0, nullptr);
    else if (std::strcmp(name, "printer-state") == 0) stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
  }
  // No separator follows the last printer, so it is added here.
  keep();
  return queues;
}

bool resume(http_t* http, const std::string& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", queue.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_RESUME_PRINTER);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippDelete(cupsDoRequest(http, request, "/admin/"));
  // The response is deleted unread, as the status stays available from cupsLastError(). IPP's
  // success codes are 0 to 2, and OK_CONFLICTING is the highest of them.
  return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

}  // namespace

// Returns how many queues the scheduler agreed to resume; 0 also when it cannot be reached.
int startQueuesStoppedForSetUp(const std::string& printer) {
  const Http http = connect();
  if (!http) return 0;
  int started = 0;
  for (const StoppedQueue& queue : stoppedQueues(http.get())) {
    const auto served = printerOfUri(queue.device);
    // The message is compared at its end only, because the reason for the stop stands before the
    // note. Queues of other backends drop out earlier, as their URI names no printer of ours.
    if (!served || !sameName(*served, printer) || !endsWith(queue.message, kStartsAgain)) continue;
    if (resume(http.get(), queue.name)) ++started;
  }
  return started;
}

}  // namespace cupsbackend
