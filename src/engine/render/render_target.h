#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/texture.h"
#include "engine/render/gl_objects.h"
#include "engine/render/renderer.h"

/// The picture in its two stages: with depth and smooth edges for the world, then plain for the screen's items,
/// which bring their own smooth edges and blend much faster so. The world's edges come either from multisampling
/// or from a filter that carries it over into the picture. The filter can put the picture together straight in a
/// window; a multisampled world is resolved into a picture of our own, which is then copied into the window.
class RenderTarget {
public:
    /// With no more than one sample, the filter smooths the edges.
    explicit RenderTarget(int samples);

    void Resize(Vec2i size);
    /// Whether the filter smooths the edges. Then signs, which bring their own smooth edges, mark the pixels that
    /// they cover in the world's alpha, and the filter leaves those as they are.
    [[nodiscard]] bool Filters() const { return _filter != nullptr; }
    void BindWorld() const;
    /// Binds where the picture is put together: the window if the filter can put it there, else our own picture.
    void BindPicture(const std::optional<WindowPlace>& window);
    /// Carries the world over into the bound picture.
    void Resolve() const;
    /// Copies our own picture into the window, unless it was put together there.
    void Deliver(const std::optional<WindowPlace>& window) const;
    /// Our own picture.
    [[nodiscard]] Bitmap Read() const;

private:
    /// Smooths the edges of a plain world on its way into the picture.
    struct EdgeFilter {
        /// Inside the picture's outermost pixels, whose neighbours all lie in it; and for those pixels.
        GlProgram inside{"edges"}, border{"edges", "#define AT_BORDER"};
        GlVertexArray noVertices;
        GlTexture world;
    };

    void Bind(GLuint framebuffer, Vec2i origin);

    int _samples = 0;
    Vec2i _size;
    GlFramebuffer _world, _picture;
    GlRenderbuffer _worldColor, _worldDepth, _pictureColor;
    std::unique_ptr<EdgeFilter> _filter;
    /// Where the picture is being put together, and where in it the picture's corner lies.
    GLuint _bound = 0;
    Vec2i _origin;
};
