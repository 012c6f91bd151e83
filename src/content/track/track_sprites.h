#pragma once

#include "engine/core/color.h"
#include "engine/graphics/texture.h"

struct HoopColors;

/// The signs on the track's pieces, each a file of assets/sprites/track.
enum class TrackIcon { Speed, Distance, TwoBalls, ThreeBalls, TwoShooters, ThreeShooters, Spark };

SpritePtr TrackSprite(TrackIcon icon);
/// Throws `ContentError` when one is missing.
void LoadTrackSprites();

// The pictures of the reward popups, with a star for each level.
SpritePtr GateTierSprite(Color color, int level);
SpritePtr HoopTierSprite(const HoopColors& colors, int level);
SpritePtr BallTierSprite(Color color, int level);
