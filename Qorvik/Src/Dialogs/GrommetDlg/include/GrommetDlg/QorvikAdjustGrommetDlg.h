#pragma once
// Where the grommet marks of a workflow preset go: each change is written into the model at
// once; Cancel writes the values shown at opening back, OK keeps the changes.
#include <memory>

#include "Dialogs/BaseDialog.h"

class CQorvikAdjustGrommetPresenter;
class CQorvikAdjustGrommetView;
class IModel;
class wxButton;

class CQorvikAdjustGrommetDlg : public CBaseDialog {
 public:
  CQorvikAdjustGrommetDlg(wxWindow* parent, IModel* model, wxWindowID id, int ticketId, const wxString& title,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxBORDER_NONE,
                          const wxString& name = "CQorvikAdjustGrommetDlg");
  ~CQorvikAdjustGrommetDlg() override;

  CQorvikAdjustGrommetView* GetView() const { return m_view; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnCancel(wxCommandEvent& event);
  void FitToTexts();

  std::unique_ptr<CQorvikAdjustGrommetPresenter> m_presenter;
  CQorvikAdjustGrommetView* m_view;
  wxButton* m_cancel;
  wxButton* m_ok;

  wxDECLARE_EVENT_TABLE();
};
