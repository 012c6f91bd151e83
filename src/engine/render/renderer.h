#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

struct DrawList;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws lists with OpenGL ES 3 into a multisampled picture of its own. A context must be current for all of its
/// life, and an application must be running whenever it draws.
class Renderer {
public:
    explicit Renderer(int samples = 4);
    ~Renderer();

    /// The first call readies the shaders, and throws `ContentError` when one is missing or does not compile.
    RenderStats Draw(const DrawList& list);
    /// Copies the last picture into the window at `origin`, and clears the window around it.
    void Present(Vec2i windowSize, Vec2i origin);
    /// Waits until the last picture is complete.
    void Finish();
    [[nodiscard]] Bitmap ReadPixels();

private:
    struct Impl;

    int _samples;
    std::unique_ptr<Impl> _impl;
};
