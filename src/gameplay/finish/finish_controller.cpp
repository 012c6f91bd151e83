/*
 * Connects the level-end zone with the saved preferences and the player's career. Initialize finds
 * the zone's parts in the scene and starts them, so all three must exist and Inject must have run.
 * During the zone, plate signals set the points and broken boxes go to the high score;
 * OnLevelCompleted then hands the points to the career.
 */
#include "gameplay/finish/finish_controller.h"

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/scene/scene.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "gameplay/finish/high_score.h"
#include "gameplay/finish/level_end_entity.h"
#include "gameplay/finish/level_end_object_claimer.h"
#include "gameplay/finish/level_end_point_collected_signal.h"
#include "progression/career/i_player_career.h"

void FinishController::Inject(Injector& inject) {
    inject(_preferencesManager, _playerCareer, _signalBus);
}

void FinishController::Initialize(Ref<GameManager> manager) {
    gameManager = manager;
    _signalBus->Subscribe<LevelEndPointCollectedSignal>(this, &FinishController::OnLevelEndPointCollected);
    _levelEndEntity = FindFirst<LevelEndEntity>();
    _highScore = FindFirst<HighScore>();
    _levelEndObjectClaimer = FindFirst<LevelEndObjectClaimer>();
    _levelEndEntity->Initialize(*this, _preferencesManager->LevelEndCharacterIndex());
    _highScore->Initialize(_preferencesManager);
    _levelEndObjectClaimer->Initialize(*this);
}

void FinishController::OnDisable() {
    // The bus is missing if the component is disabled before injection.
    if (_signalBus) _signalBus->Unsubscribe<LevelEndPointCollectedSignal>(this);
}

void FinishController::OnLevelEndPointCollected(const LevelEndPointCollectedSignal& signal) {
    // Replaces the earlier value instead of adding to it, and drops the fraction: plates of 4 and
    // then 7.9 leave 7.
    _tempLevelEndPoint = TruncateToInt(signal.GainedPoint);
}

void FinishController::OnLevelCompleted() {
    _playerCareer->UpgradeStanding(_tempLevelEndPoint);
}

void FinishController::BoxDestroyed(SceneObject& boxTransform) {
    _highScore->LevelEndBoxDestroyed(boxTransform);
}

float FinishController::LevelEndStartingPoint() const {
    return _preferencesManager->LevelEndPointStartingValue();
}

float FinishController::LevelEndStartingPointForLabel() const {
    // A starting point of 1.24 gives 12.
    return static_cast<float>(RoundToInt(LevelEndStartingPoint() * 10));
}

void FinishController::IncreaseLevelEndStartingPoint(float startingPoint) {
    _preferencesManager->SetLevelEndPointStartingValue(LevelEndStartingPoint() + startingPoint);
    // Called after saving, so that listeners who read the starting point get the new value.
    _onPointUpdated();
}
