#pragma once
// What the job road checks of a job file and of the printer's configuration before the job
// goes to the server.
#include <string>

namespace veltrope {

// True when the job file is there and holds no byte: the server would store it as a job.
bool IsEmptyJobFile(const std::string& path);

// The key of the first device, workflow or media id in the configuration file that does not
// read as a whole number: a text, or a number type holding text (the store reads either as 0,
// which names no preset) or a fraction; empty when every id there reads.
std::string UnreadableConfiguredId(const std::string& configFile);

}  // namespace veltrope
