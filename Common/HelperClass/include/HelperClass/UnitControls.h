#pragma once
// Re-expresses the values shown by controls after the display unit changed.
#include <cstddef>

class wxWindow;

struct UnitControlEntry {
  wxWindow* control;  // may be null
  double step;        // the increment of a double spin control; 0 keeps it
};

// Converts text controls, integer and double spin controls and static texts (from the last
// entry to the first) from the previous unit to the current one. A double spin control also
// takes the current unit's format and, when the entry's step is not 0, that step as its
// increment. A static text that is no number shows the current unit's name.
void ConvertTextControlsToCurrentUnit(const UnitControlEntry* entries, size_t count);
