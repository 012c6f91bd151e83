/*
 * Supplies the shooters with balls and decides the power of each ball that follows. GetBall
 * removes the front ball, moves the others up and appends a pooled one, whose power and type come
 * from the next entry of a cycling list. Upgrades raise the list entries and the balls on the rack
 * together, while won balls add an entry and may also change a ball that is already riding.
 * Initialize builds the pool, which everything that creates a ball depends on.
 */
#include "gameplay/shooting/ball_car_entity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "gameplay/shooting/ball_entity.h"
#include "progression/economy/value_lists.h"
#include "screens/rewards/reward_signals.h"

namespace {
constexpr int PoolRefill = 10;
constexpr int BallsInAReward = 2;
constexpr float SamePowerTolerance = 0.1f;
constexpr auto HighestPower = static_cast<float>(std::numeric_limits<int>::max());
}  // namespace

void BallCarEntity::Inject(Injector& inject) {
    inject(_signalBus);
}

void BallCarEntity::Initialize(int ballUpgradeCount) {
    _ballObjectPool.emplace(ballEntityPrefab, ballSpawnCount, std::make_shared<BallInitData>(), PoolRefill, Object());
    // The power is set after the pool is built and before the first balls are spawned, because the
    // spawn draws from the one and dresses with the other.
    SetInitialBallPower(ballUpgradeCount);
    SetInitialSpawn();
    Subscribe();
}

void BallCarEntity::Subscribe() {
    _signalBus->Subscribe<BallRewardedAdSignal>(this, &BallCarEntity::AddNewBallRewarded);
}

void BallCarEntity::Unsubscribe() {
    _signalBus->Unsubscribe<BallRewardedAdSignal>(this);
}

void BallCarEntity::SetInitialBallPower(int ballUpgradeCount) {
    initialBallPower = ballUpgradeList->GetItemWithIndexAfterListComplete(ballUpgradeCount);
    // The first entry is replaced in place, so the list never becomes empty and its later entries
    // keep their indices.
    _shootAbleBallList.front() = {initialBallPower, BallType::NormalBall};
    SetAllBallPowerToInitial();
}

void BallCarEntity::SetAllBallPowerToInitial() {
    for (const auto& ball : ballEntities) Dress(*ball, initialBallPower);
}

void BallCarEntity::SetInitialSpawn() {
    for (int slot = 0; slot < initialSpawnCount; ++slot) {
        // With a height offset of 0.15, slot 2 lies 0.3 below the front slot. After the loop this
        // holds the rearmost slot, which is where AppendBall puts later balls.
        _lastSpawnPos =
            Vec3(0, ySpawnOffset, initialZPos) - Vec3(0, yHeightOffset, zSpawnOffset) * static_cast<float>(slot);
        Dress(AppendBall(), initialBallPower);
    }
}

void BallCarEntity::UpgradeBallPower(int ballUpgradeCount) {
    initialBallPower = ballUpgradeList->GetItemWithIndexAfterListComplete(ballUpgradeCount);
    // Everything goes up by the list's first item instead of being reset, so balls that were won
    // stay ahead of the initial power.
    IncreaseAllBallValuesOnCar(ballUpgradeList->GetItemWithIndex(0));
}

void BallCarEntity::IncreaseAllBallValuesOnCar(float increment) {
    for (BallOnCarData& entry : _shootAbleBallList) entry.ballValue += increment;
    // The type is passed explicitly, since Dress falls back to a normal ball and would strip a
    // golden one of its look.
    for (const auto& ball : ballEntities) Dress(*ball, ball->Power() + increment, ball->GetBallType());
}

BallEntity& BallCarEntity::GetBall() {
    // The rack must hold at least one ball, as at() throws on an empty vector. The ball leaves the
    // vector before the others move up, so it gets no new move itself.
    BallEntity& ball = *ballEntities.at(0);
    ballEntities.erase(ballEntities.begin());
    MoveBallsToForward();
    SetLastBall();
    // The ball may still be sliding up from an earlier call, and that tween would work against its
    // flight.
    Tweens::Kill(ball.Object());
    return ball;
}

void BallCarEntity::MoveBallsToForward() {
    for (const auto& ball : ballEntities) {
        const Vec3 from = ball->Object().LocalPosition();
        Tweens::Kill(ball->Object(), OnKill::Complete);
        Tweens::LocalMove(this, ball->Object(), {0, from.y + yHeightOffset, from.z + zSpawnOffset}, ballMoveTime)
            .SetEase(ballMoveEase);
    }
}

void BallCarEntity::SetLastBall() {
    BallEntity& ball = AppendBall();
    const BallOnCarData data = GetLastBallData();
    Dress(ball, data.ballValue, data.ballType);
    // Only the visual child shrinks and grows, so the scale of the ball's own object is not
    // touched.
    ball.visualTransform->SetLocalScale(0.f);
    Tweens::Scale(this, *ball.visualTransform, 1.f, ballScaleTime).SetEase(ballScaleEase);
}

BallOnCarData BallCarEntity::GetLastBallData() {
    // The total leaves out the first entry, so it is also the last valid index. With three entries
    // it is 2: indices 0, 1 and 2 are used, then 3 wraps round to 0.
    if (_lastCreatedBallIndex > _totalBallCountOnList) _lastCreatedBallIndex = 0;
    return _shootAbleBallList[_lastCreatedBallIndex++];
}

BallEntity& BallCarEntity::AppendBall() {
    BallEntity& ball = CreateBall();
    ball.Object().SetParent(topPartTransform, Keep::Local);
    ball.Object().SetLocalPosition(_lastSpawnPos);
    ballEntities.emplace_back(ball);
    return ball;
}

std::size_t BallCarEntity::AddValue(BallOnCarData entry) {
    _shootAbleBallList.push_back(entry);
    // The vector and the counter must grow together. The first ball won makes the size 2 and the
    // counter 1, which is the new entry's index.
    return ++_totalBallCountOnList;
}

BallEntity& BallCarEntity::CreateBall() {
    return _ballObjectPool.value().GetEntity<BallEntity>();
}

BallVisual BallCarEntity::GetBallVisualData(float ballPower, BallType type) const {
    if (type == BallType::GoldenBall) return {.Materials = ballVisualDataSo->goldenBallsMaterials};
    return ballVisualDataSo->GetVisual(ballPower);
}

void BallCarEntity::Dress(BallEntity& ball, float power, BallType type) const {
    ball.SetVisualAndPower(GetBallVisualData(power, type), power, type);
}

void BallCarEntity::AddNewBallFromMiniGame(float ballPower, BallType type, float /*jumpDuration*/) {
    AddValue({ballPower, type});
    ModifyThePowerOfTheBallWithInitialPower(ballPower);
}

void BallCarEntity::ModifyThePowerOfTheBallWithInitialPower(float power) {
    // When no ball on the rack has the initial power, nothing changes there and the value waits in
    // the list for its turn.
    if (const auto ball = GetTheBallWithInitialPower()) Dress(*ball, power);
}

Ref<BallEntity> BallCarEntity::GetTheBallWithInitialPower() const {
    for (const auto& ball : ballEntities) {
        // The search starts at the front, so the ball that will be thrown soonest is chosen.
        if (std::abs(ball->Power() - initialBallPower) < SamePowerTolerance) return ball;
    }
    return {};
}

void BallCarEntity::AddNewBallRewarded(const BallRewardedAdSignal& signal) {
    AddExtraBalls(BallsInAReward, static_cast<float>(signal.BallsToAddLevel), true);
}

void BallCarEntity::AddExtraBalls(int count, float ballValue, bool addInitialPower) {
    for (int i = 0; i < count; ++i) CreateRewardedBall(ballValue, addInitialPower);
}

void BallCarEntity::CreateRewardedBall(float ballValue, bool addInitialPower) {
    // With an initial power of 5, a value of 3 becomes 8 when the initial power is added. Without
    // that it is raised to 5, and a value of 8 stays 8.
    const float power =
        addInitialPower ? initialBallPower + ballValue : std::min(std::max(ballValue, initialBallPower), HighestPower);
    const std::size_t key = AddValue({power, BallType::NormalBall});
    // The list index doubles as a rack slot: with four balls riding, entry 1 changes the second
    // ball at once, while entry 4 has no slot and shows up when the cycle reaches it.
    if (key < ballEntities.size()) Dress(*ballEntities[key], power);
}
