/*
 * Fills the transfer, team and manager pages and decides what each hides while locked. They share
 * a pattern: the base's Initialize works out the lock state and subscribes through virtual calls,
 * so the overrides here run before the rest of their own Initialize. Each UnLock shows the content
 * and, the first time, opens the career view on its page, with a flag per page to remember it.
 */
#include "progression/career/panels/career_panels.h"

#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "progression/career/i_player_career.h"
#include "progression/career/panels/league_transfer_panel.h"
#include "progression/career/team.h"
#include "progression/economy/value_lists.h"
#include "progression/upgrades/discount_button.h"
#include "progression/upgrades/team_upgrades.h"

void TransferPanel::Initialize() {
    CareerPanelBase::Initialize();
    int index = 0;
    for (const auto& card : leagueTransferPanels) {
        // The two positions differ: with leagueStartIndex 2, the cards get 2, 3 and 4 while the
        // list is read at 0, 1 and 2. Its levels count from 1, so 3 is passed on as 2.
        card->Initialize(index + leagueStartIndex, evolveLevelList->GetItemWithIndexAndAfterListComplete(index) - 1);
        ++index;
    }
}

void TransferPanel::SetProductIsOpen(bool status) {
    CareerPanelBase::SetProductIsOpen(status);
    if (status) ResetScrollPosition();
}

void TransferPanel::ResetScrollPosition() {
    scrollRect->SetVerticalNormalizedPosition(1);
}

void TransferPanel::Lock() {
    CareerPanelBase::Lock();
    scrollRect->Object().SetActive(false);
}

void TransferPanel::UnLock() {
    CareerPanelBase::UnLock();
    scrollRect->Object().SetActive(true);
    // UnLock can run again at later offer changes, so the flag keeps the view from opening again.
    if (PreferencesManager->IsTransferViewShown()) return;
    Present();
    PreferencesManager->SetIsTransferViewShown(true);
}

void TeamPanel::Inject(Injector& inject) {
    CareerPanelBase::Inject(inject);
    inject(_playerCareer);
}

void TeamPanel::Initialize() {
    // The base calls the overridden Subscribe, so _playerCareer must be injected by now.
    CareerPanelBase::Initialize();
    SetTeam();
    standingUpgrade->Initialize();
    successUpgrade->Initialize();
    secondShooterPowerUpgrade->Initialize();
    thirdShooterPowerUpgrade->Initialize();
    threePointUpgrade->Initialize();
}

void TeamPanel::Subscribe() {
    CareerPanelBase::Subscribe();
    _playerCareer->OnTeamSelected().Add(this, &TeamPanel::SetTeam);
}

void TeamPanel::UnSubscribe() {
    CareerPanelBase::UnSubscribe();
    if (_playerCareer) _playerCareer->OnTeamSelected().Remove(this);
}

void TeamPanel::Lock() {
    CareerPanelBase::Lock();
    // Hides the content alone; the panel's own object is switched by SetProductIsOpen.
    contentObject->SetActive(false);
}

void TeamPanel::UnLock() {
    CareerPanelBase::UnLock();
    contentObject->SetActive(true);
    if (PreferencesManager->IsTeamViewShown()) return;
    Present();
    PreferencesManager->SetIsTeamViewShown(true);
}

void TeamPanel::SetTeam() {
    // Leaves the name and image as they are until training is completed; OnTeamSelected brings
    // another try.
    if (!_playerCareer->IsCareerTrainingCompleted()) return;
    const TeamData& team = _playerCareer->PlayerTeam()->GetTeamData();
    SetTeamName(team.name);
    SetTeamImage(team.icon);
}

void TeamPanel::SetTeamName(const std::string& teamName) {
    teamText->text = teamName;
}

void TeamPanel::SetTeamImage(SpritePtr sprite) {
    teamImage->sprite = std::move(sprite);
}

void ManagerPanel::Initialize() {
    CareerPanelBase::Initialize();
    InitializeDiscountButtons();
}

void ManagerPanel::Lock() {
    CareerPanelBase::Lock();
    contentObject->SetActive(false);
}

void ManagerPanel::UnLock() {
    CareerPanelBase::UnLock();
    contentObject->SetActive(true);
    // A flag of its own, so seeing another page first does not use up this one's opening.
    if (PreferencesManager->IsManagerViewShown()) return;
    Present();
    PreferencesManager->SetIsManagerViewShown(true);
}

void ManagerPanel::InitializeDiscountButtons() {
    for (const auto& button : discountButtons) button->Initialize();
}
