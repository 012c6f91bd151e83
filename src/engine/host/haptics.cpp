/*
 * Plays vibrations on the current application's host, which is looked up anew for each call; the
 * on/off switch is kept apart from it, in process-wide state.
 */
#include "engine/host/haptics.h"

#include "engine/application.h"
#include "engine/host/host.h"

namespace {

struct HapticsState {
    bool enabled = true;
};

Host& Device() {
    return Application::Current().GetHost();
}

}  // namespace

namespace Haptics {

bool IsSupported() {
    return Device().CanRumble();
}

bool IsEnabled() {
    return ProcessWide<HapticsState>().enabled;
}

void SetEnabled(bool enabled) {
    ProcessWide<HapticsState>().enabled = enabled;
}

void Play(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact: return PlayConstant(0.3f, 0.8f, 0.04f);
        case HapticPreset::MediumImpact: return PlayConstant(0.6f, 0.5f, 0.08f);
    }
}

void PlayConstant(float amplitude, float frequency, float seconds) {
    if (IsEnabled() && IsSupported()) Device().Rumble(Clamp01(amplitude), Clamp01(frequency), seconds);
}

// Ignores the switch, so a rumble begun before SetEnabled(false) can still be stopped.
void Stop() {
    if (IsSupported()) Device().Rumble(0, 0, 0);
}

}  // namespace Haptics
