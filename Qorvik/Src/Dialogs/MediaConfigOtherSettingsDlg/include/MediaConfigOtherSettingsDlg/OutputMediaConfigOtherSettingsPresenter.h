#pragma once
// The logic of the remote file output settings: fills the view from the workflow, writes each
// change into the model at once and puts the workflow's pending changes back as they were at
// opening on Cancel.
#include <memory>

#include <wx/string.h>

#include "Adapter/TicketUpdateList.h"

class CQorvikOutputMediaConfigOtherSettingsSubscriber;
class CQorvikOutputMediaConfigOtherSettingsView;
class IModel;

class CQorvikOutputMediaConfigOtherSettingsPresenter {
 public:
  CQorvikOutputMediaConfigOtherSettingsPresenter(IModel* model, CQorvikOutputMediaConfigOtherSettingsView* view,
                                                 int ticketId);
  ~CQorvikOutputMediaConfigOtherSettingsPresenter();
  CQorvikOutputMediaConfigOtherSettingsPresenter(const CQorvikOutputMediaConfigOtherSettingsPresenter&) = delete;
  CQorvikOutputMediaConfigOtherSettingsPresenter& operator=(const CQorvikOutputMediaConfigOtherSettingsPresenter&) =
      delete;

  void InitalizeView(int ticketType, int ticketId);
  void updateSettings();
  void RestoreInitialValues();

  void OnRemoteModeChanged(int radioId);
  void OnChooseExportFolder();
  void OnCompressionChanged();
  void OnSendLabCorrectionProfileChanged();
  void OnCreateBeforeProcessingChanged();

  const wxString& GetExportFolder() const { return m_exportFolder; }

 private:
  TICKET_UPDATE_LIST::TicketState m_opened;
  IModel* m_model;
  CQorvikOutputMediaConfigOtherSettingsView* m_view;
  std::unique_ptr<CQorvikOutputMediaConfigOtherSettingsSubscriber> m_subscriber;
  bool m_modified = false;
  int m_ticketType = -1;
  int m_ticketId;
  wxString m_exportFolder;
};
