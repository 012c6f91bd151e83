/*
 * Follows a shooter's level through its sources: bought upgrades, rewards and baskets scored
 * during a run. Upgrades and rewards are saved and set CurrentPlayerLevel, while levels won in a
 * run are counted apart and improve the team's standing. Score feeds baskets in directly and waits
 * for their pieces, so that the bar is settled when a test reads it.
 */
#include "engine/graphics/world_text.h"
#include "engine/ui/graphic.h"
#include "gameplay/squad/character_progress_executive.h"
#include "gameplay/squad/character_stats_panel.h"
#include "gameplay/squad/hoop_particle_piece_entity.h"
#include "gameplay/squad/progress_filler.h"
#include "progression/career/i_player_career.h"
#include "progression/career/team.h"
#include "support/squad_test.h"

namespace {

class CharacterProgressTest : public SquadTest {
protected:
    [[nodiscard]] CharacterProgressExecutive& Progress() const { return *Squad().characterProgressExecutive; }
    [[nodiscard]] float Bar() const { return Progress().progressFiller->fillImage->fillAmount; }

    /// Waits until their pieces have reached the bar.
    void Score(int baskets) {
        // The 99 is deliberately large: each call still counts as one basket.
        for (int i = 0; i < baskets; ++i) driver->Manager()->HandleCharacterProgress(99, {0, 3, SquadZ() + 12});
        Wait(1.6);
    }
};

TEST_F(CharacterProgressTest, TheSaveGivesTheLevelAndTheBar) {
    // Five upgrades make a level and the rest fill the bar: 9 give level 1 and 4/5, and two
    // rewards lift that to level 3 without touching the 0.8.
    const struct {
        int upgrades, rewards, level;
        float bar;
    } cases[] = {{0, 0, 0, 0}, {5, 0, 1, 0}, {7, 0, 1, 0.4f}, {9, 2, 3, 0.8f}};
    for (const auto& [upgrades, rewards, level, bar] : cases) {
        StartLevel("", {{"characterUpgradeButtonCount", upgrades}, {"playerLevel", rewards}});
        EXPECT_EQ(Squad().CurrentPlayerLevel(), level) << upgrades;
        EXPECT_FLOAT_EQ(Bar(), bar) << upgrades;
    }
}

TEST_F(CharacterProgressTest, TheUpgradeThatFillsTheBarRaisesTheLevelAndTheRewardLeavesTheBar) {
    // With four upgrades saved, the next one is the fifth and completes the level.
    Start(InATeam({{"level_index", 2}, {"coins", 1e5}, {"characterUpgradeButtonCount", 4}}));
    const float slowSpeed = Shooter().ShootSpeed;
    Tap("CharacterUpgrade");
    Wait(1);
    EXPECT_EQ(Squad().CurrentPlayerLevel(), 1);
    // The jersey shows the level plus one.
    EXPECT_EQ(Shooter().jerseyNumberText->text, "2");
    EXPECT_GT(Shooter().ShootSpeed, slowSpeed);
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(Resolve<IPlayerCareer>()->PlayerTeam()->Standing, 10);

    Tap("CharacterUpgrade");
    Wait(1);
    // The second purchase has put the bar at 1/5. The signal names the level to reach, so 2 means
    // one level up from here.
    Fire(EvolveRewardedAdSignal(2));
    Wait(1);
    EXPECT_FLOAT_EQ(Bar(), 0.2f);
    EXPECT_EQ(Progress().characterStatsPanel->tripleValueText->text, "5 > <color=green>6</color>");
    Restart();
    EXPECT_EQ(Squad().CurrentPlayerLevel(), 2);
}

TEST_F(CharacterProgressTest, LevelsGainedInARunRaiseTheStandingAndDoubleTheBarOnce) {
    StartLevel("", InATeam());
    const Team& team = *Resolve<IPlayerCareer>()->PlayerTeam();
    Tap("Start");
    Score(6);
    EXPECT_NEAR(Bar(), 6 / 7.f, 0.001f) << "seven baskets for the level's one hoop, whatever their power";
    Score(1);
    EXPECT_EQ(Progress().CharacterLevelInRunner(), 1);
    EXPECT_EQ(team.Standing, 9);
    // The next level takes 14 baskets, so seven more fill half the bar and the seven after them
    // complete it.
    Score(7);
    EXPECT_NEAR(Bar(), 0.5f, 0.001f);
    Score(7);
    EXPECT_EQ(team.Standing, 8);
    EXPECT_EQ(Squad().CurrentPlayerLevel(), 0) << "they are not saved";

    Squad().OnLevelComplete();
    // Another 14 are enough for the third level; had the need doubled again, it would have taken
    // 28. The level still counts after the run, but the standing stays at 8.
    Score(14);
    EXPECT_EQ(Progress().ReachedLevelWithIncremental(), 3);
    EXPECT_EQ(team.Standing, 8) << "not after the run";
    EXPECT_THAT(FindAll<HoopParticlePieceEntity>(), testing::IsEmpty());
}

TEST_F(CharacterProgressTest, ShownStatsCountTheBonusesAndGoOnPastTheTable) {
    StartLevel("", {{"floorLevel", 3}, {"sneakerIndex", 2}, {"teamThreePoints", 5}});
    const CharacterUpgradeDataSo& table = *Squad().characterUpgradeDataSo;
    // An index past the last entry. The name stays that of the last entry, while the sprite comes
    // from the second.
    const CharacterLabelStatsData stats = Squad().GetCharacterStatsData(table.LabelDataCount() + 2);
    EXPECT_EQ(stats.name, table.characterStatsLabelData.back().name);
    EXPECT_EQ(stats.characterSprite, table.characterStatsLabelData[1].characterSprite);
    // The first 2 is the growth past the table, as in the distance, which has no bonus here. What
    // follows comes from the saved bonuses.
    EXPECT_EQ(stats.speed, table.LasLabelSpeed() + 2 + 3);
    EXPECT_EQ(stats.distance, table.LasLabelDistance() + 2);
    EXPECT_EQ(stats.triplePercentage, table.LasLabelTriple() + 2 + 2 + 5);
}

}  // namespace
