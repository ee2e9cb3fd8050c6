#pragma once
// Fills the server box of the open login dialog with the servers the discovery finds.
// Discovery callbacks come on the discovery's thread and reach the dialog only as queued
// events; the attached dialog is guarded so that one being destroyed gets nothing.
#include <atomic>
#include <cstdint>
#include <mutex>

#include <wx/string.h>

#include "TarvoServerDiscovery/TarvoServerDiscovery.h"

namespace doorlin {

class Doorlin;

class TarvoServersList {
public:
  static TarvoServersList& GetInstance();

  TarvoServersList(const TarvoServersList&) = delete;
  TarvoServersList& operator=(const TarvoServersList&) = delete;

  // Attaches the dialog, empties its list and starts a new discovery.
  void StartDiscovery(Doorlin* dialog);
  // On the user-interface thread: appends the entry when the dialog is still attached.
  void AddServer(Doorlin* dialog, const wxString& entry);
  // Cancels the discovery and detaches the dialog when it is the attached one.
  void Detach(Doorlin* dialog);

  std::int32_t GetDiscoveryStatus() const { return m_discoveryStatus; }

  // "name (address)".
  static wxString MakeEntry(const DiscoveredServer& server);

private:
  TarvoServersList() = default;
  ~TarvoServersList();

  static bool ServerFoundCallback(DiscoveredServerRef server, void* context);
  static void DiscoveryDoneCallback(int status, void* context);
  void PostEntry(const wxString& entry);

  std::mutex m_mutex;
  Doorlin* m_dialog = nullptr;
  std::atomic<std::int32_t> m_discoveryStatus{0};
};

}  // namespace doorlin
