#pragma once

#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// A flat rectangle measured from its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    [[nodiscard]] Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    [[nodiscard]] Vec3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec3 Size() const { return max - min; }
    /// The smallest axis-aligned box around this one once `matrix` has moved it.
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin, direction;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Every conversion saturates at the range of an int, and gives 0 for not-a-number.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// One more than `value`, but never past the largest int, where a counter from an edited save may already stand.
constexpr int OneMore(int value) {
    return value < std::numeric_limits<int>::max() ? value + 1 : value;
}

/// Rounds to one decimal in double precision, halves to the even neighbour.
float RoundToOneDecimal(float value);

/// One step of a critically damped spring towards `target`; the caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Angles in degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in -180..180.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z onto `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// The zero vector for anything too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}
