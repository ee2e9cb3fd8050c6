#pragma once
// The contour-cut adapter on a job or workflow, as the model's contour-cutting operations build
// it for one call.
#include <vector>

#include <wx/vector.h>

#include "Adapter/CutMarkAdapter.h"
#include "Adapter/TicketTypes.h"

struct JobCutMarks : CutMarkAdapter {
  explicit JobCutMarks(int jobId) { Attach(TT_JOB, jobId); }
};
struct WorkflowCutMarks : CutMarkAdapter {
  explicit WorkflowCutMarks(int workflowId) { Attach(TT_WORKFLOW, workflowId); }
};

// A wxVector read replaces the whole output.
template <class T>
void ReplaceWith(std::vector<T>& out, const wxVector<T>& values) {
  out.assign(values.begin(), values.end());
}
