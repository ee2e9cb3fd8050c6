/*
 * Keeps a view's own set of keys and forwards listener registration to the Broadcaster. The two
 * are independent: adding a key to the set registers no handler, and registering a handler leaves
 * the set as it is. The registration methods use no state of the view, only the handler they are
 * given.
 */
#include "Event/TarvoClientView.h"

#include "Event/Broadcaster.h"

void TarvoClientView::AddListenedKey(const char* key) {
  if (key) m_ListenedKeys.insert(key);
}

void TarvoClientView::AddListenedKeys(const char* const* keys) {
  // The list ends with a null pointer, and a null list counts as empty. Keys already in the set
  // are kept once.
  for (; keys && *keys; ++keys) m_ListenedKeys.insert(*keys);
}

// True only if the key was in the set; a null key gives false.
bool TarvoClientView::RemoveListenedKey(const char* key) { return key && m_ListenedKeys.erase(key) > 0; }

bool TarvoClientView::RegisterForEvents(const int* eventTypes, wxEvtHandler* handler) {
  return Broadcaster::GetInstance()->RegisterEvents(eventTypes, handler);
}

bool TarvoClientView::UnregisterFromEvents(const int* eventTypes, wxEvtHandler* handler) {
  return Broadcaster::GetInstance()->UnregisterEvents(eventTypes, handler);
}

bool TarvoClientView::RegisterKeyListener(const char* key, wxEvtHandler* handler) {
  return Broadcaster::GetInstance()->RegisterKeyListener(key, handler);
}

bool TarvoClientView::RegisterKeyListeners(const char* const* keys, wxEvtHandler* handler) {
  return Broadcaster::GetInstance()->RegisterKeyListeners(keys, handler);
}

bool TarvoClientView::UnregisterKeyListener(const char* key, wxEvtHandler* handler) {
  return Broadcaster::GetInstance()->UnregisterKeyListener(key, handler);
}

bool TarvoClientView::UnregisterKeyListeners(const char* const* keys, wxEvtHandler* handler) {
  return Broadcaster::GetInstance()->UnregisterKeyListeners(keys, handler);
}

bool TarvoClientView::AddAllKeysListener(wxEvtHandler* handler) {
  return Broadcaster::GetInstance()->AddAllKeysListener(handler);
}

bool TarvoClientView::RemoveAllKeysListener(wxEvtHandler* handler) {
  return Broadcaster::GetInstance()->RemoveAllKeysListener(handler);
}
