#include "engine/animation/target_match.h"

#include "engine/scene/scene_object.h"

bool TargetMatcher::Advance(SceneObject& root, float clipFraction) {
    if (!_match.bodyPart) return false;
    float progress = InverseLerp(_match.startTime, _match.targetTime, clipFraction);
    // A clip that has started over has passed the moment.
    if (clipFraction >= _match.targetTime || progress < _progress) progress = 1;

    // Of the gap that is left now, the part that brings the whole to `weight * progress`.
    const auto share = [&](auto weight) { return weight * (progress - _progress) / (1.f - weight * _progress); };
    const Quat turn = _match.rotation * glm::inverse(_match.bodyPart->Rotation());
    root.SetRotation(Slerp({}, turn, share(_match.weights.rotation)) * root.Rotation());
    const Vec3 gap = _match.position - _match.bodyPart->Position();
    root.SetPosition(root.Position() + gap * share(_match.weights.position));

    _progress = progress;
    return progress < 1;
}
