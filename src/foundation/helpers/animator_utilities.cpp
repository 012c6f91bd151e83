#include "foundation/helpers/animator_utilities.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace CustomUtilities {
namespace {

bool TryMatch(Animator& animator, const TargetMatch& match) {
    if (!animator.controller || animator.IsMatchingTarget() || animator.IsInTransition(0)) return false;
    animator.MatchTarget(match);
    return true;
}

}  // namespace

bool GetCurrentClipLength(const Animator& animator, float& length) {
    const AnimatorState* state = animator.CurrentState(0);
    const bool isPlaying = state && state->clip;
    length = isPlaying ? std::abs(state->clip->length / state->speed) : 0;
    return isPlaying;
}

bool MatchTarget(Animator& animator, Vec3 position, Quat rotation, SceneObject& bodyPart, float startTime,
                 float targetTime) {
    return TryMatch(animator, {bodyPart, position, rotation, {}, startTime, targetTime});
}

bool MatchTarget(Animator& animator, Vec3 position, SceneObject& bodyPart, float startTime, float targetTime) {
    return TryMatch(animator, {bodyPart, position, {}, {.rotation = 0}, startTime, targetTime});
}

bool MatchTarget(Animator& animator, const SceneObject& target, SceneObject& bodyPart, float startTime,
                 float targetTime, MatchWeights weights) {
    return TryMatch(animator, {bodyPart, target.Position(), target.Rotation(), weights, startTime, targetTime});
}

}  // namespace CustomUtilities
