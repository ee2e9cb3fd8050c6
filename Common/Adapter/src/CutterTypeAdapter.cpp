/*
 * Reads the manufacturers, cut methods and model names of a cutter. GetManufacturers is given its
 * ticket id directly, while the other reads use the ticket selected by Attach, which therefore has
 * to come first.
 */
#include "Adapter/CutterTypeAdapter.h"

#include "Adapter/TicketTypes.h"

void CutterTypeAdapter::Attach(int ticketType, int ticketId) { SetTicket(ticketType, ticketId); }

void CutterTypeAdapter::GetManufacturers(NameIdMap& out, int cutterTypeId) {
  constexpr const char* kNames = "Cutter/Info/Manufacturer/Name";
  constexpr const char* kIds = "Cutter/Info/Manufacturer/ID";
  // Pending data takes precedence; the container is asked only when the pending list reports 0.
  if (m_PendingList->GetPendingNameIdMap(TT_CUTTERTYPE, cutterTypeId, kNames, kIds, out) == 0)
    m_Link->GetContainerNameIdMap(TT_CUTTERTYPE, cutterTypeId, kNames, kIds, out);
}

bool CutterTypeAdapter::GetCutMethods(wxArrayString& names, wxVector<int>& counts) {
  GetStringValues("Cutter/Info/CutMethodNames", names);
  // The result speaks for the counts alone, not for the names read before them.
  return GetIntVector("Cutter/Info/NoOfCutMethods", counts);
}

void CutterTypeAdapter::GetModelNames(std::vector<wxString>& names) {
  names.clear();
  GetStringArray("Cutter/Info/Model/Name", names);
}
