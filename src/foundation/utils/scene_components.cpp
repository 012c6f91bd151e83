/*
 * Small components for scene objects: following a target, merging meshes, drawing outside a mask
 * and tiling a texture. Most do their work in `OnCreate`; the follower only takes its offset there
 * and then moves on every update.
 */
#include "foundation/utils/scene_components.h"

#include <cstddef>

#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Tamvel::Utils {
namespace {

/// The scale (x, y) and translation (z, w) of the material's texture on a platform of that length.
Vec4 BaseMapSt(const Material& material, float length) {
    return {length, material.tiling.y, material.offset};
}

}  // namespace

void Follower::OnCreate() {
    if (!target) {
        Log::Error("You should set target");
        return;
    }
    CalculateOffset();
    _canFollow = true;
}

// Needed again after `SetTarget`, which leaves the old offset in place.
void Follower::CalculateOffset() {
    _offset = Object().Position() - target->Position();
}

void Follower::Follow() {
    if (!_canFollow) return;
    Vec3 position = target->Position() + _offset;
    if (freezeX || freezeY || freezeZ) {
        // With both `freezeX` and `freezeZ` set, the axis is 0, so z still follows.
        const int axis = freezeX ? 0 : freezeY ? 1 : 2;
        position[axis] = Object().Position()[axis];
    }
    Object().SetPosition(position);
}

void BatchGroup::OnCreate() {
    if (_startOnInit) Combine();
}

void BatchGroup::Combine() {
    CombineStaticMeshes(Object());
}

UiMaterial CustomMaskUI::MaterialForRendering() const {
    UiMaterial material = Image::MaterialForRendering();
    // Inverts the test of the base image's material, so pixels pass where the stencil differs from
    // the reference value.
    material.stencilComparison = UiMaterial::StencilNotEqual;
    return material;
}

void PlatformTextureTilingSetter::OnCreate() {
    UpdateTiling();
    RemoveFromObject();
}

void PlatformTextureTilingSetter::UpdateTiling() {
    // A negative index becomes a huge one here, so the single bounds check below catches it too.
    const auto slot = static_cast<std::size_t>(materialIndex);
    if (slot >= meshRenderer->materials.size() || !meshRenderer->materials[slot]) return;
    const Material& material = *meshRenderer->materials[slot];
    // A platform with a z scale of 12 repeats the texture 12 times along x; y tiling and offset
    // stay the material's own.
    meshRenderer->SetTilingOverride(materialIndex, BaseMapSt(material, Object().LocalScale().z));
}

}  // namespace Tamvel::Utils
