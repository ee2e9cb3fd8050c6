// The server's preview settings; the setters stay pending until the changes are accepted.
#include "Adapter/SystemPreviewAdapter.h"
#include "Model/OrvanAppModel.h"

// Each call makes its own preview adapter, uses it for one read or write and drops it, so the
// model keeps no copy of these settings.
int COrvanAppModel::GetPreviewMode() { return SystemPreviewAdapter().GetPreviewMode(); }
double COrvanAppModel::GetPreviewResolution() { return SystemPreviewAdapter().GetPreviewResolution(); }
int COrvanAppModel::GetPreviewQuality() { return SystemPreviewAdapter().GetPreviewQuality(); }
// Fills two lists through the caller's references, the texts to show and their values.
void COrvanAppModel::GetPreviewQualityChoices(std::vector<wxString>& texts, std::vector<int>& values) {
  SystemPreviewAdapter().GetPreviewQualityChoices(texts, values);
}
// The value is passed on without a range check here.
void COrvanAppModel::SetPreviewMode(int mode) { SystemPreviewAdapter().SetPreviewMode(mode); }
void COrvanAppModel::SetPreviewResolution(double resolution) {
  SystemPreviewAdapter().SetPreviewResolution(resolution);
}
void COrvanAppModel::SetPreviewQuality(int quality) { SystemPreviewAdapter().SetPreviewQuality(quality); }
