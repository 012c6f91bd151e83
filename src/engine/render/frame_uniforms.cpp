#include "engine/render/frame_uniforms.h"

#include <algorithm>

namespace {

/// Even a camera that looks down sees the sky deepen over this top share of the picture.
constexpr float LeastSky = 0.13f;

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// The height in the picture, 0 to 1, at which the ground ahead is lost in the fog.
float VanishingHeight(const WorldView& world, const Mat4& toClip) {
    const Vec3 ahead = Normalized({world.forward.x, 0, world.forward.z});
    const Vec4 clip = toClip * Vec4(Vec3(world.eye.x, 0, world.eye.z) + ahead * world.sky.fogEnd, 1);
    return std::clamp(clip.w > 0 ? clip.y / clip.w / 2 + 0.5f : 1, 0.f, 1 - LeastSky);
}

}  // namespace

FrameUniforms FrameUniforms::Of(const WorldView& world, Vec2i screenSize) {
    const Sky& sky = world.sky;
    const Mat4 toClip = world.projection * world.view;
    const Vec4 fogPlane(world.forward, -glm::dot(world.forward, world.eye) - sky.fogStart);
    const float vanishing = VanishingHeight(world, toClip);
    return {toClip,
            Vec4(world.eye, 1),
            Vec4(Normalized(sky.sunDirection), 0),
            ToVector(sky.sunColor),
            ToVector(sky.ambientAbove),
            ToVector(sky.ambientBelow),
            ToVector(sky.zenith),
            ToVector(sky.horizon),
            fogPlane / std::max(sky.fogEnd - sky.fogStart, 0.01f),
            {screenSize, 1 / ((1 - vanishing) * static_cast<float>(screenSize.y)), -vanishing / (1 - vanishing)}};
}

Color FrameUniforms::HazeAt(Vec3 point) const {
    const Vec4 clip = toClip * Vec4(point, 1);
    const float row = clip.w > 0 ? (clip.y / clip.w + 1) / 2 * screen.y : 0;
    const Vec4 sky = glm::mix(horizon, zenith, Clamp01(row * screen.z + screen.w));
    return {sky.r, sky.g, sky.b, Clamp01(glm::dot(fogPlane, Vec4(point, 1)))};
}
