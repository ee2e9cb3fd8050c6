/*
 * Deletes jobs and nestings on the server and answers questions about a job's parent. Commands
 * carry a block naming the object by id and type, and a result of 0 means success.
 * CJobDetailsAdapter::DeleteJob chooses between three commands and leaves nestings and their
 * children to CNestingJobDetailsAdapter.
 */
#include "Adapter/JobDetailsAdapter.h"

#include <cstdint>

#include <HelperClass/RemoteCommand.h>
#include <Quillet/Quillet.h>

#include "Adapter/JobTypeAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"

namespace {

constexpr uint32_t kLargestJobId = 0xFFFFFF;

// The plain record naming one job.
RemoteCommandBlock JobRecord(int jobId) {
  // The block is initialised before the two fields are set, so the order must stay.
  RemoteCommandBlock record;
  InitRemoteCommandBlock(record);
  record.objectId = jobId;
  record.objectType = TT_JOB;
  return record;
}

}  // namespace

// The nesting type is tested first, so a nesting is deleted as one even if it is marked as a
// child. The nesting methods note and log their own failures; only the plain delete does so here.
bool CJobDetailsAdapter::DeleteJob() {
  if (CJobTypeAdapter(m_JobId).GetJobType() == kJobTypeNesting)
    return CNestingJobDetailsAdapter(m_JobId).DeleteNestingJob() == 0;
  // A job inside a nesting stays on the server: it only leaves the nesting.
  if (IsNestingChild()) return CNestingJobDetailsAdapter(m_JobId).RemoveJobsFromNesting({m_JobId}) == 0;
  RemoteCommandBlock record = JobRecord(m_JobId);
  const int result = SendCommand("remote.job.delete", REMOTE_COMMAND_BLOCK_SIZE, &record);
  if (result == 0) return true;
  NoteCommandFailure(result);
  QLOG(1, "CJobDetailsAdapter::DeleteJob(), Failed to delete job -> %d ", m_JobId);
  return false;
}

int CJobDetailsAdapter::GetParentJobId() {
  // The cast turns negative ids into large values, so one comparison rejects both ends: -1 becomes
  // 0xFFFFFFFF, above the limit of 0xFFFFFF.
  if (static_cast<uint32_t>(m_JobId) > kLargestJobId) return -1;
  return GetIntValue(TT_JOB, m_JobId, "General/ParentID", -1);
}

bool CJobDetailsAdapter::IsNestingChild() { return GetIntValue(TT_JOB, m_JobId, "Nesting/Child", 0) == 1; }

CNestingJobDetailsAdapter::CNestingJobDetailsAdapter(int nestingId) : m_NestingId(nestingId) {
  GetIntArray(TT_JOB, nestingId, "General/ChildIDs", m_ChildIds);
}

int CNestingJobDetailsAdapter::DeleteNestingJob() {
  RemoteCommandBlock record = JobRecord(m_NestingId);
  const int result = SendCommand("remote.nesting.delete", REMOTE_COMMAND_BLOCK_SIZE, &record);
  NoteCommandFailure(result);
  if (result != 0) QLOG(1, "CNestingJobDetailsAdapter::DeleteNestingJob(), Deletion of Nesting with ID -> %d failed", m_NestingId);
  return result;
}

int CNestingJobDetailsAdapter::RemoveJobsFromNesting(const std::vector<int>& jobIds) {
  RemoteCommandWithIds command(std::vector<int32_t>(jobIds.begin(), jobIds.end()));
  command.block()->objectId = m_NestingId;
  command.block()->objectType = TT_JOB;
  // The ids travel with the block, so the length comes from the command and not from
  // REMOTE_COMMAND_BLOCK_SIZE.
  const int result = SendCommand("remote.nesting.job.moveback", static_cast<int>(command.size()), command.block());
  NoteCommandFailure(result);
  if (result != 0)
    QLOG(1, "CNestingJobDetailsAdapter::RemoveJobsFromNesting(), Move back job from nesting with ID-> %d failed",
         m_NestingId);
  return result;
}
