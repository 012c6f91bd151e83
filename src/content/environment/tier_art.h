#pragma once

#include "engine/core/color.h"
#include "engine/graphics/texture.h"

enum class FloorPattern { Planks, Tiles, Parquet, Chevrons, Diamonds };

struct FloorLook {
    FloorPattern pattern;
    Color base, accent;
};

/// The length of track that one repeat of a floor's texture covers. Its u runs along the track, its v across.
inline constexpr float FloorRepeatLength = 16;

Texture FloorTexture(FloorLook look);

// The pictures on the reward popups.
Sprite FloorPicture(FloorLook look);
Sprite SleevePicture(Color cloth, Color trim);
Sprite SneakerPicture(Color upper, Color sole);
