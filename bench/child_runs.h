// What the start-up and session benchmarks share about their runs of the program
// as a child process: a state folder for each, and what they make of the timed
// runs: the median of each side, and the ratio of the two against its target,
// printed in one line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace bench {

// Each run gets an empty state folder of its own: the program keeps a
// recovery file there while its window is open, and a run ended at its first
// frame leaves that file behind, which the next start would offer to recover.
inline std::string freshStateFolder() {
    char name[] = "/tmp/norvant-bench-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return name;
}

// In the child, before it becomes the program: the state folder given, its
// standard output into the pipe the parent reads, its standard error gone.
inline void settleChild(const std::string& state, int outFd) {
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    dup2(outFd, STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline void printRatio(const char* name, double ratio, double target) {
    std::printf("%s: ratio %.2f (target <= %g) %s\n", name, ratio, target, ratio <= target ? "met" : "missed");
}

}  // namespace bench
