#pragma once
// The container a session hands out: the communication library's own, with its writes checked
// first for a password this library never sends. A user's "User/Password" is the digest of a
// password; a write of the empty password's digest, or of anything that is no digest, fails at
// once and reaches nobody (the server refuses such a password as well).
#include <dravix/DravixInterface.h>

namespace gatekin {

// The checked table over the library's container; null for null. Every table lives as long as
// the process, as the library's containers do: a caller that kept one after logout still reaches
// it, and it answers as the library's does.
ClientContainer* CheckedContainer(ClientContainer* container);

}  // namespace gatekin
