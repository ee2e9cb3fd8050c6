/*
 * Looks up calibration details by linearisation ID, without keeping any state between calls.
 */
#include "Adapter/MediaCatalogBaseAdapter.h"

#include <vector>

#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "FileTimeText.h"

wxString CMediaCatalogBaseAdapter::GetBPLPath(int linearisationId) {
  return GetStringValue(TT_LINEARIZATION, linearisationId, "Output/Prn/Linearization/BPLPath", wxString());
}

bool CMediaCatalogBaseAdapter::GetOutputMediaWhitePoint(int linearisationId, wxVector<double>& whitePoint) {
  return GetDoubleVector(TT_LINEARIZATION, linearisationId, "CMM/ChromaticAdaptation/OutputMediaWhitePoint",
                         whitePoint);
}

// The time is stored as an integer array, not as text, so FileTimeText has to turn it into words.
// Halves is passed on even if nothing was read.
wxString CMediaCatalogBaseAdapter::GetEPLCreationTime(int linearisationId) {
  QTRACE_PERF_SCOPE();
  std::vector<int> halves;
  GetIntArray(TT_LINEARIZATION, linearisationId, "Output/Prn/BPL/Creationtime", halves);
  return FileTimeText(halves);
}
