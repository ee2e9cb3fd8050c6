#pragma once
// The logic of the advanced print settings: fills the view from the workflow, writes each
// change into the model at once and puts the pending changes back as they were at opening on
// Cancel.
#include <memory>

#include "Adapter/TicketUpdateList.h"

class CQorvikOutputMediaConfigAdvSettingsSubscriber;
class CQorvikOutputMediaConfigAdvSettingsView;
class IModel;
class wxString;

// The integer read from the start of the text (no digits: 0), clamped to 0..100.
int ClampPercentText(const wxString& text);

class CQorvikOutputMediaConfigAdvSettingsPresenter {
 public:
  CQorvikOutputMediaConfigAdvSettingsPresenter(IModel* model, CQorvikOutputMediaConfigAdvSettingsView* view,
                                               int ticketId);
  ~CQorvikOutputMediaConfigAdvSettingsPresenter();
  CQorvikOutputMediaConfigAdvSettingsPresenter(const CQorvikOutputMediaConfigAdvSettingsPresenter&) = delete;
  CQorvikOutputMediaConfigAdvSettingsPresenter& operator=(const CQorvikOutputMediaConfigAdvSettingsPresenter&) = delete;

  void InitalizeView(int ticketType, int ticketId);
  void updateSettings();
  // When anything changed: the ticket's pending changes go back to what they were at opening,
  // what was pending before kept.
  void RestoreInitialValues();

  void OnMissingDotsSliderChanged(int id);
  void OnFirstPrintableDotSliderChanged(int id);
  void OnNoiseSliderChanged(int id);
  void OnMissingDotsTextChanged();
  void OnFirstPrintableDotTextChanged();
  void OnNoiseTextChanged();
  void OnDynamicSmoothingChanged();
  void OnSeparationChanged();

  bool IsModified() const { return m_modified; }

 private:
  TICKET_UPDATE_LIST::TicketState m_opened;
  IModel* m_model;
  CQorvikOutputMediaConfigAdvSettingsView* m_view;
  std::unique_ptr<CQorvikOutputMediaConfigAdvSettingsSubscriber> m_subscriber;
  bool m_modified = false;
  int m_ticketType = -1;
  int m_ticketId;
};
