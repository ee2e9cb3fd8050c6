#pragma once
// What the job road checks of a job file and of the printer's configuration before the job
// goes to the server.
#include <string>

namespace veltrope {

// True when the job file is there and holds no byte: the server would store it as a job.
bool IsEmptyJobFile(const std::string& path);

// The key of the first device, workflow or media id in the configuration file that is not a
// whole number above 0: missing or empty, a text, or a number type holding text (the store
// reads each as 0, which names no preset), a fraction, 0 or negative; empty when every id
// there is one.
std::string InvalidConfiguredId(const std::string& configFile);

}  // namespace veltrope
