/*
 * Reads a job's connected device, its status text and the printer info child that fits its
 * linearisation. Each call reads the job ticket anew through the stored job id, so no values are
 * cached here.
 */
#include "Adapter/JobAdapter.h"

#include <Localization/TranslationDictionary.h>

#include "Adapter/EPLs.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/TicketTypes.h"
#include "PrinterInfoChildren.h"

namespace {

const char kDevice[] = "Workflow/ConnectedPrinter/ID";

// Several codes share one text, for example 33 and 35 both give "Processed". The strings are keys
// for TranslateKey, so rewording one here breaks its link to the dictionary.
const char* StatusKey(int status) {
  switch (status) {
    case 16: case 64: case 177: case 193: case 195: return "Spooled";
    case 32: case 34: case 36: case 37: case 38: case 96: return "Processing";
    case 33: case 35: return "Processed";
    case 48: case 50: case 112: return "Printing";
    case 49: case 128: return "Printed";
    case 65: return "Unsupported";
    case 81: return "Cancelling";
    case 176: case 512: return "Analyzing";
    case 178: return "Waiting to Nest";
    case 192: case 194: return "Spooling";
    case 208: return "To Verify";
    case 209: case 211: return "Verified";
    case 210: case 212: return "Verification Failed";
    case 224: return "Ready to Cut";
    case 225: return "Ready to Recut";
    case 227: return "kQorvikPSpecialCutting";
    case 228: return "Submitting";
    case 229: return "Submitted";
    case 230: return "Waiting";
    case 232: return "Waiting to Spool";
    case 233: return "Waiting to Analyze";
    case 234: return "Waiting to Process";
    case 235: return "Waiting to Print";
    case 236: return "Waiting to Cut";
    case 4096: return "Cancelled";
    default: return "Error";  // 80 and every unknown value
  }
}

}  // namespace

CJobAdapter::CJobAdapter(int jobId) : m_JobId(jobId) {}

int CJobAdapter::GetConnectedDeviceId() { return GetIntValue(TT_JOB, m_JobId, kDevice, -1); }

// A missing status reads as -1, which StatusKey turns into "Error".
wxString CJobAdapter::GetStatusText() {
  return TranslateKey(StatusKey(GetIntValue(TT_JOB, m_JobId, "Job/Display/Status", -1)));
}

// An empty path and a path that isn't found both end at the device's first child.
// CFindPrnPresetAdapter differs: it passes the search result on without checking it.
int CJobAdapter::FindLinearisationIndex() {
  const wxString path = GetStringValue(TT_JOB, m_JobId, "Output/Prn/Linearization/BPLPath", wxString());
  const int device = GetConnectedDeviceId();
  const int linearisation =
      path.empty() ? -1 : CEPLs(COutputDeviceAdapter(device).GetParentPrinterId()).FindLinearisationByPath(path);
  // The fallback reads the device with the default 0, as the preset's search does.
  if (linearisation < 0) return FirstPrinterInfoChild(*this, GetIntValue(TT_JOB, m_JobId, kDevice, 0));
  // Here device still carries the default -1 of GetConnectedDeviceId, not the 0 used by the
  // fallback.
  return PrinterInfoChildOfLinearisation(*this, device, linearisation);
}
