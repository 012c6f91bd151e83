/*
 * Reads the process-wide clock, which nothing here advances; only the two setters write to it, and
 * both clamp what they are given. The wall clock is separate and comes from the application's
 * host.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/host/host.h"
#include "engine/scene/clock.h"

namespace Time {

float Delta() {
    const Clock& clock = ProcessWide<Clock>();
    return clock.inFixedStep ? FixedStep : clock.unscaledDelta * clock.scale;
}

float UnscaledDelta() {
    return ProcessWide<Clock>().unscaledDelta;
}

double Elapsed() {
    return ProcessWide<Clock>().elapsed;
}

double UnscaledElapsed() {
    return ProcessWide<Clock>().unscaledElapsed;
}

std::uint64_t FrameCount() {
    return ProcessWide<Clock>().frameCount;
}

float FixedStepFraction() {
    // With 0.005 s not yet stepped and steps of 0.02 s this gives 0.25. A backlog longer than one
    // step stays at 1.
    return Clamp01(static_cast<float>(ProcessWide<Clock>().unstepped / FixedStep));
}

float Scale() {
    return ProcessWide<Clock>().scale;
}

void SetScale(float scale) {
    ProcessWide<Clock>().scale = std::max(scale, 0.f);
}

int TargetFrameRate() {
    return ProcessWide<Clock>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    ProcessWide<Clock>().targetFrameRate = std::max(framesPerSecond, 1);
}

WallTime WallClock() {
    return Application::Current().GetHost().Now();
}

}  // namespace Time
