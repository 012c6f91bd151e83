#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "gameplay/shooting/ball_type.h"

class BallCarEntity;
class CollectableBallEntity;
class MiniGameController;

/// Marks a parking place.
class MiniGameSlot final : public Component {
public:
    void Initialize() {}
};

/// What closes a zone until the squad arrives.
class MiniGameGate final : public Component {
public:
    void Initialize() {}
    void DisableGate();
};

/// A zone where picked-up balls wait in slots, to jump into the ball car when the squad arrives.
class MiniGameEntity final : public Component {
public:
    /// The parked balls in the order of their arrival, which is that of the slots.
    std::vector<Ref<CollectableBallEntity>> collectedBalls;
    std::vector<Ref<MiniGameSlot>> slots;
    Ref<MiniGameGate> miniGameGate;
    float slotJumpPower = 0;
    float slotJumpTime = 0;
    /// The wait before each ball is sent to the car.
    float jumpRoutineDelay = 0;
    float ballCarJumpPower = 0;
    float ballCarJumpTime = 0;

    /// Raised when the squad arrives: for the effects of the zone's model.
    CallbackList<> OnOpened;

    void Initialize(MiniGameController& miniGameController);
    void OnBallHitMiniGame(CollectableBallEntity& ball);
    void OnPlayerHitMiniGame(Ref<BallCarEntity> ballCar);

private:
    enum class Phase { Collecting, Sending, Ended };

    void SendWaitingBalls();
    Routine SendBallsTheBallCarRoutine(Ref<SceneObject> targetTransform);
    void BallJumpTheCarAction(float ballValue, BallType ballType);
    void End();

    Phase _phase = Phase::Collecting;
    int _totalBallCount = 0;
    /// The next ball to leave its slot.
    int _nextBall = 0;
    /// Balls that have landed in the car.
    int _sendedBallCount = 0;
    RoutineHandle _sending;
    Ref<SceneObject> _ballJumpTransform;
    Action<float, BallType, float> _ballJumpTheCarAction;
    Ref<MiniGameController> _miniGameController;
};
