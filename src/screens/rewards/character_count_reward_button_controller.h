#pragma once

#include "engine/scene/component.h"

class CharacterCountRewardButton;
class IAdManager;
class IRemoteController;

/// Decides whether the start screen offers another shooter. It finds the button among the active objects.
class CharacterCountRewardButtonController final : public Component {
public:
    void Inject(Injector& inject) override;
    /// Before the squad is created, so that the button hears of its size.
    void Initialize();

private:
    void DecideButtonVisibility();
    void DeactivateButtonsIfNoRewardedVideo();

    Ref<IAdManager> _adManager;
    Ref<IRemoteController> _remoteController;
    Ref<CharacterCountRewardButton> _characterCountRewardButton;
};
