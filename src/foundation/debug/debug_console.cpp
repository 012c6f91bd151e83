/*
 * Lets a tester edit the process-wide debug options from a panel that F1 opens and closes. The
 * panel holds no values of its own: its methods change the options, and Refresh copies them into
 * the texts.
 */
#include "foundation/debug/debug_console.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/host/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "foundation/debug/debug_console_options.h"

using Options = DebugConsoleOptions;

void DebugConsolePanel::ToggleShowFps() {
    Options::Current().IsShowingFPSEnabled = !Options::Current().IsShowingFPSEnabled;
    Refresh();
}

void DebugConsolePanel::StepLevel(int step) {
    int& level = Options::Current().CurrentLevelIndex;
    // The index starts at 0, below the range, so the first step either way gives 1. A step up from
    // 250 stays at 250.
    level = std::clamp(level + step, Options::LowestLevel, Options::HighestLevel);
    Refresh();
}

void DebugConsolePanel::LoadLevel() {
    Options::Current().LoadLevel();
}

void DebugConsolePanel::ResetLevel() {
    Options::Current().ResetLevel();
    Refresh();
}

void DebugConsolePanel::Refresh() {
    showFpsText->text = Options::Current().IsShowingFPSEnabled ? "On" : "Off";
    levelText->text = std::to_string(Options::Current().CurrentLevelIndex);
}

DebugConsole::DebugConsole(ObjectTemplate panel) : _panelTemplate(std::move(panel)) {}

void DebugConsole::Tick() {
    if (!Input::KeyWentDown(Key::F1)) return;
    if (_panel) {
        // The reference is not cleared here: it goes empty with its object, and the next F1 then
        // makes a new panel.
        _panel->Destroy();
    } else {
        _panel = Instantiate(_panelTemplate);
        _panel->KeepAcrossScenes();
    }
}
