#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Tamvel::Utils {

/// Drops a coordinate of a vector, or adds one.
namespace VectorHelper {

inline const Vec3 zero_one_oneVector{0, 1, 1};
inline const Vec3 one_zero_oneVector{1, 0, 1};
inline const Vec3 one_one_zeroVector{1, 1, 0};

// clang-format off
inline Vec3 zero_one_one() { return zero_one_oneVector; }
inline Vec3 one_zero_one() { return one_zero_oneVector; }
inline Vec3 one_one_zero() { return one_one_zeroVector; }

inline Vec3 ScaleWithZeroOneOne(Vec3 v) { return v * zero_one_one(); }
inline Vec3 ScaleWithOneZeroOne(Vec3 v) { return v * one_zero_one(); }
inline Vec3 ScaleWithOneOneZero(Vec3 v) { return v * one_one_zero(); }

inline Vec2 XY(Vec3 v) { return {v.x, v.y}; }
inline Vec2 XZ(Vec3 v) { return {v.x, v.z}; }
inline Vec2 YZ(Vec3 v) { return {v.y, v.z}; }
inline Vec3 XZ(Vec2 v) { return {v.x, 0, v.y}; }
inline Vec3 YX(Vec2 v) { return {0, v.x, v.y}; }
// clang-format on

}  // namespace VectorHelper

/// Random directions from the global generator.
namespace RandomHelper {

inline int Sign() {
    return Random::Global().Value() < 0.5f ? -1 : 1;
}

inline Vec2 OnUnitCircle() {
    return Normalized({Random::Global().InsideUnitCircle(), 0});
}

}  // namespace RandomHelper
}  // namespace Tamvel::Utils
