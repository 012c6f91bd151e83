/*
 * Shows one team's present success and income beside what they would be after the move, and
 * carries out the purchase. Initialize fills the texts, hands Buy to the button and subscribes;
 * from then on a change of the level-end point or of income runs SetTeamData again, until Disable
 * unsubscribes and hides the object. Buy passes the choice to the career first and then moves the
 * transfer offer on.
 */
#include "progression/career/panels/team_changer.h"

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "gameplay/finish/i_level_end_point_setter.h"
#include "progression/career/i_player_career.h"
#include "progression/career/i_team_manager.h"
#include "progression/career/i_transfer_offer_manager.h"
#include "progression/career/panels/buy_team.h"
#include "progression/career/team.h"
#include "progression/economy/i_transaction_controller.h"
#include "progression/upgrades/i_incremental_event_handler.h"

void TeamChanger::Inject(Injector& inject) {
    inject(_teamManager, _transferOfferManager, _transactionController, _levelEndPointSetter, _playerCareer,
           _incrementalEventHandler);
}

void TeamChanger::Initialize(TeamId teamId, int index, LeagueId leagueId) {
    _currentTeamId = teamId;
    SetTeamData();
    buyButton->Initialize(index, {this, &TeamChanger::Buy}, teamId, leagueId);
    Subscribe();
}

void TeamChanger::Disable() {
    UnSubscribe();
    Object().SetActive(false);
}

void TeamChanger::Subscribe() {
    _levelEndPointSetter->OnPointUpdated().Add(this, &TeamChanger::SetTeamData);
    _incrementalEventHandler->OnIncomeUpgraded().Add(this, &TeamChanger::SetTeamData);
}

void TeamChanger::UnSubscribe() {
    _levelEndPointSetter->OnPointUpdated().Remove(this);
    _incrementalEventHandler->OnIncomeUpgraded().Remove(this);
}

// Both lookups are dereferenced unchecked, so the team must be known to the team manager and have
// a row in some offer.
void TeamChanger::SetTeamData() {
    const Team& team = *_teamManager->GetTeamByTeamId(_currentTeamId);
    const TeamUpgradeData& terms = *_transferOfferManager->GetTeamUpgradeDataWithID(_currentTeamId);
    const float success = _levelEndPointSetter->LevelEndStartingPointForLabel();
    const float income = _transactionController->CurrentIncome();

    teamNameText->text = team.GetTeamData().name;
    teamIcon->sprite = team.GetTeamData().icon;
    standingText->text = std::to_string(team.Standing);
    // The sum is rounded, not its parts: 10.4 with a gain of 0.4 reads 10 before the move and 11
    // after it.
    successText->text =
        fmt::format("{}{}{}", RoundToInt(success), valueCenterString, RoundToInt(success + terms.SuccessForLabel()));
    incomeText->text =
        NumberText::OneDecimal(income) + valueCenterString + NumberText::OneDecimal(income + terms.income);
}

void TeamChanger::Buy() {
    _playerCareer->SelectTeam(_currentTeamId);
    // Runs after SelectTeam, so listeners to the offer change already find the new team in the
    // career.
    _transferOfferManager->IncreaseTargetTransferOffer();
}
