// Saving a workflow on the server under a name, and the readers of the external media.
#include "Adapter/ExternalMedia.h"
#include "Adapter/TicketTypes.h"
#include "ModelCommand.h"
#include "Model/OrvanAppModel.h"

// The send's own result counts too: an unsent record keeps the caller's preset id.
bool COrvanAppModel::SaveWorkflowOnServer(int& workflowId, int& resultPreset, wxString& name) {
  const auto answer = AskModelCommand("remote.save.workflow", {workflowId, TT_JOB, resultPreset}, nullptr, name);
  return answer && *answer != -1;
}

void COrvanAppModel::GetExternalMediaIDs(std::vector<int>& ids) { CEMTs().GetIds(ids); }
void COrvanAppModel::GetExternalMediaIDsByName(std::vector<int>& ids, const wxString& text) {
  CEMTs().GetIdsByText(ids, text);
}
wxString COrvanAppModel::GetExternalMediaProductId(int externalMediaId) {
  return CEMTHelper(externalMediaId).GetProductId();
}
wxString COrvanAppModel::GetExternalMediaName(int externalMediaId) { return CEMTHelper(externalMediaId).GetName(); }
wxString COrvanAppModel::GetExternalMediaType(int externalMediaId) { return CEMTHelper(externalMediaId).GetType(); }
wxString COrvanAppModel::GetExternalMediaSizeText(int externalMediaId) {
  return CEMTHelper(externalMediaId).GetSizeText();
}
double COrvanAppModel::GetExternalMediaWidth(int externalMediaId) { return CEMTHelper(externalMediaId).GetWidth(); }
double COrvanAppModel::GetExternalMediaHeight(int externalMediaId) { return CEMTHelper(externalMediaId).GetHeight(); }
