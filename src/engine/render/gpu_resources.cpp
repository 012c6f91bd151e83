/*
 * Copies meshes and textures into objects on the graphics device. A mesh's slots are joined into
 * one index buffer, and a texture is painted once and halved repeatedly for its smaller levels.
 */
#include "engine/render/gpu_resources.h"

#include <algorithm>

#include "engine/render/painting.h"

namespace {

/// The next smaller level of a mipmap. A software driver would first compile shaders to do this.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half{std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    // A side of one pixel has no neighbour, so the offset of 0 counts the same pixel twice. An odd
    // last row or column is left out: 5 pixels become 2.
    const std::size_t right = bitmap.width > 1 ? 4 : 0, below = bitmap.height > 1 ? bitmap.width * 4 : 0;
    std::uint8_t* to = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* from = bitmap.pixels.data() + below * 2 * y;
        // The channels advance `from` by one pixel and the loop by another, two in all.
        for (int x = 0; x < half.width; ++x, from += 4) {
            for (int channel = 0; channel < 4; ++channel, ++from) {
                *to++ = static_cast<std::uint8_t>((from[0] + from[right] + from[below] + from[below + right] + 2) / 4);
            }
            if (right == 0) break;
        }
    }
    return half;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    std::vector<std::uint32_t> all;
    for (const auto& slot : mesh.slots) {
        // Counted in indices, not bytes: slots of 6 and 9 indices start at 0 and 6.
        slotStarts.push_back(all.size());
        all.insert(all.end(), slot.begin(), slot.end());
    }
    Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, all, GL_STATIC_DRAW);
}

GpuTexture::GpuTexture(const Texture& texture) {
    Bitmap bitmap = PaintPremultiplied(texture.paint);
    glBindTexture(GL_TEXTURE_2D, id);
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        // The chain must reach 1 by 1, or the texture is incomplete for a mipmapped filter. An 8
        // by 2 picture goes through 4 by 1 and 2 by 1.
        if (bitmap.width == 1 && bitmap.height == 1) break;
        bitmap = Halved(bitmap);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}
