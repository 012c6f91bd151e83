#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

struct DrawList;

/// How the world's edges are smoothed. Multisampling is the finest, and cheap on a GPU; a software rasteriser pays
/// for every sample, so there a filter over the finished world does the work.
enum class EdgeSmoothing {
    /// Multisampling on a GPU, the filter on a software rasteriser.
    Auto,
    Multisample,
    Filter,
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws lists with OpenGL ES 3 into a picture of its own, with the world's edges smoothed. A context must be current
/// for all of its life, and an application must be running whenever it draws.
class Renderer {
public:
    explicit Renderer(EdgeSmoothing edges = EdgeSmoothing::Auto);
    ~Renderer();

    /// The first call readies the shaders, and throws `ContentError` when one is missing or does not compile.
    RenderStats Draw(const DrawList& list);
    /// Copies the last picture into the window at `origin`, and clears the window around it.
    void Present(Vec2i windowSize, Vec2i origin);
    /// Hands what is drawn so far to the driver, which goes on drawing it while the caller does other work.
    void Submit();
    /// Waits until the last picture is complete.
    void Finish();
    [[nodiscard]] Bitmap ReadPixels();

private:
    struct Impl;

    EdgeSmoothing _edges;
    std::unique_ptr<Impl> _impl;
};
