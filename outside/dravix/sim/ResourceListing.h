// The server's colour resources: a file put into the resource folder of its kind is listed in
// the system ticket (0, 1), as "$(MACRO)/name", in the list of its kind.
#pragma once

namespace dravix {

class SimServer;

void installResourceListing(SimServer& server);

}  // namespace dravix
