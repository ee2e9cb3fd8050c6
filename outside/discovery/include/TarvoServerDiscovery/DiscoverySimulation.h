#pragma once
// Controls of the stand-in discovery: instead of listening on the network it reports the
// servers announced here.
#include <cstdint>

#include "TarvoServerDiscovery/TarvoServerDiscovery.h"

extern "C" {

// Reports a server to the running discovery and waits until its found callback has
// returned. False when no discovery is running (nothing is reported then).
TARVO_DISCOVERY_API bool TarvoDiscoveryAnnounce(const char* name, const char* address,
                                                std::int32_t majorVersion);

// True while a discovery is running.
TARVO_DISCOVERY_API bool TarvoDiscoveryIsRunning();

}  // extern "C"
