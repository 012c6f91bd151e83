/*
 * Recomputes the difficulty at a level's end and stores it in the preferences. Initialize loads
 * the saved values, and each EndLevelSignal then runs calculation, saving and logging in that
 * order. Gains in ball power enter the vault, whose table of rows decides how much moves on into
 * Difficulty. Inject must come before Initialize.
 */
#include "gameplay/difficulty_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/injection/injector.h"
#include "engine/injection/signal_bus.h"
#include "foundation/events/level_signals.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "gameplay/squad/i_player_data_provider.h"

void DifficultyManager::Inject(Injector& inject) {
    inject(_signalBus, _preferencesManager, _playerDataProvider);
}

void DifficultyManager::Initialize() {
    Load();
    _signalBus->Subscribe<EndLevelSignal>(this, &DifficultyManager::ProcessDifficultyCalculation);
}

void DifficultyManager::OnDisable() {
    _signalBus->Unsubscribe<EndLevelSignal>(this);
}

void DifficultyManager::ProcessDifficultyCalculation() {
    CalculateDifficulty();
    Save();
    PrintDebugInfo();
}

void DifficultyManager::UpdateDifficultyAndVault(float result) {
    Difficulty += result;
    difficultyVault -= result;
}

void DifficultyManager::AddDifficultyVault(float addedValue) {
    difficultyVault += addedValue;
}

float DifficultyManager::PlayerPower() const {
    return _playerDataProvider->GetMinimumBallPowerOnCar();
}

void DifficultyManager::Load() {
    level = _preferencesManager->LevelIndex();
    Difficulty = _preferencesManager->Difficulty();
    difficultyVault = _preferencesManager->DifficultyVault();
    prevPlayerPower = _preferencesManager->LastMinimumBallPowerOnCar();
}

void DifficultyManager::CalculateDifficulty() {
    // Measured before the vault pays out and added after it, so this level's gain cannot reach the
    // difficulty before the next calculation.
    const float addedPower = CalculateAddedPower();
    UpdateDifficultyAndVault(CalculateVaultDataResult());
    AddDifficultyVault(addedPower);
    UpdateDifficultyVaultOnLevelUp();
}

// The power gained since the last level's end, less what the difficulty and the vault already cover.
float DifficultyManager::CalculateAddedPower() const {
    const float gain = PlayerPower() - prevPlayerPower;
    if (prevPlayerPower < 0 || gain <= 0) return 0;
    if (prevPlayerPower < Difficulty) {
        // With prevPlayerPower 3, Difficulty 5, vault 1 and power 7, the gain is 4 and the room 3,
        // so 1 is added.
        const float room = (Difficulty + difficultyVault) - prevPlayerPower;
        return std::max(gain - room, 0.f);
    }
    const float lead = prevPlayerPower - Difficulty;
    // With prevPlayerPower 6, Difficulty 5, vault 2 and power 9, the lead is 1 and the result 3 +
    // 1 - 2 = 2.
    return difficultyVault <= lead ? gain : std::max((gain + lead) - difficultyVault, 0.f);
}

float DifficultyManager::CalculateVaultDataResult() const {
    // Searched from the last row back, so the highest minimum reached wins; if none is reached,
    // the result is 0.
    const auto row = std::find_if(difficultyVaultData.rbegin(), difficultyVaultData.rend(),
                                  [this](const DifficultyVaultData& data) { return data.Min() <= difficultyVault; });
    return row == difficultyVaultData.rend() ? 0 : row->Result();
}

void DifficultyManager::UpdateDifficultyVaultOnLevelUp() {
    // Zero turns the top-up off; 5 allows it at levels 0, 5 and 10.
    if (difficultyFrequency == 0 || std::fmod(static_cast<float>(level), difficultyFrequency) != 0) return;
    const float lead = PlayerPower() - Difficulty;
    // A player who is ahead gets the top-up only if the lead exceeds the vault; otherwise the
    // vault must be exactly zero.
    if (lead > 0 ? lead > difficultyVault : difficultyVault == 0) AddDifficultyVault(addedDifficulty);
}

void DifficultyManager::Save() {
    _preferencesManager->SetDifficulty(Difficulty);
    _preferencesManager->SetDifficultyVault(difficultyVault);
    _preferencesManager->SetLastMinimumBallPowerOnCar(PlayerPower());
}

void DifficultyManager::PrintDebugInfo() const {
    using NumberText::General;
    Log::Info(fmt::format("Level {} Player Power {} Difficulty {} Difficulty Vault {}", level, General(PlayerPower()),
                          General(Difficulty), General(difficultyVault)));
}
