#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Tamvel::Utils {

/// Remembers the values that it has been shown.
template <class T>
class UniqueChecker {
public:
    /// True for a value that has not been added.
    [[nodiscard]] bool Check(const T& data) const { return std::ranges::find(_dataList, data) == _dataList.end(); }
    void Add(T data) { _dataList.push_back(std::move(data)); }
    void Reset() { _dataList.clear(); }

private:
    std::vector<T> _dataList;
};

}  // namespace Tamvel::Utils
