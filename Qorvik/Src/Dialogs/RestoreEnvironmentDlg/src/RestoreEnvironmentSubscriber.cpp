/*
 * Forwards two events to the presenter: a changed file path and the arrival of the restore's
 * status.
 */
#include "RestoreEnvironmentDlg/RestoreEnvironmentPresenter.h"
#include "RestoreEnvironmentDlg/RestoreEnvironmentView.h"
#include "ServerInfo/FileChoosers.h"

namespace {
constexpr int kLocalStatus = 1000;
constexpr const char* kStatusKey = "Restore/Environment/Status";
}  // namespace

// The null marks the end, as the list is passed without a length.
const char* const CRestoreEnvironmentSubscriber::kStatusKeys[] = {kStatusKey, nullptr};

wxBEGIN_EVENT_TABLE(CRestoreEnvironmentSubscriber, CSubscriber)
  EVT_SELECT_FILE_ID(CRestoreEnvironmentView::kFileId, CRestoreEnvironmentSubscriber::OnPathChange)
wxEND_EVENT_TABLE()

CRestoreEnvironmentSubscriber::~CRestoreEnvironmentSubscriber() { UnsubscribeFromKeys(kStatusKeys); }

// Both the ticket and the key must match; other updates are ignored.
void CRestoreEnvironmentSubscriber::OnUpdateEvt(const UpdateViewEvent* event) {
  if (IsNotificationForTicket(event, kLocalStatus, 0) && IsNotificationForKey(event, kStatusKey))
    m_presenter->OnRestoreEnvironmentStatus();
}

void CRestoreEnvironmentSubscriber::OnPathChange(CSelectFileEvent&) { m_presenter->OnPathChange(); }
