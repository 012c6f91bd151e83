/*
 * Turns a ball in the hand into a throw, and upgrades and gate sums into throwing speed and
 * distance. GetBallToHand fills _currentBall. CheckFront then picks a target or a default point,
 * and ThrowTheBall empties _currentBall, launches the ball and starts the routine for the extra
 * ones. AdvanceCounter works out shootDistance, which in turn sets the length of the ray, the
 * default aim and the arc. Initialize has to come first, because it sets the character, the car,
 * the text pool and the table of lucky throws that the rest rely on.
 */
#include "gameplay/shooting/ball_thrower.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/injection/injector.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "foundation/utils/custom_utilities.h"
#include "gameplay/data/player_shoot_values_so.h"
#include "gameplay/shooting/alternating_offset.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "gameplay/shooting/floating_text.h"
#include "gameplay/squad/character_animation.h"
#include "gameplay/squad/character_base.h"

namespace {
constexpr int TextPoolSize = 5;
constexpr int TextPoolRefill = 10;
constexpr int ThrowsInATable = 100;
constexpr int MostExtraBalls = 2;
constexpr int ExtraBallPlaces = 10;
constexpr float LowestAim = 2;
constexpr float HolderSeconds = 5;
constexpr float LeftoverBallSeconds = 0.4f;
}  // namespace

void BallThrower::Inject(Injector& inject) {
    inject(_preferencesManager);
}

void BallThrower::Initialize(CharacterBase& character, BallCarEntity& ballCarEntity,
                             const CharacterUpgradeData& upgradeData) {
    _characterBase = character;
    _ballCarEntity = ballCarEntity;
    _objectPool.emplace(shootingFloatingTextPrefab, TextPoolSize, std::make_shared<ShootingFloatingTextInitData>(),
                        TextPoolRefill, Object());
    defaultShootTransform->SetParent({});
    // Comes last, because the recalculation reads the bonuses of _characterBase and passes the new
    // speed back to it.
    SetUpgradeData(upgradeData);
}

// The data is stored first, since both calls below read _currentUpgradeData. The place in the
// throw table, _currentShootCount, carries over to the new table.
void BallThrower::SetUpgradeData(const CharacterUpgradeData& upgradeData) {
    _currentUpgradeData = upgradeData;
    ReCalculateShootingValues();
    SetDoubleTripleShoot();
}

void BallThrower::UpdateShootRate(float rateCountIncrement) {
    _characterBase->SetCharacterShootAnimSpeed(AdvanceCounter(TotalRateCount, rateCountIncrement, *shootRateList,
                                                              _currentUpgradeData.speedMultiplier,
                                                              _characterBase->AddSpeed));
}

void BallThrower::UpdateShootDistance(float distanceIncrement) {
    shootDistance = AdvanceCounter(TotalDistanceCount, distanceIncrement, *shootDistanceList,
                                   _currentUpgradeData.distanceMultiplier, _characterBase->AddDistance);
}

// Moves the counter within what the saved gate tier allows, and returns what it is worth now.
float BallThrower::AdvanceCounter(float& counter, float increment, const PlayerShootValuesSO& curve, float multiplier,
                                  float bonus) const {
    // The counter itself is limited, so what exceeds the limit is lost for good: with a limit of
    // 10, a counter of 8 and an increment of 5 gives 10, and a later -3 gives 7.
    counter = std::clamp(counter + increment, 0.f, curve.GetTargetValueByIndex(_preferencesManager->GateIndex()));
    // The bonus is added before the clamp, so no upgrade passes the curve's maximum: a value of 2
    // with multiplier 1.5 and bonus 1 makes 4, which a maximum of 3.5 cuts to 3.5.
    return std::clamp(curve.GetCorrespondingValue(counter) * multiplier + bonus, curve.MinimumValue(),
                      curve.MaxValue());
}

void BallThrower::SetTotalRateCountAndDistanceCount(float rate, float distance) {
    TotalRateCount = rate;
    TotalDistanceCount = distance;
    ReCalculateShootingValues();
}

// An increment of zero leaves the sums alone, unless they exceed the gate limit, and works out
// their worth again with the current multipliers and bonuses.
void BallThrower::ReCalculateShootingValues() {
    UpdateShootRate(0);
    UpdateShootDistance(0);
}

// AddTriple is read only here, while the table is built, whereas AddPower is read at each throw.
void BallThrower::SetDoubleTripleShoot() {
    const int percentage = RoundToInt(_currentUpgradeData.doubleShootPercentage + _characterBase->AddTriple);
    _shootCountList = CustomUtilities::GetRandomResultsWithProbability(ThrowsInATable, 0, percentage);
}

void BallThrower::StartShooting() {
    DestroyTheBallWeHaveLeft();
    _characterBase->characterAnimation->SetShootingAnimation(true);
}

void BallThrower::StopShooting(bool destroyLastBall) {
    _characterBase->characterAnimation->SetShootingAnimation(false);
    // A ball thrown during the delay has already left _currentBall, so it flies on and the delayed
    // call finds nothing to return.
    if (destroyLastBall) Tweens::DelayedCall(this, LeftoverBallSeconds, [this] { DestroyTheBallWeHaveLeft(); });
}

void BallThrower::DestroyTheBallWeHaveLeft() {
    // The field is emptied before the ball goes back, so a second call does nothing.
    if (const auto ball = std::exchange(_currentBall, {})) ball->ReturnToPool();
}

void BallThrower::GetBallToHand() {
    _currentBall = _ballCarEntity->GetBall();
    _currentBall->Object().SetParent(handTransform, Keep::Local);
    _currentBall->Object().SetLocalPosition({});
}

void BallThrower::CheckFront() {
    const Vec3 origin = _characterBase->MainShootingPosition->Position();
    const auto hit = Physics::Raycast({origin, Axis::Forward}, shootDistance + distanceFix, canBeHitWithABall);
    // The near limit is measured to the position of the object that was hit, not to the point
    // where the ray met its collider.
    if (!hit || glm::distance(origin, hit->collider->Object().Position()) <= minRangeToHit) {
        ThrowDefaultBall();
        return;
    }

    // Whatever lies on the canBeHitWithABall layers must carry an ICanBeHitWithABall on the
    // collider's own object, because the result is used without a check.
    const BallHitAbleData& target = hit->collider->Object().Get<ICanBeHitWithABall>()->GetHitAbleData();
    Ref<SceneObject> aim = target.ballMovePosition;
    if (target.hitAbleType == BallHitType::Gate) {
        // A gate is wide, so the ball flies straight ahead into it, to a point that slides with the gate.
        aim = CreatePositionHolder({origin.x, aim->Position().y, aim->Position().z});
        aim->SetParent(target.ballMovePosition);
    }
    ThrowTheBall(*aim, target.ballHitAction, target.ballReturnPool, target.arcAdder, true, target.hitAbleType);
}

void BallThrower::ThrowDefaultBall() {
    // Must precede the holder, which copies this position. The ball follows the holder rather than
    // defaultShootTransform, which the next throw may move while this ball is in the air.
    SetDefaultShootPosition();
    ThrowTheBall(CreatePositionHolder(defaultShootTransform->Position()), {this, &BallThrower::DefaultBallShootAction},
                 false, defaultArcAdder, false, BallHitType::Default);
}

void BallThrower::SetDefaultShootPosition() {
    const Vec3 own = Object().Position();
    defaultShootTransform->SetPosition({own.x, defaultShootPosY, own.z + shootDistance});
}

SceneObject& BallThrower::CreatePositionHolder(Vec3 targetPos) {
    SceneObject& holder = NewObject("ShootPositionHolder", targetPos);
    // The holder must outlast the flight and the delays of the extra balls, which follow the same
    // target.
    holder.Destroy(HolderSeconds);
    return holder;
}

// Does nothing with an empty hand. The power in shootData already includes the character's bonus,
// so the extra balls use it as it is and the bonus counts once.
void BallThrower::ThrowTheBall(SceneObject& targetTransform, const Action<float>& ballReachTheEndAction,
                               bool returnPoolOnTargetReach, Vec2 arcAdder, bool shootSucceded, BallHitType hitType) {
    if (!_currentBall) return;
    const BallShootData shootData{.startPos = handTransform->Position(),
                                  .targetTransform = targetTransform,
                                  .power = _currentBall->Power() + _characterBase->AddPower,
                                  .endAction = ballReachTheEndAction,
                                  .returnPool = returnPoolOnTargetReach,
                                  .arc = ArcTo(targetTransform.Position(), arcAdder, hitType),
                                  .isShootSucceed = shootSucceded};
    AddCharacterPowerToBall(shootData.power);
    // The hand is emptied before the launch, so that DestroyTheBallWeHaveLeft cannot return a ball
    // in flight.
    BallEntity& ball = *std::exchange(_currentBall, {});
    ball.SendTheBall(shootData);

    const int luckyBalls = _shootCountList[_currentShootCount];
    _currentShootCount = (_currentShootCount + 1) % _shootCountList.size();
    // The larger source wins and the two are not added: 0 lucky balls and 2 from a gate give 2,
    // and so do 2 lucky balls and 1 from a gate. Only the lucky number is capped.
    const int extraBalls =
        luckyBalls < additionalShootCount ? additionalShootCount : std::min(luckyBalls, MostExtraBalls);
    StartRoutine(SendAdditionalBalls(extraBalls, shootData, ball.GetBallType()));
    if (luckyBalls > 0 && additionalShootCount <= 0) ShowAdditionalPopupText(luckyBalls, ball.Object());
}

// The arc grows with the distance. With shootDistance 20, a gate 10 away at height 3 and arcAdder
// (1, 2), reach is 0.5 and the result lies halfway between 2 and 5, at 3.5.
float BallThrower::ArcTo(Vec3 position, Vec2 arcAdder, BallHitType hitType) const {
    const float aim = hitType == BallHitType::Hoop ? std::clamp(position.y, minMaxTargetY.x, minMaxTargetY.y)
                                                   : std::max(position.y, LowestAim);
    const float reach = InverseLerp(0, shootDistance, std::abs(handTransform->Position().z - position.z));
    return Lerp(aim - arcAdder.x, aim + arcAdder.y, reach);
}

void BallThrower::AddCharacterPowerToBall(float targetPower) {
    const BallType type = _currentBall->GetBallType();
    _currentBall->SetVisualAndPower(_ballCarEntity->GetBallVisualData(targetPower, type), targetPower, type);
}

// The throw data is taken by value, because the routine outlives the call that started it. Each
// ball waits in turn, so with a delay of 0.1 the second leaves after 0.2 seconds, from wherever
// the hand is by then.
Routine BallThrower::SendAdditionalBalls(int count, BallShootData shootData, BallType ballType) {
    for (int i = 1; i <= count; ++i) {
        co_await Seconds(additionalBallSpawnDelay);
        BallEntity& ball = _ballCarEntity->CreateBall();
        ball.SetVisualAndPower(_ballCarEntity->GetBallVisualData(shootData.power, ballType), shootData.power, ballType);
        shootData.startPos = handTransform->Position() + Axis::Right * GetAdditionalSpawnPosX(i);
        ball.SendTheBall(shootData);
    }
}

float BallThrower::GetAdditionalSpawnPosX(int currentShootCount) const {
    // The places repeat after ten balls: the 11th gives 11 % 10 = 1 and starts where the first
    // did.
    return -additionalShootHorizontalOffset *
           static_cast<float>(AlternatingOffset(currentShootCount % ExtraBallPlaces));
}

void BallThrower::ShowAdditionalPopupText(int ballCount, SceneObject& ballTransform) {
    auto& notice = _objectPool.value().GetEntity<ShootingFloatingText>();
    notice.SetText(std::to_string(1 + ballCount) + "-Points");
    // Parenting comes before StartFloating, which sets the position in the world; parenting
    // afterwards with Keep::Local would shift the text.
    notice.SetParent(ballTransform);
    notice.StartFloating(ballTransform.Position());
}
