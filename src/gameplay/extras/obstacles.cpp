/*
 * Runs obstacles from their start to their removal. The controller starts each one and files it
 * under its scene object, so that a contact can be traced back to its obstacle. Shots take another
 * path: damage goes to the health observer, whose die callback leads to the same DisableObstacle.
 */
#include "gameplay/extras/obstacles.h"

#include <string>
#include <utility>

#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void HealthPointObserver::Initialize(Action<> dieAction, float gameDifficultyMultiplier) {
    _dieAction = std::move(dieAction);
    // Scales the field itself, so one call is expected: 10 at 1.5 becomes 15, and a second call
    // would make it 22.5.
    initialHitPoint *= gameDifficultyMultiplier;
    _currentHitPoint = initialHitPoint;
    ShowHitPoints();
}

void HealthPointObserver::TakeDamage(float damage) {
    _currentHitPoint -= damage;
    ShowHitPoints();
    if (_currentHitPoint > 0) return;
    hpText->Object().SetActive(false);
    Die();
}

void HealthPointObserver::ShowHitPoints() {
    hpText->text = std::to_string(TruncateToInt(_currentHitPoint));
}

namespace Game::Scripts::Entities::Obstacle {

void ObstacleEntity::Initialize(float gameDifficultyMultiplier) {
    if (movingLeftToRight) {
        // The target is the mirrored x: from 3 it runs to -3 and back without end. An obstacle at
        // x = 0 stays put.
        Tweens::MoveX(this, Transform(), -Transform().Position().x, moveSpeed)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
    healthPointObserver->Initialize({this, &ObstacleEntity::Die}, gameDifficultyMultiplier);
}

void ObstacleEntity::DisableObstacle() {
    DisableTriggers();
    Object().SetActive(false);
}

void ObstacleEntity::DisableTriggers() {
    for (const Ref<Collider>& collider : triggerColliders) collider->SetEnabled(false);
}

void EnemyStickmanEntity::DisableObstacle() {
    // Off first, so that the sinking body no longer sets off contacts.
    DisableTriggers();
    // Ends the swing; it has to precede the move down, which it would otherwise kill too.
    Tweens::Kill(Transform());
    Tweens::MoveY(this, Transform(), -3, _moveDownTime);
}

void ObstacleController::Initialize(const ObstacleControllerInitData& obstacleControllerInitData,
                                    float gameDifficultyMultiplier) {
    // Drops the obstacles of an earlier call, so only the current list can be found.
    _obstacleEntities.clear();
    for (const Ref<ObstacleEntity>& obstacle : obstacleControllerInitData.ObstacleEntities) {
        obstacle->Initialize(gameDifficultyMultiplier);
        _obstacleEntities.emplace(&obstacle->Transform(), obstacle);
    }
}

void ObstacleController::ContactObstacle(SceneObject& contact) {
    // The key is the object's address, so the contact must be the obstacle's own object, not a
    // child of it.
    _obstacleEntities.at(&contact)->DisableObstacle();
}

}  // namespace Game::Scripts::Entities::Obstacle
