/*
 * Wears a box down by bullet damage and releases its money when the hit points run out. A trigger
 * contact with a bullet asks the damage source for the amount, and BulletHit then either breaks
 * the box or refreshes its label and punches its look. Initialize must run first, since it finds
 * the parts that the other methods use.
 */
#include "gameplay/extras/level_end_box.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/host/haptics.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/utils/names.h"

void LevelEndBox::Initialize(Ref<IGetDamageFromBullet> getDamageFromBullet, Action<SceneObject&> boxDestroyAction,
                             int idIndex) {
    _getDamageFromBullet = getDamageFromBullet;
    _boxDestroyAction = std::move(boxDestroyAction);
    _idIndex = idIndex;
    _boxCollider = Object().Get<BoxCollider>();
    _visualTransform = Object().Children().at(0);
    _textMesh = Object().GetInChildren<WorldText>();
    // Detached, the money stays out of the box's shrinking.
    money->SetParent({});
    // Stays off until Break, so the money cannot be touched while the box stands.
    moneyCollider->SetEnabled(false);
}

void LevelEndBox::SetHp(float hp) {
    hitPoint = hp;
    SetText();
}

void LevelEndBox::BulletHit(float bulletPower) {
    Haptics::Play(HapticPreset::MediumImpact);
    hitPoint -= bulletPower;
    // Has to come before the check: a hit of 10 on 3 points leaves 1, so the box is not broken.
    if (undead) hitPoint = std::max(hitPoint, 1.f);
    if (CheckHavaValue()) {
        Break();
    } else {
        SetText();
        PlayPunchAnimation();
    }
}

void LevelEndBox::MoneyCollect() {
    Tweens::Scale(this, *money, 0.f, 0.3f).SetEase(Ease::Linear);
    moneyCollider->SetEnabled(false);
    if (!moneyCollectParticle) return;
    // Detached so that the effect does not shrink along with the money.
    moneyCollectParticle->Object().SetParent({});
    moneyCollectParticle->Play();
}

void LevelEndBox::CheckContactBullet(Collider& other) {
    if (other.Object().tag == TagNames::BULLET) BulletHit(_getDamageFromBullet->GetDamageFromBullet(other.Object()));
}

void LevelEndBox::Break() {
    // Off at once, so that later bullets do not break the box again.
    _boxCollider->SetEnabled(false);
    boxDestroyParticle->Play();
    _boxDestroyAction(Object());
    ScaleDownBox();
    moneyCollider->SetEnabled(true);
    Tweens::MoveY(this, *money, 0, 0.1f);
}

void LevelEndBox::SetText() {
    // Drops the fraction but shows at least 1: 2.7 reads 2 and 0.4 reads 1. At zero or below the
    // old text stays.
    if (hitPoint > 0) _textMesh->text = std::to_string(TruncateToInt(std::max(hitPoint, 1.f)));
}

void LevelEndBox::PlayPunchAnimation() {
    // Completing the running punch restores the resting scale; otherwise quick hits would start
    // from a distorted one.
    Tweens::KillId(PunchId(), OnKill::Complete);
    Tweens::PunchScale(this, *_visualTransform, Vec3(punchPower), punchDuration).SetEase(punchEase).SetId(PunchId());
}

void LevelEndBox::ScaleDownBox() {
    // A punch still running would compete with the shrinking for the same scale.
    Tweens::KillId(PunchId(), OnKill::Complete);
    Tweens::Scale(this, *_visualTransform, 0.f, scaleDownTime).SetEase(Ease::InOutSine);
}

std::string LevelEndBox::PunchId() const {
    // The index keeps boxes of the same name apart, so that killing one punch leaves the others
    // running.
    return "LevelEndBoxPlayPunchAnimation" + Object().name + std::to_string(_idIndex);
}
