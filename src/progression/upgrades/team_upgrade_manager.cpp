/*
 * Holds the shooters' powers and the shared three-point bonus, and writes each upgrade to the
 * preferences before announcing it. LoadData has to come before the first upgrade: SavePowers
 * writes slots 1 and 2 together, so raising one would otherwise overwrite the other's saved power.
 */
#include "progression/upgrades/team_upgrade_manager.h"

#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"

void TeamUpgradeManager::Inject(Injector& inject) {
    inject(_preferencesManager);
}

void TeamUpgradeManager::LoadData() {
    // Slot 0 is neither loaded nor saved here.
    shooterPowers.at(1) = _preferencesManager->SecondShooterPowerUpgrade();
    shooterPowers.at(2) = _preferencesManager->ThirdShooterPowerUpgrade();
    _shooterThreePoints = _preferencesManager->TeamThreePoints();
}

void TeamUpgradeManager::SavePowers() {
    _preferencesManager->SetSecondShooterPowerUpgrade(GetShooterPower(1));
    _preferencesManager->SetThirdShooterPowerUpgrade(GetShooterPower(2));
}

void TeamUpgradeManager::SaveThreePoints() {
    _preferencesManager->SetTeamThreePoints(_shooterThreePoints);
}

void TeamUpgradeManager::UpgradeShooterPower(int shooterIndex) {
    // A bad index throws before anything is saved or announced; a negative one turns into a huge
    // unsigned value and throws as well.
    shooterPowers.at(static_cast<std::size_t>(shooterIndex)) += powerIncrement;
    SavePowers();
    _onShooterPowerUpgraded();
}

void TeamUpgradeManager::UpgradeShootersThreePoints() {
    _shooterThreePoints += threePointIncrement;
    SaveThreePoints();
    _onThreePointUpgraded();
}

float TeamUpgradeManager::GetShooterPower(int shooterIndex) const {
    return shooterPowers.at(static_cast<std::size_t>(shooterIndex));
}
