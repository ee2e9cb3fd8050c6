#pragma once
// Proposes the environment's file from its name and the date, asks before overwriting a file,
// starts the save through the model and waits for its status key, then tells the outcome.
#include <memory>

#include "Event/Subscriber.h"
#include "ServerInfo/ServerStatusDialog.h"

class CSaveAsEnvironmentPresenter;
class CSaveAsEnvironmentView;
class CSelectFileEvent;
class IModel;

// First on the view's handler chain: the name field and the file picker to the presenter, and
// the save's status key.
class CSaveAsEnvironmentSubscriber : public CSubscriber {
 public:
  explicit CSaveAsEnvironmentSubscriber(CSaveAsEnvironmentPresenter* presenter) : m_presenter(presenter) {}
  ~CSaveAsEnvironmentSubscriber() override;

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

  static const char* const kStatusKeys[];

 private:
  void OnNameChange(wxCommandEvent& event);
  void OnFileChosen(CSelectFileEvent& event);

  CSaveAsEnvironmentPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};

class CSaveAsEnvironmentPresenter {
 public:
  // The model may be null: then Save saves nothing.
  CSaveAsEnvironmentPresenter(IModel* model, CSaveAsEnvironmentView* view);
  ~CSaveAsEnvironmentPresenter();
  CSaveAsEnvironmentPresenter(const CSaveAsEnvironmentPresenter&) = delete;
  CSaveAsEnvironmentPresenter& operator=(const CSaveAsEnvironmentPresenter&) = delete;

  void Subscribe();
  void SetDeviceID(int deviceId) { m_deviceId = deviceId; }
  // "/" becomes "_"; the file is proposed in the picker's folder.
  void SetEnvironmentName(const wxString& name);
  void UseDefaultPath();
  void StoreEnvironmentFolder();

  void OnEnvironmentNameChange();
  void OnFileChosen();
  // False keeps the dialog open (overwrite declined).
  bool OnSaveEnvironment();
  void OnSaveEnvironmentStatus();

  CServerStatusDialog& GetProgress() { return m_progress; }

 private:
  void ShowMessage(const wxString& message);

  IModel* m_model;
  CSaveAsEnvironmentView* m_view;
  std::unique_ptr<CSaveAsEnvironmentSubscriber> m_subscriber;
  int m_deviceId = -1;
  CServerStatusDialog m_progress;
};
