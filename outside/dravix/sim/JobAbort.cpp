/*
 * Cancels a job in two stages, with a delayed step finishing what the request began. The ticket,
 * the caller's right and the status are checked in that order, and nothing is written before all
 * three pass.
 */
#include "JobAbort.h"

#include "CommandLogic.h"
#include "TicketTypes.h"

#include <dravix/SimServer.h>

namespace dravix {

namespace {

constexpr const char* kDisplayStatus = "Job/Display/Status";
constexpr int kCancelling = 81;
constexpr int kCancelled = 4096;

bool printed(int status) { return status == 49 || status == 128; }

}  // namespace

int abortJob(SimServer& server, CommandCall& call) {
    const int jobId = call.field(Field::W2);
    if (jobId < 0 || !server.hasTicket(kJob, jobId)) return COMERR_BAD_ARGUMENT;
    // Only the job's user or an administrator stops it.
    if (const int refused = server.jobRefusal(call.caller(), jobId)) return refused;
    const int status = intKeyOr(server, kJob, jobId, kDisplayStatus, -1);
    if (printed(status)) return COMERR_BAD_ARGUMENT;
    call.setField(Field::W5, 0);
    // Aborting a cancelled job again succeeds without starting a second step.
    if (status == kCancelled) return 0;
    server.setKey(kJob, jobId, intKey(kDisplayStatus, kCancelling));
    server.runStep("job.cancelled", server.statusDelay(), [&server, jobId] {
        // The status may have changed during the delay; only a job still at 81 moves to 4096.
        if (intKeyOr(server, kJob, jobId, kDisplayStatus, -1) == kCancelling)
            server.setKey(kJob, jobId, intKey(kDisplayStatus, kCancelled));
    });
    return 0;
}

}  // namespace dravix
