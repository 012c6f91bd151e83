#pragma once

#include "engine/core/color.h"
#include "engine/graphics/texture.h"

class SceneObject;

/// The colours of a stage, from the heart of its rays outwards.
struct StageLight {
    Color heart;
    Color middle;
    Color rim;
};

namespace StageLights {
inline constexpr StageLight Victory{Rgb(0x5fe0ff), Rgb(0x2f74f5), Rgb(0x4a22b8)};
inline constexpr StageLight Prize{Rgb(0xff8fd8), Rgb(0x9147f0), Rgb(0x3a25b0)};
inline constexpr StageLight Defeat{Rgb(0x8792dc), Rgb(0x4d54a8), Rgb(0x262a6b)};
}  // namespace StageLights

/// Soft rays on a gradient, to be stretched over a portrait screen. It is opaque.
SpritePtr StageSprite(const StageLight& light);
/// Fills the screen with a stage and lets no press through. The world behind it is not drawn.
SceneObject& AddStage(SceneObject& parent, const StageLight& light);
/// Stars and slips of paper that drift down over the whole of `parent`.
void AddFallingConfetti(SceneObject& parent);
