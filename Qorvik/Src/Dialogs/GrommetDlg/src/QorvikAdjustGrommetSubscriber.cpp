/*
 * Turns the text and radio events that rise from the controls to the view into calls on the
 * presenter. Text events are told apart by an id table, while both radio buttons share one
 * handler.
 */
#include "GrommetDlg/QorvikAdjustGrommetSubscriber.h"

#include <utility>

#include "GrommetDlg/QorvikAdjustGrommetPresenter.h"

namespace {

using Handler = void (CQorvikAdjustGrommetPresenter::*)();
using P = CQorvikAdjustGrommetPresenter;

// The fields' text events, by the id their text parts carry.
const std::pair<int, Handler> kFieldHandlers[] = {
    {16111, &P::OnGrommets_CornerDistance_LeftTop_Changed},
    {16112, &P::OnGrommets_CornerDistance_LeftBottom_Changed},
    {16113, &P::OnGrommets_CornerDistance_RightTop_Changed},
    {16114, &P::OnGrommets_CornerDistance_RightBottom_Changed},
    {16115, &P::OnGrommets_CornerDistance_TopLeft_Changed},
    {16116, &P::OnGrommets_CornerDistance_BottomLeft_Changed},
    {16117, &P::OnGrommets_CornerDistance_TopRight_Changed},
    {16118, &P::OnGrommets_CornerDistance_BottomRight_Changed},
    {16123, &P::OnGrommets_PerSide_Top_Changed},
    {16125, &P::OnGrommets_PerSide_Left_Changed},
    {16124, &P::OnGrommets_PerSide_Bottom_Changed},
    {16126, &P::OnGrommets_PerSide_Right_Changed},
    {16127, &P::OnGrommets_FixedDistance_Top_Changed},
    {16128, &P::OnGrommets_FixedDistance_Bottom_Changed},
    {16129, &P::OnGrommets_FixedDistance_Left_Changed},
    {16130, &P::OnGrommets_FixedDistance_Right_Changed},
};

}  // namespace

// One entry takes text events of any id, so a new field needs only a row in kFieldHandlers.
wxBEGIN_EVENT_TABLE(CQorvikAdjustGrommetSubscriber, CSubscriber)
  EVT_TEXT(wxID_ANY, CQorvikAdjustGrommetSubscriber::OnText)
  EVT_RADIOBUTTON(10011, CQorvikAdjustGrommetSubscriber::OnDistribution)
  EVT_RADIOBUTTON(10012, CQorvikAdjustGrommetSubscriber::OnDistribution)
wxEND_EVENT_TABLE()

void CQorvikAdjustGrommetSubscriber::OnText(wxCommandEvent& event) {
  for (const auto& [id, handler] : kFieldHandlers) {
    if (id != event.GetId()) continue;
    (m_presenter->*handler)();
    // Returning without Skip ends the event here: neither the view nor its parents get it.
    return;
  }
  // An id outside the table belongs to someone else and travels on.
  event.Skip();
}

// The event is not passed along, since the presenter asks the view which radio is on.
void CQorvikAdjustGrommetSubscriber::OnDistribution(wxCommandEvent&) {
  m_presenter->OnGrommets_DistributionType_PerSide_Radio_Changed();
}
