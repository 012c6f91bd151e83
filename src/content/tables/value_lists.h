#pragma once

#include <vector>

#include "engine/core/data_node.h"
#include "progression/economy/value_lists.h"

// A value list is written {"list": [5, 8, 12], "multiplier": 1.1, "valueToAdd": 2}. It holds at least one item and
// none below 0; the other members may be left out.

FloatListSo ReadFloatList(const DataNode& node);
IntListSo ReadIntList(const DataNode& node);

/// A plain list of at least `minimum` prices, none below 0.
std::vector<int> ReadPrices(const DataNode& node, int minimum = 1);
