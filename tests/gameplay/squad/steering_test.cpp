/*
 * Steers the squad with simulated presses and drags, given as fractions of the screen. What counts
 * is how far the finger moves and not where it lands, and the squad keeps drifting towards its
 * goal until it arrives or the finger lifts.
 */
#include "engine/graphics/camera.h"
#include "gameplay/squad/player_movement.h"
#include "support/squad_test.h"

namespace {

using SteeringTest = SquadTest;

TEST_F(SteeringTest, TheSquadFollowsTheFingerAtOnceWithinItsLimits) {
    StartLevel("");
    const Vec2 limits = Squad().playerMovement->swerveLimitsList[0];
    driver->Press({0.1f, 0.6f});
    Wait(0.3);
    EXPECT_NEAR(SquadX(), 0, 1e-4f) << "where the finger lands does not matter";
    EXPECT_GT(SquadZ(), 1);

    driver->Move({0.95f, 0.6f});
    EXPECT_GT(SquadX(), 0.1f) << "in the frame of the drag";
    Wait(1.5);
    EXPECT_NEAR(SquadX(), limits.y, 0.01f);
    EXPECT_GT(Camera::Main()->Object().Position().x, 1) << "the camera leaves its dead zone";

    // A small move back is enough to leave the limit; if the excess were stored, it would have to
    // be undone first.
    driver->Move({0.85f, 0.6f});
    Wait(0.5);
    EXPECT_LT(SquadX(), limits.y - 0.5f) << "the drag past the limit is not remembered";

    driver->Move({0.3f, 0.6f});
    // Read while the squad is still on its way left, so that any drift after the release would
    // show.
    const float lifted = SquadX();
    driver->Release();
    driver->Press({0.9f, 0.6f});
    Wait(0.5);
    EXPECT_NEAR(SquadX(), lifted, 1e-4f) << "lifting the finger ends the drift";
}

TEST_F(SteeringTest, ThreeShootersStayOnTheTrackAndOnTheScreen) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(540, 1260)}) {
        options.size = size;
        StartLevel("");
        Fire(CharacterCountRewardClaimedSignal(3));
        driver->Press({0.5f, 0.6f});
        for (const float finger : {0.f, 0.99f}) {
            driver->Move({finger, 0.6f});
            Wait(1.5);
            for (const auto& shooter : Squad().characterCreator->Characters) {
                const Vec3 chest = shooter->Object().Position() + Vec3(0, 1.6f, 0);
                EXPECT_LT(std::abs(chest.x), 3.6f);
                // The screen is 540 wide, so the chest has to lie between 30 and 510, at either
                // height.
                EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(chest).x, 270, 240) << size.y << " " << finger;
            }
        }
    }
}

}  // namespace
