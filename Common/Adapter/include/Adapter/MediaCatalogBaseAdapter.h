#pragma once
// Three facts of a base linearisation (TT_LINEARIZATION) for the media catalogue: its path,
// its creation time as text and its output-media white point.
#include <wx/string.h>
#include <wx/vector.h>

#include "Adapter/PropertyAdapter.h"

class CMediaCatalogBaseAdapter : public BasePropertyAdapter {
 public:
  wxString GetBPLPath(int linearisationId);
  bool GetOutputMediaWhitePoint(int linearisationId, wxVector<double>& whitePoint);
  // Local time, "07/04/2023 01:05 PM"; empty when the ticket holds no usable time.
  wxString GetEPLCreationTime(int linearisationId);
};
