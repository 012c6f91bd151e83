#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

class UiText;

/// The debug console's panel, which shows and edits `DebugConsoleOptions::Current()`.
class DebugConsolePanel final : public Component {
public:
    Ref<UiText> showFpsText;
    Ref<UiText> levelText;

    void ToggleShowFps();
    void StepLevel(int step);
    void LoadLevel();
    void ResetLevel();

private:
    void OnCreate() override { Refresh(); }
    void Refresh();
};

/// Opens and closes the panel with F1, over whatever scene there is.
class DebugConsole final : public Tracked, public ITickable {
public:
    explicit DebugConsole(ObjectTemplate panel);

    void Tick() override;

private:
    ObjectTemplate _panelTemplate;
    Ref<SceneObject> _panel;
};
