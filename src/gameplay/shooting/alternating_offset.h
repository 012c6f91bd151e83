#pragma once

/// Places things to either side of a middle, nearest first: 0, -1, 1, -2, 2 and so on.
constexpr int AlternatingOffset(int index) {
    return index % 2 == 0 ? index / 2 : -(index + 1) / 2;
}
