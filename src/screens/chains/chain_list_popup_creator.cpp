/*
 * Builds two chains of popups and starts each as soon as it is complete. The first may open with
 * the team choice, goes on with the reward popups and ends by telling the career view that the
 * screen is free. The second holds level-end reward popups and ends with the action given to
 * Initialize. Which popups take part is settled while a chain is built, and the order of the
 * AddPopupStep calls is the order on screen.
 */
#include "screens/chains/chain_list_popup_creator.h"

#include "engine/injection/injector.h"
#include "foundation/saves/i_hyper_casual_preferences_manager.h"
#include "gameplay/squad/i_player_data_provider.h"
#include "progression/career/i_career_view.h"
#include "progression/career/i_player_career.h"
#include "progression/career/i_transfer_offer_manager.h"
#include "progression/career/team_selection_popup.h"
#include "progression/tiers/i_arm_sleeve_data_provider.h"
#include "progression/tiers/i_sneaker_data_provider.h"
#include "screens/rewards/i_popup_data_provider.h"
#include "screens/rewards/i_popup_display.h"
#include "screens/rewards/reward_popup.h"
#include "services/advertising/i_ad_manager.h"
#include "services/remote/i_remote_controller.h"

void ChainListPopupCreator::Inject(Injector& inject) {
    inject(_remoteController, _playerDataProvider, _adManager, _popupDisplay, _popupDataProvider,
           _armSleeveDataProvider, _sneakerDataProvider, _preferencesManager, _transferOfferManager, _playerCareer,
           _careerView);
}

void ChainListPopupCreator::Initialize(bool /*isFirstLoad*/, Action<> chainListDoneAction) {
    // Only stored here; it runs as the last step of the level-end chain, so Initialize has to come
    // before CreateLevelEndPopupChainList.
    _chainListEndAction = std::move(chainListDoneAction);
    CreateStartChainList();
}

void ChainListPopupCreator::CreateStartChainList() {
    if (IsTeamChoiceNeeded()) {
        AddPopupStep(startChainList, _popupDataProvider->GetTeamSelectionPopup().Disabled,
                     &IPopupDisplay::ShowTeamSelectionPopup);
    }
    CreateRewardPopupChain();
    // The career view opens by itself only over an empty screen.
    auto last = std::make_shared<ChainListElement>();
    last->OnActivate.Add(this, [this] { _careerView->OnStartPopupsClosed(); });
    startChainList.AddToChainList(std::move(last));
    // Started only after the last step is in place. If no popup was added, that step runs at once
    // and the career view is told straight away.
    startChainList.StartList();
}

bool ChainListPopupCreator::IsTeamChoiceNeeded() const {
    // A missing or first team asks for the choice at whatever level. Otherwise it is asked only on
    // the exact level of the first transfer offer and before career training is completed: if that
    // level is 5, level 6 no longer asks.
    if (_playerCareer->IsPlayerTeamFirst() || _playerCareer->NeedsTeam()) return true;
    return _preferencesManager->LevelIndex() == _transferOfferManager->FirstTransferOfferLevel() &&
           !_playerCareer->IsCareerTrainingCompleted();
}

void ChainListPopupCreator::CreateRewardPopupChain() {
    // Without a rewarded video no reward popup is queued; the team choice, if needed, still comes
    // up.
    if (!_adManager->CanShowRewardedVideo()) return;
    IRemoteController& remote = *_remoteController;
    IPopupDataProvider& popups = *_popupDataProvider;

    if (remote.CanShowGateCapacityRewardPopupAtStart()) {
        AddPopupStep(startChainList, popups.GetGateCapacityRewardPopup().Disabled,
                     &IPopupDisplay::ShowGateCapacityRewardPopup);
    }
    if (remote.CanFloorRewardPopupAtStart()) {
        AddPopupStep(startChainList, popups.GetFloorRewardPopup().Disabled, &IPopupDisplay::ShowFloorRewardPopup);
    }
    if (remote.CanShowHoopBoostRewardPopupAtStart()) {
        AddPopupStep(startChainList, popups.GetHoopBoostRewardPopup().Disabled,
                     &IPopupDisplay::ShowHoopBoostRewardPopup);
    }
    if (remote.CanShowCollectibleBallCapacityRewardPopupAtStart()) {
        AddPopupStep(startChainList, popups.GetCollectibleBallCapacityRewardPopup().Disabled,
                     &IPopupDisplay::ShowCollectibleBallCapacityRewardPopup);
    }
    if (remote.CanShowEvolveRewardPopupAtStart()) {
        AddPopupStep(startChainList, popups.GetEvolveRewardPopup().Disabled, &IPopupDisplay::ShowEvolveRewardPopup);
    }
    // The sleeve and sneaker popups also need accessible data in their providers, besides the
    // remote switch.
    if (_armSleeveDataProvider->IsThereAccessibleData() && remote.CanShowArmSleeveRewardPopupAtStart()) {
        AddPopupStep(startChainList, popups.GetArmSleeveRewardPopup().Disabled,
                     &IPopupDisplay::ShowArmSleeveRewardPopup);
    }
    if (_sneakerDataProvider->IsThereAccessibleData() && remote.CanShowSneakerRewardPopupAtStart()) {
        AddPopupStep(startChainList, popups.GetSneakerRewardPopup().Disabled, &IPopupDisplay::ShowSneakerRewardPopup);
    }
    // Offered only while the squad is a single character.
    if (_playerDataProvider->CurrentCharacterCount() == 1 && remote.CanShowDoubleShooterRewardPopupAtStart()) {
        AddPopupStep(startChainList, popups.GetDoubleShooterRewardPopupAtStart().Disabled,
                     &IPopupDisplay::ShowDoubleShooterRewardPopup);
    }
}

void ChainListPopupCreator::CreateLevelEndPopupChainList() {
    // A new manager gives every level end an empty queue of its own, apart from the start chain.
    _levelEndChainList = std::make_unique<ChainListManager>();
    AddLevelEndRewardPopups(*_levelEndChainList);

    auto last = std::make_shared<ChainListElement>();
    last->OnActivate.Add(_chainListEndAction);
    _levelEndChainList->AddToChainList(std::move(last));
    _levelEndChainList->StartList();
}

void ChainListPopupCreator::AddLevelEndRewardPopups(ChainListManager& chain) {
    // With no video the chain holds only its last step, so the done action runs at once.
    if (!_adManager->CanShowRewardedVideo()) return;
    IRemoteController& remote = *_remoteController;
    IPopupDataProvider& popups = *_popupDataProvider;

    // The level-end popups have remote switches of their own, separate from those for the start.
    // Sleeves, sneakers and the double shooter are not offered here.
    if (remote.CanShowGateCapacityRewardPopupAtEnd()) {
        AddPopupStep(chain, popups.GetGateCapacityRewardPopup().Disabled, &IPopupDisplay::ShowGateCapacityRewardPopup);
    }
    if (remote.CanFloorRewardPopupAtEnd()) {
        AddPopupStep(chain, popups.GetFloorRewardPopup().Disabled, &IPopupDisplay::ShowFloorRewardPopup);
    }
    if (remote.CanShowHoopBoostRewardPopupAtEnd()) {
        AddPopupStep(chain, popups.GetHoopBoostRewardPopup().Disabled, &IPopupDisplay::ShowHoopBoostRewardPopup);
    }
    if (remote.CanShowCollectibleBallCapacityRewardPopupAtEnd()) {
        AddPopupStep(chain, popups.GetCollectibleBallCapacityRewardPopup().Disabled,
                     &IPopupDisplay::ShowCollectibleBallCapacityRewardPopup);
    }
    if (remote.CanShowEvolveRewardPopupAtEnd()) {
        AddPopupStep(chain, popups.GetEvolveRewardPopup().Disabled, &IPopupDisplay::ShowEvolveRewardPopup);
    }
}

void ChainListPopupCreator::AddPopupStep(ChainListManager& chain, CallbackList<>& closed, ShowPopup show) {
    // Shared ownership matters: the chain drops its pointer once the step has run, while the popup
    // may still be open. The copy held by the closing callback keeps the element alive until then.
    const auto element = std::make_shared<ChainListElement>();
    // Adding the element hooks its Deactivate to StartList, so closing the popup raises Deactivate
    // and thereby starts the next step.
    chain.AddToChainList(element);
    element->OnActivate.Add(this, [this, show] { ((*_popupDisplay).*show)(); });
    // Never unhooked: when the level-end chain shows the popup again, the start chain is empty and ignores it.
    closed.Add(&chain, [element] { element->Deactivate(); });
}
