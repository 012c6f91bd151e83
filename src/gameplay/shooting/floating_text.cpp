/*
 * Plays the life of a pooled text as a chain in which each step starts the next. Appear shows it,
 * a delay leads to MoveUp, the end of the rise to EndScaleDown, and that to EndFloating, which
 * returns it to the pool. ShootingFloatingText goes from Appear straight to the shrinking.
 */
#include "gameplay/shooting/floating_text.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float RiseDelay = 0.2f;
}

void FloatingTextBase::Initialize(const PoolableObjectInitializeData* /*data*/) {
    Object().SetLocalScale(startingScale);
    InitialRotation = Object().Angles();
}

void FloatingTextBase::StartFloating(Vec3 startPos) {
    const float dx = Random::Global().Range(randomStartPos.x, randomStartPos.y);
    const float dy = Random::Global().Range(0.f, randomStartPos.y);
    Appear(startPos + Vec3(dx, dy, 0), RiseDelay, [this] { MoveUp(); });
    OpenScale();
}

void FloatingTextBase::Appear(Vec3 position, float seconds, Tween::Callback nextStep) {
    Object().SetPosition(position);
    Object().SetActive(true);
    // Set after SetActive, because OnEnable ends a text whose flag is already up.
    IsFloating = true;
    // With the object as its target, the step is dropped along with the tweens when the float ends early.
    Tweens::DelayedCall(this, seconds, std::move(nextStep)).SetTarget(Object());
}

void FloatingTextBase::OnEnable() {
    // A text switched off and on in mid-float goes back to its pool instead of resuming.
    if (IsFloating) EndFloating();
}

void FloatingTextBase::OpenScale() {
    Tweens::Scale(this, Object(), 1.f, openScaleTime).SetEase(openScaleEase).SetUnscaled();
}

void FloatingTextBase::MoveUp() {
    Tweens::MoveY(this, Object(), Object().Position().y + moveDistance, duration)
        .SetEase(moveEase)
        .SetUnscaled()
        .OnComplete([this] { EndScaleDown(); });
}

void FloatingTextBase::EndScaleDown() {
    Tweens::Scale(this, Object(), 0.f, closeScaleTime).SetEase(closeScaleEase).SetUnscaled().OnComplete([this] {
        EndFloating();
    });
}

void FloatingTextBase::EndFloating() {
    IsFloating = false;
    ReturnToPool();
    // Undoes the shrinking to zero; ShootingFloatingText has no opening tween that would do so on
    // its next use.
    Object().SetLocalScale(startingScale);
}

void HoopFloatingText::SetText(float value) {
    text->text = "+" + NumberText::General(value);
}

void HoopFloatingText::StartFloating(Vec3 startPos) {
    Object().SetParent({});
    FloatingTextBase::StartFloating(startPos);
}

void CollectableBallFloatingText::SetText(float value) {
    text->text = "+" + NumberText::General(value);
}

void ShootingFloatingText::SetText(std::string targetString) {
    text->text = std::move(targetString);
}

void ShootingFloatingText::SetParent(SceneObject& parent) {
    Object().SetParent(parent, Keep::Local);
    // Keeps the ball's rotation at this moment from tilting the text.
    Object().SetAngles(InitialRotation);
}

void ShootingFloatingText::StartFloating(Vec3 startPos) {
    // Here duration is the wait before the shrinking, not the time of a rise.
    Appear(startPos + Axis::Up * startPosYIncrement, duration, [this] { EndScaleDown(); });
}
