/*
 * Gives typed access to one in-memory record of progress and leaves the storing to the derived
 * class. Getters read the record directly. Most setters go through `Write`, which changes the
 * member and then calls the derived `Save`; a few only assign, and their values reach the store
 * with the next call that saves. The macro generates the plain getter and setter pairs and is
 * undefined at the end, so that it does not leak into files that include this one.
 */
#pragma once

#include <algorithm>

#include "foundation/saves/preferences_data.h"

/// Declares `Type Name()` and `void SetName(Type)`, which saves, for the record's member of that name.
#define SAVED_PROPERTY(Type, Name)    \
    [[nodiscard]] Type Name() const { \
        return _data.Name;            \
    }                                 \
    void Set##Name(Type value) {      \
        Write(_data.Name, value);     \
    }

/// The player's saved progress. Every write stores the whole record, unless it is said to stay in memory.
class IHyperCasualPreferencesManager {
public:
    virtual ~IHyperCasualPreferencesManager() = default;

    /// Starts over with a new player's record.
    virtual void Reset() = 0;

    /// The level number that the player sees.
    [[nodiscard]] int LevelIndex() const { return _data.LevelIndex; }
    // Negative values become 0, so -3 is stored as 0. The parser refuses an int below 0 here, and
    // a stored -3 would come back as the default, 1.
    void SetLevelIndex(int value) { Write(_data.LevelIndex, std::max(value, 0)); }
    /// The row of the level table to play.
    [[nodiscard]] int LevelCalculatedIndex() const { return _data.LevelCalculatedIndex; }
    void SetLevelCalculatedIndex(int value) { Write(_data.LevelCalculatedIndex, std::max(value, 0)); }

    [[nodiscard]] float Coins() const { return _data.Coins; }
    [[nodiscard]] float NetWorth() const { return _data.NetWorth; }
    [[nodiscard]] int SkipItCount() const { return _data.SkipItCount; }
    // The argument of these three is a difference, not a new total: with 10 coins, 5 gives 15 and
    // -5 gives 5.
    void IncreaseCoins(float coins) { Write(_data.Coins, _data.Coins + coins); }
    void IncreaseNetWorth(float amount) { Write(_data.NetWorth, _data.NetWorth + amount); }
    void IncreaseSkipIt(int skipIt) { Write(_data.SkipItCount, _data.SkipItCount + skipIt); }

    // These stay in memory until something else saves.
    [[nodiscard]] bool IsFirstRun() const { return _data.IsFirstRun; }
    void SetIsFirstRun(bool value) { _data.IsFirstRun = value; }
    void ClaimFirstRun() { SetIsFirstRun(false); }
    [[nodiscard]] bool TutorialCompleted() const { return _data.IsTutorialCompleted; }
    void SetTutorialCompleted(bool value) { _data.IsTutorialCompleted = value; }
    [[nodiscard]] int LevelEndCharacterIndex() const { return _data.LevelEndCharacterIndex; }
    void SetLevelEndCharacterIndex(int value) { _data.LevelEndCharacterIndex = value; }

    // The names differ here: this is `PlayerLevel` in the record and `playerLevel` in the stored
    // text.
    [[nodiscard]] int PlayerProgressRewardLevel() const { return _data.PlayerLevel; }
    void SetPlayerProgressRewardLevel(int value) { Write(_data.PlayerLevel, value); }
    // Backed by `IsOldPlayerGiftGiven`, which `ParsePreferences` sets to true when its stored
    // value is unusable.
    [[nodiscard]] bool IsOldPlayer() const { return _data.IsOldPlayerGiftGiven; }
    void SetIsOldPlayer(bool value) { Write(_data.IsOldPlayerGiftGiven, value); }

    // The type must match the member's exactly. `Write` deduces one type from both arguments, so a
    // `float` property over an `int` member does not compile.
    SAVED_PROPERTY(float, HighScoreTable)
    SAVED_PROPERTY(int, IncomeButtonCount)
    SAVED_PROPERTY(int, BallUpgradeButtonCount)
    SAVED_PROPERTY(int, GateUpgradeButtonCount)
    SAVED_PROPERTY(int, CharacterUpgradeButtonCount)
    SAVED_PROPERTY(int, PlayerTeamStanding)
    SAVED_PROPERTY(bool, IsLevelEndCharacterClaimed)
    SAVED_PROPERTY(float, LevelEndPointStartingValue)
    SAVED_PROPERTY(int, SleeveIndex)
    SAVED_PROPERTY(int, CollectableBallIndex)
    SAVED_PROPERTY(int, FloorLevel)
    SAVED_PROPERTY(int, GateIndex)
    SAVED_PROPERTY(int, HoopLevel)
    SAVED_PROPERTY(int, SkyboxIndex)
    SAVED_PROPERTY(int, SneakerIndex)
    SAVED_PROPERTY(int, ProgressRewardTypeIndex)
    SAVED_PROPERTY(float, Difficulty)
    SAVED_PROPERTY(float, DifficultyVault)
    SAVED_PROPERTY(float, LastMinimumBallPowerOnCar)
    SAVED_PROPERTY(int, CurrentTransferOfferId)
    SAVED_PROPERTY(int, PlayerTeamId)
    SAVED_PROPERTY(bool, IsCareerTrainingCompleted)
    SAVED_PROPERTY(float, IncomeIncrement)
    SAVED_PROPERTY(int, BallsButtonCostDiscountLevel)
    SAVED_PROPERTY(int, EvolveButtonCostDiscountLevel)
    SAVED_PROPERTY(int, IncomeButtonCostDiscountLevel)
    SAVED_PROPERTY(int, TeamCostDiscountLevel)
    SAVED_PROPERTY(int, TransferCostDiscountLevel)
    SAVED_PROPERTY(int, NumberOfLevelCompletionsInTheSameTeam)
    SAVED_PROPERTY(float, TeamThreePoints)
    SAVED_PROPERTY(float, SecondShooterPowerUpgrade)
    SAVED_PROPERTY(float, ThirdShooterPowerUpgrade)
    SAVED_PROPERTY(int, StandingUpgradeLevel)
    SAVED_PROPERTY(int, SuccessUpgradeLevel)
    SAVED_PROPERTY(int, SecondShooterUpgradeLevel)
    SAVED_PROPERTY(int, ThirdShooterUpgradeLevel)
    SAVED_PROPERTY(int, ThreePointUpgradeLevel)
    SAVED_PROPERTY(bool, IsTransferViewShown)
    SAVED_PROPERTY(bool, IsTeamViewShown)
    SAVED_PROPERTY(bool, IsManagerViewShown)
    SAVED_PROPERTY(bool, IsLeagueTransferShown)

protected:
    // Must store `_data` as it stands, since `Write` passes on neither the member nor the value.
    virtual void Save() = 0;

    template <class T>
    void Write(T& member, T value) {
        member = value;
        // Has to follow the assignment; the other way round, the store would lag one write behind
        // the record. It runs even when the value is unchanged.
        Save();
    }

    // Shared with the derived class, which loads and formats it and reaches the three settings
    // through it.
    Tamvel::Game::PreferencesData _data;
};

#undef SAVED_PROPERTY
