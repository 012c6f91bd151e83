#pragma once

#include <chrono>
#include <cstdint>

using WallTime = std::chrono::system_clock::time_point;

namespace Time {

inline constexpr float FixedStep = 0.02f;
/// A slower frame counts as this long.
inline constexpr float LongestFrame = 0.1f;
/// A wait this near its end is over: sixty frames of a sixtieth must make a second, whatever the rounding.
inline constexpr float Tolerance = 1e-5f;

/// The scaled length of this frame; within a fixed step, `FixedStep`.
float Delta();
float UnscaledDelta();
/// Scaled seconds since the application started.
double Elapsed();
double UnscaledElapsed();
std::uint64_t FrameCount();
/// How far this frame lies between the last fixed step and the next, 0 to 1.
float FixedStepFraction();

float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The device's clock, which no time scale touches.
WallTime WallClock();

}  // namespace Time
