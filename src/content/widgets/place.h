#pragma once

#include "engine/core/math.h"

/// Where a widget lies in its parent. Each form takes `(x, y, width, height)`, where x and y give the widget's
/// centre: measured inwards from an edge that the form names, and otherwise right and up from the parent's middle.
///
///     Place::Top(0, 60, 300, 50)        centred, its middle 60 below the top edge
///     Place::BottomRight(40, 30, 64, 48)  its middle 40 from the right edge and 30 above the bottom
struct Place {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 position;
    /// Beyond the span between the anchors.
    Vec2 size;
    Vec2 pivot{0.5f};

    /// `anchor` is a fraction of the parent from its bottom left, and `offset` runs right and up from there.
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }

    static Place Center(float x, float y, float w, float h) { return At({0.5f, 0.5f}, {x, y}, {w, h}); }
    static Place Top(float x, float y, float w, float h) { return At({0.5f, 1}, {x, -y}, {w, h}); }
    static Place Bottom(float x, float y, float w, float h) { return At({0.5f, 0}, {x, y}, {w, h}); }
    static Place Left(float x, float y, float w, float h) { return At({0, 0.5f}, {x, y}, {w, h}); }
    static Place Right(float x, float y, float w, float h) { return At({1, 0.5f}, {-x, y}, {w, h}); }
    static Place TopLeft(float x, float y, float w, float h) { return At({0, 1}, {x, -y}, {w, h}); }
    static Place TopRight(float x, float y, float w, float h) { return At({1, 1}, {-x, -y}, {w, h}); }
    static Place BottomLeft(float x, float y, float w, float h) { return At({0, 0}, {x, y}, {w, h}); }
    static Place BottomRight(float x, float y, float w, float h) { return At({1, 0}, {-x, y}, {w, h}); }

    /// The whole parent, less the margins.
    static Place Fill(float left, float bottom, float right, float top) {
        return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
    }
    static Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

    /// As wide as the parent less a margin on each side, its middle `y` from the top or the bottom edge.
    static Place TopRow(float y, float h, float margin = 0) { return {{0, 1}, {1, 1}, {0, -y}, {-2 * margin, h}}; }
    static Place BottomRow(float y, float h, float margin = 0) { return {{0, 0}, {1, 0}, {0, y}, {-2 * margin, h}}; }

    /// The same rectangle, turning and scaling about another point of it.
    [[nodiscard]] Place Pivoted(Vec2 to) const {
        return {anchorMin, anchorMax, position + (to - pivot) * size, size, to};
    }
};
