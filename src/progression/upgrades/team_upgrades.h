#pragma once

#include "progression/upgrades/team_upgrade_base.h"

class ILevelEndPointSetter;
class IPlayerDataProvider;
class ITeamUpgrade;

/// Moves the team up its table, as far as third place.
class StandingUpgrade final : public TeamUpgradeBase {
public:
    int standingUpgradeValue = 1;
    int minStanding = 3;

private:
    void ApplyUpgrade() override;
    void SetStatString() override;
    void LoadCurrentLevel() override;
    void SaveCurrentLevel() override;
};

/// Raises the value at which the level-end plates start. It has no maximum.
class SuccessUpgrade final : public TeamUpgradeBase {
public:
    float successUpgradeValue = 0;

    void Inject(Injector& inject) override;

private:
    void ApplyUpgrade() override;
    void SetStatString() override;
    void LoadCurrentLevel() override;
    void SaveCurrentLevel() override;

    Ref<ILevelEndPointSetter> _levelEndPointSetter;
};

/// Adds ball power to the second or the third shooter.
class ShooterPowerUpgrade final : public TeamUpgradeBase {
public:
    /// 1 or 2; a card for any other slot keeps no level.
    int shooterIndex = 1;
    float maxPower = 0;

    void Inject(Injector& inject) override;

private:
    void ApplyUpgrade() override;
    void SetStatString() override;
    void LoadCurrentLevel() override;
    void SaveCurrentLevel() override;

    Ref<ITeamUpgrade> _teamUpgrade;
};

/// Raises the whole squad's three-point chance.
class ThreePointUpgrade final : public TeamUpgradeBase {
public:
    float maxUpgradeValue = 0;

    void Inject(Injector& inject) override;

private:
    void ApplyUpgrade() override;
    void SetStatString() override;
    void LoadCurrentLevel() override;
    void SaveCurrentLevel() override;

    Ref<ITeamUpgrade> _teamUpgrade;
    Ref<IPlayerDataProvider> _playerDataProvider;
};
