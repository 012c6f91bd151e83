/*
 * Runs a track hoop that may start behind a barrier. Initialize builds the pool of floating texts,
 * from which every accepted hit takes one, then raises a barrier or removes both. A hit on an
 * active hoop gives its feedback and reports progress even when a barrier is up; it then wears
 * down that barrier, or goes to HoopBase if there is none.
 */
#include "gameplay/track/hoops/hoop_entity.h"

#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/host/haptics.h"
#include "engine/scene/scene_object.h"
#include "gameplay/shooting/floating_text.h"
#include "gameplay/squad/path_movement.h"
#include "gameplay/track/barriers/shaking_barriers.h"

void HoopEntity::Initialize(const Action<float, Vec3>& setProgressAction, float minBallPower) {
    HoopBase::Initialize(setProgressAction, minBallPower);
    _objectPool =
        std::make_unique<ObjectPool>(hoopFloatingTextPrefab, /*count=*/5, std::make_shared<HoopFloatingTextInitData>(),
                                     /*refillCount=*/10, Object());
    SetBarrierRandomly();
}

void HoopEntity::SetBarrierRandomly() {
    const BarrierKinds kinds{cableBarrier, chainBarrier};
    // _currentBarrier is not set on this path, so BarrierHealth reports 0.
    if (barrierHp <= 0) return DestroyBarriers(kinds);
    _currentBarrier = RaiseBarrier(kinds, Random::Global().Range(0, 2), this, barrierHp);
}

void HoopEntity::SetHoopVisual(const std::vector<HoopMaterials>& hoopMaterialsList) {
    for (std::size_t i = 0; i < hoopMeshRenderers.size(); ++i) {
        MeshRenderer& renderer = *hoopMeshRenderers[i];
        // at() throws if the tier has fewer entries than the hoop has renderers; each entry also
        // needs a material for every slot.
        const Materials& colors = hoopMaterialsList.at(i).visualMaterials;
        for (int slot = 0; slot < std::ssize(renderer.materials); ++slot) {
            renderer.OwnMaterial(slot).color = colors.at(slot)->color;
        }
    }
}

void HoopEntity::BarrierUserTextStatus(bool status) {
    hoopText->Object().SetActive(status);
}

float HoopEntity::BarrierHealth() const {
    return _currentBarrier ? _currentBarrier->CurrentHealth : 0;
}

void HoopEntity::OnBallHit(float power) {
    if (!IsHoopActive) return;
    Haptics::Play(HapticPreset::MediumImpact);
    PlayHoopParticle(power);
    if (isBarrierActive) {
        _currentBarrier->DecreaseBarrierHealth();
    } else {
        HoopBase::OnBallHit(power);
    }
}

void HoopEntity::PlayHoopParticle(float power) {
    // The point lies 0.5 lower on z than the ball's target, so a target at z 10 gives 9.5.
    // Progress and the floating text share it.
    const Vec3 position = ballHitAbleData.ballMovePosition->Position() - Vec3(0, 0, 0.5f);
    SetProgressAction(power, position);
    auto& text = _objectPool->GetEntity<HoopFloatingText>();
    text.SetText(power);
    text.StartFloating(position);
}

void HoopEntity::OnHoopBreak() {
    HoopBase::OnHoopBreak();
    if (pathMovement) pathMovement->StopPathMovement();
}
