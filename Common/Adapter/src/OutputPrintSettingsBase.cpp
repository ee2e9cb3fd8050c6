/*
 * Reads and writes the print output settings of one ticket: copies, sorting, page order, page
 * choice and cropping. Each accessor maps a single key, and the getters pass the value to use when
 * the key is unset. Setters return whether the write succeeded. The exception to this plain
 * mapping is the copy count, which also keeps an activation flag and the parent ticket in step.
 */
#include "Adapter/OutputPrintSettingsBase.h"

#include "AdapterKeys.h"

namespace {

const char kCopyCount[] = "Output/CopyCount";
const char kActivateCopyCount[] = "Output/ActivateCopyCount";
const char kSortCopies[] = "Output/SortCopies";
const char kInverseOrder[] = "Output/InverseOrder";
const char kPrintChoice[] = "Output/PrintChoice";
const char kPrintPages[] = "Output/PrintPages";
const char kStopOnCrop[] = "Workflow/Processing/StopOnCrop";

}  // namespace

int OutputPrintSettingsBase::GetCopyCount() { return GetIntValue(kCopyCount, 0); }

bool OutputPrintSettingsBase::SetCopyCount(int copies) {
  // The flag follows the count: 3 copies store 1, while 1 or 0 copies store 0.
  bool ok = SetIntValue(kActivateCopyCount, copies > 1 ? 1 : 0);
  // A child prints as many copies as its parent.
  const int parent = GetParentID();
  // The write stands left of "&& ok", so it is tried even after an earlier one failed, and the
  // result still reports that failure.
  if (parent != -1) ok = SetIntValue(GetTicketType(), parent, kCopyCount, copies, -1) && ok;
  return SetIntValue(kCopyCount, copies) && ok;
}

bool OutputPrintSettingsBase::GetSortCopies() { return GetIntValue(kSortCopies, 0) > 0; }
bool OutputPrintSettingsBase::SetSortCopies(int sort) { return SetIntValue(kSortCopies, sort); }

// True only for a stored 0; an unset key reads as 1 and so gives false.
bool OutputPrintSettingsBase::GetReverseOrder() { return GetIntValue(kInverseOrder, 1) == 0; }
bool OutputPrintSettingsBase::SetInverseOrder(int inverse) { return SetIntValue(kInverseOrder, inverse); }

wxString OutputPrintSettingsBase::GetPrintChoice() { return GetStringValue(kPrintChoice, wxString()); }
bool OutputPrintSettingsBase::SetPrintChoice(const wxString& choice) { return SetStringValue(kPrintChoice, choice); }
bool OutputPrintSettingsBase::SetPrintPages(const wxString& pages) { return SetStringValue(kPrintPages, pages); }
bool OutputPrintSettingsBase::SetPrintPagesUsed(int used) { return SetIntValue(kPrintPagesUsed, used); }

// The key has the opposite sense: a stored 0 or no value at all means printing beyond the area is
// allowed.
bool OutputPrintSettingsBase::GetPrintBeyondPrintableArea() { return GetIntValue(kStopOnCrop, 0) == 0; }
bool OutputPrintSettingsBase::SetPrintBeyondPrintableArea(bool beyond) {
  return SetIntValue(kStopOnCrop, beyond ? 0 : 1);
}
