#pragma once
// Finds the printer-info ticket (TT_PRINTERINFO) of a media preset or a job: the child of its
// device made for the printer models of the paper profile it prints with.
#include "Adapter/PropertyAdapter.h"

class CFindPrnPresetAdapter : public BasePropertyAdapter {
 public:
  // Ticket type 17 (media preset) or 3 (job).
  CFindPrnPresetAdapter(int ticketType, int ticketId);
  ~CFindPrnPresetAdapter() override = default;

  // Without a linearisation path the device's first child; -1 when nothing fits.
  int FindLinearisationIndex();

 private:
  const int m_Type;
  const int m_Id;
};
