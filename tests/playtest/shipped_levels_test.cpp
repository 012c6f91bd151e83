/*
 * Plays the shipped levels from start to finish with a bot, split into stretches that start from a
 * made-up record of a player at that point. Before each level is played, the gates and the finish
 * in the scene are compared with the plan read from the level's own file. Within a stretch the
 * game carries its progress on from level to level.
 */
#include "content/levels/level_catalog.h"
#include "content/levels/level_plan.h"
#include "engine/core/data_node.h"
#include "gameplay/finish/level_end_entity.h"
#include "gameplay/track/gates/gate_base.h"
#include "playtest/bot.h"
#include "support/game_test.h"

namespace {

/// The levels are shared out, so that the stretches can run side by side.
constexpr int Stretches = 6;

class ShippedLevelsTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    ShippedLevelsTest() {
        UseShippedAssets();
        options.framesPerSecond = 30;
    }

    /// About what a player has bought by that level, and a team from the third on.
    static Json PlayerAt(int level) {
        // Whole-number division gives one upgrade for every two levels. At level 5 that is 2
        // upgrades, a power of 0.5 * 3 = 1.5 and a difficulty of 1.5; at level 1 the power is 0.5
        // and the difficulty is held at 1.
        const int ballUpgrades = level / 2;
        const double power = 0.5 * (ballUpgrades + 1);
        Json record = {{"level_index", level},
                       {"level_calculated_index", level},
                       {"ballUpgradeButtonCount", ballUpgrades},
                       {"characterUpgradeButtonCount", level / 2},
                       {"lastMinimumBallPowerOnCar", power},
                       {"difficulty", std::max(power, 1.0)}};
        if (level > 3) {
            record.update({{"isCareerTrainingCompleted", true},
                           {"playerTeamId", 29},
                           {"playerTeamStanding", 10},
                           {"currentTransferOfferId", 1}});
        }
        return record;
    }
};

TEST_P(ShippedLevelsTest, EachIsPlayedToItsEndAndPaysAndTheLastLeadsToTheSecond) {
    // The catalogue is read in a first launch, because the record to start from depends on how
    // many levels there are.
    Launch();
    const int count = static_cast<int>(LevelPaths().size());
    // A stretch ends with the same division from which the next one begins, so no level is left
    // out or played twice. With 20 levels the first stretch is 1 to 3 and the second 4 to 6. The
    // last one goes a level beyond the count.
    const int first = 1 + count * GetParam() / Stretches;
    const int last = GetParam() == Stretches - 1 ? count + 1 : count * (GetParam() + 1) / Stretches;
    Quit();
    Start(PlayerAt(first));

    Bot bot(*driver, BotStyle::Plain);
    for (int level = first; level <= last; ++level) {
        SCOPED_TRACE(level);
        WaitUntil([this] { return driver->State() == GameStates::Idle; });
        // Levels count from 1 and paths from 0. Past the end the game goes on with the second
        // level, which is index 1.
        const LevelPlan plan = ReadLevelPlan(DataNode::Load(LevelPaths().at(level > count ? 1 : level - 1)));
        const auto isGate = [](const PiecePlan& piece) { return std::holds_alternative<GatePlan>(piece); };
        EXPECT_EQ(std::ssize(FindAll<GateBase>()), std::ranges::count_if(plan.pieces, isGate));
        EXPECT_EQ(FindAll<LevelEndEntity>().at(0)->Object().Position().z, plan.finish);

        const Json row = bot.PlayLevel();
        EXPECT_EQ(row["record"]["level_index"], level + 1);
        EXPECT_GT(row["earned"], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Stretch, ShippedLevelsTest, testing::Range(0, Stretches));

}  // namespace
