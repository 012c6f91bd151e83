#pragma once

#include <SDL_haptic.h>

/// The first device that can rumble, if there is one.
class Vibrator {
public:
    Vibrator();
    ~Vibrator();
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;

    [[nodiscard]] bool Exists() const { return _device != nullptr; }
    /// An amplitude of 0 stops it.
    void Play(float amplitude, float seconds);

private:
    SDL_Haptic* _device = nullptr;
};
