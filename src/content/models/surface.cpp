/*
 * Turns functions and cross-sections into meshes. SurfaceMesh samples a function on a grid and
 * derives normals from the same function; LoftMesh feeds it a function that blends neighbouring
 * sections, then rewrites the texture's v.
 */
#include "content/models/surface.h"

#include <cmath>

namespace {

using PointAt = std::function<Vec3(float, float)>;

// Crosses the slopes along v and u, each measured between two points a small step apart. Only v is
// clamped, so `pointAt` must also accept u from -0.004 to 1.004.
Vec3 NormalAt(const PointAt& pointAt, float u, float v) {
    constexpr float Step = 0.004f;
    // Just inside the edges, where a row may have shrunk to a point.
    v = glm::clamp(v, 2 * Step, 1 - 2 * Step);
    const Vec3 right = pointAt(u + Step, v) - pointAt(u - Step, v);
    const Vec3 up = pointAt(u, v + Step) - pointAt(u, v - Step);
    return glm::normalize(glm::cross(up / Step, right / Step));
}

}  // namespace

Mesh SurfaceMesh(int columns, int rows, const PointAt& pointAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            mesh.vertices.push_back({pointAt(uv.x, uv.y), NormalAt(pointAt, uv.x, uv.y), uv});
        }
    }
    auto& indices = mesh.slots.emplace_back();
    // Each row has one vertex more than it has columns; 4 columns give a stride of 5.
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t below = row * stride + column, above = below + stride;
            indices.insert(indices.end(), {below, above, above + 1, below, above + 1, below + 1});
        }
    }
    mesh.FitBounds();
    return mesh;
}

Vec2 Around(float turns) {
    return {-std::sin(2 * Pi * turns), std::cos(2 * Pi * turns)};
}

// Needs at least two sections, since the rows are the gaps between them.
Mesh LoftMesh(const std::vector<Section>& sections, int segments) {
    const int rows = static_cast<int>(sections.size()) - 1;
    Mesh mesh = SurfaceMesh(segments, rows, [&](float u, float v) {
        const float place = v * static_cast<float>(rows);
        // At v = 1 with four sections, place is 3; the min picks row 2 with a blend of 1, so row +
        // 1 stays inside the list.
        const int row = std::min(FloorToInt(place), rows - 1);
        const auto pointOf = [u](const Section& section) {
            const Vec2 flat = Around(u) * section.radius;
            return Vec3(flat.x, section.y, flat.y + section.forward);
        };
        return glm::mix(pointOf(sections[row]), pointOf(sections[row + 1]), place - static_cast<float>(row));
    });
    // Sections at heights 0, 1 and 4 first get v = 0, 0.5 and 1; by height the middle one becomes
    // 0.25.
    for (Vertex& vertex : mesh.vertices)
        vertex.uv.y = InverseLerp(sections.front().y, sections.back().y, vertex.position.y);
    return mesh;
}
