#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/text_style.h"
#include "engine/graphics/texture.h"

/// A picture on the screen. Without a sprite it is a plain rectangle; a sprite with a border is nine-sliced.
struct ScreenImage {
    SpritePtr sprite;
    /// Scales the nine-slice border. A border too big for the rectangle is scaled down evenly.
    float borderScale = 1;
    /// The part of the rectangle that is shown, as fractions of it.
    Rect visible{0, 0, 1, 1};
};

struct ScreenText {
    std::string text;
    TextStyle style;
};

/// One thing on the screen.
struct ScreenItem {
    std::variant<ScreenImage, ScreenText> content;
    /// In the item's own space.
    Rect rect;
    /// From there to pixels from the bottom left; z is dropped.
    Mat4 toScreen;
    Color color;
    /// In pixels.
    std::optional<Rect> clip;
};

/// Everything that one frame shows. The simulation fills it and the renderer draws it; neither knows the other.
struct DrawList {
    Vec2i screenSize;
    /// Back to front, over the world.
    std::vector<ScreenItem> screen;

    void Clear();
};

/// Adds what the main camera sees.
void CollectWorld(DrawList& list);
