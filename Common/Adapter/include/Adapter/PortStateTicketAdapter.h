#pragma once
// The custom-GUI description of a device port and its constraint rules, read from the port
// ticket (TT_PORT) the caller points the adapter at with SetTicket.
#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/PropertyAdapter.h"

class PortStateTicketAdapter : public BasePropertyAdapter {
 public:
  ~PortStateTicketAdapter() override = default;

  // Each array read stops at the first missing or removed element.
  wxVector<int> GetGuiTypes();
  void GetCustomGui(wxVector<int>& numOfSup, wxArrayString& ids, wxArrayString& labels, wxArrayString& defaults,
                    wxArrayString& ticketKeys);
  void GetCustomGuiSupItems(wxArrayString& ids, wxArrayString& labels, wxArrayString& values);
  // `flag`: the adapter is on port ticket 0.
  void GetConstraints(wxArrayString& guids, wxArrayString& ruleIds, bool& flag);
  // An empty id or a missing output leaves the outputs as they were.
  void GetConstraintFilter(const wxString& guid, wxArrayString* filter);
  void GetConstraintRule(const wxString& ruleId, wxArrayString* keys, wxVector<int>* values, wxVector<int>* nums);
  wxString GetJdfOutDeviceId();
};
