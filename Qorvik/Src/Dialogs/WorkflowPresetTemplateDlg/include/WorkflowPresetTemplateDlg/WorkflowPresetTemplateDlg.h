#pragma once
// Lists the server's workflow templates by workflow type; the user picks one to create a
// workflow from and may delete those the model allows to be deleted.
#include <memory>

#include <wx/dialog.h>

class CWorkflowPresetTemplatePresenter;
class CWorkflowPresetTemplateView;
class IModel;

class CWorkflowPresetTemplateDlg : public wxDialog {
 public:
  CWorkflowPresetTemplateDlg(wxWindow* parent, IModel* model, int id, const wxString& title,
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = "CWorkflowPresetTemplateDlg");
  ~CWorkflowPresetTemplateDlg() override;

  // The selected template, -1 when no row is selected.
  int GetSelectedTemplateID() const;

  CWorkflowPresetTemplateView* GetView() const { return m_view; }

 private:
  void OnInit(wxInitDialogEvent& event);

  CWorkflowPresetTemplateView* m_view;
  std::unique_ptr<CWorkflowPresetTemplatePresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};

// What a new-workflow command does: the chooser, modally; the template to create the workflow
// from, -1 when the user chose none.
int ChooseWorkflowTemplate(wxWindow* parent, IModel* model);
