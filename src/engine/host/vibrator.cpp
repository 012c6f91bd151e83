/*
 * Looks for a haptic device that accepts SDL's simple rumble and keeps the first; without one,
 * Play does nothing.
 */
#include "engine/host/vibrator.h"

#include <SDL.h>

#include "engine/core/math.h"

Vibrator::Vibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && !_device; ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device) continue;
        if (SDL_HapticRumbleInit(device) == 0) {
            _device = device;
        } else {
            SDL_HapticClose(device);
        }
    }
}

Vibrator::~Vibrator() {
    // The device has to be closed before its subsystem shuts down.
    if (_device) SDL_HapticClose(_device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Vibrator::Play(float amplitude, float seconds) {
    if (!_device) return;
    if (amplitude > 0 && seconds > 0) {
        // Rounded up, so that a very short rumble does not become 0 milliseconds.
        SDL_HapticRumblePlay(_device, amplitude, CeilToInt(seconds * 1000));
    } else {
        SDL_HapticRumbleStop(_device);
    }
}
