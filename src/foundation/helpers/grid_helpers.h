#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/tilemap.h"

namespace Tamvel::Utils {

/// Steps on a grid of squares.
namespace GridHelper {

enum class RectDirection { Right, Down, Left, Up };

inline const std::array<Vec3i, 4> RectDirections{{{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}}};

inline Vec3i GetVectorByDirection(RectDirection direction) {
    return RectDirections.at(static_cast<std::size_t>(direction));
}

inline Vec3i GetAdjacent(Vec3i current, RectDirection direction) {
    return current + GetVectorByDirection(direction);
}

inline Vec3i GetAdjacent(Vec3i current, const std::vector<RectDirection>& directions) {
    for (const RectDirection direction : directions) current = GetAdjacent(current, direction);
    return current;
}

}  // namespace GridHelper

/// Searches by a tile's exact name, with x varying fastest, then y, then z.
namespace TilemapHelper {

using PlacedTile = std::pair<TilePtr, Vec3i>;

inline std::vector<PlacedTile> FindTilesByName(const Tilemap& tilemap, std::string_view tileName) {
    std::vector<PlacedTile> found;
    for (const auto& [cell, tile] : tilemap.Tiles()) {
        if (tile->name == tileName) found.emplace_back(tile, cell);
    }
    return found;
}

/// No tile at (0, 0, 0) when there is none.
inline PlacedTile FindTileByName(const Tilemap& tilemap, std::string_view tileName) {
    const std::vector<PlacedTile> found = FindTilesByName(tilemap, tileName);
    return found.empty() ? PlacedTile{} : found.front();
}

}  // namespace TilemapHelper
}  // namespace Tamvel::Utils
