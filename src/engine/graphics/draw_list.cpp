/*
 * Gathers what the main camera can see into the flat lists of a `DrawList`. The camera's view is
 * taken first, because culling, depth and fading all read it; then each live component goes to the
 * collector for its kind, which drops it or appends plain values. One `Frustum` and one `Fade`
 * serve the whole pass, while particles and trails add themselves. Apart from the debug lines and
 * the view, entries are appended to what is there, so a list that is used again needs `Clear`
 * first.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/live_components.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_effect.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr Color ShadowColor = Rgb(0x2a1838);
/// Just above the floor and whatever is painted on it.
constexpr float ShadowLift = 0.04f;
/// The height at which a shadow has half its strength.
constexpr float ShadowHalfHeight = 5;

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const WorldView& world) {
        // After the transpose, `rows[i]` dotted with a point gives clip coordinate i. A bound such
        // as -w <= x then becomes the plane `rows[3] + rows[0]`, whose dot product is not negative
        // on the inner side.
        const Mat4 rows = glm::transpose(world.projection * world.view);
        // Far and near come first: on a long track they turn away nearly everything.
        _planes = {rows[3] - rows[2], rows[3] + rows[2], rows[3] - rows[0],
                   rows[3] + rows[0], rows[3] - rows[1], rows[3] + rows[1]};
        // With normals of unit length the dot product is a distance in world units, which the
        // tests below compare with a radius.
        for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));
    }

    // Rejects a sphere only when it lies wholly behind one plane. One just outside a corner of the
    // view can still pass, which costs a draw but loses nothing visible.
    [[nodiscard]] bool Touches(Vec3 center, float radius) const {
        return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
    }

    /// The box of `halfSize` around `center` that is turned and stretched by `matrix`.
    [[nodiscard]] bool Touches(Vec3 center, Vec3 halfSize, const Mat4& matrix) const {
        const glm::mat3 axes(matrix);
        return std::ranges::all_of(_planes, [&](Vec4 plane) {
            // The vector times the matrix dots the plane's normal with each of the box's axes.
            // Weighted by the half size, that is how far the box reaches towards the plane: an
            // unturned box of half size (1, 2, 3) reaches 2 along a normal of (0, 1, 0).
            return glm::dot(plane, Vec4(center, 1)) >= -glm::dot(glm::abs(Vec3(plane) * axes), halfSize);
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

/// How much is left of what fades: whatever gives way, between the eye and what the camera keeps in view. Nothing is
/// left of what lies beyond its draw distance.
class Fade {
public:
    Fade(const Camera& camera, const WorldView& world) : _eye(world.eye) {
        // Along the ground, so that a tall piece and a low one that stand together fade together.
        const Vec3 heading(world.forward.x, 0, world.forward.z);
        // A camera that looks straight down has no heading along the ground, and normalizing a
        // zero vector would spoil every opacity.
        _heading = glm::length(heading) > 1e-3f ? glm::normalize(heading) : world.forward;
        // `_clearTo` stays empty here, which tells `Opacity` that nothing has to give way.
        if (!camera.keepInView) return;
        const float kept = glm::dot(camera.keepInView->Position() - _eye, _heading);
        // With the kept object 10 ahead and a clearing of (2, 4), things are untouched from 8 on
        // and gone at 6, so one at 7 has opacity 0.5. The small minimum gap keeps the divisor in
        // `Opacity` from being zero when both numbers are equal.
        _clearFrom = kept - camera.clearing.x;
        _clearTo = kept - std::max(camera.clearing.y, camera.clearing.x + 1e-3f);
    }

    /// From 1, untouched, to 0, gone. `depth` is how far in front of the eye `center` lies.
    [[nodiscard]] float Opacity(const Fading& fading, Vec3 center, float depth) const {
        // A cut, not a fade: a see-through solid draws alone, and a whole row of them far away costs many draws.
        if (fading.drawDistance > 0 && depth > fading.drawDistance) return 0;
        if (!fading.givesWay || !_clearTo) return 1;
        return Clamp01((glm::dot(center - _eye, _heading) - *_clearTo) / (_clearFrom - *_clearTo));
    }

private:
    Vec3 _eye, _heading;
    float _clearFrom = 0;
    std::optional<float> _clearTo;
};

// Lengths of the matrix's columns, so a mirrored axis comes out positive.
Vec3 ScaleOf(const Mat4& matrix) {
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

WorldView ViewOf(const Camera& camera, const Sky& sky) {
    const Quat rotation = camera.Object().Rotation();
    return {camera.ViewMatrix(),
            camera.ProjectionMatrix(),
            camera.Object().Position(),
            rotation * Axis::Right,
            rotation * Axis::Up,
            rotation * Axis::Forward,
            sky};
}

const MeshPtr& DetailFor(const MeshPtr& mesh, float distance) {
    return mesh->coarse && distance >= mesh->coarseFrom ? DetailFor(mesh->coarse, distance) : mesh;
}

void CollectMesh(DrawList& list, const Frustum& frustum, const Fade& fade, const MeshRenderer& renderer) {
    if (!renderer.mesh || renderer.materials.empty()) return;
    const Mesh& mesh = *renderer.mesh;
    // The pose is appended before culling because its first bone places the box to be tested. Each
    // early return below must cut `bones` back to this size, or the matrices of unseen meshes
    // would pile up.
    const int firstBone = static_cast<int>(list.bones.size());
    if (!mesh.skin.empty()) renderer.AppendPose(list.bones);
    const int boneCount = static_cast<int>(list.bones.size()) - firstBone;

    // A posed mesh may reach well out of the box that it was modelled in.
    const Mat4& toWorld = boneCount > 0 ? list.bones[firstBone] : renderer.Object().WorldMatrix();
    // 0.7 of the diagonal is a little more than half of it, on every axis: bounds of (1, 2, 2)
    // have a diagonal of 3 and are tested as 2.1 each way.
    const Vec3 halfSize = boneCount > 0 ? Vec3(glm::length(mesh.bounds.Size()) * 0.7f) : mesh.bounds.Size() / 2.f;
    const Vec3 center = TransformPoint(toWorld, mesh.bounds.Center());
    if (!frustum.Touches(center, halfSize, toWorld) || ScaleOf(toWorld) == Vec3(0)) {
        list.bones.resize(firstBone);
        return;
    }

    const float depth = list.world.DepthOf(center);
    const float opacity = fade.Opacity(renderer.fading, center, depth);
    if (opacity <= 0) {
        list.bones.resize(firstBone);
        return;
    }
    // Dividing by the scale lets a mesh of twice the height keep its detail twice as far: with
    // `coarseFrom` 20 and a scale of 2 it changes at a depth of 40.
    const MeshPtr& shown = DetailFor(renderer.mesh, depth / ScaleOf(toWorld).y);
    for (int slot = 0; slot < std::ssize(shown->slots); ++slot) {
        // When a mesh has more slots than there are materials, the last material serves the rest.
        const MaterialPtr& material = renderer.materials[std::min<std::size_t>(slot, renderer.materials.size() - 1)];
        if (!material || shown->slots[slot].empty() || (material->transparent && material->color.a <= 0)) continue;
        const Vec4 tiling = renderer.TilingOverride(slot).value_or(Vec4(material->tiling, material->offset));
        // A solid's alpha means nothing until it fades.
        Color color = material->color;
        if (opacity < 1) color.a = material->transparent ? color.a * opacity : opacity;
        list.meshes.push_back({shown, slot, toWorld, color, material->mainTexture, tiling, material->gloss,
                               material->glow, material->transparent || opacity < 1, material->doubleSided, firstBone,
                               boneCount, depth});
    }
}

void CollectShadow(DrawList& list, const Frustum& frustum, const BlobShadow& shadow) {
    const Mat4& toWorld = shadow.Object().WorldMatrix();
    const Vec3 scale = ScaleOf(toWorld);
    const Vec2 radius = shadow.radius * Vec2(scale.x, scale.z);
    // The shadow lies at floor height whatever the object's own height, which only weakens it.
    const Vec3 center(toWorld[3].x, ShadowLift, toWorld[3].z);
    const float height = toWorld[3].y;
    if (height < -0.5f || !frustum.Touches(center, std::max(radius.x, radius.y))) return;

    // An opacity of 0.6 drops to 0.3 at a height of 5. Heights below the floor count as 0, so that
    // sinking does not darken the shadow.
    const float opacity = shadow.opacity / (1 + std::max(height, 0.f) / ShadowHalfHeight);
    // The dot's soft rim straddles the shadow's radius.
    const Vec2 half = radius * 1.2f;
    list.shadows.push_back({nullptr, center, {half.x, 0, 0}, {0, 0, half.y}, ShadowColor.WithAlpha(opacity)});
}

void CollectSprite(DrawList& list, const Frustum& frustum, const Fade& fade, const SpriteRenderer& renderer) {
    const Mat4& toWorld = renderer.Object().WorldMatrix();
    const Vec2 half = renderer.size / 2.f;
    if (!renderer.sprite || renderer.color.a <= 0 || !frustum.Touches(toWorld[3], Vec3(half, 0), toWorld)) return;
    const float opacity = fade.Opacity(renderer.fading, toWorld[3], list.world.DepthOf(toWorld[3]));
    if (opacity <= 0) return;
    // The matrix's first two columns already hold the object's turn and scale, so times the half
    // size they are the quad's half axes.
    list.quads.push_back({renderer.sprite, toWorld[3], toWorld[0] * half.x, toWorld[1] * half.y,
                          renderer.color.WithAlpha(renderer.color.a * opacity)});
}

void CollectText(DrawList& list, const Frustum& frustum, const Fade& fade, const WorldText& text) {
    if (text.text.empty() || text.color.a <= 0) return;
    Mat4 toWorld = text.Object().WorldMatrix();
    const Vec3 position = toWorld[3], scale = ScaleOf(toWorld);
    // A radius guessed from the text's length, as if each byte were as wide as the text size: 6
    // bytes of size 0.5 at scale 2 give 6.
    const float reach = text.style.size * static_cast<float>(text.text.size()) * std::max(scale.x, scale.y);
    if (scale.x == 0 || scale.y == 0 || !frustum.Touches(position, reach)) return;
    const WorldView& world = list.world;
    const float opacity = fade.Opacity(text.fading, position, world.DepthOf(position));
    if (opacity <= 0) return;

    // Only the x and y axes turn to the camera, since a label lies in those two; the scale is put
    // back because the camera's axes have unit length.
    if (text.facesCamera) {
        toWorld[0] = Vec4(world.right * scale.x, 0);
        toWorld[1] = Vec4(world.up * scale.y, 0);
    }
    if (const float distance = glm::distance(position, world.eye); text.depthBias != 0 && distance > 0) {
        // Moves the label towards the eye and shrinks it by the same factor, so it looks unchanged
        // but lies in front of what is near it. At a distance of 10 with a bias of 2 it stands at
        // 8 and 0.8 of its size. The floor of 0.1 keeps it from reaching the eye or passing behind
        // it.
        const float nearer = std::max(1 - text.depthBias / distance, 0.1f);
        toWorld[0] *= nearer;
        toWorld[1] *= nearer;
        toWorld[3] = Vec4(glm::mix(world.eye, position, nearer), 1);
    }
    list.labels.push_back({text.text, text.style, text.box, toWorld, text.color.WithAlpha(text.color.a * opacity)});
}

}  // namespace

// Leaves `screenSize` as it is. The vectors keep their memory for the next filling.
void DrawList::Clear() {
    world = {};
    meshes.clear();
    bones.clear();
    shadows.clear();
    quads.clear();
    ribbons.clear();
    rungs.clear();
    labels.clear();
    lines.clear();
    screen.clear();
}

void CollectWorld(DrawList& list) {
    // Set before the camera is looked up, so that a list without a camera still has its sky.
    // `ViewOf` then makes a whole new view and has to be handed the sky to carry it over.
    list.world.sky = *CurrentSky();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    list.world = ViewOf(*camera, list.world.sky);

    const Frustum frustum(list.world);
    const Fade fade(*camera, list.world);
    Live<MeshRenderer>().ForEach([&](const MeshRenderer& renderer) { CollectMesh(list, frustum, fade, renderer); });
    Live<BlobShadow>().ForEach([&](const BlobShadow& shadow) { CollectShadow(list, frustum, shadow); });
    Live<SpriteRenderer>().ForEach(
        [&](const SpriteRenderer& renderer) { CollectSprite(list, frustum, fade, renderer); });
    Live<WorldText>().ForEach([&](const WorldText& text) { CollectText(list, frustum, fade, text); });
    ParticleEffect::CollectAll(list);
    TrailRenderer::CollectAll(list);
    list.lines = DebugDraw::PendingLines();
}
