#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;
};

/// The two bones that carry a vertex, and the second one's share.
struct SkinWeight {
    std::uint8_t first = 0, second = 0;
    float blend = 0;
};

/// Triangles, clockwise as seen from outside, in one index list for each material slot.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> slots;
    /// One for each vertex, or none.
    std::vector<SkinWeight> skin;
    Bounds bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;
