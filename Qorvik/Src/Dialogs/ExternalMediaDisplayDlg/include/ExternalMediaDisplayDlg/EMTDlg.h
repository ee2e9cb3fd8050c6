#pragma once
// "LOAD MEDIA FROM MIS": the external media table, opened for a media preset (Load maps the
// chosen medium to it) or for an output device (the caller reads the chosen medium).
#include <memory>

#include <wx/dialog.h>

#include "ExternalMediaDisplayDlg/EMTPresenter.h"

class CEMTView;
class IModel;

class CEMTDlg : public wxDialog {
 public:
  CEMTDlg(wxWindow* parent, IModel* model, int ticketId, EMTCONTEXT context, int id = wxID_ANY,
          const wxString& title = wxEmptyString, const wxPoint& position = wxDefaultPosition,
          const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
          const wxString& name = "CEMTDlg");
  ~CEMTDlg() override;

  // -1 when no medium is selected; valid until the dialog is destroyed.
  int GetSelectedMediaId() const;
  int GetSelectedExternalMediaId() const { return GetSelectedMediaId(); }
  CEMTView* GetView() const { return m_view; }
  CEMTPresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnLoad(wxCommandEvent& event);

  CEMTView* m_view;
  std::unique_ptr<CEMTPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};

// What the media preset's load-from-MIS button does: the table for the preset, modally.
void ShowExternalMediaDialogForPreset(wxWindow* panel, IModel* model, int mediaPresetId);
