#include "content/screens/debug_console_panel.h"

#include "content/screens/sort_orders.h"
#include "content/widgets/widgets.h"
#include "foundation/debug/debug_console.h"

namespace {

/// A category's heading, and under it a row with a caption.
SceneObject& AddOption(SceneObject& card, float y, const char* category, const char* caption) {
    AddText(card, "Category", Place::TopRow(y, 28, 30), category, Plain(20, Palette::SoftInk).Left());
    SceneObject& row = AddRow(card, "Option", Place::TopRow(y + 52, 68, 22)).Object();
    AddText(row, "Caption", Place::Left(96, 0, 160, 40), caption, Plain(24).Left());
    return row;
}

void BuildPanel(SceneObject& root) {
    MakeCanvas(root, SortOrder::DebugConsole);
    auto& panel = root.Add<DebugConsolePanel>();
    AddBackdrop(root, Palette::Glass);
    SceneObject& card = AddCard(root, "Card", Place::Center(0, 40, 440, 390));
    AddRibbon(card, "Title", Place::Top(0, 2, 250, 68), "Console", Tones::Navy);
    AddIconButton(card, "ConsoleClose", Place::TopRight(14, 10, 58, 62), Tones::Red, Icon::Close)
        .button.onClick.Add(&root, [&root] { root.Destroy(); });

    SceneObject& fps = AddOption(card, 66, "Debug", "Show FPS");
    const ButtonParts toggle = AddButton(fps, "ShowFps", Place::Right(58, 0, 96, 54), Tones::Blue);
    toggle.button.onClick.Add(&panel, &DebugConsolePanel::ToggleShowFps);
    panel.showFpsText = toggle.label;

    SceneObject& level = AddOption(card, 178, "Level", "Level number");
    AddButton(level, "LevelDown", Place::Right(166, 0, 52, 54), Tones::Blue, "-").button.onClick.Add(&panel, [&panel] {
        panel.StepLevel(-1);
    });
    panel.levelText = AddText(level, "Number", Place::Right(101, 0, 70, 40), "", Plain(30));
    AddButton(level, "LevelUp", Place::Right(36, 0, 52, 54), Tones::Blue, "+").button.onClick.Add(&panel, [&panel] {
        panel.StepLevel(1);
    });

    AddButton(card, "LoadLevel", Place::Bottom(-102, 66, 192, 64), Tones::Green, "Load level")
        .button.onClick.Add(&panel, &DebugConsolePanel::LoadLevel);
    AddButton(card, "ResetLevel", Place::Bottom(102, 66, 192, 64), Tones::Orange, "Reset level")
        .button.onClick.Add(&panel, &DebugConsolePanel::ResetLevel);
}

}  // namespace

ObjectTemplate DebugConsoleTemplate() {
    return {"DebugConsole", BuildPanel};
}
