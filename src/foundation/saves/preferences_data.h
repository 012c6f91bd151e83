/*
 * Holds the record that is loaded, changed in memory and stored as one piece. The initialisers are
 * a new player's values, and they also stand in for what a stored text lacks or has in unusable
 * form. A member without a row in the format's table would compile, but it would never be stored.
 */
#pragma once

namespace Tamvel::Game {

/// The player's whole saved progress and settings. Each member has a row in `preferences_format.cpp`.
struct PreferencesData {
    bool Music = true;
    bool Sound = true;
    bool Vibration = true;
    int LevelIndex = 1;
    int LevelCalculatedIndex = 1;
    float Coins = 0;
    bool IsFirstRun = true;
    float HighScoreTable = 0;
    bool IsTutorialCompleted = false;
    int IncomeButtonCount = 0;
    int BallUpgradeButtonCount = 0;
    int GateUpgradeButtonCount = 0;
    int CharacterUpgradeButtonCount = 0;
    int HeightUpgradeButtonCount = 0;
    int LevelEndCharacterIndex = 0;
    int PlayerTeamStanding = 0;
    bool IsLevelEndCharacterClaimed = false;
    float NetWorth = 0;
    float LevelEndPointStartingValue = 1;
    int SleeveIndex = 0;
    int CollectableBallIndex = 3;
    int FloorLevel = 0;
    int GateIndex = 0;
    int HoopLevel = 0;
    int SkyboxIndex = 0;
    int PlayerLevel = 0;
    int SneakerIndex = 0;
    int ProgressRewardTypeIndex = 0;
    int SkipItCount = 0;
    float Difficulty = 1;
    float DifficultyVault = 0;
    float LastMinimumBallPowerOnCar = 0.5f;
    int CurrentTransferOfferId = 0;
    // This default is below 0 and so lowers the parser's bound: -1 is accepted here, while the
    // other ints start at 0.
    int PlayerTeamId = -1;
    bool IsCareerTrainingCompleted = false;
    float IncomeIncrement = 0;
    int BallsButtonCostDiscountLevel = 0;
    int EvolveButtonCostDiscountLevel = 0;
    // A stored record without this member takes the evolve track's level instead of this 0.
    int IncomeButtonCostDiscountLevel = 0;
    int TeamCostDiscountLevel = 0;
    int TransferCostDiscountLevel = 0;
    int NumberOfLevelCompletionsInTheSameTeam = 0;
    float TeamThreePoints = 0;
    float SecondShooterPowerUpgrade = 0;
    float ThirdShooterPowerUpgrade = 0;
    int StandingUpgradeLevel = 0;
    int SuccessUpgradeLevel = 0;
    int SecondShooterUpgradeLevel = 0;
    int ThirdShooterUpgradeLevel = 0;
    int ThreePointUpgradeLevel = 0;
    bool IsTransferViewShown = false;
    bool IsTeamViewShown = false;
    bool IsManagerViewShown = false;
    // After a load this is also true when the stored value was there but was no boolean.
    bool IsOldPlayerGiftGiven = false;
    bool IsLeagueTransferShown = false;

    // Compares every member, floats included, so a record with a NaN in it does not equal even
    // itself.
    bool operator==(const PreferencesData&) const = default;
};

}  // namespace Tamvel::Game
