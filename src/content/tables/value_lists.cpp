/*
 * Reads lists of numbers from table nodes for the other table readers, refusing unknown keys, too
 * few items and negative numbers.
 */
#include "content/tables/value_lists.h"

FloatListSo ReadFloatList(const DataNode& node) {
    node.AllowOnly({"list", "multiplier", "valueToAdd", "randomizationFactor"});
    FloatListSo values;
    for (const DataNode& item : node["list"].Items(1)) values.list.push_back(item.Float(0));
    // A member that is left out keeps the default of the list type.
    if (node.Has("multiplier")) values.multiplier = node["multiplier"].Float(0);
    if (node.Has("valueToAdd")) values.valueToAdd = node["valueToAdd"].Float(0);
    if (node.Has("randomizationFactor")) values.randomizationFactor = node["randomizationFactor"].Float(0, 1);
    return values;
}

IntListSo ReadIntList(const DataNode& node) {
    node.AllowOnly({"list", "multiplier", "valueToAdd"});
    // Uses the default minimum of ReadPrices, so an empty list is refused here as well.
    IntListSo values{.list = ReadPrices(node["list"])};
    if (node.Has("multiplier")) values.multiplier = node["multiplier"].Float(0);
    if (node.Has("valueToAdd")) values.valueToAdd = node["valueToAdd"].Int(0);
    return values;
}

// The minimum counts items, not their values; with 0 an empty list passes.
std::vector<int> ReadPrices(const DataNode& node, int minimum) {
    std::vector<int> prices;
    for (const DataNode& item : node.Items(minimum)) prices.push_back(item.Int(0));
    return prices;
}
