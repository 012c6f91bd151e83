#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

/// One local property of one named object over time. The curve passes smoothly through its keys.
struct AnimationTrack {
    enum class Property {
        Position,
        /// Euler degrees.
        Angles,
        Scale
    };
    struct Key {
        float time;
        Vec3 value;
    };

    /// The name of the animator's object or of one below it.
    std::string object;
    Property property = Property::Angles;
    /// In rising order of time.
    std::vector<Key> keys;

    /// Never overshoots a key. In a loop, a curve that ends where it began is smooth across the seam too.
    [[nodiscard]] Vec3 Sample(float time, bool loops) const;
};

struct AnimationEvent {
    float time;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;
