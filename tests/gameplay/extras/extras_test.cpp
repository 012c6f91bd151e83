/*
 * Runs the pieces of a runner level against each other in simulated physics: breakable boxes,
 * obstacles, tag-based sensors, the finish line and a bursting stand. Moving trigger objects set
 * off from the origin along z and meet what was placed on their way, so distance decides the order
 * of events. The fixture builds the objects and also acts as the source of bullet damage; results
 * are read from labels, flags, positions and callbacks.
 */
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "engine/injection/signal_bus.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/events/level_signals.h"
#include "gameplay/extras/big_stand.h"
#include "gameplay/extras/detectors.h"
#include "gameplay/extras/level_end_box.h"
#include "gameplay/extras/obstacles.h"
#include "gameplay/extras/runner_movement.h"
#include "gameplay/extras/runner_pieces.h"
#include "support/engine_test.h"

namespace {

using namespace Game::Scripts::Entities::Obstacle;
using testing::ElementsAre;

// Boxes ask the fixture how much a bullet hurts, and the answer is 2 for any bullet.
class ExtrasTest : public EngineTest, public Tracked, public IGetDamageFromBullet {
protected:
    float GetDamageFromBullet(SceneObject& /*bulletTransform*/) override { return 2; }

    static SceneObject& AddTrigger(const std::string& tag, Vec3 position) {
        SceneObject& object = NewObject(tag, position);
        object.tag = tag;
        object.Add<BoxCollider>().isTrigger = true;
        return object;
    }

    /// Sets off from the origin at 10 units a second.
    static SceneObject& AddRunner(const std::string& tag) {
        // The body is added to the runner and not to the things it meets, which are bare triggers
        // standing still.
        SceneObject& runner = AddTrigger(tag, {});
        runner.Add<RigidBody>();
        auto& movement = runner.Add<RunnerMovement>();
        movement.verticalMovementSpeed = 10;
        movement.CanMoveVertical = true;
        return runner;
    }

    LevelEndBox& AddBox(float z) {
        SceneObject& object = AddTrigger("Box", {0, 0, z});
        auto& box = object.Add<LevelEndBox>();
        object.AddChild("Look").Add<WorldText>();
        box.boxDestroyParticle = object.Add<ParticleEffect>();
        box.money = object.AddChild("Money", {3, 2, 0});
        box.moneyCollider = box.money->Add<BoxCollider>();
        // Initialize receives the damage source and the callback that counts breaks. The label,
        // particle and money are attached beforehand.
        box.Initialize(this, {this, [this] { ++brokenBoxes; }}, 0);
        box.SetHp(3.7f);
        return box;
    }

    template <class Obstacle>
    static Obstacle& AddObstacle(Vec3 position) {
        SceneObject& object = AddTrigger("Obstacle", position);
        auto& obstacle = object.Add<Obstacle>();
        obstacle.triggerColliders = {object.Get<Collider>()};
        obstacle.healthPointObserver = object.Add<HealthPointObserver>();
        // The starting hit points are a base value; a controller may scale them later.
        obstacle.healthPointObserver->initialHitPoint = 10;
        obstacle.healthPointObserver->hpText = object.AddChild("Text").Add<WorldText>();
        return obstacle;
    }

    int brokenBoxes = 0;
};

TEST_F(ExtrasTest, BulletsBreakABoxOnceAndAnUndeadOneNever) {
    LevelEndBox& box = AddBox(3);
    LevelEndBox& undead = AddBox(6);
    undead.undead = true;
    AddRunner("Player");
    AddRunner("Bullet");
    Wait(1);
    // One hit takes 3.7 down by 2, and the label drops the fraction. The player ran through the
    // box as well without costing it anything.
    EXPECT_EQ(box.Object().GetInChildren<WorldText>()->text, "1");
    EXPECT_FALSE(box.moneyCollider->IsEnabled());

    AddRunner("Bullet");
    // The two bullets travel together and reach the box in the same place, yet the break may be
    // counted only once.
    AddRunner("Bullet");
    Wait(1);
    EXPECT_EQ(brokenBoxes, 1);
    EXPECT_TRUE(box.moneyCollider->IsEnabled());
    // The money starts 2 above the box's origin and must come down to the ground once released.
    EXPECT_EQ(box.Money()->Position().y, 0);
    EXPECT_EQ(undead.hitPoint, 1);
}

TEST_F(ExtrasTest, ObstaclesFallToContactsAndToDamage) {
    auto& inTheWay = AddObstacle<EnemyStickmanEntity>({0, 0, 3});
    // At z = 50 this one is out of the runner's reach, since a second of running covers 10 units.
    // What happens to it comes from its own movement and from the direct damage below.
    auto& swinging = AddObstacle<ObstacleEntity>({2, 0, 50});
    swinging.movingLeftToRight = true;
    auto& controller = NewObject("Obstacles").Add<ObstacleController>();
    controller.Initialize({{inTheWay, swinging}}, 1.25f);
    AddRunner("Player").Add<ObstacleDetector>().ContactObstacleAction = {&controller,
                                                                         &ObstacleController::ContactObstacle};
    Wait(1);
    EXPECT_EQ(inTheWay.Transform().Position().y, -3);
    EXPECT_NEAR(swinging.Transform().Position().x, -2, 0.1f);
    // 10 points scaled by 1.25 make 12.5, shown without the fraction. That half point is why 12
    // damage does not fell the obstacle and another 0.5 does.
    EXPECT_EQ(swinging.healthPointObserver->hpText->text, "12");

    swinging.TakeDamage(12);
    EXPECT_TRUE(swinging.Object().IsActive());
    swinging.TakeDamage(0.5f);
    EXPECT_FALSE(swinging.Object().IsActive());
}

TEST_F(ExtrasTest, SensorsAndTheFinishLineEachAnswerTheirOwnTag) {
    std::vector<std::string> met;
    const Action<SceneObject&> note{this, [&](SceneObject& other) { met.push_back(other.tag); }};
    SceneObject& player = AddRunner("Player");
    player.Add<CollectableDetector>().ContactCollectableAction = note;
    auto& handler = player.Add<TriggerHandler>();
    handler.tagName = "Gate";
    handler.OnTriggered = note;
    player.Add<PlayerRoadDetector>().NewRoadContactAction = {
        this, [&](float halfWidth, float x) { met.push_back(testing::PrintToString(std::pair(halfWidth, x))); }};

    Container().Signals().Declare<FinishLineTriggeredSignal>();
    Container().Signals().Subscribe<FinishLineTriggeredSignal>(
        this, [&](const FinishLineTriggeredSignal& signal) { met.push_back(signal.Player->Object().tag); });
    // The bullet runs the same course beside the player. It must not set off the finish line, or a
    // second tag would be noted.
    AddRunner("Bullet");
    AddTrigger("Collectable", {0, 0, 2});
    AddTrigger("Road", {1, 0, 4}).SetLocalScale({6, 1, 1});
    AddTrigger("Gate", {0, 0, 6});
    AddTrigger("Finish", {0, 0, 8}).Add<FinishLineEntity>().endGameEntity =
        Build([](SceneObject& root) { root.Add<EndGameEntity>(); }).Get<EndGameEntity>();

    Wait(1);
    // The order follows the z positions 2, 4, 6 and 8. The road reports half its width of 6 and
    // its own x, hence (3, 1).
    EXPECT_THAT(met, ElementsAre("Collectable", "(3, 1)", "Gate", "Player"));
}

TEST_F(ExtrasTest, AStandBurstsAndIsClearedAway) {
    auto& stand = NewObject("Stand").Add<BigStand>();
    SceneObject& piece = stand.Object().AddChild("Piece");
    piece.Add<BoxCollider>();
    stand.rigidbodies = {piece.Add<RigidBody>()};
    stand.explosionForce = 500;
    stand.explosionRadius = 10;
    // The blast is centred behind the piece, so the piece is thrown towards positive z.
    stand.explosionZPosition = -2;
    stand.Initialize(Colors::White);

    stand.BreakStandPieces();
    // The pieces are cleared about three seconds after the burst, so the checks stand just before
    // and just after, at 2.9 and 3.1 seconds.
    Wait(2.9f);
    EXPECT_GT(piece.Position().z, 3);
    EXPECT_TRUE(piece.IsActive());
    Wait(0.2f);
    EXPECT_FALSE(piece.IsActive());
}

}  // namespace
