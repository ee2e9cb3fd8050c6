// "remote.job.abort": a job the server holds is cancelled as a RIP cancels one.
#pragma once

#include "CommandCall.h"

namespace dravix {

class SimServer;

// The job (w2) shows "Cancelling" (81) at once and "Cancelled" (4096) once the server has
// stopped it, after its status delay (the step "job.cancelled"). A job that is printed, or that
// the server does not hold, cannot be aborted; nor can another user's job but by an administrator.
int abortJob(SimServer& server, CommandCall& call);

}  // namespace dravix
