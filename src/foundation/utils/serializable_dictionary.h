#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Tamvel::Utils {

/// One row of a `SerializableDictionary`.
template <class TKey, class TValue>
class Pair {
public:
    Pair() = default;
    Pair(TKey key, TValue value) : _key(std::move(key)), _value(std::move(value)) {}

    [[nodiscard]] const TKey& Key() const { return _key; }
    [[nodiscard]] const TValue& Value() const { return _value; }
    void SetKey(TKey key) { _key = std::move(key); }
    void SetValue(TValue value) { _value = std::move(value); }
    void Set(TKey key, TValue value) { *this = {std::move(key), std::move(value)}; }

private:
    TKey _key{};
    TValue _value{};
};

/// A small authored map that keeps its rows in order. Of rows with the same key, the first counts.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Row = Pair<TKey, TValue>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<Row> rows) : _elements(rows) {}

    /// For whoever authors the table.
    void Add(TKey key, TValue value) { _elements.push_back({std::move(key), std::move(value)}); }

    [[nodiscard]] int Count() const { return static_cast<int>(_elements.size()); }
    [[nodiscard]] const std::vector<Row>& GetEnumerator() const { return _elements; }
    [[nodiscard]] auto begin() const { return _elements.begin(); }
    [[nodiscard]] auto end() const { return _elements.end(); }

    /// The value type's default for a missing key.
    [[nodiscard]] TValue GetValue(const TKey& key) const {
        const auto found = Find(key);
        return found != end() ? found->Value() : TValue{};
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        value = GetValue(key);
        return ContainsKey(key);
    }

    [[nodiscard]] bool ContainsKey(const TKey& key) const { return Find(key) != end(); }
    [[nodiscard]] bool ContainsValue(const TValue& value) const {
        return std::ranges::find(_elements, value, &Row::Value) != end();
    }

    /// Throws on an empty table.
    [[nodiscard]] TValue GetValueRandomly() const {
        return _elements.at(static_cast<std::size_t>(Random::Global().Range(0, Count()))).Value();
    }

private:
    [[nodiscard]] auto Find(const TKey& key) const { return std::ranges::find(_elements, key, &Row::Key); }

    std::vector<Row> _elements;
};

}  // namespace Tamvel::Utils
