/*
 * Reads the economy's JSON into an EconomyTable and checks it on the way. LoadEconomyTable asks
 * Resources for the table under the file's path and supplies the reader that builds it. Ranges are
 * passed along as single numbers are read, while the income steps and the number of multipliers
 * are checked once their lists have been read.
 */
#include "content/rewards/economy_table.h"

#include <cmath>

#include "content/tables/value_lists.h"
#include "engine/scene/resources.h"

namespace {

// The message in ReadEconomyTable spells this number out, so both must change together.
constexpr std::size_t MostSegments = 7;

std::shared_ptr<const FloatListSo> ReadIncome(const DataNode& node) {
    const FloatListSo income = ReadFloatList(node);
    // Two steps past the end show both the multiplier and the addend.
    for (int i = 0; i <= income.GetListCount(); ++i) {
        // With 5 items, i runs from 0 to 5: the last two steps go from item 4 to 5 and from 5 to
        // 6, past the stored values. The tolerance below absorbs float rounding.
        const float step =
            income.GetItemWithIndexAfterListComplete(i + 1) - income.GetItemWithIndexAfterListComplete(i);
        node.Require(std::abs(step - 0.1f) < 1e-4f, "must rise by 0.1 a step, as the income card promises");
    }
    return std::make_shared<const FloatListSo>(income);
}

std::shared_ptr<const FloatListSo> ReadUpgradePrices(const DataNode& node) {
    return std::make_shared<const FloatListSo>(ReadFloatList(node));
}

}  // namespace

EconomyTable ReadEconomyTable(const DataNode& root) {
    root.AllowOnly({"income", "ballPrices", "evolvePrices", "incomePrices", "rewardBallPower", "boosterBar"});
    const DataNode bar = root["boosterBar"];
    bar.AllowOnly({"multipliers", "sweepSeconds"});

    EconomyTable table{.income = ReadIncome(root["income"]),
                       .ballPrices = ReadUpgradePrices(root["ballPrices"]),
                       .evolvePrices = ReadUpgradePrices(root["evolvePrices"]),
                       .incomePrices = ReadUpgradePrices(root["incomePrices"]),
                       .rewardBallPower = root["rewardBallPower"].Int(1, 1000),
                       .sweepSeconds = bar["sweepSeconds"].Float(0.1f, 10)};
    for (const DataNode& item : bar["multipliers"].Items(2)) table.multipliers.push_back(item.Int(1, 99));
    bar["multipliers"].Require(table.multipliers.size() <= MostSegments, "must hold at most 7 items");
    return table;
}

std::shared_ptr<const EconomyTable> LoadEconomyTable() {
    constexpr std::string_view Path = "tables/economy.json";
    return Resources::Cached(Path, [Path] { return ReadEconomyTable(DataNode::Load(Path)); });
}
