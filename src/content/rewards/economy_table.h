#pragma once

#include <memory>
#include <vector>

#include "progression/economy/value_lists.h"

class DataNode;

/// The numbers of `tables/economy.json`. Its lists are indexed by how often their upgrade was taken.
struct EconomyTable {
    std::shared_ptr<const FloatListSo> income;
    std::shared_ptr<const FloatListSo> ballPrices;
    std::shared_ptr<const FloatListSo> evolvePrices;
    std::shared_ptr<const FloatListSo> incomePrices;
    /// What a ball reward button adds to the balls on the car.
    int rewardBallPower = 0;
    /// The booster bar's segments, from the left.
    std::vector<int> multipliers;
    float sweepSeconds = 0;
};

EconomyTable ReadEconomyTable(const DataNode& root);
std::shared_ptr<const EconomyTable> LoadEconomyTable();
