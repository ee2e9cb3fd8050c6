#pragma once
// The ticket factory of the communication library (null when the library is missing).
struct STICKET_FACTORY;

namespace veltrope {

const STICKET_FACTORY* DriverTicketTable();

}  // namespace veltrope
