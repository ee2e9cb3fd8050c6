// What the device selector and its media list read from the model: every device of the user
// with its name and unique id; one device's workflows and media presets with their names,
// unique ids and which is the default.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class IModel;

namespace bench {

struct SelectorListing {
  std::vector<int> devices;
  std::vector<int> workflows;
  std::vector<int> mediaPresets;
  size_t defaults = 0;  // default workflows and presets found
  size_t textBytes = 0;  // of every name and unique id read
};

// The lists of `device`, or of the user's first device when it is -1.
SelectorListing ReadSelectorListing(IModel& model, int device = -1);

// Logs in through the driver's session object to the server on 127.0.0.1 (DRAVIX_PORT_OVERRIDE
// names its port). False with the reason printed.
bool LogIn(const std::string& user, const std::string& password);
void LogOff();

}  // namespace bench
