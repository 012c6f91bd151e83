/*
 * Tracks how full the level bar is and raises the character level when it fills. Saved upgrades
 * set the count outright, while hoop pieces add to it. Either way FillBar passes the new fill to
 * the progress filler with CheckBallCount as its callback, and a full bar leads to OnLevelChanged,
 * which fills the bar again. Initialize must come first, since it sets the level, the bar's size
 * and the subscriptions.
 */
#include "gameplay/squad/character_progress_executive.h"

#include <algorithm>

#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "engine/tween/tweens.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "gameplay/squad/character_stats_panel.h"
#include "gameplay/squad/i_player_data_provider.h"
#include "gameplay/squad/progress_filler.h"
#include "gameplay/track/hoops/i_hoop_data_provider.h"
#include "progression/career/i_player_career.h"
#include "progression/upgrades/i_team_upgrade.h"
#include "screens/rewards/reward_signals.h"

namespace {
// Sets the bar's size: 4 hoops make a first bar of 28 baskets.
constexpr int BasketsForEachHoop = 7;
/// The pieces of a basket add up to one only roughly.
constexpr float FullBarTolerance = 0.01f;
constexpr float LevelChangeDelay = 0.15f;
}  // namespace

void CharacterProgressExecutive::Inject(Injector& inject) {
    inject(_signalBus, _preferencesManager, _playerDataProvider, _hoopDataProvider, _playerCareer, _teamUpgrade);
}

void CharacterProgressExecutive::Initialize(Action<int> levelChangedAction) {
    _levelChangedAction = std::move(levelChangedAction);
    // Level and hoop count come before SetInitialBallCount, which reads both.
    _currentLevelIndex = _reachedLevelWithIncremental = LastReachedLevel();
    _requiredHoopCount = _hoopDataProvider->GetHoopCount() * BasketsForEachHoop;
    SetInitialBallCount();
    progressFiller->Initialize(_currentLevelIndex, GetFillAmount());
    SetLabelData();
    _signalBus->Subscribe<EvolveRewardedAdSignal>(this, &CharacterProgressExecutive::GivePermanentCharacterReward);
    _teamUpgrade->OnThreePointUpgraded().Add(this, &CharacterProgressExecutive::SetLabelData);
}

void CharacterProgressExecutive::OnDisable() {
    _signalBus->Unsubscribe<EvolveRewardedAdSignal>(this);
    _teamUpgrade->OnThreePointUpgraded().Remove(this);
}

// Whole levels only, as the division drops the rest: 2 rewards and 7 upgrades at 3 to a level give
// 2 + 2 = 4.
int CharacterProgressExecutive::CalculatedLevel() const {
    return _preferencesManager->PlayerProgressRewardLevel() +
           _preferencesManager->CharacterUpgradeButtonCount() / levelUpCount;
}

int CharacterProgressExecutive::LastReachedLevel() const {
    return std::max(CalculatedLevel(), 0);
}

// The first level gained in a run costs one bar of baskets, and each one after it costs double.
int CharacterProgressExecutive::GetRequiredBallCountToLevelUp() const {
    return _levelUpCountInRunner == 0 ? _requiredHoopCount : 2 * _requiredHoopCount;
}

float CharacterProgressExecutive::GetFillAmount() const {
    return _currentBallCount / static_cast<float>(GetRequiredBallCountToLevelUp());
}

// The count that the evolve upgrades alone give.
void CharacterProgressExecutive::SetInitialBallCount() {
    // A reward counts as a full level of upgrades. At 3 to a level, 7 upgrades and 2 rewards make
    // 13, so 1 goes towards the next level.
    const int upgrades = _preferencesManager->CharacterUpgradeButtonCount() +
                         levelUpCount * _preferencesManager->PlayerProgressRewardLevel();
    const int towardsNextLevel = upgrades % levelUpCount;
    const auto fullBar = static_cast<float>(GetRequiredBallCountToLevelUp());
    if (towardsNextLevel > 0) {
        _currentBallCount = levelUpPercentage * fullBar * static_cast<float>(towardsNextLevel);
    } else {
        // A remainder of zero means either a level just completed or nothing begun. At 3 to a
        // level, 6 upgrades fill the bar while the level is still 1, and leave it empty once the
        // level is 2.
        const bool completesALevel = upgrades > 0 && upgrades > levelUpCount * _currentLevelIndex;
        _currentBallCount = completesALevel ? fullBar : 0;
    }
}

void CharacterProgressExecutive::SetCharacterIncrementalProgress() {
    SetInitialBallCount();
    FillBar();
}

void CharacterProgressExecutive::CreateUpgradePieces(Vec3 targetPos) {
    progressFiller->CreatePieces(targetPos, {this, &CharacterProgressExecutive::HoopPieceReachProgressAction});
}

void CharacterProgressExecutive::HoopPieceReachProgressAction(float pieceValue) {
    _currentBallCount += pieceValue;
    FillBar();
}

void CharacterProgressExecutive::FillBar() {
    progressFiller->SetProgressFillImage(GetFillAmount(), {this, &CharacterProgressExecutive::CheckBallCount});
}

void CharacterProgressExecutive::CheckBallCount() {
    if (_currentBallCount < static_cast<float>(GetRequiredBallCountToLevelUp()) - FullBarTolerance) return;
    // Takes off the rounded count, so 27.995 of 28 leaves -0.005. Count and level change at once
    // and the rest waits, so a piece landing during the delay already counts towards the next
    // level.
    _currentBallCount -= static_cast<float>(RoundToInt(_currentBallCount));
    ++_currentLevelIndex;
    Tweens::DelayedCall(this, LevelChangeDelay, [this] { OnLevelChanged(false); });
}

void CharacterProgressExecutive::OnLevelChanged(bool isReward) {
    // Rewards and levels gained outside a run raise the lasting level. Those gained in a run raise
    // the run's counter and the career standing instead, before FillBar below, which needs the new
    // bar size.
    if (isReward || !_isRunning) {
        _reachedLevelWithIncremental = _currentLevelIndex;
    } else {
        ++_levelUpCountInRunner;
        _playerCareer->UpgradeStanding(1);
    }
    _levelChangedAction(_currentLevelIndex);
    if (!isReward) FillBar();
    SetLabelData();
    progressFiller->SetUniformImageAndText(_currentLevelIndex);
}

void CharacterProgressExecutive::GivePermanentCharacterReward(const EvolveRewardedAdSignal& signal) {
    _preferencesManager->SetPlayerProgressRewardLevel(_preferencesManager->PlayerProgressRewardLevel() + 1);
    _currentLevelIndex = signal.EvolveLevel;
    OnLevelChanged(true);
}

void CharacterProgressExecutive::SetLabelData() {
    characterStatsPanel->SetPanelValues(_playerDataProvider->GetCharacterStatsData(_currentLevelIndex),
                                        _playerDataProvider->GetCharacterStatsData(_currentLevelIndex + 1));
}
