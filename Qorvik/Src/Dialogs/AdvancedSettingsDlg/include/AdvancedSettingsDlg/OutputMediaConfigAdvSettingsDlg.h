#pragma once
// The "Advanced Settings" dialog of a workflow's print settings: each change is written into
// the model at once; Cancel writes the values shown at opening back.
#include <memory>

#include "Dialogs/BaseDialog.h"

class CQorvikOutputMediaConfigAdvSettingsPresenter;
class CQorvikOutputMediaConfigAdvSettingsView;
class IModel;
class wxButton;

class CQorvikOutputMediaConfigAdvSettingsDlg : public CBaseDialog {
 public:
  CQorvikOutputMediaConfigAdvSettingsDlg(wxWindow* parent, IModel* model, wxWindowID id, int ticketId, int ticketType,
                                         const wxString& title, const wxPoint& position = wxDefaultPosition,
                                         const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxBORDER_NONE,
                                         const wxString& name = "CQorvikOutputMediaConfigAdvSettingsDlg");
  ~CQorvikOutputMediaConfigAdvSettingsDlg() override;

  CQorvikOutputMediaConfigAdvSettingsView* GetView() const { return m_view; }
  CQorvikOutputMediaConfigAdvSettingsPresenter* GetPresenter() const { return m_presenter.get(); }

 private:
  void OnOK(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnInitDialog(wxInitDialogEvent& event);
  void EndWith(int code);

  CQorvikOutputMediaConfigAdvSettingsView* m_view;
  std::unique_ptr<CQorvikOutputMediaConfigAdvSettingsPresenter> m_presenter;
  wxButton* m_cancel;
  wxButton* m_ok;
  int m_ticketType;
  int m_ticketId;

  wxDECLARE_EVENT_TABLE();
};

// What the print-settings panel's advanced settings button does: opens the dialog modally
// over the panel for its ticket and destroys it afterwards.
void ShowOutputAdvancedSettingsDialog(wxWindow* panel, IModel* model, int ticketId, int ticketType);
