/*
 * Moves the tiling values between a workflow's ticket and the view. InitalizeView saves the ticket
 * state, fills the fields from the model and then attaches the subscriber, whose events call the
 * handlers further down. The handlers collect edits in m_changes under ticket keys, and nothing
 * reaches the model until ApplyChanges sends that list in one call. ResetChanges drops the list
 * and restores the saved state. m_modified tells both of them whether a handler has recorded
 * anything.
 */
#include "TilingOverlapDlg/QorvikTilingOverlapPresenter.h"

#include <vector>

#include <wx/arrstr.h>
#include <wx/colour.h>

#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/TicketUpdateList.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "TilingOverlapDlg/QorvikTilingOverlapSubscriber.h"
#include "TilingOverlapDlg/TilingOverlapView.h"

namespace {

// Keys of the edits in the change list. Width, Length and Offset lack the MM suffix but are
// recorded in millimetres too.
const char kOverlapTop[] = "Edit/Tiling/OverlapTopMM";
const char kOverlapLeft[] = "Edit/Tiling/OverlapLeftMM";
const char kOverlapRight[] = "Edit/Tiling/OverlapRightMM";
const char kOverlapBottom[] = "Edit/Tiling/OverlapBottomMM";
const char kOverlapLink[] = "Edit/Tiling/Overlaplink";
const char kGlueLink[] = "Edit/Tiling/GlueLink";
const char kGlueTop[] = "Edit/Tiling/GlueTopMM";
const char kGlueLeft[] = "Edit/Tiling/GlueLeftMM";
const char kGlueBottom[] = "Edit/Tiling/GlueBottomMM";
const char kGlueRight[] = "Edit/Tiling/GlueRightMM";
const char kGluePrintMode[] = "Edit/Tiling/GluePrintMode";
const char kMarkType[] = "Edit/Tiling/OverlappingMarks/Type";
const char kRed[] = "Edit/Tiling/OverlappingMarks/Color/Red";
const char kGreen[] = "Edit/Tiling/OverlappingMarks/Color/Green";
const char kBlue[] = "Edit/Tiling/OverlappingMarks/Color/Blue";
const char kWidthUnit[] = "Edit/Tiling/OverlappingMarks/WidthUnit";
const char kWidth[] = "Edit/Tiling/OverlappingMarks/Width";
const char kLength[] = "Edit/Tiling/OverlappingMarks/Length";
const char kOffset[] = "Edit/Tiling/OverlappingMarks/Offset";

// Limits of the line thickness. They are converted to the chosen unit before comparing, so in
// centimetres the range is 0.05 to 1.2.
constexpr double kThinnestMM = 0.5;
constexpr double kThickestMM = 12;

// Shown and InMM are each other's inverse: with centimetres as the display unit, 25 mm is shown as
// 2.5 and recorded as 25 again.
double Shown(double mm) { return GetUnitConverter().ConvertToCurrent(mm, UNIT_MM); }
double InMM(double shown) { return ConvertToMillimetres(shown, GetUnitConverter().GetUnit()); }

// Any value other than the three named units, a negative one included, gives the key for points.
// GetUnitFromText goes the opposite way, from the translated name to the unit.
const char* UnitKey(int32_t unit) {
  switch (unit) {
    case UNIT_MM: return "kmm";
    case UNIT_CM: return "kcm";
    case UNIT_INCH: return "kInch";
    default: return "kPoint";
  }
}

}  // namespace

CQorvikTilingOverlapPresenter::CQorvikTilingOverlapPresenter(IModel* model, CTilingOverlapView* view, int ticketId)
    : m_model(model), m_view(view), m_ticketId(ticketId) {}

// The view holds a plain pointer to the pushed handler, so the subscriber must come off before its
// unique_ptr frees it. It is null if InitalizeView has never run.
CQorvikTilingOverlapPresenter::~CQorvikTilingOverlapPresenter() {
  if (m_subscriber) m_view->RemoveEventHandler(m_subscriber.get());
}

void CQorvikTilingOverlapPresenter::InitalizeView() {
  // Showing the dialog again initialises it again: the fields are refilled unheard.
  if (m_subscriber) m_view->RemoveEventHandler(m_subscriber.get());
  m_modified = false;
  // The state ResetChanges goes back to, so it is taken before an edit can happen.
  m_opened = GetTicketUpdateList()->SaveTicketState(TT_WORKFLOW, m_ticketId);
  // The choice needs its entries before a unit is selected in it further down.
  m_view->SetMarkWidthUnits(m_model->GetWorkflowTilingUnitNames(m_ticketId));

  const double overlapLeft = m_model->GetWorkflowTilingOverlapLeft(m_ticketId);
  m_view->SetOverlapLeft(Shown(overlapLeft));
  const double overlapTop = m_model->GetWorkflowTilingOverlapTop(m_ticketId);
  m_view->SetOverlapTop(Shown(overlapTop));
  const double overlapRight = m_model->GetWorkflowTilingOverlapRight(m_ticketId);
  m_view->SetOverlapRight(Shown(overlapRight));
  const double overlapBottom = m_model->GetWorkflowTilingOverlapBottom(m_ticketId);
  m_view->SetOverlapBottom(Shown(overlapBottom));

  const bool overlapLinked = m_model->GetWorkflowTilingOverlapLinked(m_ticketId) != 0;
  m_view->SetOverlapLinked(overlapLinked);
  m_view->EnableOverlapSides(!overlapLinked);
  const bool glueLinked = m_model->GetWorkflowTilingGlueLinked(m_ticketId) != 0;
  m_view->SetGlueLinked(glueLinked);
  m_view->EnableGlueSides(!glueLinked);

  const double glueTop = m_model->GetWorkflowTilingGlueTop(m_ticketId);
  m_view->SetGlueTop(Shown(glueTop));
  const double glueLeft = m_model->GetWorkflowTilingGlueLeft(m_ticketId);
  m_view->SetGlueLeft(Shown(glueLeft));
  const double glueBottom = m_model->GetWorkflowTilingGlueBottom(m_ticketId);
  m_view->SetGlueBottom(Shown(glueBottom));
  const double glueRight = m_model->GetWorkflowTilingGlueRight(m_ticketId);
  m_view->SetGlueRight(Shown(glueRight));

  const int printMode = m_model->GetWorkflowTilingGluePrintMode(m_ticketId);
  // Print mode 0 stands for a ticked box; OnGlueAreaOverlappingOnlyChanged writes the same mapping
  // back, 0 for ticked and 1 for not.
  m_view->SetGlueOnOverlapOnly(printMode == 0);
  const int markType = m_model->GetWorkflowTilingMarkType(m_ticketId);
  m_view->SetMarkType(markType);

  std::vector<int> rgb;
  m_model->GetWorkflowTilingMarkColor(rgb, m_ticketId);
  // Makes the three indexes below valid whatever the model delivers: missing components become 0,
  // so an empty list gives black.
  rgb.resize(3, 0);
  m_view->SetMarkColour(wxColour(rgb[0], rgb[1], rgb[2], 255));

  const int widthUnit = m_model->GetWorkflowTilingMarkWidthUnit(m_ticketId);
  m_view->SetMarkWidthUnitText(TranslateKey(UnitKey(widthUnit)));
  ShowLineThicknessInUnit(widthUnit);

  const double length = m_model->GetWorkflowTilingMarkLength(m_ticketId);
  m_view->SetMarkLength(Shown(length));
  const double offset = m_model->GetWorkflowTilingMarkOffset(m_ticketId);
  m_view->SetMarkDistance(Shown(offset));

  UpdateOverlappingMarksState();
  // Attached after the fields are filled, because setting a field can raise its text event and the
  // loaded values would then be recorded as edits. The assignment also frees an earlier
  // subscriber, which was taken off the view at the top.
  m_subscriber = std::make_unique<CQorvikTilingOverlapSubscriber>(this);
  m_view->PushEventHandler(m_subscriber.get());
}

void CQorvikTilingOverlapPresenter::ApplyChanges() {
  if (!m_modified) return;
  // Despite the name of the model's method, the list carries all kinds of edits: lengths, links,
  // modes and colours. It is emptied after sending so that the same edits are not sent twice.
  m_model->SetWorkflowColorValues(m_changes, true, m_ticketId);
  m_changes.Clear();
}

// What was pending at opening stays, the inspector's edits with it; the dialog's own go.
void CQorvikTilingOverlapPresenter::ResetChanges() {
  m_changes.Clear();
  // Without an edit the ticket is left as it is and the saved state goes unused.
  if (m_modified) GetTicketUpdateList()->RestoreTicketState(m_opened);
  m_modified = false;
}

// Reads the fields, not the ticket, so edits that are not yet applied count. Zero is zero in each
// length unit, so no conversion is needed.
bool CQorvikTilingOverlapPresenter::AllOverlapsZero() const {
  return m_view->GetOverlapTop() == 0 && m_view->GetOverlapLeft() == 0 && m_view->GetOverlapBottom() == 0 &&
         m_view->GetOverlapRight() == 0;
}

void CQorvikTilingOverlapPresenter::UpdateOverlappingMarksState() {
  if (AllOverlapsZero()) {
    m_view->EnableOverlappingMarks(false);
    return;
  }
  // The whole group is enabled first and the distance decided after it, so that the rule for type
  // 1 has the last word.
  m_view->EnableOverlappingMarks(true);
  m_view->EnableMarkDistance(m_view->GetMarkType() != 1);  // a dashed line has no distance
}

// Compares with the translated names, so the text has to be in the language the dictionary
// currently gives. A text that matches none of them counts as points.
int32_t CQorvikTilingOverlapPresenter::GetUnitFromText(const wxString& text) {
  if (text == TranslateKey("kmm")) return UNIT_MM;
  if (text == TranslateKey("kcm")) return UNIT_CM;
  if (text == TranslateKey("kInch")) return UNIT_INCH;
  return UNIT_POINT;
}

void CQorvikTilingOverlapPresenter::ShowLineThicknessInUnit(int32_t unit) {
  double width = m_model->GetWorkflowTilingMarkWidth(m_ticketId);
  // A stored width of -1 or less is shown as the lower limit of 0.5 mm, and a negative unit is
  // treated as points. A width of 2 mm with centimetres chosen shows 0.2.
  if (width <= -1) width = kThinnestMM;
  m_view->SetMarkWidth(GetUnitConverter().Convert(width, UNIT_MM, unit < 0 ? UNIT_POINT : unit));
}

// Shared by the handlers whose fields use the display unit. With inches displayed, 0.5 is recorded
// as 12.7.
void CQorvikTilingOverlapPresenter::RecordDistance(const char* key, double shown) {
  m_modified = true;
  m_changes.AddDouble(key, InMM(shown), -1);
}

void CQorvikTilingOverlapPresenter::OnOverlapTopChanged() {
  const double top = m_view->GetOverlapTop();
  RecordDistance(kOverlapTop, top);
  if (m_view->IsOverlapLinked()) {
    // The fields are set before the values are recorded: an event raised by a setter records what
    // the field shows, and the lines below then record the top value itself.
    m_view->SetOverlapLeft(top);
    m_view->SetOverlapRight(top);
    m_view->SetOverlapBottom(top);
    // Recorded even where a field cannot show the value.
    m_changes.AddDouble(kOverlapLeft, InMM(top), -1);
    m_changes.AddDouble(kOverlapRight, InMM(top), -1);
    m_changes.AddDouble(kOverlapBottom, InMM(top), -1);
  }
  // Looks at all four fields, so it has to follow the copying: changing a linked top from 5 to 0
  // zeroes the sides first and then turns the marks off.
  UpdateOverlappingMarksState();
}

void CQorvikTilingOverlapPresenter::OnOverlapLeftChanged() {
  RecordDistance(kOverlapLeft, m_view->GetOverlapLeft());
  UpdateOverlappingMarksState();
}

void CQorvikTilingOverlapPresenter::OnOverlapRightChanged() {
  RecordDistance(kOverlapRight, m_view->GetOverlapRight());
  UpdateOverlappingMarksState();
}

void CQorvikTilingOverlapPresenter::OnOverlapBottomChanged() {
  RecordDistance(kOverlapBottom, m_view->GetOverlapBottom());
  UpdateOverlappingMarksState();
}

// Works like OnOverlapTopChanged, but the glue sizes have no influence on the marks, so their
// state is not updated.
void CQorvikTilingOverlapPresenter::OnGlueTopChanged() {
  const double top = m_view->GetGlueTop();
  RecordDistance(kGlueTop, top);
  if (!m_view->IsGlueLinked()) return;
  m_view->SetGlueLeft(top);
  m_view->SetGlueRight(top);
  m_view->SetGlueBottom(top);
  m_changes.AddDouble(kGlueLeft, InMM(top), -1);
  m_changes.AddDouble(kGlueRight, InMM(top), -1);
  m_changes.AddDouble(kGlueBottom, InMM(top), -1);
}

void CQorvikTilingOverlapPresenter::OnGlueLeftChanged() { RecordDistance(kGlueLeft, m_view->GetGlueLeft()); }
void CQorvikTilingOverlapPresenter::OnGlueBottomChanged() { RecordDistance(kGlueBottom, m_view->GetGlueBottom()); }
void CQorvikTilingOverlapPresenter::OnGlueRightChanged() { RecordDistance(kGlueRight, m_view->GetGlueRight()); }
void CQorvikTilingOverlapPresenter::OnMarkLengthChanged() { RecordDistance(kLength, m_view->GetMarkLength()); }
void CQorvikTilingOverlapPresenter::OnMarkDistanceChanged() { RecordDistance(kOffset, m_view->GetMarkDistance()); }

void CQorvikTilingOverlapPresenter::OnGlueAreaOverlappingOnlyChanged() {
  m_modified = true;
  m_changes.AddInt(kGluePrintMode, m_view->IsGlueOnOverlapOnly() ? 0 : 1, -1);
}

void CQorvikTilingOverlapPresenter::OnMarkTypeChanged() {
  m_modified = true;
  const int selected = m_view->GetMarkType();
  m_view->UpdateMarkTypeToolTip();
  // The same condition as in UpdateOverlappingMarksState, applied to the distance alone; the other
  // mark controls do not depend on the type.
  m_view->EnableMarkDistance(!AllOverlapsZero() && selected != 1);
  // Only 0 or 1 is recorded: any selection other than 1 counts as 0.
  m_changes.AddInt(kMarkType, selected == 1 ? 1 : 0, -1);
}

void CQorvikTilingOverlapPresenter::OnMarkColourChanged() {
  m_modified = true;
  const wxColour colour = m_view->GetMarkColour();
  // The colour is kept as three numbers from 0 to 255; transparency is not recorded, and
  // InitalizeView shows the colour as opaque.
  m_changes.AddInt(kRed, colour.Red(), -1);
  m_changes.AddInt(kGreen, colour.Green(), -1);
  m_changes.AddInt(kBlue, colour.Blue(), -1);
}

void CQorvikTilingOverlapPresenter::OnLineThicknessUnitChanged() {
  m_modified = true;
  const wxString text = m_view->GetMarkWidthUnitText();
  m_view->SetMarkWidthUnitText(text);
  const int32_t unit = GetUnitFromText(text);
  // Writing the field runs OnLineThicknessChanged, which asks the choice for the unit; by now that
  // is the new one.
  ShowLineThicknessInUnit(unit);
  m_changes.AddInt(kWidthUnit, unit, -1);
}

// Despite its name this returns the value to record: the given one when it lies within the limits,
// otherwise the nearer limit, which is also written to the field. In millimetres 0.2 gives 0.5, 20
// gives 12 and 3 stays 3. Text that is no number arrives as 0 and so ends at the lower limit.
double CQorvikTilingOverlapPresenter::IsLineThicknessInRange(int32_t unit, double value) {
  const double lowest = GetUnitConverter().Convert(kThinnestMM, UNIT_MM, unit);
  if (lowest > value) {
    QLOG(4, "CQorvikTilingOverlapPresenter::IsLineThicknessInRange(): Line Thickness %f is less than to range",
         lowest);
    m_view->SetMarkWidth(lowest);  // runs this handler once more, on the text as shown
    return lowest;
  }
  const double highest = GetUnitConverter().Convert(kThickestMM, UNIT_MM, unit);
  if (value > highest) {
    QLOG(4, "CQorvikTilingOverlapPresenter::IsLineThicknessInRange(): Line Thickness %f is more than to range",
         highest);
    m_view->SetMarkWidth(highest);
    return highest;
  }
  return value;
}

void CQorvikTilingOverlapPresenter::OnLineThicknessChanged() {
  m_modified = true;
  const int32_t unit = GetUnitFromText(m_view->GetMarkWidthUnitText());
  // The clamp may rewrite the field and so run this handler inside itself; the outer call records
  // afterwards, with the limit as calculated and not as shown.
  const double width = IsLineThicknessInRange(unit, m_view->GetMarkWidth());
  // RecordDistance would be wrong here, since it converts from the display unit and the thickness
  // has its own.
  m_changes.AddDouble(kWidth, ConvertToMillimetres(width, unit), -1);
}

// The new state is recorded both ways, but values are copied only when linking. Unlinking leaves
// the four values as they stand and enables the side fields.
void CQorvikTilingOverlapPresenter::OnOverlapLinkClicked() {
  const bool linked = m_view->IsOverlapLinked();
  m_modified = true;
  m_changes.AddBool(kOverlapLink, linked, -1);
  m_view->EnableOverlapSides(!linked);
  if (!linked) return;
  const double top = m_view->GetOverlapTop();
  m_view->SetOverlapLeft(top);
  m_view->SetOverlapRight(top);
  m_view->SetOverlapBottom(top);
}

void CQorvikTilingOverlapPresenter::OnGlueLinkClicked() {
  const bool linked = m_view->IsGlueLinked();
  m_modified = true;
  m_changes.AddBool(kGlueLink, linked, -1);
  m_view->EnableGlueSides(!linked);
  if (!linked) return;
  const double top = m_view->GetGlueTop();
  m_view->SetGlueLeft(top);
  m_view->SetGlueRight(top);
  m_view->SetGlueBottom(top);
}
