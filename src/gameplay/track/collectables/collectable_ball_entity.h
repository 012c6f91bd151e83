#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object_template.h"
#include "engine/tween/tween.h"
#include "foundation/utils/object_pool.h"
#include "gameplay/shooting/ball_type.h"
#include "gameplay/shooting/i_can_be_hit_with_a_ball.h"
#include "gameplay/track/barriers/i_barrier_user.h"
#include "gameplay/track/collectables/collectable_base.h"
#include "gameplay/track/collectables/collecting_ball_design_data.h"

class BarrierBase;
class BarrierWithPhysics;
class CableBarrier;
class MeshRenderer;
class ParticleEffect;
class TrailEntity;
class WorldText;
struct BallVisualDataSo;

/// A ball on the track whose value the thrown balls raise. Picked up, it rolls to the next mini-game zone, which
/// sends it into the ball car.
class CollectableBallEntity : public CollectableBase, public ICanBeHitWithABall, public IBarrierUser {
public:
    /// What a ball of negative value stands on. May be missing.
    Ref<SceneObject> ballStandTransform;
    Ref<ParticleEffect> standBreakParticle;
    /// Lowered to the floor when there is no stand.
    Ref<SceneObject> ballVisual;
    /// What a hit punches.
    Ref<SceneObject> ballVisualObject;
    std::shared_ptr<const BallVisualDataSo> ballVisualDataSo;
    Ref<MeshRenderer> meshFilter, ballMeshRenderer;
    Ref<WorldText> healthText;
    BallHitAbleData ballHitAbleData;
    std::vector<Ref<ParticleEffect>> ballHitParticle;
    Ref<BarrierWithPhysics> chainBarrierWithPhysics;
    Ref<CableBarrier> cableBarrier;
    bool isBarrierActive = false;
    Ref<TrailEntity> trailEntity;
    CollectingBallDesignData collectingBallDesignData;
    Ref<SceneObject> maxTextSpawnPos;
    /// What slides from side to side.
    Ref<SceneObject> moveRef;
    ObjectTemplate maxFloatingTextPrefab;

    // What a group listens to, to mirror it on its other members.
    CallbackList<CollectableBallEntity&> hitTakenAnimationAction, checkStandStatusAction,
        moveLeftSideOfPlatformFromAction, changeTrailTimeAction;
    CallbackList<CollectableBallEntity&, float> hitTakenAction;

    using CollectableBase::Initialize;
    /// `minBallPower` is the difficulty; `randomBarrierValue` chooses the kind of barrier, 0 or 1.
    virtual void Initialize(const Action<CollectableBallEntity&>& miniGameAction, float minBallPower, int id,
                            int randomBarrierValue);
    void EnableBall() override;
    void SetMinimumBallPower(float minBallPower) override;
    void SetBallMaximumValue(float maximum) { _maximumBallValue = maximum; }
    void SetCollectingBallDesignData(const CollectingBallDesignData& data) { collectingBallDesignData = data; }

    [[nodiscard]] float BallValue() const { return _ballValue; }
    [[nodiscard]] float MaximumBallValue() const { return _maximumBallValue; }
    [[nodiscard]] BallType GetBallType() const { return _ballType; }

    const BallHitAbleData& GetHitAbleData() override { return ballHitAbleData; }
    void OnPlayerHit() override;
    void JumpScaleTargetAndExecuteAction(SceneObject& target, float jumpTime, float power,
                                         Action<float, BallType> ballJumpedAction);

    void BarrierUserTextStatus(bool status) override;
    [[nodiscard]] bool IsBarrierActive() const override { return isBarrierActive; }
    void SetIsBarrierActive(bool active) override { isBarrierActive = active; }
    /// The hits that its barrier still takes.
    [[nodiscard]] float BarrierHealth() const;

    // What a group does to the members beside the one that was hit or picked up.
    void TakeHitAnimation();
    void TakeHitFromMirror(float mirrorPower) { TakeHit(mirrorPower); }
    void CheckStandStatusFromMirror() { CheckStandStatus(); }
    void ChangeBallTrailTimeFromMirror() { ChangePlayerTrailTime(); }
    /// Stops being a target, and jumps onto the conveyor.
    void MoveLeftSideOfPlatform();

protected:
    virtual void OnBallHit(float power);
    virtual void SetVisual();
    void SetValues(float minBallPower);
    void TintEffects(Color color);
    void LeaveStandBehind();

    BallType _ballType = BallType::NormalBall;

private:
    void SetBallValue(float minimumBallPower);
    void SetBarrierRandomly(int randomBarrierValue);
    void MoveLeftRight();
    void MoveForward();
    void DoPunchScale();
    /// False, with the capacity text, once the ball can take no more.
    bool CheckBallMaximumValue();
    void DisplayLimitPopUp();
    void TakeHit(float power);
    void OnUpdateHealth();
    void CheckStandStatus();
    void CloseStand();
    void LowerToFloor();
    void SetTrailHeight(float y);
    void ChangePlayerTrailTime();

    /// Where the trail lies under a ball on the floor.
    static constexpr float _offsetY = -0.8f;

    float _ballValue = 0;
    float _newBallValue = 0, _oldBallValue = 0;
    float _maximumBallValue = 0;

    bool _isLimitPopupShown = false;
    Tween _horizontalSequence, _verticalSequence;
    std::unique_ptr<ObjectPool> _objectPool;
    Ref<BarrierBase> _currentBarrier;
};

/// A ball whose value never changes, and which gives the car a golden ball.
class GoldCollectableBallEntity final : public CollectableBallEntity {
public:
    using CollectableBallEntity::Initialize;
    void Initialize(const Action<CollectableBallEntity&>& miniGameAction, float minBallPower, int id,
                    int randomBarrierValue) override;
    void OnPlayerHit() override;

private:
    void OnBallHit(float power) override;
    void SetVisual() override;
};
