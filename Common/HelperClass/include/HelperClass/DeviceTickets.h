#pragma once
// Tells the server connection's ticket container which tickets to hold before the pages of a
// device read them. Openings answer 1 held, 0 not available, -1 container missing or lost.
#include <string>

// The printer family, paper profiles, printer-information children and options of a device,
// with server notifications held back meanwhile.
void LoadDeviceTickets(int deviceId);
// The parent's printer ticket, its children's printer tickets and its custom media.
void OpenPrinterFamilyTickets(int parentPrinterId);
// The paper-profile ticket of the printer and the linearisation of every profile id >= 0.
void OpenPaperProfileTickets(int printerId);
// Printer tickets 1 to 100, stopping only when the container is missing; the last answer.
int OpenPrinterTickets();
// Writes every pending change of every ticket to the server.
void AcceptAllPendingChanges();
// Passes a lost connection on to the session.
void ReportConnectionLost(const std::string& serverAddress);
