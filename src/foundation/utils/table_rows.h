#pragma once

#include <algorithm>
#include <vector>

#include "foundation/utils/custom_utilities.h"

// The two ways in which a table answers an index outside it. Both throw when it is empty.

template <class Row>
const Row& ClampedRow(const std::vector<Row>& rows, int index) {
    return rows.at(static_cast<std::size_t>(std::max(0, std::min(index, static_cast<int>(rows.size()) - 1))));
}

/// Past its end the table starts again; before its start it gives the first row.
template <class Row>
const Row& LoopedRow(const std::vector<Row>& rows, int index) {
    return ClampedRow(rows, CustomUtilities::GetIndexLoop(index, static_cast<int>(rows.size()), 0));
}
