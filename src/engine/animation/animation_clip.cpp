/*
 * Evaluates a track as a cubic curve through its keys. Sample finds the two keys around a time and
 * bends the path between them by the tangents that TangentAt derives from the neighbouring slopes.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace {

using Keys = std::vector<AnimationTrack::Key>;

/// From key `index` to the next.
Vec3 SlopeAfter(const Keys& keys, std::size_t index) {
    const float span = keys[index + 1].time - keys[index].time;
    return span > 0 ? (keys[index + 1].value - keys[index].value) / span : Vec3(0);
}

Vec3 TangentAt(const Keys& keys, std::size_t index, bool loops) {
    const std::size_t last = keys.size() - 1;
    if ((index == 0 || index == last) && !loops) return {};
    // In a loop the first and last keys are the same moment, so the neighbour across the seam is
    // one key further in.
    const Vec3 before = SlopeAfter(keys, index == 0 ? last - 1 : index - 1);
    const Vec3 after = SlopeAfter(keys, index == last ? 0 : index);
    // The harmonic mean, and level at a peak, is what keeps the curve between its keys.
    Vec3 tangent;
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5.
        if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return tangent;
}

}  // namespace

Vec3 AnimationTrack::Sample(float time, bool loops) const {
    // Needs at least one key. Of keys at the same time the last is taken, so the span below is
    // above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const auto index = static_cast<std::size_t>(next - keys.begin()) - 1;
    const Key& from = keys[index];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec3 bend = TangentAt(keys, index, loops) * (1 - t) - TangentAt(keys, index + 1, loops) * t;
    return from.value + (next->value - from.value) * (t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}
