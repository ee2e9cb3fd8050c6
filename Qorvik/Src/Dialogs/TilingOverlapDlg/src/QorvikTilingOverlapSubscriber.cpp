/*
 * Turns the form's control events into calls on the presenter. The presenter pushes this object on
 * the view as an event handler, where command events from the child controls arrive and are
 * matched by window id. The handlers ignore the event's content, because the presenter reads the
 * current values from the view.
 */
#include "TilingOverlapDlg/QorvikTilingOverlapSubscriber.h"

#include "CustomControl/ColorPicker.h"
#include "TilingOverlapDlg/QorvikTilingOverlapPresenter.h"

// The ids have to match those given in the TilingOverlapPanel constructor; if one is changed in
// one place only, that control's edits are no longer noticed. EVT_TEXT fires on each change of the
// text, so a handler also sees half-typed values.
wxBEGIN_EVENT_TABLE(CQorvikTilingOverlapSubscriber, CSubscriber)
  EVT_TEXT(16241, CQorvikTilingOverlapSubscriber::OnOverlapTop)
  EVT_TEXT(16242, CQorvikTilingOverlapSubscriber::OnOverlapLeft)
  EVT_TEXT(16245, CQorvikTilingOverlapSubscriber::OnOverlapRight)
  EVT_TEXT(16244, CQorvikTilingOverlapSubscriber::OnOverlapBottom)
  EVT_TEXT(16248, CQorvikTilingOverlapSubscriber::OnGlueTop)
  EVT_TEXT(16249, CQorvikTilingOverlapSubscriber::OnGlueLeft)
  EVT_TEXT(16251, CQorvikTilingOverlapSubscriber::OnGlueBottom)
  EVT_TEXT(16252, CQorvikTilingOverlapSubscriber::OnGlueRight)
  EVT_CHECKBOX(1000, CQorvikTilingOverlapSubscriber::OnGlueOnOverlapOnly)
  EVT_CHOICE(1002, CQorvikTilingOverlapSubscriber::OnMarkType)
  EVT_COMMAND(16255, EVT_VARNOCK_COLOR_CHANGED, CQorvikTilingOverlapSubscriber::OnMarkColour)
  EVT_TEXT(16256, CQorvikTilingOverlapSubscriber::OnLineThickness)
  EVT_CHOICE(1004, CQorvikTilingOverlapSubscriber::OnLineThicknessUnit)
  EVT_TEXT(16258, CQorvikTilingOverlapSubscriber::OnMarkLength)
  EVT_TEXT(16260, CQorvikTilingOverlapSubscriber::OnMarkDistance)
  EVT_BUTTON(16262, CQorvikTilingOverlapSubscriber::OnOverlapLink)
  EVT_BUTTON(16263, CQorvikTilingOverlapSubscriber::OnGlueLink)
wxEND_EVENT_TABLE()

void CQorvikTilingOverlapSubscriber::OnOverlapTop(wxCommandEvent&) { m_presenter->OnOverlapTopChanged(); }
// The presenter is used unchecked: it owns this object and takes it off the view in its
// destructor. No handler calls Skip, so an event handled here is not passed on.
void CQorvikTilingOverlapSubscriber::OnOverlapLeft(wxCommandEvent&) { m_presenter->OnOverlapLeftChanged(); }
void CQorvikTilingOverlapSubscriber::OnOverlapRight(wxCommandEvent&) { m_presenter->OnOverlapRightChanged(); }
void CQorvikTilingOverlapSubscriber::OnOverlapBottom(wxCommandEvent&) { m_presenter->OnOverlapBottomChanged(); }
void CQorvikTilingOverlapSubscriber::OnGlueTop(wxCommandEvent&) { m_presenter->OnGlueTopChanged(); }
void CQorvikTilingOverlapSubscriber::OnGlueLeft(wxCommandEvent&) { m_presenter->OnGlueLeftChanged(); }
void CQorvikTilingOverlapSubscriber::OnGlueBottom(wxCommandEvent&) { m_presenter->OnGlueBottomChanged(); }
void CQorvikTilingOverlapSubscriber::OnGlueRight(wxCommandEvent&) { m_presenter->OnGlueRightChanged(); }
void CQorvikTilingOverlapSubscriber::OnGlueOnOverlapOnly(wxCommandEvent&) {
  m_presenter->OnGlueAreaOverlappingOnlyChanged();
}
void CQorvikTilingOverlapSubscriber::OnMarkType(wxCommandEvent&) { m_presenter->OnMarkTypeChanged(); }
void CQorvikTilingOverlapSubscriber::OnMarkColour(wxCommandEvent&) { m_presenter->OnMarkColourChanged(); }
void CQorvikTilingOverlapSubscriber::OnLineThickness(wxCommandEvent&) { m_presenter->OnLineThicknessChanged(); }
// The presenter rewrites the thickness in the new unit, so OnLineThickness can run within this
// call.
void CQorvikTilingOverlapSubscriber::OnLineThicknessUnit(wxCommandEvent&) {
  m_presenter->OnLineThicknessUnitChanged();
}
void CQorvikTilingOverlapSubscriber::OnMarkLength(wxCommandEvent&) { m_presenter->OnMarkLengthChanged(); }
void CQorvikTilingOverlapSubscriber::OnMarkDistance(wxCommandEvent&) { m_presenter->OnMarkDistanceChanged(); }
// The link buttons report a plain button click, so the presenter asks the view for the resulting
// state.
void CQorvikTilingOverlapSubscriber::OnOverlapLink(wxCommandEvent&) { m_presenter->OnOverlapLinkClicked(); }
void CQorvikTilingOverlapSubscriber::OnGlueLink(wxCommandEvent&) { m_presenter->OnGlueLinkClicked(); }
