/*
 * Reads the looks of the balls from a JSON table into one shared `BallVisualDataSo`, which is
 * cached under a key of its own. Each look pairs the common ball mesh with one or two leathers.
 */
#include "content/squad/ball_looks.h"

#include "content/models/basketball.h"
#include "engine/core/data_node.h"
#include "engine/scene/resources.h"

namespace {

/// One colour, or two that alternate.
Materials ReadLeather(const DataNode& colors, float gloss = 0.35f) {
    Materials materials;
    for (const DataNode& color : colors.Items(1)) materials.push_back(BasketballMaterial(color.GetColor(), gloss));
    // Checked once all the colours are read, so a third one fails the whole table.
    colors.Require(materials.size() <= 2, "must hold one or two colours");
    return materials;
}

BallVisualDataSo ReadBallVisuals() {
    const DataNode table = DataNode::Load("tables/ball_looks.json");
    // A key that is read below has to be listed here as well.
    table.AllowOnly({"powerPerLook", "looks", "negative", "golden"});
    // Golden leather takes a gloss of 1 in place of the usual 0.35.
    BallVisualDataSo visuals{.ballColorChangeValue = table["powerPerLook"].Int(1),
                             .negativeBallMaterials = ReadLeather(table["negative"]),
                             .goldenBallsMaterials = ReadLeather(table["golden"], 1)};
    for (const DataNode& look : table["looks"].Items(1))
        visuals.visualDatas.push_back({BasketballMesh(), ReadLeather(look)});
    return visuals;
}

}  // namespace

std::shared_ptr<const BallVisualDataSo> BallVisuals() {
    return Resources::Cached("Data/BallVisuals", ReadBallVisuals);
}
