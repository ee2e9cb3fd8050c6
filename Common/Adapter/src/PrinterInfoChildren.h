#pragma once
// The printer-info children of a device ("Output/Prn/Info/Child/IDs").
#include "Adapter/PropertyAdapter.h"

// The first child, -1 when there is none.
int FirstPrinterInfoChild(ParentBasePropertyAdapter& adapter, int deviceId);
// The first child whose printer model the linearisation was made for, -1 when none is.
int PrinterInfoChildOfLinearisation(ParentBasePropertyAdapter& adapter, int deviceId, int linearisationId);
