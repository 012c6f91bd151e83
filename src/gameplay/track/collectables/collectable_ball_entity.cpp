/*
 * Runs a track ball from setup to delivery. Thrown balls first wear down its barrier, then raise
 * its value up to a maximum; crossing from negative to zero or more breaks its stand. A squad
 * contact makes it jump to the conveyor and roll to the mini-game zone, where the stored end
 * action takes over. Callback lists fire along the way so that a group can repeat each step on its
 * other balls. The golden variant shares the movement but replaces the setup, hit and pickup
 * rules.
 */
#include "gameplay/track/collectables/collectable_ball_entity.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/host/haptics.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/utils/names.h"
#include "gameplay/data/ball_visual_data_so.h"
#include "gameplay/shooting/floating_text.h"
#include "gameplay/squad/trail_entity.h"
#include "gameplay/track/barriers/barrier_with_physics.h"
#include "gameplay/track/barriers/shaking_barriers.h"
#include "gameplay/track/difficulty_scaling.h"
#include "gameplay/track/value_text.h"

void CollectableBallEntity::Initialize(const Action<CollectableBallEntity&>& miniGameAction, float minBallPower,
                                       int /*id*/, int randomBarrierValue) {
    // Must come before `SetValues`, which scales `_ballValue` in place. Running that step again
    // without this reload would scale a value that is already scaled.
    _ballValue = collectingBallDesignData.ballValue;
    _objectPool = std::make_unique<ObjectPool>(
        maxFloatingTextPrefab, /*count=*/1, std::make_shared<GateFloatingTextInitData>(), /*refillCount=*/10, Object());
    CollectableBase::Initialize(miniGameAction, minBallPower);
    _ballType = BallType::NormalBall;
    SetValues(minBallPower);
    SetBarrierRandomly(randomBarrierValue);
    if (_ballValue >= 0) {
        LowerToFloor();
    } else {
        trailEntity->DisableTrail(false);
    }
    // The starting point for `CheckStandStatus`, taken after scaling so that the first hit is
    // compared with the real value.
    _oldBallValue = _ballValue;
    standBreakParticle->Object().SetParent(TransformRef());
}

void CollectableBallEntity::SetValues(float minBallPower) {
    // The member pointer calls the virtual method, so a golden ball registered here still gets its
    // own `OnBallHit`.
    ballHitAbleData.ballHitAction = {this, &CollectableBallEntity::OnBallHit};
    IsPlayerHit = false;
    if (collectingBallDesignData.isMove) MoveLeftRight();
    SetBallValue(minBallPower);
    OnUpdateHealth();
    SetVisual();
}

void CollectableBallEntity::SetBallValue(float minimumBallPower) {
    _ballValue = ScaleDebtByDifficulty(_ballValue, minimumBallPower);
}

void CollectableBallEntity::SetBarrierRandomly(int randomBarrierValue) {
    const BarrierKinds kinds{chainBarrierWithPhysics, cableBarrier};
    // With no barrier hit points both kinds are destroyed and `_currentBarrier` stays empty, which
    // makes `BarrierHealth` return 0.
    if (collectingBallDesignData.barrierHp <= 0) return DestroyBarriers(kinds);
    _currentBarrier = RaiseBarrier(kinds, randomBarrierValue, this, collectingBallDesignData.barrierHp);
}

void CollectableBallEntity::MoveLeftRight() {
    // Mirrors the starting x and swings without end: from x = 2 it slides to -2 and back. A start
    // at x = 0 gives no movement.
    _horizontalSequence = Tweens::MoveX(this, *moveRef, -moveRef->Position().x, collectingBallDesignData.movingDuration)
                              .SetEase(collectingBallDesignData.ease)
                              .SetLoops(-1, LoopType::Yoyo);
}

void CollectableBallEntity::EnableBall() {
    // A ball behind a barrier keeps its number hidden here; the barrier shows it on breaking.
    if (collectingBallDesignData.barrierHp <= 0) BarrierUserTextStatus(true);
}

void CollectableBallEntity::SetMinimumBallPower(float minBallPower) {
    CollectableBase::SetMinimumBallPower(minBallPower);
    OnUpdateHealth();
}

void CollectableBallEntity::BarrierUserTextStatus(bool status) {
    healthText->Object().SetActive(status);
}

float CollectableBallEntity::BarrierHealth() const {
    return _currentBarrier ? _currentBarrier->CurrentHealth : 0;
}

void CollectableBallEntity::OnBallHit(float power) {
    Haptics::Play(HapticPreset::MediumImpact);
    // The barrier absorbs the whole hit whatever its power, so neither the value nor the group
    // callbacks are touched.
    if (isBarrierActive && _currentBarrier) return _currentBarrier->DecreaseBarrierHealth();

    // Fires before the maximum check, so a full ball and its group still react visibly while the
    // value callbacks below are skipped.
    hitTakenAnimationAction(*this);
    TakeHitAnimation();
    if (!CheckBallMaximumValue()) return;
    hitTakenAction(*this, power);
    TakeHit(power);
    checkStandStatusAction(*this);
    CheckStandStatus();
}

void CollectableBallEntity::TakeHitAnimation() {
    for (const auto& particle : ballHitParticle) particle->Play();
    DoPunchScale();
}

void CollectableBallEntity::DoPunchScale() {
    const CollectingBallDesignData& design = collectingBallDesignData;
    // Finishing the old punch restores the resting scale, so rapid hits don't build up a lasting
    // size change.
    Tweens::Kill(*ballVisualObject, OnKill::Complete);
    Tweens::PunchScale(this, *ballVisualObject, design.punchScale, design.punchDuration).SetEase(design.punchEase);
}

bool CollectableBallEntity::CheckBallMaximumValue() {
    if (_ballValue < _maximumBallValue) return true;
    DisplayLimitPopUp();
    return false;
}

void CollectableBallEntity::DisplayLimitPopUp() {
    // The flag is never cleared, so the capacity text appears once per ball however many hits
    // follow.
    if (std::exchange(_isLimitPopupShown, true)) return;
    _objectPool->GetEntity<CapacityFloatingText>().StartFloating(maxTextSpawnPos->Position());
}

void CollectableBallEntity::TakeHit(float power) {
    // Caps the result: value 8 with power 5 and a maximum of 10 becomes 10, and the next hit is
    // then turned away by `CheckBallMaximumValue`.
    _ballValue = std::min(_ballValue + power, _maximumBallValue);
    OnUpdateHealth();
    SetVisual();
}

void CollectableBallEntity::OnUpdateHealth() {
    healthText->text = ValueText(_ballValue);
}

void CollectableBallEntity::SetVisual() {
    const BallVisual& look = ballVisualDataSo->GetVisual(_ballValue);
    meshFilter->mesh = look.ballMesh;
    // The mesh follows the value even below zero, but negative balls share one material set. The
    // first material also tints the particles and trail, so the list must not be empty.
    ballMeshRenderer->materials = _ballValue < 0 ? ballVisualDataSo->negativeBallMaterials : look.Materials;
    TintEffects(ballMeshRenderer->materials.front()->color);
}

void CollectableBallEntity::TintEffects(Color color) {
    for (const auto& particle : ballHitParticle) particle->startColor = color;
    trailEntity->SetTrailColor(color);
}

void CollectableBallEntity::CheckStandStatus() {
    _newBallValue = _ballValue;
    // Only the crossing counts. Going from -3 to 2 closes the stand; going from 2 to 7 does not,
    // because the old value is updated after each check.
    if (_newBallValue >= 0 && _oldBallValue < 0) CloseStand();
    _oldBallValue = _newBallValue;
}

void CollectableBallEntity::CloseStand() {
    // Detached before playing so that the burst stays where the stand broke instead of following
    // the ball.
    standBreakParticle->Object().SetParent({});
    standBreakParticle->Play();
    LowerToFloor();
    trailEntity->DisableTrail(true);
}

void CollectableBallEntity::LowerToFloor() {
    if (ballStandTransform) ballStandTransform->SetActive(false);
    ballVisual->SetLocalPosition({0, -0.75f, 0});
    SetTrailHeight(_offsetY);
}

void CollectableBallEntity::SetTrailHeight(float y) {
    SceneObject& trail = trailEntity->Object();
    trail.SetLocalPosition({trail.LocalPosition().x, y, trail.LocalPosition().z});
}

void CollectableBallEntity::OnPlayerHit() {
    // Refuses a shielded ball, a value of zero or less, and a second pickup.
    // `MoveLeftSideOfPlatform` sets `IsPlayerHit` itself, so a ball moved along by its group is
    // covered too.
    if (isBarrierActive || _ballValue <= 0 || IsPlayerHit) return;
    LeaveStandBehind();
    MoveLeftSideOfPlatform();
    moveLeftSideOfPlatformFromAction(*this);
    ChangePlayerTrailTime();
    changeTrailTimeAction(*this);
}

void CollectableBallEntity::LeaveStandBehind() {
    if (ballStandTransform) ballStandTransform->SetParent({});
}

void CollectableBallEntity::MoveLeftSideOfPlatform() {
    IsPlayerHit = true;
    Object().SetLayer(LayerNames::DEFAULT_INT);
    ballVisual->SetLocalPosition({});
    // Stops the endless side slide, which would otherwise go on during the jump.
    _horizontalSequence.Kill();
    _verticalSequence.Kill();
    // Only z is relative to the ball: a `conveyorPos` z of 5 and a ball at z 40 land at 45, while
    // x and y are used as they are.
    const Vec3 landing = conveyorPos + Vec3(0, 0, TransformRef().Position().z);
    Tweens::Jump(this, TransformRef(), landing, collectingBallDesignData.jumpPower, 1, moveConveyorTime)
        .SetEase(collectingBallDesignData.jumpEase)
        .OnComplete([this] { MoveForward(); });
}

void CollectableBallEntity::MoveForward() {
    Tweens::MoveZ(this, TransformRef(), MiniGameZPos, moveForwardSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // Clears old tweens before the handover, because the end action may start new ones on
            // this ball that a later kill would stop.
            Tweens::Kill(TransformRef());
            MiniGameEndAction(*this);
        });
}

void CollectableBallEntity::ChangePlayerTrailTime() {
    trailEntity->SetTrailTime(0.3f);
    // Matches the visual, which the move to the conveyor puts back at its local origin.
    SetTrailHeight(0);
}

void CollectableBallEntity::JumpScaleTargetAndExecuteAction(SceneObject& target, float jumpTime, float power,
                                                            Action<float, BallType> ballJumpedAction) {
    // A ball that came late may still be on its way to its slot.
    Tweens::Kill(TransformRef());
    // Parenting first makes the local jump end at the target's origin, even if the target moves
    // meanwhile.
    TransformRef().SetParent(target);
    // Outlasts the jump on purpose of its length: with a `jumpTime` of 0.5 it would need 0.8
    // seconds, but landing kills it, so the ball never shrinks fully to 0.2.
    Tweens::Scale(this, TransformRef(), 0.2f, jumpTime + 0.3f);
    Tweens::LocalJump(this, TransformRef(), {}, power, 1, jumpTime)
        .SetEase(Ease::InSine)
        .OnComplete([this, landed = std::move(ballJumpedAction)] {
            landed(_ballValue, _ballType);
            Tweens::Kill(TransformRef());
            Object().SetActive(false);
        });
}

// Does not call the base version, so there is no text pool, no barrier draw and no loading of the
// design value. The end action and trigger must therefore be set here.
void GoldCollectableBallEntity::Initialize(const Action<CollectableBallEntity&>& miniGameAction, float minBallPower,
                                           int /*id*/, int /*randomBarrierValue*/) {
    _ballType = BallType::GoldenBall;
    MiniGameEndAction = miniGameAction;
    collectableTrigger->Init(*this);
    SetValues(minBallPower);
}

void GoldCollectableBallEntity::SetVisual() {
    TintEffects(ballVisualDataSo->goldenBallsMaterials.front()->color);
}

void GoldCollectableBallEntity::OnBallHit(float /*power*/) {
    // Without an active barrier a hit has no effect at all, not even an animation.
    if (!IsBarrierActive() || !chainBarrierWithPhysics) return;
    TakeHitAnimation();
    Haptics::Play(HapticPreset::MediumImpact);
    chainBarrierWithPhysics->DecreaseBarrierHealth();
}

void GoldCollectableBallEntity::OnPlayerHit() {
    // There is no value check, since a golden ball never loads its design value, and no group
    // callbacks fire.
    if (IsBarrierActive() || IsPlayerHit) return;
    LeaveStandBehind();
    MoveLeftSideOfPlatform();
}
