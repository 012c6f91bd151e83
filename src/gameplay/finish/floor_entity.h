#pragma once

#include <utility>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"

/// The track's floor, whose second material shows the floor tier.
class FloorEntity final : public Component {
public:
    Ref<MeshRenderer> meshRenderer;

    void SetMaterial(MaterialPtr material) { meshRenderer->materials.at(1) = std::move(material); }
};
