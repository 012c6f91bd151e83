#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "screens/i_game_loading_panel.h"

class Image;
class UiText;

/// The loading overlay: a picture, a caption and counting dots, which fade out together.
class LoadingPanel final : public Component, public IGameLoadingPanel {
public:
    float dotInterval = 0.5f;
    float fadeOutAnimTime = 0.3f;
    Ref<UiText> loadingText;
    Ref<UiText> dotText;
    std::vector<Ref<Image>> images;
    Ref<SceneObject> canvasObject;

    void EnableLoad() override;
    void DisableLoad() override;
    void StopLoadingAnimation();

private:
    Routine AnimateLoadingDots();
    void PlayFadeAnim();
    void DisableCanvas();

    RoutineHandle _dotAnimateRoutine;
    bool _animate = false;
};
