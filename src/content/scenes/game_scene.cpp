/*
 * Puts the game scene together by running the builders one after another over one shared
 * `GameSceneParts`. The order matters: a builder reads what earlier ones noted there, so the
 * canvases come first and the HUD late. The services and the installers follow at the end, when
 * the canvases and the camera that the installers need are in place.
 */
#include <string>

#include "content/levels/level_catalog.h"
#include "content/scenes/game_scene_parts.h"
#include "content/scenes/scenes.h"
#include "content/services/remote_defaults.h"
#include "foundation/composition/game_scene_installer.h"
#include "foundation/composition/loading_manager.h"
#include "foundation/events/event_controller.h"
#include "foundation/levels/level_loader_system.h"
#include "foundation/levels/runner_level_loader_system.h"
#include "foundation/utils/names.h"
#include "gameplay/game_manager.h"
#include "services/remote/remote_controller.h"
#include "services/sound/sound_manager.h"
#include "services/timers/timer_manager.h"

namespace {

Camera& AddCamera(Scene& scene) {
    SceneObject& object = scene.Add("MainCamera");
    object.tag = TagNames::MAIN_CAMERA;
    auto& camera = object.Add<Camera>();
    // Width over height, about 0.46. The `f` makes this a floating-point division.
    camera.narrowestAspect = 9 / 19.5f;
    return camera;
}

void AddServices(GameSceneParts& parts) {
    SceneObject& services = parts.scene.Add("Services");
    services.Add<TimerManager>();
    auto& audioSource = services.Add<AudioSource>();
    services.Add<SoundManager>().audioSource = audioSource;
    auto& remote = services.Add<RemoteController>();
    remote.defaults = *LoadRemoteDefaults();
    parts.gameManager.remoteController = remote;

    parts.scene.Add("LoadingManager").Add<LoadingManager>();
}

void AddInstallers(GameSceneParts& parts) {
    SceneObject& root = parts.scene.Add("GameScene");
    root.Add<GameScene>();

    auto& installer = root.Add<GameSceneInstaller>();
    // The gameplay canvas is a child of the one canvas that holds all the layers, and the
    // installer gets that parent.
    installer._sceneCanvas = parts.gamePlayCanvas->Object().Parent()->Get<Canvas>();
    installer._popupCanvas = parts.popupCanvas;
    installer._mainCamera = parts.camera;
    for (const std::string name : {GameSceneMediator::LevelFinishedPopup, GameSceneMediator::LevelFailedPopup}) {
        // The popup's name is both the key and the last part of the path, so renaming one in
        // `GameSceneMediator` changes the path too.
        installer._popupViewPrefabPaths.Add(name, "Popups/" + name);
    }

    auto& levels = root.Add<LevelLoaderSystemInstaller>();
    // Keys count from 1, not 0: the map is empty for the first path, so it gets 0 + 1 = 1, and the
    // next gets 2.
    for (const std::string& path : LevelPaths())
        levels._levelPathsByIndex.Add(levels._levelPathsByIndex.Count() + 1, path);

    parts.scene.installers = {installer, root.Add<RunnerLevelLoaderSystemInstaller>(), levels};
}

}  // namespace

void BuildGameScene(Scene& scene) {
    // The references must be bound at once, so these objects are made before any builder runs.
    // `parts` ends with this function; a callback that outlives it has to copy what it needs.
    GameSceneParts parts{.scene = scene,
                         .gameManager = scene.Add("GameManager").Add<GameManager>(),
                         .events = scene.Add("EventController").Add<EventController>(),
                         .camera = AddCamera(scene)};
    BuildScreenLayers(parts);
    BuildTierControllers(parts);
    BuildSquad(parts);
    BuildTrackControllers(parts);
    BuildEconomy(parts);
    BuildCareer(parts);
    BuildRewards(parts);
    BuildHud(parts);
    AddServices(parts);
    AddInstallers(parts);
}
