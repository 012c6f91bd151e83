#pragma once

#include "engine/graphics/texture.h"
#include "engine/render/gl_objects.h"

/// The picture in its two stages: multisampled and with depth for the world, then plain for the screen's items,
/// which bring their own smooth edges and blend much faster so.
class RenderTarget {
public:
    explicit RenderTarget(int samples);

    void Resize(Vec2i size);
    void BindWorld() const;
    /// Carries the world over into the picture.
    void Resolve() const;
    void BindPicture() const;

    void CopyToWindow(Vec2i windowSize, Vec2i origin) const;
    [[nodiscard]] Bitmap Read() const;

private:
    int _samples = 0;
    Vec2i _size;
    GlFramebuffer _world, _picture;
    GlRenderbuffer _worldColor, _worldDepth, _pictureColor;
};
