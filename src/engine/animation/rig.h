#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

class SceneObject;

/// The properties that an animator's clips drive, each as a numbered channel.
class Rig {
public:
    /// A value for each channel that is being driven: a vector, or a rotation's quaternion.
    using Pose = std::vector<std::optional<Vec4>>;

    /// The channel of each of the clip's tracks. Throws when a track has no keys or names no object under `root`.
    std::vector<std::size_t> Bind(SceneObject& root, const AnimationClip& clip);

    [[nodiscard]] Pose EmptyPose() const { return Pose(_channels.size()); }
    /// Lays the clip, bound to `channels`, over the pose.
    void Sample(const AnimationClip& clip, const std::vector<std::size_t>& channels, float time, Pose& pose) const;
    /// Pulls the pose back towards `from`, all the way at a weight of 0.
    void Blend(const Pose& from, float weight, Pose& pose) const;
    /// A channel that is no longer driven returns to rest and is then left alone.
    void Apply(const Pose& pose);

private:
    struct Channel {
        Ref<SceneObject> object;
        AnimationTrack::Property property;
        Vec4 rest;
        bool driven = false;
    };

    std::vector<Channel> _channels;
};
