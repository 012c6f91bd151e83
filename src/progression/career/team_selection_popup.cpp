/*
 * Runs the choice of a team from opening to closing. PlayEnableAnimation activates the object,
 * which makes OnEnable read the target offer and fill the cards, and the buttons are switched on
 * once the window has grown. A card reports its team to OnTeamSelected, which updates the career,
 * moves the offer on and starts the closing animation. Disable then tells listeners and hides the
 * object.
 */
#include "progression/career/team_selection_popup.h"

#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "foundation/events/event_controller.h"
#include "gameplay/finish/i_level_end_point_setter.h"
#include "progression/career/i_league_manager.h"
#include "progression/career/i_player_career.h"
#include "progression/career/i_team_manager.h"
#include "progression/career/i_transfer_offer_manager.h"
#include "progression/career/league.h"
#include "progression/career/team_selection_card.h"
#include "progression/economy/i_transaction_controller.h"

namespace {

constexpr float ScaleTime = 0.15f;

}  // namespace

void TeamSelectionPopup::Inject(Injector& inject) {
    inject(_transferOfferManager, _leagueManager, _teamManager, _playerCareer, _transactionController,
           _levelEndPointSetter);
}

void TeamSelectionPopup::Initialize() {
    for (const auto& card : {firstTeamCard, secondTeamCard}) {
        card->SetDependencies(this);
        card->Initialize();
    }
}

void TeamSelectionPopup::PlayEnableAnimation() {
    // Shrunk before the object is activated, so the window does not flash at full size before the
    // tween starts.
    windowParent->SetLocalScale(0.f);
    Enable();
    Tweens::Scale(this, *windowParent, 1.f, ScaleTime).OnComplete([this] {
        firstTeamCard->Activate();
        secondTeamCard->Activate();
    });
}

Sequence TeamSelectionPopup::PlayDisableAnimation() {
    // The buttons go off before the window shrinks, so a second press during the animation cannot
    // select another team.
    firstTeamCard->Deactivate();
    secondTeamCard->Deactivate();
    windowParent->SetLocalScale(1.f);
    return Tweens::NewSequence(this).Append(Tweens::Scale(this, *windowParent, 0.f, ScaleTime)).AppendCallback([this] {
        Disable();
    });
}

void TeamSelectionPopup::OnTeamSelected(TeamId teamId) {
    // The career changes before the offer moves on, so listeners to the offer change find the new
    // team in place.
    _playerCareer->SelectTeam(teamId);
    _transferOfferManager->IncreaseTargetTransferOffer();
    PlayDisableAnimation();
}

void TeamSelectionPopup::OnEnable() {
    // Kept as a member because TeamsOnOffer and UpdateVisual both read it; it must be set before
    // either runs.
    targetOffer = _transferOfferManager->GetTargetTransferOfferData();
    const std::vector<TeamId> teams = TeamsOnOffer();
    // at(0) throws if no team is left, so an offer needs at least one team besides the player's
    // own.
    SetCardData(teams.at(0), *firstTeamCard);
    // Only an offer of two that holds the player's team leaves a single one.
    secondTeamCard->Object().SetActive(teams.size() > 1);
    if (teams.size() > 1) SetCardData(teams[1], *secondTeamCard);
    UpdateVisual();
}

void TeamSelectionPopup::Enable() {
    EventController::Instance()->RaiseRewardedActivated();
    Object().SetActive(true);
}

void TeamSelectionPopup::Disable() {
    EventController::Instance()->RaiseRewardedDeactivated();
    // Listeners run while the object is still active; it is switched off after they return.
    Disabled();
    Object().SetActive(false);
}

std::vector<TeamId> TeamSelectionPopup::TeamsOnOffer() const {
    const Team* own = _playerCareer->PlayerTeam();
    std::vector<TeamId> teams;
    for (const TeamUpgradeData& row : targetOffer->teamUpgradeData) {
        // Without a team of their own, the player is offered the full list.
        if (!own || row.teamID != own->GetTeamData().id) teams.push_back(row.teamID);
    }
    return teams;
}

void TeamSelectionPopup::SetCardData(TeamId id, TeamSelectionCard& card) {
    const TeamUpgradeData& terms = *_transferOfferManager->GetTeamUpgradeDataWithID(id);
    const Team& team = *_teamManager->GetTeamByTeamId(id);
    const float success = _levelEndPointSetter->LevelEndStartingPointForLabel();
    // Rounded before the terms are added, so that both figures on the card agree: 1.24 becomes
    // 1.2, and terms of 0.5 make the target 1.7.
    const float income = RoundToOneDecimal(_transactionController->CurrentIncome());
    card.UpdateCardVisual(TeamSelectionCardData{.TeamId = id,
                                                .Icon = team.GetTeamData().icon,
                                                .Name = team.GetTeamData().name,
                                                .Standing = team.Standing,
                                                .CurrentSuccess = success,
                                                .TargetSuccess = success + terms.SuccessForLabel(),
                                                .CurrentIncome = income,
                                                .TargetIncome = terms.income + income});
}

void TeamSelectionPopup::UpdateVisual() {
    // Names the league being left, since the cards are filled before a choice is made. The flag is
    // tested first because there may be no team before training is completed.
    const std::string stage = _playerCareer->IsCareerTrainingCompleted()
                                  ? _playerCareer->PlayerTeam()->GetLeague()->GetLeagueData().name
                                  : "Training";
    completedTitleText->text = stage + " Completed";
    targetLeagueText->text = _leagueManager->GetLeagueByLeagueId(targetOffer->leagueId)->GetLeagueData().name;
}
