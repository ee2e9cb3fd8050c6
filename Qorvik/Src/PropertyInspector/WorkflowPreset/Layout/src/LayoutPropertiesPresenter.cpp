/*
 * Carries page layout values between one ticket of the model and the view, in both directions.
 * UpdateView reads the ticket and fills the controls; the On... methods take single edits and
 * write them back, and OnKeyChanged carries the shown alignment over when nesting or step and
 * repeat is switched on. The shared flag m_changeHandling tells user edits from values set by a
 * refresh. SetTicket clears it and UpdateView sets it again, so a new ticket needs an UpdateView
 * before ordinary edits are taken. Lengths are millimetres in the model and the current display
 * unit in the fields.
 */
#include "Layout/LayoutPropertiesPresenter.h"

#include <wx/arrstr.h>
#include <wx/event.h>

#include "Event/ViewEvents.h"
#include "HelperClass/UnitConverter.h"
#include "Layout/LayoutPropertiesSubscriber.h"
#include "Model/IModel.h"
#include <Quillet/Quillet.h>

namespace {

// Subscribing and unsubscribing both use this list, so the two cannot drift apart. It must stay
// closed by nullptr.
const char* const kKeys[] = {"Workflow/AutomaticNesting", "Workflow/MediaPresetId", "Workflow/StepRepeat/Active",
                             "Output/Prn/Specific/MediaSource", nullptr};

// Carried in the integer of a toggle button's event; OnAlignClicked tells on from off by it.
constexpr int kToggledOn = 5003;
constexpr int kToggledOff = 5004;
constexpr double kPositionLimitMm = 1000000;
constexpr double kMarginMaxMm = 300;
constexpr double kDefaultScaleMm = 100;

// Alignment parts: 0 left or top, 1 right or bottom, 2 centre, 3 free position.
constexpr int kAlignStart = 0;
constexpr int kAlignEnd = 1;
constexpr int kAlignCentre = 2;
constexpr int kAlignNone = 3;

// Compared with the number the model gives for the mode. Any other number lands in the default
// branches, which show a closed 100 percent scale.
enum ScaleMode { kFitToPage = 1, kFitToWidth = 2, kFitToHeight = 3, kPercentage = 4, kNumeric = 5 };

}  // namespace

CQorvikLayoutPropertiesPresenter::CQorvikLayoutPropertiesPresenter(CQorvikLayoutPropertiesView* view, IModel* model)
    : m_subscriber(std::make_unique<CQorvikLayoutPropertiesSubscriber>(this)), m_view(view), m_model(model) {
  // The subscriber now sees the view's events before the view does. The view must therefore
  // outlive this presenter, whose destructor takes the handler off again.
  m_view->PushEventHandler(m_subscriber.get());
  m_subscriber->SubscribeToKeys(kKeys);
}

CQorvikLayoutPropertiesPresenter::~CQorvikLayoutPropertiesPresenter() {
  m_subscriber->UnsubscribeFromKeys(kKeys);
  // False keeps wxWidgets from deleting the handler, which the unique_ptr still owns. The call
  // removes the topmost handler, so one pushed later onto the view must be popped before this
  // runs.
  m_view->PopEventHandler(false);
}

void CQorvikLayoutPropertiesPresenter::SetTicket(int type, int id) {
  m_ticketType = type;
  m_ticketId = id;
  // The fields still show the previous ticket. Until UpdateView has refilled them, the handlers
  // that check this flag drop their events, so old values are not written to the new ticket.
  m_changeHandling = false;
}

double CQorvikLayoutPropertiesPresenter::ToDisplay(double mm) const {
  return GetUnitConverter().ConvertToCurrent(mm, UNIT_MM);
}

double CQorvikLayoutPropertiesPresenter::ToMm(double value) const {
  return ConvertToMillimetres(value, GetUnitConverter().GetUnit());
}

bool CQorvikLayoutPropertiesPresenter::TilingActive() const {
  // The id comes before the type here, the reverse of GetScaleMode and its neighbours; both are
  // integers, so the compiler does not notice a swap. Only the value 1 counts as on.
  return m_model->GetTilingActive(m_ticketId, m_ticketType) == 1;
}

// ---- refresh

void CQorvikLayoutPropertiesPresenter::UpdateView() {
  // Filling the fields can run their change handlers, and the flag keeps those from writing the
  // ticket's own values back as edits. An early return added below would leave the flag off and
  // edits ignored.
  m_changeHandling = false;
  FillChoiceControlsinPageLayout();
  RefreshScaleFields();
  m_view->SetToggled(View::kProportional, m_model->GetScaleKeepingProportion(m_ticketType, m_ticketId) > 0);
  m_view->UpdateUnitLabels();
  m_changeHandling = true;
}

void CQorvikLayoutPropertiesPresenter::FillChoiceControlsinPageLayout() {
  QTRACE_SCOPE();
  wxArrayString names;
  m_model->GetRotationModeNames(names, m_ticketType, m_ticketId);
  m_view->FillChoice(View::kRotation, names);
  m_view->SelectChoice(View::kRotation, m_model->GetRotationMode(m_ticketType, m_ticketId));
  names.Clear();
  m_model->GetScaleModeNames(names, m_ticketType, m_ticketId);
  m_view->FillChoice(View::kScaleMode, names);
  m_view->SelectChoice(View::kScaleMode, m_model->GetScaleModeText(m_ticketType, m_ticketId));

  const bool tiling = TilingActive();
  if (tiling) {
    m_view->EnableField(View::kPositionX, false);
    m_view->EnableField(View::kPositionY, false);
    for (View::Toggle button : {View::kAlignBottom, View::kAlignVCenter, View::kAlignLeft, View::kAlignRight,
                                View::kAlignHCenter, View::kAlignTop})
      m_view->EnableToggle(button, false);
  } else {
    m_view->SetFieldValue(View::kPositionX, ToDisplay(m_model->GetHorizontalOffset(m_ticketType, m_ticketId)));
    m_view->SetFieldValue(View::kPositionY, ToDisplay(m_model->GetVerticalOffset(m_ticketType, m_ticketId)));
  }
  // Reads from where WriteAlignment writes: the nesting keys while automatic nesting is on,
  // otherwise the plain keys, which are also written under step and repeat.
  if (m_model->GetAutomaticNesting(m_ticketType, m_ticketId))
    ShowAlignment(m_model->GetNestingAlignmentHorizontal(m_ticketType, m_ticketId),
                  m_model->GetNestingAlignmentVertical(m_ticketType, m_ticketId));
  else
    ShowAlignment(m_model->GetAlignmentHorizontal(m_ticketType, m_ticketId),
                  m_model->GetAlignmentVertical(m_ticketType, m_ticketId));
  m_view->SetToggled(View::kFlipHorizontal, m_model->GetMirrorHorizontal(m_ticketType, m_ticketId));
  m_view->SetToggled(View::kFlipVertical, m_model->GetMirrorVertical(m_ticketType, m_ticketId));
  RefreshMargins();
}

// For parts 0 to 2 one button of the axis is on and its position field closes, since the alignment
// decides the place. With h = 2 and v = 3 the horizontal centre button is on, X is closed, no
// vertical button is on and Y is left as it is.
void CQorvikLayoutPropertiesPresenter::ShowAlignment(int h, int v) {
  m_view->SetToggled(View::kAlignLeft, h == kAlignStart);
  m_view->SetToggled(View::kAlignHCenter, h == kAlignCentre);
  m_view->SetToggled(View::kAlignRight, h == kAlignEnd);
  if (h >= kAlignStart && h <= kAlignCentre) m_view->EnableField(View::kPositionX, false);
  m_view->SetToggled(View::kAlignTop, v == kAlignStart);
  m_view->SetToggled(View::kAlignVCenter, v == kAlignCentre);
  m_view->SetToggled(View::kAlignBottom, v == kAlignEnd);
  if (v >= kAlignStart && v <= kAlignCentre) m_view->EnableField(View::kPositionY, false);
}

void CQorvikLayoutPropertiesPresenter::RefreshMargins() {
  const bool tiling = TilingActive();
  // Must come before the IsToggled call below, which reads the button and not the model. While
  // linked, only the top margin stays open, because the other three follow it.
  m_view->SetToggled(View::kMarginLink, m_model->GetMarginLinkEnabled(m_ticketType, m_ticketId));
  if (tiling) {
    for (View::Field field : {View::kMarginLeft, View::kMarginRight, View::kMarginTop, View::kMarginBottom})
      m_view->EnableField(field, false);
    m_view->EnableToggle(View::kMarginLink, false);
  } else {
    const bool free = !m_view->IsToggled(View::kMarginLink);
    for (View::Field field : {View::kMarginRight, View::kMarginLeft, View::kMarginBottom}) m_view->EnableField(field, free);
  }
  m_view->SetFieldValue(View::kMarginLeft, ToDisplay(m_model->GetLeftMargin(m_ticketType, m_ticketId)));
  m_view->SetFieldValue(View::kMarginRight, ToDisplay(m_model->GetRightMargin(m_ticketType, m_ticketId)));
  m_view->SetFieldValue(View::kMarginTop, ToDisplay(m_model->GetTopMargin(m_ticketType, m_ticketId)));
  m_view->SetFieldValue(View::kMarginBottom, ToDisplay(m_model->GetBottomMargin(m_ticketType, m_ticketId)));
}

void CQorvikLayoutPropertiesPresenter::EnableHorizontalAlignment(bool enable) {
  // Tiling places the tiles itself: its refresh disabled the buttons and they stay so.
  if (enable && TilingActive()) return;
  // kFitToWidth is the one scale mode that passes false. Disabling works under tiling too; only
  // enabling is held back.
  for (View::Toggle button : {View::kAlignLeft, View::kAlignHCenter, View::kAlignRight})
    m_view->EnableToggle(button, enable);
}

void CQorvikLayoutPropertiesPresenter::SetScaleFieldsEnabled(bool enable) {
  m_view->EnableField(View::kWidth, enable);  // the chain goes with the width
  m_view->EnableField(View::kHeight, enable);
}

// Shows the stored scale and writes nothing to the model. ApplyScaleMode has the same branches but
// also resets stored values, so it belongs to a user's choice of mode and not to a refresh.
void CQorvikLayoutPropertiesPresenter::RefreshScaleFields() {
  const int mode = m_model->GetScaleMode(m_ticketType, m_ticketId);
  const wxString unitName = m_view->ScaleUnitName();
  switch (mode) {
    case kFitToPage:
    case kFitToHeight:
    case kFitToWidth:
      // The fit modes close both fields without touching the numbers in them.
      EnableHorizontalAlignment(mode != kFitToWidth);
      m_view->SetScaleUnitLabel(unitName);
      SetScaleFieldsEnabled(false);
      break;
    case kPercentage:
      EnableHorizontalAlignment(true);
      m_view->ChangeFieldValue(View::kWidth, m_model->GetScaleFactorX(m_ticketType, m_ticketId));
      m_view->ChangeFieldValue(View::kHeight, m_model->GetScaleFactorY(m_ticketType, m_ticketId));
      m_view->SetScaleUnitLabel("%");
      SetScaleFieldsEnabled(true);
      break;
    case kNumeric: {
      EnableHorizontalAlignment(true);
      const double width = m_model->GetScaleWidth(m_ticketType, m_ticketId);
      const double height = m_model->GetScaleHeight(m_ticketType, m_ticketId);
      // A stored size of 0 means none was set yet, and 100 mm is shown in its place, about 3.94
      // with inches as the display unit. Here the default is only displayed; ApplyScaleMode is
      // what stores it.
      m_view->ChangeFieldValue(View::kWidth, ToDisplay(width == 0 ? kDefaultScaleMm : width));
      m_view->ChangeFieldValue(View::kHeight, ToDisplay(height == 0 ? kDefaultScaleMm : height));
      m_view->SetScaleUnitLabel(unitName);
      SetScaleFieldsEnabled(true);
      break;
    }
    default:
      EnableHorizontalAlignment(true);
      m_view->ChangeFieldValue(View::kWidth, 100);
      m_view->ChangeFieldValue(View::kHeight, 100);
      m_view->SetScaleUnitLabel("%");
      SetScaleFieldsEnabled(false);
      break;
  }
}

void CQorvikLayoutPropertiesPresenter::ApplyScaleMode() {
  const int mode = m_model->GetScaleMode(m_ticketType, m_ticketId);
  const wxString unitName = m_view->ScaleUnitName();
  // Returns both scale forms to neutral: 100 percent and no absolute size. The zero sizes are what
  // makes a later change to kNumeric start at 100 x 100 mm.
  const auto resetFactorsAndSizes = [&] {
    m_model->SetScaleFactorX(m_ticketType, m_ticketId, 100);
    m_model->SetScaleFactorY(m_ticketType, m_ticketId, 100);
    m_model->SetScaleWidth(m_ticketType, m_ticketId, 0);
    m_model->SetScaleHeight(m_ticketType, m_ticketId, 0);
  };
  switch (mode) {
    case kFitToPage:
    case kFitToHeight:
    case kFitToWidth:
      EnableHorizontalAlignment(mode != kFitToWidth);
      resetFactorsAndSizes();
      m_view->ChangeFieldValue(View::kWidth, ToDisplay(0));
      m_view->ChangeFieldValue(View::kHeight, ToDisplay(0));
      m_view->SetScaleUnitLabel(unitName);
      SetScaleFieldsEnabled(false);
      break;
    case kPercentage:
      EnableHorizontalAlignment(true);
      resetFactorsAndSizes();
      // Read back after the reset, so the fields show what the model now holds.
      m_view->ChangeFieldValue(View::kWidth, m_model->GetScaleFactorX(m_ticketType, m_ticketId));
      m_view->ChangeFieldValue(View::kHeight, m_model->GetScaleFactorY(m_ticketType, m_ticketId));
      m_view->SetScaleUnitLabel("%");
      SetScaleFieldsEnabled(true);
      break;
    case kNumeric: {
      EnableHorizontalAlignment(true);
      const double width = m_model->GetScaleWidth(m_ticketType, m_ticketId);
      const double height = m_model->GetScaleHeight(m_ticketType, m_ticketId);
      m_view->ChangeFieldValue(View::kWidth, ToDisplay(width == 0 ? kDefaultScaleMm : width));
      m_view->ChangeFieldValue(View::kHeight, ToDisplay(height == 0 ? kDefaultScaleMm : height));
      // The sizes are taken from the fields, so these lines must follow the two that fill them;
      // earlier, they would store numbers left from the previous mode. After a fit mode the stored
      // width 0 becomes 100 mm in the field and then in the ticket, while both factors go to 0.
      m_model->SetScaleWidth(m_ticketType, m_ticketId, FieldMm(View::kWidth));
      m_model->SetScaleHeight(m_ticketType, m_ticketId, FieldMm(View::kHeight));
      m_model->SetScaleFactorX(m_ticketType, m_ticketId, 0);
      m_model->SetScaleFactorY(m_ticketType, m_ticketId, 0);
      m_view->SetScaleUnitLabel(unitName);
      SetScaleFieldsEnabled(true);
      break;
    }
    default:
      EnableHorizontalAlignment(true);
      resetFactorsAndSizes();
      m_view->ChangeFieldValue(View::kWidth, ToDisplay(kDefaultScaleMm));
      m_view->ChangeFieldValue(View::kHeight, ToDisplay(kDefaultScaleMm));
      m_view->SetScaleUnitLabel("%");
      SetScaleFieldsEnabled(false);
      break;
  }
}

// ---- scale, rotation, position

void CQorvikLayoutPropertiesPresenter::OnScaleModeSelected(const wxString& text) {
  if (!m_changeHandling) return;
  // The mode must be stored first, because ApplyScaleMode asks the model for it as a number.
  m_model->SetScaleMode(text, m_ticketType, m_ticketId);
  ApplyScaleMode();
}

void CQorvikLayoutPropertiesPresenter::OnRotationSelected(const wxString& text) {
  if (!m_changeHandling) return;
  m_model->SetRotationMode(text, m_ticketType, m_ticketId);
}

// Writes the edited side and, when proportions are kept, gives the other side the same value; no
// ratio is worked out. In kPercentage a width of 150 sets both factors to 150. In kNumeric, with
// inches shown, a width of 10 stores 254 mm for width and height, and the height field shows 10.
// In the other modes nothing is written.
void CQorvikLayoutPropertiesPresenter::ScaleChanged(View::Field changed, View::Field other) {
  if (!m_changeHandling) return;
  const bool width = changed == View::kWidth;
  const double value = m_view->GetFieldValue(changed);
  const bool keep = m_model->GetScaleKeepingProportion(m_ticketType, m_ticketId) == 1;
  const int mode = m_model->GetScaleMode(m_ticketType, m_ticketId);
  if (mode == kPercentage) {
    (m_model->*(width ? &IModel::SetScaleFactorX : &IModel::SetScaleFactorY))(m_ticketType, m_ticketId, value);
    if (!keep) return;
    (m_model->*(width ? &IModel::SetScaleFactorY : &IModel::SetScaleFactorX))(m_ticketType, m_ticketId, value);
    m_view->ChangeFieldValue(other, value);
  } else if (mode == kNumeric) {
    const double mm = ToMm(value);
    (m_model->*(width ? &IModel::SetScaleWidth : &IModel::SetScaleHeight))(m_ticketType, m_ticketId, mm);
    if (!keep) return;
    (m_model->*(width ? &IModel::SetScaleHeight : &IModel::SetScaleWidth))(m_ticketType, m_ticketId, mm);
    m_view->ChangeFieldValue(other, value);
  }
}

void CQorvikLayoutPropertiesPresenter::OnWidthChanged() { ScaleChanged(View::kWidth, View::kHeight); }
void CQorvikLayoutPropertiesPresenter::OnHeightChanged() { ScaleChanged(View::kHeight, View::kWidth); }

void CQorvikLayoutPropertiesPresenter::OnProportionalClicked() {
  // Only the switch is stored. Width and height stay as they are until one of them is edited and
  // ScaleChanged copies it to the other.
  m_model->SetScaleKeepingProportion(m_ticketType, m_ticketId, m_view->IsToggled(View::kProportional) ? 1 : 0);
}

// Keeps the field inside +-1000000 mm, compared in single precision; setting the limit runs
// the handler once more with the limited value.
void CQorvikLayoutPropertiesPresenter::LimitPosition(View::Field field) {
  const float lo = static_cast<float>(ToDisplay(-kPositionLimitMm));
  const float hi = static_cast<float>(ToDisplay(kPositionLimitMm));
  const float value = static_cast<float>(m_view->GetFieldValue(field));
  if (value <= lo)
    m_view->SetFieldValue(field, lo);
  else if (value > hi)
    m_view->SetFieldValue(field, hi);
}

void CQorvikLayoutPropertiesPresenter::OnHorizontalPositionChanged() {
  if (!m_changeHandling) return;
  LimitPosition(View::kPositionX);
  // Runs after the limit, so the limited value is what gets stored. Both offsets are written with
  // an edit of either, which leaves the ticket with the pair the view shows.
  m_model->SetHorizontalOffset(FieldMm(View::kPositionX), m_ticketType, m_ticketId);
  m_model->SetVerticalOffset(FieldMm(View::kPositionY), m_ticketType, m_ticketId);
}

void CQorvikLayoutPropertiesPresenter::OnVerticalPositionChanged() {
  if (!m_changeHandling) return;
  LimitPosition(View::kPositionY);
  m_model->SetVerticalOffset(FieldMm(View::kPositionY), m_ticketType, m_ticketId);
  m_model->SetHorizontalOffset(FieldMm(View::kPositionX), m_ticketType, m_ticketId);
}

// ---- alignment and mirror

void CQorvikLayoutPropertiesPresenter::WriteAlignment(bool horizontal, int part) {
  const auto nesting = horizontal ? &IModel::SetNestingAlignmentHorizontal : &IModel::SetNestingAlignmentVertical;
  const auto plain = horizontal ? &IModel::SetAlignmentHorizontal : &IModel::SetAlignmentVertical;
  // Nesting is asked first and wins over step and repeat. Under step and repeat both sets of keys
  // get the part, so the plain alignment stays the same as the nested one.
  if (m_model->GetAutomaticNesting(m_ticketType, m_ticketId)) {
    (m_model->*nesting)(part, m_ticketType, m_ticketId);
  } else if (m_model->GetStepRepeatActive(m_ticketType, m_ticketId)) {
    (m_model->*nesting)(part, m_ticketType, m_ticketId);
    (m_model->*plain)(part, m_ticketType, m_ticketId);
  } else {
    (m_model->*plain)(part, m_ticketType, m_ticketId);
  }
}

void CQorvikLayoutPropertiesPresenter::OnHorizontalAlignClicked(const wxCommandEvent& event) {
  OnAlignClicked(event, true);
}

void CQorvikLayoutPropertiesPresenter::OnVerticalAlignClicked(const wxCommandEvent& event) {
  OnAlignClicked(event, false);
}

// One alignment axis: its position field takes the media margin while a button of the axis is on.
void CQorvikLayoutPropertiesPresenter::OnAlignClicked(const wxCommandEvent& event, bool horizontal) {
  if (!m_changeHandling) return;
  const auto field = horizontal ? View::kPositionX : View::kPositionY;
  const View::Toggle start = horizontal ? View::kAlignLeft : View::kAlignTop;
  const View::Toggle centre = horizontal ? View::kAlignHCenter : View::kAlignVCenter;
  const View::Toggle end = horizontal ? View::kAlignRight : View::kAlignBottom;
  int part = kAlignStart;
  // Switching off the active button leaves the axis without alignment: its position field opens
  // and part 3 is written.
  if (event.GetInt() == kToggledOff) {
    m_view->EnableField(field, true);
    part = kAlignNone;
  } else if (event.GetInt() == kToggledOn) {
    // Zero is the position used if the call leaves these unset.
    double left = 0, top = 0;
    m_model->GetPrinterMediaMargins(left, top, m_ticketType, m_ticketId);
    // Setting the field runs its position handler, so the margin is also stored as the offset.
    m_view->SetFieldValue(field, ToDisplay(horizontal ? left : top));
    m_view->EnableField(field, false);
    const int id = event.GetId();
    // The buttons' enum values double as window ids, which lets the event id be compared with
    // them. The clicked button is skipped and the other two go off, so at most one per axis is on.
    for (View::Toggle button : {start, centre, end})
      if (button != id) m_view->SetToggled(button, false);
    part = id == start ? kAlignStart : id == centre ? kAlignCentre : kAlignEnd;
  }
  WriteAlignment(horizontal, part);
}

void CQorvikLayoutPropertiesPresenter::OnFlipClicked() {
  if (!m_changeHandling) return;
  const bool horizontal = m_view->IsToggled(View::kFlipHorizontal);
  const bool vertical = m_view->IsToggled(View::kFlipVertical);
  // SetMirror takes both directions as one number, so both buttons are read on either click:
  // horizontal adds 1, vertical adds 2, and 3 mirrors both ways.
  m_model->SetMirror((horizontal ? 1 : 0) | (vertical ? 2 : 0), m_ticketType, m_ticketId);
}

// ---- margins

void CQorvikLayoutPropertiesPresenter::WriteMargin(View::Field field, double mm) {
  switch (field) {
    case View::kMarginTop: m_model->SetTopMargin(mm, m_ticketType, m_ticketId); break;
    case View::kMarginBottom: m_model->SetBottomMargin(mm, m_ticketType, m_ticketId); break;
    case View::kMarginLeft: m_model->SetLeftMargin(mm, m_ticketType, m_ticketId); break;
    // Any field not named above ends up in the right margin, so call this with margin fields only.
    default: m_model->SetRightMargin(mm, m_ticketType, m_ticketId); break;
  }
}

void CQorvikLayoutPropertiesPresenter::MarginChanged(View::Field field) {
  if (FieldMm(field) > kMarginMaxMm) {
    // The cut is written even during a refresh; the rest of that refresh stays unwritten.
    const bool wasHandling = m_changeHandling;
    // With the flag off, the handler run by the next line returns without writing. An entry of 400
    // mm is cut to 300 in the field, the nested call finds 300 within the limit and leaves, and
    // this call goes on to store 300.
    m_changeHandling = false;
    m_view->SetFieldValue(field, ToDisplay(kMarginMaxMm));
    m_changeHandling = wasHandling;
  } else if (!m_changeHandling) {
    return;
  }
  const bool top = field == View::kMarginTop;
  if (top) m_view->EnableToggle(View::kMarginLink, true);
  WriteMargin(field, FieldMm(field));
  // A linked top margin is copied in display units, without a conversion in between. Setting each
  // field runs its own handler, which stores that margin: with the top at 10, the left, right and
  // bottom margins are written as 10 too.
  if (top && m_view->IsToggled(View::kMarginLink)) {
    const double x = m_view->GetFieldValue(View::kMarginTop);
    for (View::Field other : {View::kMarginLeft, View::kMarginRight, View::kMarginBottom}) m_view->SetFieldValue(other, x);
  }
}

void CQorvikLayoutPropertiesPresenter::OnTopMarginChanged() { MarginChanged(View::kMarginTop); }
void CQorvikLayoutPropertiesPresenter::OnBottomMarginChanged() { MarginChanged(View::kMarginBottom); }
void CQorvikLayoutPropertiesPresenter::OnLeftMarginChanged() { MarginChanged(View::kMarginLeft); }
void CQorvikLayoutPropertiesPresenter::OnRightMarginChanged() { MarginChanged(View::kMarginRight); }

void CQorvikLayoutPropertiesPresenter::OnMarginLinkClicked() {
  const bool linked = m_view->IsToggled(View::kMarginLink);
  m_model->SetMarginLinkEnabled(linked, m_ticketType, m_ticketId);
  // Linking makes the top margin the leading one: the other three take its value and close.
  // Unlinking only opens them again, and they keep the values they had.
  if (linked) {
    const double x = m_view->GetFieldValue(View::kMarginTop);
    for (View::Field other : {View::kMarginLeft, View::kMarginRight, View::kMarginBottom}) m_view->SetFieldValue(other, x);
    for (View::Field other : {View::kMarginLeft, View::kMarginRight, View::kMarginBottom}) m_view->EnableField(other, false);
  } else {
    for (View::Field other : {View::kMarginRight, View::kMarginLeft, View::kMarginBottom}) m_view->EnableField(other, true);
  }
}

// ---- key changes

int CQorvikLayoutPropertiesPresenter::ShownHorizontalAlignment() const {
  if (m_view->IsToggled(View::kAlignLeft)) return kAlignStart;
  if (m_view->IsToggled(View::kAlignHCenter)) return kAlignCentre;
  if (m_view->IsToggled(View::kAlignRight)) return kAlignEnd;
  return kAlignStart;
}

int CQorvikLayoutPropertiesPresenter::ShownVerticalAlignment() const {
  if (m_view->IsToggled(View::kAlignTop)) return kAlignStart;
  if (m_view->IsToggled(View::kAlignVCenter)) return kAlignCentre;
  if (m_view->IsToggled(View::kAlignBottom)) return kAlignEnd;
  return kAlignStart;
}

void CQorvikLayoutPropertiesPresenter::OnKeyChanged(const UpdateViewEvent* event) {
  // Another workflow switching nesting or step and repeat says nothing about this one.
  if (!event || !CSubscriber::IsNotificationForTicket(event, m_ticketType, m_ticketId)) return;
  const bool nesting = CSubscriber::IsNotificationForKey(event, "Workflow/AutomaticNesting");
  const bool stepRepeat = CSubscriber::IsNotificationForKey(event, "Workflow/StepRepeat/Active");
  // Only switching on matters; a value of 0 leaves the alignment keys alone. With the horizontal
  // centre button on and no vertical one, nesting switched on writes 2 and 0 to the nesting keys.
  // Step and repeat writes the same pair to the plain keys as well, matching WriteAlignment.
  if ((!nesting && !stepRepeat) || event->GetIntValue() == 0) return;
  const int h = ShownHorizontalAlignment();
  const int v = ShownVerticalAlignment();
  m_model->SetNestingAlignmentHorizontal(h, m_ticketType, m_ticketId);
  if (stepRepeat) m_model->SetAlignmentHorizontal(h, m_ticketType, m_ticketId);
  m_model->SetNestingAlignmentVertical(v, m_ticketType, m_ticketId);
  if (stepRepeat) m_model->SetAlignmentVertical(v, m_ticketType, m_ticketId);
}
