/*
 * Connects the media list to the model. A click on Delete reaches the subscriber, which sits on
 * the view's event handler chain and calls back into the presenter. The presenter reads the
 * selection from the view, asks the user, asks the model, and then rebuilds the list from the
 * model.
 */
#include "DeleteCustomMediaDlg/DeleteCustomMediaPresenter.h"

#include <vector>

#include "Adapter/ToUpperLocaleAware.h"
#include "DeleteCustomMediaDlg/DeleteCustomMediaView.h"
#include "Dialogs/InfoPopup.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"

wxBEGIN_EVENT_TABLE(CDeleteCustomMediaSubscriber, CSubscriber)
  EVT_BUTTON(5100, CDeleteCustomMediaSubscriber::OnDelete)
wxEND_EVENT_TABLE()

void CDeleteCustomMediaSubscriber::OnDelete(wxCommandEvent&) { m_presenter->OnDeleteClicked(); }

CDeleteCustomMediaPresenter::CDeleteCustomMediaPresenter(CDeleteCustomMediaView* view, IModel* model,
                                                         int mediaPresetId, int mediaSource)
    : m_view(view),
      m_model(model),
      m_subscriber(std::make_unique<CDeleteCustomMediaSubscriber>(this)),
      m_mediaPresetId(mediaPresetId),
      m_mediaSource(mediaSource) {
  m_view->PushEventHandler(m_subscriber.get());
}

// Detaches the subscriber while it still exists; the unique_ptr frees it after this body, and the
// view would otherwise keep a dangling handler. The view must therefore outlive the presenter.
CDeleteCustomMediaPresenter::~CDeleteCustomMediaPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

void CDeleteCustomMediaPresenter::LoadCustomMedia() {
  std::vector<int> ids;
  std::vector<wxString> names;
  m_model->GetCustomPapers(m_mediaPresetId, ids, names, m_mediaSource);
  // Ids and names are paired by index, up to the shorter list: three ids with two names give two
  // rows. Rows are appended, never replaced.
  for (size_t i = 0; i < ids.size() && i < names.size(); ++i) m_view->AppendCustomMedia(ids[i], names[i]);
}

void CDeleteCustomMediaPresenter::OnDeleteClicked() {
  std::vector<int> ids;
  m_view->GetSelectedCustomMediaIds(ids);
  if (ids.empty()) return;
  CInfoPopup confirm(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("kInformation")), wxEmptyString,
                     TranslateKey("Are you sure you want to delete selected media size?"), TranslateKey("No"),
                     TranslateKey("Yes"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
  if (confirm.ShowModal() != kPopupOk) return;
  std::vector<int> usedByIds;
  std::vector<wxString> usedByNames;
  // One answer covers the whole selection: if it is no, nothing is deleted, not even sizes that
  // are free.
  if (m_model->CanDeleteCustomPaper(m_mediaPresetId, ids, usedByIds, usedByNames)) {
    m_model->DeleteCustomPapers(m_mediaPresetId, ids);
    // Clearing comes first because LoadCustomMedia appends; without it the remaining sizes would
    // be listed twice.
    m_view->ClearCustomMedia();
    LoadCustomMedia();
    return;
  }
  CMessagePopup error(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("Error")), wxEmptyString,
                      TranslateKey("The custom media you are trying to delete is referenced by jobs and media presets."),
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  error.ShowModal();
}
