/*
 * Declares the dialog, its presenter and the event handler between view and presenter. The dialog
 * owns the presenter and the presenter owns the handler, while the view, the model and the
 * handler's way back to the presenter are plain pointers. The presenter also implements the
 * interface through which the view is given its cell texts, each asked for by calibration set id.
 */
#pragma once
// "MEDIA MAPPING": which calibration sets of a media preset's printer belong to the preset's
// mapping to an external medium; Save stores the ticked ones.
#include <memory>

#include <wx/dialog.h>

#include "Event/Subscriber.h"
#include "MediaMapperDisplayDlg/MediaMapView.h"

class IModel;
class wxTreeEvent;
class CMediaMapPresenter;

class CMediaMapSubscriber : public CSubscriber {
 public:
  explicit CMediaMapSubscriber(CMediaMapPresenter* presenter) : m_presenter(presenter) {}
  ~CMediaMapSubscriber() override = default;
  // Updates and server notifications are ignored, so a change in the model does not reach the list
  // through this handler.
  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnSave(wxCommandEvent& event);
  void OnSelection(wxTreeEvent& event);
  void OnEdited(wxTreeEvent& event);

  CMediaMapPresenter* m_presenter;
  wxDECLARE_EVENT_TABLE();
};

class CMediaMapPresenter : public IEPLMediaDataProvider {
 public:
  CMediaMapPresenter(IModel* model, CMediaMapView* view, int mediaPresetId);
  ~CMediaMapPresenter() override;
  // A copy would share the view while the handler still pointed at the first presenter, hence no
  // copying.
  CMediaMapPresenter(const CMediaMapPresenter&) = delete;
  CMediaMapPresenter& operator=(const CMediaMapPresenter&) = delete;

  void InitalizeView();
  void OnOkButtonClicked();
  void OnSelectionChanged();
  void OnMappingEdited();

  // The mapped column has no text, whatever the id.
  wxString GetMappedText(int) override { return wxString(); }
  wxString GetInkType(int id) override;
  wxString GetResolution(int id) override;
  wxString GetDotSize(int id) override;
  wxString GetColorMode(int id) override;
  wxString GetPrintMode(int id) override;
  wxString GetHalftoning(int id) override;
  wxString GetMediaName(int id) override;
  wxString GetCalibrationPath(int id) override;
  wxString GetIccProfile(int id) override;

 private:
  IModel* m_model;
  CMediaMapView* m_view;
  // Holds a plain pointer back to this presenter; owning it here ties the two lifetimes together.
  std::unique_ptr<CMediaMapSubscriber> m_subscriber;
  int m_mediaPresetId;
};

class CMediaMapDlg : public wxDialog {
 public:
  CMediaMapDlg(wxWindow* parent, IModel* model, int mediaPresetId, int id = wxID_ANY,
               const wxString& title = wxEmptyString, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
               const wxString& name = "CMediaMapDlg");
  ~CMediaMapDlg() override;

  CMediaMapView* GetView() const { return m_view; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);

  CMediaMapView* m_view;
  std::unique_ptr<CMediaMapPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};

// What the print configuration panel's media-mapping button does, modally.
void ShowMediaMapDialog(wxWindow* panel, IModel* model, int mediaPresetId);
