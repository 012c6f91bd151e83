/*
 * Damages a sound economy table in one place at a time and checks that ReadEconomyTable throws a
 * ContentError that names the broken field or rule. The sound table is read first, which ties each
 * later refusal to its damage.
 */
#include "content/rewards/economy_table.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/data_node.h"

namespace {

TEST(EconomyTable, RefusesABrokenRuleByFieldAndRule) {
    const auto sound = nlohmann::json::parse(R"({
        "income": {"list": [2, 2.1], "valueToAdd": 0.1},
        "ballPrices": {"list": [4]}, "evolvePrices": {"list": [4]}, "incomePrices": {"list": [4]},
        "rewardBallPower": 10, "boosterBar": {"multipliers": [2, 3], "sweepSeconds": 1}})");
    EXPECT_NO_THROW(ReadEconomyTable(DataNode::Parse(sound.dump(), "economy.json")));

    for (const auto& [damage, complaint] : {
             std::pair{R"({"income": {"list": [2, 2.5]}})", "must rise by 0.1"},
             {R"({"income": {"multiplier": 1.1}})", "must rise by 0.1"},
             {R"({"ballPrices": {"list": []}})", "ballPrices"},
             {R"({"evolvePrices": {"list": [-1]}})", "evolvePrices"},
             {R"({"incomePrices": {"multipler": 2}})", "multipler"},
             {R"({"boosterBar": {"multipliers": [2, 0]}})", "multipliers"},
         }) {
        // A fresh copy for each case keeps the damages from adding up.
        auto table = sound;
        // A merge patch replaces lists whole but merges objects key by key: the first case keeps
        // valueToAdd at 0.1 while its list now rises by 0.5. A key that the table lacks is added.
        table.merge_patch(nlohmann::json::parse(damage));
        EXPECT_THAT([&] { ReadEconomyTable(DataNode::Parse(table.dump(), "economy.json")); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)))
            << damage;
    }
}

}  // namespace
