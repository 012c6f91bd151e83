#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/texture.h"

/// How a surface looks: `color` times the texture times the mesh's vertex colour, lit by the sky and the sun.
/// Materials that differ only in their numbers still draw together.
struct Material {
    Color color;
    TexturePtr mainTexture;
    Vec2 tiling{1};
    Vec2 offset;
    /// Strength of the highlight: 0 is cloth, 1 polished plastic.
    float gloss = 0.15f;
    /// 0 is lit, 1 shows its own colour whatever the light.
    float glow = 0;
    /// Blended by alpha, after everything solid.
    bool transparent = false;
    bool doubleSided = false;
};

using MaterialPtr = std::shared_ptr<const Material>;
using Materials = std::vector<MaterialPtr>;

inline MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<const Material>(std::move(material));
}
