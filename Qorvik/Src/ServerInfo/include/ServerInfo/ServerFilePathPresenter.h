#pragma once
// Records new locations of the server's working folders as moves that the server carries out
// at its next start, refuses a location inside the current one, and sends or takes back the
// recorded moves.
#include <memory>

#include "Adapter/EditingWindow.h"
#include "Event/Subscriber.h"
#include "ServerInfo/ServerFilePath.h"
#include "ServerInfo/ServerPageHandler.h"

class CFilePathEvent;
class CServerFilePathPresenter;
class IModel;

// First on the view's handler chain: the buttons and the rows' folder choices to the presenter.
class CServerFilePathSubscriber : public CSubscriber {
 public:
  explicit CServerFilePathSubscriber(CServerFilePathPresenter* presenter) : m_presenter(presenter) {}
  ~CServerFilePathSubscriber() override;

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnApply(wxCommandEvent& event);
  void OnReset(wxCommandEvent& event);
  void ReferenceProfileFilePathChanged(CFilePathEvent& event);
  void MediaProfileFilePathChanged(CFilePathEvent& event);
  void JobsFolderPathChanged(CFilePathEvent& event);
  void OutputFolderPathChanged(CFilePathEvent& event);
  void TempFolderPathChanged(CFilePathEvent& event);
  void ExportJDFFolderpathChanged(CFilePathEvent& event);

  CServerFilePathPresenter* m_presenter;
  wxDECLARE_EVENT_TABLE();
};

class CServerFilePathPresenter : public IServerPageHandler {
 public:
  CServerFilePathPresenter(CServerFilePath* view, IModel* model);
  ~CServerFilePathPresenter() override;

  void Activate() override { UpdateView(); }
  void Deactivate() override {}

  bool UpdateView();
  void OnApply();
  void OnReset();
  // One of the five rows with a move status; the JDF export row has a handler of its own.
  void FolderPathChanged(CServerFilePath::Row row);
  void ExportJDFFolderpathChanged();
  void UpdateFolderWarning(CServerFilePath::Row row);
  // Tells the user when the new path lies inside the old one.
  bool IsNewPathInsideOldPath(const wxString& oldPath, const wxString& newPath);

 private:
  void ShowNotSavedMessage();

  CServerFilePath* m_view;
  IModel* m_model;
  std::unique_ptr<CServerFilePathSubscriber> m_subscriber;
  // The system tickets are this view's: no inspector's Save or Cancel takes them along, and
  // what the view leaves pending when its host closes is dropped.
  EditingWindow m_editing;
};
