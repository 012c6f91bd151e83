#pragma once

#include "engine/core/callback.h"

/// What the team's upgrades give the squad: power for each shooter slot, and a three-point bonus for all.
class ITeamUpgrade {
public:
    virtual ~ITeamUpgrade() = default;

    virtual void UpgradeShooterPower(int shooterIndex) = 0;
    virtual void UpgradeShootersThreePoints() = 0;
    virtual CallbackList<>& OnShooterPowerUpgraded() = 0;
    virtual CallbackList<>& OnThreePointUpgraded() = 0;
    [[nodiscard]] virtual float GetShooterPower(int shooterIndex) const = 0;
    [[nodiscard]] virtual float ShooterTheePoints() const = 0;
    [[nodiscard]] virtual float PowerIncrement() const = 0;
    [[nodiscard]] virtual float ThreePointIncrement() const = 0;
};
