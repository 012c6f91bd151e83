/*
 * Reads the tier and level-end tables from JSON, checks them, and keeps the results in the
 * resource cache. The getters run a reader the first time and afterwards return the same table.
 * The three tier lists go through ReadTiers, which checks the order of the values and leaves the
 * building of an entry to its caller. Gate tiers are then compared with the squad's curves, so
 * reading the track's tables also asks for the squad's.
 */
#include "content/track/track_tables.h"

#include <utility>

#include "content/models/looks.h"
#include "content/squad/squad_tables.h"
#include "content/track/hoop_models.h"
#include "content/track/track_sprites.h"
#include "engine/core/data_node.h"
#include "engine/scene/resources.h"
#include "gameplay/data/player_shoot_values_so.h"

namespace {

/// Calls `add(row, level, value)` for each row of a tier table, and answers its increment.
template <class Add>
float ReadTiers(const DataNode& table, const char* valueName, int minimumRows, Add add) {
    table.AllowOnly({"increment", "tiers"});
    int level = 0;
    float previous = 0;
    for (const DataNode& row : table["tiers"].Items(minimumRows)) {
        const float value = row[valueName].Float();
        // As `previous` starts at 0, the same test covers the first row. Values of 10, 20, 20 fail
        // at the third row, since equal neighbours are refused too.
        row[valueName].Require(value > previous, "must be above 0 and rise from row to row");
        // Levels count from 1, so the row at index 0 is level 1.
        add(row, ++level, value);
        previous = value;
    }
    return table["increment"].Float(0);
}

HoopColors ReadHoopColors(const DataNode& row) {
    // "label" is allowed here although it is not read here: ReadTiers takes it as the value of the
    // row.
    row.AllowOnly({"label", "pad", "trim", "post", "frame", "glass", "rim", "net"});
    return {.pad = row["pad"].GetColor(),
            .trim = row["trim"].GetColor(),
            .post = row["post"].GetColor(),
            .frame = row["frame"].GetColor(),
            .glass = row["glass"].GetColor(),
            .rim = row["rim"].GetColor(),
            .net = row["net"].GetColor()};
}

/// A gate must not show more, or less, than the squad's counters can take from it.
void CheckAgainstCurves(const DataNode& gateTiers) {
    const std::vector<DataNode> rows = gateTiers.Items();
    for (const auto& curve : {GetSquadTables().shootRate, GetSquadTables().shootDistance}) {
        // The counts must agree before the loop, which uses one index for both the rows and the
        // curve.
        gateTiers.Require(rows.size() == curve->shootValues.size(),
                          "must have a row for each tier of the squad's curves");
        for (int tier = 0; tier < std::ssize(rows); ++tier) {
            const DataNode maximum = rows[tier]["maxValue"];
            // The comparison is exact, with no tolerance, so a total that is rounded in one table
            // and not in the other is refused. A change to a gate value has to be made in both
            // tables.
            maximum.Require(maximum.Float() == curve->GetTargetValueByIndex(tier),
                            "must equal the gateTotal of that tier in the squad's curves");
        }
    }
}

TrackTiers ReadTrackTiers() {
    const DataNode file = DataNode::Load("tables/track_tiers.json");
    file.AllowOnly({"gates", "hoops", "balls"});
    TrackTiers tiers;
    tiers.gateIncrement = ReadTiers(file["gates"], "maxValue", 1, [&](const DataNode& row, int level, float value) {
        row.AllowOnly({"maxValue", "color"});
        const Color color = row["color"].GetColor();
        tiers.gates.push_back({level, value, GateTierSprite(color, level)});
        // Pushed together with the gate, so that one index finds both the gate and its trim.
        tiers.gateTrims.push_back(MakeMaterial({.color = color, .gloss = 0.6f, .glow = 0.45f}));
    });
    // Runs after ReadTiers, when the rows are known to have the right fields and rising values.
    CheckAgainstCurves(file["gates"]["tiers"]);
    tiers.hoopIncrement = ReadTiers(file["hoops"], "label", 1, [&](const DataNode& row, int level, float value) {
        const HoopColors colors = ReadHoopColors(row);
        tiers.hoops.push_back({level, value, HoopTierSprite(colors, level), HoopTierMaterials(colors)});
    });
    // A new save starts at the fourth row.
    tiers.ballIncrement = ReadTiers(file["balls"], "maxValue", 4, [&](const DataNode& row, int level, float value) {
        row.AllowOnly({"maxValue", "color"});
        tiers.balls.push_back({level, value, BallTierSprite(row["color"].GetColor(), level)});
    });
    return tiers;
}

LevelEndTable ReadLevelEndTable() {
    const DataNode file = DataNode::Load("tables/level_end.json");
    file.AllowOnly({"firstRow", "rowSpacing", "rows"});
    LevelEndHoopValuesSO rows;
    // The first plate with a bonus is the sixth.
    for (const DataNode& row : file["rows"].Items(6)) {
        row.AllowOnly({"hitPoints", "color"});
        // Both lists grow by one for each row and must stay the same length, since RowCount looks
        // at the colours alone.
        rows.HoopValuesList.Values.push_back(row["hitPoints"].Int(1, 100'000));
        rows.HoopColorsList.push_back(Matte(row["color"].GetColor()));
    }
    // RowZ works from these two numbers: with a first row at 20 and a spacing of 10, row 2 lies 40
    // past the finish line.
    return {.firstRow = file["firstRow"].Float(8, 40),
            .rowSpacing = file["rowSpacing"].Float(7, 20),
            .rows = std::make_shared<const LevelEndHoopValuesSO>(std::move(rows))};
}

}  // namespace

const TrackTiers& GetTrackTiers() {
    // The reference points into the cached table, so it is valid for as long as the cache keeps
    // that table. The squad's tables must not ask for this one while they are read, or the two
    // would wait on each other in a circle.
    return *Resources::Cached("tables/track_tiers", ReadTrackTiers);
}

const LevelEndTable& GetLevelEndTable() {
    return *Resources::Cached("tables/level_end", ReadLevelEndTable);
}
