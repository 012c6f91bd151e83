#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/upgrades/i_team_upgrade.h"

class IHyperCasualPreferencesManager;

/// Keeps and saves the bonuses that the team cards have bought for the squad.
class TeamUpgradeManager final : public Component, public ITeamUpgrade {
public:
    float powerIncrement = 0;
    float threePointIncrement = 0;
    /// One for each of the three slots. The first stays as authored; the others come from the save.
    std::vector<float> shooterPowers;

    void Inject(Injector& inject) override;
    void Initialize() { LoadData(); }
    void LoadData();
    void SavePowers();
    void SaveThreePoints();

    void UpgradeShooterPower(int shooterIndex) override;
    void UpgradeShootersThreePoints() override;
    CallbackList<>& OnShooterPowerUpgraded() override { return _onShooterPowerUpgraded; }
    CallbackList<>& OnThreePointUpgraded() override { return _onThreePointUpgraded; }
    [[nodiscard]] float GetShooterPower(int shooterIndex) const override;
    [[nodiscard]] float ShooterTheePoints() const override { return _shooterThreePoints; }
    [[nodiscard]] float PowerIncrement() const override { return powerIncrement; }
    [[nodiscard]] float ThreePointIncrement() const override { return threePointIncrement; }

private:
    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    float _shooterThreePoints = 0;
    CallbackList<> _onShooterPowerUpgraded;
    CallbackList<> _onThreePointUpgraded;
};
