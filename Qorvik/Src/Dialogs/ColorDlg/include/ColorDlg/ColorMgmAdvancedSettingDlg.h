#pragma once
// The modal "Advanced Settings" dialog of a workflow's colour management. OK hands the
// collected changes to the workflow as pending changes; Cancel drops them.
#include <memory>

#include "Dialogs/BaseDialog.h"

class CColorMgmAdvancedSettingView;
class CQorvikColorMgmAdvanceSettingPresenter;
class IModel;
class wxButton;

class CQorvikColorMgmAdvancedSettingDlg : public CBaseDialog {
 public:
  CQorvikColorMgmAdvancedSettingDlg(wxWindow* parent, IModel* model, wxWindowID id, int workflowId,
                                    const wxString& title, const wxPoint& position = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                                    const wxString& name = wxASCII_STR(wxDialogNameStr));
  ~CQorvikColorMgmAdvancedSettingDlg() override;

  CColorMgmAdvancedSettingView* GetView() const { return m_view; }
  CQorvikColorMgmAdvanceSettingPresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  void OnInit(wxInitDialogEvent& event);
  void OnOkButtonClicked(wxCommandEvent& event);

  CColorMgmAdvancedSettingView* m_view;
  wxButton* m_cancel;
  wxButton* m_ok;
  std::unique_ptr<CQorvikColorMgmAdvanceSettingPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};
