#pragma once
// The modal "Manage Source Profiles" dialog of a workflow's colour management. OK hands the
// chosen profiles, the rendering intents and the PDF output intent switch to the workflow as
// pending changes; Cancel drops them.
#include <memory>

#include "Dialogs/BaseDialog.h"

class CColorMgmSourceProfileView;
class CQorvikColorMgmSourceProfileViewPresenter;
class IModel;
class wxButton;

class CQorvikColorMgmSourceProfileViewDlg : public CBaseDialog {
 public:
  CQorvikColorMgmSourceProfileViewDlg(wxWindow* parent, IModel* model, wxWindowID id, int workflowId,
                                    const wxString& title, const wxPoint& position = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                                    const wxString& name = wxASCII_STR(wxDialogNameStr));
  ~CQorvikColorMgmSourceProfileViewDlg() override;

  CColorMgmSourceProfileView* GetView() const { return m_view; }
  CQorvikColorMgmSourceProfileViewPresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  void OnInit(wxInitDialogEvent& event);
  void OnOkButtonClicked(wxCommandEvent& event);

  CColorMgmSourceProfileView* m_view;
  wxButton* m_cancel;
  wxButton* m_ok;
  std::unique_ptr<CQorvikColorMgmSourceProfileViewPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};
