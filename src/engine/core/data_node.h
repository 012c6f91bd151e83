#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// An asset that is missing or breaks a rule. The message names the file, the field and the rule.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON asset that knows where it stands, so that every complaint says so. Every reader throws
/// `ContentError` when the value is missing or of another kind.
class DataNode {
public:
    /// `path` is relative to the assets folder: "tables/prices.json".
    static DataNode Load(std::string_view path);
    static DataNode Parse(std::string_view text, std::string fileName);

    [[nodiscard]] bool Has(std::string_view member) const;
    [[nodiscard]] DataNode operator[](std::string_view member) const;
    /// The items of a list that holds at least `minimum`.
    [[nodiscard]] std::vector<DataNode> Items(int minimum = 0) const;
    /// Refuses any other member, which would be a misspelling.
    void AllowOnly(std::initializer_list<std::string_view> members) const;

    [[nodiscard]] bool Bool() const;
    [[nodiscard]] int Int(int min = -1'000'000'000, int max = 1'000'000'000) const;
    [[nodiscard]] float Float(float min = -1e9f, float max = 1e9f) const;
    [[nodiscard]] std::string Text() const;
    /// "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] Color GetColor() const;
    [[nodiscard]] Vec2 GetVec2() const;
    /// The position of this text among `choices`.
    [[nodiscard]] int OneOf(std::initializer_list<std::string_view> choices) const;

    /// `rule` reads on from the field's name: "must rise from row to row".
    void Require(bool condition, std::string_view rule) const;
    [[noreturn]] void Fail(std::string_view rule) const;

private:
    struct Value;
    explicit DataNode(std::shared_ptr<const Value> value) : _value(std::move(value)) {}

    std::shared_ptr<const Value> _value;
};
