#pragma once
// Jobs of the model seed: job 1 is a plain job, job 2 a nesting.
constexpr int kPlain = 1;
constexpr int kNesting = 2;
