#pragma once
// Internal settings of the session library. Not exported: only code linked into the library
// (and the unit tests built from the same objects) can change them.
#include <chrono>
#include <string>

namespace gatekin::settings {

// File name of the communication library, looked up in this module's own folder.
std::string DravixLibraryName();
void SetDravixLibraryName(const std::string& name);

// Period of the server liveness probe (15 seconds; GATEKIN_PROBE_PERIOD_MS in the environment
// when the library is loaded sets another).
std::chrono::milliseconds ProbePeriod();
void SetProbePeriod(std::chrono::milliseconds period);

}  // namespace gatekin::settings
