#include "Adapter/EditingWindow.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "Adapter/TicketTypes.h"

namespace {

struct OpenWindows {
  std::mutex mutex;
  std::vector<const EditingWindow*> windows;
};

OpenWindows& Open() {
  static OpenWindows open;
  return open;
}

bool Contains(const EditingWindow::Tickets& tickets, const std::pair<int, int>& ticket) {
  return std::find(tickets.begin(), tickets.end(), ticket) != tickets.end();
}

}  // namespace

EditingWindow::EditingWindow(std::function<Tickets()> own) : m_own(std::move(own)) {
  const std::lock_guard<std::mutex> lock(Open().mutex);
  Open().windows.push_back(this);
}

EditingWindow::EditingWindow(Tickets own) : EditingWindow([own = std::move(own)] { return own; }) {}

EditingWindow::~EditingWindow() {
  const std::lock_guard<std::mutex> lock(Open().mutex);
  auto& windows = Open().windows;
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

EditingWindow::Tickets EditingWindow::Edited() const {
  Tickets edited = m_own();
  if (edited.empty()) return edited;
  std::vector<const EditingWindow*> others;
  {
    const std::lock_guard<std::mutex> lock(Open().mutex);
    others = Open().windows;
  }
  Tickets claimed;
  for (const EditingWindow* other : others) {
    if (other == this) continue;
    for (const auto& ticket : other->m_own()) claimed.push_back(ticket);
  }
  Tickets pending;
  GetTicketUpdateList()->GetPendingTickets(pending);
  for (const auto& ticket : pending) {
    if (ticket.first == TT_LOCALSTATUS || Contains(edited, ticket) || Contains(claimed, ticket)) continue;
    edited.push_back(ticket);
  }
  return edited;
}
