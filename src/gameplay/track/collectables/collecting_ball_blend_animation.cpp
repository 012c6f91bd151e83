/*
 * Puts the given materials on a ball, fires its "blend" trigger and waits for the clip's end
 * event, which shrinks the ball and returns it to its pool.
 */
#include "gameplay/track/collectables/collecting_ball_blend_animation.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void CollectingBallBlendAnimation::OnCreate() {
    blendBallAnimation->OnEvent("OnBlendBallAnimationEnd",
                                {this, &CollectingBallBlendAnimation::OnBlendBallAnimationEnd});
}

void CollectingBallBlendAnimation::PlayBlendBallAnimation(Materials materialsArray) {
    blendBallMeshRenderer->Object().SetActive(true);
    blendBallMeshRenderer->materials = std::move(materialsArray);
    blendBallAnimation->SetTrigger(AnimatorParameter("blend"));
}

void CollectingBallBlendAnimation::OnBlendBallAnimationEnd() {
    // The return waits for the half-second shrink to finish, so the ball does not vanish at full
    // size.
    Tweens::Scale(this, Object(), 0.f, 0.5f).OnComplete([this] { ReturnToPool(); });
}
