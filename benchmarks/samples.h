#pragma once

#include <chrono>
#include <vector>

/// Milliseconds since it was made.
class Stopwatch {
public:
    [[nodiscard]] double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

/// Measurements of one thing. Asking an empty set for a figure throws.
class Samples {
public:
    void Add(double value) { _values.push_back(value); }

    [[nodiscard]] double Percentile(double percent) const;
    [[nodiscard]] double Median() const { return Percentile(50); }
    [[nodiscard]] double Largest() const { return Percentile(100); }

private:
    std::vector<double> _values;
};

// What the kernel knows of this process.
double ResidentMegabytes();
double PeakResidentMegabytes();
double SecondsSinceLaunch();
/// On all of its threads together.
double ProcessorMilliseconds();
