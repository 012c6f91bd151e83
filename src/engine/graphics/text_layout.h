#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/text_style.h"

struct PlacedGlyph {
    char32_t character;
    /// The pen's place on the baseline, from the middle of the box.
    Vec2 origin;
    /// How far its edge is pushed out to make it bold, in ems.
    float weight = 0;
    /// From the markup, in place of the text's own.
    std::optional<Color> color;
};

/// A text, set.
struct TextLayout {
    /// Without the blanks.
    std::vector<PlacedGlyph> glyphs;
    /// The font size after shrinking.
    float size = 0;
    Vec2 extent;
    int lineCount = 0;
};

/// A side of the box that is 0 leaves that direction free.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);
