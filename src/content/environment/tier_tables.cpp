/*
 * Turns four JSON tables into the data of the sleeve, sneaker, floor and sky controllers. The
 * readers check each value as they go and make the materials and sprites from the colors in the
 * rows. Tables caches the joint result, so LoadTierContent can call it early just for the checks,
 * and BuildTierControllers later fills a scene's controllers from the same data. Either may come
 * first, since the tables are read on demand.
 */
#include "content/environment/tier_tables.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/environment/tier_art.h"
#include "content/models/looks.h"
#include "content/scenes/game_scene_parts.h"
#include "engine/core/data_node.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "gameplay/game_manager.h"
#include "progression/tiers/arm_sleeve_controller.h"
#include "progression/tiers/floor_controller.h"
#include "progression/tiers/skybox_controller.h"
#include "progression/tiers/sneaker_controller.h"

namespace {

// The upper limit for each bonus and increment in the tables; the lower one is 0.
constexpr float LargestBonus = 1000;

// ReadSleeves fills the first two members by position, so their order matters here.
struct SleeveTable {
    int loopStartIndex = 0;
    float powerIncrement = 0;
    std::vector<ArmSleeveData> tiers;
};

// Also filled by position: the two increments are both floats, and swapping them would still
// compile.
struct SneakerTable {
    int loopStartIndex = 0;
    float doubleIncrement = 0, tripleIncrement = 0;
    std::vector<SneakerData> tiers;
};

// Has no loop start, unlike the two tables above, and its label increment must stay ahead of the
// actual one for the positional fill in ReadFloors.
struct FloorTable {
    float labelSpeedIncrement = 0, actualSpeedIncrement = 0;
    std::vector<FloorData> tiers;
};

struct TierTables {
    SleeveTable sleeves;
    SneakerTable sneakers;
    FloorTable floors;
    std::vector<SkyPtr> skies;
};

float Bonus(const DataNode& node) {
    return node.Float(0, LargestBonus);
}

// Asks for at least one tier, so the upper limit can't fall below 0. With five tiers the index may
// be 0 to 4.
int LoopStart(const DataNode& file) {
    return file["loopStartIndex"].Int(0, static_cast<int>(file["tiers"].Items(1).size()) - 1);
}

SleeveTable ReadSleeves(const DataNode& file) {
    SleeveTable table{LoopStart(file), Bonus(file["powerIncrement"])};
    for (const DataNode& row : file["tiers"].Items(1)) {
        // The reference holds only until the next emplace_back, which may move the rows, so it is
        // used within this turn alone.
        ArmSleeveData& tier = table.tiers.emplace_back(ArmSleeveData{row["name"].Text(), Bonus(row["power"])});
        // A tier without a color is allowed and keeps the default material and sprite. With a
        // color, the row's trim is read too.
        if (!row.Has("color")) continue;
        const Color cloth = row["color"].GetColor();
        tier.sleeveDataMaterial = Glossy(cloth);
        tier.sleeveSprite = std::make_shared<Sprite>(SleevePicture(cloth, row["trim"].GetColor()));
    }
    return table;
}

// Besides reading the rows, holds the triple bonus to steps of exactly 1, both between tiers and
// in the increment.
SneakerTable ReadSneakers(const DataNode& file) {
    constexpr std::string_view stepRule = "must rise by 1 a tier, which is what the sneaker popup promises";
    SneakerTable table{LoopStart(file), Bonus(file["doubleIncrement"]), Bonus(file["tripleIncrement"])};
    file["tripleIncrement"].Require(table.tripleIncrement == 1, stepRule);
    for (const DataNode& row : file["tiers"].Items(1)) {
        const float triple = Bonus(row["triple"]);
        // The empty test must come first, since the first row has no predecessor to look at. After
        // a triple of 2, a 3 passes, while 2.5 is off by 0.5 and fails. The small tolerance
        // absorbs float rounding.
        row["triple"].Require(table.tiers.empty() || std::abs(triple - table.tiers.back().triplePercentage - 1) < 1e-3f,
                              stepRule);
        const Color upper = row["upper"].GetColor(), sole = row["sole"].GetColor();
        // The upper's material comes before the sole's, the same order as in SneakerPicture.
        table.tiers.push_back({.name = row["name"].Text(),
                               .doublePercentage = Bonus(row["double"]),
                               .triplePercentage = triple,
                               .sneakerSprite = std::make_shared<Sprite>(SneakerPicture(upper, sole)),
                               .shoesMaterial = {Glossy(upper), Glossy(sole)}});
    }
    return table;
}

FloorTable ReadFloors(const DataNode& file) {
    FloorTable table{Bonus(file["labelSpeedIncrement"]), Bonus(file["actualSpeedIncrement"])};
    for (const DataNode& row : file["tiers"].Items(1)) {
        // OneOf gives the position of the name, which is cast to FloorPattern below. The names
        // must therefore stay in the enum's order: "chevrons" is 3, as is FloorPattern::Chevrons.
        const int pattern = row["pattern"].OneOf({"planks", "tiles", "parquet", "chevrons", "diamonds"});
        // One look feeds both the texture and the icon, so the popup shows the floor that the
        // player gets.
        const FloorLook look{static_cast<FloorPattern>(pattern), row["base"].GetColor(), row["accent"].GetColor()};
        table.tiers.push_back(
            {.name = row["name"].Text(),
             .material = MakeMaterial({.mainTexture = std::make_shared<Texture>(FloorTexture(look)), .gloss = 0}),
             .icon = std::make_shared<Sprite>(FloorPicture(look)),
             .addedLabelSpeedData = Bonus(row["labelSpeed"]),
             .actualSpeedData = Bonus(row["actualSpeed"])});
    }
    return table;
}

// Needs at least one sky, and the order of the rows is the order in the controller's list.
std::vector<SkyPtr> ReadSkies(const DataNode& file) {
    std::vector<SkyPtr> skies;
    for (const DataNode& row : file["skies"].Items(1)) {
        skies.push_back(std::make_shared<Sky>(Sky{.zenith = row["zenith"].GetColor(),
                                                  .horizon = row["horizon"].GetColor(),
                                                  .sunColor = row["sun"].GetColor(),
                                                  .ambientAbove = row["above"].GetColor(),
                                                  .ambientBelow = row["below"].GetColor()}));
    }
    return skies;
}

// The braces run the readers from left to right, so with several bad tables the sleeves are
// reported first. The result is const because its users share it.
std::shared_ptr<const TierTables> Tables() {
    return Resources::Cached("Data/Tiers", [] {
        return TierTables{
            ReadSleeves(DataNode::Load("tables/sleeves.json")), ReadSneakers(DataNode::Load("tables/sneakers.json")),
            ReadFloors(DataNode::Load("tables/floors.json")), ReadSkies(DataNode::Load("tables/skies.json"))};
    });
}

}  // namespace

void LoadTierContent() {
    // The result is dropped: the call is made for its checks and to fill the cache.
    Tables();
}

// Adds the controllers to one new object and hands three of them to the game manager. The lists
// are copied from the shared tables, so a controller that changes its list leaves the cache as it
// was.
void BuildTierControllers(GameSceneParts& parts) {
    const auto tables = Tables();
    SceneObject& object = parts.scene.Add("Tiers");

    auto& sleeves = object.Add<ArmSleeveController>();
    sleeves.loopStartIndex = tables->sleeves.loopStartIndex;
    sleeves.powerIncrement = tables->sleeves.powerIncrement;
    sleeves.armSleeveDataList = tables->sleeves.tiers;
    parts.gameManager.armSleeveController = sleeves;

    auto& sneakers = object.Add<SneakerController>();
    sneakers.loopStartIndex = tables->sneakers.loopStartIndex;
    sneakers.doubleIncrement = tables->sneakers.doubleIncrement;
    sneakers.tripleIncrement = tables->sneakers.tripleIncrement;
    sneakers.sneakerDataList = tables->sneakers.tiers;
    parts.gameManager.sneakerController = sneakers;

    auto& floors = object.Add<FloorController>();
    floors.labelSpeedIncrement = tables->floors.labelSpeedIncrement;
    floors.actualSpeedIncrement = tables->floors.actualSpeedIncrement;
    floors.floorDataList = tables->floors.tiers;
    parts.gameManager.floorController = floors;

    // The sky controller gets only its list; the game manager is given no reference to it here.
    object.Add<SkyboxController>().skyBoxMaterials = tables->skies;
}
