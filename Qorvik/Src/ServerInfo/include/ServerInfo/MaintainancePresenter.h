#pragma once
// Keeps "Delete All" in step with the six categories and queues the clean-up task.
#include <memory>

#include "Event/Subscriber.h"
#include "ServerInfo/ServerPageHandler.h"
#include "ServerInfo/ServerStatusDialog.h"

class CMaintainance;
class CMaintainancePresenter;
class IModel;

// First on the view's handler chain: control events to the presenter, and the end of the
// clean-up task.
class CMaintainanceSubscriber : public CSubscriber {
 public:
  explicit CMaintainanceSubscriber(CMaintainancePresenter* presenter);
  ~CMaintainanceSubscriber() override;

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnCategory(wxCommandEvent& event);
  void OnDeleteAll(wxCommandEvent& event);
  void OnDeleteNow(wxCommandEvent& event);

  CMaintainancePresenter* m_presenter;
  wxDECLARE_EVENT_TABLE();
};

class CMaintainancePresenter : public IServerPageHandler {
 public:
  CMaintainancePresenter(CMaintainance* view, IModel* model);
  ~CMaintainancePresenter() override;

  void Activate() override {}
  void Deactivate() override {}

  void OnCategoryChanged();
  void OnDeleteAllChanged();
  void OnDeleteNow();
  void OnCleanUpStatusChanged();

  CServerStatusDialog& GetStatusDialog() { return m_status; }

 private:
  CMaintainance* m_view;
  IModel* m_model;
  CServerStatusDialog m_status;
  std::unique_ptr<CMaintainanceSubscriber> m_subscriber;
};
