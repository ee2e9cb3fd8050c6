/*
 * Keeps the category boxes and the box for all of them in agreement, and starts the clean-up with
 * the ticked categories. CMaintainanceSubscriber sits in the view's handler chain and also listens
 * for the clean-up status, passing both on to the presenter. The ticks are not stored here but
 * read from the view each time.
 */
#include "ServerInfo/MaintainancePresenter.h"

#include "Event/ViewEvents.h"
#include "Model/IModel.h"
#include "ServerInfo/Maintainance.h"

namespace {
const char* const kStatusKeys[] = {"CleanUp/Status", nullptr};
}

// The six category boxes share one handler, because it looks at all boxes again and need not know
// which one changed.
wxBEGIN_EVENT_TABLE(CMaintainanceSubscriber, CSubscriber)
  EVT_CHECKBOX(1001, CMaintainanceSubscriber::OnCategory)
  EVT_CHECKBOX(1002, CMaintainanceSubscriber::OnCategory)
  EVT_CHECKBOX(1003, CMaintainanceSubscriber::OnCategory)
  EVT_CHECKBOX(1004, CMaintainanceSubscriber::OnCategory)
  EVT_CHECKBOX(1005, CMaintainanceSubscriber::OnCategory)
  EVT_CHECKBOX(1006, CMaintainanceSubscriber::OnCategory)
  EVT_CHECKBOX(1007, CMaintainanceSubscriber::OnDeleteAll)
  EVT_BUTTON(1008, CMaintainanceSubscriber::OnDeleteNow)
wxEND_EVENT_TABLE()

CMaintainanceSubscriber::CMaintainanceSubscriber(CMaintainancePresenter* presenter) : m_presenter(presenter) {
  SubscribeToKeys(kStatusKeys);
}
CMaintainanceSubscriber::~CMaintainanceSubscriber() { UnsubscribeFromKeys(kStatusKeys); }

void CMaintainanceSubscriber::OnUpdateEvt(const UpdateViewEvent* event) {
  if (IsNotificationForKey(event, "CleanUp/Status")) m_presenter->OnCleanUpStatusChanged();
}
void CMaintainanceSubscriber::OnCategory(wxCommandEvent&) { m_presenter->OnCategoryChanged(); }
void CMaintainanceSubscriber::OnDeleteAll(wxCommandEvent&) { m_presenter->OnDeleteAllChanged(); }
void CMaintainanceSubscriber::OnDeleteNow(wxCommandEvent&) { m_presenter->OnDeleteNow(); }

CMaintainancePresenter::CMaintainancePresenter(CMaintainance* view, IModel* model)
    : m_view(view), m_model(model), m_subscriber(std::make_unique<CMaintainanceSubscriber>(this)) {
  m_view->PushEventHandler(m_subscriber.get());
}

// Must happen while the view is alive and before m_subscriber deletes the handler.
CMaintainancePresenter::~CMaintainancePresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

// Unticking one of six ticked boxes gives false and clears the box for all, leaving the other five
// ticked. Ticking the last missing one sets it.
void CMaintainancePresenter::OnCategoryChanged() {
  bool all = true;
  for (int i = 0; i < CMaintainance::kCategoryCount; ++i)
    all = all && m_view->GetCategory(static_cast<CMaintainance::Category>(i));
  m_view->SetDeleteAll(all);
}

void CMaintainancePresenter::OnDeleteAllChanged() {
  const bool value = m_view->GetDeleteAll();
  for (int i = 0; i < CMaintainance::kCategoryCount; ++i)
    m_view->SetCategory(static_cast<CMaintainance::Category>(i), value);
}

void CMaintainancePresenter::OnDeleteNow() {
  using C = CMaintainance;
  // Running: the task's end then always changes the key, also after an earlier clean-up.
  m_model->SetCleanUpStatus(0);
  // Six plain flags in a fixed order: swapping two would still compile but clean up the wrong
  // category. The box for all is not passed, as its effect is already in the six.
  m_model->PerformCleanUp(m_view->GetCategory(C::kOutput), m_view->GetCategory(C::kPreview),
                          m_view->GetCategory(C::kTemporary), m_view->GetCategory(C::kSpotColourDefinitions),
                          m_view->GetCategory(C::kJobTickets), m_view->GetCategory(C::kLogs));
  m_status.ShowStatusDialog(m_view, "Maintainance Status", true, nullptr);
}

void CMaintainancePresenter::OnCleanUpStatusChanged() {
  m_status.OnStatusChanged(m_view, m_model->GetCleanUpStatus(), m_model->GetCleanUpStatusMessage());
}
