#pragma once

#include <cstddef>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/render/gl_objects.h"

/// A mesh on the graphics device.
struct GpuMesh {
    explicit GpuMesh(const Mesh& mesh);

    GlBuffer vertices, indices;
    /// Where each slot starts among the indices.
    std::vector<std::size_t> slotStarts;
};

/// A painted, mipmapped texture on the graphics device.
struct GpuTexture {
    explicit GpuTexture(const Texture& texture);

    GlTexture id;
};
