// Rotation and scale of jobs and workflows, the checks on the printer behind a ticket's device,
// and the tiling switch. One production adapter per call; writes stay pending.
#include "Adapter/MarquillConnectionAdapter.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/WorkflowPresetAdapter.h"
#include "AttachedAdapters.h"
#include "Model/OrvanAppModel.h"

namespace {

// The scale setters write only when their flag is off.
constexpr bool kWrite = false;

// The device of a workflow or job ticket; jobs through the model, which a subclass may change.
int TicketDeviceId(IModel& model, int ticketId, int ticketType) {
  // Only workflows are recognised here; any other type is treated as a job. The callers therefore
  // turn away other ticket types first, or a foreign id would be looked up as a job.
  if (ticketType == TT_WORKFLOW) return CWorkflowPresetAdapter(ticketId).GetConnectedPrinterID();
  return model.GetJobDeviceId(ticketId);
}

}  // namespace

// The rotation and scale calls take the type first and the id second. Both are int, so a swapped
// pair compiles and reaches the wrong ticket.
void COrvanAppModel::GetRotationModeNames(wxArrayString& names, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).GetRotationModeNames(names);
}
wxString COrvanAppModel::GetRotationMode(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetRotationModeText();
}
// The mode is chosen by its text, so the text should be one of those GetRotationModeNames gives
// for the same ticket.
void COrvanAppModel::SetRotationMode(const wxString& text, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetRotationModeByName(text);
}
// The scale getters take the same flag as the setters, so reads and writes stay on the same
// setting of it.
void COrvanAppModel::GetScaleModeNames(wxArrayString& names, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).GetScaleModeNames(names, kWrite);
}
// Set by text like the rotation mode. It can be read back either as text or as the adapter's
// number, through GetScaleModeText and GetScaleMode.
void COrvanAppModel::SetScaleMode(const wxString& text, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetScaleModeByName(text, kWrite);
}
wxString COrvanAppModel::GetScaleModeText(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetScaleModeText(kWrite);
}
int COrvanAppModel::GetScaleMode(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetScaleMode(kWrite);
}
// Width and height are written by separate calls. This model does not work out one from the other.
void COrvanAppModel::SetScaleWidth(int ticketType, int ticketId, double width) {
  AttachedProduction(ticketType, ticketId).SetScaleWidth(width, kWrite);
}
double COrvanAppModel::GetScaleWidth(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetScaleWidth(kWrite);
}
void COrvanAppModel::SetScaleHeight(int ticketType, int ticketId, double height) {
  AttachedProduction(ticketType, ticketId).SetScaleHeight(height, kWrite);
}
double COrvanAppModel::GetScaleHeight(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetScaleHeight(kWrite);
}
// The factor calls take no flag, unlike those for mode, width and height, so kWrite has no say in
// them.
void COrvanAppModel::SetScaleFactorX(int ticketType, int ticketId, double factor) {
  AttachedProduction(ticketType, ticketId).SetScaleFactorX(factor);
}
double COrvanAppModel::GetScaleFactorX(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetScaleFactorX();
}
void COrvanAppModel::SetScaleFactorY(int ticketType, int ticketId, double factor) {
  AttachedProduction(ticketType, ticketId).SetScaleFactorY(factor);
}
double COrvanAppModel::GetScaleFactorY(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetScaleFactorY();
}
// Stores the switch only; this method does not recalculate a width, height or factor.
void COrvanAppModel::SetScaleKeepingProportion(int ticketType, int ticketId, int value) {
  AttachedProduction(ticketType, ticketId).SetScaleKeepingProportion(value);
}
int COrvanAppModel::GetScaleKeepingProportion(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetScaleKeepingProportion();
}

// From here on the id comes first and the type second, the reverse of the calls above.
bool COrvanAppModel::IsPrinterTypeWithoutSeparationChoice(int ticketId, int ticketType) {
  // Keeps other ticket types away from TicketDeviceId, which would take them for jobs. For them
  // the answer is a plain false.
  if (ticketType != TT_WORKFLOW && ticketType != TT_JOB) return false;
  return COutputDeviceAdapter(TicketDeviceId(*this, ticketId, ticketType)).IsPrinterTypeWithoutSeparationChoice();
}
int COrvanAppModel::GetPortTypeOfTicket(int ticketId, int ticketType) {
  // The 0 for other ticket types is an ordinary int, so a caller cannot tell it from a port type
  // of 0.
  if (ticketType != TT_WORKFLOW && ticketType != TT_JOB) return 0;
  return COutputDeviceAdapter(TicketDeviceId(*this, ticketId, ticketType)).GetPortType();
}
// The id is a non-const reference, so a caller needs a variable and cannot pass a literal,
// although the value is only read here.
bool COrvanAppModel::IsJobDeviceOnFilePort(int& jobId) {
  return CMarquillConnectionAdapter(GetJobDeviceId(jobId)).IsFileOutputPort();
}
int COrvanAppModel::GetJobDevicePrinterType(int jobId) {
  // Goes through GetJobDeviceId like the file port check, so both look at the same device.
  return CMarquillConnectionAdapter(GetJobDeviceId(jobId)).GetPrinterType();
}
int COrvanAppModel::GetTilingActive(int ticketId, int ticketType) {
  // Gives 0 when the key has no value. The same key, with its "Workflow/" prefix, is read for job
  // tickets too.
  return AttachedProduction(ticketType, ticketId).GetIntValue("Workflow/Tiling/Active", 0);
}
