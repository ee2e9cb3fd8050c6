/*
 * Shows a dialog for a new template's name and description and hands both texts to the caller. The
 * dialog owns a view with the fields and a presenter that reads them, and its getters pass through
 * the presenter to the view. AskNewWorkflowTemplate runs the dialog in a loop and builds a fresh
 * one each round until the name is not blank or the user cancels.
 */
#include "SaveAsTemplateDlg/SaveAsTemplateDlg.h"

#include <wx/display.h>

#include <Quillet/Quillet.h>

#include "Adapter/BlankName.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/ListFormParts.h"
#include "Localization/TranslationDictionary.h"
#include "custom_control/ModalSeam.h"

CSaveAsTemplatePresenter::CSaveAsTemplatePresenter(IModel* model, CSaveAsTemplateView* view)
    : m_model(model), m_view(view), m_subscriber(std::make_unique<CSaveAsTemplateSubscriber>(this)) {
  // The view gets a plain pointer while m_subscriber keeps ownership, so the destructor has to
  // take the handler off the view before the subscriber is freed.
  m_view->PushEventHandler(m_subscriber.get());
}

CSaveAsTemplatePresenter::~CSaveAsTemplatePresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

wxString CSaveAsTemplatePresenter::GetName() const { return m_view->GetName(); }
wxString CSaveAsTemplatePresenter::GetDescription() const { return m_view->GetDescription(); }

wxBEGIN_EVENT_TABLE(CSaveAsTemplateDlg, wxDialog)
  EVT_INIT_DIALOG(CSaveAsTemplateDlg::OnInit)
wxEND_EVENT_TABLE()

CSaveAsTemplateDlg::CSaveAsTemplateDlg(wxWindow* parent, IModel* model, int id, const wxString& title,
                                       const wxString& errorText, const wxPoint& pos, const wxSize& size, long style,
                                       const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name) {
  QTRACE_SCOPE();
  SetBackgroundColour(*wxWHITE);
  m_view = new CSaveAsTemplateView(this, wxID_ANY, errorText, wxDefaultPosition, wxDefaultSize,
                                   wxTAB_TRAVERSAL | wxBORDER_NONE, "CSaveAsTemplateView");
  const wxRect area = wxDisplay(this).GetClientArea();
  PlaceDialogView(*this, m_view, wxSize(area.width / 3, area.height / 3), true);
  m_presenter = std::make_unique<CSaveAsTemplatePresenter>(model, m_view);
  // Replaces the title given to the constructor, which is why AskNewWorkflowTemplate can pass an
  // empty one.
  SetTitle(ToUpperLocaleAware(TranslateKey("New Workflow Template")));
  CentreOnScreen(wxBOTH);
}

// The presenter takes its subscriber off the view, so it goes before the windows.
CSaveAsTemplateDlg::~CSaveAsTemplateDlg() { m_presenter.reset(); }

wxString CSaveAsTemplateDlg::GetName() const {
  // The presenter is null until the constructor has built the view and again once the destructor
  // has reset it; in those phases the window's own name is the answer.
  return m_presenter ? m_presenter->GetName() : wxDialog::GetName();
}
wxString CSaveAsTemplateDlg::GetDescription() const { return m_presenter->GetDescription(); }

void CSaveAsTemplateDlg::OnInit(wxInitDialogEvent&) { m_presenter->InitalizeView(); }

bool AskNewWorkflowTemplate(wxWindow* parent, wxString& name, wxString& description) {
  wxString errorText;
  for (;;) {
    // Starts with empty fields each round, so a description typed beside a blank name has to be
    // typed again.
    CSaveAsTemplateDlg dialog(parent, nullptr, wxID_ANY, wxEmptyString, errorText);
    // Returns before the output arguments are written, so the caller's strings keep their values
    // on cancel.
    if (ShowModalDialog(dialog) != wxID_OK) return false;
    if (!IsBlankName(dialog.GetName())) {
      name = dialog.GetName();
      description = dialog.GetDescription();
      return true;
    }
    errorText = TranslateKey("Name cannot be empty.");
  }
}
