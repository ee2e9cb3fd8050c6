#pragma once
// The server's OEM id, "System/OEMID" of the general system ticket (TT_SYSTEM, 0).
#include "Adapter/PropertyAdapter.h"

class GetOEM_Id : public BasePropertyAdapter {
 public:
  GetOEM_Id() = default;
  ~GetOEM_Id() override = default;

  // 0 when the server does not tell.
  int GetOEMID();
};
