#pragma once

#include "engine/core/random.h"

class Driver;

/// Taps, double-taps and drags at random, mostly on reachable buttons.
class Monkey {
public:
    /// Its own generator, so that the game draws the same numbers with and without it.
    Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    /// Returns how many gestures it made.
    int Play(double seconds);

private:
    Vec2 Anywhere();
    Vec2 PickTarget();

    Driver& _driver;
    RandomGenerator _random;
};
