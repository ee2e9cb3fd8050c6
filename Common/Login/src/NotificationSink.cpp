#include <wx/app.h>

#include <memory>

#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"
#include "Login/LoginApp.h"

void CNotifcationTest::OnNotification(CNotifData* data) {
  const std::unique_ptr<CNotifData> record(data);
  if (!record || record->kind == 0) return;
  // Without an application object no event loop will ever deliver the event (the job road runs
  // without one): the record is dropped instead of tripping wxWidgets' check.
  if (!wxTheApp) return;
  try {
    if (record->kind == NOTIFICATION_SERVER_OFFLINE) {
      if (wxEvtHandler* window = m_Window.load()) {
        wxCommandEvent event(VT_EVT_SERVER_MESSAGE, -1);
        event.SetInt(kServerMessageConnectionLost);
        event.SetString(wxString::FromUTF8(record->serverAddress.c_str()));
        window->AddPendingEvent(event);
      }
      return;
    }
    GetServerNotificationHandler()->Queue(ServerNotificationEvent(-1, *record));
  } catch (...) {
    // The session library's worker must survive whatever posting throws (memory).
  }
}
