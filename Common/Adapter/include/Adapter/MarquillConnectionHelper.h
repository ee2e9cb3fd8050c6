#pragma once
// The job side's questions about devices that need no device: reference profiles of a printer
// id list and the server's export folder.
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class MarquillConnectionHelper : public BasePropertyAdapter {
 public:
  ~MarquillConnectionHelper() override = default;

  // Appends name, colour-space code and path of every profile the printers offer.
  void GetReferenceProfiles(const std::vector<int>& printerIds, wxArrayString& names, std::vector<int>& colourSpaces,
                            wxArrayString& paths);
  // The profiles of one system list.
  void AddReferenceProfiles(const char* key, int colourSpace, wxArrayString& names, std::vector<int>& colourSpaces,
                            wxArrayString& paths);
  // Lower case, with "/" for every "\".
  wxString GetExportFolder();
};
