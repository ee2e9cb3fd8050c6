/*
 * Routes the layout page's control events to a presenter, which decides what a change means; no
 * value is stored or checked here. The event table picks a handler by event type and numeric id,
 * and those ids are the ones CQorvikPageLayoutTab_5_0 gives its controls, so a number changed on
 * one side alone silently cuts the link. Updates from the other direction enter through
 * OnUpdateEvt and go to the same presenter. The handlers use m_presenter without a null test, so
 * it must be set before the first event.
 */
#include "Layout/LayoutPropertiesSubscriber.h"

#include "Layout/LayoutPropertiesPresenter.h"

// Numbers such as 1003 and 1020 also occur in the nesting form for other controls, so events of
// that form must not reach this table.
wxBEGIN_EVENT_TABLE(CQorvikLayoutPropertiesSubscriber, CSubscriber)
  EVT_CHOICE(1018, CQorvikLayoutPropertiesSubscriber::OnRotation)
  EVT_CHOICE(1001, CQorvikLayoutPropertiesSubscriber::OnScaleMode)
  EVT_TEXT(1003, CQorvikLayoutPropertiesSubscriber::OnWidth)
  EVT_TEXT(1006, CQorvikLayoutPropertiesSubscriber::OnHeight)
  EVT_BUTTON(1004, CQorvikLayoutPropertiesSubscriber::OnProportional)
  EVT_TEXT(1010, CQorvikLayoutPropertiesSubscriber::OnPositionX)
  EVT_TEXT(1012, CQorvikLayoutPropertiesSubscriber::OnPositionY)
  EVT_BUTTON(16539, CQorvikLayoutPropertiesSubscriber::OnHorizontalAlign)
  EVT_BUTTON(16540, CQorvikLayoutPropertiesSubscriber::OnHorizontalAlign)
  EVT_BUTTON(16541, CQorvikLayoutPropertiesSubscriber::OnHorizontalAlign)
  EVT_BUTTON(16525, CQorvikLayoutPropertiesSubscriber::OnVerticalAlign)
  EVT_BUTTON(16526, CQorvikLayoutPropertiesSubscriber::OnVerticalAlign)
  EVT_BUTTON(16527, CQorvikLayoutPropertiesSubscriber::OnVerticalAlign)
  EVT_BUTTON(16529, CQorvikLayoutPropertiesSubscriber::OnFlip)
  EVT_BUTTON(16530, CQorvikLayoutPropertiesSubscriber::OnFlip)
  EVT_TEXT(1023, CQorvikLayoutPropertiesSubscriber::OnLeftMargin)
  EVT_TEXT(1024, CQorvikLayoutPropertiesSubscriber::OnRightMargin)
  EVT_TEXT(1020, CQorvikLayoutPropertiesSubscriber::OnTopMargin)
  EVT_TEXT(1021, CQorvikLayoutPropertiesSubscriber::OnBottomMargin)
  EVT_BUTTON(16534, CQorvikLayoutPropertiesSubscriber::OnMarginLink)
wxEND_EVENT_TABLE()

void CQorvikLayoutPropertiesSubscriber::OnUpdateEvt(const UpdateViewEvent* event) { m_presenter->OnKeyChanged(event); }

// A choice event's string is the text of the chosen item, so the presenter gets the wording from
// the list, not an index.
void CQorvikLayoutPropertiesSubscriber::OnRotation(wxCommandEvent& event) {
  m_presenter->OnRotationSelected(event.GetString());
}
void CQorvikLayoutPropertiesSubscriber::OnScaleMode(wxCommandEvent& event) {
  m_presenter->OnScaleModeSelected(event.GetString());
}
void CQorvikLayoutPropertiesSubscriber::OnWidth(wxCommandEvent&) { m_presenter->OnWidthChanged(); }
void CQorvikLayoutPropertiesSubscriber::OnHeight(wxCommandEvent&) { m_presenter->OnHeightChanged(); }
void CQorvikLayoutPropertiesSubscriber::OnProportional(wxCommandEvent&) { m_presenter->OnProportionalClicked(); }
void CQorvikLayoutPropertiesSubscriber::OnPositionX(wxCommandEvent&) { m_presenter->OnHorizontalPositionChanged(); }
void CQorvikLayoutPropertiesSubscriber::OnPositionY(wxCommandEvent&) { m_presenter->OnVerticalPositionChanged(); }
// Three buttons share this handler, so the event is passed on: its id tells left (16539), centre
// (16540) and right (16541) apart.
void CQorvikLayoutPropertiesSubscriber::OnHorizontalAlign(wxCommandEvent& event) {
  m_presenter->OnHorizontalAlignClicked(event);
}
void CQorvikLayoutPropertiesSubscriber::OnVerticalAlign(wxCommandEvent& event) {
  m_presenter->OnVerticalAlignClicked(event);
}
void CQorvikLayoutPropertiesSubscriber::OnFlip(wxCommandEvent&) { m_presenter->OnFlipClicked(); }
void CQorvikLayoutPropertiesSubscriber::OnLeftMargin(wxCommandEvent&) { m_presenter->OnLeftMarginChanged(); }
void CQorvikLayoutPropertiesSubscriber::OnRightMargin(wxCommandEvent&) { m_presenter->OnRightMarginChanged(); }
void CQorvikLayoutPropertiesSubscriber::OnTopMargin(wxCommandEvent&) { m_presenter->OnTopMarginChanged(); }
void CQorvikLayoutPropertiesSubscriber::OnBottomMargin(wxCommandEvent&) { m_presenter->OnBottomMarginChanged(); }
void CQorvikLayoutPropertiesSubscriber::OnMarginLink(wxCommandEvent&) { m_presenter->OnMarginLinkClicked(); }
