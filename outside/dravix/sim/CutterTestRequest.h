// The cutter connection test of a workflow's contour cutting ("remote.prn.request" whose object is
// the workflow and whose sixth field is the cutter model id, or -1 without a model).
#pragma once

namespace dravix {

class SimServer;
struct SimCommand;

// Whether the request is a cutter test: the object is a workflow and the sixth field is -1, a
// model id of a cutter-type ticket or the workflow's own cutter model id.
bool isCutterTestRequest(const SimServer& server, const SimCommand& cmd);
// Answers 0 and, shortly after, writes the test's result into the workflow's cutter port-status
// ticket: -1 for no or an unknown model, 0 when the cutter's address (loopback only) accepts a
// connection within two seconds, 2 otherwise; a scripted answer key picks the result instead.
int cutterTestRequest(SimServer& server, SimCommand& cmd);

}  // namespace dravix
