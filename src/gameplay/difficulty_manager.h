#pragma once

#include <vector>

#include "engine/scene/component.h"

class IHyperCasualPreferencesManager;
class IPlayerDataProvider;
class SignalBus;

/// A vault of at least `min` hands `result` on to the difficulty at a level's end.
struct DifficultyVaultData {
    float min = 0;
    float result = 0;

    [[nodiscard]] float Min() const { return min; }
    [[nodiscard]] float Result() const { return result; }
};

/// Lets the difficulty trail the player's ball power: what the player gains goes into a vault first, and seeps from
/// there into the difficulty level by level.
class DifficultyManager final : public Component {
public:
    /// Scales the values of hoops, and the negative ones of gates and balls.
    float Difficulty = 1;

    /// The vault is topped up on levels whose number is a multiple of this.
    float difficultyFrequency = 0;
    float addedDifficulty = 0;
    /// By rising `min`.
    std::vector<DifficultyVaultData> difficultyVaultData;

    // As loaded at the start of the scene.
    float difficultyVault = 0;
    float prevPlayerPower = 0;
    int level = 0;

    void Inject(Injector& inject) override;
    void Initialize();
    void ProcessDifficultyCalculation();

    void UpdateDifficultyAndVault(float result);
    void AddDifficultyVault(float addedValue);

private:
    void OnDisable() override;
    [[nodiscard]] float PlayerPower() const;
    void Load();
    void CalculateDifficulty();
    [[nodiscard]] float CalculateAddedPower() const;
    [[nodiscard]] float CalculateVaultDataResult() const;
    void UpdateDifficultyVaultOnLevelUp();
    void Save();
    void PrintDebugInfo() const;

    Ref<SignalBus> _signalBus;
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<IPlayerDataProvider> _playerDataProvider;
};
