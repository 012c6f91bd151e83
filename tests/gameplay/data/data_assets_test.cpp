/*
 * Checks lookups in plain data assets, with no engine running: a piecewise curve, a cycle of ball
 * looks and a cycle of special players. The main interest is in inputs outside the rows, which are
 * clamped, wrapped or given a minimum, depending on the lookup.
 */
#include <gtest/gtest.h>

#include "gameplay/data/ball_visual_data_so.h"
#include "gameplay/data/player_shoot_values_so.h"
#include "gameplay/data/special_character_data.h"
#include "progression/economy/value_lists.h"

namespace {

TEST(DataAssetsTest, ACurveRisesRowByRowAndFallsToItsMinimumOutsideThem) {
    // Each row climbs from the value of the row before, the first from the minimum: 15 is halfway
    // from 2 to 4 and gives 3. In the gap at 25 the curve drops to 1, but the row after it still
    // climbs from 4, so 35 gives 4.5. Beyond the last row 5 is kept.
    const PlayerShootValuesSO curve{.minimumValue = 1, .shootValues = {{0, 10, 2}, {10, 20, 4}, {30, 40, 5}}};
    const std::pair<float, float> cases[] = {{-1, 1}, {0, 1},     {5, 1.5f}, {10, 2}, {15, 3},
                                             {25, 1}, {35, 4.5f}, {40, 5},   {99, 5}};
    for (const auto& [counter, value] : cases) EXPECT_FLOAT_EQ(curve.GetCorrespondingValue(counter), value) << counter;

    // Row indices are clamped at both ends, so -1 reads the first row and 7 the last.
    EXPECT_EQ(curve.GetTargetValueByIndex(-1), 10);
    EXPECT_EQ(curve.GetTargetValueByIndex(1), 20);
    EXPECT_EQ(curve.GetTargetValueByIndex(7), 40);
}

TEST(DataAssetsTest, BallLooksComeRoundWithThePower) {
    const BallVisualDataSo looks{.ballColorChangeValue = 10, .visualDatas = std::vector<BallVisual>(4)};
    // One look lasts 10 units of power and four looks make a round: 55 is step 5, which is look 1.
    // Negative power stays at look 0 and does not wrap backwards.
    const std::pair<float, int> cases[] = {{-55, 0}, {-5, 0}, {9.9f, 0}, {10, 1}, {39.9f, 3}, {40, 0}, {55, 1}};
    for (const auto& [power, look] : cases)
        EXPECT_EQ(&looks.GetVisual(power) - looks.visualDatas.data(), look) << power;
}

TEST(DataAssetsTest, SpecialPlayersComeRoundWhileTheirPowerGoesOn) {
    const SpecialCharacterDataSo players{
        {{.characterName = "A"}, {.characterName = "B"}, {.characterName = "C"}},
        std::make_shared<FloatListSo>(FloatListSo{.valueToAdd = 10, .list = {1, 2, 3, 4}})};
    const struct {
        int index;
        const char* name;
        float power;
    } cases[] = {{-4, "A", 1}, {0, "A", 1}, {2, "C", 3}, {3, "A", 4}, {4, "B", 14}};
    for (const auto& [index, name, power] : cases) {
        EXPECT_EQ(players.GetData(index).CharacterName(), name) << index;
        EXPECT_EQ(players.GetData(index).Power, power) << index;
    }
}

}  // namespace
