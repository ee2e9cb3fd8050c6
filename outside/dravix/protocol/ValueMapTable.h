// A value map seen through the ticket access table, for the helpers that move keys between
// tables and the wire. It takes no lock: its user holds whatever guards the map.
#pragma once

#include <settara/ValueMap.h>

namespace dravix {

class ValueMapTable {
public:
    explicit ValueMapTable(STICKET_VALUEMAP& values);
    ValueMapTable(const ValueMapTable&) = delete;
    ValueMapTable& operator=(const ValueMapTable&) = delete;

    STICKET_ACCESS* get() { return &table_; }

private:
    STICKET_ACCESS table_{};
};

}  // namespace dravix
