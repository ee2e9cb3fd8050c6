#pragma once
// The tickets the production tests seed for themselves: device 60, workflow 40 and job 50.
inline constexpr int kDevice = 60;
inline constexpr int kWorkflow = 40;
inline constexpr int kJob = 50;
