#pragma once
// The driver's property adapter over one server ticket: the printer unique id of an output
// device and the flags that say whether local workflow or media settings are used. Reads see
// the pending changes first; writes are pending changes until accepted or discarded.
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CVeltropeAdapter : public BasePropertyAdapter {
 public:
  CVeltropeAdapter(int ticketType, int ticketId);
  ~CVeltropeAdapter() override;

  // "Output/Prn/Config/UniqueID" of the ticket; empty when it has none.
  wxString GetPrinterUniqueID();
  bool GetWorkflowUseLocalSettings();
  bool GetMediaUseLocalSettings();
  void SetWorkflowUseLocalSettings(bool use);
  void SetMediaUseLocalSettings(bool use);
  // True when the key of the adapter's ticket has a pending value or removal.
  bool IsKeyChanged(const char* key);

  // Merges the ticket's values into the driver's local copy of the adapter's ticket.
  bool MergeToContainer(const STICKET_ACCESS* ticket);
  // Drops the pending changes of the given tickets (one inspector's) and copies the server's
  // tickets of the type afresh.
  bool RevertAndSync(int ticketType, const TICKET_UPDATE_LIST::Tickets& tickets);

 private:
  const int m_ticketType;
  const int m_ticketId;
};

// Merges the custom ticket file of the type, when there is one, into the driver's copy of
// ticket (type, id): the user's customised workflow or media preset.
void ApplyCustomTicket(int ticketType, int ticketId);
