#pragma once

#include <memory>
#include <optional>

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

/// A window's size in pixels, and where in it the picture's lower left corner goes.
struct WindowPlace {
    Vec2i size, origin;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws lists with OpenGL ES 3, with the world's edges smoothed, into a window or a picture of its own. A context must
/// be current for all of its life, and an application must be running whenever it draws.
class Renderer {
public:
    explicit Renderer(EdgeSmoothing edges = EdgeSmoothing::Auto);
    ~Renderer();

    /// The first call readies the shaders, and throws `ContentError` when one is missing or does not compile. With a
    /// window, the picture ends up in the window's back buffer, the rest of which is cleared, ready to be swapped.
    RenderStats Draw(const DrawList& list, const std::optional<WindowPlace>& window = {});
    /// Hands what is drawn so far to the driver, which goes on drawing it while the caller does other work.
    void Submit();
    /// Waits until the last picture is complete.
    void Finish();
    /// The last picture drawn without a window.
    [[nodiscard]] Bitmap ReadPixels();

private:
    struct Impl;

    EdgeSmoothing _edges;
    std::unique_ptr<Impl> _impl;
};
