// Fills the entry slots both client containers publish alike.
#pragma once

#include "Guarded.h"

#include <dravix/DravixInterface.h>

namespace dravix {

// This thread's last change that the server refused or did not take (TakeLastFailure).
inline thread_local int tLastFailure = 0;
inline void NoteFailure(int code) {
    if (code != 0) tLastFailure = code;
}
inline int TakeLastFailure(void*) {
    const int code = tLastFailure;
    tLastFailure = 0;
    return code;
}

// Container supplies the static entries; slots only one kind of container has are set by it.
template <class Container>
void FillContainerTable(ClientContainer& table, Container* handle, uint8_t hasMacroResolver) {
    table.size = CLIENT_CONTAINER_SIZE;
    table.version = 1;
    table.handle = handle;
    table.hasMacroResolver = hasMacroResolver;
    table.GetParameter = Guarded<Container::GetParameter>::call;
    table.GetMultiParameter = Guarded<Container::GetMultiParameter>::call;
    table.WalkTickets = Guarded<Container::WalkTickets>::call;
    table.SetParameter = Guarded<Container::SetParameter>::call;
    table.SetMultiParameter = Guarded<Container::SetMultiParameter>::call;
    table.MergeTicket = Guarded<Container::MergeTicket>::call;
    table.Operation = Guarded<Container::Operation>::call;
    table.Connect = Guarded<Container::Connect>::call;
    table.GetChangeSource = Guarded<Container::GetChangeSource>::call;
    table.LoadTicket = Guarded<Container::LoadTicket>::call;
    table.TakeLastFailure = Guarded<TakeLastFailure>::call;
}

}  // namespace dravix
