// The model commands whose effect is real logic rather than one kind of the command table. Each
// asks the server's rights before it changes a ticket.
#pragma once

#include "CommandCall.h"

namespace dravix {

class SimServer;

// Deletes a job with its uploads; its children leave it and it leaves its parent's list.
bool deleteJob(SimServer& server, int jobId);
// A unique id text for a new ticket.
std::string newUniqueId(int type, int id);
// The ticket's key as an int; `fallback` when it is missing or holds no number.
int intKeyOr(const SimServer& server, int type, int id, const std::string& key, int fallback);
// The server's refusal of the caller's change of the ticket (type, id) by the keys `set`.
int setRefusal(SimServer& server, const CommandCall& call, int type, int id, const std::vector<KeyValue>& set);

int moveJobsBack(SimServer& server, CommandCall& call);
int createPrinterTicket(SimServer& server, CommandCall& call);
int createDeviceFromKeys(SimServer& server, CommandCall& call);
int saveWorkflow(SimServer& server, CommandCall& call);
int canDeleteCustomPapers(SimServer& server, CommandCall& call);
int backupSystem(SimServer& server, CommandCall& call);
int restoreSystem(SimServer& server, CommandCall& call);
int resetRestore(SimServer& server, CommandCall& call);
int saveEnvironment(SimServer& server, CommandCall& call);
int restoreEnvironment(SimServer& server, CommandCall& call);
int jdfConnection(SimServer& server, CommandCall& call);

}  // namespace dravix
