// The production adapter's footer: the label printed beside a job or a nesting sheet.
#include <wx/string.h>

#include "Adapter/ProductionAdapter.h"
#include "Adapter/TicketTypes.h"

namespace {

// Job and nesting sheet keep separate switches for the same item: "JobID" becomes
// "Footer/Show/JobID" when single is true and "Footer/Nesting/Show/JobID" when it is false. The
// prefix is wrapped in a wxString first because two plain char pointers cannot be joined with +.
wxString FooterItemKey(const char* item, bool single) {
  return wxString(single ? "Footer/Show/" : "Footer/Nesting/Show/") + item;
}

// Hands back one of the two pointers without copying, so both texts must outlive the use of the
// result. String literals, as passed throughout this file, do.
const char* Pick(bool single, const char* plain, const char* nesting) { return single ? plain : nesting; }

}  // namespace

// Decides whose settings a getter reads: a nesting child answers with its parent job, anything
// else with its own ticket. The getters that call this therefore show the parent's footer for a
// child.
JobTicketAddress ProductionAdapter::FooterTicket() {
  if (GetJobInputKind(*this) == JOB_KIND_NESTING_CHILD) return {TT_JOB, GetParentID()};
  return {GetTicketType(), GetTicketId()};
}

// Looks the item up on the ticket chosen by FooterTicket and picks the default by where that
// ticket came from. With DateAndTime (1, 0) and nothing stored, an ordinary job gets 1 and a
// nesting child reading from its parent gets 0.
int ProductionAdapter::FooterShow(const char* item, bool single, int ownDefault, int parentDefault) {
  const wxString key = FooterItemKey(item, single);
  const JobTicketAddress from = FooterTicket();
  // A difference in either type or id means the address was redirected, so the parent default
  // applies.
  const bool fromParent = from.id != GetTicketId() || from.type != GetTicketType();
  // The buffer made by utf8_str() lasts until the end of this statement; keeping its pointer in a
  // variable for a later call would leave it dangling.
  return GetIntValue(from.type, from.id, -1, key.utf8_str(), fromParent ? parentDefault : ownDefault);
}

bool ProductionAdapter::SetFooterShow(const char* item, int value, bool single) {
  return SetIntValue(FooterItemKey(item, single).utf8_str(), value);
}

// Each item's getter and setter pair; the defaults on the own ticket and when read from the parent.
#define FOOTER_ITEM(item, ownDefault, parentDefault)                              \
  int ProductionAdapter::GetFooterShow##item(bool single) {                     \
    return FooterShow(#item, single, ownDefault, parentDefault);                \
  }                                                                             \
  bool ProductionAdapter::SetFooterShow##item(int value, bool single) {         \
    return SetFooterShow(#item, value, single);                                 \
  }
// The item name becomes part of both method names and, through #item, the last part of the stored
// key. Renaming an entry therefore also changes where its value is looked up, and values saved
// under the old name are no longer found. DateAndTime, Filename, PrintingLayers and Renderintent
// are the items whose default drops from 1 to 0 when read from the parent.
FOOTER_ITEM(BCT, 0, 0)
FOOTER_ITEM(CC3, 0, 0)
FOOTER_ITEM(CleanColor, 0, 0)
FOOTER_ITEM(ColorAdjustment, 0, 0)
FOOTER_ITEM(Colorant, 1, 1)
FOOTER_ITEM(DateAndTime, 1, 0)
FOOTER_ITEM(FinalRun, 0, 0)
FOOTER_ITEM(Filename, 1, 0)
FOOTER_ITEM(Filetype, 0, 0)
FOOTER_ITEM(JobID, 0, 0)
FOOTER_ITEM(Linearization, 1, 1)
FOOTER_ITEM(PSDAssessment, 0, 0)
FOOTER_ITEM(PrintCounter, 0, 0)
FOOTER_ITEM(PrintResolution, 0, 0)
FOOTER_ITEM(PrinterName, 1, 1)
FOOTER_ITEM(PrintingLayers, 1, 0)
FOOTER_ITEM(Profiles, 1, 1)
FOOTER_ITEM(RIPResolution, 0, 0)
FOOTER_ITEM(Renderintent, 1, 0)
FOOTER_ITEM(SPT, 0, 0)
FOOTER_ITEM(Scaling, 0, 0)
FOOTER_ITEM(SpotColorCC3, 0, 0)
FOOTER_ITEM(SpotColorNames, 0, 0)
FOOTER_ITEM(Substrate, 1, 1)
FOOTER_ITEM(System, 1, 1)
FOOTER_ITEM(UserDefComment, 0, 0)
FOOTER_ITEM(VPC, 0, 0)
FOOTER_ITEM(VisualCorrection, 0, 0)
FOOTER_ITEM(Workflow, 0, 0)
#undef FOOTER_ITEM

int ProductionAdapter::GetUseFooter(bool single) {
  const char* key = Pick(single, "Footer/UseFooter", "Footer/Nesting/UseFooter");
  // Tickets that are not jobs are read directly; the parent lookup below applies to jobs.
  if (GetTicketType() != TT_JOB) return GetIntValue(key, 0);
  const JobTicketAddress from = FooterTicket();
  return GetIntValue(from.type, from.id, key, 0);
}
// The flag has the opposite sense of the one in GetUseFooter: true means nesting here, hence the
// negation. The parent is not consulted either, so for a nesting child the two methods can give
// different answers.
int ProductionAdapter::IsFooterUsed(bool nesting) {
  return GetIntValue(Pick(!nesting, "Footer/UseFooter", "Footer/Nesting/UseFooter"), 0);
}
bool ProductionAdapter::SetUseFooter(int use, bool single) {
  return SetIntValue(Pick(single, "Footer/UseFooter", "Footer/Nesting/UseFooter"), use);
}

int ProductionAdapter::GetFooterControlstripMode(bool single) {
  const JobTicketAddress from = FooterTicket();
  return GetIntValue(from.type, from.id, Pick(single, "Footer/ControlstripMode", "Footer/Nesting/ControlstripMode"), 0);
}

// This is the assessment text under "Footer/PSDAssessment". The switch that shows or hides it is a
// separate value, "Footer/Show/PSDAssessment", handled by the FOOTER_ITEM pair; the user comment
// below is split the same way.
wxString ProductionAdapter::GetFooterPSDAssessment(bool single) {
  const JobTicketAddress from = FooterTicket();
  return GetStringValue(from.type, from.id, Pick(single, "Footer/PSDAssessment", "Footer/Nesting/PSDAssessment"),
                        wxString());
}
bool ProductionAdapter::SetFooterPSDAssessment(const wxString& text, bool single) {
  return SetStringValue(Pick(single, "Footer/PSDAssessment", "Footer/Nesting/PSDAssessment"), text);
}

wxString ProductionAdapter::GetFooterUserDefComment(bool single) {
  // A job-ticket preset keeps one comment, under the plain key.
  const bool plain = single || GetTicketType() == TT_JOBTICKETPRESET;
  // The address and the key are chosen independently: the ticket follows the job kind, the key
  // follows single and the ticket type.
  const JobTicketAddress from = FooterTicket();
  return GetStringValue(from.type, from.id, Pick(plain, "Footer/UserDefComment", "Footer/Nesting/UserDefComment"),
                        wxString());
}
bool ProductionAdapter::SetFooterUserDefComment(const wxString& comment, bool single) {
  return SetStringValue(Pick(single, "Footer/UserDefComment", "Footer/Nesting/UserDefComment"), comment);
}

// The nesting key is chosen for which == 1 alone; 0, 2 or a negative number all select the plain
// key. The setter uses the same test, so both reach the same value.
int ProductionAdapter::GetFooterPlacement(int which) {
  return GetIntValue(Pick(which != 1, "Footer/Placement", "Footer/Nesting/Placement"), 0);
}
bool ProductionAdapter::SetFooterPlacement(int value, int which) {
  return SetIntValue(Pick(which != 1, "Footer/Placement", "Footer/Nesting/Placement"), value);
}

// GetTruncatedState reads the number as a double and cuts off the fraction, so a stored 1.5 comes
// back as 1. The default of -1 keeps an unset state apart from a stored 0.
int ProductionAdapter::GetFooterState() { return GetTruncatedState(GetTicketType(), GetTicketId(), "Footer/State", -1); }
bool ProductionAdapter::SetFooterState(int state) { return SetIntValue("Footer/State", state); }

double ProductionAdapter::GetFooterJobDistance(bool single) {
  return GetDoubleValue(Pick(single, "Footer/Job2Footer", "Footer/Nesting/Job2Footer"), 5);
}
bool ProductionAdapter::SetFooterJobDistance(double mm, bool single) {
  return SetDoubleValueWithChildren(Pick(single, "Footer/Job2Footer", "Footer/Nesting/Job2Footer"), mm, -1);
}
// In the ticket size keys "Nesting" stands after "Ticket", not directly after "Footer" as in the
// other footer keys, so they cannot be built from a common prefix. Without a stored size the
// ticket measures 250 by 100 mm.
double ProductionAdapter::GetFooterTicketWidth(bool single) {
  return GetDoubleValue(Pick(single, "Footer/Ticket/Rect/WidthMM", "Footer/Ticket/Nesting/Rect/WidthMM"), 250);
}
bool ProductionAdapter::SetFooterTicketWidth(double mm, bool single) {
  return SetDoubleValueWithChildren(Pick(single, "Footer/Ticket/Rect/WidthMM", "Footer/Ticket/Nesting/Rect/WidthMM"),
                                    mm, -1);
}
double ProductionAdapter::GetFooterTicketHeight(bool single) {
  return GetDoubleValue(Pick(single, "Footer/Ticket/Rect/HeightMM", "Footer/Ticket/Nesting/Rect/HeightMM"), 100);
}
bool ProductionAdapter::SetFooterTicketHeight(double mm, bool single) {
  return SetDoubleValueWithChildren(
      Pick(single, "Footer/Ticket/Rect/HeightMM", "Footer/Ticket/Nesting/Rect/HeightMM"), mm, -1);
}
// The two sizes live in different branches, "Process" for the job and "Footer/Nesting" for the
// sheet, and have different defaults: 6 for a job, 12 for a nesting sheet.
int ProductionAdapter::GetFooterFontSize(bool single) {
  return GetIntValue(Pick(single, "Process/FooterFontSize", "Footer/Nesting/FontSize"), single ? 6 : 12);
}
bool ProductionAdapter::SetFooterFontSize(int points, bool single) {
  return SetIntValueWithChildren(Pick(single, "Process/FooterFontSize", "Footer/Nesting/FontSize"), points, -1);
}

int ProductionAdapter::GetFooterLine() { return 1; }
bool ProductionAdapter::SetFooterLine(int line, int value, bool single) {
  // A line outside 0 to 6 is refused before a key is formed, so nothing is written under a name
  // such as "Line7".
  if (line < 0 || line > 6) return false;
  const wxString name = line == 0 ? wxString("ImageLine") : wxString::Format("Line%d", line);
  return SetIntValue((wxString(single ? "Footer/" : "Footer/Nesting/") + name).utf8_str(), value);
}

// Without a stored preset the name comes back empty and the id as -1.
void ProductionAdapter::GetJobTicketPreset(wxString& name, int& id, bool single) {
  name = GetStringValue(Pick(single, "Edit/JobTicket/PresetName", "Nesting/JobTicket/PresetName"), wxString());
  id = GetIntValue(Pick(single, "Edit/JobTicket/PresetId", "Nesting/JobTicket/PresetId"), -1);
}
void ProductionAdapter::SetJobTicketPreset(const wxString& name, int id, bool single) {
  SetStringValue(Pick(single, "Edit/JobTicket/PresetName", "Nesting/JobTicket/PresetName"), name);
  SetIntValue(Pick(single, "Edit/JobTicket/PresetId", "Nesting/JobTicket/PresetId"), id);
}

void ProductionAdapter::GetJobTicketPresetList(ItemListArray* items) {
  GetTicketsTypeArray(TT_JOBTICKETPRESET, "Edit/JobTicket/PresetId", "Edit/JobTicket/PresetName", items, -1, -1);
}

// A false check or a job id of -1 answers false without reading any ticket.
bool ProductionAdapter::IsSpecialVerificationMethod(bool check, int jobId) {
  if (!check || jobId == -1) return false;
  // One matching method out of the two is enough; the second is read when the first does not
  // match.
  for (const char* key : {"Workflow/Verify/ComparisonMethod", "Workflow/Verify/ComparisonMethod2"}) {
    const int method = GetIntValue(TT_JOB, jobId, key, -1);
    // The bounds are inclusive: 8 and 10 match, 7 and 11 do not. The default of -1 lies outside
    // them, so a method that was not set does not count.
    if (method >= 8 && method <= 10) return true;
  }
  return false;
}
