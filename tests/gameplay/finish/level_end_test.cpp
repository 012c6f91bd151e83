/*
 * Plays levels to their finish and checks what the rows of hoops there lead to: bonus plates,
 * coins, the high score marker, a special player and the end of the run. Most tests settle the
 * outcome beforehand through hit points: rows to be passed are broken by hand, and the row that
 * should stop the squad gets too many to be shot away. The saved record, or the next start, then
 * shows what was kept.
 */
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "gameplay/finish/finish_controller.h"
#include "gameplay/finish/high_score.h"
#include "gameplay/finish/level_end_entity.h"
#include "gameplay/finish/level_end_point_entity.h"
#include "gameplay/track/collectables/collectable_money_stack.h"
#include "gameplay/track/hoops/hoop_level_end.h"
#include "progression/career/i_player_career.h"
#include "progression/career/team.h"
#include "progression/economy/i_transaction_controller.h"
#include "support/track_test.h"

namespace {

TEST(PlateTest, OnlyTheThresholdsAndAFirstPlatePastOneCarryABonus) {
    // A bonus sits on single plates: from a start of 1, row 5 pays 1 while rows 4 and 6 pay
    // nothing. The cases agree with a rise of a tenth per row, so 5 at row 40 and 6.3 at row 27
    // both come to 9 and pay 3.
    const struct {
        float start;
        int row;
        std::optional<int> bonus;
    } cases[] = {{1, 0, {}},   {1, 4, {}},    {1, 5, 1},     {1, 6, {}},    {5, 0, 2},     {5, 40, 3},
                 {6.3f, 0, 1}, {6.3f, 1, {}}, {6.3f, 27, 3}, {13.3f, 7, 4}, {19.9f, 1, 5}, {25, 0, 1}};
    for (const auto& [start, row, bonus] : cases) {
        EXPECT_EQ(LevelEndPointEntity::BonusOf(LevelEndPointEntity::PointValueOf(start, row), row), bonus)
            << start << ", row " << row;
    }
}

class LevelEndTest : public TrackTest {
protected:
    // Looked up again on every call, so that a call after Restart does not return rows gathered
    // before it.
    static std::vector<Ref<LevelEndBoxHitPointSetter>> Rows() { return FindFirst<LevelEndEntity>()->levelEndPlatforms; }

    /// Starts the run with the first `count` rows down, and the next too tough to break.
    void RunThroughRows(std::size_t count) {
        Tap("Start");
        const auto rows = Rows();
        for (std::size_t i = 0; i < count; ++i) rows[i]->BreakAllHope();
        // With every row down there is no next one, and rows[count] would lie past the end.
        if (count == rows.size()) return;
        for (const auto& hoop : rows[count]->levelEndBoxes) hoop->SetHp(9999);
    }

    void WaitForTheEnd() {
        WaitUntil([this] { return driver->State() == GameStates::Complete; });
    }
};

TEST_F(LevelEndTest, ANewPlayerBreaksHoopsAndEarnsMoneyInTheFirstLevel) {
    Start();
    RunToTheEnd();
    EXPECT_GE(Record()["highScoreTable"], Rows()[1]->Object().LocalPosition().z);
    // The coins are read only after the level has advanced in the record.
    WaitUntil([this] { return Record()["level_index"] == 2; }, 10);
    EXPECT_GT(Record()["coins"], 0);
}

TEST_F(LevelEndTest, FromTheFinishLineOnlyTheNextFewRowsAreDrawn) {
    StartLevel("");
    for (const auto& row : Rows()) {
        for (const auto& hoop : row->levelEndBoxes) hoop->SetHp(9999);
    }
    RunTo(110);
    DrawList list;
    driver->GetApplication().Collect(list);
    std::vector<int> drawn;
    for (int row = 0; row < std::ssize(Rows()); ++row) {
        const MeshRenderer& pad = *Rows()[row]->levelEndBoxes.front()->hoopMeshRenderers.front();
        // A draw item is matched to its hoop by world matrix alone. The hit points above keep
        // every row whole, so a missing match means not drawn rather than broken.
        if (std::ranges::any_of(list.meshes,
                                [&pad](const MeshItem& item) { return item.toWorld == pad.Object().WorldMatrix(); })) {
            drawn.push_back(row);
        }
    }
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2, 3)) << "farther rows would crowd into a lattice of boards";
}

TEST_F(LevelEndTest, BrokenRowsPayAndMoveTheMarkerAndAWholeOneEndsTheRun) {
    StartLevel("");
    EXPECT_FALSE(FindFirst<HighScore>());
    const auto rows = Rows();
    const float income = Resolve<ITransactionController>()->CurrentIncome();
    // Rows 0 to 2 fall, so the record belongs to row 2, although the squad runs on to row 3.
    const float best = rows[2]->Object().LocalPosition().z;
    RunThroughRows(3);
    WaitForTheEnd();
    EXPECT_NEAR(SquadZ(), rows[3]->Object().Position().z, 3);

    HoopLevelEnd& wall = *rows[3]->levelEndBoxes[1];
    // Far more than the 9999 hit points set, so only the ended run can keep the hoop whole.
    Hit(wall, 1e6f);
    EXPECT_TRUE(wall.IsHoopActive) << "balls that arrive after the end do nothing";
    WaitUntil([this] { return Record()["level_index"] == 2; }, 10);
    EXPECT_FLOAT_EQ(Record()["coins"], 3 * income);

    Restart();
    Wait(0.5);
    EXPECT_EQ(FindFirst<HighScore>()->Object().LocalPosition().z, best);
}

TEST_F(LevelEndTest, ThreeShootersPassWhereOneHoopHasBroken) {
    StartLevel(R"({"kind": "gate", "z": 20, "side": "middle", "type": "shooters", "value": 3})");
    const auto rows = Rows();
    for (const auto& row : rows) {
        for (const auto& hoop : row->levelEndBoxes) hoop->SetHp(9999);
    }
    Tap("Start");
    Hit(*rows[0]->levelEndBoxes[1], 9999);
    WaitForTheEnd();
    EXPECT_NEAR(SquadZ(), rows[1]->Object().Position().z, 3);
}

TEST_F(LevelEndTest, TheLastBonusPlateCrossedRaisesTheStanding) {
    StartLevel("", {{"isCareerTrainingCompleted", true}, {"playerTeamId", 3}, {"playerTeamStanding", 30}});
    Resolve<ILevelEndPointSetter>()->IncreaseLevelEndStartingPoint(7.8f);
    EXPECT_EQ(Rows()[2]->levelEndPointEntity->pointText->text, "9");

    RunThroughRows(4);
    RunTo(Rows()[3]->Object().Position().z);
    // The bonus is still unpaid at the last broken row, which makes this the value to compare
    // with.
    const int before = Resolve<IPlayerCareer>()->PlayerTeam()->Standing;
    WaitForTheEnd();
    // The plate that reads 9 pays 3, without the first plate's own bonus on top. A smaller
    // Standing is a better one.
    EXPECT_EQ(Resolve<IPlayerCareer>()->PlayerTeam()->Standing, before - 3);
}

TEST_F(LevelEndTest, ClaimingTheSpecialPlayerEndsTheLevelAndToughensTheRows) {
    StartLevel("");
    const float hitPoints = Rows().back()->levelEndBoxes[0]->CurrentCountDown;
    RunThroughRows(Rows().size());
    WaitForButton("Claim");
    // A second without a tap shows that the run waits in LevelEnd for the claim.
    Wait(1);
    EXPECT_EQ(driver->State(), GameStates::LevelEnd);
    Tap("Claim");
    WaitForTheEnd();

    Restart();
    EXPECT_EQ(Record()["levelEndCharacterIndex"], 1);
    EXPECT_EQ(Rows().back()->levelEndBoxes[0]->CurrentCountDown, 2 * hitPoints);
}

}  // namespace
