#pragma once
// The logged-in user of the simulated server.
inline constexpr int kOperator = 7;
