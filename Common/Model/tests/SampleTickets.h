#pragma once
// Job 2 and workflow 2 of the seed, which the job-settings tests give their samples.
constexpr int kSeeded = 2;
