/*
 * Sets up two ball offers, shows those that the remote data switches on, and hides both when no
 * rewarded video is available or the run starts. The order in Initialize matters, since each step
 * may undo the one before.
 */
#include "screens/rewards/ball_reward_button_controller.h"

#include "engine/injection/injector.h"
#include "foundation/events/event_controller.h"
#include "screens/rewards/reward_buttons.h"
#include "services/advertising/i_ad_manager.h"
#include "services/remote/i_remote_data_provider.h"

void BallRewardButtonController::Inject(Injector& inject) {
    inject(_remoteDataProvider, _adManager);
}

void BallRewardButtonController::Initialize(float minimumBallPower) {
    SignUpEvents();
    // The buttons subscribe here, before any is hidden. Hiding unsubscribes, so the other order
    // would leave a hidden button listening.
    ballCarBallRewardButton->Initialize(addBallPower);
    sideBallRewardButton->Initialize(addBallPower);
    DecideActiveRewardButton();
    SetTargetBallValues(minimumBallPower);
    DeactivateButtonsIfNoRewardedVideo();
}

void BallRewardButtonController::SignUpEvents() {
    EventController::Instance()->OnRunnerStarted.Add(this, &BallRewardButtonController::OnGameStartedHandler);
}

void BallRewardButtonController::SignOutEvents() {
    // The event controller may already be gone when this object is disabled, for instance while a
    // scene is torn down.
    if (const auto events = EventController::Instance()) events->OnRunnerStarted.Remove(this);
}

void BallRewardButtonController::DecideActiveRewardButton() {
    const RewardedButtonValueData offered = _remoteDataProvider->GetRewardedButtonValueDataSet();
    sideBallRewardButton->SetActivation(offered.IsRightActive);
    ballCarBallRewardButton->SetActivation(offered.IsLeftActive);
}

void BallRewardButtonController::SetTargetBallValues(float minimumBallPower) {
    // The text shows the weakest ball after the boost: with 10 added, a ball of 5 is offered as
    // 15.
    const float targetBallPower = static_cast<float>(addBallPower) + minimumBallPower;
    ballCarBallRewardButton->SetBallValueText(targetBallPower);
    sideBallRewardButton->SetBallValueText(targetBallPower);
}

void BallRewardButtonController::DeactivateButtonsIfNoRewardedVideo() {
    // Runs after the remote choice, which would otherwise switch the buttons on again.
    if (!_adManager->CanShowRewardedVideo()) DeactivateAllButtons();
}

void BallRewardButtonController::DeactivateAllButtons() {
    ballCarBallRewardButton->Disable();
    sideBallRewardButton->Disable();
}
