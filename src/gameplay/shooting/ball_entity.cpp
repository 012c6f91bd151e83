/*
 * Carries a ball from the shooter to its target along a scripted arc, with physics taking over
 * only after arrival. SetVisualAndPower dresses the ball, SendTheBall stores the throw, and
 * FixedUpdate advances it until progress reaches 1. The end action then receives the power, and
 * the ball either goes straight back to the pool or tumbles for a while, shrinks and returns.
 * ReturnToPool undoes what the flight changed, so the next user gets a kinematic ball at full
 * size.
 */
#include "gameplay/shooting/ball_entity.h"

#include <cmath>

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "foundation/utils/custom_utilities.h"
#include "gameplay/data/ball_visual_data_so.h"

namespace {
constexpr float HalfTurn = 3.14f;
constexpr float ScaleOutSeconds = 0.15f;
}  // namespace

void BallEntity::Initialize(const PoolableObjectInitializeData* /*data*/) {
    rigid->SetKinematic(true);
    SetBallValueText();
    SetInterpolation(RigidbodyInterpolation::None);
}

void BallEntity::ReturnToPool() {
    _isBallFlying = false;
    rigid->SetKinematic(true);
    trailRenderer->SetEnabled(false);
    SetInterpolation(RigidbodyInterpolation::None);
    PoolableObject::ReturnToPool();
    // The shrinking tween ends at zero scale, which would leave the ball invisible on its next
    // use.
    ResetScale();
}

void BallEntity::SetVisualAndPower(const BallVisual& ballVisualData, float ballPower, BallType type) {
    _power = ballPower;
    _ballType = type;
    SetBallValueText();
    meshFilter->mesh = ballVisualData.ballMesh;
    meshRenderer->materials = ballVisualData.Materials;
    // The trail takes its colour from the first material, so the visual needs at least one; at()
    // throws on an empty list.
    SetTrailColor(ballVisualData.Materials.at(0)->color);
    goldBallParticle->Object().SetActive(type == BallType::GoldenBall);
    Object().SetActive(true);
}

void BallEntity::SendTheBall(const BallShootData& shootData) {
    // Detached from the car, which would otherwise carry the ball along during its flight.
    Object().SetParent({}, Keep::Local);
    Object().SetPosition(shootData.startPos);
    SetRotationOnAir();
    ResetScale();

    _power = shootData.power;
    arcMultiplier = shootData.arc;
    _targetReachAction = shootData.endAction;
    _target = shootData.targetTransform;
    // Without a target the ball ends where it started, so it only rises and falls by the arc.
    _targetPosition = shootData.targetTransform ? shootData.targetTransform->Position() : shootData.startPos;
    _time = 0;
    _posOverHead = shootData.startPos;
    _returnPoolOnTargetReach = shootData.returnPool;
    _isShootSucceed = shootData.isShootSucceed;

    // Cleared after the ball has been moved to its start, so that no streak is drawn from its
    // former place.
    trailRenderer->Clear();
    trailRenderer->SetEnabled(true);
    SetInterpolation(RigidbodyInterpolation::Interpolate);
    _isBallFlying = true;
}

void BallEntity::FixedUpdate() {
    if (_isBallFlying) MoveTargetAndExecuteAction();
}

void BallEntity::SetBallValueText() {
    valueText->text =
        CustomUtilities::IsWholeNumber(_power) ? NumberText::General(_power) : NumberText::OneDecimal(_power);
}

void BallEntity::SetTrailColor(Color color) {
    trailRenderer->startColor = color.WithAlpha(1);
    trailRenderer->endColor = color.WithAlpha(0.15f);
    trailRenderer->endColorAt = 0.6f;
}

void BallEntity::SetRotationOnAir() {
    Object().SetAngles(onAirRotation);
    rigid->SetAngularVelocity({});
}

void BallEntity::ResetScale() {
    Object().SetLocalScale(1.f);
}

void BallEntity::MoveTargetAndExecuteAction() {
    _time += Time::FixedStep;
    // Despite its name, speed is the flight time in seconds: a larger value makes a slower ball,
    // and it must be above zero. At 0.5, with steps of 0.02, the flight takes about 25 steps.
    const float progress = _time / speed;
    // A target that is destroyed under way is still thrown at, where it was last seen.
    if (_target) _targetPosition = _target->Position();

    const Vec3 before = Object().Position();
    // The lift is nothing at the start, the full arc multiplier at progress 0.5 and almost nothing
    // again at 1.
    const Vec3 lift = Axis::Up * (std::sin(progress * HalfTurn) * arcMultiplier);
    // Progress can pass 1 on the last step, and the clamp keeps the ball from overshooting the
    // target.
    Object().SetPosition(_posOverHead + (_targetPosition - _posOverHead) * Clamp01(progress) + lift);
    if (progress < 1) return;

    // Cleared so that the next fixed step doesn't run the end action again.
    _isBallFlying = false;
    _targetReachAction(_power);
    if (_returnPoolOnTargetReach) {
        ReturnToPool();
        return;
    }
    ScaleDownAndReturnPool();
    // A kinematic body doesn't respond to forces, so this comes before the torque or push below.
    rigid->SetKinematic(false);
    if (_isShootSucceed) {
        AddRandomTorque();
    } else {
        AddForceAtDirection(Object().Position() - before);
    }
}

void BallEntity::ScaleDownAndReturnPool() {
    Tweens::DelayedCall(this, _returnToPoolDelay, [this] {
        Tweens::Scale(this, Object(), 0.f, ScaleOutSeconds).OnComplete([this] { ReturnToPool(); });
    });
}

void BallEntity::AddRandomTorque() {
    const float torque = Random::Global().Range(minTorque, maxTorque);
    // The random vector gives both an axis and a length of up to 1, so the spin can be weaker than
    // the torque drawn.
    rigid->AddTorque(torque * Random::Global().InsideUnitSphere(), ForceMode::Impulse);
}

void BallEntity::AddForceAtDirection(Vec3 lastStep) {
    // Dividing by the step length turns the last movement into a velocity: 0.1 units in 0.02
    // seconds is 5 per second, which force then multiplies. A missed ball thus carries on in the
    // direction it was flying.
    rigid->AddForce(lastStep * (force / Time::FixedStep), ForceMode::Impulse);
}
