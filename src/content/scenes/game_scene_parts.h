#pragma once

#include "engine/core/ref.h"

class Camera;
class Canvas;
class EventController;
class GameManager;
class Scene;
class SceneObject;
class TeamSelectionPopup;

/// What the builders of the game scene share. Each adds its own objects, fills in the game manager's references to
/// them, and notes here what a later builder needs.
struct GameSceneParts {
    Scene& scene;
    GameManager& gameManager;
    EventController& events;
    Camera& camera;

    // The canvases, from the bottom up.

    /// The HUD and the start screen. Reward popups hide it.
    Ref<Canvas> gamePlayCanvas;
    /// The progress bar and the stats. It stands in front of the camera, so pieces can fly to it. Also hidden.
    Ref<Canvas> characterStatsCanvas;
    /// The settings panel and the career view.
    Ref<Canvas> menuCanvas;
    /// The reward popups, the team popup and the new-character popup.
    Ref<Canvas> rewardCanvas;
    /// The result popups.
    Ref<Canvas> popupCanvas;

    /// The safe area of the gameplay canvas above the start control: the parent of whatever stays through the run.
    Ref<SceneObject> hud;
    /// A child of `hud` that is switched off when the run starts.
    Ref<SceneObject> startScreen;

    Ref<SceneObject> squad;
    Ref<SceneObject> characterProgressPanel;
    Ref<SceneObject> statsPanel;
    Ref<SceneObject> upgradeButtons;
    Ref<TeamSelectionPopup> teamSelectionPopup;
};

/// How far the upgrade cards reach up from the bottom of the start screen.
inline constexpr float UpgradeCardsTop = 250;
/// The height, as a share of the screen's from the bottom, of the open court between the first gates and the squad,
/// where the start screen shows the stats or the team informer. The court is drawn at the same share of the height
/// from 9:16 to 9:19.5; a taller screen only adds sky and floor.
inline constexpr float OpenCourtHeight = 0.615f;

// The builders, in the order in which they run.

/// The canvases, the start control, `hud` and `startScreen`.
void BuildScreenLayers(GameSceneParts& parts);
/// The sleeve, sneaker, floor and sky controllers.
void BuildTierControllers(GameSceneParts& parts);
/// The squad, its ball car, the virtual cameras, the progress bar, the stats panel and the difficulty.
void BuildSquad(GameSceneParts& parts);
/// The controllers of gates, hoops, collectables, the conveyor, mini-game zones and the finish.
void BuildTrackControllers(GameSceneParts& parts);
/// The player's money and the three upgrade cards.
void BuildEconomy(GameSceneParts& parts);
/// Teams, leagues, offers, team upgrades, the career view and the team popup.
void BuildCareer(GameSceneParts& parts);
/// The reward buttons, the reward popups with their chains and ball rain, and the new-character popup.
void BuildRewards(GameSceneParts& parts);
/// The HUD, the settings, the tutorial hint and the loading overlay.
void BuildHud(GameSceneParts& parts);
