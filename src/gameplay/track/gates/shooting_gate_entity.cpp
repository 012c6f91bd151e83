/*
 * Runs a gate whose value rises with each counted ball until the squad passes it. Initialize
 * builds the text pool and the shared gate state, connects the ball callback, and then applies the
 * type's look, the movement and the barrier. OnBallHit sends a hit either to the barrier or into
 * the value, text and colour. OnPlayerHit ignores the squad while a barrier is active; otherwise
 * it reports the gate to the controller and switches it off.
 */
#include "gameplay/track/gates/shooting_gate_entity.h"

#include <stdexcept>
#include <utility>

#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/host/haptics.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/utils/names.h"
#include "gameplay/shooting/floating_text.h"
#include "gameplay/squad/trail_entity.h"
#include "gameplay/track/barriers/barrier_with_physics.h"
#include "gameplay/track/barriers/shaking_barriers.h"
#include "gameplay/track/gates/gate_controller.h"

void ShootingGateEntity::Initialize(GateController& gateController, float maxGateValue, float minBallPower) {
    // One text is enough to start with, because LookForGateLimit asks for it once per gate.
    _objectPool = std::make_unique<ObjectPool>(
        maxFloatingTextPrefab, /*count=*/1, std::make_shared<GateFloatingTextInitData>(), /*refillCount=*/10, Object());
    GateBase::Initialize(gateController, maxGateValue, minBallPower);
    _canBallHit = true;
    ballHitAbleData.ballHitAction = {this, &ShootingGateEntity::OnBallHit};
    // Runs after the base setup, which paints the gate red or green; Double and Triple then paint
    // yellow over that.
    SetGateFeatures();
    if (canMove) MoveLeftRight();
    SetBarrierRandomly();
}

void ShootingGateEntity::SetGateFeatures() {
    switch (shootingGateType) {
        case ShootingGateTypes::Speed: gateName->text = "Speed"; return;
        case ShootingGateTypes::Distance: gateName->text = "Distance"; return;
        case ShootingGateTypes::Double: return SetDoubleTripleGateData("2 Balls", *doubleIconRenderer);
        case ShootingGateTypes::Triple: return SetDoubleTripleGateData("3 Balls", *tripleIconRenderer);
    }
    throw std::out_of_range("shootingGateType: !");
}

void ShootingGateEntity::SetDoubleTripleGateData(std::string _gateName, SpriteRenderer& icon) {
    gateName->text = std::move(_gateName);
    gateName->Object().SetActive(true);
    SetTrailColor(yellowPillarMaterial->color);
    icon.Object().SetActive(true);
    gateValueText->Object().SetActive(false);
    SetPillarColor(yellowPillarMaterial);
    SetInnerTransparentColor(_doubleAndTripleColor);
    // These gates show no number to raise, so they sit on the ball layer only when there is a
    // barrier to wear down.
    ChangeLayer(barrierHp <= 0 ? LayerNames::DEFAULT_INT : LayerNames::HIT_ABLE_WITH_BALL_INT);
}

void ShootingGateEntity::ChangeLayer(int layer) {
    Object().SetLayer(layer);
}

void ShootingGateEntity::MoveLeftRight() {
    // A gate at x 2 slides to -2 and back without end; one placed at x 0 would not move.
    Tweens::MoveX(this, Object(), -Object().Position().x, moveTime).SetEase(moveEase).SetLoops(-1, LoopType::Yoyo);
    for (const auto& trail : _trailEntity) trail->DisableTrail(true);
}

void ShootingGateEntity::SetBarrierRandomly() {
    const BarrierKinds kinds{barrierWithPhysics, cableBarrier, hoopAndGateChainBarrier};
    // Without hit points the three candidate barriers are destroyed and _currentBarrier stays
    // empty.
    if (barrierHp <= 0) return DestroyBarriers(kinds);
    _currentBarrier = RaiseBarrier(kinds, Random::Global().Range(0, 3), this, barrierHp);
}

void ShootingGateEntity::BarrierUserTextStatus(bool status) {
    // Double and Triple have no number to bring back, so a true status instead ends their ball
    // hits and takes them off the ball layer.
    if (status && (shootingGateType == ShootingGateTypes::Double || shootingGateType == ShootingGateTypes::Triple)) {
        _canBallHit = false;
        ChangeLayer(LayerNames::DEFAULT_INT);
    } else {
        gateValueText->Object().SetActive(status);
    }
}

float ShootingGateEntity::BarrierHealth() const {
    return _currentBarrier ? _currentBarrier->CurrentHealth : 0;
}

void ShootingGateEntity::OnBallHit(float power) {
    PlayPunchAnimation();
    Haptics::Play(HapticPreset::MediumImpact);
    // The barrier takes the hit in place of the value, and the ball's power is not passed on. The
    // punch and the haptic have already played by then.
    if ((isBarrierActive || !_canBallHit) && _currentBarrier) return _currentBarrier->DecreaseBarrierHealth();

    _previousGateValue = gateValue;
    gateValue += power;
    gateHitParticle->Play();
    // Fires on the one hit that crosses 0: from -3 a power of 5 gives 2 and plays it, while the
    // next hit starts at 2 and does not.
    if (_previousGateValue < 0 && gateValue >= 0) PlayGateChangeParticle();
    SetAmountText("+");
    SetGraphColor();
    LookForGateLimit();
}

void ShootingGateEntity::PlayGateChangeParticle() {
    gateChangeParticle->Play();
}

void ShootingGateEntity::LookForGateLimit() {
    // Reaching the maximum exactly is enough. The flag is not cleared afterwards, so a later rise
    // of the maximum brings no second text.
    if (_isCapacityTextShowed || gateValue < MaxGateValue) return;
    _isCapacityTextShowed = true;
    _objectPool->GetEntity<CapacityFloatingText>().StartFloating(maxTextSpawnPos->Position());
}

void ShootingGateEntity::OnPlayerHit() {
    if (isBarrierActive) return;
    GateBase::OnPlayerHit();
    // The value and position are handed over before DisableGate switches the object off.
    _gateController->OnShootingGateInteractWithPlayer(shootingGateType, gateValue, Object().Position().z);
    _canBallHit = false;
    DisableGate();
}

void ShootingGateEntity::DisableGate() {
    CloseGate();
    Object().SetActive(false);
}
