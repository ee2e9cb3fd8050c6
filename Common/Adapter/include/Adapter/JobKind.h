#pragma once
// Which job a job-side setting belongs to: a child of a nesting or of a step and repeat reads
// some of its settings from its parent job.
#include <wx/string.h>

class ParentBasePropertyAdapter;

// Kinds of GetJobInputKind.
enum JobInputKind : int {
  JOB_KIND_OTHER = 0,
  JOB_KIND_NESTING = 1,           // a nesting job without step and repeat
  JOB_KIND_NESTING_CHILD = 2,     // its settings come from the parent
  JOB_KIND_STEPREPEAT_CHILD = 3,  // a child of a repeated nesting job
};

// The kind of the job the adapter points at, from its own and its parent's ticket.
int GetJobInputKind(ParentBasePropertyAdapter& adapter);

struct JobTicketAddress {
  int type;
  int id;
};
// Where a job reads its cutting settings: the parent job when the job has one that is not a
// step and repeat, otherwise the adapter's own ticket.
JobTicketAddress CuttingSettingsTicket(ParentBasePropertyAdapter& adapter);
// A cutting setting read from that ticket.
wxString GetCuttingSettingText(ParentBasePropertyAdapter& adapter, const char* key);
int GetCuttingSettingInt(ParentBasePropertyAdapter& adapter, const char* key, int defaultValue);
