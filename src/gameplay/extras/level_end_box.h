/*
 * Declares a shootable box together with the interface through which it learns what a bullet is
 * worth. The owner supplies the damage source and the destroy callback through Initialize, and
 * sets the hit points with SetHp. From then on trigger contacts drive the box by themselves.
 */
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class BoxCollider;
class ParticleEffect;
class WorldText;

// Keeps the box independent of how bullets store their power.
class IGetDamageFromBullet {
public:
    virtual ~IGetDamageFromBullet() = default;

    virtual float GetDamageFromBullet(SceneObject& bulletTransform) = 0;
};

/// A box that bullets wear down until it drops the money on top of it. Its first child is its look.
class LevelEndBox final : public Component {
public:
    float hitPoint = 1;
    /// Never falls below one hit point.
    bool undead = false;
    float punchDuration = 0.2f;
    float punchPower = 0.1f;
    float scaleDownTime = 0.2f;
    Ease punchEase = Ease::OutQuad;
    // Required, as Break plays it without a check.
    Ref<ParticleEffect> boxDestroyParticle;
    Ref<Collider> moneyCollider;
    Ref<SceneObject> money;
    // May be empty; the money is then collected without an effect.
    Ref<ParticleEffect> moneyCollectParticle;
    // Authored and handed out by Index; separate from _idIndex.
    int index = 0;

    void Initialize(Ref<IGetDamageFromBullet> getDamageFromBullet, Action<SceneObject&> boxDestroyAction, int idIndex);

    [[nodiscard]] int Index() const { return index; }
    [[nodiscard]] Ref<SceneObject> Money() const { return money; }
    /// Whether it is broken.
    [[nodiscard]] bool CheckHavaValue() const { return hitPoint <= 0; }

    void SetHp(float hp);
    void BulletHit(float bulletPower);
    void MoneyCollect();

private:
    void OnTriggerEnter(Collider& other) override { CheckContactBullet(other); }
    void CheckContactBullet(Collider& other);
    void Break();
    void SetText();
    void PlayPunchAnimation();
    void ScaleDownBox();
    [[nodiscard]] std::string PunchId() const;

    Ref<WorldText> _textMesh;
    Ref<SceneObject> _visualTransform;
    Ref<BoxCollider> _boxCollider;
    // Called from Break with the box's own object, before the shrinking starts.
    Action<SceneObject&> _boxDestroyAction;
    Ref<IGetDamageFromBullet> _getDamageFromBullet;
    // Used only to make the punch tween's id distinct.
    int _idIndex = 0;
};
