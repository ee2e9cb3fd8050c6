#pragma once
// Finds the special-settings ticket (TT_PRINTEROPTIONS) of the device behind a workflow, job or
// media preset.
#include "Adapter/PropertyAdapter.h"

class CFindSpecialSettingsAdapter : public BasePropertyAdapter {
 public:
  // Ticket type 2 (workflow), 3 (job) or 17 (media preset).
  CFindSpecialSettingsAdapter(int ticketType, int ticketId);
  ~CFindSpecialSettingsAdapter() override = default;

  // 0 when the device names none; other ticket types ask the device -1.
  int GetSpecialSettingsId();

 private:
  const int m_Type;
  const int m_Id;
};
