#include "Adapter/EditingWindow.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/window.h>

#include "Adapter/TicketTypes.h"

namespace {

struct OpenWindows {
  std::mutex mutex;
  std::vector<const EditingWindow*> windows;
  // Installed while a window that takes input is open.
  std::unique_ptr<wxEventFilter> input;
  int withInput = 0;
};

OpenWindows& Open() {
  static OpenWindows open;
  return open;
}

bool Contains(const EditingWindow::Tickets& tickets, const std::pair<int, int>& ticket) {
  return std::find(tickets.begin(), tickets.end(), ticket) != tickets.end();
}

bool IsOpen(TICKET_UPDATE_LIST::Claimant claimant) {
  const std::lock_guard<std::mutex> lock(Open().mutex);
  const auto& windows = Open().windows;
  return std::find(windows.begin(), windows.end(), claimant) != windows.end();
}

std::vector<const EditingWindow*> OpenWindowsBut(const EditingWindow* window) {
  std::vector<const EditingWindow*> others;
  {
    const std::lock_guard<std::mutex> lock(Open().mutex);
    others = Open().windows;
  }
  others.erase(std::remove(others.begin(), others.end(), window), others.end());
  return others;
}

// The user's own doing: keys, mouse buttons and the wheel, the focus, and what controls send
// for them. Updates, creations and what threads and the server send are nobody's input.
bool IsInput(const wxEvent& event) {
  static const wxEventType kInputTypes[] = {
      wxEVT_KEY_DOWN,   wxEVT_KEY_UP,      wxEVT_CHAR,         wxEVT_CHAR_HOOK, wxEVT_LEFT_DOWN,
      wxEVT_LEFT_UP,    wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN,  wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK,
      wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,    wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN, wxEVT_AUX1_UP,
      wxEVT_AUX2_DOWN,  wxEVT_AUX2_UP,     wxEVT_MOUSEWHEEL,   wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS};
  const wxEventType type = event.GetEventType();
  if (std::find(std::begin(kInputTypes), std::end(kInputTypes), type) != std::end(kInputTypes)) return true;
  if (!event.IsCommandEvent() || !event.GetEventObject()) return false;
  return type != wxEVT_UPDATE_UI && type != wxEVT_CREATE && type != wxEVT_DESTROY;
}

}  // namespace

// Input in a window, or in a dialog over it, makes the innermost open window holding it the
// editing window; input elsewhere leaves the role where it is.
class EditingInput : public wxEventFilter {
 public:
  int FilterEvent(wxEvent& event) override {
    if (!IsInput(event)) return Event_Skip;
    auto* const window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!window) return Event_Skip;
    if (const EditingWindow* const editing = Holding(window)) GetTicketUpdateList()->SetClaimant(editing);
    return Event_Skip;
  }

 private:
  static const EditingWindow* Holding(wxWindow* window) {
    const std::lock_guard<std::mutex> lock(Open().mutex);
    for (; window; window = window->GetParent())
      for (const EditingWindow* open : Open().windows)
        if (open->m_window == window) return open;
    return nullptr;
  }
};

// A hidden window, which answers no tickets, claims nothing: its writes hold nothing back.
bool EditingWindow::WrittenByAnotherOpenWindow(const TICKET_UPDATE_LIST::Claims& claims,
                                               const std::pair<int, int>& ticket, const EditingWindow* window) {
  for (const EditingWindow* other : OpenWindowsBut(window))
    for (const auto& [claimed, claimant] : claims)
      if (claimed == ticket && claimant == other && !other->m_own().empty()) return true;
  return false;
}

EditingWindow::Tickets EditingWindow::LoadedElsewhere(const EditingWindow* window) {
  Tickets loaded;
  for (const EditingWindow* other : OpenWindowsBut(window))
    for (const auto& ticket : other->m_own()) loaded.push_back(ticket);
  return loaded;
}

EditingWindow::EditingWindow(std::function<Tickets()> own, wxWindow* window)
    : m_own(std::move(own)), m_window(window) {
  const std::lock_guard<std::mutex> lock(Open().mutex);
  Open().windows.push_back(this);
  if (!m_window || Open().withInput++ > 0) return;
  Open().input = std::make_unique<EditingInput>();
  wxEvtHandler::AddFilter(Open().input.get());
}

EditingWindow::EditingWindow(Tickets own, wxWindow* window)
    : EditingWindow([own = std::move(own)] { return own; }, window) {}

// What another open window wrote, or has loaded, stays that window's.
EditingWindow::~EditingWindow() {
  TICKET_UPDATE_LIST& pending = *GetTicketUpdateList();
  const Tickets loadedElsewhere = LoadedElsewhere(this);
  TICKET_UPDATE_LIST::Claims claims;
  pending.GetPendingClaims(claims);
  for (const auto& ticket : Edited()) {
    if (Contains(loadedElsewhere, ticket) || WrittenByAnotherOpenWindow(claims, ticket, this)) continue;
    const auto [type, id] = ticket;
    if (pending.HasNoChanges(type, id)) continue;
    pending.Discard(type, id);
    pending.NotifyDiscarded(type, id);
  }
  pending.ForgetClaimant(this);
  std::unique_ptr<wxEventFilter> input;
  {
    const std::lock_guard<std::mutex> lock(Open().mutex);
    auto& windows = Open().windows;
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    if (m_window && --Open().withInput == 0) input = std::move(Open().input);
  }
  if (input) wxEvtHandler::RemoveFilter(input.get());
}

// A ticket it only shows, written from another open window, is that window's to store or drop:
// the window shows the new value and leaves it pending.
EditingWindow::Tickets EditingWindow::Edited() const {
  const Tickets own = m_own();
  if (own.empty()) return own;
  TICKET_UPDATE_LIST::Claims claims;
  GetTicketUpdateList()->GetPendingClaims(claims);
  Tickets edited;
  for (const auto& ticket : own)
    if (!WrittenByAnotherOpenWindow(claims, ticket, this) && !Contains(edited, ticket)) edited.push_back(ticket);
  for (const auto& [ticket, claimant] : claims) {
    if (claimant != this || ticket.first == TT_LOCALSTATUS || Contains(edited, ticket)) continue;
    edited.push_back(ticket);
  }
  return edited;
}

EditingWindow::Tickets EditingWindow::Unclaimed(Tickets own) {
  const Tickets loadedElsewhere = LoadedElsewhere(nullptr);
  TICKET_UPDATE_LIST::Claims claims;
  GetTicketUpdateList()->GetPendingClaims(claims);
  for (const auto& claim : claims) {
    const auto& ticket = claim.first;
    if (ticket.first == TT_LOCALSTATUS || Contains(own, ticket) || Contains(loadedElsewhere, ticket)) continue;
    if (WrittenByAnotherOpenWindow(claims, ticket, nullptr)) continue;
    own.push_back(ticket);
  }
  return own;
}

EditingWindow::Scope::Scope(const EditingWindow& window) : m_before(GetTicketUpdateList()->SetClaimant(&window)) {}

// A window that ended meanwhile does not get the role back.
EditingWindow::Scope::~Scope() {
  GetTicketUpdateList()->SetClaimant(m_before && IsOpen(m_before) ? m_before : nullptr);
}
