// Paired runs: ours and the reference alternate, each figure is the median of its runs.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

inline double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Prints "<what>: ours X s, <reference> Y s, ratio X/Y" from `runs` pairs.
inline void pair(const std::string& what, const std::string& reference, int runs, const std::function<void()>& ours,
                 const std::function<void()>& theirs) {
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(seconds(ours));
        b.push_back(seconds(theirs));
    }
    const double x = median(a), y = median(b);
    std::printf("%-44s ours %9.4f s   %-22s %9.4f s   ratio %6.2f\n", what.c_str(), x, reference.c_str(), y, x / y);
    std::fflush(stdout);
}

// The new pairs' line: the medians, their ratio and the goal it is held to.
inline void report(const std::string& what, const std::string& reference, double x, double y, double goal,
                   const char* unit = "s") {
    std::printf("%-44s ours %9.4f %s   %-22s %9.4f %s   ratio %6.2f   goal <= %.1f: %s\n", what.c_str(), x, unit,
                reference.c_str(), y, unit, x / y, goal, x / y <= goal ? "met" : "missed");
    std::fflush(stdout);
}

// Paired runs of two measurements that time themselves (seconds, negative on failure): the two
// medians, or nothing when a run failed.
inline bool pairedMedians(int runs, const std::function<double()>& ours, const std::function<double()>& theirs,
                          double& x, double& y) {
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(ours());
        b.push_back(theirs());
        if (a.back() < 0 || b.back() < 0) return false;
    }
    x = median(a);
    y = median(b);
    return true;
}

}  // namespace bench
