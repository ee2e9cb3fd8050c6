#pragma once
// Uploads local files as jobs of one nesting job, all under one send-job handle.
#include <map>
#include <string>
#include <vector>

#include <Task/TaskQueue.h>
#include <settara/SticketTypes.h>

class DravixMachine;
class DravixManager;

class CUploadJobs2Nesting : public ITask {
 public:
  CUploadJobs2Nesting(int nestingJobId, std::vector<std::string> files,
                      STICKET_ACCESS* sTicketOverride, DravixMachine* machine,
                      DravixManager* manager);
  ~CUploadJobs2Nesting() override = default;

  void Execute() override;
  void SetModel(IModel*) override {}

  // File name -> the job ticket created for it.
  const std::map<std::string, int>& Uploaded() const { return uploaded_; }

 private:
  int nestingJobId_;
  std::vector<std::string> files_;
  std::map<std::string, int> uploaded_;
  STICKET_ACCESS* sTicketOverride_;
  DravixMachine* machine_;
  DravixManager* manager_;
};
