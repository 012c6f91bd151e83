#pragma once

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/render/gl_objects.h"

/// The picture in its two stages: with depth and smooth edges for the world, then plain for the screen's items,
/// which bring their own smooth edges and blend much faster so. The world's edges come either from multisampling
/// or from a filter that carries it over into the picture.
class RenderTarget {
public:
    /// With no more than one sample, the filter smooths the edges.
    explicit RenderTarget(int samples);

    void Resize(Vec2i size);
    /// Whether the filter smooths the edges. Then the picture shares the world's depth.
    [[nodiscard]] bool Filters() const { return _filter != nullptr; }
    void BindWorld() const;
    /// Carries the world over into the picture, and leaves the picture bound.
    void Resolve() const;
    void BindPicture() const;

    void CopyToWindow(Vec2i windowSize, Vec2i origin) const;
    [[nodiscard]] Bitmap Read() const;

private:
    /// Smooths the edges of a plain world on its way into the picture.
    struct EdgeFilter {
        GlProgram program{"edges"};
        GlVertexArray noVertices;
        GlTexture world;
    };

    int _samples = 0;
    Vec2i _size;
    GlFramebuffer _world, _picture;
    GlRenderbuffer _worldColor, _worldDepth, _pictureColor;
    std::unique_ptr<EdgeFilter> _filter;
};
