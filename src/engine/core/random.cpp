/*
 * Draws repeatable random numbers, all of them through `Next`, which advances the 64-bit state and
 * scrambles the old one into 32 bits. Two process-wide generators keep apart the shared sequence
 * and the seeds for fresh generators, so making a fresh one does not disturb the shared one.
 */
#include "engine/core/random.h"

#include <bit>
#include <random>

#include "engine/core/process_state.h"

void RandomGenerator::Reseed(std::uint64_t seed) {
    _state = 0;
    Next();
    _state += seed;
    // This step multiplies the seed through the state, so that neighbouring seeds do not start
    // from neighbouring states.
    Next();
}

std::uint32_t RandomGenerator::Next() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since `max - min` can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The high half of the product scales the draw to 0..span-1: a span of 6 and a draw of 2^31
    // give 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a float holds exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 8) / static_cast<float>(0xffffff);
}

// Braces, because they fix the order in which the components are drawn.

Vec2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Points in the square's corners are drawn again to keep the spread even, so the number of
        // draws used varies.
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

namespace Random {
namespace {

std::uint64_t UnrepeatableSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

struct Generators {
    RandomGenerator global{UnrepeatableSeed()};
    RandomGenerator seeds{UnrepeatableSeed()};
};

}  // namespace

RandomGenerator& Global() {
    return ProcessWide<Generators>().global;
}

RandomGenerator Fresh() {
    RandomGenerator& seeds = ProcessWide<Generators>().seeds;
    // Drawn in its own statement, because the operands of `|` have no fixed order of evaluation.
    const std::uint64_t high = seeds.Next();
    return RandomGenerator(high << 32 | seeds.Next());
}

void SeedEverything(std::uint64_t seed) {
    // The complement always differs from the seed, so the two generators do not start alike.
    ProcessWide<Generators>() = {RandomGenerator(seed), RandomGenerator(~seed)};
}

}  // namespace Random
