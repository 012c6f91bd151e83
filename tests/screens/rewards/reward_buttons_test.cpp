/*
 * Follows the rewarded buttons of the start screen, from the label that promises a reward to the
 * shooters or balls that it gives. Remote values decide which buttons appear, so they are set
 * before the game starts.
 */
#include "gameplay/shooting/ball_car_entity.h"
#include "gameplay/shooting/ball_entity.h"
#include "gameplay/squad/i_player_data_provider.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class RewardButtons : public GameTest {
protected:
    // The tests play level 2. A list that names it puts the ball button at the car; otherwise the
    // side button shows, being active from level 2.
    static Json Offered(const std::string& ballCarLevels) {
        return {{"leftBallUpgradeLevelList", ballCarLevels},
                {"rightBallUpgradeActiveFromLevel", "2"},
                {"firstLevelToShowCharacterCountRewardButton", "2"}};
    }

    std::string Label(std::string_view name) const { return driver->FindButton(name).value().label; }
    static int Shooters() { return Resolve<IPlayerDataProvider>()->CurrentCharacterCount(); }
};

TEST_F(RewardButtons, TheShooterButtonOffersDoubleThenTripleThenLeaves) {
    SetRemoteValues(Offered(""));
    Start({{"level_index", 2}, {"skipItCount", 1}});
    EXPECT_THAT(Label("ShooterReward"), HasSubstr("Double"));
    Tap("ShooterReward");
    EXPECT_EQ(Shooters(), 2);
    EXPECT_EQ(Record()["skipItCount"], 0);

    // The only skip-it went on the first offer, so this one opens a video: skipping it leaves 2
    // shooters, watching it gives 3.
    EXPECT_THAT(Label("ShooterReward"), HasSubstr("Triple"));
    Tap("ShooterReward");
    Tap("AdSkip");
    EXPECT_EQ(Shooters(), 2);
    Tap("ShooterReward");
    WatchVideo();
    EXPECT_EQ(Shooters(), 3);
    EXPECT_FALSE(CanTap("ShooterReward"));
}

TEST_F(RewardButtons, OneBallButtonShowsAndPutsTheBallsThatItPromisesOnTheCar) {
    SetRemoteValues(Offered("2"));
    Start({{"level_index", 2}, {"ballUpgradeButtonCount", 7}});
    EXPECT_FALSE(CanTap("SideBallReward"));
    EXPECT_THAT(Label("BallCarReward"), HasSubstr("14"));
    Tap("BallCarReward");
    WatchVideo();
    EXPECT_FALSE(CanTap("BallCarReward"));

    std::vector<float> powers;
    for (const auto& ball : FindFirst<BallCarEntity>()->ballEntities) powers.push_back(ball->Power());
    // The label promised 14 for an upgrade count of 7, and exactly two balls on the car must have
    // that power.
    EXPECT_THAT(powers, Contains(14.f).Times(2));
}

TEST_F(RewardButtons, AreGoneOnceTheRunStartsAndAbsentWithoutVideos) {
    SetRemoteValues(Offered(""));
    Start({{"level_index", 2}});
    EXPECT_TRUE(CanTap("SideBallReward"));
    EXPECT_FALSE(CanTap("BallCarReward"));
    Tap("Start");
    EXPECT_FALSE(CanTap("SideBallReward") || CanTap("ShooterReward"));
    Quit();

    SetServices({{"adsAvailable", false}, {"remoteValues", Offered("")}});
    // The skip-it balance of 4 does not bring the buttons back when there are no adverts.
    Start({{"level_index", 2}, {"skipItCount", 4}});
    EXPECT_FALSE(CanTap("SideBallReward") || CanTap("ShooterReward"));
}

}  // namespace
