#pragma once
// Commits, tests or drops the changes of the tickets one window edits: its button never takes
// another window's pending changes along.
#include "Adapter/PropertyAdapter.h"

class CSaveAdapter : public BasePropertyAdapter {
 public:
  // One ticket, tickets of one type, or every ticket of the window.
  CSaveAdapter(int ticketType, int ticketId);
  CSaveAdapter(int ticketType, const std::vector<int>& ticketIds);
  explicit CSaveAdapter(TICKET_UPDATE_LIST::Tickets tickets);
  ~CSaveAdapter() override = default;

  // The tickets' changes go to the server, a ticket the driver keeps local into its working
  // copy. 0 when done or nothing was pending, 1 when a write failed (the changes not written
  // stay pending), -1 without a session.
  int AcceptChanges();
  // The same, but every change goes to the server, the driver's local tickets too.
  int AcceptChangesOnServer();
  bool HasChanges();
  void DiscardChanges();

 private:
  TICKET_UPDATE_LIST::Tickets m_Tickets;
};
