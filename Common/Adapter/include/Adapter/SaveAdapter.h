#pragma once
// Commits, tests or drops the changes of the shared pending-change list.
#include "Adapter/PropertyAdapter.h"

class CSaveAdapter : public BasePropertyAdapter {
 public:
  // The pair is used only by DiscardChanges.
  CSaveAdapter(int ticketType, int ticketId);
  ~CSaveAdapter() override = default;

  // Every pending change of every ticket goes to the server; the status values are dropped.
  int AcceptChanges();
  // The same, but the changes go to the server's own container even where the driver keeps a
  // working copy of it (the settings application's save).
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
