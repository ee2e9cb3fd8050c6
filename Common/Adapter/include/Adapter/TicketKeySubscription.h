#pragma once
// Subscriptions of single ticket keys for change notifications through the server container.
// Changes arrive on the communication library's thread and are queued to the server-
// notification handler, which hands them to the views on the user-interface thread.
#include <cstdint>
#include <set>

#include <wx/string.h>

// Which registration with the container a subscription shares; at most 10.
class TicketKeySubscriptionID {
 public:
  // Throws std::runtime_error above 10.
  explicit TicketKeySubscriptionID(unsigned value);
  uint8_t Value() const { return m_Value; }

 private:
  uint8_t m_Value;
};

struct TicketKeySubscription {
  bool active = false;
  int ticketType = -1;
  int ticketId = -1;
  std::set<wxString> keys;  // filled by the owner
  int subscriptionId = -1;

  // Registers with the container once per id and binds this record to it; the result is active.
  bool Subscribe(const TicketKeySubscriptionID& id);
  // Hands the non-empty keys to the container for the record's ticket.
  void SendKeys();
  // Tells the container to stop, then resets.
  void Unsubscribe();
  // Inactive, no keys, no subscription; the container is not called.
  void Reset();
};
