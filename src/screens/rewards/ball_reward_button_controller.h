#pragma once

#include "engine/scene/component.h"

class BallRewardButton;
class IAdManager;
class IRemoteDataProvider;

/// Shows at most one of the two offers of stronger balls, until the run starts.
class BallRewardButtonController final : public Component {
public:
    Ref<BallRewardButton> ballCarBallRewardButton;
    Ref<BallRewardButton> sideBallRewardButton;
    int addBallPower = 10;

    void Inject(Injector& inject) override;
    /// `minimumBallPower` is that of the weakest ball on the car.
    void Initialize(float minimumBallPower);
    void SetTargetBallValues(float minimumBallPower);

private:
    void OnDisable() override { SignOutEvents(); }

    void SignUpEvents();
    void SignOutEvents();
    void DecideActiveRewardButton();
    void DeactivateButtonsIfNoRewardedVideo();
    void DeactivateAllButtons();
    void OnGameStartedHandler() { DeactivateAllButtons(); }

    Ref<IRemoteDataProvider> _remoteDataProvider;
    Ref<IAdManager> _adManager;
};
