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
    /// A simpler mesh with the same slots, drawn instead from this far away. The distance grows with the scale.
    std::shared_ptr<const Mesh> coarse;
    float coarseFrom = 0;

    /// This mesh with such a stand-in.
    [[nodiscard]] Mesh WithCoarse(float from, Mesh simpler) &&;

    /// Adds the triangles of one of `source`'s slots, and the vertices that they use, moved by `matrix`.
    void Append(int slot, const Mesh& source, int sourceSlot, const Mat4& matrix);
    void FitBounds();
};

/// Turns normals as `matrix` turns surfaces, though not to unit length. It holds for flattened matrices too.
glm::mat3 NormalMatrix(const Mat4& matrix);

/// Whether `matrix` turns clockwise triangles into anticlockwise ones.
bool IsMirroring(const Mat4& matrix);

using MeshPtr = std::shared_ptr<const Mesh>;
