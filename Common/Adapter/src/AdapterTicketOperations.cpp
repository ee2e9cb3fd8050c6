// The adapter operations on whole tickets: existence, creation and deletion, merges, accept
// and discard, walks and the session services.
#include <algorithm>

#include <Quillet/Quillet.h>
#include <settara/KeyFilter.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"
#include "Login/LoginApp.h"

#include "ContainerOrNull.h"

namespace {

// Runs a change on the session's container; a failure is noted with the reason the container
// gives for it.
template <class Change>
bool TryOnServer(Change& change) {
  ClientContainer* c = ContainerOrNull();
  if (!c) {
    NoteServerFailure(ServerFailure::kUnreachable);
    return false;
  }
  // Whatever reason the container kept from an earlier call is dropped first, so the one taken
  // after a refusal belongs to this change.
  ForgetContainerFailure(c);
  if (change(c)) return true;
  NoteServerFailure(TakeContainerFailure(c));
  return false;
}

// A change that finds the session gone logs in again with the login in use and runs once more,
// on the new session's container, which the pending list reads from then on. When the server
// answers but refuses that login, that is the reason noted.
template <class Change>
bool ChangeOnServer(TICKET_UPDATE_LIST& pending, Change change) {
  // The change can run twice on the same closure, so it must be repeatable: it may rely on nothing
  // that a failed first run has used up, and it has to use the container it is handed, not one
  // kept from before.
  if (TryOnServer(change)) return true;
  const ServerFailure failure = TakeServerFailure();
  // Only a missing session is worth a second try. A refusal by a reachable server is noted again,
  // because it was just taken out to be looked at, and the change is not repeated.
  if (failure != ServerFailure::kUnreachable) {
    NoteServerFailure(failure);
    return false;
  }
  const LOGIN_RV login = CLoginApp::GetInstance()->LogInAgain();
  if (login == LOGIN_SUCCESS) {
    // The pending list is moved to the new container before the second run, since the commits read
    // their changes from that list while they write.
    if (ClientContainer* c = ContainerOrNull()) pending.SetContainer(c);
    return TryOnServer(change);
  }
  // These two login results count as the server not having answered; a failed login with another
  // result is noted as a refused login.
  const bool unanswered = login == SERVER_NOT_ALIVE || login == ALREADY_LOGGEDIN;
  NoteServerFailure(unanswered ? ServerFailure::kUnreachable : ServerFailure::kLoginRefused);
  return false;
}

// A commit with `accept` (container, result word) -> bool: 0 or the server's result word when
// it got through, -1 without a session, 1 when a write failed (its reason noted).
template <class Accept>
int Commit(TICKET_UPDATE_LIST& pending, Accept accept) {
  uint64_t result = 0;
  if (ChangeOnServer(pending, [&](ClientContainer* c) { return accept(c, &result); })) return static_cast<int>(result);
  // The session is looked at after the second try, not before the first. A write refused on a
  // session regained by logging in again therefore gives 1, and -1 means that there is still no
  // container.
  return ContainerOrNull() ? 1 : -1;
}

// Each value record carries the server's answer to it; a removal of what is not there leaves
// the ticket as asked, whatever its record says.
bool EveryValueTaken(SETMULTIPAR_LIST& list) {
  // The array ends at the first record with a null or empty key. An empty list counts as taken,
  // and one refused value is enough to make the whole answer false.
  for (const STICKET_MULTIPAR* r = list.GetArray(); r && r->key && *r->key; ++r)
    if (r->type != STICKET_TYPE_NONE && !r->result) return false;
  return true;
}

// Copies the values of a ticket into a list; keep decides per key.
void CopyInto(SETMULTIPAR_LIST& list, const STICKET_ACCESS* ticket, const std::function<bool(const char*)>& keep) {
  // A ticket that does not exist leaves the list as it was; callers get no sign of it.
  if (!ticket || !ticket->WalkParameter) return;
  struct Walk {
    SETMULTIPAR_LIST* list;
    const std::function<bool(const char*)>* keep;
  } walk{&list, &keep};
  // The callback is a plain function without captures, so the list and the key test travel through
  // the context pointer. Both live on this stack frame and are good for the length of the call
  // only.
  ticket->WalkParameter(
      ticket->handle,
      [](void* context, const char* key, int32_t type, const void* value, int32_t index) {
        auto* w = static_cast<Walk*>(context);
        // Skipped entries return true just as copied ones do, so leaving out one key does not look
        // different to the walk. The null test on the key stands before keep, which would
        // otherwise be handed a null pointer.
        if (type == STICKET_TYPE_ARRAY || type < 1 || type > 9 || !key || !(*w->keep)(key)) return true;
        w->list->AddWalked(key, type, value, index);
        return true;
      },
      &walk, "", 8000);
}

// Calls visit with the id and the ticket of each ticket walked. The callback returns true whatever
// visit does, so a return inside a visitor ends the work on that ticket only, and visitors have to
// expect a null ticket.
template <class Visit>
bool Walk(ClientContainer* c, int type, Visit visit) {
  return c->WalkTickets(
      c->handle,
      [](void* context, int, int id, STICKET_ACCESS* ticket) {
        (*static_cast<Visit*>(context))(id, ticket);
        return true;
      },
      &visit, type);
}

}  // namespace

int ParentBasePropertyAdapter::TicketExists(int type, int id) { return m_Link->TicketExists(type, id); }

int ParentBasePropertyAdapter::OpenTicket(int type, int id, uint64_t flags) {
  return m_Link->OpenTicket(type, id, flags);
}

bool ParentBasePropertyAdapter::KeyExists(int type, int id, const char* key) {
  // A pending change answers before the container is asked, so a key counts as present before it
  // has been accepted. The container is then asked without a type or a buffer: only its answer
  // matters, no value is read.
  if (m_PendingList->IsKeyPending(type, id, key)) return true;
  ClientContainer* c = CLoginApp::GetInstance()->GetContainer();
  return c->GetParameter(c->handle, type, id, key, STICKET_TYPE_NONE, nullptr, -1);
}

int ParentBasePropertyAdapter::CreateNextTicket(int type) {
  QTRACE_SCOPE();
  int id = -1;
  ChangeOnServer(*m_PendingList, [&](ClientContainer* c) {
    // The operation writes the new id into the variable above. A success that comes with a
    // negative id is treated as a failure, so a reason is noted for it too.
    return c->Operation(c->handle, type, TICKET_ID_NEW, DRAVIX_OP_NEW_TICKET, &id) && id >= 0;
  });
  // Callers get one failure value: an id of -5, for instance, comes back as -1.
  return id < 0 ? -1 : id;
}

// Creates a ticket and lets fill write it; when fill answers false the ticket is deleted again, so
// that no half-written ticket stays behind. The caller gets -1 even if that deletion fails, and
// then only the log tells that the ticket is still there.
int ParentBasePropertyAdapter::CreateWholeTicket(int type, const std::function<bool(int id)>& fill) {
  QTRACE_SCOPE();
  const int id = CreateNextTicket(type);
  if (id < 0) return -1;
  if (fill(id)) return id;
  // DeleteTicket can note a failure of its own, which must not take the place of the reason why
  // fill failed; that one is what the caller needs to report.
  UndoKeepingFailure([&] {
    if (DeleteTicket(type, id))
      QLOG(1, "ParentBasePropertyAdapter::CreateWholeTicket(): ticket %d of type %d was not written; deleted again",
           id, type);
    else
      QLOG(1, "ParentBasePropertyAdapter::CreateWholeTicket(): ticket %d of type %d was not written and not deleted",
           id, type);
  });
  return -1;
}

// Asks twice: request 0 gives the number of tickets, request 1 the ids. False means that the
// server gave no usable answer, while true with an empty vector means that there are no tickets of
// the type.
bool ParentBasePropertyAdapter::ReadTicketIds(int type, std::vector<int>& ids) {
  ids.clear();
  int32_t count = 0;
  // The size goes in as the room in the buffer, in bytes, and after the second request it is read
  // back as the length of the reply.
  int size = sizeof count;
  if (GetTicketData(type, 0, 0, &size, &count) != 0) return false;
  // The count only sizes the buffer: a reply larger than any server's is refused, and the ids
  // kept are those the second answer holds (tickets may go in between).
  constexpr int32_t kMostTickets = 1 << 20;
  if (count <= 0) return true;
  if (count > kMostTickets) {
    QLOG(1, "ParentBasePropertyAdapter::ReadTicketIds(): %d tickets of type %d refused", count, type);
    return false;
  }
  std::vector<int32_t> buffer(static_cast<size_t>(count));
  size = static_cast<int>(buffer.size() * sizeof(int32_t));
  if (GetTicketData(type, 1, 0, &size, buffer.data()) != 0) return false;
  // With a count of 5 the buffer has 20 bytes; a second reply of 12 bytes then yields 3 ids, not 5
  // with two zeros at the end. A negative size yields none, and a size above the buffer's is cut
  // to what the buffer holds.
  const size_t held = std::min(buffer.size(), static_cast<size_t>(std::max(size, 0)) / sizeof(int32_t));
  ids.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(held));
  return true;
}

int ParentBasePropertyAdapter::CreateNextTicketAndMerge(int type, SETMULTIPAR_LIST& list) {
  // An empty list has to be answered here, because Merge returns false for one and
  // CreateWholeTicket would then delete the ticket it has just made.
  return CreateWholeTicket(type, [&](int id) { return list.Count() == 0 || Merge(type, id, list); });
}

bool ParentBasePropertyAdapter::DeleteTicket(int type, int id) {
  uint8_t done = 0;
  // The answer is what Operation returns; the byte is only handed over as its output and is not
  // looked at afterwards.
  return ChangeOnServer(*m_PendingList, [&](ClientContainer* c) { return c->Operation(c->handle, type, id, DRAVIX_OP_DELETE, &done); });
}

void ParentBasePropertyAdapter::DeleteServerValue(int type, int id, const char* key, int index) {
  m_Link->RemoveValue(type, id, key, index);
}

void ParentBasePropertyAdapter::SetMultiParameterOnServer(int type, int id, SETMULTIPAR_LIST& list) {
  // Gives no answer and does nothing without a link. Merge is the call to use when the caller has
  // to know whether the values were taken.
  if (m_Link) m_Link->SetMultiParameter(type, id, list);
}

// Writes the list to the server's ticket at once. True needs both the call and each value in it to
// have succeeded, so after false some of the values may already be on the server. An empty list is
// false, without a failure being noted.
bool ParentBasePropertyAdapter::Merge(int type, int id, SETMULTIPAR_LIST& list) {
  QTRACE_SCOPE();
  if (list.Count() == 0) return false;
  return ChangeOnServer(*m_PendingList, [&](ClientContainer* c) {
    return c->SetMultiParameter(c->handle, type, id, list.GetArray()) && EveryValueTaken(list);
  });
}

// Reads from the server's ticket into the list, leaving out the keys that match; without keys
// everything is copied. True only means that there was a session: a missing ticket adds nothing
// and still gives true.
bool ParentBasePropertyAdapter::FilteredMerge(SETMULTIPAR_LIST& list, int type, int id, const char* const* keys) {
  QTRACE_SCOPE();
  ClientContainer* c = ContainerOrNull();
  if (!c) return false;
  const KeyFilter filter(keys);
  CopyInto(list, TICKET_UPDATE_LIST::GetContainerTicket(c, type, id),
           [&](const char* key) { return !keys || !filter.Matches(key); });
  return true;
}

// The counterpart of FilteredMerge: here the matching keys are the ones copied. It runs in the
// opposite direction to the Merge that takes the list last, which writes to the server.
bool ParentBasePropertyAdapter::Merge(SETMULTIPAR_LIST& list, int type, int id, const char* const* keys) {
  QTRACE_SCOPE();
  ClientContainer* c = ContainerOrNull();
  if (!c) return false;
  // A list without a first key selects nothing to filter by: everything is copied.
  const bool all = keys == nullptr || keys[0] == nullptr;
  const KeyFilter filter(keys);
  CopyInto(list, TICKET_UPDATE_LIST::GetContainerTicket(c, type, id),
           [&](const char* key) { return all || filter.Matches(key); });
  return true;
}

bool ParentBasePropertyAdapter::MergeToTicketUpdateList(int targetType, int targetId, int sourceType, int sourceId,
                                                        const char* const* keys) {
  QTRACE_SCOPE();
  ClientContainer* c = ContainerOrNull();
  if (!c) return false;
  // The values go to the target's pending changes, so they still have to be accepted like other
  // edits.
  m_PendingList->MergeToList(targetType, targetId, TICKET_UPDATE_LIST::GetContainerTicket(c, sourceType, sourceId),
                             keys);
  return true;
}

bool ParentBasePropertyAdapter::MergeToContainer(int type, int id, const STICKET_ACCESS* ticket) {
  QTRACE_SCOPE();
  if (!ticket) return false;
  m_PendingList->MergeToContainer(type, id, ticket, nullptr);
  // This says only that a ticket was given; how the merge went is not reported.
  return true;
}

// Records the list as pending changes of the ticket this adapter points at. Each record gets its
// own answer in result, so a caller that needs to know about refusals has to go through the
// records afterwards.
void ParentBasePropertyAdapter::ApplyParameterList(SETMULTIPAR_LIST& list, bool notify) {
  STICKET_MULTIPAR* records = list.GetArray();
  for (STICKET_MULTIPAR* r = records; r && r->key && *r->key; ++r) {
    if (r->type == STICKET_TYPE_STRING) {
      // Lists carry text as UTF-8, but the pending list is given wide characters here. The
      // converted text is a named variable so that it outlives the call that reads it.
      const wxString text = wxString::FromUTF8(static_cast<const char*>(r->value));
      r->result = m_PendingList->SetParameter(m_TicketType, m_TicketId, r->key, r->type, text.wc_str(), r->index,
                                              notify);
    } else {
      r->result = m_PendingList->SetParameter(m_TicketType, m_TicketId, r->key, r->type, r->value, r->index, notify);
    }
  }
}

int ParentBasePropertyAdapter::AcceptChanges(int& type, int& id) {
  QTRACE_SCOPE();
  // Nothing pending counts as success and returns before Commit, so this gives 0 even when there
  // is no session, and no login is tried.
  if (m_PendingList->HasNoChanges(type, id)) return 0;
  return Commit(*m_PendingList, [&](ClientContainer* c, uint64_t* result) {
    return m_PendingList->AcceptChanges(c, &type, &id, result, nullptr);
  });
}

int ParentBasePropertyAdapter::AcceptChanges() {
  QTRACE_SCOPE();
  if (m_PendingList->IsEmpty()) return 0;
  return Commit(*m_PendingList, [this](ClientContainer* c, uint64_t* result) { return m_PendingList->AcceptChanges(c, result, nullptr); });
}

int ParentBasePropertyAdapter::AcceptChanges(const TICKET_UPDATE_LIST::Tickets& tickets) {
  QTRACE_SCOPE();
  // The test covers the listed tickets only: changes pending on other tickets do not cause a
  // commit here.
  if (m_PendingList->HasNoChanges(tickets)) return 0;
  return Commit(*m_PendingList, [&](ClientContainer* c, uint64_t* result) {
    return m_PendingList->AcceptTickets(c, tickets, result);
  });
}

int ParentBasePropertyAdapter::AcceptChangesOnServer() {
  QTRACE_SCOPE();
  if (m_PendingList->IsEmpty()) return 0;
  // Follows the same contract as the other accepts, with 0 or the result word, -1 and 1 all coming
  // from Commit; only the list's method differs.
  return Commit(*m_PendingList, [this](ClientContainer* c, uint64_t* result) {
    return m_PendingList->AcceptChangesOnServer(c, result);
  });
}

int ParentBasePropertyAdapter::AcceptChangesOnServer(const TICKET_UPDATE_LIST::Tickets& tickets) {
  QTRACE_SCOPE();
  if (m_PendingList->HasNoChanges(tickets)) return 0;
  return Commit(*m_PendingList, [&](ClientContainer* c, uint64_t* result) {
    return m_PendingList->AcceptTicketsOnServer(c, tickets, result);
  });
}

void ParentBasePropertyAdapter::DiscardChanges(int& type, int& id) {
  if (m_PendingList->HasNoChanges(type, id)) return;
  // The changes are dropped before anyone is told, so a listener that reads the ticket again no
  // longer finds them. A ticket without changes sends no notification.
  m_PendingList->Discard(type, id);
  m_PendingList->NotifyDiscarded(type, id);
  QLOG(6, "ParentBasePropertyAdapter::DiscardChanges(): Discarded changes of TicketID %d and Ticket Type %d", id,
       type);
}

void ParentBasePropertyAdapter::DiscardChanges(const TICKET_UPDATE_LIST::Tickets& tickets) {
  // The pair is copied on purpose: DiscardChanges takes its arguments by non-const reference,
  // which cannot bind to the elements of a const list.
  for (auto [type, id] : tickets) DiscardChanges(type, id);
}

void ParentBasePropertyAdapter::DiscardAllChanges() {
  TICKET_UPDATE_LIST::Tickets pending;
  // The pending tickets are collected first, because discarding alters the very list they come
  // from.
  m_PendingList->GetPendingTickets(pending);
  DiscardChanges(pending);
}

bool ParentBasePropertyAdapter::SyncToServerContainer(int type) {
  QTRACE_SCOPE();
  m_PendingList->SyncToServerContainer(type);
  return true;
}

void ParentBasePropertyAdapter::ResetLocalContainer(ClientContainer* container) {
  m_PendingList->ResetLocalContainer(container);
}

bool ParentBasePropertyAdapter::WalkTickets(DRAVIX_WALK_TICKETS_CALLBACK callback, void* context, int type) {
  ClientContainer* c = ContainerOrNull();
  return c && c->WalkTickets(c->handle, callback, context, type);
}

// Collects the ids by walking the container, unlike ReadTicketIds, which asks the server for them.
// An empty result can also mean that there is no session.
void ParentBasePropertyAdapter::GetTicketIDs(int type, std::vector<int>& out) {
  out.clear();
  std::vector<int> ids;
  if (ClientContainer* c = ContainerOrNull()) Walk(c, type, [&](int id, STICKET_ACCESS*) { ids.push_back(id); });
  out = ids;
}

void ParentBasePropertyAdapter::GetStringValuesOfAllTickets(int type, const char* key, std::vector<wxString>& out,
                                                            int exceptId) {
  out.clear();
  std::vector<wxString> values;
  if (ClientContainer* c = ContainerOrNull())
    Walk(c, type, [&](int id, STICKET_ACCESS* ticket) {
      wxString text;
      // Tickets without a readable or non-empty text are left out, so positions in the result do
      // not correspond to tickets. Equal texts of several tickets all stay in.
      if (id != exceptId && ticket && GetTicketString(ticket, key, text, -1) && !text.empty()) values.push_back(text);
    });
  out = values;
}

namespace {

bool HoldsInt(STICKET_ACCESS* ticket, const char* key, int value) {
  int32_t v = 0;
  // The read has to succeed before the comparison counts; otherwise a ticket without the key would
  // match a search for 0, the starting value.
  return ticket && ticket->GetParameter(ticket->handle, key, STICKET_TYPE_INT, &v, -1) && v == value;
}

bool ContainsInt(STICKET_ACCESS* ticket, const char* key, int value) {
  uint64_t count = 0;
  // Asking with the array type gives the number of values. A missing key ends here, and an element
  // that cannot be read as an int is passed over below without ending the search.
  if (!ticket || !ticket->GetParameter(ticket->handle, key, STICKET_TYPE_ARRAY, &count, -1)) return false;
  for (uint64_t i = 0; i < count; ++i) {
    int32_t v = 0;
    if (ticket->GetParameter(ticket->handle, key, STICKET_TYPE_INT, &v, static_cast<int>(i)) && v == value)
      return true;
  }
  return false;
}

}  // namespace

// Compares one value per ticket, whereas GetTicketIDsContainingValue looks through all values of
// the key.
void ParentBasePropertyAdapter::GetTicketIDsWithValue(int type, const char* key, int value, std::vector<int>& out) {
  out.clear();
  std::vector<int> ids;
  if (ClientContainer* c = ContainerOrNull())
    Walk(c, type, [&](int id, STICKET_ACCESS* ticket) {
      if (HoldsInt(ticket, key, value)) ids.push_back(id);
    });
  out = ids;
}

void ParentBasePropertyAdapter::GetTicketIDsContainingValue(int type, const char* key, int value,
                                                            std::vector<int>& out) {
  out.clear();
  std::vector<int> ids;
  if (ClientContainer* c = ContainerOrNull())
    Walk(c, type, [&](int id, STICKET_ACCESS* ticket) {
      if (ContainsInt(ticket, key, value)) ids.push_back(id);
    });
  out = ids;
}

void ParentBasePropertyAdapter::GetTicketIDsWithValueContaining(int type, const char* key, int value,
                                                                const char* listKey, int listValue,
                                                                std::vector<int>& out) {
  out.clear();
  std::vector<int> ids;
  // The single key first: the list is read only of the tickets that hold the value.
  if (ClientContainer* c = ContainerOrNull())
    Walk(c, type, [&](int id, STICKET_ACCESS* ticket) {
      if (HoldsInt(ticket, key, value) && ContainsInt(ticket, listKey, listValue)) ids.push_back(id);
    });
  out = ids;
}

// Adds one entry per id and name pair found in the tickets. Entries are appended, so a caller that
// wants a fresh list has to empty it first.
void ParentBasePropertyAdapter::PickList(int type, const char* idKey, const char* nameKey, ItemListArray* items,
                                         int low, int high, bool verifierOnly) {
  ClientContainer* c = ContainerOrNull();
  if (!c || !items) return;
  Walk(c, type, [&](int id, STICKET_ACCESS* ticket) {
    if (!ticket) return;
    // The range the callers pass (-1, -1) takes every ticket.
    if (low != -1 && high != -1 && id < ((low != 0 && id <= high) ? 1 : 0)) return;
    // Presets have to opt in: a ticket without the key is left out just like one whose value is
    // not 1.
    if (verifierOnly) {
      int32_t show = 0;
      if (!ticket->GetParameter(ticket->handle, "ShowInClient", STICKET_TYPE_INT, &show, -1) || show != 1) return;
    }
    uint64_t count = 0;
    if (!ticket->GetParameter(ticket->handle, idKey, STICKET_TYPE_ARRAY, &count, -1)) count = 0;
    for (uint64_t i = 0; i < count; ++i) {
      const int index = static_cast<int>(i);
      // Asks only whether the element exists, so that a gap in the array is told apart from an
      // element that is there but is not an int; the latter is still listed, with the id 0.
      if (!ticket->GetParameter(ticket->handle, idKey, STICKET_TYPE_NONE, nullptr, index)) continue;
      int32_t itemId = 0;
      const bool idRead = ticket->GetParameter(ticket->handle, idKey, STICKET_TYPE_INT, &itemId, index);
      wxString name;
      GetTicketString(ticket, nameKey, name, index);
      // Id and name belong together by index. Ids 4, -1, 7 with the names "A", "B" and an empty
      // one give a single entry, 4 with "A": -1 marks an element to leave out, and a nameless one
      // cannot be shown.
      if (!name.empty() && (!idRead || itemId != -1)) items->Add(new ItemListEntry{idRead ? itemId : 0, name});
    }
  });
}

void ParentBasePropertyAdapter::GetTicketsTypeArray(int type, const char* idKey, const char* nameKey,
                                                    ItemListArray* items, int low, int high) {
  QTRACE_SCOPE();
  PickList(type, idKey, nameKey, items, low, high, false);
}

void ParentBasePropertyAdapter::GetVerifierPresets(int type, const char* idKey, const char* nameKey,
                                                   ItemListArray* items, int low, int high) {
  QTRACE_SCOPE();
  PickList(type, idKey, nameKey, items, low, high, true);
}

ClientContainer* ParentBasePropertyAdapter::GetContainer() { return CLoginApp::GetInstance()->GetContainer(); }
int ParentBasePropertyAdapter::GetUserId() { return CLoginApp::GetInstance()->GetUserId(); }
wxString ParentBasePropertyAdapter::GetcpUserName() { return CLoginApp::GetInstance()->GetcpUserName(); }
bool ParentBasePropertyAdapter::IsLocalServer() { return CLoginApp::GetInstance()->IsLocalServer(); }
bool ParentBasePropertyAdapter::EnableDisableNotification(int type, int id, const char* const* keys) {
  return CLoginApp::GetInstance()->EnableDisableNotification(type, id, keys);
}
// Returns 0 on success, which ReadTicketIds relies on; the result must not be tested as a bool.
int ParentBasePropertyAdapter::GetTicketData(int type, int request, int id, int* bufferSize, void* buffer) {
  return CLoginApp::GetInstance()->GetTicketData(type, request, id, bufferSize, buffer);
}
bool ParentBasePropertyAdapter::PutFile(const wxString& local, const wxString& remote) {
  // The login object answers 0 for success, turned round here into true. SendCommand passes its
  // number on unchanged, while SendCommand2 is turned round like this one.
  return CLoginApp::GetInstance()->PutFile(local, remote) == 0;
}
int ParentBasePropertyAdapter::SendCommand(const char* command, int blockSize, void* block) {
  return CLoginApp::GetInstance()->SendCommand(command, blockSize, block);
}
bool ParentBasePropertyAdapter::SendCommand2(const std::string& command, STICKET_ACCESS* input,
                                             STICKET_ACCESS* output) {
  return CLoginApp::GetInstance()->SendCommand2(command.c_str(), input, output) == 0;
}
