/*
 * Parks arriving balls in slots and, once the squad arrives, sends them one at a time to the ball
 * car. _totalBallCount rises when a ball is parked, _nextBall when it is sent and _sendedBallCount
 * when it lands, so none exceeds the one before it. The zone ends when landings catch up with
 * parked balls, or at once if none are parked.
 */
#include "gameplay/track/mini_game/mini_game_entity.h"

#include "engine/host/haptics.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "gameplay/track/collectables/collectable_ball_entity.h"
#include "gameplay/track/mini_game/mini_game_controller.h"

namespace {
constexpr float ParkedBallHeight = 1.15f;
}

void MiniGameGate::DisableGate() {
    Object().SetActive(false);
}

void MiniGameEntity::Initialize(MiniGameController& miniGameController) {
    _miniGameController = miniGameController;
    for (const auto& slot : slots) slot->Initialize();
}

void MiniGameEntity::OnBallHitMiniGame(CollectableBallEntity& ball) {
    if (_totalBallCount >= std::ssize(slots)) return ball.Object().SetActive(false);

    const Vec3 slot = slots[_totalBallCount++]->Object().Position();
    Tweens::Kill(ball.Object());
    Tweens::Jump(this, ball.Object(), {slot.x, ParkedBallHeight, slot.z}, slotJumpPower, 1, slotJumpTime)
        .SetEase(Ease::InSine);
    collectedBalls.emplace_back(ball);
    // The routine may already have sent every earlier ball and finished, so a late ball has to
    // start it again.
    if (_phase == Phase::Sending) SendWaitingBalls();
}

void MiniGameEntity::OnPlayerHitMiniGame(Ref<BallCarEntity> ballCar) {
    miniGameGate->DisableGate();
    OnOpened();
    if (collectedBalls.empty()) return End();
    _phase = Phase::Sending;
    _ballJumpTransform = ballCar->ballJumpTransform;
    _ballJumpTheCarAction = {ballCar.Get(), &BallCarEntity::AddNewBallFromMiniGame};
    SendWaitingBalls();
}

void MiniGameEntity::SendWaitingBalls() {
    if (!_sending.IsRunning()) _sending = StartRoutine(SendBallsTheBallCarRoutine(_ballJumpTransform));
}

Routine MiniGameEntity::SendBallsTheBallCarRoutine(Ref<SceneObject> targetTransform) {
    // _nextBall is a member, so a restarted routine goes on where the last one stopped. The total
    // is read afresh each time, which picks up balls parked during the wait.
    while (_nextBall < _totalBallCount) {
        co_await Seconds(jumpRoutineDelay);
        collectedBalls[_nextBall++]->JumpScaleTargetAndExecuteAction(
            *targetTransform, ballCarJumpTime, ballCarJumpPower, {this, &MiniGameEntity::BallJumpTheCarAction});
    }
}

void MiniGameEntity::BallJumpTheCarAction(float ballValue, BallType ballType) {
    _ballJumpTheCarAction(ballValue, ballType, slotJumpTime);
    // If a fourth ball is parked before the third lands, 3 >= 4 fails and the zone waits for the
    // fourth.
    if (++_sendedBallCount >= _totalBallCount) End();
    Haptics::Play(HapticPreset::MediumImpact);
}

void MiniGameEntity::End() {
    _phase = Phase::Ended;
    _miniGameController->OnMiniGameEnd();
}
