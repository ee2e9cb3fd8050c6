#pragma once
// The driver library's results and what each makes of a job on the print path: the status the
// helper gives it in the spooler, the text beside that status, and the exit code of the CUPS
// backend that ends with it. The driver, the helper and the print path read them here alone.
#include <cstdint>

#include "platform/spooler.h"

enum VeltropeResult : int {
  VR_SUCCESS = 0,             // job sent and taken by the server / settings request ended
  VR_LOGGED_IN = 100,         // the login succeeded (internal: continue the request)
  VR_LOGIN_CANCELLED = 101,   // the user cancelled the login dialog
  VR_FAILED = 102,            // no manager, the job not sent, or the device selection failed
  VR_NOT_CONFIGURED = 103,    // server, user or device not configured, or the device changed
  VR_ALREADY_LOGGED_IN = 104, // the server says the user is already logged in; nothing sent
  VR_SERVER_UNREACHABLE = 105, // the server cannot be reached, or a send or a question ended
                               // without its answer (a lost connection, no reply in time): the
                               // job waits, and the next try asks the server whether it holds it
  VR_CANCELLED = 106,          // the job's print was cancelled: not sent, or aborted on the server
  VR_LOGIN_REFUSED = 107,      // the server refused the printer's stored login; nothing sent
  VR_SETTINGS_NOT_CARRIED = 108, // the job has no place for the local settings (not PostScript); nothing sent
};

namespace printpath {

// CUPS's backend exit codes (backend(7)).
inline constexpr int kBackendOk = 0;
inline constexpr int kBackendFailed = 1;
inline constexpr int kBackendStop = 4;
inline constexpr int kBackendRetry = 6;

// Where the driver's reason for a job (the text it left on the job) goes in its status text.
enum class Reason {
  Ignored,      // the row's text stands alone
  AfterFailed,  // "Failed to send job. <reason>", the row's text without one
  Alone,        // the reason as it is, the row's text without one
};

struct JobEndingRow {
  int result;            // the driver's VeltropeResult
  std::uint32_t status;  // the job's status once the helper has done with it
  const char* text;
  Reason reason;
  int backendExit;  // how the CUPS backend ends with it
  bool waits;       // the job stays queued for the next try: the backend waits and tries again
};

inline constexpr std::uint32_t kFailedJob = plat::kJobStatusPaused | plat::kJobStatusError;
inline constexpr const char* kTextFailed = "Failed to send job";
inline constexpr const char* kTextWaiting = "Waiting for the RIP server: the job goes when it answers";

// One row per result the job road can end with; any other result ends as VR_FAILED's row.
inline constexpr JobEndingRow kJobEndings[] = {
    {VR_SUCCESS, plat::kJobStatusPrinted, "File sent successfully", Reason::Ignored, kBackendOk, false},
    {VR_CANCELLED, plat::kJobStatusDeleted, "Job cancelled", Reason::Ignored, kBackendOk, false},
    {VR_SERVER_UNREACHABLE, kFailedJob | plat::kJobStatusOffline, kTextWaiting, Reason::Alone, kBackendFailed, true},
    {VR_NOT_CONFIGURED, kFailedJob | plat::kJobStatusUserIntervention,
     "Job Failed. Configure the Printer through Change Settings on Printer Dialog", Reason::Ignored, kBackendStop,
     false},
    {VR_LOGIN_REFUSED, kFailedJob | plat::kJobStatusUserIntervention,
     "Failed to send job. The server refused the printer's stored login: log in again through Change Settings on "
     "Printer Dialog",
     Reason::AfterFailed, kBackendStop, false},
    {VR_SETTINGS_NOT_CARRIED, kFailedJob,
     "Job Failed. The printer's local settings cannot go with this job: it is not PostScript. Print it from an "
     "application, or through the printer's CUPS queue without the raw option, or clear \"Use local settings\"",
     Reason::Ignored, kBackendFailed, false},
    {VR_FAILED, kFailedJob, kTextFailed, Reason::AfterFailed, kBackendFailed, false},
};

constexpr const JobEndingRow& endingOfResult(int result) {
  for (const JobEndingRow& row : kJobEndings)
    if (row.result == result) return row;
  return endingOfResult(VR_FAILED);
}

// The row a job's status shows, as the backend reads it from the spooler: the first row whose
// status bits the job carries (a cancel's or a restart's marks beside them aside).
constexpr const JobEndingRow& endingOfStatus(std::uint32_t status) {
  for (const JobEndingRow& row : kJobEndings)
    if ((status & row.status) == row.status) return row;
  return endingOfResult(VR_FAILED);
}

}  // namespace printpath
