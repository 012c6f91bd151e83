/*
 * Prepares the reward content in two stages. LoadRewardContent fetches the table and sprites and
 * registers the result popups as templates under their resource names; BuildRewards then adds the
 * in-game buttons, popups and controllers to a scene whose parts are already there.
 */
#include "content/rewards/reward_content.h"

#include "content/rewards/economy_table.h"
#include "content/rewards/reward_builders.h"
#include "content/scenes/game_scene_parts.h"
#include "content/widgets/icons.h"
#include "content/widgets/stage.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/scene/object_template.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "gameplay/game_manager.h"
#include "gameplay/track/ball_rain_activator.h"
#include "screens/chains/chain_list_popup_creator.h"

namespace {

/// Basketballs that fall past the lens, from just above its view, before a stage that hides the court.
SceneObject& AddBallRain(Camera& camera) {
    // Hangs on the camera, 4.2 above its axis and 5 ahead, so the rain stays in view wherever the
    // camera goes.
    SceneObject& object = camera.Object().AddChild("BallRain", {0, 4.2f, 5});
    auto& rain = object.Add<ParticleEffect>();
    rain.sprite = IconSprite(Icon::Basketball);
    // Faint enough that words can be read over it.
    rain.startColor = Colors::White.WithAlpha(0.7f);
    rain.burst = 5;
    rain.rate = 12;
    rain.playOnEnable = true;
    // Even the slowest ball, at 2.8 a second, covers 8.4 in 3 seconds: from 4.2 above the axis to
    // 4.2 below it.
    rain.lifetime = {3, 3};
    rain.size = {0.18f, 0.34f};
    rain.endSize = 1;
    rain.emitterSize = {4, 1, 2};
    rain.direction = {0, -1, 0};
    rain.spread = 8;
    rain.speed = {2.8f, 4.2f};
    rain.spin = {-160, 160};
    rain.followsObject = true;
    rain.unscaledTime = true;

    // The -4.2 cancels the emitter's height, which centres the picture on the camera's axis; 1.6
    // more depth puts it behind the balls.
    auto& stage = object.AddChild("Stage", {0, -4.2f, 1.6f}).Add<SpriteRenderer>();
    stage.sprite = StageSprite(StageLights::Prize);
    // Enough for the widest picture and the widest lens.
    stage.size = {6.4f, 9.6f};
    return object;
}

}  // namespace

// The results are not kept here; the calls are made for the loading itself.
void LoadRewardContent() {
    LoadEconomyTable();
    DoubleShooterSprite();
    TripleShooterSprite();
    BoosterArrowSprite();
    Resources::Register("Popups/LevelFinishedPopupView",
                        ObjectTemplate{"LevelFinishedPopupView", BuildLevelFinishedPopup});
    Resources::Register("Popups/LevelFailedPopupView", ObjectTemplate{"LevelFailedPopupView", BuildLevelFailedPopup});
}

// Needs the scene, start screen, camera and game manager in `parts` beforehand, since the builders
// use them directly. All the controllers share the one "Rewards" object.
void BuildRewards(GameSceneParts& parts) {
    SceneObject& controllers = parts.scene.Add("Rewards");
    BuildRewardButtons(parts, controllers);
    BuildRewardPopups(parts, controllers);
    BuildNewCharacterPopup(parts);
    parts.gameManager.chainListPopupCreator = controllers.Add<ChainListPopupCreator>();
    controllers.Add<BallRainActivator>().ballRainParticleObject = AddBallRain(parts.camera);
}
