#pragma once
// Writes the server information view's changes into the client's pending ticket changes,
// sends them to the server (telling the user when it did not take them) or drops them, starts
// and stops JDF communication, resets the RTL number and checks the monitor profile.
#include <memory>

#include "Adapter/EditingWindow.h"
#include "Adapter/TicketKeySubscription.h"
#include "Event/Subscriber.h"
#include "ServerInfo/ServerPageHandler.h"

class CSelectFileEvent;
class CServerInfo;
class CServerInfoPresenter;
class IModel;
class wxHyperlinkEvent;
class wxUpdateUIEvent;

// First on the view's handler chain: control events to the presenter, and changes of the
// server's JDF state.
class CServerInfoSubscriber : public CSubscriber {
 public:
  explicit CServerInfoSubscriber(CServerInfoPresenter* presenter);
  ~CServerInfoSubscriber() override;

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnResetRTLNumber(wxHyperlinkEvent& event);
  void OnPostScriptEnginesChanged(wxCommandEvent& event);
  void OnPDFEnginesChanged(wxCommandEvent& event);
  void OnPantonePlusChanged(wxCommandEvent& event);
  void OnJDFStartStop(wxCommandEvent& event);
  void OnUpdateNotificationChanged(wxCommandEvent& event);
  void OnFastRipChanged(wxCommandEvent& event);
  void OnFaceDetectionChanged(wxCommandEvent& event);
  void OnPrintPreviewChanged(wxCommandEvent& event);
  void OnColorVerifierChanged(wxCommandEvent& event);
  void OnUpdateApplyCancel(wxUpdateUIEvent& event);
  void OnApplyChanges(wxCommandEvent& event);
  void OnCancelChanges(wxCommandEvent& event);
  void OnReservedButton(wxCommandEvent& event);
  void OnPreviewQualityChanged(wxCommandEvent& event);
  void OnPreviewResolutionChanged(wxCommandEvent& event);
  void OnPreviewModeChanged(wxCommandEvent& event);
  void OnMonitorProfileSelected(CSelectFileEvent& event);

  CServerInfoPresenter* m_presenter;
  // The server's own changes of the JDF state.
  TicketKeySubscription m_jdfState;
  wxDECLARE_EVENT_TABLE();
};

class CServerInfoPresenter : public IServerPageHandler {
 public:
  CServerInfoPresenter(CServerInfo* view, IModel* model);
  ~CServerInfoPresenter() override;

  // Fills the whole view from the model, pending changes included.
  void Activate() override;
  void Deactivate() override {}

  void OnResetRTLNumber();
  void OnPostScriptEnginesChanged();
  void OnPDFEnginesChanged();
  void OnPantonePlusChanged();
  void OnJDFStartStop();
  void OnUpdateNotificationChanged();
  void OnFastRipChanged();
  void OnFaceDetectionChanged();
  void OnPrintPreviewChanged();
  void OnColorVerifierChanged();
  void OnApplyChanges();
  void OnCancelChanges();
  void OnReservedButton();
  void OnPreviewQualityChanged();
  void OnPreviewResolutionChanged();
  void OnPreviewModeChanged();
  void OnMonitorProfileSelected();

  bool HasPendingChanges();
  void UpdatePostScriptEnginesWarning();
  void UpdatePDFEnginesWarning();
  void UpdateJDFStatus();
  void FillPreviewQualityChoice();
  void UpdateMonitorProfile();
  // A readable ICC profile of the RGB colour space.
  static bool IsRGBProfile(const wxString& path);

 private:
  // The reload after the drop: the view shows the model's values.
  void ShowModelValues();
  void ShowMonitorProfileError();
  void ShowNotSavedMessage();
  void UpdateServerFigures();

  CServerInfo* m_view;
  IModel* m_model;
  std::unique_ptr<CServerInfoSubscriber> m_subscriber;
  // The system tickets are this view's: no inspector's Save or Cancel takes them along, and
  // what the view leaves pending when its host closes is dropped.
  EditingWindow m_editing;
};
