#pragma once
// Deleting jobs and nesting jobs on the server, moving jobs back out of a nesting, and a job's
// place in a nesting. Deletions are remote commands sent at once, not ticket edits.
#include <vector>

#include "Adapter/PropertyAdapter.h"

class CJobDetailsAdapter : public BasePropertyAdapter {
 public:
  explicit CJobDetailsAdapter(int jobId) : m_JobId(jobId) {}
  ~CJobDetailsAdapter() override = default;

  // A nesting job is deleted with its nesting; a job inside a nesting is only moved back out
  // of it. True only when the server carried the command out.
  bool DeleteJob();
  // -1 for a temporary or invalid id.
  int GetParentJobId();
  bool IsNestingChild();

 private:
  const int m_JobId;
};

class CNestingJobDetailsAdapter : public BasePropertyAdapter {
 public:
  // Reads the nesting's children once, pending changes first.
  explicit CNestingJobDetailsAdapter(int nestingId);
  ~CNestingJobDetailsAdapter() override = default;

  const std::vector<int>& GetChildJobIds() const { return m_ChildIds; }
  // The communication library's result, 0 on success.
  int DeleteNestingJob();
  int RemoveJobsFromNesting(const std::vector<int>& jobIds);

 private:
  const int m_NestingId;
  std::vector<int> m_ChildIds;
};
