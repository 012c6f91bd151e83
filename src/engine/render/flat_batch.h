#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/atlas.h"
#include "engine/render/gl_objects.h"
#include "engine/render/renderer.h"

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    /// Premultiplied.
    Vec4 color;
    /// The scale and bias of the texel, which make a glyph's distances into coverage.
    Vec2 ramp{1, 0};
};

/// Its corners go round it.
using FlatQuad = std::array<FlatVertex, 4>;

inline Vec4 Premultiplied(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a);
}

/// The quad that shows `region` between two corners in the x and y of `matrix`.
FlatQuad QuadOf(const Mat4& matrix, Vec2 from, Vec2 to, const AtlasRegion& region, Color color, Vec2 ramp = {1, 0});

/// The quad without the corners that `empty` cuts off, as in `AtlasRegion::emptyCorners`. A software rasteriser
/// would pay for every pixel of them although they show nothing.
std::vector<FlatVertex> WithoutEmptyCorners(const FlatQuad& quad, const std::array<float, 4>& empty);

/// Unlit, blended shapes out of the atlas, drawn in the order of their adding with one call.
class FlatBatch {
public:
    FlatBatch();

    void Clear();
    /// Cuts what is added from now on to a rectangle in x and y.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    void Add(const FlatQuad& quad) { AddConvex(quad); }
    /// A convex polygon, its corners in order.
    void AddConvex(std::span<const FlatVertex> corners);
    /// With the program and the atlas that are bound.
    void Draw(RenderStats& stats) const;

private:
    void AddPolygon(std::span<const FlatVertex> corners);

    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::optional<Rect> _clip;
    GlVertexArray _layout;
    GlBuffer _vertexBuffer, _indexBuffer;
};
