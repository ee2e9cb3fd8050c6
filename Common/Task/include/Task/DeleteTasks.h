/*
 * Each public class fixes the remote command and the failure line for one kind of ticket, while
 * the shared base holds them with the ids and does the deleting.
 */
#pragma once
// Deleting devices, workflows and media presets, one command per id in list order.
#include <vector>

#include "Task/ServerTask.h"

class CDeleteTicketsTask : public CServerTask {
 public:
  // Failed is not overridden, so an id that ends in an exception logs the exception but not the
  // failure line.
  void Execute() override;

 protected:
  // Keeps the two pointers, not the texts, so callers must pass strings that outlive the task, as
  // literals do.
  CDeleteTicketsTask(const std::vector<int>& ids, const char* command, const char* failureLine)
      : m_ids(ids), m_command(command), m_failureLine(failureLine) {}

 private:
  // A copy, since the task runs later on a worker.
  const std::vector<int> m_ids;
  const char* const m_command;
  const char* const m_failureLine;
};

class CDeleteDeviceTask : public CDeleteTicketsTask {
 public:
  explicit CDeleteDeviceTask(const std::vector<int>& ids)
      : CDeleteTicketsTask(ids, "remote.device.delete", "Delete device failed") {}
  void Execute() override;
};

class CDeleteWorkflowTask : public CDeleteTicketsTask {
 public:
  explicit CDeleteWorkflowTask(const std::vector<int>& ids)
      : CDeleteTicketsTask(ids, "remote.workflow.delete", "Delete workflow failed") {}
  void Execute() override;
};

class CDeleteMediaPresetTask : public CDeleteTicketsTask {
 public:
  explicit CDeleteMediaPresetTask(const std::vector<int>& ids)
      : CDeleteTicketsTask(ids, "remote.mediapreset.delete", "Delete media preset failed") {}
  void Execute() override;
};
