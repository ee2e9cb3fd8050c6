// The driver's results as the print path ends a job with them: the status the helper gives the
// job, and what the CUPS backend reads back from that status.
#include "print_path/driver_result.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using printpath::endingOfResult;
using printpath::endingOfStatus;

struct Expected {
  int result;
  int backendExit;
  bool waits;
};

// Only what an administrator must mend stops the queue; only a server that cannot answer keeps
// the job waiting; a cancelled job ends well for CUPS, as a sent one does.
constexpr Expected kExpected[] = {
    {VR_SUCCESS, printpath::kBackendOk, false},
    {VR_CANCELLED, printpath::kBackendOk, false},
    {VR_SERVER_UNREACHABLE, printpath::kBackendFailed, true},
    {VR_NOT_CONFIGURED, printpath::kBackendStop, false},
    {VR_LOGIN_REFUSED, printpath::kBackendStop, false},
    {VR_SETTINGS_NOT_CARRIED, printpath::kBackendFailed, false},
    {VR_FAILED, printpath::kBackendFailed, false},
    {VR_LOGIN_CANCELLED, printpath::kBackendFailed, false},
    {VR_ALREADY_LOGGED_IN, printpath::kBackendFailed, false},
    {7, printpath::kBackendFailed, false},
};

TEST(DriverResult, EachResultEndsTheJobAsItsRowSaysAndTheBackendReadsTheSameEndingFromTheStatus) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.result);
    const printpath::JobEndingRow& row = endingOfResult(e.result);
    EXPECT_EQ(row.backendExit, e.backendExit);
    EXPECT_EQ(row.waits, e.waits);
    // What the backend finds on the job: the row's status, with a cancel's or a restart's mark.
    for (const std::uint32_t mark : {0u, plat::kJobStatusDeleting, plat::kJobStatusRestart}) {
      const printpath::JobEndingRow& read = endingOfStatus(row.status | mark);
      EXPECT_EQ(read.backendExit, e.backendExit) << "mark " << mark;
      EXPECT_EQ(read.waits, e.waits) << "mark " << mark;
    }
  }
}

TEST(DriverResult, ASentJobLeavesTheQueueAndOnlyAWaitingJobIsMarkedOffline) {
  EXPECT_EQ(endingOfResult(VR_SUCCESS).status, plat::kJobStatusPrinted);
  EXPECT_EQ(endingOfResult(VR_CANCELLED).status, plat::kJobStatusDeleted);
  for (const printpath::JobEndingRow& row : printpath::kJobEndings) {
    SCOPED_TRACE(row.result);
    EXPECT_EQ((row.status & plat::kJobStatusOffline) != 0, row.waits);
    EXPECT_EQ((row.status & plat::kJobStatusUserIntervention) != 0, row.backendExit == printpath::kBackendStop);
  }
  // A status that carries no row's bits is a failed job.
  EXPECT_EQ(endingOfStatus(0).result, VR_FAILED);
  EXPECT_EQ(endingOfStatus(plat::kJobStatusError).result, VR_FAILED);
}

// A wait is no failure: its words say that the job goes, never that it was refused.
TEST(DriverResult, TheWaitingTextSaysTheJobGoes) {
  const std::string text = endingOfResult(VR_SERVER_UNREACHABLE).text;
  EXPECT_EQ(text.rfind("Waiting for the RIP server", 0), 0u) << text;
  EXPECT_NE(text.find("the job goes when it answers"), std::string::npos) << text;
  EXPECT_EQ(text.find("refused"), std::string::npos) << text;
  EXPECT_EQ(text.find("Failed"), std::string::npos) << text;
  EXPECT_EQ(endingOfResult(VR_SERVER_UNREACHABLE).reason, printpath::Reason::Alone);
}

}  // namespace
