/*
 * Reads JSON assets through small nodes that remember their file and their path within it. Load
 * and Parse make the root node; indexing and Items make child nodes with a longer path; the typed
 * readers check kind and range before they return a plain value. Broken rules go through Fail,
 * which builds the message from that path.
 */
#include "engine/core/data_node.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/folders.h"
#include "engine/core/number_text.h"

namespace {

struct Document {
    std::string fileName;
    nlohmann::json root;
};

}  // namespace

struct DataNode::Value {
    // Shared by all nodes of one file. It owns the tree that the pointer below points into, so a
    // child node stays valid after the root node is gone.
    std::shared_ptr<const Document> document;
    const nlohmann::json* json;
    std::string field;
};

DataNode DataNode::Load(std::string_view path) {
    return Parse(ReadAsset(path), std::string(path));
}

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
    auto document = std::make_shared<Document>();
    document->fileName = std::move(fileName);
    try {
        document->root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view reason = error.what();
        // The library starts its message with a bracketed tag. Cutting after the bracket leaves a
        // leading space, which is why none follows the colon; without a bracket, the find result
        // wraps to 0 and the whole message stays.
        throw ContentError(fmt::format("{}: is not JSON:{}", document->fileName, reason.substr(reason.find(']') + 1)));
    }
    return DataNode(std::make_shared<Value>(Value{document, &document->root, {}}));
}

bool DataNode::Has(std::string_view member) const {
    return _value->json->contains(member);
}

DataNode DataNode::operator[](std::string_view member) const {
    Require(_value->json->is_object(), "must be an object");
    const auto found = _value->json->find(member);
    if (found == _value->json->end()) Fail(fmt::format("must have \"{}\"", member));
    // The path grows with each step: "rows", then "rows[2]" from Items, then "rows[2].cost". The
    // root's path is empty and adds no dot.
    std::string field = fmt::format("{}{}{}", _value->field, _value->field.empty() ? "" : ".", member);
    return DataNode(std::make_shared<Value>(Value{_value->document, &*found, std::move(field)}));
}

std::vector<DataNode> DataNode::Items(int minimum) const {
    Require(_value->json->is_array(), "must be a list");
    if (std::ssize(*_value->json) < minimum) Fail(fmt::format("must list at least {}", minimum));
    std::vector<DataNode> items;
    for (const nlohmann::json& item : *_value->json) {
        // The count so far is the index of this item, from 0.
        std::string field = fmt::format("{}[{}]", _value->field, items.size());
        items.push_back(DataNode(std::make_shared<Value>(Value{_value->document, &item, std::move(field)})));
    }
    return items;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> members) const {
    Require(_value->json->is_object(), "must be an object");
    for (const auto& item : _value->json->items()) {
        // Fails on the offending member's own node, so the message names that member and not the
        // object around it.
        if (std::ranges::find(members, item.key()) == members.end()) {
            (*this)[item.key()].Fail(fmt::format("is not one of {}", fmt::join(members, ", ")));
        }
    }
}

bool DataNode::Bool() const {
    Require(_value->json->is_boolean(), "must be true or false");
    return _value->json->get<bool>();
}

int DataNode::Int(int min, int max) const {
    Require(_value->json->is_number_integer(), "must be a whole number");
    // Read as a double, so a huge number cannot wrap into range: 5000000000 stays 5e9 and is
    // refused. A value written as 3.0 has already failed the check above.
    const auto value = _value->json->get<double>();
    if (value < min || value > max) Fail(fmt::format("must lie between {} and {}", min, max));
    return static_cast<int>(value);
}

float DataNode::Float(float min, float max) const {
    Require(_value->json->is_number(), "must be a number");
    // Compared as a float, so that 0.1 in a file meets a limit of 0.1f.
    const auto value = static_cast<float>(std::clamp(_value->json->get<double>(), -1e38, 1e38));
    // The clamp to 1e38 keeps the conversion within what a float can hold; 1e300 becomes 1e38 and
    // still fails the default limits.
    if (value < min || value > max) Fail(fmt::format("must lie between {} and {}", min, max));
    return value;
}

std::string DataNode::Text() const {
    Require(_value->json->is_string(), "must be a text");
    return _value->json->get<std::string>();
}

Color DataNode::GetColor() const {
    const std::optional<Color> color = NumberText::ParseHex(Text());
    if (!color) Fail("must be a colour like \"#1c2350\"");
    return *color;
}

Vec2 DataNode::GetVec2() const {
    const auto items = Items();
    Require(items.size() == 2, "must list two numbers");
    return {items[0].Float(), items[1].Float()};
}

int DataNode::OneOf(std::initializer_list<std::string_view> choices) const {
    const auto* found = std::ranges::find(choices, Text());
    if (found == choices.end()) Fail(fmt::format("must be one of {}", fmt::join(choices, ", ")));
    // The result depends on the order of the choices, so reordering them changes what callers get.
    return static_cast<int>(found - choices.begin());
}

void DataNode::Require(bool condition, std::string_view rule) const {
    if (!condition) Fail(rule);
}

void DataNode::Fail(std::string_view rule) const {
    const std::string& field = _value->field;
    // Gives "tables/prices.json: rows[2].cost: must be a number", or just the file and the rule at
    // the root.
    throw ContentError(fmt::format("{}: {}{}{}", _value->document->fileName, field, field.empty() ? "" : ": ", rule));
}
