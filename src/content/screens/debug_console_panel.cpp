/*
 * Builds the debug console as a template: a canvas with a card that holds an FPS switch, a level
 * stepper and two level buttons. The clicks go to the `DebugConsolePanel` on the root, which also
 * gets the two texts that change. Closing destroys the root, so opening the console again takes a
 * new instance of the template.
 */
#include "content/screens/debug_console_panel.h"

#include "content/screens/sort_orders.h"
#include "content/widgets/widgets.h"
#include "foundation/debug/debug_console.h"

namespace {

/// A category's heading, and under it a row with a caption.
SceneObject& AddOption(SceneObject& card, float y, const char* category, const char* caption) {
    // `y` is the middle of the heading, and the row's middle lies 52 below. For 66 the row covers
    // 84 to 152, so the next heading, at 178 and 28 high, starts clear of it at 164.
    AddText(card, "Category", Place::TopRow(y, 28, 30), category, Plain(20, Palette::SoftInk).Left());
    SceneObject& row = AddRow(card, "Option", Place::TopRow(y + 52, 68, 22)).Object();
    AddText(row, "Caption", Place::Left(96, 0, 160, 40), caption, Plain(24).Left());
    return row;
}

void AddStepButton(SceneObject& row, const char* name, float x, int step, DebugConsolePanel& panel) {
    const ButtonParts parts = AddButton(row, name, Place::Right(x, 0, 52, 54), Tones::Blue);
    // One arrow serves both directions: a negative step turns it by 180 degrees.
    AddIcon(parts.face, Icon::Play, Place::Fill(11)).Object().SetLocalAngles({0, 0, step > 0 ? 0 : 180});
    // `step` is captured by value, because the parameter is gone by the time of a click. The panel
    // sits on the console's root, above this button.
    parts.button.onClick.Add(&panel, [&panel, step] { panel.StepLevel(step); });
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
    AddStepButton(level, "LevelDown", 166, -1, panel);
    // The number stands midway between the step buttons, at 101 between 166 and 36. It is 70 wide,
    // which leaves 4 on either side.
    panel.levelText = AddText(level, "Number", Place::Right(101, 0, 70, 40), "", Plain(30));
    AddStepButton(level, "LevelUp", 36, 1, panel);

    AddButton(card, "LoadLevel", Place::Bottom(-102, 66, 192, 64), Tones::Green, "Load level")
        .button.onClick.Add(&panel, &DebugConsolePanel::LoadLevel);
    AddButton(card, "ResetLevel", Place::Bottom(102, 66, 192, 64), Tones::Orange, "Reset level")
        .button.onClick.Add(&panel, &DebugConsolePanel::ResetLevel);
}

}  // namespace

ObjectTemplate DebugConsoleTemplate() {
    return {"DebugConsole", BuildPanel};
}
