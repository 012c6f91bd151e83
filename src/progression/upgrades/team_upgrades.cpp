/*
 * Fills in the card-specific parts of four team upgrades: handing a gain to the service that keeps
 * it, writing the label that shows the present and the next value, and moving CurrentLevel to and
 * from the saved preferences. PlayerCareer, PreferencesManager, StatString and IsMax are inherited
 * from TeamUpgradeBase, so an Inject override calls the base first or the inherited injection is
 * skipped. Labels that depend on the career stay untouched until its training is completed; the
 * success label has no such condition.
 */
#include "progression/upgrades/team_upgrades.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "gameplay/finish/i_level_end_point_setter.h"
#include "gameplay/squad/i_player_data_provider.h"
#include "progression/career/i_player_career.h"
#include "progression/career/team.h"
#include "progression/upgrades/i_team_upgrade.h"

void StandingUpgrade::ApplyUpgrade() {
    if (!PlayerCareer->IsCareerTrainingCompleted()) return;
    // The full step is used only from further than one place below minStanding; otherwise the team
    // moves by 1. With minStanding 3 and a step of 2, fifth place passes 2 and fourth place passes
    // 1, so both aim at third.
    PlayerCareer->UpgradeStanding(PlayerCareer->PlayerTeam()->Standing > minStanding + 1 ? standingUpgradeValue : 1);
    PlayerCareer->SaveStanding();
}

void StandingUpgrade::SetStatString() {
    if (!PlayerCareer->IsCareerTrainingCompleted()) return;
    constexpr int PodiumPlaces = 3;
    const int standing = PlayerCareer->PlayerTeam()->Standing;
    // The preview stops at minStanding: with a step of 2, fourth place shows 3 as its next value,
    // not 2.
    StatString =
        fmt::format("{}{}{}", standing, IncreaseSymbol, std::max(minStanding, standing - standingUpgradeValue));
    // The limit here is PodiumPlaces, while the label's floor is minStanding. Both are 3 by
    // default and have to be changed together.
    IsMax = standing <= PodiumPlaces;
}

void StandingUpgrade::LoadCurrentLevel() {
    CurrentLevel = PreferencesManager->StandingUpgradeLevel();
}

void StandingUpgrade::SaveCurrentLevel() {
    PreferencesManager->SetStandingUpgradeLevel(CurrentLevel);
}

void SuccessUpgrade::Inject(Injector& inject) {
    TeamUpgradeBase::Inject(inject);
    inject(_levelEndPointSetter);
}

void SuccessUpgrade::ApplyUpgrade() {
    _levelEndPointSetter->IncreaseLevelEndStartingPoint(successUpgradeValue);
}

void SuccessUpgrade::SetStatString() {
    const float success = _levelEndPointSetter->LevelEndStartingPointForLabel();
    // The preview adds ten times the step that ApplyUpgrade passes on, to match the scale of the
    // label value. A label value of 20 with a step of 0.5 gives 20 and 25.
    StatString =
        fmt::format("{}{}{}", RoundToInt(success), IncreaseSymbol, RoundToInt(success + successUpgradeValue * 10));
}

void SuccessUpgrade::LoadCurrentLevel() {
    CurrentLevel = PreferencesManager->SuccessUpgradeLevel();
}

void SuccessUpgrade::SaveCurrentLevel() {
    PreferencesManager->SetSuccessUpgradeLevel(CurrentLevel);
}

void ShooterPowerUpgrade::Inject(Injector& inject) {
    TeamUpgradeBase::Inject(inject);
    inject(_teamUpgrade);
}

void ShooterPowerUpgrade::ApplyUpgrade() {
    _teamUpgrade->UpgradeShooterPower(shooterIndex);
}

void ShooterPowerUpgrade::SetStatString() {
    if (!PlayerCareer->IsCareerTrainingCompleted()) return;
    const float power = _teamUpgrade->GetShooterPower(shooterIndex);
    // The preview is capped at maxPower, which must not be negative, since std::clamp needs
    // ordered bounds. Power 4.8 with an increment of 0.5 and a maximum of 5 previews 5, and IsMax
    // stays false until the power itself reaches 5.
    const float next = std::clamp(power + _teamUpgrade->PowerIncrement(), 0.f, maxPower);
    StatString = NumberText::OneDecimal(power) + IncreaseSymbol + NumberText::OneDecimal(next);
    IsMax = power >= maxPower;
}

void ShooterPowerUpgrade::LoadCurrentLevel() {
    // Indices count from zero, so 1 is the second shooter and 2 the third. With another index
    // CurrentLevel keeps the value it had.
    if (shooterIndex == 1) CurrentLevel = PreferencesManager->SecondShooterUpgradeLevel();
    if (shooterIndex == 2) CurrentLevel = PreferencesManager->ThirdShooterUpgradeLevel();
}

void ShooterPowerUpgrade::SaveCurrentLevel() {
    if (shooterIndex == 1) PreferencesManager->SetSecondShooterUpgradeLevel(CurrentLevel);
    if (shooterIndex == 2) PreferencesManager->SetThirdShooterUpgradeLevel(CurrentLevel);
}

void ThreePointUpgrade::Inject(Injector& inject) {
    TeamUpgradeBase::Inject(inject);
    inject(_teamUpgrade, _playerDataProvider);
}

void ThreePointUpgrade::ApplyUpgrade() {
    _teamUpgrade->UpgradeShootersThreePoints();
}

void ThreePointUpgrade::SetStatString() {
    if (!PlayerCareer->IsCareerTrainingCompleted()) return;
    // The present chance is read from the player's stats at the current level, not from
    // ITeamUpgrade, which supplies only the increment.
    const float chance =
        _playerDataProvider->GetCharacterStatsData(_playerDataProvider->CurrentPlayerLevel()).triplePercentage;
    const float next = std::clamp(chance + _teamUpgrade->ThreePointIncrement(), 0.f, maxUpgradeValue);
    StatString = fmt::format("{}{}{}", RoundToInt(chance), IncreaseSymbol, RoundToInt(next));
    IsMax = chance >= maxUpgradeValue;
}

void ThreePointUpgrade::LoadCurrentLevel() {
    CurrentLevel = PreferencesManager->ThreePointUpgradeLevel();
}

void ThreePointUpgrade::SaveCurrentLevel() {
    PreferencesManager->SetThreePointUpgradeLevel(CurrentLevel);
}
