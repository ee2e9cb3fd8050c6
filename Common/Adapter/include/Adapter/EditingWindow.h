#pragma once
// An open window's claim on the tickets it edits: the tickets it loaded and every ticket written
// while it is the editing window. A window is the editing window from the user's input in it (or
// in a dialog over it) until input reaches another one, and while it loads or saves. Its button
// commits, counts and drops only what it claims: what its pages wrote, and what it loaded that no
// other open window wrote; what it leaves pending when it ends is dropped.
#include <functional>
#include <utility>

#include "Adapter/TicketUpdateList.h"

class wxWindow;

class EditingWindow {
 public:
  using Tickets = TICKET_UPDATE_LIST::Tickets;

  // `own` answers the window's tickets whenever asked: what it has loaded may change, and a
  // window that answers none (a hidden one) claims nothing. Input in `window` or under it makes
  // this the editing window; without a window only a Scope does.
  explicit EditingWindow(std::function<Tickets()> own, wxWindow* window = nullptr);
  // A window that always edits the same tickets.
  explicit EditingWindow(Tickets own, wxWindow* window = nullptr);
  // Drops the changes of what it claims and no other open window has loaded: a window that ends
  // without OK or Cancel leaves nothing pending.
  ~EditingWindow();
  EditingWindow(const EditingWindow&) = delete;
  EditingWindow& operator=(const EditingWindow&) = delete;

  // The window's own tickets but those another open window wrote (it only shows them), then
  // every other pending ticket written while it was the editing window, whichever window shows
  // it; nothing while it has no ticket of its own.
  Tickets Edited() const;

  // The tickets of a panel that no window holds: its own, then every pending ticket that no open
  // window loaded or claims.
  static Tickets Unclaimed(Tickets own);

  // Makes the window the editing window while it lives (what the window does by itself: a
  // load, a save), then gives the role back.
  class Scope {
   public:
    explicit Scope(const EditingWindow& window);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TICKET_UPDATE_LIST::Claimant m_before;
  };

 private:
  friend class EditingInput;
  // The tickets the open windows but `window` have loaded.
  static Tickets LoadedElsewhere(const EditingWindow* window);
  // True when an open window but `window` that shows tickets wrote the pending ticket.
  static bool WrittenByAnotherOpenWindow(const TICKET_UPDATE_LIST::Claims& claims, const std::pair<int, int>& ticket,
                                         const EditingWindow* window);

  std::function<Tickets()> m_own;
  wxWindow* m_window;
};
