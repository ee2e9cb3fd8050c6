#pragma once
// The "Other Settings" dialog of a workflow's print settings, its remote file output: each
// change is written into the model at once; Cancel writes the values shown at opening back.
#include <memory>

#include "Dialogs/BaseDialog.h"

class CQorvikOutputMediaConfigOtherSettingsPresenter;
class CQorvikOutputMediaConfigOtherSettingsView;
class IModel;
class wxButton;

class CQorvikOutputMediaConfigOtherSettingsDlg : public CBaseDialog {
 public:
  CQorvikOutputMediaConfigOtherSettingsDlg(wxWindow* parent, IModel* model, wxWindowID id, int ticketId,
                                           int ticketType, const wxString& title,
                                           const wxPoint& position = wxDefaultPosition,
                                           const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxBORDER_NONE,
                                           const wxString& name = "CQorvikOutputMediaConfigOtherSettingsDlg");
  ~CQorvikOutputMediaConfigOtherSettingsDlg() override;

  CQorvikOutputMediaConfigOtherSettingsView* GetView() const { return m_view; }
  CQorvikOutputMediaConfigOtherSettingsPresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  void OnOK(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnInitDialog(wxInitDialogEvent& event);
  void EndWith(int code);

  CQorvikOutputMediaConfigOtherSettingsView* m_view;
  std::unique_ptr<CQorvikOutputMediaConfigOtherSettingsPresenter> m_presenter;
  wxButton* m_cancel;
  wxButton* m_ok;
  int m_ticketType;
  int m_ticketId;

  wxDECLARE_EVENT_TABLE();
};

// What the print-settings panel's other settings button does: opens the dialog modally over
// the panel for its ticket and destroys it afterwards.
void ShowOutputOtherSettingsDialog(wxWindow* panel, IModel* model, int ticketId, int ticketType);
