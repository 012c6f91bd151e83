/*
 * Declares a gate that plays three parts: something the squad runs through, a target for balls and
 * the user of a barrier. Balls arrive through the callback in ballHitAbleData, the squad through
 * OnPlayerHit. Both paths look at isBarrierActive, which is changed through SetIsBarrierActive:
 * while it is true, hits go to the current barrier and the squad's contact has no effect.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/object_template.h"
#include "foundation/utils/object_pool.h"
#include "gameplay/shooting/i_can_be_hit_with_a_ball.h"
#include "gameplay/track/barriers/i_barrier_user.h"
#include "gameplay/track/gates/gate_base.h"
#include "gameplay/track/gates/shooting_gate_types.h"

class BarrierBase;
class BarrierWithPhysics;
class CableBarrier;
class HoopAndGateChainBarrier;
class SpriteRenderer;

/// A gate that improves the squad's throws, and whose value the thrown balls raise.
class ShootingGateEntity final : public GateBase, public ICanBeHitWithABall, public IBarrierUser {
public:
    // Selects the label, the look and which of the squad's stats the controller changes.
    ShootingGateTypes shootingGateType = ShootingGateTypes::Speed;
    // Double and Triple switch on their own icon; Speed and Distance switch on neither.
    Ref<SpriteRenderer> doubleIconRenderer, tripleIconRenderer;
    /// Played when the value climbs out of the red.
    Ref<ParticleEffect> gateChangeParticle;
    ObjectTemplate maxFloatingTextPrefab;
    Ref<SceneObject> maxTextSpawnPos;
    bool canMove = false;
    // Time for one leg, so by default a trip across and back takes 4 seconds.
    float moveTime = 2;
    Ease moveEase = Ease::InOutSine;
    /// 0 or less means no barrier.
    float barrierHp = 0;
    // At most one of these three is raised, picked at random.
    Ref<BarrierWithPhysics> barrierWithPhysics;
    Ref<CableBarrier> cableBarrier;
    Ref<HoopAndGateChainBarrier> hoopAndGateChainBarrier;
    bool isBarrierActive = false;
    BallHitAbleData ballHitAbleData;

    void Initialize(GateController& gateController, float maxGateValue, float minBallPower) override;
    void OnPlayerHit() override;
    const BallHitAbleData& GetHitAbleData() override { return ballHitAbleData; }

    void BarrierUserTextStatus(bool status) override;
    [[nodiscard]] bool IsBarrierActive() const override { return isBarrierActive; }
    void SetIsBarrierActive(bool active) override { isBarrierActive = active; }
    /// The hits that its barrier still takes.
    [[nodiscard]] float BarrierHealth() const;

    void PlayGateChangeParticle();

private:
    void SetGateFeatures() override;
    void SetDoubleTripleGateData(std::string _gateName, SpriteRenderer& icon);
    void ChangeLayer(int layer);
    void MoveLeftRight();
    void SetBarrierRandomly();
    void OnBallHit(float power);
    void LookForGateLimit();
    void DisableGate();

    static constexpr Color _doubleAndTripleColor = Rgb(0xe5b817);

    // The value before the latest counted hit, kept to notice the step from below 0.
    float _previousGateValue = 0;
    // False before Initialize and again once the squad has passed.
    bool _canBallHit = false;
    bool _isCapacityTextShowed = false;
    // Empty when the gate has no barrier, so it is tested before use.
    Ref<BarrierBase> _currentBarrier;
    // Filled in Initialize before the ball callback is connected, since a hit may ask it for a
    // text.
    std::unique_ptr<ObjectPool> _objectPool;
};
