#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// A random sequence (PCG32) that is the same on every platform for the same seed.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) { Reseed(seed); }

    void Reseed(std::uint64_t seed);
    std::uint32_t Next();

    /// `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    /// 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state = 0;
};

namespace Random {

/// The generator that the game shares. Effects that only decorate use their own, so they never change a run.
RandomGenerator& Global();

/// A new generator that owes nothing to the global one, and differs each time unless the application has a seed.
RandomGenerator Fresh();

/// Fixes the global generator and every fresh one from here on.
void SeedEverything(std::uint64_t seed);

}  // namespace Random
