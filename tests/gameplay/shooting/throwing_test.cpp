/*
 * Checks throwing from the ball in the hand to the hit: aim, arc, range, extra balls, rate limits
 * and the clearing up afterwards. Most tests place a Target ahead, which keeps the power of each
 * arriving ball, and call Throw to skip the animation; the last two let the running game throw by
 * itself. SetLuck comes first wherever a chance extra ball would upset the count.
 */
#include "engine/graphics/trail_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "foundation/utils/names.h"
#include "gameplay/data/player_shoot_values_so.h"
#include "gameplay/shooting/floating_text.h"
#include "gameplay/track/gates/i_gate_data_provider.h"
#include "support/squad_test.h"

namespace {

/// Notes the power of each ball that arrives.
struct Target final : Component, ICanBeHitWithABall {
    BallHitAbleData data;
    std::vector<float> hits;

    // Hands out the member itself, so a test can still change the data after AddTarget, as the arc
    // test does with ballReturnPool.
    const BallHitAbleData& GetHitAbleData() override { return data; }
};

class ThrowingTest : public SquadTest {
protected:
    /// Makes every throw a three-pointer, or none.
    void SetLuck(bool isLucky) { Thrower().SetUpgradeData({.doubleShootPercentage = isLucky ? 150.f : -3.f}); }

    /// A wide target in the squad's way, whose aim point lies to the right.
    static Target& AddTarget(BallHitType type, float z, float aimHeight) {
        SceneObject& object = NewObject("Target", {0, 2, z});
        object.SetLayer(LayerNames::HIT_ABLE_WITH_BALL_INT);
        object.Add<BoxCollider>().isTrigger = true;
        auto& target = object.Add<Target>();
        // The object stands at height 2, so the child's offset is reduced by 2 to put the aim
        // point at aimHeight in the world: 6 becomes 4 above the object.
        target.data = {object.AddChild("Aim", {1.5f, aimHeight - 2, 0}),
                       type,
                       {&target, [&target](float power) { target.hits.push_back(power); }},
                       true,
                       {1, 1}};
        return target;
    }

    BallEntity& Throw() {
        // Taken before GetBallToHand, which removes the front ball from the car. CheckFront then
        // picks the target and throws what is in the hand.
        BallEntity& ball = *Car().ballEntities.front();
        Thrower().GetBallToHand();
        Thrower().CheckFront();
        return ball;
    }

    static std::vector<Ref<BallEntity>> ThrownBalls() {
        auto balls = FindAll<BallEntity>();
        // An enabled trail is what tells a ball in flight from those on the car or in the hand.
        std::erase_if(balls, [](const auto& ball) { return !ball->trailRenderer->IsEnabled(); });
        return balls;
    }
};

TEST_F(ThrowingTest, ABallFliesToWhatLiesAheadInAnArcThatGrowsWithTheDistance) {
    StartLevel("", {{"sleeveIndex", 2}});
    SetLuck(false);
    Thrower().shootDistance = 10;
    // Aim heights 6 and 1 in the cases lie outside this range and 2.5 lies within it. The gate
    // case lands at x 0: its ball flies straight on and ignores the aim point's 1.5 to the right.
    Thrower().minMaxTargetY = {2, 3};
    const float handZ = Thrower().handTransform->Position().z;
    const struct {
        BallHitType type;
        float z, aimHeight, arc, landsAtX;
    } cases[] = {{BallHitType::Hoop, handZ + 5, 6, 3, 1.5f},
                 {BallHitType::Hoop, 14, 2.5f, 3.5f, 1.5f},
                 {BallHitType::CollectibleBall, handZ + 7.5f, 1, 2.5f, 1.5f},
                 {BallHitType::Gate, 14, 6, 7, 0}};
    for (const auto& [type, z, aimHeight, arc, landsAtX] : cases) {
        SCOPED_TRACE(arc);
        Target& target = AddTarget(type, z, aimHeight);
        target.data.ballReturnPool = type == BallHitType::Gate;
        BallEntity& ball = Throw();
        EXPECT_NEAR(ball.arcMultiplier, arc, 0.05f);

        // The ball's speed is its flight time in seconds: nothing has arrived 0.05 before it is
        // up, and one hit has 0.05 after.
        Wait(ball.speed - 0.05);
        EXPECT_THAT(target.hits, testing::IsEmpty());
        EXPECT_NEAR(ball.Object().Position().x, landsAtX, 0.3f);
        Wait(0.1);
        EXPECT_THAT(target.hits, testing::ElementsAre(1.5f)) << "the ball's power and the sleeve's";
        EXPECT_EQ(ball.Object().IsActive(), !target.data.ballReturnPool);
        // Out of the way, or the next throw could find this target instead of its own.
        target.Object().SetActive(false);
    }
}

TEST_F(ThrowingTest, WithoutATargetInRangeTheBallBouncesOnAndIsClearedAway) {
    StartLevel("");
    SetLuck(false);
    const int objects = LiveObjectCount();
    // Both ends of the range: a target exactly at the minimum is already too near, and one a unit
    // past the full reach is too far.
    for (const float z : {Thrower().minRangeToHit, Thrower().shootDistance + Thrower().distanceFix + 1}) {
        Target& target = AddTarget(BallHitType::Hoop, z, 3);
        BallEntity& ball = Throw();
        Wait(2);
        EXPECT_THAT(target.hits, testing::IsEmpty()) << z;
        EXPECT_GT(ball.Object().Position().z, Thrower().shootDistance + 2);
        EXPECT_GT(ball.Object().Position().y, 0.3f);
        target.Object().Destroy();
        Wait(4);
        EXPECT_FALSE(ball.Object().IsActive());
    }
    // Counted before the first target and throw, so anything left behind by either pass would show
    // here.
    EXPECT_EQ(LiveObjectCount(), objects);
}

TEST_F(ThrowingTest, ExtraBallsComeFromLuckOrAGateAndOnlyLuckIsAnnounced) {
    StartLevel("");
    Target& target = AddTarget(BallHitType::Hoop, 10, 3);
    // Luck and a gate do not add up: either luck alone or luck with a gate of 1 gives three balls,
    // and the second goes unannounced.
    const struct {
        bool isLucky;
        int gate;
        std::size_t balls, notices;
    } cases[] = {{false, 0, 1, 0}, {true, 0, 3, 1}, {false, 1, 2, 0}, {true, 1, 3, 0}, {false, 2, 3, 0}};
    for (const auto& [isLucky, gate, balls, notices] : cases) {
        SetLuck(isLucky);
        driver->Manager()->HandleUpdateShootCount(gate);
        target.hits.clear();
        Throw();
        const auto shown = FindAll<ShootingFloatingText>();
        EXPECT_EQ(shown.size(), notices) << isLucky << gate;
        for (const auto& notice : shown) EXPECT_EQ(notice->text->text, "3-Points");
        // Long enough for the balls to land and for a notice to be gone before the next case
        // counts them.
        Wait(1);
        // Round brackets make this `balls` copies of 0.5, so extra balls hit with full power
        // instead of sharing it.
        EXPECT_EQ(target.hits, std::vector(balls, 0.5f)) << isLucky << gate;
    }
}

TEST_F(ThrowingTest, ANoticeThatEndsEarlyLeavesItsNextShowingAlone) {
    StartLevel("");
    SetLuck(true);
    BallEntity& ball = Throw();
    const auto notice = FindFirst<ShootingFloatingText>();
    // Only 0.1 of the first showing is left when the ball goes back and takes the notice with it.
    Wait(notice->duration - 0.1);
    ball.ReturnToPool();
    ball.Object().SetActive(true);
    EXPECT_FALSE(notice->Object().IsActive());

    Throw();
    ASSERT_TRUE(notice->Object().IsActive());
    // A timer left over from the first showing would have run out 0.1 after the second began, and
    // hidden the notice by now.
    Wait(notice->duration - 0.1);
    EXPECT_TRUE(notice->Object().IsActive());
    EXPECT_EQ(notice->Object().LocalScale(), Vec3(1));
}

TEST_F(ThrowingTest, GatesCountUpToTheCapacityOfTheirTier) {
    StartLevel("", {{"gateIndex", 1}});
    const PlayerShootValuesSO& rate = *Thrower().shootRateList;
    const PlayerShootValuesSO& distance = *Thrower().shootDistanceList;
    for (int tier = 0; tier < std::ssize(rate.shootValues); ++tier) {
        const float capacity = Resolve<IGateDataProvider>()->GetGateData(tier).maxGateValue;
        EXPECT_EQ(rate.GetTargetValueByIndex(tier), capacity);
        EXPECT_EQ(distance.GetTargetValueByIndex(tier), capacity);
    }

    GameManager& game = *driver->Manager();
    game.HandleUpdateShootRate(-10);
    // If the loss were owed, the total would be 10 and not 20, short of the first tier's maximum.
    game.HandleUpdateShootRate(20);
    EXPECT_EQ(Shooter().ShootSpeed, rate.shootValues[0].MaxValue) << "a loss below zero is not owed";
    game.HandleUpdateShootDistance(500);
    EXPECT_EQ(Thrower().shootDistance, distance.shootValues[1].MaxValue);
    // Extreme multipliers show that upgrades, too, are held within the limits of the whole table.
    Thrower().SetUpgradeData({.speedMultiplier = 100, .distanceMultiplier = 0});
    EXPECT_EQ(Shooter().ShootSpeed, rate.MaxValue());
    EXPECT_EQ(Thrower().shootDistance, distance.MinimumValue());
}

TEST_F(ThrowingTest, TheAnimationThrowsAtItsRateFromAboveTheHeadAtAnyFrameRate) {
    for (const int framesPerSecond : {60, 10}) {
        // Set before StartLevel, so that the level starts with this frame rate.
        options.framesPerSecond = framesPerSecond;
        StartLevel("", {{"gateIndex", 5}});
        SetLuck(false);
        driver->Manager()->HandleUpdateShootRate(120);
        Target& target = AddTarget(BallHitType::Hoop, 12, 3);
        // Moves along with the running squad, which would otherwise pass the target long before
        // the count is done.
        target.Object().SetParent(Squad().PlayerTransform());
        Tap("Start");
        WaitUntil([] { return !ThrownBalls().empty(); }, 1);
        EXPECT_GT(ThrownBalls()[0]->Object().Position().y, 3);

        Wait(1);
        // The first second is dropped so that the count covers steady throwing only. ShootSpeed is
        // in throws per second, and one throw either way allows for where the four seconds begin.
        target.hits.clear();
        Wait(4);
        EXPECT_NEAR(static_cast<float>(target.hits.size()), 4 * Shooter().ShootSpeed, 1) << framesPerSecond;
    }
}

TEST_F(ThrowingTest, ABallLeftInTheHandGoesBackEvenWhilePaused) {
    StartLevel("");
    Tap("Start");
    const SceneObject& hand = *Thrower().handTransform;
    WaitUntil([&] { return !hand.Children().empty(); }, 1);
    // Shooting stops while the ball is still held, so no throw will empty the hand.
    Squad().StopShooting();
    driver->Manager()->PauseGame();
    const float pausedAt = SquadZ();
    // The ball is still held after 0.3 seconds and gone after 0.5, so its return runs on a clock
    // that the pause does not stop. The unchanged SquadZ proves that the pause held.
    Wait(0.3);
    EXPECT_EQ(hand.Children().size(), 1);
    Wait(0.2);
    EXPECT_THAT(hand.Children(), testing::IsEmpty());
    EXPECT_EQ(SquadZ(), pausedAt);
}

}  // namespace
