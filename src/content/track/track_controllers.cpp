/*
 * Puts the track's controllers on one scene object and hands them to the game manager. The gate,
 * hoop and ball controllers also get their tiers and increments from the tier tables. The tables
 * are fetched first, so a bad one throws before the object is added. The last step sets which
 * physics layers ignore each other.
 */
#include "content/scenes/game_scene_parts.h"
#include "content/track/track_tables.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "foundation/utils/names.h"
#include "gameplay/finish/finish_controller.h"
#include "gameplay/game_manager.h"
#include "gameplay/track/collectables/collectable_controller.h"
#include "gameplay/track/conveyor_controller.h"
#include "gameplay/track/gates/gate_controller.h"
#include "gameplay/track/hoops/hoop_controller.h"
#include "gameplay/track/mini_game/mini_game_controller.h"

void BuildTrackControllers(GameSceneParts& parts) {
    const TrackTiers& tiers = GetTrackTiers();
    SceneObject& track = parts.scene.Add("TrackControllers");
    GameManager& game = parts.gameManager;

    game.gateController = track.Add<GateController>();
    game.gateController->gateData = tiers.gates;
    game.gateController->gateMaxValueIncrement = tiers.gateIncrement;

    game.hoopController = track.Add<HoopController>();
    game.hoopController->hoopData = tiers.hoops;
    game.hoopController->hoopLabelValueIncrement = tiers.hoopIncrement;

    game.collectableController = track.Add<CollectableController>();
    game.collectableController->collectableBallData = tiers.balls;
    game.collectableController->ballMaxValueIncrement = tiers.ballIncrement;

    game.conveyorController = track.Add<ConveyorController>();
    // A falling offset moves the chevrons forward, a little faster than the squad.
    game.conveyorController->speed = -5.5f;

    game.miniGameController = track.Add<MiniGameController>();
    game.finishController = track.Add<FinishController>();

    // Loose pieces start inside each other, and must not deflect a ball that drops through the rim.
    for (const int layer : {LayerNames::HOOP_OBJECT_INT, LayerNames::BALL_INT, LayerNames::HIT_ABLE_WITH_BALL_INT}) {
        // The first pass pairs the layer with itself, so hoop parts pass through one another. The
        // rule belongs to the layers and not to objects, so it also covers parts that MakeLoose
        // puts on this layer later.
        Physics::IgnoreLayerCollision(LayerNames::HOOP_OBJECT_INT, layer);
    }
}
