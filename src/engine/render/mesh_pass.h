#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/render/frame_uniforms.h"
#include "engine/render/gl_objects.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/renderer.h"
#include "engine/render/source_cache.h"

/// Draws the lit meshes, with one call for all that share a mesh, a slot and a texture.
class MeshPass {
public:
    MeshPass();

    /// The list must last until it has been drawn.
    void Prepare(const DrawList& list, const FrameUniforms& frame);
    /// Near ones first, so that what they hide is not shaded.
    void DrawSolid(RenderStats& stats) { Draw(_solid, stats); }
    /// Far ones first.
    void DrawSeeThrough(RenderStats& stats) { Draw(_seeThrough, stats); }
    void DropOrphans();

private:
    /// The per-instance attributes of `mesh.vert`.
    struct Instance {
        Vec4 rows[3];
        Color color;
        Vec4 tilingAndOffset;
        Vec4 finish;
    };

    struct Entry {
        const MeshItem* item;
        bool mirrored;

        /// Equal for entries that can be drawn together.
        [[nodiscard]] auto Key() const;
    };

    struct Batch {
        Entry first;
        std::size_t firstInstance = 0;
        int instanceCount = 0;
        bool glossy = false;
        /// Whether any of it lies beyond where the fog starts.
        bool fogged = false;
        /// For a skinned mesh, where it starts among the posed vertices.
        std::size_t firstPosed = 0;
    };

    void AddBatches(std::span<const Entry> entries, std::vector<Batch>& batches);
    void PoseSkins(const DrawList& list);
    void Draw(const std::vector<Batch>& batches, RenderStats& stats);
    void BindGeometry(const Batch& batch, const GpuMesh& mesh);

    /// By whether they are textured, whether they have a highlight, and whether they reach into the fog.
    GlProgram _programs[2][2][2];
    bool _isSoftware = IsSoftwareRasteriser();
    GlVertexArray _layout;
    GlBuffer _instanceBuffer, _posedBuffer;
    SourceCache<Mesh, GpuMesh> _meshes;
    SourceCache<Texture, GpuTexture> _textures;

    Vec4 _fogPlane{0};
    std::vector<Instance> _instances;
    std::vector<Vertex> _posed;
    std::vector<Batch> _solid, _seeThrough;
};
