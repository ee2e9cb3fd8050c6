#pragma once
// Starts the restore of the chosen environment file through the model, waits for its status key
// and tells the outcome.
#include <memory>

#include "Event/Subscriber.h"
#include "ServerInfo/ServerStatusDialog.h"

class CRestoreEnvironmentPresenter;
class CRestoreEnvironmentView;
class CSelectFileEvent;
class IModel;

// First on the view's handler chain: the file picker to the presenter, and the restore's
// status key.
class CRestoreEnvironmentSubscriber : public CSubscriber {
 public:
  explicit CRestoreEnvironmentSubscriber(CRestoreEnvironmentPresenter* presenter) : m_presenter(presenter) {}
  ~CRestoreEnvironmentSubscriber() override;

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

  static const char* const kStatusKeys[];

 private:
  void OnPathChange(CSelectFileEvent& event);

  CRestoreEnvironmentPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};

class CRestoreEnvironmentPresenter {
 public:
  // The model may be null: then Do Restore starts nothing.
  CRestoreEnvironmentPresenter(IModel* model, CRestoreEnvironmentView* view);
  ~CRestoreEnvironmentPresenter();
  CRestoreEnvironmentPresenter(const CRestoreEnvironmentPresenter&) = delete;
  CRestoreEnvironmentPresenter& operator=(const CRestoreEnvironmentPresenter&) = delete;

  void Subscribe();
  void UseDefaultPath();
  void OnPathChange();
  void OnRestoreEnvironment();
  // Returns the status the model reported.
  int OnRestoreEnvironmentStatus();

  CServerStatusDialog& GetProgress() { return m_progress; }

 private:
  int ShowRestoreResult();

  IModel* m_model;
  CRestoreEnvironmentView* m_view;
  std::unique_ptr<CRestoreEnvironmentSubscriber> m_subscriber;
  CServerStatusDialog m_progress;
};
