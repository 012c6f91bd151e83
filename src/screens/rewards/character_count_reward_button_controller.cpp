/*
 * Finds the extra shooter button, lets it subscribe, then shows it only if the remote settings
 * allow it and a rewarded video is available.
 */
#include "screens/rewards/character_count_reward_button_controller.h"

#include "engine/injection/injector.h"
#include "engine/scene/scene.h"
#include "screens/rewards/reward_buttons.h"
#include "services/advertising/i_ad_manager.h"
#include "services/remote/i_remote_controller.h"

void CharacterCountRewardButtonController::Inject(Injector& inject) {
    inject(_adManager, _remoteController);
}

void CharacterCountRewardButtonController::Initialize() {
    _characterCountRewardButton = FindFirst<CharacterCountRewardButton>();
    // Subscribing comes before the visibility choice, because hiding the button ends its
    // subscriptions.
    _characterCountRewardButton->Initialize();
    DecideButtonVisibility();
    DeactivateButtonsIfNoRewardedVideo();
}

void CharacterCountRewardButtonController::DecideButtonVisibility() {
    _characterCountRewardButton->SetActivation(_remoteController->CanShowCharacterCountRewardButton());
}

void CharacterCountRewardButtonController::DeactivateButtonsIfNoRewardedVideo() {
    // This can only hide the button, so it has to follow the remote choice and not precede it.
    if (!_adManager->CanShowRewardedVideo()) _characterCountRewardButton->Disable();
}
