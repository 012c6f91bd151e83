/*
 * Checks what a tier controller returns for indexes past its table, and that saved tiers are
 * applied to the scene. The first tests fill controllers by hand with tiny tables, so looks and
 * numbers can be followed separately: looks repeat, while numbers keep growing from the last
 * entry. The flow test launches the game and compares the scene with the controllers' own tables.
 */
#include "engine/graphics/sky.h"
#include "gameplay/finish/floor_entity.h"
#include "progression/tiers/arm_sleeve_controller.h"
#include "progression/tiers/floor_controller.h"
#include "progression/tiers/skybox_controller.h"
#include "progression/tiers/sneaker_controller.h"
#include "support/game_test.h"

namespace {

// Power grows by 0.5 for each step past index 3, so index 5 has 4 + 2 * 0.5 = 5. The looks fit the
// index modulo the table size of 4, raised to loopStartIndex where it is lower: 5 gives 1, raised
// to 2, hence "c", and 7 gives 3, hence "d".
TEST(Tiers, PastTheTableSleevesCycleTheirLooksAndKeepGainingPower) {
    ArmSleeveController sleeves;
    sleeves.armSleeveDataList = {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 4}};
    sleeves.loopStartIndex = 2;
    sleeves.powerIncrement = 0.5f;
    const struct {
        int index;
        const char* name;
        float power;
    } cases[] = {{1, "b", 1}, {3, "d", 4}, {5, "c", 5}, {6, "c", 5.5f}, {7, "d", 6}};
    for (const auto& row : cases) {
        EXPECT_EQ(sleeves.GetDataByIndex(row.index).name, row.name);
        EXPECT_EQ(sleeves.GetDataByIndex(row.index).sleevePower, row.power);
    }
}

TEST(Tiers, EachNumberOfASneakerOrFloorRisesByItsOwnIncrement) {
    SneakerController sneakers;
    sneakers.sneakerDataList = {{"a", 0, 0}, {"b", 1, 2}};
    sneakers.doubleIncrement = 10;
    sneakers.tripleIncrement = 100;
    // Index 3 is two steps past the last entry, so the values are 1 + 2 * 10 and 2 + 2 * 100.
    EXPECT_EQ(sneakers.GetDataByIndex(3).doublePercentage, 21);
    EXPECT_EQ(sneakers.GetDataByIndex(3).triplePercentage, 202);

    FloorController floors;
    floors.floorDataList = {{.name = "a"}, {.name = "b", .addedLabelSpeedData = 1, .actualSpeedData = 2}};
    floors.labelSpeedIncrement = 10;
    floors.actualSpeedIncrement = 100;
    EXPECT_EQ(floors.GetDataByIndex(-1).name, "a");
    // The look wraps round to the first floor, yet the numbers go on from the last one: 1 + 10 and
    // 2 + 100.
    EXPECT_EQ(floors.GetDataByIndex(2).name, "a");
    EXPECT_EQ(floors.GetDataByIndex(2).addedLabelSpeedData, 11);
    EXPECT_EQ(floors.GetDataByIndex(2).actualSpeedData, 102);
}

using TierFlowTest = GameTest;

TEST_F(TierFlowTest, SavedTiersDressTheSceneAndTheLastOnesAreNotOffered) {
    Start({{"floorLevel", 2}, {"skyboxIndex", 7}, {"sleeveIndex", 99}});

    EXPECT_EQ(FindFirst<FloorEntity>()->meshRenderer->materials[1],
              FindFirst<FloorController>()->floorDataList[2].material);
    const auto& skies = FindFirst<SkyboxController>()->skyBoxMaterials;
    // A saved sky index may exceed the number of skies and wraps round.
    EXPECT_EQ(CurrentSky(), skies[7 % skies.size()]);
    // Sleeve tier 99 is past the end, so there is nothing left to offer. The sneaker tier was not
    // set in the record and still has a next one.
    EXPECT_FALSE(Resolve<IArmSleeveDataProvider>()->IsThereAccessibleData());
    EXPECT_TRUE(Resolve<ISneakerDataProvider>()->IsThereAccessibleData());
}

}  // namespace
