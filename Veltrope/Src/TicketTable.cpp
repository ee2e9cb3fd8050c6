#include "TicketTable.h"

#include "Login/DravixLink.h"

namespace veltrope {

const STICKET_FACTORY* DriverTicketTable() { return CDravixLink::GetInstance()->GetTicketTable(); }

}  // namespace veltrope
