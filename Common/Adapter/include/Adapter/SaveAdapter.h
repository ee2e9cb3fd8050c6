#pragma once
// Commits, tests or drops the changes of the shared pending-change list.
#include "Adapter/PropertyAdapter.h"

class CSaveAdapter : public BasePropertyAdapter {
 public:
  // The pair is used only by DiscardChanges.
  CSaveAdapter(int ticketType, int ticketId);
  ~CSaveAdapter() override = default;

  // Every pending change of every ticket goes to the server, a ticket the driver keeps local
  // into its working copy; the status values are dropped. 0 when done, 1 when a write failed
  // (the changes not written stay pending), -1 without a session.
  int AcceptChanges();
  // The same, but every change goes to the server, the driver's local tickets too.
  int AcceptChangesOnServer();
  // The status values do not count.
  bool HasChanges();
  // The changes of this adapter's ticket.
  void DiscardChanges();
  void DiscardAllChanges();

 private:
  int m_Type;
  int m_Id;
};
