#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "gameplay/squad/i_can_be_hit_with_player.h"

class BoxCollider;
class CollectableBallEntity;
class CollectableTrigger;

/// Something that the squad picks up, and that then rides the conveyor to a mini-game zone.
class CollectableBase : public Component {
public:
    /// Where it lands on the conveyor; the z counts from where it stood.
    Vec3 conveyorPos;
    float moveConveyorTime = 0;
    /// Units a second.
    float moveForwardSpeed = 0;
    Ref<CollectableTrigger> collectableTrigger;

    /// It has been picked up.
    bool IsPlayerHit = false;
    float MiniGameZPos = 0;
    float MinimumBallPower = 0;

    virtual void Initialize(const Action<CollectableBallEntity&>& miniGameAction, float minBallPower);
    virtual void EnableBall() {}
    virtual void SetMinimumBallPower(float minBallPower) { MinimumBallPower = minBallPower; }
    virtual void OnPlayerHit() {}
    void SetMiniGameData(float miniGameZPos) { MiniGameZPos = miniGameZPos; }

protected:
    [[nodiscard]] SceneObject& TransformRef() const { return Object(); }

    Action<CollectableBallEntity&> MiniGameEndAction;
};

/// A collectable's trigger for the squad. The first contact uses it up, even when the collectable refuses.
class CollectableTrigger final : public Component, public ICanBeHitWithPlayer {
public:
    void Init(CollectableBase& collectableBase);
    void OnPlayerHit() override;

private:
    Ref<CollectableBase> _collectableBase;
    Ref<BoxCollider> _boxCollider;
};
