/*
 * Reads and writes the remote printing settings of a job or workflow and decides whether RPF files
 * may be created by hand. The two derived classes differ only in the ticket type they attach; the
 * accessors live in the base class and work on that ticket. Compression is stored as a number but
 * exchanged with callers as a translated name, so one table serves the name list and both
 * conversions.
 */
#include "Adapter/PrintOtherSettingsAdapter.h"

#include <iterator>

#include <Localization/TranslationDictionary.h>
#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"

namespace {

const char kActive[] = "Workflow/Remote/Active";
const char kAutoUpload[] = "Workflow/Remote/AutoUpload";
const char kCreateBefore[] = "Workflow/Remote/CreateBeforeProcessing";
const char kSendLab[] = "Workflow/Remote/SendLabCorrectionProfile";
const char kCompression[] = "Workflow/Remote/CompressionType";
const char kRemoteOutFolder[] = "Workflow/RemoteOutFolder";

// One row pairs a stored code with the translation key of its name. The "kNone" row has to stay
// first: GetCompressionType falls back to row 0, and SetCompressionType starts its search at row
// 1.
struct Compression {
  int code;
  const char* key;
};
// In the order of the names shown.
constexpr Compression kCompressions[] = {
    {1, "kNone"}, {32946, "kZIP"}, {2, "kJPEG_LOW"}, {3, "kJPEG_NORMAL"}, {4, "kJPEG_HIGH"},
};
// Must differ from every code in the table, since the search in SetCompressionType runs on while
// code still has this value.
constexpr int kUnknownCompression = -1;

// Five statuses allow it outright; 193 does so only when files are created before processing, and
// any other status refuses.
bool StatusAllowsManualFiles(int status, bool createBeforeProcessing) {
  switch (status) {
    case 33:
    case 49:
    case 208:
    case 209:
    case 210:
      return true;
    case 193:
      return createBeforeProcessing;
    default:
      return false;
  }
}

}  // namespace

CPrintOtherSettingsAdapterBase::CPrintOtherSettingsAdapterBase(int ticketType, int ticketId) {
  SetTicket(ticketType, ticketId);
}

CMarquillPrintOtherSettingsAdapter::CMarquillPrintOtherSettingsAdapter(int jobId)
    : CPrintOtherSettingsAdapterBase(TT_JOB, jobId) {}

CQorvikPrintOtherSettingsAdapter::CQorvikPrintOtherSettingsAdapter(int workflowId)
    : CPrintOtherSettingsAdapterBase(TT_WORKFLOW, workflowId) {
  QTRACE_SCOPE();
}

bool CPrintOtherSettingsAdapterBase::GetRemoteActive() { return GetIntValue(kActive, 0) > 0; }
bool CPrintOtherSettingsAdapterBase::SetRemoteActive(const int& active) { return SetIntValue(kActive, active); }
bool CPrintOtherSettingsAdapterBase::GetAutoUpload() { return GetIntValue(kAutoUpload, 0) > 0; }
bool CPrintOtherSettingsAdapterBase::SetAutoUpload(const int& autoUpload) {
  return SetIntValue(kAutoUpload, autoUpload);
}
int CPrintOtherSettingsAdapterBase::GetCreateBeforeProcessing() { return GetIntValue(kCreateBefore, 0); }
bool CPrintOtherSettingsAdapterBase::SetCreateBeforeProcessing(const bool& before) {
  return SetIntValue(kCreateBefore, before ? 1 : 0);
}
int CPrintOtherSettingsAdapterBase::GetSendLabCorrectionProfile() { return GetIntValue(kSendLab, 0); }
bool CPrintOtherSettingsAdapterBase::SetSendLabCorrectionProfile(const bool& send) {
  return SetIntValue(kSendLab, send ? 1 : 0);
}

void CPrintOtherSettingsAdapterBase::GetCompressionTypeNames(wxArrayString& names) {
  for (const Compression& c : kCompressions) names.Add(TranslateKey(c.key));
}

// A code missing from the table, such as the default 0 or a stored -1, is shown as the "kNone"
// name.
wxString CPrintOtherSettingsAdapterBase::GetCompressionType() {
  const int code = GetIntValue(kCompression, 0);
  for (const Compression& c : kCompressions)
    if (c.code == code) return TranslateKey(c.key);
  return TranslateKey(kCompressions[0].key);
}

bool CPrintOtherSettingsAdapterBase::SetCompressionType(const wxString& name) {
  // "kNone" is compared last.
  int code = kUnknownCompression;
  // The modulo turns i = 1, 2, 3, 4, 5 into rows 1, 2, 3, 4, 0. Should a translation give "kNone"
  // the same text as another row, the other row wins.
  for (size_t i = 1; i <= std::size(kCompressions) && code == kUnknownCompression; ++i) {
    const Compression& c = kCompressions[i % std::size(kCompressions)];
    if (name == TranslateKey(c.key)) code = c.code;
  }
  // A name that matches no row is stored as -1 and not rejected; the result tells only whether the
  // write worked.
  return SetIntValue(kCompression, code);
}

wxString CPrintOtherSettingsAdapterBase::GetRemoteOutFolder() { return GetStringValue(kRemoteOutFolder, wxString()); }
bool CPrintOtherSettingsAdapterBase::SetRemoteOutFolder(const wxString& folder) {
  return SetStringValue(kRemoteOutFolder, folder);
}
bool CPrintOtherSettingsAdapterBase::SetRipped(const int& ripped) {
  return SetIntValue("Job/Identification/Ripped", ripped);
}
bool CPrintOtherSettingsAdapterBase::CanCreateRPF() { return GetBoolValue("Remote/CanCreateRPF", false); }

// The printer-side permission comes first and overrules everything else. After that the status
// counts only while remote printing is active without auto upload: then status 33 allows it, 193
// depends on the create-before setting and 0 refuses.
bool CPrintOtherSettingsAdapterBase::CanCreateRPFilesManually() {
  const int status = GetIntValue("Job/Identification/Status", 0);
  if (!CanCreateRPF()) return false;
  if (!GetBoolValue(kActive, false) || GetBoolValue(kAutoUpload, false)) return true;
  return StatusAllowsManualFiles(status, GetBoolValue(kCreateBefore, false));
}
