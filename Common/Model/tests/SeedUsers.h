#pragma once
// The logged-in user of the simulated server.
constexpr int kOperator = 7;
