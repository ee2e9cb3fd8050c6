// Placement of jobs and workflows: offsets, mirror, margins, nesting, alignment, media source
// and step and repeat. One production adapter per call; writes stay pending.
#include "AttachedAdapters.h"
#include "Model/OrvanAppModel.h"

namespace {

// A sheet longer than the printer's roll length counts as a roll.
constexpr bool kLongSheetIsRoll = true;

}  // namespace

// In this file the ticket's type and id come last, the type before the id. Both are ints, so a
// swapped pair compiles and addresses another ticket.
void COrvanAppModel::SetHorizontalOffset(const double& offset, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetHorizontalOffset(offset);
}
void COrvanAppModel::SetVerticalOffset(const double& offset, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetVerticalOffset(offset);
}
double COrvanAppModel::GetHorizontalOffset(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetHorizontalOffset();
}
double COrvanAppModel::GetVerticalOffset(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetVerticalOffset();
}
// The two directions are read separately but written together: SetMirror takes one value for both,
// so a caller that changes one direction has to include the other.
bool COrvanAppModel::GetMirrorHorizontal(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetMirrorHorizontal();
}
bool COrvanAppModel::GetMirrorVertical(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetMirrorVertical();
}
// These four are the margins of the job or workflow itself. The margins of the connected printer
// come from GetPrinterMediaMargins.
double COrvanAppModel::GetTopMargin(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetJobTopMargin();
}
double COrvanAppModel::GetBottomMargin(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetJobBottomMargin();
}
double COrvanAppModel::GetLeftMargin(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetJobLeftMargin();
}
double COrvanAppModel::GetRightMargin(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetJobRightMargin();
}
// The flag is only reported here. The margin setters below each pass on a single margin and do not
// ask for the flag themselves.
bool COrvanAppModel::GetMarginLinkEnabled(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).IsMarginLinkEnabled();
}
bool COrvanAppModel::GetAutomaticNesting(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).IsAutomaticNesting();
}
// The alignment for nesting and the plain alignment below are separate values with their own
// getters and setters. Neither getter looks at GetAutomaticNesting, so the caller has to pick the
// pair that applies.
int COrvanAppModel::GetNestingAlignmentHorizontal(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetNestingAlignmentHorizontal();
}
int COrvanAppModel::GetNestingAlignmentVertical(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetNestingAlignmentVertical();
}
int COrvanAppModel::GetAlignmentHorizontal(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetAlignmentHorizontal();
}
int COrvanAppModel::GetAlignmentVertical(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetAlignmentVertical();
}
int COrvanAppModel::GetMediaSource(int ticketType, int ticketId) {
  return AttachedProduction(ticketType, ticketId).GetMediaSource();
}
// The media source is an argument and is not read from the ticket, so a page can ask about a
// source before storing it. For the stored one, pass the result of GetMediaSource.
bool COrvanAppModel::IsRollPaperSelected(int mediaSource, int ticketType, int ticketId) {
  // The constant makes the answer depend on length as well as on the source: a sheet of length
  // 3000 on a printer with a roll length of 2000 counts as a roll.
  return AttachedProduction(ticketType, ticketId).IsRollPaperSelected(mediaSource, kLongSheetIsRoll);
}
// The part is handed on without a range check here, as in the other three alignment setters.
void COrvanAppModel::SetNestingAlignmentHorizontal(int part, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetNestingAlignmentHorizontal(part);
}
bool COrvanAppModel::GetStepRepeatActive(int ticketType, int ticketId) {
  // Read by its path, with 0 as the default. A ticket without the entry therefore counts as
  // inactive, as do 0 and negative values; 1 counts as active.
  return AttachedProduction(ticketType, ticketId).GetIntValue("Workflow/StepRepeat/Active", 0) > 0;
}
void COrvanAppModel::SetAlignmentHorizontal(int part, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetAlignmentHorizontal(part);
}
void COrvanAppModel::SetNestingAlignmentVertical(int part, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetNestingAlignmentVertical(part);
}
void COrvanAppModel::SetAlignmentVertical(int part, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetAlignmentVertical(part);
}
// One number covers both directions, and it is passed on as it is. GetMirrorHorizontal and
// GetMirrorVertical give it back as two flags.
void COrvanAppModel::SetMirror(int mirror, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetMirror(mirror);
}
// Names one side only. A caller that wants the same margin on all sides has to call the other
// three setters too, or rely on what the adapter does.
void COrvanAppModel::SetLeftMargin(double margin, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetJobLeftMargin(margin);
}
void COrvanAppModel::SetRightMargin(double margin, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetJobRightMargin(margin);
}
void COrvanAppModel::SetTopMargin(double margin, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetJobTopMargin(margin);
}
void COrvanAppModel::SetBottomMargin(double margin, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetJobBottomMargin(margin);
}
// Passes on the flag alone. No margin is read or set in this method when the link is switched on
// or off.
void COrvanAppModel::SetMarginLinkEnabled(bool enabled, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).SetMarginLinkEnabled(enabled);
}
// The printer is found through the ticket, so no device id is needed. Only the left and top
// margins are given, in that order.
void COrvanAppModel::GetPrinterMediaMargins(double& left, double& top, int ticketType, int ticketId) {
  AttachedProduction(ticketType, ticketId).GetConnectedPrinterMargins(left, top);
}
