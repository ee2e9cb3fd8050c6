#pragma once
// A view that records the discard events the broadcaster hands it.
#include <utility>
#include <vector>

#include <wx/event.h>

#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"

class DiscardRecorder : public wxEvtHandler {
 public:
  DiscardRecorder() {
    Bind(VT_EVT_DISCARD, [this](DiscardEvent& e) { seen.emplace_back(e.GetTicketType(), e.GetTicketId()); });
    Broadcaster::GetInstance()->RegisterEvents(m_Types, this);
  }
  ~DiscardRecorder() override { Broadcaster::GetInstance()->UnregisterEvents(m_Types, this); }
  // The (type, id) pairs told since the last call.
  std::vector<std::pair<int, int>> Collect() {
    if (m_pendingEvents && !m_pendingEvents->IsEmpty()) ProcessPendingEvents();
    return std::exchange(seen, {});
  }

 private:
  const int m_Types[2] = {VT_EVT_DISCARD, -1};
  std::vector<std::pair<int, int>> seen;
};
