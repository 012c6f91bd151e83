#include "content/rewards/reward_content.h"

#include "content/rewards/economy_table.h"
#include "content/rewards/reward_builders.h"
#include "content/scenes/game_scene_parts.h"
#include "content/widgets/icons.h"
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

/// Basketballs that fall past the lens, from just above its view, before a veil that dims the court.
SceneObject& AddBallRain(Camera& camera) {
    SceneObject& object = camera.Object().AddChild("BallRain", {0, 4.2f, 5});
    auto& rain = object.Add<ParticleEffect>();
    rain.sprite = IconSprite(Icon::Basketball);
    rain.burst = 5;
    rain.rate = 12;
    rain.playOnEnable = true;
    rain.lifetime = {3, 3};
    rain.size = {0.22f, 0.42f};
    rain.endSize = 1;
    rain.emitterSize = {4, 1, 2};
    rain.direction = {0, -1, 0};
    rain.spread = 8;
    rain.speed = {2.8f, 4.2f};
    rain.spin = {-160, 160};
    rain.followsObject = true;
    rain.unscaledTime = true;

    auto& veil = object.AddChild("Veil", {0, -4.2f, 1.6f}).Add<SpriteRenderer>();
    veil.sprite = Resources::Cached("rewards/veil", [] {
        return Sprite{Vec2(8), [](Vec2i pixels) { return Bitmap::Filled(pixels, Colors::White); }};
    });
    veil.color = Rgb(0x1b2158, 0.76f);
    veil.size = {12, 16};
    return object;
}

}  // namespace

void LoadRewardContent() {
    LoadEconomyTable();
    DoubleShooterSprite();
    TripleShooterSprite();
    BoosterArrowSprite();
    Resources::Register("Popups/LevelFinishedPopupView",
                        ObjectTemplate{"LevelFinishedPopupView", BuildLevelFinishedPopup});
    Resources::Register("Popups/LevelFailedPopupView", ObjectTemplate{"LevelFailedPopupView", BuildLevelFailedPopup});
}

void BuildRewards(GameSceneParts& parts) {
    SceneObject& controllers = parts.scene.Add("Rewards");
    BuildRewardButtons(parts, controllers);
    BuildRewardPopups(parts, controllers);
    BuildNewCharacterPopup(parts);
    parts.gameManager.chainListPopupCreator = controllers.Add<ChainListPopupCreator>();
    controllers.Add<BallRainActivator>().ballRainParticleObject = AddBallRain(parts.camera);
}
