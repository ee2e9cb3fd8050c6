#pragma once
// What kind of job a job ticket (TT_JOB) describes, and its special job type. Built on the
// stack for one call; it reads the job by its address and never attaches itself to it.
#include "Adapter/PropertyAdapter.h"

// The kinds GetJobType tells apart.
enum JobType : int {
  kJobTypeInvalid = 0,  // invalid id or no such ticket
  kJobTypeNormal = 1,
  kJobTypeStepRepeat = 2,
  kJobTypeStepRepeatChild = 3,
  kJobTypeNesting = 4,
  kJobTypeChild = 5,
};

class CJobTypeAdapter : public BasePropertyAdapter {
 public:
  explicit CJobTypeAdapter(int jobId) : m_JobId(jobId) {}
  ~CJobTypeAdapter() override = default;

  JobType GetJobType();
  // -1 for an invalid id or a missing ticket.
  int GetSpecialJobType();

 private:
  // Ids above 0xFFFFFF (negative ones too) are temporary or invalid and never reach the server.
  bool IsValidJob();
  int GetJobInt(const char* key, int defaultValue);

  const int m_JobId;
};
