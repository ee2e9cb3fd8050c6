#pragma once
// The barcode settings of a workflow preset: each change is written into the model at once;
// Cancel writes the values shown at opening back, OK keeps the changes.
#include <memory>

#include "Dialogs/BaseDialog.h"

class CBarCodeDlgView;
class CQorvikBarCodeDlgPresenter;
class IModel;
class wxButton;

class CQorvikBarCodeDialog : public CBaseDialog {
 public:
  CQorvikBarCodeDialog(wxWindow* parent, IModel* model, wxWindowID id, int ticketId, const wxString& title,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = "CQorvikBarCodeDialog");
  ~CQorvikBarCodeDialog() override;

  CBarCodeDlgView* GetView() const { return m_view; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnCancel(wxCommandEvent& event);

  std::unique_ptr<CQorvikBarCodeDlgPresenter> m_presenter;
  CBarCodeDlgView* m_view;
  wxButton* m_ok;
  wxButton* m_cancel;

  wxDECLARE_EVENT_TABLE();
};
