/*
 * Sorts the job m_JobId into a JobType by its validity, step-and-repeat flag, file type and
 * parent, in that order of precedence.
 */
#include "Adapter/JobTypeAdapter.h"

#include <cstdint>

#include "Adapter/TicketTypes.h"

namespace {

constexpr uint32_t kLargestValidJobId = 0xFFFFFF;
constexpr int kNestingJobFileType = 4096;

}  // namespace

bool CJobTypeAdapter::IsValidJob() {
  // The cast turns a negative id into a huge one, so -1 becomes 0xFFFFFFFF and fails the range
  // test before the ticket is looked up.
  return static_cast<uint32_t>(m_JobId) <= kLargestValidJobId && TicketExists(TT_JOB, m_JobId) == 1;
}

int CJobTypeAdapter::GetJobInt(const char* key, int defaultValue) {
  return GetIntValue(TT_JOB, m_JobId, key, defaultValue);
}

JobType CJobTypeAdapter::GetJobType() {
  if (!IsValidJob()) return kJobTypeInvalid;
  const int fileType = GetJobInt("Input/FileType", 0);
  const int stepRepeat = GetJobInt("StepRepeat/Active", 0);
  const auto hasParent = [this] { return GetJobInt("General/ParentID", -1) != -1; };
  // A step-and-repeat job is never a nesting job, whatever its file type.
  if (stepRepeat == 1) return hasParent() ? kJobTypeStepRepeatChild : kJobTypeStepRepeat;
  if (fileType == kNestingJobFileType) return kJobTypeNesting;
  return hasParent() ? kJobTypeChild : kJobTypeNormal;
}

int CJobTypeAdapter::GetSpecialJobType() {
  // -1 stands both for an invalid job and for a job without the key.
  if (!IsValidJob()) return -1;
  return GetJobInt("Input/SpecialJobType", -1);
}
