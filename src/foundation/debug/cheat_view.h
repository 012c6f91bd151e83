#pragma once

#include "engine/graphics/text_style.h"
#include "foundation/core/base_view.h"

class IDebugManager;
class IHyperCasualPreferencesManager;
class ISceneManager;
class UiText;

/// Steps through the levels with A and D, reloads with R, and shows the frame rate. So that no player ever has it,
/// it destroys its object as soon as it is created.
class CheatView final : public Tamvel::Core::BaseView {
public:
    void Inject(Injector& inject) override;

    void OnNextButtonClicked() { StepLevel(1); }
    void OnPreviousButtonClicked() { StepLevel(-1); }

private:
    void OnViewCreated() override;
    void OnViewFrame() override;
    void StepLevel(int step);
    void DrawFrameRate();

    Ref<IHyperCasualPreferencesManager> _preferencesManager;
    Ref<ISceneManager> _sceneManager;
    Ref<IDebugManager> _debugManager;
    TextStyle _guiStyle{.size = 24, .align = TextAlign::Left};
    Ref<UiText> _label;
};
