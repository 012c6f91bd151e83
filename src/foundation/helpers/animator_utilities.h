#pragma once

#include "engine/animation/animator.h"

/// Questions and requests to an animator's first layer.
namespace CustomUtilities {

/// In seconds, at the state's speed. False when no clip is playing.
bool GetCurrentClipLength(const Animator& animator, float& length);

// Each brings `bodyPart` onto a target between two fractions of the current clip. False, and nothing starts, when the
// animator has no controller, is matching already, or is in a transition.
bool MatchTarget(Animator& animator, Vec3 position, Quat rotation, SceneObject& bodyPart, float startTime,
                 float targetTime);
bool MatchTarget(Animator& animator, Vec3 position, SceneObject& bodyPart, float startTime, float targetTime);
bool MatchTarget(Animator& animator, const SceneObject& target, SceneObject& bodyPart, float startTime,
                 float targetTime, MatchWeights weights = {});

}  // namespace CustomUtilities
