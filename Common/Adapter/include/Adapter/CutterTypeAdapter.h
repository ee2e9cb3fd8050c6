#pragma once
// The server's description of a cutter type (TT_CUTTERTYPE): its manufacturers with their ids,
// its cut methods and its model names.
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/NameValueMap.h"
#include "Adapter/PropertyAdapter.h"

class CutterTypeAdapter : public BasePropertyAdapter {
 public:
  CutterTypeAdapter() = default;
  ~CutterTypeAdapter() override = default;
  // (TT_CUTTERTYPE, cutter type id).
  virtual void Attach(int ticketType, int ticketId);

  // Manufacturer name to id of (TT_CUTTERTYPE, cutterTypeId): the pending changes answer when
  // they hold the name list (an empty map when they removed it), else the server.
  void GetManufacturers(NameIdMap& out, int cutterTypeId);
  // Up to the first missing element of each list; true when a count was read.
  bool GetCutMethods(wxArrayString& names, wxVector<int>& counts);
  // Emptied first.
  void GetModelNames(std::vector<wxString>& names);
};
