/*
 * Turns clip tracks into numbered channels, computes poses over them and writes the result to the
 * scene objects. Binding finds each track's object and notes its value at that moment as the rest
 * value. Sampling and blending touch only the pose; the objects change when it is applied. Bind
 * every clip before making a pose, because a pose has one slot for each channel known at that
 * time.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace {

using Property = AnimationTrack::Property;

Vec4 AsValue(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vec4 Read(const SceneObject& object, Property property) {
    if (property == Property::Angles) return AsValue(object.LocalRotation());
    return {property == Property::Position ? object.LocalPosition() : object.LocalScale(), 0};
}

void Write(SceneObject& object, Property property, Vec4 value) {
    switch (property) {
        case Property::Position: return object.SetLocalPosition(value);
        // The vector holds x, y, z, w, but this constructor takes w first.
        case Property::Angles: return object.SetLocalRotation(Quat(value.w, value.x, value.y, value.z));
        case Property::Scale: return object.SetLocalScale(Vec3(value));
    }
}

// Searches depth first, starting with the object itself, so the first of several objects with the
// same name wins.
SceneObject* FindNamed(SceneObject& object, const std::string& name) {
    if (object.name == name) return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<std::size_t> Rig::Bind(SceneObject& root, const AnimationClip& clip) {
    std::vector<std::size_t> bound;
    for (const AnimationTrack& track : clip.tracks) {
        SceneObject* object = FindNamed(root, track.object);
        if (!object || track.keys.empty()) {
            throw std::logic_error(fmt::format("Clip '{}' on '{}': the track of '{}' has no {}", clip.name, root.name,
                                               track.object, object ? "keys" : "such object"));
        }
        const auto known = std::ranges::find_if(_channels, [&](const Channel& channel) {
            return channel.object.Get() == object && channel.property == track.property;
        });
        // For a new channel this is the current count, which is the index that the next line gives
        // it. It has to be taken first, since growing the vector invalidates the iterator. Clips
        // that drive the same property share a channel.
        bound.push_back(static_cast<std::size_t>(known - _channels.begin()));
        if (known == _channels.end()) _channels.push_back({object, track.property, Read(*object, track.property)});
    }
    return bound;
}

void Rig::Sample(const AnimationClip& clip, const std::vector<std::size_t>& channels, float time, Pose& pose) const {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        const Vec3 value = track.Sample(time, clip.loops);
        pose[channels[i]] = track.property == Property::Angles ? AsValue(FromEuler(value)) : Vec4(value, 0);
    }
}

void Rig::Blend(const Pose& from, float weight, Pose& pose) const {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        if (!from[i] && !pose[i]) continue;
        // A side that does not drive the channel counts as being at rest, so a blend can fade to
        // or from rest.
        const Vec4 start = from[i].value_or(_channels[i].rest);
        const Vec4 end = pose[i].value_or(_channels[i].rest);
        if (_channels[i].property == Property::Angles) {
            // A quaternion and its negative are the same rotation; flipping one when the dot
            // product is negative takes the shorter way round. Mixing shortens the result, hence
            // the normalizing.
            pose[i] = glm::normalize(glm::mix(start, glm::dot(start, end) < 0 ? -end : end, weight));
        } else {
            pose[i] = glm::mix(start, end, weight);
        }
    }
}

void Rig::Apply(const Pose& pose) {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        // The previous flag allows one last write, of the rest value, when driving stops. After
        // that other code can move the object undisturbed.
        const bool wasDriven = std::exchange(channel.driven, pose[i].has_value());
        if (channel.object && (channel.driven || wasDriven)) {
            Write(*channel.object, channel.property, pose[i].value_or(channel.rest));
        }
    }
}
