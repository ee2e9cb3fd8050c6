// Fills the entry slots both client containers publish alike.
#pragma once

#include <dravix/DravixInterface.h>

namespace dravix {

// Container supplies the static entries; slots only one kind of container has are set by it.
template <class Container>
void FillContainerTable(ClientContainer& table, Container* handle, uint8_t hasMacroResolver) {
    table.size = CLIENT_CONTAINER_SIZE;
    table.version = 1;
    table.handle = handle;
    table.hasMacroResolver = hasMacroResolver;
    table.GetParameter = Container::GetParameter;
    table.GetMultiParameter = Container::GetMultiParameter;
    table.WalkTickets = Container::WalkTickets;
    table.SetParameter = Container::SetParameter;
    table.SetMultiParameter = Container::SetMultiParameter;
    table.MergeTicket = Container::MergeTicket;
    table.Operation = Container::Operation;
    table.Connect = Container::Connect;
    table.GetChangeSource = Container::GetChangeSource;
    table.LoadTicket = Container::LoadTicket;
}

}  // namespace dravix
