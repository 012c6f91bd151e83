#pragma once

#include "engine/scene/component.h"

class Canvas;

/// Hides the gameplay canvases while a reward popup is open.
class CanvasController final : public Component, public IInitializable {
public:
    Ref<Canvas> gamePlayCanvas;
    Ref<Canvas> characterStatsCanvas;

    void Initialize() override;
    void OnRewardedActivatedHandler();
    void OnRewardedDeactivatedHandler();

private:
    void OnDisable() override;
};
