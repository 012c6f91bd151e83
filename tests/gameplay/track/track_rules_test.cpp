/*
 * Checks the arithmetic of the track without starting a game: rounding under difficulty, and the
 * tier data that the gate, hoop and ball controllers give for an index. The controllers are plain
 * objects here, with small tables set by hand.
 */
#include <gmock/gmock.h>

#include "gameplay/track/collectables/collectable_controller.h"
#include "gameplay/track/difficulty_scaling.h"
#include "gameplay/track/gates/gate_controller.h"
#include "gameplay/track/hoops/hoop_controller.h"

namespace {

TEST(TrackRulesTest, DifficultyScalesCountdownsAlwaysAndGatesAndBallsOnlyBelowZero) {
    // Countdowns are multiplied and rounded up: 10 at 1.23 is 12.3 and gives 13, and -3 at 1.5 is
    // -4.5 and gives -4. A difficulty of 0.5 leaves the value as it is. Gates and balls follow the
    // same rule below zero, but a positive value passes through without even being rounded, as 2.5
    // shows.
    const struct {
        float value, difficulty, countdown, gateOrBall;
    } cases[] = {
        {10, 0.5f, 10, 10}, {-3, 0.5f, -3, -3}, {10, 1.23f, 13, 10}, {10, 0.3f, 3, 10},
        {-3, 1.5f, -4, -4}, {-3, 0.7f, -2, -2}, {2.5f, 1, 3, 2.5f},
    };
    for (const auto& [value, difficulty, countdown, gateOrBall] : cases) {
        EXPECT_EQ(ScaleByDifficulty(value, difficulty), countdown) << value << " at " << difficulty;
        EXPECT_EQ(ScaleDebtByDifficulty(value, difficulty), gateOrBall) << value << " at " << difficulty;
    }
}

TEST(TrackRulesTest, TiersGoOnRisingPastTheirTableWhileThePicturesComeRound) {
    // Sprites are compared by pointer, so two separate ones are enough to tell which row a picture
    // came from.
    const SpritePtr pictures[] = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
    GateController gates;
    gates.gateData = {{1, 10, pictures[0]}, {2, 15, pictures[1]}};
    gates.gateMaxValueIncrement = 5;
    HoopController hoops;
    hoops.hoopData = {{1, 10, pictures[0], {}}, {2, 15, pictures[1], {}}};
    hoops.hoopLabelValueIncrement = 5;
    CollectableController balls;
    balls.collectableBallData = {{1, 10, pictures[0]}, {2, 15, pictures[1]}};
    balls.ballMaxValueIncrement = 5;

    // The first two rows come straight from the tables. Index 2 lies one past the end, so its
    // value is 15 plus one increment of 5, its level goes on to 3 and its picture starts over at
    // 0; index 3 adds another 5 and takes picture 1.
    const struct {
        int index, level;
        float value;
        int picture;
    } cases[] = {{0, 1, 10, 0}, {1, 2, 15, 1}, {2, 3, 20, 0}, {3, 4, 25, 1}};
    for (const auto& [index, level, value, picture] : cases) {
        using testing::FieldsAre;
        EXPECT_THAT(gates.GetGateData(index), FieldsAre(level, value, pictures[picture]));
        EXPECT_THAT(hoops.GetHoopData(index), FieldsAre(level, value, pictures[picture], testing::_));
        EXPECT_THAT(balls.GetCollectableBallData(index), FieldsAre(level, value, pictures[picture]));
    }
}

}  // namespace
