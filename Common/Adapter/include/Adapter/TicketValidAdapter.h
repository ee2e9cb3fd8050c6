#pragma once
// Whether one ticket exists on the server. Without a server container the ticket counts as
// existing: the callers treat a lost connection elsewhere.
#include "Adapter/PropertyAdapter.h"

class CTicketValidAdapter : public BasePropertyAdapter {
 public:
  CTicketValidAdapter(int ticketType, int ticketId);
  ~CTicketValidAdapter() override = default;

  // 1 or 0; a negative type or id gives 0 without asking the server.
  int DoesTicketExist();
  bool IsTicketValid();

 private:
  int m_Type;
  int m_Id;
};
