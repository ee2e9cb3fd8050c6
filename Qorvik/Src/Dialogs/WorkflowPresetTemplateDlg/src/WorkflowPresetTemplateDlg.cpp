/*
 * Builds the chooser in two stages: the constructor creates the view and then the presenter that
 * works on it, while the lists are filled only when the init event reaches OnInit. The selection
 * lives in the view's template list, from which the result is read.
 */
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplateDlg.h"

#include <wx/display.h>

#include <Quillet/Quillet.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/ListFormParts.h"
#include "Localization/TranslationDictionary.h"
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplatePresenter.h"
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplateView.h"
#include "custom_control/ModalSeam.h"

wxBEGIN_EVENT_TABLE(CWorkflowPresetTemplateDlg, wxDialog)
  EVT_INIT_DIALOG(CWorkflowPresetTemplateDlg::OnInit)
wxEND_EVENT_TABLE()

CWorkflowPresetTemplateDlg::CWorkflowPresetTemplateDlg(wxWindow* parent, IModel* model, int id,
                                                       const wxString& title, const wxPoint& pos, const wxSize& size,
                                                       long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name) {
  SetBackgroundColour(*wxWHITE);
  m_view = new CWorkflowPresetTemplateView(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxTAB_TRAVERSAL | wxBORDER_NONE, "WorkflowPresetTemplateView");
  // The client area leaves out task bars and docks; with 1920 by 1040 usable pixels the size asked
  // for is 960 by 520.
  const wxRect area = wxDisplay(this).GetClientArea();
  PlaceDialogView(*this, m_view, wxSize(area.width / 2, area.height / 2), false);
  m_presenter = std::make_unique<CWorkflowPresetTemplatePresenter>(model, m_view);
  CentreOnScreen(wxBOTH);
}

// The presenter takes its subscriber off the view, so it goes before the windows.
CWorkflowPresetTemplateDlg::~CWorkflowPresetTemplateDlg() { m_presenter.reset(); }

int CWorkflowPresetTemplateDlg::GetSelectedTemplateID() const { return m_view->GetSelectedTemplate(); }

void CWorkflowPresetTemplateDlg::OnInit(wxInitDialogEvent&) {
  QTRACE_SCOPE();
  m_presenter->InitalizeView();
}

int ChooseWorkflowTemplate(wxWindow* parent, IModel* model) {
  CWorkflowPresetTemplateDlg dialog(parent, model, wxID_ANY, ToUpperLocaleAware(TranslateKey("Workflow Templates")));
  // The selection is read while the dialog still exists, as it is destroyed on return. Pressing OK
  // with no row selected also gives -1.
  return ShowModalDialog(dialog) == wxID_OK ? dialog.GetSelectedTemplateID() : -1;
}
