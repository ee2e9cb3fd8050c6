/*
 * Talks IPP to the CUPS scheduler over one HTTP connection, which a CupsScheduler owns from
 * Connect until its destructor closes it. The job and queue operations build a request with
 * NewRequest, add one further attribute where the operation needs it, and leave it to Send to
 * judge the outcome by libcups' last status. Queues and Jobs copy the answers into plain structs
 * before they free what libcups allocated. LastError reads that same status, so it has to be asked
 * before another request replaces it.
 */
#include "CupsScheduler.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace stallord {
namespace {

// The scheduler answers at once or not at all; a connection that does not open in this long
// counts as no scheduler.
constexpr int kConnectTimeoutMs = 10000;

std::string PrinterUri(const std::string& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", queue.c_str());
  return uri;
}

std::string JobUri(int id) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", id);
  return uri;
}

// A request on the job or queue the URI names, from the calling user; the groups that follow
// the operation's come after it.
ipp_t* NewRequest(ipp_op_t operation, const char* target, const std::string& uri) {
  ipp_t* request = ippNewRequest(operation);
  // IPP wants the target URI right after the charset and language, which ippNewRequest has already
  // put in, so this comes before the user's name.
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, target, nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

// Sends the request and drops the answer; whether the scheduler did what it asked.
bool Send(http_t* http, ipp_t* request, const char* resource) {
  // cupsDoRequest frees the request itself, so the answer alone is left to delete; ippDelete takes
  // a null one.
  ippDelete(cupsDoRequest(http, request, resource));
  // The successful statuses tested for end with OK_CONFLICTING, so a request carried out with some
  // attributes ignored still counts as done.
  return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

bool JobOperation(http_t* http, ipp_op_t operation, int id, const std::string* destination = nullptr) {
  ipp_t* request = NewRequest(operation, "job-uri", JobUri(id));
  // Only a move has a destination. It belongs to the job group, which has to follow the operation
  // group that NewRequest filled.
  if (destination)
    ippAddString(request, IPP_TAG_JOB, IPP_TAG_URI, "job-printer-uri", nullptr, PrinterUri(*destination).c_str());
  return Send(http, request, "/jobs/");
}

bool QueueOperation(http_t* http, ipp_op_t operation, const std::string& queue, const std::string* message = nullptr) {
  ipp_t* request = NewRequest(operation, "printer-uri", PrinterUri(queue));
  if (message)
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_TEXT, "printer-state-message", nullptr, message->c_str());
  return Send(http, request, "/admin/");
}

// Pending jobs fall to the default, and so would ended ones, but Jobs asks for active jobs only.
CupsScheduler::JobState StateOf(ipp_jstate_t state) {
  switch (state) {
    case IPP_JSTATE_HELD: return CupsScheduler::JobState::Held;
    case IPP_JSTATE_PROCESSING: return CupsScheduler::JobState::BeingSent;
    case IPP_JSTATE_STOPPED: return CupsScheduler::JobState::Stopped;
    default: return CupsScheduler::JobState::Waiting;
  }
}

}  // namespace

std::optional<CupsScheduler> CupsScheduler::Connect() {
  // The scheduler the command-line clients reach: they read CUPS_SERVER on every run.
  const char* wanted = std::getenv("CUPS_SERVER");
  // libcups remembers the server name it worked out first, so a variable changed since then has to
  // be handed over. An unset or empty one leaves the name as it is.
  if (wanted && *wanted && std::strcmp(cupsServer(), wanted) != 0) cupsSetServer(wanted);
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs,
                              nullptr);
  if (!http) return std::nullopt;
  CupsScheduler scheduler(http);
  // An open connection only shows that something listens; a listing shows that a scheduler
  // answers. On failure the local object's destructor closes the connection.
  if (!scheduler.Queues()) return std::nullopt;
  return scheduler;
}

CupsScheduler::~CupsScheduler() {
  if (http_) httpClose(http_);
}

// The source gives up its pointer, so the connection is closed once, by the object moved to.
CupsScheduler::CupsScheduler(CupsScheduler&& other) noexcept : http_(other.http_) { other.http_ = nullptr; }

std::optional<std::vector<CupsScheduler::Queue>> CupsScheduler::Queues() {
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  static const char* const kAttributes[] = {"printer-name", "device-uri"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kAttributes);
  ipp_t* response = cupsDoRequest(http_, request, "/");
  // A scheduler without queues answers "not found".
  const ipp_status_t status = cupsLastError();
  if (!response || (status > IPP_STATUS_OK_CONFLICTING && status != IPP_STATUS_ERROR_NOT_FOUND)) {
    ippDelete(response);
    return std::nullopt;
  }
  std::vector<Queue> queues;
  Queue queue;
  // The answer is one flat run of attributes, with a nameless separator between printers. Each
  // separator, and each attribute of another group, ends the queue gathered so far; without a name
  // nothing is added, so repeated separators do no harm.
  const auto flush = [&] {
    if (!queue.name.empty()) queues.push_back(queue);
    queue = Queue();
  };
  for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute; attribute = ippNextAttribute(response)) {
    const char* name = ippGetName(attribute);
    if (ippGetGroupTag(attribute) != IPP_TAG_PRINTER || name == nullptr) {
      flush();
      continue;
    }
    const char* value = ippGetString(attribute, 0, nullptr);
    if (std::strcmp(name, "printer-name") == 0 && value) queue.name = value;
    if (std::strcmp(name, "device-uri") == 0 && value) queue.device = value;
  }
  // No separator follows the last printer, so it is added here.
  flush();
  ippDelete(response);
  return queues;
}

std::optional<std::vector<CupsScheduler::Job>> CupsScheduler::Jobs(const std::string& queue) {
  cups_job_t* found = nullptr;
  // The 0 asks for the jobs of all users, not just the caller's. No jobs gives an empty list, a
  // negative count no list at all.
  const int count = cupsGetJobs2(http_, &found, queue.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
  if (count < 0) return std::nullopt;
  std::vector<Job> jobs;
  for (int i = 0; i < count; ++i) jobs.push_back({found[i].id, StateOf(found[i].state)});
  cupsFreeJobs(count, found);
  // The scheduler numbers jobs upwards, so the lowest id is the oldest job.
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
  return jobs;
}

bool CupsScheduler::HoldJob(int id) { return JobOperation(http_, IPP_OP_HOLD_JOB, id); }

bool CupsScheduler::ReleaseJob(int id) { return JobOperation(http_, IPP_OP_RELEASE_JOB, id); }

bool CupsScheduler::MoveJob(int id, const std::string& queue) {
  return JobOperation(http_, IPP_OP_CUPS_MOVE_JOB, id, &queue);
}

bool CupsScheduler::AcceptJobs(const std::string& queue) {
  return QueueOperation(http_, IPP_OP_CUPS_ACCEPT_JOBS, queue);
}

bool CupsScheduler::RejectJobs(const std::string& queue, const std::string& reason) {
  return QueueOperation(http_, IPP_OP_CUPS_REJECT_JOBS, queue, &reason);
}

std::string CupsScheduler::LastError() const {
  const char* text = cupsLastErrorString();
  return text ? text : ippErrorString(cupsLastError());
}

}  // namespace stallord
