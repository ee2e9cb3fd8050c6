/*
 * Supplies a job's output path and file naming pattern. SetJob has to come first: it points the
 * ticket reads at the job and keeps the ID for the printer lookup.
 */
#include "Adapter/MarquillFileOutputAdapter.h"

#include "Adapter/FindPrnPresetAdapter.h"
#include "Adapter/TicketTypes.h"

namespace {

// The maker whose printers name their output files with copy count and colour mode.
constexpr int kCountingManufacturer = 19;

}  // namespace

void CMarquillFileOutputAdapter::SetJob(int jobId) {
  m_JobId = jobId;
  SetTicket(TT_JOB, jobId);
}

wxString CMarquillFileOutputAdapter::GetOutputFilePath() { return GetStringValue("Output/OutputFilePath", wxString()); }

wxString CMarquillFileOutputAdapter::GetFileOutputNaming() {
  const wxString stored = GetStringValue("Output/FileOutputNaming", wxString());
  if (!stored.empty()) return stored;
  // Reached only when the job stores no pattern. A manufacturer that can't be read gives -1, not
  // 19, and so takes the second pattern.
  const int info = CFindPrnPresetAdapter(TT_JOB, m_JobId).FindLinearisationIndex();
  if (GetIntValue(TT_PRINTERINFO, info, "Output/Prn/Info/Manufacturer/ManufacturerID", -1) == kCountingManufacturer)
    return "%order_%count_%job_%jobid_%t_%p_%out_%cm";
  return "%order_%job_%jobid_%t_%p_%date";
}
