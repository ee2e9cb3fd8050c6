#pragma once
// Jobs of the model seed: job 1 is a plain job, job 2 a nesting.
inline constexpr int kPlain = 1;
inline constexpr int kNesting = 2;
