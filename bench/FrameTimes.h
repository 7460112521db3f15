#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

/// What this process has computed so far, on all its threads. Other work on the machine does not count.
inline double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// How long each of some frames took, in milliseconds.
class FrameTimes {
public:
    void Measure(const auto& playFrame) {
        const double start = CpuMilliseconds();
        playFrame();
        _times.push_back(CpuMilliseconds() - start);
    }

    double Mean() const {
        return std::reduce(_times.begin(), _times.end()) / static_cast<double>(_times.size());
    }

    double Percentile(size_t percent) const {
        std::vector<double> sorted = _times;
        std::ranges::sort(sorted);
        return sorted.at((sorted.size() - 1) * percent / 100);
    }

private:
    std::vector<double> _times;
};
