/*
 * Drives the difficulty rules through a running game: each row starts from its own saved values,
 * fires the end of a level and reads the new difficulty, vault and last power back from the saved
 * record.
 */
#include "engine/injection/signal_bus.h"
#include "foundation/events/level_signals.h"
#include "gameplay/difficulty_manager.h"
#include "support/game_test.h"

namespace {

using DifficultyTest = GameTest;

TEST_F(DifficultyTest, GainedPowerPassesThroughTheVaultAtEachLevelsEnd) {
    const struct {
        const char* what;
        int level;
        float difficulty, vault, lastPower, power;
        float newDifficulty, newVault;
    } cases[] = {
        {"nothing gained", 1, 1, 0, 0.5f, 0.5f, 1, 0},
        {"an empty vault is topped up", 2, 1, 0, 0.5f, 0.5f, 1, 0.5f},
        {"one that is not empty is left", 2, 1, 0.25f, 0.5f, 0.5f, 1, 0.25f},
        {"unless the player is farther ahead than it", 2, 1, 0.25f, 2, 2, 1, 0.75f},
        {"only the gain beyond the difficulty counts", 1, 1, 0, 0.5f, 2, 1, 1},
        {"the highest step reached is taken", 1, 1, 3, 2, 2, 1.4f, 2.6f},
        {"all of a gain while ahead", 1, 1, 0.25f, 1.5f, 2, 1, 0.75f},
        {"less what the vault already covers", 1, 1, 0.8f, 1.5f, 2, 1, 1},
        {"a negative last power", 1, 1, 0, -1, 2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Quit();
        Start({{"level_index", c.level},
               {"difficulty", c.difficulty},
               {"difficultyVault", c.vault},
               {"lastMinimumBallPowerOnCar", c.lastPower},
               {"ballUpgradeButtonCount", RoundToInt(2 * c.power) - 1}});
        DifficultyManager& manager = *FindFirst<DifficultyManager>();
        // The manager's own settings are replaced after the start and before the signal, so the
        // rows do not depend on the game's tuning.
        manager.difficultyVaultData = {{1, 0.1f}, {2, 0.4f}};
        manager.difficultyFrequency = 2;
        manager.addedDifficulty = 0.5f;

        Resolve<SignalBus>()->Fire(EndLevelSignal{0});
        EXPECT_FLOAT_EQ(Record()["difficulty"], c.newDifficulty);
        EXPECT_FLOAT_EQ(Record()["difficultyVault"], c.newVault);
        EXPECT_FLOAT_EQ(Record()["lastMinimumBallPowerOnCar"], c.power);
    }
    EXPECT_THAT(log.infos, testing::Contains("Level 1 Player Power 2 Difficulty 1.4 Difficulty Vault 2.6"));
}

}  // namespace
