#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "gameplay/squad/i_character_progress_data_provider.h"

class CharacterStatsPanel;
class IHoopDataProvider;
class IHyperCasualPreferencesManager;
class IPlayerCareer;
class IPlayerDataProvider;
class ITeamUpgrade;
class ProgressFiller;
class SignalBus;
struct EvolveRewardedAdSignal;

/// The squad's character level and its way to the next. Evolve upgrades fill the bar for good; baskets fill it for
/// the rest of the run.
class CharacterProgressExecutive final : public Component, public ICharacterProgressDataProvider {
public:
    /// The part of the bar that one evolve upgrade fills.
    float levelUpPercentage = 1;
    /// Evolve upgrades to a level.
    int levelUpCount = 1;
    Ref<ProgressFiller> progressFiller;
    Ref<CharacterStatsPanel> characterStatsPanel;

    void Inject(Injector& inject) override;
    void Initialize(Action<int> levelChangedAction);

    /// An evolve upgrade has been saved.
    void SetCharacterIncrementalProgress();
    /// A ball went through the hoop there.
    void CreateUpgradePieces(Vec3 targetPos);
    void GivePermanentCharacterReward(const EvolveRewardedAdSignal& signal);
    /// Refreshes the stats panel.
    void SetLabelData();
    void OnRunnerStart() { _isRunning = true; }
    void OnRunnerEnd() { _isRunning = false; }

    [[nodiscard]] int CalculatedLevel() const;
    /// The level that the save gives.
    [[nodiscard]] int LastReachedLevel() const;
    /// The level reached outside the run.
    [[nodiscard]] int ReachedLevelWithIncremental() const { return _reachedLevelWithIncremental; }
    /// The level right now.
    [[nodiscard]] int CharacterLevelInRunner() const { return _currentLevelIndex; }
    [[nodiscard]] int LevelUpCountInRunner() const override { return _levelUpCountInRunner; }
    [[nodiscard]] float GetFillAmount() const;
    [[nodiscard]] int GetRequiredBallCountToLevelUp() const;

private:
    void OnDisable() override;
    void SetInitialBallCount();
    void HoopPieceReachProgressAction(float pieceValue);
    void FillBar();
    void CheckBallCount();
    void OnLevelChanged(bool isReward);

    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<IPlayerDataProvider> _playerDataProvider;
    Ref<IHoopDataProvider> _hoopDataProvider;
    Ref<IPlayerCareer> _playerCareer;
    Ref<ITeamUpgrade> _teamUpgrade;
    Action<int> _levelChangedAction;
    float _currentBallCount = 0;
    int _currentLevelIndex = 0;
    int _requiredHoopCount = 0;
    int _reachedLevelWithIncremental = 0;
    int _levelUpCountInRunner = 0;
    bool _isRunning = false;
};
