/*
 * Reduces measured values to percentiles and asks Linux about this process: memory and start time
 * come from text files under /proc, processor time from a system clock.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The kernel gives the value in kB, so 2048 becomes 2 MB.
        if (word == field && status >> word) return std::stod(word) / 1024;
    }
    throw std::runtime_error("The kernel does not report " + field);
}

}  // namespace

double Samples::Percentile(double percent) const {
    if (_values.empty()) throw std::runtime_error("Nothing was measured");
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // Picks the nearest rank and does not interpolate: the median of 4 values is at index
    // lround(1.5) = 2, the third.
    return sorted[std::lround(percent / 100 * static_cast<double>(sorted.size() - 1))];
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double ProcessorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double SecondsSinceLaunch() {
    constexpr int StartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string ticks;
    for (int field = 0; field < StartTimeField; ++field) stat >> ticks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    // The start is given in clock ticks since boot. At 100 ticks a second, 5000 means 50 s, so 53
    // s after boot the process is 3 s old.
    return sinceBoot - std::stod(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
