// The production adapter's step-and-repeat settings and the command that repeats the job.
#include <Quillet/Quillet.h>

#include "Adapter/ProductionAdapter.h"
#include "Adapter/TicketTypes.h"

// The flag p chooses through Side(p) where the key is read or written: true means the preset side,
// false the adapter's other side. A value set with one flag has to be read with the same flag.
// This holds for all methods here that take p.
int ProductionAdapter::GetStepAndRepeatMethod(bool p) { return Side(p).GetIntValue("Edit/StepAndRepeat/Method", 0); }
bool ProductionAdapter::SetStepAndRepeatMethod(int v, bool p) {
  return Side(p).SetIntValue("Edit/StepAndRepeat/Method", v);
}
// Three separate entries describe the columns: this number, the count and the custom value.
// Setting one leaves the other two as they are, and the rows are built alike.
int ProductionAdapter::GetStepAndRepeatPatternColumns(bool p) {
  return Side(p).GetIntValue("Edit/StepAndRepeat/Pattern/Columns", 0);
}
bool ProductionAdapter::SetStepAndRepeatPatternColumns(int v, bool p) {
  return Side(p).SetIntValue("Edit/StepAndRepeat/Pattern/Columns", v);
}
int ProductionAdapter::GetStepAndRepeatPatternRows(bool p) {
  return Side(p).GetIntValue("Edit/StepAndRepeat/Pattern/Rows", 0);
}
bool ProductionAdapter::SetStepAndRepeatPatternRows(int v, bool p) {
  return Side(p).SetIntValue("Edit/StepAndRepeat/Pattern/Rows", v);
}
// The count is a double, so fractions survive storing and reading. Its default is 1, unlike the 0
// of the other two column entries.
double ProductionAdapter::GetStepAndRepeatColumnsCount(bool p) {
  return Side(p).GetDoubleValue("Edit/StepAndRepeat/Pattern/ColumnsCount", 1);
}
bool ProductionAdapter::SetStepAndRepeatColumnsCount(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/StepAndRepeat/Pattern/ColumnsCount", v);
}
double ProductionAdapter::GetStepAndRepeatRowsCount(bool p) {
  return Side(p).GetDoubleValue("Edit/StepAndRepeat/Pattern/RowsCount", 1);
}
bool ProductionAdapter::SetStepAndRepeatRowsCount(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/StepAndRepeat/Pattern/RowsCount", v);
}
// Default 0 means that no custom value was stored; a stored 0 looks the same to the caller.
double ProductionAdapter::GetStepAndRepeatColumnsCustom(bool p) {
  return Side(p).GetDoubleValue("Edit/StepAndRepeat/Pattern/ColumnsCustom", 0);
}
bool ProductionAdapter::SetStepAndRepeatColumnsCustom(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/StepAndRepeat/Pattern/ColumnsCustom", v);
}
double ProductionAdapter::GetStepAndRepeatRowsCustom(bool p) {
  return Side(p).GetDoubleValue("Edit/StepAndRepeat/Pattern/RowsCustom", 0);
}
bool ProductionAdapter::SetStepAndRepeatRowsCustom(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/StepAndRepeat/Pattern/RowsCustom", v);
}

bool ProductionAdapter::GetStepAndRepeatFillLastRow(bool p) {
  // The preset side counts only positive values.
  const int fill = Side(p).GetIntValue("Edit/StepAndRepeat/FillLastRow", 0);
  // A stored -1 therefore reads as true with p false and as false with p true, while 1 and 0 read
  // the same on both sides.
  return p ? fill > 0 : fill != 0;
}
bool ProductionAdapter::SetStepAndRepeatFillLastRow(bool v, bool p) {
  // The flag is stored as 1 or 0, the two values on which both branches of the getter agree.
  return Side(p).SetBoolValue("Edit/StepAndRepeat/FillLastRow", v);
}

int ProductionAdapter::GetStepAndRepeatTotalNumberOfCopies(bool p) {
  // The result 0 covers both a stored zero and a missing entry.
  return Side(p).GetIntValue("Edit/StepAndRepeat/Fill/TotalNumberOfCopies", 0);
}
bool ProductionAdapter::SetStepAndRepeatTotalNumberOfCopies(int v, bool p) {
  return Side(p).SetIntValue("Edit/StepAndRepeat/Fill/TotalNumberOfCopies", v);
}
// Unset spacing is 5 for columns and rows, the same default that the nesting gaps between items
// use.
double ProductionAdapter::GetStepAndRepeatSpacingColumns(bool p) {
  return Side(p).GetDoubleValue("Edit/StepAndRepeat/Spacing/Columns", 5);
}
bool ProductionAdapter::SetStepAndRepeatSpacingColumns(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/StepAndRepeat/Spacing/Columns", v);
}
double ProductionAdapter::GetStepAndRepeatSpacingRows(bool p) {
  return Side(p).GetDoubleValue("Edit/StepAndRepeat/Spacing/Rows", 5);
}
bool ProductionAdapter::SetStepAndRepeatSpacingRows(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/StepAndRepeat/Spacing/Rows", v);
}
// The option is passed through as a plain number without a range check, as are the mirror and
// offset numbers below; callers must supply values the other side knows.
int ProductionAdapter::GetStepAndRepeatFlipRotateOption(bool p) {
  return Side(p).GetIntValue("Edit/StepAndRepeat/FlipRotate/Option", 0);
}
bool ProductionAdapter::SetStepAndRepeatFlipRotateOption(int v, bool p) {
  return Side(p).SetIntValue("Edit/StepAndRepeat/FlipRotate/Option", v);
}
// Mirroring of columns and of rows is stored independently, so both can be set at once.
int ProductionAdapter::GetStepAndRepeatMirrorColumns(bool p) {
  return Side(p).GetIntValue("Edit/StepAndRepeat/Mirror/Columns", 0);
}
bool ProductionAdapter::SetStepAndRepeatMirrorColumns(int v, bool p) {
  return Side(p).SetIntValue("Edit/StepAndRepeat/Mirror/Columns", v);
}
int ProductionAdapter::GetStepAndRepeatMirrorRows(bool p) {
  return Side(p).GetIntValue("Edit/StepAndRepeat/Mirror/Rows", 0);
}
bool ProductionAdapter::SetStepAndRepeatMirrorRows(int v, bool p) {
  return Side(p).SetIntValue("Edit/StepAndRepeat/Mirror/Rows", v);
}
// Option, index and custom value of the offset drop are three independent entries. Changing the
// option doesn't reset the other two, so an earlier index or custom value stays stored.
int ProductionAdapter::GetStepAndRepeatOffsetDropOption(bool p) {
  return Side(p).GetIntValue("Edit/StepAndRepeat/OffsetDrop/Option", 0);
}
bool ProductionAdapter::SetStepAndRepeatOffsetDropOption(int v, bool p) {
  return Side(p).SetIntValue("Edit/StepAndRepeat/OffsetDrop/Option", v);
}
int ProductionAdapter::GetStepAndRepeatOffsetDropIndex(bool p) {
  return Side(p).GetIntValue("Edit/StepAndRepeat/OffsetDrop/DropIndex", 0);
}
bool ProductionAdapter::SetStepAndRepeatOffsetDropIndex(int v, bool p) {
  return Side(p).SetIntValue("Edit/StepAndRepeat/OffsetDrop/DropIndex", v);
}
double ProductionAdapter::GetStepAndRepeatOffsetDropCustomValue(bool p) {
  return Side(p).GetDoubleValue("Edit/StepAndRepeat/OffsetDrop/CustomValue", 0);
}
bool ProductionAdapter::SetStepAndRepeatOffsetDropCustomValue(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/StepAndRepeat/OffsetDrop/CustomValue", v);
}
int ProductionAdapter::GetStepAndRepeatOffsetType(bool p) {
  // The default depends on the side: a preset without an offset type gives -1, which can be told
  // from a stored 0, whereas the other side simply falls back to 0.
  return Side(p).GetIntValue("Edit/StepAndRepeat/Offset/Type", p ? -1 : 0);
}
bool ProductionAdapter::SetStepAndRepeatOffsetType(int v, bool p) {
  return Side(p).SetIntValue("Edit/StepAndRepeat/Offset/Type", v);
}
// The value is stored apart from its type, so a caller changing the type has to set a fitting
// value itself.
double ProductionAdapter::GetStepAndRepeatOffsetValue(bool p) {
  return Side(p).GetDoubleValue("Edit/StepAndRepeat/Offset/Value", 0);
}
bool ProductionAdapter::SetStepAndRepeatOffsetValue(double v, bool p) {
  return Side(p).SetDoubleValue("Edit/StepAndRepeat/Offset/Value", v);
}

// From here on the methods take no side flag and work on the adapter's own ticket. The result -1
// means that no preset is noted.
int ProductionAdapter::GetStepAndRepeatPresetID() { return GetIntValue("Edit/StepAndRepeat/PresetID", -1); }
// These four outer gaps are millimetres and default to 0; they are separate from the spacing
// between columns and rows, whose default is 5.
double ProductionAdapter::GetStepAndRepeatGapLeft() { return GetDoubleValue("Edit/StepAndRepeat/GapLeft", 0); }
double ProductionAdapter::GetStepAndRepeatGapRight() { return GetDoubleValue("Edit/StepAndRepeat/GapRight", 0); }
double ProductionAdapter::GetStepAndRepeatGapTop() { return GetDoubleValue("Edit/StepAndRepeat/GapTop", 0); }
double ProductionAdapter::GetStepAndRepeatGapBottom() { return GetDoubleValue("Edit/StepAndRepeat/GapBottom", 0); }
bool ProductionAdapter::SetStepAndRepeatGapLeft(double mm) { return SetDoubleValue("Edit/StepAndRepeat/GapLeft", mm); }
bool ProductionAdapter::SetStepAndRepeatGapRight(double mm) {
  return SetDoubleValue("Edit/StepAndRepeat/GapRight", mm);
}
bool ProductionAdapter::SetStepAndRepeatGapTop(double mm) { return SetDoubleValue("Edit/StepAndRepeat/GapTop", mm); }
bool ProductionAdapter::SetStepAndRepeatGapBottom(double mm) {
  return SetDoubleValue("Edit/StepAndRepeat/GapBottom", mm);
}
// The switch lives under the Workflow keys, apart from the Edit settings, so turning it off leaves
// the pattern, spacing and offset values in place.
bool ProductionAdapter::SetStepRepeatActive(int active) { return SetIntValue("Workflow/StepRepeat/Active", active); }

void ProductionAdapter::SendStepAndRepeatCommand(const char* command) {
  // The command always goes to the top of the family: called on child 15 with parent 12 it names
  // job 12, and without a parent the ticket itself.
  const int parent = GetIntValue(TT_JOB, GetTicketId(), "General/ParentID", -1);
  const int job = parent == -1 ? GetTicketId() : parent;
  // Only a job ticket supplies a workflow id; otherwise 0 is sent. It must be a variable, because
  // SendJobRecord overwrites it with the answer, which isn't used here.
  int workflow = GetTicketType() == TT_JOB ? GetIntValue("Job/Identification/WorkflowID", 0) : 0;
  const int sent = SendJobRecord(command, job, workflow);
  // A value other than 0 from the send counts as failure. It is only logged, so callers learn
  // nothing of it.
  if (sent != 0) QLOG(1, "ProductionAdapter::SendStepAndRepeatCommand(): %s for job %d failed (%d)", command, job, sent);
}
