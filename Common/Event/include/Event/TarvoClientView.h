#pragma once
// The secondary base of views that listen to ticket keys: the view's id and its own key set.
// Registrations go to the Broadcaster with the handler the view passes.
#include <set>
#include <string>

#include <wx/event.h>

class TarvoClientView {
 public:
  TarvoClientView() = default;
  virtual ~TarvoClientView() = default;

  int GetViewId() const { return m_ViewId; }
  void SetViewId(int id) { m_ViewId = id; }
  const std::set<std::string>& GetListenedKeys() const { return m_ListenedKeys; }

  void AddListenedKey(const char* key);
  void AddListenedKeys(const char* const* keys);
  bool RemoveListenedKey(const char* key);

  bool RegisterForEvents(const int* eventTypes, wxEvtHandler* handler);
  bool UnregisterFromEvents(const int* eventTypes, wxEvtHandler* handler);
  bool RegisterKeyListener(const char* key, wxEvtHandler* handler);
  bool RegisterKeyListeners(const char* const* keys, wxEvtHandler* handler);
  bool UnregisterKeyListener(const char* key, wxEvtHandler* handler);
  bool UnregisterKeyListeners(const char* const* keys, wxEvtHandler* handler);
  bool AddAllKeysListener(wxEvtHandler* handler);
  bool RemoveAllKeysListener(wxEvtHandler* handler);

 private:
  int m_ViewId = -1;
  std::set<std::string> m_ListenedKeys;
};
