/*
 * Runs one league's card: whether it is gone, locked or open, what its lock text says, and when it
 * first opens the career view. Offer changes, character levels and the run and video events feed
 * it through Subscribe. SetIsLocked decides between locked and open, UnLock may plan the first
 * opening, and SetScreenBusy cancels or restarts that plan. _isOnOffer, set by UnLock and cleared
 * by Lock and Disable, tells the delayed parts whether the card still counts.
 */
#include "progression/career/panels/league_transfer_panel.h"

#include <fmt/format.h>

#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "foundation/events/event_controller.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "gameplay/squad/i_player_data_provider.h"
#include "gameplay/squad/i_player_event_handler.h"
#include "progression/career/i_career_view.h"
#include "progression/career/i_league_manager.h"
#include "progression/career/i_player_career.h"
#include "progression/career/i_transfer_offer_manager.h"
#include "progression/career/league.h"
#include "progression/career/panels/team_changer.h"
#include "progression/career/text_formatter.h"

namespace {

constexpr float FirstOpeningDelay = 1;

}  // namespace

void LeagueTransferPanel::Inject(Injector& inject) {
    inject(_leagueManager, _transferOfferManager, _playerDataProvider, _playerEventHandler, _playerCareer, _careerView,
           _preferencesManager);
}

void LeagueTransferPanel::Initialize(int leagueIndex, int requiredEvolveLevel) {
    _leagueIndex = leagueIndex;
    requiredEvolveLevelToOpen = requiredEvolveLevel;
    // Leaves before Subscribe, so a card disabled here does not react to later offers or levels.
    if (CheckIsPlayerLeagueGreaterThanTransferLeague(_transferOfferManager->CurrentOfferId())) {
        Disable();
        return;
    }
    SetLeagueData();
    SetLeagueNameText();
    InitializeTeamChangers();
    // The events report later changes; the state at the start has to be worked out here.
    SetIsLocked(_playerDataProvider->CurrentPlayerLevel());
    Subscribe();
}

void LeagueTransferPanel::Subscribe() {
    _transferOfferManager->OnOfferIdChanged().Add(this, &LeagueTransferPanel::OnOfferChanged);
    _playerEventHandler->OnCharacterLevelChange().Add(this, &LeagueTransferPanel::SetIsLocked);

    _events = EventController::Instance();
    _events->OnRewardedActivated.Add(this, [this] { SetScreenBusy(true); });
    // A video that closes after the run has begun must not mark the screen as free.
    _events->OnRewardedDeactivated.Add(this, [this] { SetScreenBusy(_hasRunBegun); });
    _events->OnRunnerStarted.Add(this, [this] {
        _hasRunBegun = true;
        SetScreenBusy(true);
    });
}

void LeagueTransferPanel::UnSubscribe() {
    if (_transferOfferManager) _transferOfferManager->OnOfferIdChanged().Remove(this);
    if (_playerEventHandler) _playerEventHandler->OnCharacterLevelChange().Remove(this);
    // Empty for a card that Initialize disabled early, as Subscribe did not run.
    if (_events) {
        _events->OnRewardedActivated.Remove(this);
        _events->OnRewardedDeactivated.Remove(this);
        _events->OnRunnerStarted.Remove(this);
    }
}

void LeagueTransferPanel::SetLeagueData() {
    _leagueData = &_leagueManager->GetLeagueByLeagueId(leagueId)->GetLeagueData();
}

void LeagueTransferPanel::SetLeagueNameText() {
    leagueNameText->text = TextFormatter::FormatToUpperedCase(_leagueData->name);
}

void LeagueTransferPanel::InitializeTeamChangers() {
    const auto& offered = _transferOfferManager->GetTransferDataWithLeagueID(leagueId)->teamUpgradeData;
    for (std::size_t i = 0; i < teamChangers.size(); ++i) {
        // With three changers and two offered teams, index 2 is switched off, the panel shrinks
        // and the loop ends.
        if (i == offered.size()) {
            teamChangers[i]->Disable();
            SetPanelSizeForTwoTeams();
            return;
        }
        teamChangers[i]->Initialize(offered[i].teamID, static_cast<int>(i), leagueId);
    }
}

void LeagueTransferPanel::SetPanelSizeForTwoTeams() {
    mainBgRectTransform->SetSizeDelta({mainBgRectTransform->SizeDelta().x, heightForTwoTeams});
}

void LeagueTransferPanel::OnOfferChanged(int offerId) {
    if (CheckIsPlayerLeagueGreaterThanTransferLeague(offerId)) {
        Disable();
    } else {
        SetIsLocked(_playerDataProvider->CurrentPlayerLevel());
    }
}

void LeagueTransferPanel::SetIsLocked(int playerLevel) {
    // The level is checked first, so a player short on both counts reads about the character, not
    // about games to play.
    if (playerLevel < requiredEvolveLevelToOpen) {
        Lock();
        SetLockedText(_playerDataProvider->GetCharacterStatsData(requiredEvolveLevelToOpen).name + getEvolveString);
    } else if (IsNextStep() && GetPlayedLevelCount() <= 0) {
        UnLock();
    } else {
        Lock();
        SetLockedText(PlayGameString());
    }
}

void LeagueTransferPanel::Lock() {
    _isOnOffer = false;
    lockedObject->SetActive(true);
    teamGridObject->SetActive(false);
}

void LeagueTransferPanel::UnLock() {
    _isOnOffer = true;
    lockedObject->SetActive(false);
    teamGridObject->SetActive(true);
    SetShownFirstTime();
}

void LeagueTransferPanel::Disable() {
    _isOnOffer = false;
    Object().SetActive(false);
}

void LeagueTransferPanel::SetLockedText(std::string str) {
    lockedText->text = std::move(str);
}

bool LeagueTransferPanel::IsNextStep() const {
    // Card 3 is next while the current offer is 2.
    return _leagueIndex - 1 == _transferOfferManager->CurrentOfferId();
}

// Returns the games still missing, not those played: 5 needed and 3 done give 2, and 6 done give
// -1, hence the caller's test for zero or less. Unless the card is the next step, nothing counts
// as played.
int LeagueTransferPanel::GetPlayedLevelCount() const {
    const int played = IsNextStep() ? _playerCareer->NumberOfLevelCompletionsInTheCurrentTeam() : 0;
    return numberOfLevelsToBePlayedToUnlock - played;
}

std::string LeagueTransferPanel::PlayGameString() const {
    // Card 3 asks for index 1. Card 1 asks for -1, which GetLeagueByIndex clamps to the first
    // league.
    return fmt::format("Play {} games more at {}", GetPlayedLevelCount(),
                       _leagueManager->GetLeagueByIndex(_leagueIndex - 2).GetLeagueData().name);
}

void LeagueTransferPanel::SetShownFirstTime() {
    // The middle test keeps repeated UnLock calls from stacking openings while one is waiting.
    if (_isScreenBusy || _firstOpening.IsActive() || _preferencesManager->IsLeagueTransferShown()) return;
    _firstOpening = Tweens::DelayedCall(this, FirstOpeningDelay, [this] { OpenTransferView(); });
}

void LeagueTransferPanel::OpenTransferView() {
    // Lock and Disable do not kill the waiting call, so the offer is checked again here.
    if (!_isOnOffer) return;
    // Only now: an opening that a run has put off is still owed in the next scene.
    _preferencesManager->SetIsLeagueTransferShown(true);
    _careerView->SetInitialTab(CareerTabType::Transfer);
    _careerView->Open();
}

void LeagueTransferPanel::SetScreenBusy(bool isBusy) {
    _isScreenBusy = isBusy;
    // Kill comes first, or the call still waiting would block a new one. While busy,
    // SetShownFirstTime returns at once; when the screen is free again, the full delay starts
    // over.
    _firstOpening.Kill();
    if (_isOnOffer) SetShownFirstTime();
}
