#pragma once
// The tickets the production tests seed for themselves: device 60, workflow 40 and job 50.
constexpr int kDevice = 60;
constexpr int kWorkflow = 40;
constexpr int kJob = 50;
