#include "TarvoServersList.h"

#include <wx/event.h>

#include "Doorlin.h"

namespace doorlin {

namespace {
// Servers older than this major version cannot serve this client.
constexpr std::int32_t kMinimumMajorVersion = 7;
constexpr int kDiscoverySeconds = 10;

wxString fromNarrow(const char* text) { return text ? wxString::FromUTF8(text) : wxString(); }
}  // namespace

TarvoServersList& TarvoServersList::GetInstance() {
  static TarvoServersList instance;
  return instance;
}

TarvoServersList::~TarvoServersList() { CancelTarvoDiscovery(); }

wxString TarvoServersList::MakeEntry(const DiscoveredServer& server) {
  return fromNarrow(server.GetName()) + " (" + fromNarrow(server.GetAddress()) + ")";
}

void TarvoServersList::StartDiscovery(Doorlin* dialog) {
  // The earlier dialog's discovery ends first, so none of its servers reach this dialog.
  CancelTarvoDiscovery();
  {
    std::lock_guard lock(m_mutex);
    m_dialog = dialog;
  }
  dialog->ClearServerEntries();
  EnumerateTarvoServers(&ServerFoundCallback, &DiscoveryDoneCallback, nullptr, nullptr,
                        kDiscoverySeconds, this, true);
}

void TarvoServersList::AddServer(Doorlin* dialog, const wxString& entry) {
  {
    std::lock_guard lock(m_mutex);
    if (!dialog || dialog != m_dialog) return;
  }
  // Only this thread changes the attached dialog, so it stays attached while we append.
  dialog->AppendServerEntry(entry);
}

void TarvoServersList::Detach(Doorlin* dialog) {
  {
    std::lock_guard lock(m_mutex);
    if (dialog != m_dialog) return;
    m_dialog = nullptr;
  }
  // Outside the lock: cancelling waits for a callback that may be waiting for the lock.
  CancelTarvoDiscovery();
}

void TarvoServersList::PostEntry(const wxString& entry) {
  std::lock_guard lock(m_mutex);
  if (!m_dialog) return;
  auto* event = new wxThreadEvent(wxEVT_THREAD, Doorlin::kServerFoundEventId);
  event->SetString(entry);
  wxQueueEvent(m_dialog, event);
}

bool TarvoServersList::ServerFoundCallback(DiscoveredServerRef server, void* context) {
  try {
    if (server && context && server->GetMajorVersion() >= kMinimumMajorVersion)
      static_cast<TarvoServersList*>(context)->PostEntry(MakeEntry(*server));
  } catch (...) {
    // A server we cannot list is dropped; the discovery goes on.
  }
  return true;
}

void TarvoServersList::DiscoveryDoneCallback(int status, void* context) {
  if (context) static_cast<TarvoServersList*>(context)->m_discoveryStatus = status;
}

}  // namespace doorlin
