#pragma once
// Whether a user is connected to the server: the server keeps one ticket of type 12 per
// connection, naming the user id in "General/ID".
#include "Adapter/PropertyAdapter.h"

class UserConnectionAdapter : public BasePropertyAdapter {
 public:
  bool IsUserConnected(int userId);
};
