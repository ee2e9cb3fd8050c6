#pragma once
// The server's preview settings on the system ticket (TT_SYSTEM, 1); setters stay pending.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class SystemPreviewAdapter : public BasePropertyAdapter {
 public:
  SystemPreviewAdapter() = default;
  ~SystemPreviewAdapter() override = default;

  int GetPreviewMode();
  bool SetPreviewMode(int mode);
  int GetPreviewQuality();
  bool SetPreviewQuality(int quality);
  double GetPreviewResolution();
  bool SetPreviewResolution(double resolution);
  // Appends the translated low, medium and high names with the values 1, 2 and 3.
  void GetPreviewQualityChoices(std::vector<wxString>& names, std::vector<int>& values);
};
