/*
 * Handles a level-end hoop from its colour and hit points to its break. The Initialize defined
 * here binds ball hits and stores the callback that a break invokes, so it must run before the
 * hoop can break. Hits go on to HoopBase unless the hoop is inactive or the level is completed. A
 * break tells the callback, runs the base break and reveals the money.
 */
#include "gameplay/track/hoops/hoop_level_end.h"

#include <utility>

#include "engine/core/number_text.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/host/haptics.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void HoopLevelEnd::Initialize(Action<SceneObject&> destroyedAction, const MaterialPtr& material) {
    ballHitAbleData.ballHitAction = {this, &HoopLevelEnd::OnBallHit};
    IsHoopActive = true;
    _hoopDestroyedAction = std::move(destroyedAction);
    hoopStatus = true;
    SetLevelEndHoopColor(*material);
}

void HoopLevelEnd::SetLevelEndHoopColor(const Material& material) {
    for (const auto& renderer : hoopMeshRenderers) {
        for (int slot = 0; slot < std::ssize(renderer->materials); ++slot) {
            renderer->OwnMaterial(slot).color = material.color;
        }
    }
}

void HoopLevelEnd::SetHp(float health) {
    hoopText->text = NumberText::General(health);
    CurrentCountDown = health;
}

void HoopLevelEnd::ShrinkCollider() {
    boxCollider->size = shrinkedColliderSize;
}

void HoopLevelEnd::OnBallHit(float power) {
    if (!IsHoopActive || levelCompletedStatus) return;
    Haptics::Play(HapticPreset::MediumImpact);
    HoopBase::OnBallHit(power);
}

void HoopLevelEnd::OnHoopBreak() {
    if (!IsHoopActive) return;
    // Cleared before the callback, so code run by it already sees this hoop as broken.
    hoopStatus = false;
    _hoopDestroyedAction(Object());
    HoopBase::OnHoopBreak();
    EnableDollarStack();
}

void HoopLevelEnd::EnableDollarStack() {
    // The scale is zeroed before activation so that the stack does not flash at its old size.
    dollarStackObject->SetLocalScale(0);
    dollarStackObject->SetActive(true);
    Tweens::Scale(this, *dollarStackObject, 1.f, 0.1f).SetEase(Ease::OutBounce);
}
