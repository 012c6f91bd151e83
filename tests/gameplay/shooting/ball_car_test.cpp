/*
 * Checks the order in which balls come up on the car by reading the numbers of the waiting balls,
 * front first. Take sends front balls back to the pool, and the car refills from its cycle of
 * values, so each later reading shows the next part of that cycle.
 */
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/world_text.h"
#include "support/squad_test.h"

namespace {

using testing::ElementsAre;

class BallCarTest : public SquadTest {
protected:
    /// The numbers on the car, front first.
    [[nodiscard]] std::vector<std::string> Column() const {
        std::vector<std::string> labels;
        for (const auto& ball : Car().ballEntities) labels.push_back(ball->valueText->text);
        return labels;
    }

    void Take(int count) {
        for (int i = 0; i < count; ++i) Car().GetBall().ReturnToPool();
    }
};

TEST_F(BallCarTest, WonBallsShowAtOnceAndThenComeUpOnceACycle) {
    StartLevel("", {{"ballUpgradeButtonCount", 3}});
    Car().AddNewBallFromMiniGame(5, BallType::NormalBall, 0);
    Car().AddNewBallFromMiniGame(7.25f, BallType::GoldenBall, 0);
    EXPECT_THAT(Column(), ElementsAre("5", "7.3", "2", "2"));
    // The golden ball's value shows at once, but its type and its gold only when the cycle brings
    // it round again.
    EXPECT_EQ(Car().ballEntities[1]->GetBallType(), BallType::NormalBall);

    Take(4);
    EXPECT_THAT(Column(), ElementsAre("2", "5", "7.3", "2"));
    EXPECT_TRUE(Car().ballEntities[2]->goldBallParticle->Object().IsActive());
    // From the fifth ball on the values repeat as 2, 5, 7.3, so eight balls in, the front is a 5.
    Take(4);
    EXPECT_THAT(Column(), ElementsAre("5", "7.3", "2", "5"));
    for (const auto& ball : Car().ballEntities) {
        EXPECT_EQ(ball->goldBallParticle->Object().IsActive(), ball->valueText->text == "7.3");
    }
}

TEST_F(BallCarTest, ARewardAddsTwoBallsAndAnUpgradeRaisesEveryValue) {
    Start({{"level_index", 2}, {"coins", 1e5}, {"ballUpgradeButtonCount", 3}});
    Fire(BallRewardedAdSignal(3));
    EXPECT_THAT(Column(), ElementsAre("2", "5", "5", "2"));

    Tap("BallUpgrade");
    EXPECT_THAT(Column(), ElementsAre("2.5", "5.5", "5.5", "2.5"));
    // A reward of 1 lies below the first ball's 2.5, and no 1 turns up in the column.
    Car().CreateRewardedBall(1, false);
    Take(5);
    EXPECT_THAT(Column(), ElementsAre("5.5", "5.5", "2.5", "2.5")) << "no ball is weaker than the first";
}

}  // namespace
