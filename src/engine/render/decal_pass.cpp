/*
 * Turns the flat things of a draw list into triangles in two batches and draws either of them on
 * request. `Prepare` has to come first: it stores the frame's uniforms, which all measuring and
 * fogging here read, then empties and refills both batches. The size of a thing on the screen
 * decides how finely its sprite is painted. As the shapes are blended, signs are added from far to
 * near, with the debug lines last and so on top.
 */
#include "engine/render/decal_pass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <variant>

namespace {

struct Sign {
    float depth;
    std::variant<const WorldQuad*, const Ribbon*, const WorldLabel*> what;
};

// The pointers lead into `list`, so the result must not outlive it. Signs of equal depth stay in
// the order of adding: quads, ribbons, labels.
std::vector<Sign> BackToFront(const DrawList& list) {
    const WorldView& world = list.world;
    std::vector<Sign> signs;
    for (const WorldQuad& quad : list.quads) signs.push_back({world.DepthOf(quad.center), &quad});
    for (const Ribbon& ribbon : list.ribbons) {
        // A ribbon counts as deep as the left end of its last rung, so it must have at least one.
        signs.push_back({world.DepthOf(list.rungs[ribbon.firstRung + ribbon.rungCount - 1].left), &ribbon});
    }
    // A text on a picture comes after it, although its middle may lie a little deeper under a tilted camera.
    constexpr float LabelLead = 0.5f;
    for (const WorldLabel& label : list.labels) signs.push_back({world.DepthOf(label.toWorld[3]) - LabelLead, &label});
    std::ranges::stable_sort(signs, std::greater(), &Sign::depth);
    return signs;
}

}  // namespace

void DecalPass::Prepare(const DrawList& list, const FrameUniforms& frame) {
    _frame = frame;
    _shadows.Clear();
    _signs.Clear();
    for (const WorldQuad& shadow : list.shadows) AddQuad(_shadows, shadow);
    for (const Sign& sign : BackToFront(list)) {
        if (const auto* quad = std::get_if<const WorldQuad*>(&sign.what)) {
            AddQuad(_signs, **quad);
        } else if (const auto* ribbon = std::get_if<const Ribbon*>(&sign.what)) {
            AddRibbon(std::span(list.rungs).subspan((*ribbon)->firstRung, (*ribbon)->rungCount));
        } else {
            AddLabel(*std::get<const WorldLabel*>(sign.what));
        }
    }
    for (const DebugLine& line : list.lines) AddLine(line);
}

void DecalPass::AddQuad(FlatBatch& batch, const WorldQuad& quad) {
    AtlasRegion region = _atlas.SoftDot();
    if (quad.sprite) {
        const Vec2 pixels(Pixels(quad.center, quad.halfRight), Pixels(quad.center, quad.halfUp));
        // Twice the half side in pixels over the sprite's size: a half side of 32 pixels on a
        // sprite 64 wide gives 2 * 32 / 64 = 1 pixel per unit. The more demanding side decides.
        const Vec2 density = 2.f * pixels / quad.sprite->size;
        // What sweeps past the camera is not worth a painting of its size.
        constexpr float MostDensity = 1.8f;
        region = _atlas.Find(quad.sprite, std::min(std::max(density.x, density.y), MostDensity));
    }
    const Mat4 matrix(Vec4(quad.halfRight, 0), Vec4(quad.halfUp, 0), Vec4(0), Vec4(quad.center, 1));
    batch.AddConvex(WithoutEmptyCorners(QuadOf(matrix, Vec2(-1), Vec2(1), region, Fogged(quad.color, quad.center)),
                                        region.emptyCorners));
}

void DecalPass::AddRibbon(std::span<const RibbonRung> rungs) {
    // A cut through the middle of the dot gives the ribbon soft sides.
    const Vec2 left = _atlas.SoftDot().At({0.04f, 0.5f}), right = _atlas.SoftDot().At({0.96f, 0.5f});
    for (std::size_t i = 1; i < rungs.size(); ++i) {
        const RibbonRung &from = rungs[i - 1], &to = rungs[i];
        const Vec4 fromColor = Premultiplied(Fogged(from.color, from.left));
        const Vec4 toColor = Premultiplied(Fogged(to.color, to.left));
        _signs.Add({{{from.left, left, fromColor},
                     {to.left, left, toColor},
                     {to.right, right, toColor},
                     {from.right, right, fromColor}}});
    }
}

void DecalPass::AddLabel(const WorldLabel& label) {
    const Vec3 position = label.toWorld[3];
    // The geometric mean of both directions, so that 4 and 9 pixels per unit give 6.
    const float pixelsPerUnit = std::sqrt(Pixels(position, label.toWorld[0]) * Pixels(position, label.toWorld[1]));
    _text.Paint(_signs, label.text, label.style, label.box,
                {label.toWorld, pixelsPerUnit, label.color, _frame.HazeAt(position)});
}

void DecalPass::AddLine(const DebugLine& line) {
    const auto halfWidthAt = [&](Vec3 point) {
        const Vec3 across = Normalized(glm::cross(line.to - line.from, point - Vec3(_frame.eye)));
        // One pixel to either side: where a unit covers 50 pixels, the offset is 0.02. Far away it
        // stops growing at one unit.
        return across / std::max(Pixels(point, across), 1.f);
    };
    const Vec3 atStart = halfWidthAt(line.from), atEnd = halfWidthAt(line.to);
    const Vec2 uv = _atlas.White().At(Vec2(0.5f));
    const Vec4 color = Premultiplied(line.color);
    _signs.Add({{{line.from - atStart, uv, color},
                 {line.to - atEnd, uv, color},
                 {line.to + atEnd, uv, color},
                 {line.from + atStart, uv, color}}});
}

float DecalPass::Pixels(Vec3 point, Vec3 step) const {
    const Vec4 at = _frame.toClip * Vec4(point, 1), by = _frame.toClip * Vec4(step, 0);
    const float w = std::max(std::abs(at.w), 0.1f);
    // A step changes x / w by (dx - x / w * dw) / w, the slope of the perspective division. Clip
    // space is 2 wide, hence half the screen. The floor under w prevents a division by zero in the
    // plane of the camera.
    return glm::length((Vec2(by) - Vec2(at) * (by.w / w)) / w * Vec2(_frame.screen) / 2.f);
}

Color DecalPass::Fogged(Color color, Vec3 point) const {
    // Thins the colour instead of tinting it, so that the background shows through: alpha 0.8 in a
    // haze of 0.25 becomes 0.6.
    return color.WithAlpha(color.a * (1 - _frame.HazeAt(point).a));
}

void DecalPass::Draw(const FlatBatch& batch, RenderStats& stats) const {
    _program.Use();
    _atlas.Bind();
    // Culling stays off afterwards; `MeshPass::Draw` sets it anew for each batch.
    glDisable(GL_CULL_FACE);
    batch.Draw(stats);
}
