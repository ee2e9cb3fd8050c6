/*
 * Carries values between the model and the view for one ticket. InitalizeView has to run first: it
 * sets the ticket, saves its pending state, fills the view and then hooks in the subscriber,
 * through which the control events reach the handlers here. Each handler marks the settings as
 * modified and writes its value into the model, with slider and text of a setting kept equal.
 * RestoreInitialValues goes back to the saved state only when that mark is set.
 */
#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsPresenter.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include <wx/arrstr.h>

#include <Quillet/Quillet.h>

#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsSubscriber.h"
#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsView.h"
#include "Adapter/TicketUpdateList.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"

namespace {

// The slider handlers ignore any other id, so these must agree with the ids of the view's sliders.
constexpr int kMissingDotsSlider = 20431;
constexpr int kFirstPrintableDotSlider = 20435;
constexpr int kNoiseSlider = 20439;

}  // namespace

int ClampPercentText(const wxString& text) {
  // Reading stops at the first character that is no digit: "42%" gives 42 and "7.5" gives 7, while
  // "-5" ends as 0 and "250" as 100. A number too big for long comes back as its limit and is
  // clamped as well.
  const long value = std::wcstol(text.wc_str(), nullptr, 10);
  return static_cast<int>(std::clamp(value, 0L, 100L));
}

CQorvikOutputMediaConfigAdvSettingsPresenter::CQorvikOutputMediaConfigAdvSettingsPresenter(
    IModel* model, CQorvikOutputMediaConfigAdvSettingsView* view, int ticketId)
    : m_model(model), m_view(view), m_ticketId(ticketId) {}

// The subscriber leaves the view's chain before it goes; the view does not own it.
CQorvikOutputMediaConfigAdvSettingsPresenter::~CQorvikOutputMediaConfigAdvSettingsPresenter() {
  // There is no subscriber if InitalizeView never ran.
  if (m_subscriber) m_view->RemoveEventHandler(m_subscriber.get());
}

void CQorvikOutputMediaConfigAdvSettingsPresenter::InitalizeView(int ticketType, int ticketId) {
  m_modified = false;
  m_ticketType = ticketType;
  m_ticketId = ticketId;
  // Taken after the ticket is set and before the user can change anything, as this is the state
  // Cancel returns to.
  m_opened = GetTicketUpdateList()->SaveTicketState(m_ticketType, m_ticketId);
  m_view->ShowDynamicSmoothingSection(!m_model->IsPrinterTypeWithoutSeparationChoice(m_ticketId, m_ticketType));
  wxArrayString names;
  m_model->GetWorkflowPrintSeparationNames(m_ticketId, m_ticketType, names);
  // The choices must be in place before updateSettings selects one of them.
  m_view->SetSeparationChoices(names);
  updateSettings();
  // Hooked in after the filling, so on the first run no event raised by it reaches the handlers
  // and counts as a change. A repeated call keeps the existing subscriber, because a handler must
  // not be pushed onto the chain twice.
  if (!m_subscriber) {
    m_subscriber = std::make_unique<CQorvikOutputMediaConfigAdvSettingsSubscriber>(this);
    m_view->PushEventHandler(m_subscriber.get());
  }
  m_view->Fit();
}

// Reads everything from the model again and gives slider and text the same number, so the view
// shows the model's state whatever it held before.
void CQorvikOutputMediaConfigAdvSettingsPresenter::updateSettings() {
  QTRACE_SCOPE();
  const int missing = m_model->GetWorkflowMissingDots(m_ticketId, m_ticketType);
  m_view->SetMissingDotsSlider(missing);
  m_view->SetMissingDotsText(missing);
  const int first = m_model->GetWorkflowFirstPrintableDot(m_ticketId, m_ticketType);
  m_view->SetFirstPrintableDotSlider(first);
  m_view->SetFirstPrintableDotText(first);
  const int noise = m_model->GetWorkflowNoise(m_ticketId, m_ticketType);
  m_view->SetNoiseSlider(noise);
  m_view->SetNoiseText(noise);
  const bool smoothing = m_model->GetWorkflowDynamicSmoothing(m_ticketId, m_ticketType);
  m_view->SetDynamicSmoothing(smoothing);
  m_view->EnableDynamicSmoothingLabel(!m_model->ReservedWorkflowOption());
  const wxString separation = m_model->GetWorkflowPrintSeparations(m_ticketId, m_ticketType);
  m_view->SelectSeparation(separation);
}

void CQorvikOutputMediaConfigAdvSettingsPresenter::RestoreInitialValues() {
  // Without a change there is nothing to put back, and the ticket's pending changes are left
  // alone.
  if (m_modified) GetTicketUpdateList()->RestoreTicketState(m_opened);
}

void CQorvikOutputMediaConfigAdvSettingsPresenter::OnMissingDotsSliderChanged(int id) {
  // Marked before the id check, so an event with another id also makes Cancel restore, though it
  // writes nothing.
  m_modified = true;
  if (id != kMissingDotsSlider) return;
  const int value = m_view->GetMissingDotsSlider();
  // Only the text has to follow here; the slider already holds the value.
  m_view->SetMissingDotsText(value);
  m_model->SetWorkflowMissingDots(m_ticketId, m_ticketType, value);
}

void CQorvikOutputMediaConfigAdvSettingsPresenter::OnFirstPrintableDotSliderChanged(int id) {
  m_modified = true;
  if (id != kFirstPrintableDotSlider) return;
  const int value = m_view->GetFirstPrintableDotSlider();
  m_view->SetFirstPrintableDotText(value);
  m_model->SetWorkflowFirstPrintableDot(m_ticketId, m_ticketType, value);
}

void CQorvikOutputMediaConfigAdvSettingsPresenter::OnNoiseSliderChanged(int id) {
  m_modified = true;
  if (id != kNoiseSlider) return;
  const int value = m_view->GetNoiseSlider();
  m_view->SetNoiseText(value);
  m_model->SetWorkflowNoise(m_ticketId, m_ticketType, value);
}

void CQorvikOutputMediaConfigAdvSettingsPresenter::OnMissingDotsTextChanged() {
  m_modified = true;
  const int value = ClampPercentText(m_view->GetMissingDotsText());
  // The corrected number replaces what was typed: "150" becomes 100 and an empty text becomes 0.
  m_view->SetMissingDotsText(value);
  m_view->SetMissingDotsSlider(value);
  // Read back from the slider, so the model gets the value the slider really took.
  m_model->SetWorkflowMissingDots(m_ticketId, m_ticketType, m_view->GetMissingDotsSlider());
}

void CQorvikOutputMediaConfigAdvSettingsPresenter::OnFirstPrintableDotTextChanged() {
  m_modified = true;
  const int value = ClampPercentText(m_view->GetFirstPrintableDotText());
  m_view->SetFirstPrintableDotText(value);
  m_view->SetFirstPrintableDotSlider(value);
  // As with the missing dots, the slider has the last word on what is stored.
  m_model->SetWorkflowFirstPrintableDot(m_ticketId, m_ticketType, m_view->GetFirstPrintableDotSlider());
}

void CQorvikOutputMediaConfigAdvSettingsPresenter::OnNoiseTextChanged() {
  m_modified = true;
  // Typed text can be anything, unlike a slider position, so only the text handlers clamp.
  const int value = ClampPercentText(m_view->GetNoiseText());
  m_view->SetNoiseText(value);
  m_view->SetNoiseSlider(value);
  m_model->SetWorkflowNoise(m_ticketId, m_ticketType, m_view->GetNoiseSlider());
}

void CQorvikOutputMediaConfigAdvSettingsPresenter::OnDynamicSmoothingChanged() {
  m_modified = true;
  m_model->SetWorkflowDynamicSmoothing(m_ticketId, m_ticketType, m_view->GetDynamicSmoothing());
}

void CQorvikOutputMediaConfigAdvSettingsPresenter::OnSeparationChanged() {
  m_modified = true;
  // The separation is passed on by its text, not by its position in the list, the same form in
  // which updateSettings gets it from the model.
  m_model->SetWorkflowPrintSeparations(m_ticketId, m_ticketType, m_view->GetSelectedSeparation());
}
