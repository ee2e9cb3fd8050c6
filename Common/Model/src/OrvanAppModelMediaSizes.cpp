// The media pages' questions about a device's printer or a preset's printer description, the
// custom papers of a preset's media group, and a few job and workflow values.
#include "Adapter/CustomPaperAdapter.h"
#include "Adapter/FindPrnPresetAdapter.h"
#include "Adapter/JobDetailsAdapter.h"
#include "Adapter/MarquillOutputPrintSettingsAdapter.h"
#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/MediaSettingsAdapter.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/WorkflowTempInputAdapter.h"
#include "Model/OrvanAppModel.h"

namespace {

// As the media source of GetCustomPapers, -1 asks for the source stored in the preset.
constexpr int kPresetsOwnSource = -1;

// A device id is not a printer id, so the way leads through the device's parent printer.
CPrinterAdapter PrinterOfDevice(int deviceId) {
  return CPrinterAdapter(COutputDeviceAdapter(deviceId).GetParentPrinterId());
}
// A preset reaches its printer description through the linearisation index found for it, not
// through a device.
CPrinterInfoAdapter PrinterInfoOfPreset(int mediaPresetId) {
  return CPrinterInfoAdapter(CFindPrnPresetAdapter(TT_MEDIAPRESET, mediaPresetId).FindLinearisationIndex());
}
// Taking the base class by rvalue reference lets the temporaries of both helpers above be passed
// without a copy. Width and height are two separate maxima.
void LargestSize(CPrinterBaseAdapter&& printer, double& width, double& height) {
  width = printer.GetMaxMediaWidth();
  height = printer.GetMaxMediaHeight();
}

// Custom papers belong to the media group, so two presets of one group work on the same list, and
// a paper deleted through one is gone for the other.
CCustomPaperAdapter PapersOfPreset(int mediaPresetId) {
  return CCustomPaperAdapter(CMediaPresetAdapter(mediaPresetId).GetModelGroupId());
}

// The adapter starts without a ticket, so it is bound to the job here before a caller can use it.
MarquillOutputPrintSettingsAdapter PrintSettingsOfJob(int jobId) {
  MarquillOutputPrintSettingsAdapter settings;
  settings.SetTicket(TT_JOB, jobId);
  return settings;
}
WorkflowTempInputAdapter InputSettingsOf(int ticketType, int ticketId) {
  WorkflowTempInputAdapter input;
  input.SetTicket(ticketType, ticketId);
  return input;
}

}  // namespace

void COrvanAppModel::GetPrinterMediaSize(int deviceId, double& width, double& height) {
  LargestSize(PrinterOfDevice(deviceId), width, height);
}
// Roll and sheet are two separate questions. A false here does not by itself mean that the printer
// takes sheets.
bool COrvanAppModel::IsPrinterMediaRoll(int deviceId) { return PrinterOfDevice(deviceId).HasRollMedia(); }
bool COrvanAppModel::IsPrinterMediaSheet(int deviceId) { return PrinterOfDevice(deviceId).HasSheetMedia(); }

void COrvanAppModel::GetMediaPresetMediaSize(int mediaPresetId, double& width, double& height) {
  LargestSize(PrinterInfoOfPreset(mediaPresetId), width, height);
}
bool COrvanAppModel::IsMediaPresetRoll(int mediaPresetId) { return PrinterInfoOfPreset(mediaPresetId).HasRollMedia(); }
bool COrvanAppModel::IsMediaPresetSheet(int mediaPresetId) {
  return PrinterInfoOfPreset(mediaPresetId).HasSheetMedia();
}

void COrvanAppModel::GetCustomPapers(int mediaPresetId, std::vector<int>& ids, std::vector<wxString>& names,
                                     int mediaSource) {
  // With -1 the preset's stored source is used; any other value, 2 for instance, goes to the
  // adapter unchanged and the preset's setting is not read.
  const int source =
      mediaSource == kPresetsOwnSource ? CMediaSettingsAdapter(mediaPresetId).GetMediaSource() : mediaSource;
  PapersOfPreset(mediaPresetId).GetCustomPapers(source, ids, names);
}

bool COrvanAppModel::CanDeleteCustomPaper(int mediaPresetId, std::vector<int>& ids, std::vector<int>&,
                                          std::vector<wxString>&) {
  // Only the ids reach the adapter. The two unnamed lists stay as the caller passed them.
  return PapersOfPreset(mediaPresetId).CanDeleteCustomPapers(ids);
}

// A paper that cannot be deleted does not stop the others.
bool COrvanAppModel::DeleteCustomPapers(int mediaPresetId, const std::vector<int>& ids) {
  CCustomPaperAdapter papers = PapersOfPreset(mediaPresetId);
  bool all = true;
  // The delete stands before "&& all" so that it runs for each id; the other way round, the first
  // failure would skip the rest. With ids 4, 7 and 9, where 7 fails, 9 is still deleted and the
  // result is false. An empty list gives true.
  for (const int id : ids) all = papers.DeleteCustomPaper(id) && all;
  return all;
}

bool COrvanAppModel::IsNestingChild(int jobId) { return CJobDetailsAdapter(jobId).IsNestingChild(); }
int COrvanAppModel::GetJobParentId(int jobId) { return CJobDetailsAdapter(jobId).GetParentJobId(); }

// The value comes first, then the ticket's type and id. The type lets one method serve different
// kinds of tickets.
void COrvanAppModel::SetSpeedFactor(int value, int ticketType, int ticketId) {
  InputSettingsOf(ticketType, ticketId).SetSpeedFactor(value);
}
int COrvanAppModel::GetSpeedFactor(int ticketType, int ticketId) {
  return InputSettingsOf(ticketType, ticketId).GetSpeedFactor();
}

void COrvanAppModel::EnableJobPrintAllPages(int value, int jobId) {
  PrintSettingsOfJob(jobId).EnablePrintAllPages(value);
}
// Forwards to SetJobPrintPagesUsed, so both entries of the interface behave alike and a change
// belongs there.
void COrvanAppModel::SetJobPrintPagesUsed2(int value, int jobId) { SetJobPrintPagesUsed(value, jobId); }
