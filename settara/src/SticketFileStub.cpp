#include "SticketInternal.h"

namespace settara_detail {
STICKET_ACCESS* CreateFileTicket(const char* /*path*/, const STICKET_IDENTITY& /*identity*/) { return nullptr; }
}  // namespace settara_detail
