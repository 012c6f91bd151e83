#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"

struct Tile {
    std::string name;
};

using TilePtr = std::shared_ptr<const Tile>;

/// Tiles in the cells of a grid. It draws nothing.
class Tilemap final : public Component {
public:
    /// An empty tile clears the cell.
    void SetTile(Vec3i cell, TilePtr tile) {
        if (tile) {
            _tiles[cell] = std::move(tile);
        } else {
            _tiles.erase(cell);
        }
    }

    /// The filled cells as (cell, tile), with x varying fastest, then y, then z.
    [[nodiscard]] const auto& Tiles() const { return _tiles; }

private:
    struct CellOrder {
        bool operator()(Vec3i a, Vec3i b) const { return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x); }
    };

    std::map<Vec3i, TilePtr, CellOrder> _tiles;
};
