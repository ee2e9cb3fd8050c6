// The model's remote commands as data: for each name, the kind of effect it has on the server's
// tickets and files and the request fields that effect reads. Commands whose effect is more than
// one of these kinds name a function of CommandLogic.h. Every effect that writes a ticket asks the
// server's rights first (SimServer::changeRefusal), as the sessions' own writes do.
// Adding a command: docs/simulated-server.md, "The commands and how to add one".
#pragma once

#include "CommandCall.h"

#include <vector>

namespace dravix {

class SimServer;

enum class Effect {
    SetKey,        // key of (type, id) = value field, or `constant`
    Delete,        // ticket (type, id) goes; jobs take their uploads and nesting links along
    DeleteListed,  // the tickets of `type` the request key `key` lists go
    DeleteAll,     // every ticket of `type` goes
    Create,        // a new ticket of `type`: copied from `copyType`, then `fields` and `uniqueKey`
    Test,          // (type, id) holds `constant` in `key` (no key: exists): w5 `yes`, else `no`
    JobsQuery,     // a job holds the value (w2, or each int of the request key) in `key`
    EmptyFolders,  // every file below the macro folders `folders` goes
    Answer,        // nothing changes; w5 `yes`
    Logic,         // `logic`
    Request,       // `request`: the record command whole, a script's answer keys too
};

// A request field stored under a key of the ticket a command creates.
struct FieldKey {
    Field from;
    const char* key;
};

// A ticket that must exist for the command to run: (type, the field holding its id).
struct Needs {
    int type;
    Field id;
};

using CommandLogic = int (*)(SimServer& server, CommandCall& call);
using CommandRequest = int (*)(SimServer& server, SimCommand& cmd);

struct CommandRow {
    const char* name;  // after "remote."
    bool ticket;       // the ticket-in/ticket-out form
    Effect effect;
    int type = -1;
    Field id = Field::None;      // the field naming (type, id)
    const char* key = nullptr;
    Field value = Field::None;   // SetKey: the value's field
    int constant = 0;            // SetKey without a value field; Test: the value looked for
    int yes = 0;                 // answered in w5 on success (or when the test holds)
    int no = 0;                  // answered in w5 when the test does not hold, or on failure
    std::vector<FieldKey> fields = {};
    const char* uniqueKey = nullptr;
    int copyType = -1;           // Create: the ticket (copyType, copyFrom) gives the first values
    Field copyFrom = Field::None;
    std::vector<Needs> needs = {};
    Field answerId = Field::None;  // Create: where the new id is answered
    std::vector<const char*> folders = {};
    CommandLogic logic = nullptr;
    CommandRequest request = nullptr;
    bool administrators = false;  // only an administrator's session sends it
};

const std::vector<CommandRow>& modelCommandTable();

}  // namespace dravix
