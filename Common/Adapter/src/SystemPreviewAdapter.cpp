/*
 * Reads and writes the preview mode, quality and resolution in system ticket 1, naming ticket and
 * key with every call.
 */
#include "Adapter/SystemPreviewAdapter.h"

#include <Localization/TranslationDictionary.h>

#include "Adapter/TicketTypes.h"

namespace {

constexpr int kPreviewTicket = 1;
const char kMode[] = "System/PreviewMode";
const char kQuality[] = "System/PreviewQuality";
const char kResolution[] = "System/PreviewResolution";

}  // namespace

int SystemPreviewAdapter::GetPreviewMode() { return GetIntValue(TT_SYSTEM, kPreviewTicket, kMode, 0); }
bool SystemPreviewAdapter::SetPreviewMode(int mode) { return SetIntValue(TT_SYSTEM, kPreviewTicket, kMode, mode, -1); }
int SystemPreviewAdapter::GetPreviewQuality() { return GetIntValue(TT_SYSTEM, kPreviewTicket, kQuality, 1); }
bool SystemPreviewAdapter::SetPreviewQuality(int quality) {
  return SetIntValue(TT_SYSTEM, kPreviewTicket, kQuality, quality, -1);
}
double SystemPreviewAdapter::GetPreviewResolution() {
  return GetDoubleValue(TT_SYSTEM, kPreviewTicket, kResolution, 0.0);
}
bool SystemPreviewAdapter::SetPreviewResolution(double resolution) {
  return SetDoubleValue(TT_SYSTEM, kPreviewTicket, kResolution, resolution, -1);
}

// Appends to both lists and clears neither, so names and values match by index only if the lists
// arrive with equal lengths. A value is the position plus one: the first choice has 1, which is
// also the default used by GetPreviewQuality.
void SystemPreviewAdapter::GetPreviewQualityChoices(std::vector<wxString>& names, std::vector<int>& values) {
  const char* const keys[] = {"Low", "kMedium", "High"};
  for (int i = 0; i < 3; ++i) {
    names.push_back(TranslateKey(keys[i]));
    values.push_back(i + 1);
  }
}
