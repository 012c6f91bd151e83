/*
 * Restores the player's team, place and level count from the preferences, and writes changes back
 * as the career moves on. Initialize needs the teams to have their leagues, because it reads the
 * player's league at once. SelectTeam switches the team, adds its terms to income and starting
 * point and tells listeners; the first choice also completes training. Before that,
 * UpgradeStanding, SaveStanding and IncreasePlayedLevelsInTheSameTeam have no effect.
 */
#include "progression/career/player_career_manager.h"

#include <algorithm>

#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "gameplay/finish/i_level_end_point_setter.h"
#include "progression/career/i_team_manager.h"
#include "progression/career/i_transfer_offer_manager.h"
#include "progression/career/league.h"
#include "progression/economy/i_transaction_controller.h"
#include "screens/i_ui_controller.h"

void PlayerCareerManager::Inject(Injector& inject) {
    inject(_teamManager, _preferencesManager, _levelEndPointSetter, _uiController, _transferOfferManager,
           _transactionController);
}

void PlayerCareerManager::Initialize() {
    _playerTeam = _teamManager->GetTeamByTeamId(static_cast<TeamId>(_preferencesManager->PlayerTeamId()));
    // A saved flag without a team does not count, since code guarded by this flag dereferences the
    // team.
    _isTrainingCompleted = _playerTeam && _preferencesManager->IsCareerTrainingCompleted();

    if (_isTrainingCompleted) {
        League& league = *_playerTeam->GetLeague();
        const int saved = _preferencesManager->PlayerTeamStanding();
        // A place of 0 or below was never earned, and first would promote the player at once: the seeded one stands.
        const int standing = saved < 1 ? _playerTeam->Standing : std::min(saved, league.TeamCount());
        // The saved place is capped at the league's size: 12 in a league of 10 becomes 10.
        league.SetStanding(_playerTeam->GetTeamData().id, standing);
        SavePrevStanding();
        _levelCompletions = _preferencesManager->NumberOfLevelCompletionsInTheSameTeam();
    }
    if (_playerTeam) ShowTeamOnHud();
}

bool PlayerCareerManager::IsPlayerTeamFirst() const {
    return _isTrainingCompleted && _playerTeam->Standing == 1;
}

// True when the save says training is done but its team id finds no team. A new player, whose
// training is still open, gets false.
bool PlayerCareerManager::NeedsTeam() const {
    return !_playerTeam && _preferencesManager->IsCareerTrainingCompleted();
}

void PlayerCareerManager::SelectTeam(TeamId teamId) {
    const TeamUpgradeData& terms = *_transferOfferManager->GetTeamUpgradeDataWithID(teamId);
    _playerTeam = _teamManager->GetTeamByTeamId(teamId);
    // Has to follow the assignment of the team, which listeners may read, and precede the two
    // standing calls below, which do nothing while training is open.
    if (!_isTrainingCompleted) CompleteTraining();
    _preferencesManager->SetPlayerTeamId(static_cast<int>(teamId));
    SavePrevStanding();
    SaveStanding();

    // Terms add up over a career: a saved increment of 1.5 and terms of 0.5 pass on 2.0.
    _transactionController->SetIncomeIncrement(_preferencesManager->IncomeIncrement() + terms.income);
    _levelEndPointSetter->IncreaseLevelEndStartingPoint(terms.success);
    // Listeners run with the new team in place and its standing saved, but before the level count
    // returns to 0, so they still read the count from the previous team.
    _onTeamSelected();

    ShowTeamOnHud();
    SetLevelCompletions(0);
    _uiController->SetTeamInformerText(_playerTeam->GetTeamData().name, _playerTeam->GetLeague()->GetLeagueData().name);
}

void PlayerCareerManager::UpgradeStanding(int addedScore) {
    if (_isTrainingCompleted) _playerTeam->GetLeague()->UpgradeStanding(_playerTeam->GetTeamData().id, addedScore);
}

void PlayerCareerManager::IncreasePlayedLevelsInTheSameTeam() {
    if (_isTrainingCompleted) SetLevelCompletions(OneMore(_levelCompletions));
}

void PlayerCareerManager::SaveStanding() {
    if (_isTrainingCompleted) _preferencesManager->SetPlayerTeamStanding(_playerTeam->Standing);
}

void PlayerCareerManager::SavePrevStanding() {
    if (_isTrainingCompleted) _prevStanding = _playerTeam->Standing;
}

void PlayerCareerManager::CompleteTraining() {
    _isTrainingCompleted = true;
    // The flag is set in memory and in the preferences before the callback, so listeners see
    // training as completed.
    _preferencesManager->SetIsCareerTrainingCompleted(true);
    _trainingCompleted();
}

void PlayerCareerManager::SetLevelCompletions(int count) {
    _levelCompletions = count;
    _preferencesManager->SetNumberOfLevelCompletionsInTheSameTeam(count);
}

void PlayerCareerManager::ShowTeamOnHud() {
    _uiController->SetTeamNameAndImage(_playerTeam->GetTeamData().name, _playerTeam->GetTeamData().icon);
    _uiController->SetLeagueNameText(_playerTeam->GetLeague()->GetLeagueData().name);
}
