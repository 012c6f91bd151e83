/*
 * Computes rectangles, boxes, integer conversions, spring steps and rotations, with no state of
 * its own. The integer conversions all end in `TruncateToInt`, which deals with not-a-number and
 * out-of-range values for them. `AngleAxis` and `LookRotation` rely on `Normalized` giving zero
 * for a vector without a direction, and answer that with the identity.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(Min(), other.Min());
    // Held at or above `low`, so rectangles that do not meet get size zero, not a negative one:
    // spans 0..2 and 5..6 give low 5, high 5 and width 0.
    const Vec2 high = glm::max(low, glm::min(Max(), other.Max()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Size() * 0.5f;
    // Absolute axes give the farthest reach of any corner without visiting all eight: half sizes
    // of 1, turned 45 degrees about y, reach 1.41 along x.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because casting a double outside the range of an int is undefined.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

float RoundToOneDecimal(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10) / 10);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    // Limits the gap to what `maxSpeed` covers in `smoothTime`; `current - offset` below is then
    // the nearer target that the spring heads for.
    const float offset = std::clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;

    // Going from 0 to 10 and landing on 10.2 makes both comparisons true, so the step stops at 10
    // and the velocity is cleared.
    const bool overshot = (target > current) == (next > target);
    if (!overshot) return next;
    velocity = 0;
    return target;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis; call it all yaw.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to `forward` their cross product vanishes, so an axis that cannot be
    // parallel to `z` takes its place.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
