/*
 * Assembles the squad in the game scene and connects it to the game manager. Loading comes first:
 * it reads the tables and sets which layers balls ignore. Building then creates the squad object,
 * hangs the controller with its movement, trigger, creator and progress on it, and adds the
 * difficulty and the cameras. The steps share the scene parts, where the squad and its panels are
 * stored for others to find, so their order matters.
 */
#include "content/squad/squad_content.h"

#include "content/scenes/game_scene_parts.h"
#include "content/squad/ball_car.h"
#include "content/squad/ball_looks.h"
#include "content/squad/progress_panels.h"
#include "content/squad/shooters.h"
#include "content/squad/special_players.h"
#include "content/squad/squad_tables.h"
#include "content/widgets/widgets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "foundation/utils/names.h"
#include "foundation/utils/safe_area.h"
#include "gameplay/game_manager.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "gameplay/squad/camera_controller.h"
#include "gameplay/squad/character_creator.h"
#include "gameplay/squad/character_data_calculator.h"
#include "gameplay/squad/character_progress_executive.h"
#include "gameplay/squad/character_stats_panel.h"
#include "gameplay/squad/input_control.h"
#include "gameplay/squad/player_controller.h"
#include "gameplay/squad/player_interaction.h"
#include "gameplay/squad/player_movement.h"
#include "gameplay/squad/progress_filler.h"

namespace {

/// Not the default layer, where the floor is: balls bounce on that, but pass through the squad.
constexpr int SquadLayer = LayerNames::IGNORE_RAYCAST_INT;

// Lets the squad touch things without being pushed by them. The box for one shooter is 1.2 wide
// about the squad's middle and reaches from 0.1 to 2.7 in height, as 1.4 plus or minus half of
// 2.6. The box for a grown squad keeps that height, but is 2.6 wide and centred on the ball car.
PlayerInteraction& AddTrigger(SceneObject& squad) {
    squad.tag = TagNames::PLAYER;
    squad.SetLayer(SquadLayer);
    squad.Add<RigidBody>().useGravity = false;

    auto& trigger = squad.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = {0, 1.4f, 0.2f};
    trigger.size = {1.2f, 2.6f, 1};

    auto& interaction = squad.Add<PlayerInteraction>();
    interaction.boxCollider = trigger;
    interaction.doubleCharacterColliderCenter = BallCarX;
    interaction.doubleCharacterColliderSize = {2.6f, 2.6f, 1};
    return interaction;
}

CharacterCreator& AddCreator(SceneObject& squad) {
    auto& creator = squad.Add<CharacterCreator>();
    creator.defaultCharacterPrefab = DefaultShooterTemplate();
    creator.specialCharacterPrefab = SpecialShooterTemplate();
    creator.characterUpgradeDataSo = GetSquadTables().levels;
    creator.middlePosX = BallCarX;
    creator.maxHorizontalLimit = 2;
    // Twice the car's distance from the squad's middle. With one shooter at x 0 and the next this
    // far off on the car's side, both stand equally far from the car.
    creator.horizontalOffset = -2 * BallCarX;
    // The third shooter runs behind the second, far enough back that the second is seen over his head.
    creator.verticalOffset = 3.4f;
    return creator;
}

CharacterProgressExecutive& AddProgress(GameSceneParts& parts) {
    auto& progress = parts.squad->Add<CharacterProgressExecutive>();
    progress.levelUpCount = GetSquadTables().upgradesPerLevel;
    // The share of the bar that one upgrade fills: with 4 upgrades to a level it is 0.25.
    // ReadLevels demands at least 1 upgrade, so this never divides by zero.
    progress.levelUpPercentage = 1 / static_cast<float>(progress.levelUpCount);
    SceneObject& safeArea = AddPanel(parts.characterStatsCanvas->Object(), "SafeArea");
    safeArea.Add<Tamvel::Utils::SafeArea>();
    progress.progressFiller = AddProgressBar(safeArea);
    progress.characterStatsPanel = AddStatsPanel(safeArea);
    // The panels are also stored in the scene parts, so that code which holds only those can reach
    // them.
    parts.characterProgressPanel = progress.progressFiller->Object();
    parts.statsPanel = progress.characterStatsPanel->Object();
    return progress;
}

PlayerController& AddPlayerController(GameSceneParts& parts) {
    const SquadTables& tables = GetSquadTables();
    SceneObject& squad = *parts.squad;
    auto& player = squad.Add<PlayerController>();
    // The car comes first because the movement below takes the car's top part from it.
    player.ballCarEntity = AddBallCar(squad);
    // Before the movement, which then answers a drag in the frame in which it is made.
    player.inputControl = squad.Add<InputControl>();
    player.playerMovement = squad.Add<PlayerMovement>();
    player.playerMovement->swerveLimitsList = tables.swerveLimits;
    player.playerMovement->ballCarVisual = player.ballCarEntity->topPartTransform;
    player.playerMovement->rotateForceMultiplier = 2.5f;
    player.playerInteraction = AddTrigger(squad);
    player.characterCreator = AddCreator(squad);
    player.characterProgressExecutive = AddProgress(parts);
    player.characterDataCalculator = squad.Add<CharacterDataCalculator>();
    // The creator, the calculator and the controller must share one level table, or a shooter's
    // looks, stats and labels could come from different rows.
    player.characterDataCalculator->characterUpgradeDataSo = tables.levels;
    player.characterUpgradeDataSo = tables.levels;
    player.specialCharacterDataSo = SpecialPlayers();
    player.shootRateList = tables.shootRate;
    player.maxCharacterCreateCount = 3;
    // The same step that ReadLevels demands between rows, so the label goes on rising evenly after
    // the last row.
    player.labelIncrementAfterLastCharacter = ThreePointStep;
    // About a third of a throw at either speed, so that three shooters take turns.
    player.minNextShooterStartShootDelay = 0.21f;
    // Three turns take 3 * 0.21 = 0.63 at the one speed and 3 * 0.07 = 0.21 at the other.
    player.maxNextShooterStartShootDelay = 0.07f;
    return player;
}

/// Where a camera stands behind the squad, and how it looks down the track.
struct Viewpoint {
    // The type is the key under which the controller finds the camera, so each may appear once in
    // the table below.
    CameraType type;
    const char* name;
    // Height and distance are offsets from the squad, and pitch is the downward tilt in degrees.
    float height, distance, pitch;
    // The x that the camera's lock takes as its middle point. It is below 0 in each row, to the
    // left of the track's middle.
    float middle;
};

constexpr float FieldOfView = 58;
constexpr Viewpoint Viewpoints[] = {
    {CameraType::StartCamera, "StartCamera", 7.2f, 11.2f, 25.5f, -0.35f},
    {CameraType::BallThrowCamera, "BallThrowCamera", 8.6f, 10.5f, 25.5f, -0.2f},
    {CameraType::LevelEndCamera, "LevelEndCamera", 10.4f, 11.8f, 28, -0.2f},
};

/// Stays in the middle of the squad's trigger, which moves left when the squad grows.
class CameraFocus final : public Component {
public:
    Ref<BoxCollider> trigger;

    // The trigger's centre and this object's position are both in the squad's space, so x can be
    // copied as it is. Height and depth stay 0, whatever the box's own centre has there.
    void Update() override { Object().SetLocalPosition({trigger->center.x, 0, 0}); }
};

// Call this after AddPlayerController, because the focus needs the box collider that AddTrigger
// puts on the squad.
void AddCameras(GameSceneParts& parts) {
    auto& focus = parts.squad->AddChild("CameraFocus").Add<CameraFocus>();
    focus.trigger = parts.squad->Get<BoxCollider>();

    auto& controller = parts.scene.Add("Cameras").Add<CameraController>();
    controller.minMaxFov = {FieldOfView, FieldOfView + 6};
    controller.fovDuration = 0.5f;
    for (const Viewpoint& view : Viewpoints) {
        SceneObject& object = controller.Object().AddChild(view.name);
        object.SetLocalAngles({view.pitch, 0, 0});
        object.Add<CameraNoise>();

        auto& camera = object.Add<VirtualCamera>();
        // The start camera outranks the others until priorities change.
        camera.priority = view.type == CameraType::StartCamera ? 10 : 0;
        camera.fieldOfView = FieldOfView;
        camera.follow = parts.squad;
        camera.followOffset = {0, view.height, -view.distance};
        controller.cameras.Add(view.type, camera);

        auto& lock = object.Add<CameraLock>();
        // The camera follows the squad itself, but its sideways lock goes by the focus. That is
        // how the view shifts when a second shooter widens the trigger.
        lock.objectToFollow = focus.Object();
        lock.cameraFollowDeadZone = 0.9f;
        lock.middlePoint = view.middle;
        lock.horizontalSpeed = 5;
    }
}

DifficultyManager& AddDifficulty(Scene& scene) {
    auto& difficulty = scene.Add("Difficulty").Add<DifficultyManager>();
    difficulty.difficultyFrequency = GetSquadTables().topUpEveryLevels;
    difficulty.addedDifficulty = GetSquadTables().topUp;
    difficulty.difficultyVaultData = GetSquadTables().vaultSteps;
    return difficulty;
}

}  // namespace

void LoadSquadContent() {
    // The results are dropped on purpose. These calls fill the cache, so that a bad table is
    // reported while loading and not in the middle of a level.
    GetSquadTables();
    BallVisuals();
    SpecialPlayers();
    // The ball layer is in the list too, so balls pass through each other. Targets are in it as
    // well: a ball is not bounced off them by the physics, and the thrower has their layer in its
    // own hit mask.
    for (const int layer : {SquadLayer, LayerNames::HIT_ABLE_WITH_BALL_INT, LayerNames::BALL_INT}) {
        Physics::IgnoreLayerCollision(LayerNames::BALL_INT, layer);
    }
}

void BuildSquad(GameSceneParts& parts) {
    // Everything below hangs on this object or follows it, so it must exist first.
    parts.squad = parts.scene.Add("Squad");
    parts.gameManager.gameConfig = GetSquadTables().gameConfig;
    parts.gameManager.playerController = AddPlayerController(parts);
    parts.gameManager.difficultyManager = AddDifficulty(parts.scene);
    AddCameras(parts);
    // Whatever the squad has passed gives way, so that nothing it leaves behind stands between it and the camera.
    // Pieces that a break blows along beside the squad start to clear already.
    parts.camera.keepInView = parts.squad;
    parts.camera.clearing = {-1, 2.5f};
}
