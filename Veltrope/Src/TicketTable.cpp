#include "TicketTable.h"

#include "Adapter/DravixLink.h"

namespace veltrope {

const STICKET_FACTORY* DriverTicketTable() {
  try {
    CDravixLink::GetInstance();
  } catch (...) {
    return nullptr;  // the communication library is missing
  }
  return GetDravixTicketTable();
}

}  // namespace veltrope
