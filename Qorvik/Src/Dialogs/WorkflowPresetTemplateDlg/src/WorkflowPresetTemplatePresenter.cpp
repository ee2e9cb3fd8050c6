/*
 * Fetches ids, names and sub-types from the model as three parallel lists and turns them into the
 * rows of the view. Events from the view's children reach the subscriber, which forwards them to
 * the presenter: a new type rebuilds the template list, a new template updates the details and the
 * Delete button. After a successful deletion the lists are fetched again, so the model stays the
 * one source of what is shown.
 */
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplatePresenter.h"

#include <algorithm>
#include <map>

#include <Quillet/Quillet.h>

#include "Adapter/ServerFailure.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplateView.h"

namespace {

// These values are compared with the sub-types the model reports, so they can't be renumbered
// freely. They don't set the display order: production is 2 but is listed first.
constexpr int kProduction = 2, kProof = 0, kPhoto = 1, kCustom = 3;

// Production, proof, photo and custom first, every other sub-type after them in ascending order.
std::vector<int> TypeOrder(std::vector<int> subTypes) {
  // Sorting has to come first, since unique drops only neighbouring duplicates and binary_search
  // needs sorted input. For example 7, 0, 2, 0, 5 becomes 0, 2, 5, 7 and is returned as 2, 0, 5,
  // 7.
  std::sort(subTypes.begin(), subTypes.end());
  subTypes.erase(std::unique(subTypes.begin(), subTypes.end()), subTypes.end());
  std::vector<int> order;
  for (int known : {kProduction, kProof, kPhoto, kCustom})
    if (std::binary_search(subTypes.begin(), subTypes.end(), known)) order.push_back(known);
  for (int other : subTypes)
    if (std::find(order.begin(), order.end(), other) == order.end()) order.push_back(other);
  return order;
}

wxString TypeLabel(int subType) {
  switch (subType) {
    case kProduction:
      return TranslateKey("Production");
    case kProof:
      return TranslateKey("Proof");
    case kPhoto:
      return TranslateKey("Photo");
    default:
      return TranslateKey("Custom");
  }
}

// Names that differ only in case count as equal here, so a container using this order must accept
// equal keys.
struct NoCase {
  bool operator()(const wxString& a, const wxString& b) const { return a.CmpNoCase(b) < 0; }
};

}  // namespace

// The handlers don't skip their events, so handlers further along the chain don't receive them.
wxBEGIN_EVENT_TABLE(CWorkflowPresetTemplateSubscriber, CSubscriber)
  EVT_TREE_SEL_CHANGED(CWorkflowPresetTemplateView::kTypeListId, CWorkflowPresetTemplateSubscriber::OnTypeSelected)
  EVT_TREE_SEL_CHANGED(CWorkflowPresetTemplateView::kTemplateListId,
                       CWorkflowPresetTemplateSubscriber::OnTemplateSelected)
  EVT_BUTTON(CWorkflowPresetTemplateView::kDeleteId, CWorkflowPresetTemplateSubscriber::OnDeleteTemplate)
wxEND_EVENT_TABLE()

void CWorkflowPresetTemplateSubscriber::OnTypeSelected(wxTreeEvent&) { m_presenter->OnTypeSelected(); }
void CWorkflowPresetTemplateSubscriber::OnTemplateSelected(wxTreeEvent&) { m_presenter->OnTemplateSelected(); }
void CWorkflowPresetTemplateSubscriber::OnDeleteTemplate(wxCommandEvent&) { m_presenter->OnDeleteTemplate(); }

CWorkflowPresetTemplatePresenter::CWorkflowPresetTemplatePresenter(IModel* model, CWorkflowPresetTemplateView* view)
    : m_model(model), m_view(view), m_subscriber(std::make_unique<CWorkflowPresetTemplateSubscriber>(this)) {
  QTRACE_SCOPE();
  // Pushing doesn't transfer ownership: the unique_ptr still deletes the subscriber, which must be
  // off the chain by then.
  m_view->PushEventHandler(m_subscriber.get());
}

CWorkflowPresetTemplatePresenter::~CWorkflowPresetTemplatePresenter() {
  m_view->RemoveEventHandler(m_subscriber.get());
}

// Each showing of the dialog initialises it: what an earlier one listed goes first.
void CWorkflowPresetTemplatePresenter::InitalizeView() {
  QTRACE_SCOPE();
  ReloadTemplates();
  m_view->ClearTypes();
  const std::vector<int> order = TypeOrder(m_subTypes);
  std::vector<wxString> labels;
  for (int subType : order) labels.push_back(TypeLabel(subType));
  m_view->SetTypes(order, labels);
  m_view->SelectType(kProduction);
  // If there is no production row, SelectType raises no event; this call still clears the
  // templates left from an earlier showing.
  ShowTemplatesOfType(kProduction);
}

void CWorkflowPresetTemplatePresenter::ShowTemplatesOfType(int subType) {
  // The lists are read by a common index, so unequal lengths leave the view as it is.
  if (m_ids.size() != m_names.size() || m_ids.size() != m_subTypes.size()) return;
  // A multimap keeps templates with equal names, in the order they were inserted: "beta" 7,
  // "Alpha" 4, "alpha" 9 gives the ids 4, 9, 7.
  std::multimap<wxString, int, NoCase> byName;
  for (size_t i = 0; i < m_ids.size(); ++i)
    if (m_subTypes[i] == subType) byName.emplace(m_names[i], m_ids[i]);
  std::vector<int> ids;
  std::vector<wxString> names;
  for (const auto& [name, id] : byName) {
    names.push_back(name);
    ids.push_back(id);
  }
  m_view->ClearTemplates();
  m_view->SetTemplates(ids, names);
  if (ids.empty()) return;
  m_view->SelectTemplate(ids.front());
  ShowTemplateInfo(ids.front());
}

void CWorkflowPresetTemplatePresenter::ReloadTemplates() {
  // Cleared before the model is checked, so without a model the lists are empty rather than stale.
  m_ids.clear();
  m_names.clear();
  m_subTypes.clear();
  if (m_model) m_model->GetWorkflowTemplates(m_ids, m_names, m_subTypes);
}

void CWorkflowPresetTemplatePresenter::ShowTemplateInfo(int templateId) {
  if (!m_model) return;
  m_view->ShowTemplateInfo(m_model->GetWorkflowTemplateName(templateId),
                           m_model->GetWorkflowTemplateDescription(templateId));
}

void CWorkflowPresetTemplatePresenter::OnTypeSelected() { ShowTemplatesOfType(m_view->GetSelectedType()); }

void CWorkflowPresetTemplatePresenter::OnTemplateSelected() {
  const int id = m_view->GetSelectedTemplate();
  ShowTemplateInfo(id);
  // Without a model the button is disabled and nothing is asked.
  m_view->EnableDelete(m_model && m_model->CanDeleteWorkflowTemplate(id));
}

void CWorkflowPresetTemplatePresenter::OnDeleteTemplate() {
  const int id = m_view->GetSelectedTemplate();
  // Catches the -1 of an empty selection before the user is asked to confirm anything.
  if (id <= 0 || !m_model) return;
  CInfoPopup question(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), wxEmptyString,
                      TranslateKey("Are you sure you want to delete the selected template?"), TranslateKey("Cancel"),
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
  if (question.ShowModal() != kPopupOk) return;
  TakeServerFailure();  // the reason told is this deletion's
  // A deletion the server refused or did not answer is told; the template stays listed.
  if (!m_model->DeleteWorkflowTemplates({id})) {
    ShowServerFailure(m_view, "kWarning", false);
    return;
  }
  ReloadTemplates();
  // The type rows are not rebuilt, so the selected type stays even when its last template has just
  // been deleted.
  ShowTemplatesOfType(m_view->GetSelectedType());
}
