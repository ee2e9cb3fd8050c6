/*
 * Turns the rows of the model's command table into handlers of the simulated server, so a command
 * can be added as a row. Each row gets one handler under its "remote." name; a call goes through
 * run, which checks the request and the administrator rule and picks the function for the row's
 * effect. Those functions read the request through CommandCall, change tickets through the server
 * and leave the row's yes or no value in W5. A nonzero return is a COMERR code, while the outcome
 * of a query travels in the answer with code 0.
 */
#include "ModelCommands.h"

#include "CommandLogic.h"
#include "CommandTable.h"
#include "TicketTypes.h"

#include <dravix/SimServer.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace dravix {

namespace {

// A negative id names no ticket here, whatever the store holds.
bool isHeld(const SimServer& server, int type, int id) { return id >= 0 && server.hasTicket(type, id); }

// The value is the row's constant when the row names no value field, else the caller's field.
// setRefusal sees the very key that would be stored, so a refusal leaves the ticket as it was.
int setKey(SimServer& server, const CommandRow& row, CommandCall& call) {
    const int id = call.field(row.id);
    if (!isHeld(server, row.type, id)) return COMERR_BAD_ARGUMENT;
    const int value = row.value == Field::None ? row.constant : call.field(row.value);
    const KeyValue kv = intKey(row.key, value);
    if (const int refused = setRefusal(server, call, row.type, id, {kv})) return refused;
    server.setKey(row.type, id, kv);
    call.setField(Field::W5, row.yes);
    return 0;
}

// The rights are asked before the ticket is looked for; nullopt tells the check that the ticket
// would be gone. Jobs go through deleteJob, other types straight to the store.
int deleteOne(SimServer& server, const CommandRow& row, CommandCall& call) {
    const int id = call.field(row.id);
    if (const int refused = server.changeRefusal(call.caller(), row.type, id, std::nullopt)) return refused;
    const bool gone = row.type == kJob ? deleteJob(server, id) : id >= 0 && server.deleteTicket(row.type, id);
    if (!gone) return COMERR_BAD_ARGUMENT;
    call.setField(Field::W5, row.yes);
    return 0;
}

// Every listed id must name a ticket; nothing goes otherwise.
int deleteListed(SimServer& server, const CommandRow& row, CommandCall& call) {
    const auto listed = call.requestKey(row.key);
    const std::vector<int> ids = listed ? intsOf(*listed) : std::vector<int>{};
    if (ids.empty()) return COMERR_BAD_ARGUMENT;
    // Existence of all, rights on all, then deletion: with ids 3 and 9 and no ticket 9, ticket 3
    // stays too.
    for (int id : ids)
        if (!isHeld(server, row.type, id)) return COMERR_BAD_ARGUMENT;
    for (int id : ids)
        if (const int refused = server.changeRefusal(call.caller(), row.type, id, std::nullopt)) return refused;
    // An id listed twice passes both checks; its second deletion finds nothing and the result is
    // not looked at.
    for (int id : ids) server.deleteTicket(row.type, id);
    return 0;
}

// ticketIds returns a list of its own, so deleting inside the loop does not disturb the walk.
int deleteAll(SimServer& server, const CommandRow& row, CommandCall& call) {
    for (int id : server.ticketIds(row.type)) {
        if (row.type == kJob) deleteJob(server, id);
        else server.deleteTicket(row.type, id);
    }
    call.setField(Field::W5, row.yes);
    return 0;
}

// Every check comes before createTicket, because a new ticket uses up an id and is told to the
// sessions at once.
int create(SimServer& server, const CommandRow& row, CommandCall& call) {
    for (const auto& need : row.needs) {
        const int id = call.field(need.id);
        // A negative id counts as not given and passes; the source of a copy below must exist.
        if (id >= 0 && !server.hasTicket(need.type, id)) return COMERR_BAD_ARGUMENT;
    }
    if (row.copyType >= 0 && !isHeld(server, row.copyType, call.field(row.copyFrom))) return COMERR_BAD_ARGUMENT;
    std::vector<KeyValue> keys;
    if (row.copyType >= 0) keys = server.keys(row.copyType, call.field(row.copyFrom));
    // Row fields follow the copied keys and are stored in that order, so a field is written after
    // a copied key of the same name.
    for (const auto& f : row.fields)
        keys.push_back(f.from == Field::T1 || f.from == Field::T2 ? textKey(f.key, call.text(f.from))
                                                                 : intKey(f.key, call.field(f.from)));
    // The ticket has no id yet, so the rights are asked for -1 with the keys it would start with.
    if (const int refused = server.changeRefusal(call.caller(), row.type, -1, keys)) return refused;
    const int id = server.createTicket(row.type);
    server.madeBy(call.caller(), row.type, id);
    // The unique id is made from the new ticket id, so it can only join now; being last, it is
    // written over a copied one.
    if (row.uniqueKey) keys.push_back(textKey(row.uniqueKey, newUniqueId(row.type, id)));
    for (const auto& kv : keys) server.setKey(row.type, id, kv);
    call.setField(row.answerId, id);
    call.setField(Field::W5, row.yes);
    return 0;
}

// A row without a key tests only that the ticket exists. A missing key or one without an int
// answers no with code 0, while a missing ticket answers no together with an error code.
int test(SimServer& server, const CommandRow& row, CommandCall& call) {
    const int id = call.field(row.id);
    if (!isHeld(server, row.type, id)) {
        call.setField(Field::W5, row.no);
        return COMERR_BAD_ARGUMENT;
    }
    bool holds = true;
    if (row.key) {
        const auto kv = server.key(row.type, id, row.key);
        holds = kv && intOf(*kv) == row.constant;
    }
    call.setField(Field::W5, holds ? row.yes : row.no);
    return 0;
}

// Record form: a job whose key holds the value field. Ticket form: a job whose key holds one of
// the ints of the same request key, answered under that key.
int jobsQuery(SimServer& server, const CommandRow& row, CommandCall& call) {
    std::vector<int> wanted;
    if (call.isRecord()) {
        wanted.push_back(call.field(row.value));
    } else {
        // A missing request key is an error; a key that lists no ints matches no job and answers
        // no.
        const auto listed = call.requestKey(row.key);
        if (!listed) return COMERR_BAD_ARGUMENT;
        wanted = intsOf(*listed);
    }
    bool found = false;
    for (int job : server.ticketIds(kJob)) {
        const auto kv = server.key(kJob, job, row.key);
        const auto value = kv ? intOf(*kv) : std::nullopt;
        if (value && std::find(wanted.begin(), wanted.end(), *value) != wanted.end()) found = true;
    }
    const int answer = found ? row.yes : row.no;
    if (call.isRecord()) call.setField(Field::W5, answer);
    else call.answer(intKey(row.key, answer));
    return 0;
}

int emptyFolders(SimServer& server, const CommandRow& row, CommandCall& call) {
    for (const char* macro : row.folders) {
        // The made-up name "_" gives localPath something inside the folder to resolve; its parent
        // is the folder itself, which stays while its entries go.
        const auto inside = server.localPath(std::string("$(") + macro + ")/_");
        if (!inside) continue;  // a seed without that folder
        std::error_code ec;
        const fs::path dir = fs::path(*inside).parent_path();
        for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
    }
    call.setField(Field::W5, row.yes);
    return 0;
}

int run(SimServer& server, const CommandRow& row, CommandCall& call) {
    // A record that is too short is refused before a field of it is read.
    if (call.isRecord() && !call.complete()) return COMERR_BAD_ARGUMENT;
    if (row.administrators && !server.isAdministrator(call.caller())) return COMERR_ACCESS_DENIED;
    switch (row.effect) {
    case Effect::SetKey: return setKey(server, row, call);
    case Effect::Delete: return deleteOne(server, row, call);
    case Effect::DeleteListed: return deleteListed(server, row, call);
    case Effect::DeleteAll: return deleteAll(server, row, call);
    case Effect::Create: return create(server, row, call);
    case Effect::Test: return test(server, row, call);
    case Effect::JobsQuery: return jobsQuery(server, row, call);
    case Effect::EmptyFolders: return emptyFolders(server, row, call);
    case Effect::Answer: call.setField(Field::W5, row.yes); return 0;
    case Effect::Logic: return row.logic(server, call);
    case Effect::Request: break;  // handed the command itself, before a call is made
    }
    return COMERR_BAD_ARGUMENT;
}

}  // namespace

void installModelCommands(SimServer& server) {
    // The handlers keep references to the server and to their row, so the table has to outlive the
    // server.
    for (const CommandRow& row : modelCommandTable()) {
        const std::string name = std::string("remote.") + row.name;
        if (row.ticket) {
            server.onTicketCommand(name, [&server, &row](const SimCaller& caller, const std::vector<KeyValue>& in,
                                                         std::vector<KeyValue>& out) {
                CommandCall call(in, out, caller);
                return run(server, row, call);
            });
        } else {
            server.onCommand(name, [&server, &row](SimCommand& cmd) {
                // Request rows take the whole command and bypass run, so the checks made there do
                // not apply to them.
                if (row.effect == Effect::Request) return row.request(server, cmd);
                CommandCall call(cmd.block, cmd.caller());
                return run(server, row, call);
            });
        }
    }
}

}  // namespace dravix
