#pragma once

#include "gameplay/track/hoops/hoop_base.h"

/// A hoop of the level-end zone: it ends the run of a squad that walks into it, and leaves money when it breaks.
class HoopLevelEnd final : public HoopBase {
public:
    Ref<SceneObject> dollarStackObject;
    Ref<BoxCollider> boxCollider;
    /// Its size once a neighbour has broken.
    Vec3 shrinkedColliderSize;
    /// Not yet broken.
    bool hoopStatus = false;

    using HoopBase::Initialize;
    void Initialize(Action<SceneObject&> destroyedAction, const MaterialPtr& material);
    void SetHp(float health);
    void ShrinkCollider();
    void CheckHoopActive() { hoopStatus = false; }
    void SetHoopFeatures() {}

private:
    void OnBallHit(float power) override;
    void OnHoopBreak() override;
    void SetLevelEndHoopColor(const Material& material);
    void EnableDollarStack();

    Action<SceneObject&> _hoopDestroyedAction;
};
