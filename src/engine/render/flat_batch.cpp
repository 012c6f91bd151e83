/*
 * Collects convex polygons as one list of vertices and indices, and sends them to the device in a
 * single draw call. Quads are built from a matrix and an atlas region, may lose their empty
 * corners, and are cut to the clip rectangle as they are added. A change of the clip therefore
 * leaves earlier shapes as they were. The corners must go round the polygon at every step, because
 * both the cutting and the final split into triangles rely on neighbours.
 */
#include "engine/render/flat_batch.h"

#include <algorithm>
#include <cstddef>

namespace {

FlatVertex Between(const FlatVertex& from, const FlatVertex& to, float share) {
    // The ramp is taken from `from` unmixed, so the corners of one polygon should share it.
    return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
            glm::mix(from.color, to.color, share), from.ramp};
}

/// The part of a convex polygon where `side * (position[axis] - limit)` is not negative.
std::vector<FlatVertex> Cut(std::span<const FlatVertex> corners, int axis, float limit, float side) {
    std::vector<FlatVertex> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const FlatVertex &from = corners[i], &to = corners[(i + 1) % corners.size()];
        const float here = side * (from.position[axis] - limit), there = side * (to.position[axis] - limit);
        if (here >= 0) kept.push_back(from);
        if ((here >= 0) == (there >= 0)) continue;
        // The side crosses the limit here. Distances of 3 and -1 give a share of 3 / (3 + 1) =
        // 0.75. The divisor cannot be zero, since exactly one of the two is negative.
        kept.push_back(Between(from, to, here / (here - there)));
    }
    return kept;
}

}  // namespace

FlatQuad QuadOf(const Mat4& matrix, Vec2 from, Vec2 to, const AtlasRegion& region, Color color, Vec2 ramp) {
    // Only the sideways part carries the matrix's origin, so that adding the upright part does not
    // count it twice.
    const Vec3 left = matrix[3] + matrix[0] * from.x, right = matrix[3] + matrix[0] * to.x;
    const Vec3 down = matrix[1] * from.y, up = matrix[1] * to.y;
    const Vec4 tint = Premultiplied(color);
    return {{{left + down, region.from, tint, ramp},
             {left + up, {region.from.x, region.to.y}, tint, ramp},
             {right + up, region.to, tint, ramp},
             {right + down, {region.to.x, region.from.y}, tint, ramp}}};
}

std::vector<FlatVertex> WithoutEmptyCorners(const FlatQuad& quad, const std::array<float, 4>& empty) {
    std::vector<FlatVertex> corners;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        if (empty[i] <= 0) {
            corners.push_back(quad[i]);
            continue;
        }
        // First the point towards the previous corner, then the one towards the next, which keeps
        // the order. Four cut corners make an octagon. The shares at both ends of a side must not
        // add up to more than 1, or the outline would cross itself.
        corners.push_back(Between(quad[i], quad[(i + 3) % 4], empty[i]));
        corners.push_back(Between(quad[i], quad[(i + 1) % 4], empty[i]));
    }
    return corners;
}

FlatBatch::FlatBatch() {
    glBindVertexArray(_layout);
    // Each attribute remembers the buffer bound at this moment. `Draw` refills that same buffer,
    // so the layout stays valid.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    PointAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
    PointAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    PointAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));
    PointAttribute(3, 2, sizeof(FlatVertex), offsetof(FlatVertex, ramp));
    for (GLuint location = 0; location < 4; ++location) glEnableVertexAttribArray(location);
}

void FlatBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    // The clip goes too, and must be set again after clearing.
    _clip.reset();
}

void FlatBatch::AddConvex(std::span<const FlatVertex> corners) {
    if (!_clip) return AddPolygon(corners);
    Vec2 min(Infinity), max(-Infinity);
    for (const FlatVertex& corner : corners) {
        min = glm::min(min, Vec2(corner.position));
        max = glm::max(max, Vec2(corner.position));
    }
    const Vec2 clipMin = _clip->Min(), clipMax = _clip->Max();
    // Shapes that merely touch the rectangle are dropped as well.
    if (max.x <= clipMin.x || max.y <= clipMin.y || min.x >= clipMax.x || min.y >= clipMax.y) return;
    if (min.x >= clipMin.x && min.y >= clipMin.y && max.x <= clipMax.x && max.y <= clipMax.y)
        return AddPolygon(corners);
    // Left, right, bottom, top; a side of -1 keeps what lies below the limit. Each cut works on
    // the result of the one inside it.
    AddPolygon(Cut(Cut(Cut(Cut(corners, 0, clipMin.x, 1), 0, clipMax.x, -1), 1, clipMin.y, 1), 1, clipMax.y, -1));
}

void FlatBatch::AddPolygon(std::span<const FlatVertex> corners) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. Fewer than three
    // give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

void FlatBatch::Draw(RenderStats& stats) const {
    if (_indices.empty()) return;
    // The binding of the index buffer belongs to the vertex array, so the layout must be bound
    // before the indices are uploaded.
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STREAM_DRAW);
    const auto count = static_cast<GLsizei>(_indices.size());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += count / 3;
}
