#pragma once
// Keys the tests set on the simulated server's tickets and read back.
#include <dravix/TicketValues.h>

#include <string>

// The port's answer to the last request of a device.
constexpr const char* kResult = "Port/Status/RequestResult";

static inline dravix::KeyValue num(const std::string& key, double v) {
    return dravix::KeyValue::scalar(key, dravix::TicketValue::number(v));
}
static inline dravix::KeyValue text(const std::string& key, const std::string& v) {
    return dravix::KeyValue::scalar(key, dravix::TicketValue::text(v));
}
