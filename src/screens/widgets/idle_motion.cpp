/*
 * Works out each pose from the elapsed time instead of adding steps, so uneven frames cause no
 * drift.
 */
#include "screens/widgets/idle_motion.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

void UiSpin::Update() {
    Object().SetLocalAngles({0, 0, -static_cast<float>(std::fmod(Time::UnscaledElapsed() * degreesPerSecond, 360))});
}

void UiBob::Update() {
    // With a period of 0.8, one second gives phase 0.25 and a dip of about 9.9.
    const auto phase = static_cast<float>(std::fmod(Time::UnscaledElapsed() / period, 1));
    Object().SetLocalPosition({0, -depth * std::sin(phase * Pi), 0});
}
