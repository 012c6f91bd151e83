/*
 * Builds short levels from JSON and checks how numbered balls take hits, get picked up, and travel
 * from the mini game zone to the squad's ball car. Hit acts on one ball directly, while RunTo
 * plays the level until the squad reaches a given z, so the tests read ball, zone and car state at
 * chosen moments. Indexes into FindAll's result follow the order of the JSON, with a group taking
 * as many places as its count.
 */
#include <set>

#include "engine/graphics/world_text.h"
#include "gameplay/shooting/ball_car_entity.h"
#include "gameplay/shooting/ball_entity.h"
#include "gameplay/track/collectables/collectable_ball_entity.h"
#include "gameplay/track/mini_game/mini_game_controller.h"
#include "gameplay/track/mini_game/mini_game_entity.h"
#include "support/track_test.h"

namespace {

using testing::Contains;

class CollectableTest : public TrackTest {
protected:
    /// What passes over the ball car during the next seconds of shooting.
    std::set<std::pair<float, BallType>> BallsOnTheCar() {
        // The balls on the car keep changing, so a single look could miss the one wanted. Forty
        // looks 0.1 seconds apart cover four seconds, and the set folds repeated sightings of one
        // power and type together.
        std::set<std::pair<float, BallType>> seen;
        for (int i = 0; i < 40; ++i) {
            for (const auto& ball : driver->Squad()->ballCarEntity->ballEntities)
                seen.emplace(ball->Power(), ball->GetBallType());
            Wait(0.1);
        }
        return seen;
    }
};

TEST_F(CollectableTest, AGroupSharesItsBarrierItsHitsAndItsMaximum) {
    StartLevel(R"({"kind": "ball", "z": 30, "x": 0, "value": -3, "count": 2, "barrier": 2})", {{"difficulty", 1.5}});
    const auto balls = FindAll<CollectableBallEntity>();
    // One hit on each ball is enough for a barrier of 2, because the group shares it. Their power
    // of 9 goes to the barrier and leaves the number alone.
    Hit(*balls[0], 9);
    Hit(*balls[1], 9);

    // The value -3 at difficulty 1.5 is -4.5, rounded up to -4. Hits of 3 and 2.5 bring it to -1
    // and 1.5, and 50 more stops at the maximum of 10. The stand goes once the number is above
    // zero.
    const struct {
        float power;
        const char* shown;
        bool onStand;
    } hits[] = {{3, "-1", true}, {2.5f, "1.5", false}, {50, "10", false}, {1, "10", false}};
    for (const auto& [power, shown, onStand] : hits) {
        Hit(*balls[0], power);
        for (const auto& ball : balls) {
            EXPECT_EQ(ball->healthText->text, shown);
            EXPECT_EQ(ball->ballStandTransform->IsActive(), onStand) << shown;
        }
    }
}

TEST_F(CollectableTest, OnlyAFreeBallAboveZeroIsPickedUpAndReachesTheCar) {
    StartLevel(R"({"kind": "ball", "z": 20, "x": 0, "value": -50},
                  {"kind": "ball", "z": 30, "x": 0, "value": 7, "barrier": 50},
                  {"kind": "ball", "z": 45, "x": 1.4, "value": 10, "count": 3},
                  {"kind": "ball", "z": 60, "x": 0, "golden": true})");
    const auto balls = FindAll<CollectableBallEntity>();
    const auto zone = FindFirst<MiniGameEntity>();
    RunTo(77);
    // Index 0 is still below zero and index 1 still has its barrier, so both are left behind.
    // Indexes 2 to 4 are the group of three and index 5 is the golden ball.
    EXPECT_THAT(zone->collectedBalls, testing::UnorderedElementsAre(balls[2], balls[3], balls[4], balls[5]));
    EXPECT_FALSE(driver->Squad()->IsCharactersShooting());

    RunTo(92);
    EXPECT_EQ(driver->State(), GameStates::BallThrow);
    EXPECT_TRUE(driver->Squad()->IsCharactersShooting());
    EXPECT_THAT(BallsOnTheCar(), Contains(std::pair(10.f, BallType::NormalBall)));
}

TEST_F(CollectableTest, AFullZoneLosesTheSurplusAndEmptiesInTimeAtTenFramesASecond) {
    options.framesPerSecond = 10;
    StartLevel(R"({"kind": "ball", "z": 20, "x": 0, "value": 1, "count": 4},
                  {"kind": "ball", "z": 30, "x": 0, "value": 1, "count": 4},
                  {"kind": "ball", "z": 72, "x": 0, "value": 1, "count": 4})");
    RunTo(81);
    EXPECT_EQ(driver->State(), GameStates::MiniGame);
    RunTo(95);
    EXPECT_EQ(driver->State(), GameStates::BallThrow);
    // Twelve balls lie on the way and the zone keeps ten. No ball entity may remain afterwards,
    // which covers the two surplus ones as well as those sent to the car.
    EXPECT_EQ(FindFirst<MiniGameEntity>()->collectedBalls.size(), 10u);
    EXPECT_THAT(FindAll<CollectableBallEntity>(), testing::IsEmpty());
}

TEST_F(CollectableTest, ABallParkedAfterTheLastWasSentIsSentTooAndTheZoneEndsOnce) {
    StartLevel(R"({"kind": "ball", "z": 15, "x": 0, "value": 1}, {"kind": "ball", "z": 20, "x": 3, "value": 1},
                  {"kind": "zone", "z": 35}, {"kind": "zone", "z": 60})");
    const auto balls = FindAll<CollectableBallEntity>();
    const auto zones = FindFirst<MiniGameController>();
    Tap("Start");
    WaitUntil([&] { return balls[0]->Object().Parent() == driver->Squad()->ballCarEntity->ballJumpTransform; }, 10);
    Wait(0.2);
    // The first ball is already on its way to the car, so the zone has nothing left to send when
    // the second is handed over directly.
    zones->OnBallHitMiniGame(*balls[1]);

    WaitUntil([&] { return driver->State() == GameStates::BallThrow; }, 2);
    EXPECT_FALSE(balls[1]->IsLive());
    Wait(1);
    // Ending the zone moves the controller on to the next one. A second ending would move it past
    // the zone at 60.
    EXPECT_EQ(zones->GetCurrentMiniGameZPosition(), 60);
}

}  // namespace
