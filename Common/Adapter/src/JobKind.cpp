/*
 * Tells where a job stands in nesting and step-and-repeat, and picks the ticket that holds its
 * cutting settings, from the parent id and two keys of the ticket concerned.
 */
#include "Adapter/JobKind.h"

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"
#include "AdapterKeys.h"

namespace {

bool IsNestingJob(ParentBasePropertyAdapter& adapter, int type, int id) {
  return adapter.GetIntValue(type, id, "Input/FileType", -1) == kNestingFileType;
}
bool RepeatsItself(ParentBasePropertyAdapter& adapter, int type, int id) {
  return adapter.GetIntValue(type, id, "StepRepeat/Active", 0) != 0;
}

}  // namespace

// A child is judged by its parent's keys alone; its own are not read. A parent with the nesting
// file type and StepRepeat/Active 1 gives JOB_KIND_STEPREPEAT_CHILD, while a ticket without a
// parent that has both gives JOB_KIND_OTHER.
int GetJobInputKind(ParentBasePropertyAdapter& adapter) {
  const int parent = adapter.GetParentID();
  if (parent != -1) {
    if (!IsNestingJob(adapter, TT_JOB, parent)) return JOB_KIND_OTHER;
    return RepeatsItself(adapter, TT_JOB, parent) ? JOB_KIND_STEPREPEAT_CHILD : JOB_KIND_NESTING_CHILD;
  }
  const int type = adapter.GetTicketType();
  const int id = adapter.GetTicketId();
  return IsNestingJob(adapter, type, id) && !RepeatsItself(adapter, type, id) ? JOB_KIND_NESTING
                                                                               : JOB_KIND_OTHER;
}

// Any child of a parent that does not repeat reads the parent, whatever the parent's file type.
JobTicketAddress CuttingSettingsTicket(ParentBasePropertyAdapter& adapter) {
  const int parent = adapter.GetParentID();
  if (parent != -1 && !RepeatsItself(adapter, TT_JOB, parent)) return {TT_JOB, parent};
  return {adapter.GetTicketType(), adapter.GetTicketId()};
}

wxString GetCuttingSettingText(ParentBasePropertyAdapter& adapter, const char* key) {
  const JobTicketAddress from = CuttingSettingsTicket(adapter);
  return adapter.GetStringValue(from.type, from.id, key, wxString());
}

int GetCuttingSettingInt(ParentBasePropertyAdapter& adapter, const char* key, int defaultValue) {
  const JobTicketAddress from = CuttingSettingsTicket(adapter);
  return adapter.GetIntValue(from.type, from.id, key, defaultValue);
}
