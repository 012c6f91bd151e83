#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;

/// How much of the way to its target a match goes: along each axis, and in turning.
struct MatchWeights {
    Vec3 position{1};
    float rotation = 1;
};

/// A request to carry an animated object so that one of its parts arrives at a place at a moment of the clip.
struct TargetMatch {
    Ref<SceneObject> bodyPart;
    Vec3 position;
    Quat rotation;
    MatchWeights weights;
    /// Fractions of the clip.
    float startTime = 0, targetTime = 1;
};

/// Plays one match out.
class TargetMatcher {
public:
    explicit TargetMatcher(const TargetMatch& match) : _match(match) {}

    /// Moves `root` by the share that is due at this fraction of the clip. False once the match is over.
    bool Advance(SceneObject& root, float clipFraction);

private:
    TargetMatch _match;
    float _progress = 0;
};
