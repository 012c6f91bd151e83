#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// The backdrop, the light and the haze of a scene.
struct Sky {
    Color zenith = Rgb(0x4a9df8);
    /// Also the colour of the fog, and of the backdrop below the horizon.
    Color horizon = Rgb(0xc4e6ff);
    Color sunColor{0.62f, 0.58f, 0.5f};
    /// Towards the sun.
    Vec3 sunDirection{-0.35f, 0.8f, -0.5f};
    /// The light on surfaces that face up, and down.
    Color ambientAbove{0.6f, 0.63f, 0.72f};
    Color ambientBelow{0.5f, 0.44f, 0.42f};
    float fogStart = 38;
    /// Nothing is drawn beyond this.
    float fogEnd = 110;
};

using SkyPtr = std::shared_ptr<const Sky>;

void SetSky(SkyPtr sky);
/// A default sky until one is set.
SkyPtr CurrentSky();
