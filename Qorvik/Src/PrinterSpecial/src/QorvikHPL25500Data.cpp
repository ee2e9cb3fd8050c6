#include "PrinterSpecial/QorvikHPL25500Data.h"

// The media defaults are not available yet: nothing is recomputed.
bool QorvikHPL25500Data::Refresh(bool /*force*/) { return false; }
