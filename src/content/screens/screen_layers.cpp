/*
 * Creates the canvases of the game scene, the control that starts the run, and the `hud` and
 * `startScreen` panels that later builders fill, so it has to run before them. A press on the
 * start control raises the event for the run and then switches off the control and the start
 * screen.
 */
#include "content/scenes/game_scene_parts.h"
#include "content/widgets/widgets.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "foundation/events/event_controller.h"
#include "screens/canvas_controller.h"

namespace {

/// The invisible backdrop of the start screen. It answers the press, so the same touch goes on to steer.
Button& AddStartControl(SceneObject& canvas) {
    // Fully clear yet blocking the pointer, so it takes presses without being seen.
    Image& area = AddImage(canvas, "Start", Place::Fill(), {}, Colors::Clear);
    area.blocksPointer = true;
    return area.Object().Add<Button>();
}

}  // namespace

void BuildScreenLayers(GameSceneParts& parts) {
    // One canvas above the five, in which the scene finds its views.
    SceneObject& screens = MakeCanvas(parts.scene.Add("Screens")).Object();
    // The canvases are added from the bottom layer up, so this order decides what covers what.
    parts.gamePlayCanvas = AddCanvas(screens, "GamePlayCanvas");
    parts.characterStatsCanvas = AddCanvas(screens, "CharacterStatsCanvas");
    parts.characterStatsCanvas->mode = CanvasMode::Camera;
    parts.characterStatsCanvas->camera = parts.camera;
    parts.menuCanvas = AddCanvas(screens, "MenuCanvas");
    parts.rewardCanvas = AddCanvas(screens, "RewardCanvas");
    parts.popupCanvas = AddCanvas(screens, "PopupCanvas");

    auto& controller = screens.Add<CanvasController>();
    controller.gamePlayCanvas = parts.gamePlayCanvas;
    controller.characterStatsCanvas = parts.characterStatsCanvas;

    // Added before the HUD, so it lies behind it and the HUD's buttons get their presses first.
    Button& start = AddStartControl(parts.gamePlayCanvas->Object());
    parts.hud = AddCanvas(parts.gamePlayCanvas->Object(), "Hud").Object();
    parts.startScreen = AddPanel(*parts.hud, "StartScreen");
    // The references are copied into the callback, because `parts` may be gone by the time of the
    // press. Switching the control off afterwards keeps a second press from starting the run
    // again.
    start.onPress.Add(&start, [&start, events = Ref<EventController>(parts.events), startScreen = parts.startScreen] {
        events->RaiseRunnerStarted();
        start.Object().SetActive(false);
        startScreen->SetActive(false);
    });
}
