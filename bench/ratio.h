// What the start-up and session benchmarks make of their timed runs: the median of
// each side, and the ratio of the two against its target, printed in one line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace bench {

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline void printRatio(const char* name, double ratio, double target) {
    std::printf("%s: ratio %.2f (target <= %g) %s\n", name, ratio, target, ratio <= target ? "met" : "missed");
}

}  // namespace bench
