/*
 * Places the marker at the saved best distance and raises that record when a box breaks farther
 * out.
 */
#include "gameplay/finish/high_score.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"

void HighScore::Initialize(Ref<IHyperCasualPreferencesManager> preferencesManager) {
    _preferencesManager = preferencesManager;
    _transform = Object();
    MoveScore(_preferencesManager->HighScoreTable());
}

void HighScore::MoveScore(float distance) {
    // A saved distance below 1 hides the marker instead of moving it.
    if (distance < 1) return Object().SetActive(false);
    Tweens::LocalMoveZ(this, *_transform, distance, 0.3f).SetEase(Ease::InOutSine);
}

void HighScore::LevelEndBoxDestroyed(const SceneObject& boxTransform) {
    // Measured at the box's parent, so the box must have one.
    const float distance = boxTransform.Parent()->LocalPosition().z;
    if (distance > _preferencesManager->HighScoreTable()) _preferencesManager->SetHighScoreTable(distance);
}
