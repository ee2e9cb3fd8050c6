/*
 * Tells whether at least one ticket of type 12 holds the user ID in "General/ID".
 */
#include "Adapter/UserConnectionAdapter.h"

#include <vector>

namespace {
constexpr int kConnectionTicketType = 12;
}

bool UserConnectionAdapter::IsUserConnected(int userId) {
  std::vector<int> ids;
  GetTicketIDsWithValue(kConnectionTicketType, "General/ID", userId, ids);
  return !ids.empty();
}
