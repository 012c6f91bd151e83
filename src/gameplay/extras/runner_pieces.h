#pragma once

// The pieces of a plain runner level. The handlers that are empty are where such a level's rules would go.

#include "engine/scene/component.h"

class SignalBus;

/// A trigger that only the player sets off.
class PlayerContact : public Component {
protected:
    virtual void OnPlayerContact(Collider& player) = 0;

private:
    void OnTriggerEnter(Collider& other) final;
};

namespace Game::Resources::Scripts::Obstacle {

class ObstacleEntity final : public Component {
public:
    void PlayerTriggeredTheObstacle(Collider& /*player*/) {}
};

class ObstacleTriggerablePart final : public PlayerContact {
public:
    Ref<ObstacleEntity> obstacleEntity;

private:
    void OnPlayerContact(Collider& player) override { obstacleEntity->PlayerTriggeredTheObstacle(player); }
};

}  // namespace Game::Resources::Scripts::Obstacle

class CollectableEntity final : public PlayerContact {
private:
    void OnPlayerContact(Collider& /*player*/) override {}
};

/// Two windows side by side, of which the player passes one.
class LensEntity final : public Component {
public:
    void PlayerTriggeredTheFirstLensWindow(Collider& /*player*/) {}
    void PlayerTriggeredTheSecondLensWindow(Collider& /*player*/) {}
};

class LensWindow : public PlayerContact {
public:
    Ref<LensEntity> lensEntity;
};

class FirstLensWindowEntity final : public LensWindow {
private:
    void OnPlayerContact(Collider& player) override { lensEntity->PlayerTriggeredTheFirstLensWindow(player); }
};

class SecondLensWindowEntity final : public LensWindow {
private:
    void OnPlayerContact(Collider& player) override { lensEntity->PlayerTriggeredTheSecondLensWindow(player); }
};

/// The end of the level, which tells the scene that its line was crossed.
class EndGameEntity final : public Component {
public:
    void Inject(Injector& inject) override;
    void PlayerTriggeredTheFinishLine(Collider& player);

private:
    Ref<SignalBus> _signalBus;
};

class FinishLineEntity final : public PlayerContact {
public:
    Ref<EndGameEntity> endGameEntity;

private:
    void OnPlayerContact(Collider& player) override { endGameEntity->PlayerTriggeredTheFinishLine(player); }
};
