#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/fading.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

/// Draws a mesh at its object, slot n in material n (or in the last, where there are fewer). No mesh, no picture.
class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    /// Shared with other renderers; replace entries freely.
    Materials materials;
    Fading fading;

    /// Swaps the slot's material for a copy that only this renderer has, to be changed right away.
    Material& OwnMaterial(int slot = 0);

    /// Overrides the tiling (x, y) and offset (z, w) of one slot without touching its material.
    void SetTilingOverride(int slot, Vec4 tilingAndOffset);
    [[nodiscard]] std::optional<Vec4> TilingOverride(int slot) const;

    /// Adds, for each bone, the matrix from the mesh to the world. A rigid mesh has none.
    virtual void AppendPose(std::vector<Mat4>& /*pose*/) const {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::pair<int, Vec4>> _tilingOverrides;
};

/// A mesh whose vertices follow the objects of a rig.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    /// `SkinWeight` counts into `bones`, which must stand, right now, as the mesh was modelled.
    void Bind(std::vector<Ref<SceneObject>> bones);

    void AppendPose(std::vector<Mat4>& pose) const override;

private:
    struct Bone {
        Ref<SceneObject> object;
        Mat4 meshToBone;
    };

    std::vector<Bone> _bones;
};

/// A soft round shadow on the ground (y = 0) under its object, scaled with it and fainter the higher it is.
class BlobShadow final : public Component {
public:
    /// Along x and z.
    Vec2 radius{0.5f};
    float opacity = 0.3f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A flat picture in the world, facing -z.
class SpriteRenderer final : public Component {
public:
    SpritePtr sprite;
    Color color;
    /// In world units.
    Vec2 size{1};
    Fading fading;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives `object` a renderer.
MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, Materials materials);

/// Merges the active meshes under `root` into a few that draw together. They must not move against it afterwards.
void CombineStaticMeshes(SceneObject& root);
