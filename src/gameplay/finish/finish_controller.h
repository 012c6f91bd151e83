/*
 * Declares the hub of the level-end zone, which serves two sides. The zone's own parts report to
 * it by signal and callback, while other code reads and raises the starting point through
 * ILevelEndPointSetter. The starting point itself is not held here but read from the preferences
 * on each call.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/finish/i_level_end_point_setter.h"

class GameManager;
class HighScore;
class IHyperCasualPreferencesManager;
class IPlayerCareer;
class LevelEndBox;
class LevelEndBoxHitPointSetter;
class LevelEndEntity;
class LevelEndObjectClaimer;
class NewCharacterPopup;
class SignalBus;
struct LevelEndPointCollectedSignal;

struct FinishControllerInitData {
    std::vector<Ref<LevelEndBox>> LevelEndBoxes;
    // The leading colons pick the class, since the member has the same name.
    Ref<::HighScore> HighScore;
    std::vector<Ref<LevelEndBoxHitPointSetter>> LevelEndBoxHitPointSetters;
};

/// Runs the level-end zone, and turns the bonus of the last plate crossed into places in the league.
class FinishController final : public Component, public ILevelEndPointSetter {
public:
    Ref<NewCharacterPopup> newCharacterPopup;
    Ref<GameManager> gameManager;

    void Inject(Injector& inject) override;
    void Initialize(Ref<GameManager> manager);
    void OnLevelCompleted();
    void BoxDestroyed(SceneObject& boxTransform);

    [[nodiscard]] float LevelEndStartingPoint() const override;
    [[nodiscard]] float LevelEndStartingPointForLabel() const override;
    void IncreaseLevelEndStartingPoint(float startingPoint) override;
    // Returned by reference, so that listeners join the very list that
    // IncreaseLevelEndStartingPoint calls.
    CallbackList<>& OnPointUpdated() override { return _onPointUpdated; }

private:
    void OnDisable() override;
    void OnLevelEndPointCollected(const LevelEndPointCollectedSignal& signal);

    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<IPlayerCareer> _playerCareer;
    // Filled by Inject, and empty until then.
    Ref<SignalBus> _signalBus;
    CallbackList<> _onPointUpdated;
    Ref<HighScore> _highScore;
    Ref<LevelEndEntity> _levelEndEntity;
    Ref<LevelEndObjectClaimer> _levelEndObjectClaimer;
    // Points of the last plate signalled; stays 0 if none was, and OnLevelCompleted passes on that
    // 0.
    int _tempLevelEndPoint = 0;
};
