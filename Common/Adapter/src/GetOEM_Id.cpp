/*
 * Reads the OEM id from system ticket 0, or 0 if missing.
 */
#include "Adapter/GetOEM_Id.h"

#include "Adapter/TicketTypes.h"

int GetOEM_Id::GetOEMID() { return GetIntValue(TT_SYSTEM, 0, "System/OEMID", 0); }
