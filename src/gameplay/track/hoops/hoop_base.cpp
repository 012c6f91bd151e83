/*
 * Wears a hoop's countdown down with each ball and blows the hoop apart when it runs out.
 * Initialize scales the countdown and connects the ball callback; OnBallHit then plays the effects
 * before OnUpdateHealth subtracts the power. At 0 or below, ApplyExplosionEffect frees and pushes
 * the pieces, and OnHoopBreak shuts off the collider and text. After a delay the pieces shrink and
 * are switched off.
 */
#include "gameplay/track/hoops/hoop_base.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "gameplay/track/difficulty_scaling.h"
#include "gameplay/track/value_text.h"

namespace {
constexpr AnimatorParameter HoopTrigger("Hoop");
}

void HoopBase::Initialize(const Action<float, Vec3>& setProgressAction, float minBallPower) {
    SetHoopValue(minBallPower);
    // A power of 0 takes nothing off but writes the first number on the hoop.
    OnUpdateHealth(0);
    IsHoopActive = true;
    SetProgressAction = setProgressAction;
    ballHitAbleData.ballHitAction = {this, &HoopBase::OnBallHit};
}

void HoopBase::SetHoopValue(float minBallPower) {
    // A countdown of 10 at difficulty 0.75 gives 7.5 and rounds up to 8; at exactly 0.5 it stays
    // 10.
    CurrentCountDown = ScaleByDifficulty(countDownValue, minBallPower);
}

void HoopBase::OnBallHit(float power) {
    ++_totalBallHitCount;
    DoPunchEffect();
    RotateCircle();
    PlayHoopAnimation();
    OnScored();
    OnUpdateHealth(power);
}

void HoopBase::DoPunchEffect() {
    const float growth =
        InverseLerp(0, static_cast<float>(maxBallHitCountForPunchAnimation), static_cast<float>(_totalBallHitCount));
    // With a range of 0.1 to 0.5 over 10 hits, the fifth hit has growth 0.5 and a strength of 0.3.
    const float strength = Lerp(minMaxPunchScale.x, minMaxPunchScale.y, growth);
    for (const auto& part : visual) {
        // Finishes the last punch first, so fast hits do not pile up on a part's scale.
        Tweens::Kill(*part, OnKill::Complete);
        Tweens::PunchScale(this, *part, Vec3(strength), punchDuration).SetEase(ease);
    }
}

void HoopBase::RotateCircle() {
    Tweens::Kill(*circleRotation, OnKill::Complete);
    Tweens::Rotate(this, *circleRotation, rotationVector, rotationDuration)
        .SetEase(rotationEase)
        .SetLoops(2, LoopType::Yoyo);
}

void HoopBase::PlayHoopAnimation() {
    hoopAnimator->SetTrigger(HoopTrigger);
}

void HoopBase::OnUpdateHealth(float power) {
    // Hits after the countdown has run out still play their effects but set off no further
    // explosion.
    if (CurrentCountDown <= 0) return;
    CurrentCountDown -= power;
    SetText();
    if (CurrentCountDown <= 0) ApplyExplosionEffect();
}

void HoopBase::SetText() {
    hoopText->text = ValueText(CurrentCountDown);
}

void HoopBase::ApplyExplosionEffect() {
    Tweens::Kill(Object());
    RandomGenerator random = Random::Fresh();
    for (const auto& piece : rigidbodies) {
        // A kinematic body ignores forces, so this has to precede the explosion.
        piece->SetKinematic(false);
        piece->useGravity = true;
        // The x is drawn anew for each piece, so the blast pushes them from different sides.
        _explosionPosition = {static_cast<float>(random.Range(-4, 4)), explosionYPosition, explosionZPosition};
        piece->AddExplosionForce(explosionForce, Object().Position() + _explosionPosition, explosionRadius);
    }
    OnHoopBreak();
}

void HoopBase::OnHoopBreak() {
    // ApplyExplosionEffect can also be called from outside; the flag keeps the break, and OnBroken
    // with it, to one time.
    if (!IsHoopActive) return;
    IsHoopActive = false;
    hoopCollider->SetEnabled(false);
    hoopText->Object().SetActive(false);

    // Balls still in flight follow their aim down to the floor.
    SceneObject& aim = *ballHitAbleData.ballMovePosition;
    aim.SetParent({});
    Tweens::MoveY(this, aim, 0.2f, 1);

    // Gives the pieces time to fly before they shrink.
    Tweens::DelayedCall(this, scaleDownDelayTime, [this] { DisableObjectWithDelay(); });
    OnBroken();
}

void HoopBase::DisableObjectWithDelay() {
    for (const auto& piece : rigidbodies) {
        // The lambda holds its own copy of the reference, which it needs because it runs long
        // after the loop has ended.
        Tweens::Scale(this, piece->Object(), 0.f, 0.5f).OnComplete([piece] { piece->Object().SetActive(false); });
    }
}
