#pragma once
// The overlap and glue-area settings of a tiled workflow. The changes are collected while the
// dialog is open: OK hands them to the model, Cancel restores what the workflow held.
#include <memory>

#include "Dialogs/BaseDialog.h"

class CQorvikTilingOverlapPresenter;
class CTilingOverlapView;
class IModel;
class wxButton;

class CQorvikTilingOverlapDlg : public CBaseDialog {
 public:
  CQorvikTilingOverlapDlg(wxWindow* parent, IModel* model, wxWindowID id, int ticketId, const wxString& title,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxBORDER_NONE,
                          const wxString& name = "CTilingOverlapDlg");
  ~CQorvikTilingOverlapDlg() override;

  CTilingOverlapView* GetView() const { return m_view; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnOk(wxCommandEvent& event);
  void Close(int code);

  std::unique_ptr<CQorvikTilingOverlapPresenter> m_presenter;
  CTilingOverlapView* m_view;
  wxButton* m_cancel;
  wxButton* m_ok;

  wxDECLARE_EVENT_TABLE();
};
