#include <mutex>

#include "Adapter/TicketUpdateList.h"
#include "Event/Broadcaster.h"
#include "Event/ServerNotification.h"

namespace {

void OnKeyChanged(int type, int id, const char* key, int valueType, const void* value) {
  Broadcaster::GetInstance()->NotifyKeyChanged(key, type, id, valueType, value, 0);
}

void OnDiscarded(int type, int id) { Broadcaster::GetInstance()->BroadcastEventToViews(type, id); }

}  // namespace

Veltrope_TICKET_UPDATE_LIST* GetTicketUpdateList() {
  static Veltrope_TICKET_UPDATE_LIST list;
  static std::once_flag installed;
  std::call_once(installed, [] {
    list.SetChangedCallback(&OnKeyChanged);
    list.SetDiscardedCallback(&OnDiscarded);
    // The committed callback (saving custom ticket files) is installed by the settings request.
    SetPendingKeyQuery([](int type, int id, const char* key) { return list.IsKeyPending(type, id, key); });
    // A ticket the server deleted keeps no local changes.
    SetPendingTicketForget([](int type, int id) { list.Discard(type, id); });
  });
  return &list;
}

LocalTicketTypeHold::LocalTicketTypeHold(int type) : m_Type(type) { GetTicketUpdateList()->HoldLocalType(type); }

LocalTicketTypeHold::~LocalTicketTypeHold() { GetTicketUpdateList()->ReleaseLocalType(m_Type); }
