#pragma once
// The type half of a server ticket's address, and the special ticket ids.

enum TicketType : int {
  TT_SYSTEM = 0,
  TT_USER = 1,
  TT_WORKFLOW = 2,
  TT_JOB = 3,
  TT_PRINTER = 5,
  TT_PORT = 6,
  TT_OUTPUTDEVICE = 7,
  TT_WORKFLOWTEMPLATE = 8,
  TT_LINEARIZATION = 10,
  TT_CUSTOMPAPER = 11,
  TT_SUPPORTEDFEATURE = 13,
  TT_TILING = 14,
  TT_STEPREPEAT = 15,
  TT_COLORADJUSTMENT = 16,
  TT_MEDIAPRESET = 17,
  TT_COLORMANAGEMENT = 18,
  TT_PRINTERINFO = 19,
  TT_JOBTICKETPRESET = 20,
  TT_CROPMARKS = 21,
  TT_CUTTERTYPE = 24,
  TT_CUTTING = 25,
  TT_DEVICESPECIAL = 26,
  TT_VERIFIERPRESET = 27,
  TT_EXTERNALMEDIA = 29,
  TT_WORKSPACE = 30,
  TT_GROMMETMARKS = 31,
  TT_PAPERPROFILES = 38,
  TT_MEDIACORRECTION = 39,
  TT_PRINTEROPTIONS = 40,
  TT_CUTMATERIAL = 46,
  // Client-side status of the background tasks; never written to a container.
  TT_LOCALSTATUS = 1000,
};

// Server ticket types run from 0 to this value.
constexpr int kLastServerTicketType = 99;

// A ticket id not pointing at a ticket; with type -1 the macro resolver's address.
constexpr int TICKET_ID_NONE = -1;
// Every ticket of a type.
constexpr int TICKET_ID_ALL = -3;
// A new ticket: Operation 104 creates the next one of the type.
constexpr int TICKET_ID_NEW = -4;
// Temporary ids of tickets that exist only in the pending-change list.
constexpr int TICKET_ID_TEMP_FIRST = -9999;
constexpr int TICKET_ID_TEMP_LAST = -2000;
