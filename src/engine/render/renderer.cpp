#include "engine/render/renderer.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/render/atlas.h"
#include "engine/render/decal_pass.h"
#include "engine/render/frame_uniforms.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/render_target.h"
#include "engine/render/screen_pass.h"
#include "engine/render/text_painter.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int FramesBetweenSweeps = 60;
constexpr int Samples = 4;

int SamplesFor(EdgeSmoothing edges) {
    switch (edges) {
        case EdgeSmoothing::Auto: return IsSoftwareRasteriser() ? 1 : Samples;
        case EdgeSmoothing::Multisample: return Samples;
        case EdgeSmoothing::Filter: return 1;
    }
    return Samples;
}

/// A picture with one of each kind of thing. Drivers finish compiling a shader only when it first draws, and
/// that must not be in the middle of a run.
DrawList WarmUpList(Vec2i screenSize) {
    DrawList list{.screenSize = screenSize};
    const auto mesh = std::make_shared<const Mesh>(MeshBuilder().Quad({}, Vec2(1)).Build());
    const auto texture = std::make_shared<const Texture>(Texture{[] { return Bitmap::Filled({4, 4}, {}); }});
    // Each once near and once in the fog.
    Mat4 inFog(1);
    inFog[3] = Vec4(list.world.forward * list.world.sky.fogEnd, 1);
    for (const Mat4& toWorld : {Mat4(1), inFog}) {
        for (const TexturePtr& surface : {TexturePtr(), texture}) {
            list.meshes.push_back({.mesh = mesh, .toWorld = toWorld, .texture = surface});
            list.meshes.push_back(
                {.mesh = mesh, .toWorld = toWorld, .texture = surface, .gloss = 1, .doubleSided = true});
            list.meshes.push_back({.mesh = mesh, .toWorld = toWorld, .texture = surface, .transparent = true});
        }
    }
    list.quads.push_back({nullptr, {}, Axis::Right, Axis::Up});
    list.screen.push_back({ScreenImage{}, {0, 0, 8, 8}});
    return list;
}

}  // namespace

struct Renderer::Impl {
    explicit Impl(EdgeSmoothing edges) : target(SamplesFor(edges)) {}

    RenderStats Draw(const DrawList& list, const std::optional<WindowPlace>& window);
    void PrepareFlats(const DrawList& list, const FrameUniforms& frame);
    void DrawWorld(const DrawList& list, const FrameUniforms& frame, RenderStats& stats);
    void DrawSky(RenderStats& stats) const;
    void Sweep();

    RenderTarget target;
    GlBuffer frameBuffer;
    GlProgram skyProgram{"sky"};
    GlVertexArray noVertices;
    Atlas atlas;
    TextPainter text{atlas};
    MeshPass meshes;
    DecalPass decals{atlas, text};
    ScreenPass screen{atlas, text};
    std::uint64_t framesDrawn = 0;
};

RenderStats Renderer::Impl::Draw(const DrawList& list, const std::optional<WindowPlace>& window) {
    const Vec2i size = glm::max(list.screenSize, 1);
    target.Resize(size);
    atlas.FitToScreen(size);
    const FrameUniforms frame = FrameUniforms::Of(list.world, size);
    glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::FrameBinding, frameBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PrepareFlats(list, frame);

    RenderStats stats;
    if (!screen.HidesWorld()) DrawWorld(list, frame, stats);
    target.BindPicture(window);
    if (!screen.HidesWorld()) target.Resolve();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    screen.Draw(stats);
    target.Deliver(window);

    if (framesDrawn % FramesBetweenSweeps == 0) Sweep();
    return stats;
}

void Renderer::Impl::PrepareFlats(const DrawList& list, const FrameUniforms& frame) {
    // A full atlas is first emptied of the past; only if this one frame is too much for it does detail give way.
    for (float detail = 1;; detail /= 2) {
        screen.Prepare(list);
        if (!screen.HidesWorld()) decals.Prepare(list, frame);
        if (!atlas.HasOverflowed() || detail < 0.1f) return;
        atlas.Restart(detail);
    }
}

void Renderer::Impl::DrawWorld(const DrawList& list, const FrameUniforms& frame, RenderStats& stats) {
    meshes.Prepare(list, frame);
    target.BindWorld();
    const Color horizon = list.world.sky.horizon;
    glClearColor(horizon.r, horizon.g, horizon.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    meshes.DrawSolid(stats);
    glDepthMask(GL_FALSE);
    DrawSky(stats);

    glEnable(GL_BLEND);
    decals.DrawShadows(stats);
    meshes.DrawSeeThrough(stats);
    // Signs bring their own smooth edges, which the filter would only blur: it leaves alone the pixels whose alpha
    // they lower.
    if (target.Filters()) glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    decals.DrawSigns(stats);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Impl::DrawSky(RenderStats& stats) const {
    skyProgram.Use();
    glBindVertexArray(noVertices);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++stats.drawCalls;
    stats.triangles += 2;
}

void Renderer::Impl::Sweep() {
    meshes.DropOrphans();
    atlas.DropOrphans();
    text.DropUnused();
}

Renderer::Renderer(EdgeSmoothing edges) : _edges(edges) {
#ifdef __GLIBC__
    // A software rasteriser allocates and frees megabytes in every frame. Left to itself, the allocator sometimes
    // hands them back to the kernel each time, and faulting them in again triples the cost of a frame.
    constexpr int KeptBytes = 48 << 20, MappedFromBytes = 2 << 20;
    if (IsSoftwareRasteriser()) {
        mallopt(M_TRIM_THRESHOLD, KeptBytes);
        mallopt(M_MMAP_THRESHOLD, MappedFromBytes);
    }
#endif
}

Renderer::~Renderer() = default;

RenderStats Renderer::Draw(const DrawList& list, const std::optional<WindowPlace>& window) {
    if (!_impl) _impl = std::make_unique<Impl>(_edges);
    // Not before the first picture, which the player is waiting for.
    if (++_impl->framesDrawn == 2) _impl->Draw(WarmUpList(list.screenSize), {});
    return _impl->Draw(list, window);
}

void Renderer::Submit() {
    glFlush();
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::ReadPixels() {
    return _impl ? _impl->target.Read() : Bitmap{};
}
