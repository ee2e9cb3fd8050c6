/*
 * Moves barcode settings between the model and the view for one workflow ticket. InitalizeView
 * reads the model, fills the controls and then saves the ticket state; each later control event
 * writes one setting to the model and marks the dialog as modified. The view's setters raise no
 * events, so filling it does not count as a change.
 */
#include "BarcodeDlg/QorvikBarCodeDlgPresenter.h"

#include <vector>

#include "Adapter/TicketTypes.h"
#include "BarcodeDlg/BarCodeDlgView.h"
#include "BarcodeDlg/QorvikBarCodeDlgSubscriber.h"
#include "Model/IModel.h"

CQorvikBarCodeDlgPresenter::CQorvikBarCodeDlgPresenter(IModel* model, CBarCodeDlgView* view, int ticketId)
    : m_model(model), m_view(view), m_subscriber(std::make_unique<CQorvikBarCodeDlgSubscriber>(this)),
      m_ticketId(ticketId) {
  m_view->PushEventHandler(m_subscriber.get());
}

// The body runs before the members are destroyed, so the handler leaves the view's chain before
// m_subscriber is freed.
CQorvikBarCodeDlgPresenter::~CQorvikBarCodeDlgPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

void CQorvikBarCodeDlgPresenter::EnableTypeChoice() {
  std::vector<int> codes;
  std::vector<wxString> texts;
  m_model->GetBarcodeTypeChoices(codes, texts, m_ticketId, TT_WORKFLOW);
  // A single type leaves nothing to choose: one entry disables the choice even while printing is
  // on, and three entries enable it only if the print state is not 0.
  m_view->EnableTypeChoice(codes.size() != 1 && m_model->GetBarcodePrintState(m_ticketId, TT_WORKFLOW) != 0);
}

void CQorvikBarCodeDlgPresenter::InitalizeView() {
  m_view->EnablePrintStateCheckBox(true);
  std::vector<int> codes;
  std::vector<wxString> texts;
  m_model->GetBarcodePositionChoices(codes, texts, m_ticketId, TT_WORKFLOW);
  m_view->FillPositionChoices(codes, texts);
  codes.clear();
  texts.clear();
  m_model->GetBarcodeTypeChoices(codes, texts, m_ticketId, TT_WORKFLOW);
  m_view->FillTypeChoices(codes, texts);
  m_view->EnableTypeChoice(codes.size() != 1 && m_model->GetBarcodePrintState(m_ticketId, TT_WORKFLOW) != 0);

  m_view->SetPrintState(m_model->GetBarcodePrintState(m_ticketId, TT_WORKFLOW) > 0);
  m_view->SelectPositionText(m_model->GetBarcodePositionText(m_ticketId, TT_WORKFLOW));
  m_view->SelectTypeText(m_model->GetBarcodeTypeText(m_ticketId, TT_WORKFLOW));
  // Must be saved before the user's first change, since this is the state that Cancel restores.
  m_opened = GetTicketUpdateList()->SaveTicketState(TT_WORKFLOW, m_ticketId);
  m_view->EnablePositionChoice(m_view->GetPrintState());
}

void CQorvikBarCodeDlgPresenter::OnPrintStateChanged() {
  m_modified = true;
  const bool on = m_view->GetPrintState();
  // Has to come before EnableTypeChoice(), which reads the print state back from the model and not
  // from the check box.
  m_model->SetBarcodePrintState(on, m_ticketId, TT_WORKFLOW);
  m_view->EnablePositionChoice(on);
  EnableTypeChoice();
}

void CQorvikBarCodeDlgPresenter::OnPositionChanged() {
  m_modified = true;
  m_view->SetPositionToolTip(m_view->GetSelectedPositionText());
  m_model->SetBarcodePosition(m_view->GetSelectedPositionCode(), m_ticketId, TT_WORKFLOW);
}

void CQorvikBarCodeDlgPresenter::OnTypeChanged() {
  m_modified = true;
  m_view->SetTypeToolTip(m_view->GetSelectedTypeText());
  m_model->SetBarcodeType(m_view->GetSelectedTypeCode(), m_ticketId, TT_WORKFLOW);
}

// The workflow's pending changes go back to what they were at opening: writing the shown
// values back would leave them pending, and store them with the next save.
void CQorvikBarCodeDlgPresenter::RestoreInitialValues() {
  // Without a change the update list is left untouched.
  if (m_modified) GetTicketUpdateList()->RestoreTicketState(m_opened);
}
