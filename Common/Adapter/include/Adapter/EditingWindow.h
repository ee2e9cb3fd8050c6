#pragma once
// An open window's claim on the tickets it edits. A window's button commits, counts and drops
// its own tickets and the pending tickets no other open window claims (those its pages wrote
// beside its own: a workflow's media, the other workflows of its hot folder), never a ticket
// another open window edits.
#include <functional>

#include "Adapter/TicketUpdateList.h"

class EditingWindow {
 public:
  using Tickets = TICKET_UPDATE_LIST::Tickets;

  // `own` answers the window's tickets whenever asked: what it has loaded may change.
  explicit EditingWindow(std::function<Tickets()> own);
  // A window that always edits the same tickets.
  explicit EditingWindow(Tickets own);
  ~EditingWindow();
  EditingWindow(const EditingWindow&) = delete;
  EditingWindow& operator=(const EditingWindow&) = delete;

  // The window's own tickets, then every other pending ticket no other open window claims;
  // nothing while the window has no ticket of its own.
  Tickets Edited() const;

 private:
  std::function<Tickets()> m_own;
};
