/*
 * Moves values between the workflow in the model and the fields of the view. Two small tables of
 * member pointers, Distance and Count, describe each field, so one pair of show and write methods
 * serves them all. InitalizeView saves the workflow's pending changes, fills the fields and only
 * then puts the subscriber on the view's handler chain; from there each control event comes back
 * to one of the handlers below and is written to the model at once. ResetAllKeys restores the
 * saved state if any handler has marked a change. The model and the view are borrowed and must
 * outlive the presenter.
 */
#include "GrommetDlg/QorvikAdjustGrommetPresenter.h"

#include "Adapter/TicketTypes.h"
#include "GrommetDlg/QorvikAdjustGrommetSubscriber.h"
#include "GrommetDlg/QorvikAdjustGrommetView.h"
#include "HelperClass/UnitConverter.h"
#include "Model/IModel.h"

using View = CQorvikAdjustGrommetView;

// A length of the workflow in millimetres and the field that shows it in the display unit.
struct CQorvikAdjustGrommetPresenter::Distance {
  // Names the value when ShowDistance records it in m_initial; reading and writing the model goes
  // through the member pointers.
  const char* key;
  // The int of read and write is the ticket id. All distances share these types, so the compiler
  // accepts a row that mixes two sides: check that all its entries name the same one.
  double (IModel::*read)(int);
  void (IModel::*write)(const double&, int);
  double (View::*get)() const;
  void (View::*show)(double);
};

// A number of grommets on one side.
struct CQorvikAdjustGrommetPresenter::Count {
  // Built like Distance, but with whole numbers and no unit, so the value passes between model and
  // field without conversion.
  const char* key;
  int (IModel::*read)(int);
  void (IModel::*write)(const int&, int);
  int (View::*get)() const;
  void (View::*show)(int);
};

namespace {

using Distance = CQorvikAdjustGrommetPresenter::Distance;
using Count = CQorvikAdjustGrommetPresenter::Count;

// Corner distances: the first word of the name is the side and the second the corner end it is
// measured for, so LeftTop and TopLeft are two separate values with fields of their own.
const Distance kLeftTop{"Edit/GrommetMark/Corner/Distance/LeftTop",
                        &IModel::GetWorkflowGrommetCornerDistanceLeftTop,
                        &IModel::SetWorkflowGrommetCornerDistanceLeftTop, &View::GetCornerDistanceLeftTop,
                        &View::SetCornerDistanceLeftTop};
const Distance kLeftBottom{"Edit/GrommetMark/Corner/Distance/LeftBottom",
                           &IModel::GetWorkflowGrommetCornerDistanceLeftBottom,
                           &IModel::SetWorkflowGrommetCornerDistanceLeftBottom, &View::GetCornerDistanceLeftBottom,
                           &View::SetCornerDistanceLeftBottom};
const Distance kRightTop{"Edit/GrommetMark/Corner/Distance/RightTop",
                         &IModel::GetWorkflowGrommetCornerDistanceRightTop,
                         &IModel::SetWorkflowGrommetCornerDistanceRightTop, &View::GetCornerDistanceRightTop,
                         &View::SetCornerDistanceRightTop};
const Distance kRightBottom{"Edit/GrommetMark/Corner/Distance/RightBottom",
                            &IModel::GetWorkflowGrommetCornerDistanceRightBottom,
                            &IModel::SetWorkflowGrommetCornerDistanceRightBottom,
                            &View::GetCornerDistanceRightBottom, &View::SetCornerDistanceRightBottom};
const Distance kTopLeft{"Edit/GrommetMark/Corner/Distance/TopLeft", &IModel::GetWorkflowGrommetCornerDistanceTopLeft,
                        &IModel::SetWorkflowGrommetCornerDistanceTopLeft, &View::GetCornerDistanceTopLeft,
                        &View::SetCornerDistanceTopLeft};
const Distance kBottomLeft{"Edit/GrommetMark/Corner/Distance/BottomLeft",
                           &IModel::GetWorkflowGrommetCornerDistanceBottomLeft,
                           &IModel::SetWorkflowGrommetCornerDistanceBottomLeft, &View::GetCornerDistanceBottomLeft,
                           &View::SetCornerDistanceBottomLeft};
const Distance kTopRight{"Edit/GrommetMark/Corner/Distance/TopRight",
                         &IModel::GetWorkflowGrommetCornerDistanceTopRight,
                         &IModel::SetWorkflowGrommetCornerDistanceTopRight, &View::GetCornerDistanceTopRight,
                         &View::SetCornerDistanceTopRight};
const Distance kBottomRight{"Edit/GrommetMark/Corner/Distance/BottomRight",
                            &IModel::GetWorkflowGrommetCornerDistanceBottomRight,
                            &IModel::SetWorkflowGrommetCornerDistanceBottomRight,
                            &View::GetCornerDistanceBottomRight, &View::SetCornerDistanceBottomRight};

// These four are in force with the relative distribution; choosing it writes them all to the
// model.
const Count kCountTop{"Edit/GrommetMark/Distribution/Perside/Top", &IModel::GetWorkflowGrommetCountTop,
                      &IModel::SetWorkflowGrommetCountTop, &View::GetCountTop, &View::SetCountTop};
const Count kCountBottom{"Edit/GrommetMark/Distribution/Perside/Bottom", &IModel::GetWorkflowGrommetCountBottom,
                         &IModel::SetWorkflowGrommetCountBottom, &View::GetCountBottom, &View::SetCountBottom};
const Count kCountLeft{"Edit/GrommetMark/Distribution/Perside/Left", &IModel::GetWorkflowGrommetCountLeft,
                       &IModel::SetWorkflowGrommetCountLeft, &View::GetCountLeft, &View::SetCountLeft};
const Count kCountRight{"Edit/GrommetMark/Distribution/Perside/Right", &IModel::GetWorkflowGrommetCountRight,
                        &IModel::SetWorkflowGrommetCountRight, &View::GetCountRight, &View::SetCountRight};

// The minimal distances of the absolute distribution use the same struct as the corner distances,
// and so get the same conversion between millimetres and display unit.
const Distance kFixedTop{"Edit/GrommetMark/Distribution/FixedDistance/Top",
                         &IModel::GetWorkflowGrommetFixedDistanceTop, &IModel::SetWorkflowGrommetFixedDistanceTop,
                         &View::GetFixedDistanceTop, &View::SetFixedDistanceTop};
const Distance kFixedBottom{"Edit/GrommetMark/Distribution/FixedDistance/Bottom",
                            &IModel::GetWorkflowGrommetFixedDistanceBottom,
                            &IModel::SetWorkflowGrommetFixedDistanceBottom, &View::GetFixedDistanceBottom,
                            &View::SetFixedDistanceBottom};
const Distance kFixedLeft{"Edit/GrommetMark/Distribution/FixedDistance/Left",
                          &IModel::GetWorkflowGrommetFixedDistanceLeft, &IModel::SetWorkflowGrommetFixedDistanceLeft,
                          &View::GetFixedDistanceLeft, &View::SetFixedDistanceLeft};
const Distance kFixedRight{"Edit/GrommetMark/Distribution/FixedDistance/Right",
                           &IModel::GetWorkflowGrommetFixedDistanceRight,
                           &IModel::SetWorkflowGrommetFixedDistanceRight, &View::GetFixedDistanceRight,
                           &View::SetFixedDistanceRight};

// The type has no table row, because two radio buttons show it: 1 is absolute, and 0 is what
// choosing relative writes.
const char kDistributionType[] = "Edit/GrommetMark/Distribution/Type";

}  // namespace

CQorvikAdjustGrommetPresenter::CQorvikAdjustGrommetPresenter(IModel* model, CQorvikAdjustGrommetView* view,
                                                             int ticketId)
    : m_model(model), m_view(view), m_ticketId(ticketId) {}

// The window keeps a plain pointer to a pushed handler, so it has to be taken off the chain before
// the unique_ptr deletes it. The view must still exist here; the dialog sees to that by resetting
// the presenter in its own destructor, before its child windows go. Without an InitalizeView there
// is no subscriber to remove.
CQorvikAdjustGrommetPresenter::~CQorvikAdjustGrommetPresenter() {
  if (m_subscriber) m_view->RemoveEventHandler(m_subscriber.get());
}

void CQorvikAdjustGrommetPresenter::ShowDistance(const Distance& distance) {
  // The model counts in millimetres: with centimetres as display unit, 25 from the model is shown
  // as 2.5. What is recorded below is the 25 as read, free of any rounding by the field.
  const double mm = (m_model->*distance.read)(m_ticketId);
  (m_view->*distance.show)(GetUnitConverter().ConvertToCurrent(mm, UNIT_MM));
  m_initial.AddDouble(distance.key, mm, -1);
}

void CQorvikAdjustGrommetPresenter::ShowCount(const Count& count) {
  const int value = (m_model->*count.read)(m_ticketId);
  (m_view->*count.show)(value);  // a count the field refuses leaves it as it was
  // Records the model's number even when the field has refused it and shows another.
  m_initial.AddInt(count.key, value, -1);
}

// The order matters: old subscriber off, pending changes saved, fields filled, new subscriber on.
// With a subscriber still on the chain, filling a field would come back as a user's change, be
// written to the model and set m_modified.
void CQorvikAdjustGrommetPresenter::InitalizeView() {
  // Showing the dialog again initialises it again: the fields are refilled unheard.
  if (m_subscriber) m_view->RemoveEventHandler(m_subscriber.get());
  // Each opening counts its own changes; a change kept with OK last time must not make a later
  // Cancel restore anything.
  m_modified = false;
  // Taken before the user can change anything, so the state holds just what was already pending
  // for this workflow.
  m_opened = GetTicketUpdateList()->SaveTicketState(TT_WORKFLOW, m_ticketId);
  for (const Distance* distance :
       {&kLeftTop, &kRightTop, &kLeftBottom, &kRightBottom, &kTopLeft, &kTopRight, &kBottomLeft, &kBottomRight})
    ShowDistance(*distance);
  // A radio group always has a member on: any type but the absolute one shows the relative radio.
  const int type = m_model->GetWorkflowGrommetDistributionType(m_ticketId);
  // A type of 2, say, turns the relative radio on, yet the model keeps the 2 until the user picks
  // a radio, and the 2 is also what gets recorded.
  m_view->SetRelativeDistribution(type != 1);
  m_view->SetAbsoluteDistribution(type == 1);
  m_initial.AddInt(kDistributionType, type, -1);
  for (const Count* count : {&kCountTop, &kCountBottom, &kCountLeft, &kCountRight}) ShowCount(*count);
  for (const Distance* distance : {&kFixedTop, &kFixedBottom, &kFixedLeft, &kFixedRight}) ShowDistance(*distance);
  // Reads the relative radio, so it has to come after both radios are set.
  m_view->EnableDisableAdjustGrommetControls();
  // The assignment deletes the subscriber of an earlier opening, which is allowed because it left
  // the chain at the top. PushEventHandler does not take ownership; m_subscriber keeps it.
  m_subscriber = std::make_unique<CQorvikAdjustGrommetSubscriber>(this);
  m_view->PushEventHandler(m_subscriber.get());
  // Stays true from the first opening on. During a later refill it is the removed subscriber, not
  // this flag, that keeps the handlers quiet.
  m_initialised = true;
}

// The workflow's pending changes go back to what they were at opening: writing the shown
// values back would leave them pending, and store them with the next save.
void CQorvikAdjustGrommetPresenter::ResetAllKeys() {
  // Without a change the list of pending changes is not touched at all.
  if (!m_modified) return;
  GetTicketUpdateList()->RestoreTicketState(m_opened);
  m_initial.Clear();
}

// The way back from ShowDistance: 2.5 in a field set to centimetres is written as 25. The field
// holds a bare number, so the unit asked for here has to be the one the view set its fields up
// for.
void CQorvikAdjustGrommetPresenter::WriteDistance(const Distance& distance) {
  m_modified = true;
  const double mm = ConvertToMillimetres((m_view->*distance.get)(), GetUnitConverter().GetUnit());
  (m_model->*distance.write)(mm, m_ticketId);
}

void CQorvikAdjustGrommetPresenter::WriteCount(const Count& count) {
  // Before the first InitalizeView the fields hold nothing from the workflow; a count from then is
  // neither written nor marked as a change.
  if (!m_initialised) return;
  m_modified = true;
  (m_model->*count.write)((m_view->*count.get)(), m_ticketId);
}

// Serves both radio buttons: which one was chosen is read from the view, not from the event.
void CQorvikAdjustGrommetPresenter::OnGrommets_DistributionType_PerSide_Radio_Changed() {
  m_modified = true;
  if (m_view->IsRelativeDistributionSelected()) {
    m_model->SetWorkflowGrommetDistributionType(0, m_ticketId);
    // Going relative also writes the four counts as the fields show them, edited or not: a field
    // showing 4 puts 4 into the model. Going absolute writes the type alone; a minimal distance is
    // written when its own field changes.
    if (m_initialised)
      for (const Count* count : {&kCountTop, &kCountLeft, &kCountBottom, &kCountRight})
        (m_model->*count->write)((m_view->*count->get)(), m_ticketId);
  } else {
    m_model->SetWorkflowGrommetDistributionType(1, m_ticketId);
  }
  // Swaps which group of fields is enabled, to match the radio just chosen.
  m_view->EnableDisableAdjustGrommetControls();
}

// The handlers from here on are the targets of the subscriber's id table; each just picks the
// table row of its field.
void CQorvikAdjustGrommetPresenter::OnGrommets_CornerDistance_LeftTop_Changed() { WriteDistance(kLeftTop); }
void CQorvikAdjustGrommetPresenter::OnGrommets_CornerDistance_LeftBottom_Changed() { WriteDistance(kLeftBottom); }
void CQorvikAdjustGrommetPresenter::OnGrommets_CornerDistance_RightTop_Changed() { WriteDistance(kRightTop); }
void CQorvikAdjustGrommetPresenter::OnGrommets_CornerDistance_RightBottom_Changed() { WriteDistance(kRightBottom); }
void CQorvikAdjustGrommetPresenter::OnGrommets_CornerDistance_TopLeft_Changed() { WriteDistance(kTopLeft); }
void CQorvikAdjustGrommetPresenter::OnGrommets_CornerDistance_BottomLeft_Changed() { WriteDistance(kBottomLeft); }
void CQorvikAdjustGrommetPresenter::OnGrommets_CornerDistance_TopRight_Changed() { WriteDistance(kTopRight); }
void CQorvikAdjustGrommetPresenter::OnGrommets_CornerDistance_BottomRight_Changed() { WriteDistance(kBottomRight); }
// Counts go through WriteCount, and with it through the check of m_initialised.
void CQorvikAdjustGrommetPresenter::OnGrommets_PerSide_Top_Changed() { WriteCount(kCountTop); }
void CQorvikAdjustGrommetPresenter::OnGrommets_PerSide_Left_Changed() { WriteCount(kCountLeft); }
void CQorvikAdjustGrommetPresenter::OnGrommets_PerSide_Bottom_Changed() { WriteCount(kCountBottom); }
void CQorvikAdjustGrommetPresenter::OnGrommets_PerSide_Right_Changed() { WriteCount(kCountRight); }
void CQorvikAdjustGrommetPresenter::OnGrommets_FixedDistance_Top_Changed() { WriteDistance(kFixedTop); }
void CQorvikAdjustGrommetPresenter::OnGrommets_FixedDistance_Bottom_Changed() { WriteDistance(kFixedBottom); }
void CQorvikAdjustGrommetPresenter::OnGrommets_FixedDistance_Left_Changed() { WriteDistance(kFixedLeft); }
void CQorvikAdjustGrommetPresenter::OnGrommets_FixedDistance_Right_Changed() { WriteDistance(kFixedRight); }
