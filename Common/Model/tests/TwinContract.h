#pragma once
// Contract tables over the job and workflow twins of the model's operations: each row names a
// key, how the model reads and writes it, and what it reads absent, seeded, written and once
// accepted.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Adapter/TicketTypes.h"
#include "ServerFamiliesFixture.h"

using Read = std::function<std::string(IModel&, int ticketType, int id)>;
using Write = std::function<void(IModel&, int ticketType, int id)>;

// Job and workflow operations of one key, chosen by the ticket type.
template <class J, class W>
auto Twin(J job, W workflow) {
  return [=](IModel& m, int type, int id) { return type == TT_JOB ? job(m, id) : workflow(m, id); };
}

struct Row {
  const char* key;
  Read read;
  std::string absent;                  // read when the key is absent
  std::optional<double> sampleNumber;  // seeded value
  const char* sampleText;              // or this
  std::string sampleRead;              // read of the seeded value
  Write write;                         // null: read only
  std::string written;                 // read after the write
  std::string writtenOnServer;         // after the changes are accepted
};

class TwinContractFixture : public ServerFamiliesFixture {
 protected:
  // Seeds the rows into job and workflow `seeded`, removes their keys from `bare`, starts the
  // model and checks every row on both twins, the job pass first.
  void CheckContract(const std::vector<Row>& rows, int seeded, int bare) {
    for (const int type : {TT_JOB, TT_WORKFLOW}) {
      for (const Row& row : rows) {
        if (row.sampleNumber) SetDouble(type, seeded, row.key, *row.sampleNumber);
        if (row.sampleText) SetText(type, seeded, row.key, row.sampleText);
        RemoveKey(type, bare, row.key);
      }
    }
    StartModel();
    for (const int type : {TT_JOB, TT_WORKFLOW}) {
      const int twin = type == TT_JOB ? TT_WORKFLOW : TT_JOB;
      for (const Row& row : rows) {
        SCOPED_TRACE(std::string(type == TT_JOB ? "job " : "workflow ") + row.key);
        EXPECT_EQ(row.read(*m_Model, type, bare), row.absent);
        EXPECT_EQ(row.read(*m_Model, type, seeded), row.sampleRead);
        if (!row.write) continue;
        const std::string before = ServerValue(type, seeded, row.key);
        row.write(*m_Model, type, seeded);
        EXPECT_EQ(row.read(*m_Model, type, seeded), row.written) << "the pending value reads back";
        EXPECT_EQ(ServerValue(type, seeded, row.key), before) << "pending only";
        // The job pass runs first, so the workflow pass finds the job's accepted write.
        EXPECT_EQ(row.read(*m_Model, twin, seeded), type == TT_JOB ? row.sampleRead : row.written)
            << "the twin of the same id is untouched";
        EXPECT_EQ(m_Model->FlushServerInfoChanges(), 0u);
        EXPECT_EQ(Accepted(type, seeded, row.key), row.writtenOnServer);
      }
    }
  }
};
