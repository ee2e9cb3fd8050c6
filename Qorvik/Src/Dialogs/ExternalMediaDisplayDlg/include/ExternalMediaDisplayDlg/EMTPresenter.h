#pragma once
// The external media table's logic: lists the media, checks the selected one against the
// device's limits and, for a media preset, maps it on Load. The deletion variant deletes the
// selected media after a confirmation.
#include <memory>

#include "Event/Subscriber.h"
#include "ExternalMediaDisplayDlg/EMTView.h"

class IModel;
class wxTreeEvent;
class wxListEvent;

enum EMTCONTEXT : int { EMT_CONTEXT_MEDIA_PRESET = 0, EMT_CONTEXT_DEVICE = 1 };

class CEMTPresenter;

class CEMTSubscriber : public CSubscriber {
 public:
  explicit CEMTSubscriber(CEMTPresenter* presenter) : m_presenter(presenter) {}
  ~CEMTSubscriber() override = default;
  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnLoad(wxCommandEvent& event);
  void OnSelection(wxTreeEvent& event);
  void OnColumnClick(wxListEvent& event);
  void OnSearch(wxCommandEvent& event);

  CEMTPresenter* m_presenter;
  wxDECLARE_EVENT_TABLE();
};

class CEMTPresenter : public IMediaDataProvider {
 public:
  CEMTPresenter(IModel* model, CEMTView* view, int ticketId, EMTCONTEXT context);
  ~CEMTPresenter() override;
  CEMTPresenter(const CEMTPresenter&) = delete;
  CEMTPresenter& operator=(const CEMTPresenter&) = delete;

  void InitalizeView();
  void OnSearchTextChanged();
  void OnSelectionChanged();
  void OnColumnClicked() {}
  // False, with the reason shown, when the server did not take the mapping.
  bool OnLoadButtonClicked();
  // The caller passes an empty message; it gets the one reason shown, size before mapped
  // before type.
  bool CheckSelectedMedia(wxString& message);

  wxString GetMediaProductId(int mediaId) override;
  wxString GetMediaName(int mediaId) override;
  wxString GetMediaType(int mediaId) override;
  wxString GetMediaSizeText(int mediaId) override;

 private:
  // The device's limits; returns the device.
  int LoadDeviceLimits();
  void Fill(const std::vector<int>& ids);
  void ShowCheck();

  IModel* m_model;
  CEMTView* m_view;
  std::unique_ptr<CEMTSubscriber> m_subscriber;
  int m_ticketId;
  double m_maximumWidth = 0;
  double m_maximumHeight = 0;
  bool m_rollAllowed = true;
  bool m_sheetAllowed = true;
  EMTCONTEXT m_context;
};

class CExternalMediaDeletePresenter;

class CExternalMediaDeleteSubscriber : public CSubscriber {
 public:
  explicit CExternalMediaDeleteSubscriber(CExternalMediaDeletePresenter* presenter) : m_presenter(presenter) {}
  ~CExternalMediaDeleteSubscriber() override = default;
  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  // Not passed on: the dialog stays open.
  void OnDelete(wxCommandEvent& event);
  void OnSelection(wxTreeEvent&) {}
  void OnColumnClick(wxListEvent&) {}
  void OnSearch(wxCommandEvent& event);

  CExternalMediaDeletePresenter* m_presenter;
  wxDECLARE_EVENT_TABLE();
};

class CExternalMediaDeletePresenter : public IMediaDataProvider {
 public:
  CExternalMediaDeletePresenter(IModel* model, CEMTView* view);
  ~CExternalMediaDeletePresenter() override;
  CExternalMediaDeletePresenter(const CExternalMediaDeletePresenter&) = delete;
  CExternalMediaDeletePresenter& operator=(const CExternalMediaDeletePresenter&) = delete;

  void InitalizeView();
  void OnSearchTextChanged();
  void OnDeleteButtonClicked();

  wxString GetMediaProductId(int mediaId) override;
  wxString GetMediaName(int mediaId) override;
  wxString GetMediaType(int mediaId) override;
  wxString GetMediaSizeText(int mediaId) override;

 private:
  IModel* m_model;
  CEMTView* m_view;
  std::unique_ptr<CExternalMediaDeleteSubscriber> m_subscriber;
};
