#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "foundation/utils/object_pool.h"
#include "gameplay/data/character_level_data.h"
#include "gameplay/shooting/ball_entity.h"
#include "gameplay/shooting/i_can_be_hit_with_a_ball.h"

class BallCarEntity;
class CharacterBase;
class IHyperCasualPreferencesManager;
struct PlayerShootValuesSO;

/// A shooter's arm. Two events of the shooting animation drive it: one takes a ball from the car, the other finds
/// what lies ahead and throws. It also turns the gates passed so far into shooting speed and distance.
class BallThrower final : public Component {
public:
    /// Sideways, between the extra balls of one throw.
    float additionalShootHorizontalOffset = 0;
    float additionalBallSpawnDelay = 0;
    Ref<SceneObject> handTransform;
    /// Targets this near are ignored.
    float minRangeToHit = 0;
    LayerMask canBeHitWithABall = 0;
    /// Where a throw without a target aims.
    Ref<SceneObject> defaultShootTransform;
    Vec2 defaultArcAdder;
    float defaultShootPosY = 3;
    /// How much farther than the throwing distance a target is still seen.
    float distanceFix = 5;
    /// The lowest and the highest aim at a hoop.
    Vec2 minMaxTargetY;
    std::shared_ptr<const PlayerShootValuesSO> shootRateList;
    std::shared_ptr<const PlayerShootValuesSO> shootDistanceList;
    ObjectTemplate shootingFloatingTextPrefab;

    float shootDistance = 0;
    /// Extra balls in every throw, from a double or a triple gate.
    int additionalShootCount = 0;
    // The sums of the speed and the distance gates passed.
    float TotalRateCount = 0;
    float TotalDistanceCount = 0;

    void Inject(Injector& inject) override;
    void Initialize(CharacterBase& character, BallCarEntity& ballCarEntity, const CharacterUpgradeData& upgradeData);
    void SetUpgradeData(const CharacterUpgradeData& upgradeData);
    void OnPlayerLevelChange(const CharacterUpgradeData& upgradeData) { SetUpgradeData(upgradeData); }

    void UpdateShootRate(float rateCountIncrement);
    void UpdateShootDistance(float distanceIncrement);
    void UpdateShootCount(int count) { additionalShootCount = count; }
    void SetTotalRateCountAndDistanceCount(float rate, float distance);
    void ReCalculateShootingValues();

    void StartShooting();
    void StopShooting(bool destroyLastBall);
    void GetBallToHand();
    void CheckFront();

    /// From the hand, for the nth extra ball of a throw: right, left, farther right, and so on.
    [[nodiscard]] float GetAdditionalSpawnPosX(int currentShootCount) const;

private:
    [[nodiscard]] float AdvanceCounter(float& counter, float increment, const PlayerShootValuesSO& curve,
                                       float multiplier, float bonus) const;
    void SetDoubleTripleShoot();
    void ThrowDefaultBall();
    void SetDefaultShootPosition();
    void DefaultBallShootAction(float /*power*/) {}
    static SceneObject& CreatePositionHolder(Vec3 targetPos);
    void ThrowTheBall(SceneObject& targetTransform, const Action<float>& ballReachTheEndAction,
                      bool returnPoolOnTargetReach, Vec2 arcAdder, bool shootSucceded, BallHitType hitType);
    [[nodiscard]] float ArcTo(Vec3 position, Vec2 arcAdder, BallHitType hitType) const;
    void AddCharacterPowerToBall(float targetPower);
    Routine SendAdditionalBalls(int count, BallShootData shootData, BallType ballType);
    void ShowAdditionalPopupText(int ballCount, SceneObject& ballTransform);
    void DestroyTheBallWeHaveLeft();

    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<CharacterBase> _characterBase;
    Ref<BallCarEntity> _ballCarEntity;
    Ref<BallEntity> _currentBall;
    CharacterUpgradeData _currentUpgradeData;
    std::optional<ObjectPool> _objectPool;
    /// The extra balls of each of the next hundred throws. Shuffled, so that the chance holds exactly.
    std::vector<int> _shootCountList;
    std::size_t _currentShootCount = 0;
};
