#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "engine/tween/ease.h"
#include "foundation/utils/object_pool.h"
#include "gameplay/data/ball_visual_data_so.h"
#include "gameplay/shooting/ball_type.h"

class BallEntity;
class SignalBus;
struct BallRewardedAdSignal;
struct FloatListSo;

/// The rack that rides with the squad. Shooters take its front ball, and a new one joins at the back with the next
/// value of a cycling list, which grows with every ball that the player wins.
class BallCarEntity final : public Component {
public:
    /// The first value of the list, set by the ball upgrade.
    float initialBallPower = 0;
    /// The pool's first size.
    int ballSpawnCount = 0;
    ObjectTemplate ballEntityPrefab;
    /// The balls on the car, front first.
    std::vector<Ref<BallEntity>> ballEntities;
    /// How many of them there are.
    int initialSpawnCount = 1;
    // The front slot, and how far below and behind it each further slot lies.
    float ySpawnOffset = 0;
    float initialZPos = 1.25f;
    float yHeightOffset = 0.15f;
    float zSpawnOffset = 0;
    std::shared_ptr<const BallVisualDataSo> ballVisualDataSo;
    float ballMoveTime = 0;
    Ease ballMoveEase = Ease::OutQuad;
    float ballScaleTime = 0;
    Ease ballScaleEase = Ease::OutQuad;
    /// Where the balls of a mini-game zone jump to.
    Ref<SceneObject> ballJumpTransform;
    Ref<SceneObject> topPartTransform;
    std::shared_ptr<const FloatListSo> ballUpgradeList;

    void Inject(Injector& inject) override;
    void Initialize(int ballUpgradeCount);
    void UpgradeBallPower(int ballUpgradeCount);

    /// Takes the front ball; the rest move up and a new one joins.
    BallEntity& GetBall();
    /// A ball from the pool that never was on the car.
    BallEntity& CreateBall();
    [[nodiscard]] BallVisual GetBallVisualData(float ballPower, BallType type) const;

    void AddNewBallFromMiniGame(float ballPower, BallType type, float jumpDuration);
    void AddNewBallRewarded(const BallRewardedAdSignal& signal);
    void CreateRewardedBall(float ballValue, bool addInitialPower);
    void AddExtraBalls(int count, float ballValue, bool addInitialPower);

    [[nodiscard]] float MinimumBallPower() const { return initialBallPower; }
    [[nodiscard]] Ref<SceneObject> GetBallJumpTransform() const { return ballJumpTransform; }

private:
    void OnDisable() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe();
    void SetInitialBallPower(int ballUpgradeCount);
    void SetAllBallPowerToInitial();
    void SetInitialSpawn();
    void IncreaseAllBallValuesOnCar(float increment);
    void MoveBallsToForward();
    void SetLastBall();
    BallOnCarData GetLastBallData();
    void ModifyThePowerOfTheBallWithInitialPower(float power);
    [[nodiscard]] Ref<BallEntity> GetTheBallWithInitialPower() const;
    BallEntity& AppendBall();
    /// Returns its place in the list.
    std::size_t AddValue(BallOnCarData entry);
    void Dress(BallEntity& ball, float power, BallType type = BallType::NormalBall) const;

    Ref<SignalBus> _signalBus;
    /// The entries after the first.
    std::size_t _totalBallCountOnList = 0;
    std::size_t _lastCreatedBallIndex = 0;
    Vec3 _lastSpawnPos;
    std::optional<ObjectPool> _ballObjectPool;
    /// Its first entry is always there, and is the initial power.
    std::vector<BallOnCarData> _shootAbleBallList{BallOnCarData{}};
};
