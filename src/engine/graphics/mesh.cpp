/*
 * Copies triangles from mesh to mesh under a matrix, keeping normals, winding and skin weights
 * right when the matrix stretches, mirrors or flattens. The two matrix helpers supply the rules
 * for that.
 */
#include "engine/graphics/mesh.h"

#include <limits>
#include <utility>

Mesh Mesh::WithCoarse(float from, Mesh simpler) && {
    coarse = std::make_shared<const Mesh>(std::move(simpler));
    coarseFrom = from;
    return std::move(*this);
}

void Mesh::Append(int slot, const Mesh& source, int sourceSlot, const Mat4& matrix) {
    if (std::ssize(slots) <= slot) slots.resize(slot + 1);
    auto& indices = slots[slot];
    const std::size_t firstIndex = indices.size();
    const glm::mat3 normalMatrix = NormalMatrix(matrix);

    constexpr auto NotCopied = std::numeric_limits<std::uint32_t>::max();
    // Where each source vertex went. Triangles of this call share their copies, but separate calls
    // do not.
    std::vector<std::uint32_t> copies(source.vertices.size(), NotCopied);
    for (const std::uint32_t index : source.slots[sourceSlot]) {
        if (copies[index] == NotCopied) {
            copies[index] = static_cast<std::uint32_t>(vertices.size());
            Vertex& vertex = vertices.emplace_back(source.vertices[index]);
            vertex.position = TransformPoint(matrix, vertex.position);
            const Vec3 normal = normalMatrix * vertex.normal;
            const float length = glm::length(normal);
            // A normal that the matrix reduces to nothing stays as it was in the source.
            if (length > 0) vertex.normal = normal / length;
            if (!source.skin.empty()) {
                // Vertices added earlier without weights get default ones, so that weights and
                // vertices keep the same indices.
                skin.resize(vertices.size());
                skin.back() = source.skin[index];
            }
        }
        indices.push_back(copies[index]);
    }
    if (!IsMirroring(matrix)) return;
    // Swapping two corners turns this call's triangles clockwise again.
    for (std::size_t i = firstIndex; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Mesh::FitBounds() {
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // The inverse transpose times the determinant, but without a division, so a determinant of 0
    // does no harm: flattening y gives normals along y.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return IsMirroring(matrix) ? -cofactors : cofactors;
}

bool IsMirroring(const Mat4& matrix) {
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}
