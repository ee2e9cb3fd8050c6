/*
 * Gives typed access to the input settings of the ticket selected in the base class, mostly with a
 * getter and a setter per key, where the getter decides what a missing entry means. Setters pass
 * numbers on unchecked, so limits are applied when reading. Other methods read system tickets, or
 * search the workflows for virtual printer names and hot folders that would collide with this one.
 * EnableLoadBalancing differs from the setters in that it merges straight into the workflows it is
 * given.
 */
#include "Adapter/WorkflowTempInputAdapter.h"

#include <algorithm>
#include <vector>

#include <Localization/TranslationDictionary.h>
#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "AdapterKeys.h"
#include "ParameterListHelpers.h"

namespace {

const char kHotFolder[] = "Workflow/HotFolder";
const char kInputState[] = "Workflow/InputState";
const char kVirtualPrinterName[] = "Workflow/VirtualPrinterName";
const char kVirtualPrinterActive[] = "Workflow/VirtualPrinterActive";
const char kHoldJob[] = "Workflow/HoldJob";
const char kLoadBalancing[] = "Workflow/EnableLoadBalancing";
const char kPriority[] = "Workflow/Processing/Priority";
const char kSpeedFactor[] = "Workflow/Speedfactor";
const char kRemoteJobsPresetMode[] = "Workflow/RemoteJobsPresetMode";
const char kPagesAsJobs[] = "Input/HandlePagesAsSeparateJobs";
const char kInRipSeparations[] = "Workflow/UseInRIPSeparations";
const char kNoImageEpsPdf[] = "Workflow/NoImageEPSPDF";
const char kPdfWithOstrel[] = "Workflow/PDFWithOstrel";
const char kIgnoreBlendingSpace[] = "Input/OSTREL/IgnorePDLBlendingSpace";
const char kCalculateSize[] = "Workflow/CalculateSize";
const char kOverprintPreview[] = "Workflow/OverprintPreview";
const char kUseCropBox[] = "Workflow/UseCropBox";
const char kForceRgb[] = "Workflow/ForceRGB";
const char kEpsResolutionX[] = "Workflow/EPS/InputResolutionX";
const char kEpsResolutionY[] = "Workflow/EPS/InputResolutionY";
const char kAbortIfFontMissing[] = "Workflow/AbortIfFontMiss";
const char kEpsTimeout[] = "Workflow/EpsTimeout";
const char kVdpEnabled[] = "Workflow/VDP/Enabled";
const char kVdpMaster[] = "Workflow/VDP/Mask/Master";
const char kVdpVariable[] = "Workflow/VDP/Mask/Variable";

// The general system ticket's id.
constexpr int kSystemTicket = 0;

}  // namespace

wxString WorkflowTempInputAdapter::GetHotFolder() { return GetStringValue(kHotFolder, wxString()); }
bool WorkflowTempInputAdapter::SetHotFolder(const wxString& folder) { return SetStringValue(kHotFolder, folder); }
// Only 1 counts as active here, whereas IsHotfolderBeingMonitored accepts any state other than 0.
bool WorkflowTempInputAdapter::IsInputActive() { return GetIntValue(kInputState, 0) == 1; }
bool WorkflowTempInputAdapter::SetInputState(bool active) { return SetIntValue(kInputState, active ? 1 : 0); }
wxString WorkflowTempInputAdapter::GetVirtualPrinterName() { return GetStringValue(kVirtualPrinterName, wxString()); }
bool WorkflowTempInputAdapter::SetVirtualPrinterName(const wxString& name) {
  return SetStringValue(kVirtualPrinterName, name);
}
bool WorkflowTempInputAdapter::IsVirtualPrinterActive() { return GetIntValue(kVirtualPrinterActive, -1) > 0; }
bool WorkflowTempInputAdapter::SetVirtualPrinterActive(int active) {
  // An unchanged value is not written and gives false, so false means either no change or a failed
  // write. A missing entry reads as -1, so setting 0 for the first time is still written.
  if (GetIntValue(kVirtualPrinterActive, -1) == active) return false;
  return SetIntValue(kVirtualPrinterActive, active);
}
// A job is held unless 0 is stored; a ticket without the entry holds its jobs.
bool WorkflowTempInputAdapter::GetHoldJob() { return GetIntValue(kHoldJob, 1) != 0; }
bool WorkflowTempInputAdapter::SetHoldJob(int hold) { return SetIntValue(kHoldJob, hold); }
bool WorkflowTempInputAdapter::IsLoadBalancingEnabled() { return GetIntValue(kLoadBalancing, 0) != 0; }
bool WorkflowTempInputAdapter::SetLoadBalancing(int enabled) { return SetIntValue(kLoadBalancing, enabled); }
// Reduces the stored number to zero or not zero, although the setter accepts any number.
bool WorkflowTempInputAdapter::GetProcessingPriority() { return GetIntValue(kPriority, 0) != 0; }
bool WorkflowTempInputAdapter::SetProcessingPriority(int priority) { return SetIntValue(kPriority, priority); }
int WorkflowTempInputAdapter::GetSpeedFactor() { return GetIntValue(kSpeedFactor, 0); }
bool WorkflowTempInputAdapter::SetSpeedFactor(int factor) { return SetIntValue(kSpeedFactor, factor); }
// Everything but 1 reads as mode 2, a missing entry included.
int WorkflowTempInputAdapter::GetRemoteJobsPresetMode() { return GetIntValue(kRemoteJobsPresetMode, 0) == 1 ? 1 : 2; }
bool WorkflowTempInputAdapter::SetRemoteJobsPresetMode(int mode) { return SetIntValue(kRemoteJobsPresetMode, mode); }
bool WorkflowTempInputAdapter::GetHandlePagesAsSeparateJobs() { return GetIntValue(kPagesAsJobs, 0) != 0; }
bool WorkflowTempInputAdapter::SetHandlePagesAsSeparateJobs(bool separate) {
  return SetIntValue(kPagesAsJobs, separate ? 1 : 0);
}
bool WorkflowTempInputAdapter::GetDynamicSmoothing() { return GetIntValue(kDynamicSmoothing, 0) != 0; }
bool WorkflowTempInputAdapter::SetDynamicSmoothing(bool smoothing) {
  return SetIntValue(kDynamicSmoothing, smoothing ? 1 : 0);
}
bool WorkflowTempInputAdapter::SetInRIPSeparationsMode(int mode) { return SetIntValue(kInRipSeparations, mode); }
bool WorkflowTempInputAdapter::GetNoImageEPSPDF() { return GetIntValue(kNoImageEpsPdf, 0) > 0; }
bool WorkflowTempInputAdapter::SetNoImageEPSPDF(int value) { return SetIntValue(kNoImageEpsPdf, value); }
bool WorkflowTempInputAdapter::GetPDFWithOstrel() { return GetIntValue(kPdfWithOstrel, 0) > 0; }
bool WorkflowTempInputAdapter::SetPDFWithOstrel(int value) { return SetIntValue(kPdfWithOstrel, value); }
// On by default: only a stored 0 turns it off.
bool WorkflowTempInputAdapter::GetIgnorePDLBlendingSpace() { return GetIntValue(kIgnoreBlendingSpace, 1) != 0; }
bool WorkflowTempInputAdapter::SetIgnorePDLBlendingSpace(bool ignore) {
  return SetIntValue(kIgnoreBlendingSpace, ignore ? 1 : 0);
}
bool WorkflowTempInputAdapter::GetCalculateSize() { return GetIntValue(kCalculateSize, -1) > 0; }
bool WorkflowTempInputAdapter::SetCalculateSize(int value) { return SetIntValue(kCalculateSize, value); }
bool WorkflowTempInputAdapter::GetOverprintPreview() { return GetIntValue(kOverprintPreview, -1) > 0; }
bool WorkflowTempInputAdapter::SetOverprintPreview(int value) { return SetIntValue(kOverprintPreview, value); }
int WorkflowTempInputAdapter::GetUseCropBox() { return GetIntValue(kUseCropBox, 0); }
bool WorkflowTempInputAdapter::SetUseCropBox(int value) { return SetIntValue(kUseCropBox, value); }
int WorkflowTempInputAdapter::GetForceRGB() { return GetIntValue(kForceRgb, 0); }
bool WorkflowTempInputAdapter::SetForceRGB(int value) { return SetIntValue(kForceRgb, value); }
// Reads the X value alone and relies on the setter giving both axes the same resolution; 72
// applies when nothing is stored.
int WorkflowTempInputAdapter::GetEPSInputResolution() { return GetIntValue(kEpsResolutionX, 72); }
bool WorkflowTempInputAdapter::SetEPSInputResolution(int resolution) {
  // Kept in a variable so that Y is written even when X fails; joining the two calls directly with
  // && would skip the second one.
  const bool x = SetIntValue(kEpsResolutionX, resolution);
  return SetIntValue(kEpsResolutionY, resolution) && x;
}
bool WorkflowTempInputAdapter::GetAbortIfFontMissing() { return GetIntValue(kAbortIfFontMissing, 0) != 0; }
bool WorkflowTempInputAdapter::SetAbortIfFontMissing(bool abort) {
  return SetIntValue(kAbortIfFontMissing, abort ? 1 : 0);
}
int WorkflowTempInputAdapter::GetEpsTimeout() { return GetIntValue(kEpsTimeout, 5); }
bool WorkflowTempInputAdapter::SetEpsTimeout(int seconds) { return SetIntValue(kEpsTimeout, seconds); }
int WorkflowTempInputAdapter::IsVDPEnabled() { return GetIntValue(kVdpEnabled, 0); }
bool WorkflowTempInputAdapter::SetVDPEnabled(int enabled) { return SetIntValue(kVdpEnabled, enabled); }
wxString WorkflowTempInputAdapter::GetVDPMasterMask() { return GetStringValue(kVdpMaster, wxString()); }
bool WorkflowTempInputAdapter::SetVDPMasterMask(const wxString& mask) { return SetStringValue(kVdpMaster, mask); }
wxString WorkflowTempInputAdapter::GetVDPVariableMask() { return GetStringValue(kVdpVariable, wxString()); }
bool WorkflowTempInputAdapter::SetVDPVariableMask(const wxString& mask) { return SetStringValue(kVdpVariable, mask); }

void WorkflowTempInputAdapter::ClearVDPMasks() {
  RemoveValue(kVdpMaster, -1);
  RemoveValue(kVdpVariable, -1);
}

// Reads the list from system ticket 1 and returns it last entry first, so stored masks A, B, C
// come out as C, B, A.
void WorkflowTempInputAdapter::GetMasksReversed(const char* key, wxArrayString& masks) {
  masks.clear();
  wxArrayString stored;
  GetStringValues(TT_SYSTEM, 1, key, stored);
  // The unsigned counter runs from the size down to 1 and i - 1 is the index; a test for i >= 0
  // would never end the loop.
  for (size_t i = stored.size(); i > 0; --i) masks.Add(stored[i - 1]);
}
void WorkflowTempInputAdapter::GetVDPMasterMasks(wxArrayString& masks) {
  GetMasksReversed("System/VDP/Mask/Master", masks);
}
void WorkflowTempInputAdapter::GetVDPVariableMasks(wxArrayString& masks) {
  GetMasksReversed("System/VDP/Mask/Variable", masks);
}

wxString WorkflowTempInputAdapter::GetJobFolder() {
  wxString folder = GetStringValue(TT_SYSTEM, kSystemTicket, "System/Folders/Job", wxString());
  // Gives callers one kind of separator, whichever way the folder was stored.
  folder.Replace("\\", "/");
  return folder;
}

bool WorkflowTempInputAdapter::IsAppleTalkPresent() {
  return GetIntValue(TT_SYSTEM, kSystemTicket, "System/AppleTalkPresent", 0) > 0;
}

// The two flags are tested differently: installed must be exactly 1, while active may be anything
// but 0. A missing active entry reads as -1, so an installed UPDL without it counts as active.
int WorkflowTempInputAdapter::GetUPDLStatus() {
  if (GetIntValue(TT_SYSTEM, kSystemTicket, "System/UpdlInstalled", -1) != 1) {
    QLOG(6, "WorkflowTempInputAdapter::GetUPDLStatus(): UDPL not available");
    return kUpdlNotAvailable;
  }
  if (GetIntValue(TT_SYSTEM, kSystemTicket, "System/UpdlActive", -1) != 0) {
    QLOG(6, "WorkflowTempInputAdapter::GetUPDLStatus(): UDPL is available and active");
    return kUpdlActive;
  }
  QLOG(6, "WorkflowTempInputAdapter::GetUPDLStatus(): UDPL available but not in active");
  return kUpdlNotActive;
}

int WorkflowTempInputAdapter::GetInRIPSeparationsMode() {
  int mode = GetIntValue(kInRipSeparations, 1);
  // Modes run from 1 to 3, and any other stored number falls back to 1. An active UPDL then
  // overrides the choice: a stored 3 gives 2 while it is active and 3 otherwise.
  if (mode < 1 || mode > 3) mode = 1;
  return GetUPDLStatus() == kUpdlActive ? 2 : mode;
}

// Returns true when no merge was refused, which includes an empty list and workflows that have
// load balancing on already.
bool WorkflowTempInputAdapter::EnableLoadBalancing(const wxVector<int>& workflowIds) {
  bool all = true;
  for (const int id : workflowIds) {
    if (GetIntValue(m_TicketType, id, kLoadBalancing, 0) != 0) continue;
    // Written at once and alone: a refusal leaves nothing pending that a later read would take
    // for done, and the workflow's other pending edits stay its own inspector's.
    SETMULTIPAR_LIST list;
    AddInt(list, kLoadBalancing, 1);
    // Merge stands before && all so that it runs for each remaining workflow even after an earlier
    // one refused.
    all = Merge(m_TicketType, id, list) && all;
  }
  return all;
}

// For a ticket that is not a workflow, m_TicketId could equal the ID of an unrelated workflow; -1
// is passed instead so that no workflow is left out.
void WorkflowTempInputAdapter::GetOtherVirtualPrinterNames(std::vector<wxString>& names) {
  // The own workflow keeps its printer's name: retyping it is no duplicate.
  GetStringValuesOfAllTickets(TT_WORKFLOW, kVirtualPrinterName, names, m_TicketType == TT_WORKFLOW ? m_TicketId : -1);
}

// Returns the proposal itself, without trailing blanks, when no other workflow uses it, and
// otherwise the first free numbered form. With "Proof" and "Proof 1" taken, the result is "Proof
// 2".
wxString WorkflowTempInputAdapter::GetUniqueVirtualPrinterName(wxString proposed) {
  proposed.Trim(true);
  const wxString base = proposed.empty() ? TranslateKey("Zantrel Tarvo Printer") : proposed;
  std::vector<wxString> existing;
  GetOtherVirtualPrinterNames(existing);
  wxString name = base;
  // The number is put behind base and not behind the last attempt, which would give "Proof 1 2".
  // The loop ends because the list of existing names is finite.
  for (int n = 1; std::find(existing.begin(), existing.end(), name) != existing.end(); ++n)
    name = wxString::Format("%s %d", base, n);
  return name;
}

// Compares exactly, so case and trailing blanks make a difference; GetUniqueVirtualPrinterName
// trims its proposal first.
bool WorkflowTempInputAdapter::IsVirtualPrinterNameUnique(const wxString& name) {
  std::vector<wxString> existing;
  GetOtherVirtualPrinterNames(existing);
  return std::find(existing.begin(), existing.end(), name) == existing.end();
}

// Collects the other workflows with a non-zero input state that use this folder, and returns
// whether there are any. An empty folder or a failed ticket read returns false before ids is
// cleared, so the content of ids counts only when the result is true.
bool WorkflowTempInputAdapter::IsHotfolderBeingMonitored(const wxString& folder, wxArrayInt& ids) {
  QTRACE_PERF_SCOPE();
  if (folder.empty()) return false;
  std::vector<int> workflows;
  if (!ReadTicketIds(TT_WORKFLOW, workflows)) return false;
  ids.clear();
  // The folder is brought to forward slashes and later compared without regard to case, so
  // D:\Jobs\In matches a stored d:/jobs/in.
  wxString normalised = folder;
  normalised.Replace("\\", "/");
  for (const int w : workflows) {
    // The adapter's own ticket ID is skipped, so a workflow that keeps its folder does not collide
    // with itself.
    if (w == m_TicketId || GetIntValue(TT_WORKFLOW, w, kInputState, 0) == 0) continue;
    if (GetStringValue(TT_WORKFLOW, w, kHotFolder, wxString()).IsSameAs(normalised, false)) ids.Add(w);
  }
  return !ids.empty();
}
