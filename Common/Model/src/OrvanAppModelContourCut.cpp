// Contour cutting of jobs and workflows.
#include "Adapter/JobAdapter.h"
#include "Model/OrvanAppModel.h"

int COrvanAppModel::GetJobDeviceId(int& jobId) { return CJobAdapter(jobId).GetConnectedDeviceId(); }
