/*
 * Reads the numbers of the squad from three tables into one shared structure: how it runs and
 * throws, what each character level brings, and how the difficulty is topped up. Each reader
 * refuses unknown keys and values out of range, and also checks rules that tie rows together, such
 * as values that must rise. The first request reads all the tables, and later ones get the cached
 * result.
 */
#include "content/squad/squad_tables.h"

#include "content/levels/level_plan.h"
#include "content/squad/portraits.h"
#include "content/squad/wardrobe.h"
#include "content/tables/value_lists.h"
#include "engine/scene/resources.h"

namespace {

/// What the ball button promises for each upgrade.
constexpr float BallPowerStep = 0.5f;

template <class T>
std::shared_ptr<const T> Share(T value) {
    return std::make_shared<const T>(std::move(value));
}

// Turns the tiers into intervals that join without gaps. Gate totals must rise strictly, while
// values may stay level but not fall. With start 1 and tiers 10 to 2 and 30 to 3, the second
// interval runs from 10 to 30 and ends at 3.
PlayerShootValuesSO ReadCurve(const DataNode& node) {
    node.AllowOnly({"start", "tiers"});
    PlayerShootValuesSO curve{.minimumValue = node["start"].Float(0.1f)};
    IntervalListData last{.MaxValue = curve.minimumValue};
    for (const DataNode& tier : node["tiers"].Items(1)) {
        tier.AllowOnly({"gateTotal", "value"});
        // The whole right side is evaluated before the assignment, so all three uses of `last`
        // still mean the previous tier.
        last = {last.TargetLevel, tier["gateTotal"].Int(last.TargetLevel + 1), tier["value"].Float(last.MaxValue)};
        curve.shootValues.push_back(last);
    }
    return curve;
}

// Holds the list to the promise on the button. Four items must be 0.5, 1, 1.5 and 2, and the loop
// then asks for two more, 2.5 and 3, to see that the values computed past the end keep the same
// step. Comparing with == works because multiples of 0.5 are exact in a float.
FloatListSo ReadBallPower(const DataNode& node) {
    FloatListSo power = ReadFloatList(node);
    for (int upgrades = 0; upgrades < power.GetListCount() + 2; ++upgrades) {
        node.Require(
            power.GetItemWithIndexAfterListComplete(upgrades) == BallPowerStep * static_cast<float>(upgrades + 1),
            "must start at 0.5 and rise by 0.5, past its end too");
    }
    return power;
}

void ReadSquad(const DataNode& table, SquadTables& tables) {
    table.AllowOnly({"runSpeed", "swipeSensitivity", "swipeSmoothTime", "swerveLimits", "throwsPerSecond",
                     "throwDistance", "flightSeconds", "ballPower"});
    tables.gameConfig =
        Share(GameConfigSo{{table["runSpeed"].Float(1, TrackMeasures::FastestRun),
                            table["swipeSensitivity"].Float(0.1f, 10), table["swipeSmoothTime"].Float(0.001f, 1)}});
    for (const DataNode& row : table["swerveLimits"].Items(1)) {
        const Vec2 limits = tables.swerveLimits.emplace_back(row.GetVec2());
        // Both comparisons are strict, so the middle of the track lies inside the limits with room
        // on either side.
        row.Require(limits.x < 0 && limits.y > 0, "must reach from left of the track's middle to right of it");
    }
    tables.shootRate = Share(ReadCurve(table["throwsPerSecond"]));
    tables.shootDistance = Share(ReadCurve(table["throwDistance"]));
    tables.flightSeconds = table["flightSeconds"].Float(0.1f, 4);
    tables.ballPower = Share(ReadBallPower(table["ballPower"]));
}

// Levels count from 0 here but jerseys from 1, so level 0 wears number 1. The shorts, skin and
// hair stay the rookie's, and the trim colours the accent too.
SpritePtr LevelPortrait(int level, const DataNode& row) {
    AthleteLook look = RookieLook();
    look.number = level + 1;
    look.kit.jersey = row["jersey"].GetColor();
    look.kit.trim = look.accent = row["trim"].GetColor();
    return Portrait(look, row["backdrop"].GetColor());
}

void ReadLevels(const DataNode& table, SquadTables& tables) {
    table.AllowOnly({"upgradesPerLevel", "levels"});
    tables.upgradesPerLevel = table["upgradesPerLevel"].Int(1, 100);

    CharacterUpgradeDataSo levels;
    CharacterProgressDataSo titles;
    for (const DataNode& row : table["levels"].Items(1)) {
        row.AllowOnly({"title", "speedMultiplier", "distanceMultiplier", "threePointChance", "shownSpeed",
                       "shownDistance", "jersey", "trim", "backdrop"});
        const std::string title = row["title"].Text();
        const float chance = row["threePointChance"].Float(0, 100);
        // The first row has no predecessor, and the count is tested first so that the last label
        // is not asked for while there is none. After a row with 5 the next must hold 6.
        row["threePointChance"].Require(titles.ListCount() == 0 || chance == levels.LasLabelTriple() + ThreePointStep,
                                        "must rise by 1 from level to level");
        const SpritePtr portrait = LevelPortrait(titles.ListCount(), row);
        levels.characterData.push_back(
            {title, row["speedMultiplier"].Float(0.1f), row["distanceMultiplier"].Float(0.1f), chance, chance});
        levels.characterStatsLabelData.push_back(
            {title, row["shownSpeed"].Float(0), row["shownDistance"].Float(0), chance, portrait});
        // Added last, because the number of titles serves as the index of the current row until
        // here. One entry goes into each of the three lists per row, so an index means the same
        // level in all of them.
        titles.progressData.push_back({portrait, title});
    }
    tables.levels = Share(std::move(levels));
    tables.titles = Share(std::move(titles));
}

void ReadDifficulty(const DataNode& table, SquadTables& tables) {
    table.AllowOnly({"topUpEveryLevels", "topUp", "vaultSteps"});
    tables.topUpEveryLevels = static_cast<float>(table["topUpEveryLevels"].Int(0));
    tables.topUp = table["topUp"].Float(0);
    for (const DataNode& row : table["vaultSteps"].Items()) {
        row.AllowOnly({"min", "result"});
        const float min = row["min"].Float(0);
        // The test for an empty list must come first, since back() needs an element.
        row["min"].Require(tables.vaultSteps.empty() || min > tables.vaultSteps.back().min,
                           "must rise from row to row");
        // A result may not exceed its own threshold: a row with min 5 allows results from 0 to 5.
        tables.vaultSteps.push_back({min, row["result"].Float(0, min)});
    }
}

}  // namespace

const SquadTables& GetSquadTables() {
    // The caller gets a reference into the cached object, so it relies on the cache to keep that
    // object alive.
    return *Resources::Cached("Data/Squad", [] {
        SquadTables tables;
        ReadSquad(DataNode::Load("tables/squad.json"), tables);
        ReadLevels(DataNode::Load("tables/character_levels.json"), tables);
        ReadDifficulty(DataNode::Load("tables/difficulty.json"), tables);
        return tables;
    });
}
