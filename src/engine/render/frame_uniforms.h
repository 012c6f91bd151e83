#pragma once

#include "engine/graphics/draw_list.h"

/// The `Frame` block of `common.glsl`, which explains its members.
struct FrameUniforms {
    Mat4 toClip;
    Vec4 eye;
    Vec4 sunDirection, sunColor;
    Vec4 ambientAbove, ambientBelow;
    Vec4 zenith, horizon;
    Vec4 fogPlane;
    Vec4 screen;

    static FrameUniforms Of(const WorldView& world, Vec2i screenSize);

    /// What the shaders work out for a point of the world: the colour of the haze, and its share as the alpha.
    [[nodiscard]] Color HazeAt(Vec3 point) const;
};
