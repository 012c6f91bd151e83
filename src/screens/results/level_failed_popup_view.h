#pragma once

#include "foundation/core/base_view.h"

class ISceneManager;
class UiText;

/// The result of a failed level, with the way to try it again.
class LevelFailedPopupView final : public Tamvel::Core::BasePopupView {
public:
    Ref<UiText> _coinsText;

    void Inject(Injector& inject) override;
    void InitWithData(float collectedCoins);
    void OnPlayAgainButtonClicked();

private:
    Ref<ISceneManager> _sceneManager;
};
