/*
 * Keeps renderers, sprites and blob shadows on live rosters while enabled, and works out the
 * matrices and meshes that renderers draw with. A skinned renderer records how the mesh lies to
 * each bone when bound, then multiplies that by the bone's current world matrix for every pose.
 * Static merging bakes the slots of solid, rigid renderers under a root into batches, disables the
 * sources, and finally gives each batch a child renderer of its own.
 */
#include "engine/graphics/mesh_renderer.h"

#include <algorithm>
#include <memory>

#include "engine/graphics/live_components.h"
#include "engine/scene/scene_object.h"

namespace {

bool IsAtOrBelow(const SceneObject* object, const SceneObject* ancestor) {
    while (object && object != ancestor) object = object->Parent().Get();
    return object == ancestor;
}

// Multiplies local matrices on the way up, leaving out the ancestor's own, so an object within
// itself gives the identity. `object` must be at or below `ancestor`, as the walk stops nowhere
// else.
Mat4 MatrixWithin(const SceneObject* object, const SceneObject* ancestor) {
    Mat4 matrix(1);
    for (; object != ancestor; object = object->Parent().Get()) matrix = object->LocalMatrix() * matrix;
    return matrix;
}

/// Goes no higher than the two objects' common ancestor, so that it holds under one that is scaled to nothing.
Mat4 MatrixBetween(const SceneObject& from, const SceneObject& to) {
    // Objects in separate trees share no ancestor: `common` then climbs to null, which
    // `IsAtOrBelow` accepts, and both matrices run up to their roots.
    const SceneObject* common = &from;
    while (!IsAtOrBelow(&to, common)) common = common->Parent().Get();
    return glm::inverse(MatrixWithin(&to, common)) * MatrixWithin(&from, common);
}

/// Static surfaces that draw alike and lie near each other.
struct StaticBatch {
    /// Batches are cut along z, so that what is out of sight can still be left out.
    static constexpr float Length = 40;

    int stretch;
    Material material;
    Mesh mesh;
};

// The reference holds only until the next call, which may grow the vector. Colour and tiling are
// not compared, since `AddToBatches` bakes them into the vertices.
Mesh& BatchFor(std::vector<StaticBatch>& batches, int stretch, const Material& material) {
    for (StaticBatch& batch : batches) {
        const Material& other = batch.material;
        if (batch.stretch == stretch && other.mainTexture == material.mainTexture && other.gloss == material.gloss &&
            other.glow == material.glow && other.doubleSided == material.doubleSided) {
            return batch.mesh;
        }
    }
    // Colour and tiling stay at their defaults, or they would apply again on top of the baked
    // ones.
    const Material plain{.mainTexture = material.mainTexture,
                         .gloss = material.gloss,
                         .glow = material.glow,
                         .doubleSided = material.doubleSided};
    batches.push_back({stretch, plain, {}});
    return batches.back().mesh;
}

// One transparent or missing material keeps the whole renderer out, because `CombineStaticMeshes`
// disables it as a whole.
bool CanCombine(const MeshRenderer& renderer) {
    const auto solid = [](const MaterialPtr& material) { return material && !material->transparent; };
    return renderer.IsEnabled() && renderer.mesh && renderer.mesh->skin.empty() && !renderer.materials.empty() &&
           std::ranges::all_of(renderer.materials, solid);
}

void AddToBatches(std::vector<StaticBatch>& batches, const MeshRenderer& renderer, const Mat4& matrix) {
    const Mesh& source = *renderer.mesh;
    // The centre decides for the whole mesh, which is not split: z = 50 falls in stretch 1, z =
    // -10 in stretch -1.
    const int stretch = FloorToInt(TransformPoint(matrix, source.bounds.Center()).z / StaticBatch::Length);
    for (int slot = 0; slot < std::ssize(source.slots); ++slot) {
        const Material& material = *renderer.materials[std::min<std::size_t>(slot, renderer.materials.size() - 1)];
        const Vec4 tiling = renderer.TilingOverride(slot).value_or(Vec4(material.tiling, material.offset));
        Mesh& batch = BatchFor(batches, stretch, material);
        const std::size_t first = batch.vertices.size();
        batch.Append(0, source, slot, matrix);
        for (std::size_t i = first; i < batch.vertices.size(); ++i) {
            Vertex& vertex = batch.vertices[i];
            vertex.color = vertex.color * material.color;
            vertex.uv = vertex.uv * Vec2(tiling) + Vec2(tiling.z, tiling.w);
        }
    }
}

}  // namespace

Material& MeshRenderer::OwnMaterial(int slot) {
    // Filling up with the last material keeps the look of the slots between: {A} asked for slot 2
    // becomes {A, A, A} before the copy.
    if (std::ssize(materials) <= slot) materials.resize(slot + 1, materials.empty() ? nullptr : materials.back());
    const auto own = std::make_shared<Material>(materials[slot] ? *materials[slot] : Material{});
    materials[slot] = own;
    return *own;
}

void MeshRenderer::SetTilingOverride(int slot, Vec4 tilingAndOffset) {
    std::erase_if(_tilingOverrides, [slot](const auto& entry) { return entry.first == slot; });
    _tilingOverrides.emplace_back(slot, tilingAndOffset);
}

std::optional<Vec4> MeshRenderer::TilingOverride(int slot) const {
    for (const auto& [overridden, tilingAndOffset] : _tilingOverrides) {
        if (overridden == slot) return tilingAndOffset;
    }
    return std::nullopt;
}

void MeshRenderer::OnEnable() {
    Live<MeshRenderer>().Add(*this);
}

void MeshRenderer::OnDisable() {
    Live<MeshRenderer>().Remove(*this);
}

void SkinnedMeshRenderer::Bind(std::vector<Ref<SceneObject>> bones) {
    _bones.clear();
    for (const auto& bone : bones) _bones.push_back({bone, MatrixBetween(Object(), *bone)});
}

void SkinnedMeshRenderer::AppendPose(std::vector<Mat4>& pose) const {
    for (const Bone& bone : _bones) {
        // A bone that is gone still gets an entry, so that later bones keep their indices; its
        // vertices follow the mesh's object.
        pose.push_back(bone.object ? bone.object->WorldMatrix() * bone.meshToBone : Object().WorldMatrix());
    }
}

void BlobShadow::OnEnable() {
    Live<BlobShadow>().Add(*this);
}

void BlobShadow::OnDisable() {
    Live<BlobShadow>().Remove(*this);
}

void SpriteRenderer::OnEnable() {
    Live<SpriteRenderer>().Add(*this);
}

void SpriteRenderer::OnDisable() {
    Live<SpriteRenderer>().Remove(*this);
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, Materials materials) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = std::move(materials);
    return renderer;
}

void CombineStaticMeshes(SceneObject& root) {
    std::vector<StaticBatch> batches;
    for (const auto& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!CanCombine(*renderer)) continue;
        AddToBatches(batches, *renderer, MatrixWithin(&renderer->Object(), &root));
        // Its geometry is now in a batch and would otherwise be drawn twice.
        renderer->SetEnabled(false);
    }
    for (StaticBatch& batch : batches) {
        batch.mesh.FitBounds();
        AddMesh(root.AddChild("Combined mesh"), std::make_shared<const Mesh>(std::move(batch.mesh)),
                {MakeMaterial(batch.material)});
    }
}
