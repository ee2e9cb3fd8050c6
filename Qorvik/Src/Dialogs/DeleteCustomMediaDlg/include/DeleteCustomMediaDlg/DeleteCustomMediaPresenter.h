#pragma once
// Lists the custom media sizes of a media preset's printer and deletes the selected ones once
// the user confirmed and the server said that nothing uses them.
#include <memory>

#include "Event/Subscriber.h"

class CDeleteCustomMediaView;
class IModel;
class CDeleteCustomMediaPresenter;

class CDeleteCustomMediaSubscriber : public CSubscriber {
 public:
  explicit CDeleteCustomMediaSubscriber(CDeleteCustomMediaPresenter* presenter) : m_presenter(presenter) {}
  ~CDeleteCustomMediaSubscriber() override = default;

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  // Not passed on: Delete never closes the dialog.
  void OnDelete(wxCommandEvent& event);

  CDeleteCustomMediaPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};

class CDeleteCustomMediaPresenter {
 public:
  CDeleteCustomMediaPresenter(CDeleteCustomMediaView* view, IModel* model, int mediaPresetId, int mediaSource);
  ~CDeleteCustomMediaPresenter();
  CDeleteCustomMediaPresenter(const CDeleteCustomMediaPresenter&) = delete;
  CDeleteCustomMediaPresenter& operator=(const CDeleteCustomMediaPresenter&) = delete;

  void LoadCustomMedia();
  void OnDeleteClicked();

 private:
  CDeleteCustomMediaView* m_view;
  IModel* m_model;
  std::unique_ptr<CDeleteCustomMediaSubscriber> m_subscriber;
  int m_mediaPresetId;
  int m_mediaSource;
};
