#pragma once
// The medium filter that reads a medium list's counter and none of its media.
constexpr const char* kCounterOnly = "COUNTER_ONLY";
