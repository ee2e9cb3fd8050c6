#pragma once
// A second adapter base held by adapters that can also work on a preset ticket; its owner
// attaches it to the preset.
#include "Adapter/PropertyAdapter.h"

class PresetAdapter : public BasePropertyAdapter {
 public:
  ~PresetAdapter() override = default;
  // Points the adapter at the ticket and returns the id it then holds (a fresh temporary id for
  // the new-ticket id -4).
  virtual int AttachAndGetId(int ticketType, int ticketId);
};
