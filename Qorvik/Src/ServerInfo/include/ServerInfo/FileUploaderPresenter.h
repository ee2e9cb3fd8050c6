#pragma once
// Checks the files the uploader view names (present, of a supported kind, not overwriting a
// server file unasked) and queues their upload.
#include <memory>

#include <wx/arrstr.h>

#include "Event/Subscriber.h"
#include "ServerInfo/ServerPageHandler.h"
#include "ServerInfo/ServerStatusDialog.h"

class CFileUploader;
class CFileUploaderPresenter;
class IModel;

// First on the view's handler chain: control events to the presenter, and the end of the
// upload.
class CFileUploaderSubscriber : public CSubscriber {
 public:
  explicit CFileUploaderSubscriber(CFileUploaderPresenter* presenter);
  ~CFileUploaderSubscriber() override;

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnBrowseStandardFiles(wxCommandEvent& event);
  void OnBrowseMediaProfile(wxCommandEvent& event);
  void OnBrowseCalibration(wxCommandEvent& event);
  void OnModeChanged(wxCommandEvent& event);
  void OnUpload(wxCommandEvent& event);
  void OnClear(wxCommandEvent& event);
  void OnStandardFilesTextChanged(wxCommandEvent& event);
  void OnMediaProfileTextChanged(wxCommandEvent& event);
  void OnCalibrationTextChanged(wxCommandEvent& event);

  CFileUploaderPresenter* m_presenter;
  wxDECLARE_EVENT_TABLE();
};

class CFileUploaderPresenter : public IServerPageHandler {
 public:
  enum FileKind { kStandardKind = 1, kMediaProfileKind = 2, kCalibrationKind = 3 };

  CFileUploaderPresenter(CFileUploader* view, IModel* model);
  ~CFileUploaderPresenter() override;

  void Activate() override {}
  void Deactivate() override {}

  void OnBrowseStandardFiles();
  void OnBrowseMediaProfile();
  void OnBrowseCalibration();
  void OnModeChanged();
  void OnUpload();
  void OnClear();
  void OnStandardFilesTextChanged();
  void OnMediaProfileTextChanged();
  void OnCalibrationTextChanged();
  void OnUploadStatusChanged();

  static void SplitFileList(const wxString& text, wxArrayString& list);
  bool CheckFilesExist(const wxArrayString& list);
  bool CheckFileTypes(const wxArrayString& list, FileKind kind);
  void SendStandardFiles();
  void SendProfiles();

  bool IsStandardEdited() const { return m_standardEdited; }
  bool IsProfileEdited() const { return m_profileEdited; }
  bool IsCalibrationEdited() const { return m_calibrationEdited; }
  const wxString& GetLastFolder() const { return m_lastFolder; }
  CServerStatusDialog& GetStatusDialog() { return m_status; }

 private:
  // Opens the file dialog and writes the chosen paths into the list and, joined, the field.
  void Browse(const char* descriptionKey, const char* patterns, bool multiple, wxArrayString& list,
              void (CFileUploader::*clear)(), void (CFileUploader::*append)(const wxString&));
  // The server's list that a file of this extension would join.
  wxArrayString ServerListFor(const wxString& path);
  wxArrayString ReferenceProfileNames();
  void ShowMessage(const char* titleKey, const char* messageKey);

  bool m_standardEdited = false;
  bool m_profileEdited = false;
  bool m_calibrationEdited = false;
  bool m_filling = false;
  wxString m_lastFolder;
  CFileUploader* m_view;
  IModel* m_model;
  wxArrayString m_standardFiles;
  wxArrayString m_mediaProfiles;
  wxArrayString m_calibrations;
  CServerStatusDialog m_status{0};
  std::unique_ptr<CFileUploaderSubscriber> m_subscriber;
};
