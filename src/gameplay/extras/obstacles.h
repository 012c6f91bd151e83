#pragma once

#include <map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class WorldText;

/// Counts hit points down on a label, and says when they are gone.
class HealthPointObserver final : public Component {
public:
    float initialHitPoint = 1;
    Ref<WorldText> hpText;

    void Initialize(Action<> dieAction, float gameDifficultyMultiplier);
    void TakeDamage(float damage);
    void Die() { _dieAction(); }

private:
    void ShowHitPoints();

    float _currentHitPoint = 0;
    Action<> _dieAction;
};

namespace Game::Scripts::Entities::Obstacle {

/// Something in the way that can be shot down, and that may swing across the track.
class ObstacleEntity : public Component {
public:
    bool movingLeftToRight = false;
    /// Seconds for one crossing.
    float moveSpeed = 1;
    std::vector<Ref<Collider>> triggerColliders;
    Ref<HealthPointObserver> healthPointObserver;

    void Initialize(float gameDifficultyMultiplier);
    [[nodiscard]] SceneObject& Transform() const { return Object(); }
    void TakeDamage(float damage) { healthPointObserver->TakeDamage(damage); }
    void Die() { DisableObstacle(); }
    virtual void DisableObstacle();

protected:
    void DisableTriggers();
};

/// An obstacle that sinks into the floor instead of vanishing.
class EnemyStickmanEntity final : public ObstacleEntity {
public:
    float _moveDownTime = 0.1f;

    void DisableObstacle() override;
};

struct ObstacleControllerInitData {
    std::vector<Ref<ObstacleEntity>> ObstacleEntities;
};

/// Starts a level's obstacles, and takes away the one that is run into.
class ObstacleController final : public Component {
public:
    void Initialize(const ObstacleControllerInitData& obstacleControllerInitData, float gameDifficultyMultiplier);
    /// Throws for an object that is none of its obstacles.
    void ContactObstacle(SceneObject& contact);

private:
    std::map<const SceneObject*, Ref<ObstacleEntity>> _obstacleEntities;
};

}  // namespace Game::Scripts::Entities::Obstacle
