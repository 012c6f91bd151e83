#pragma once

#include "engine/core/color.h"

enum class TextAlign { Left, Center, Right };

/// How a text is set. Texts are UTF-8 and may hold line breaks, `<b>` and `<color=name>` or `<color=#rrggbb>`.
/// They are centred in their box from top to bottom.
struct TextStyle {
    /// The font size, in the units of whatever shows the text.
    float size = 24;
    TextAlign align = TextAlign::Center;
    /// The outline's width as a fraction of the size, up to 0.2.
    float outline = 0;
    Color outlineColor = Colors::Black;
    /// The distance between lines as a multiple of the size.
    float lineSpacing = 1.15f;
    /// Breaks lines between words at the box's width.
    bool wrap = false;
    /// Makes the text smaller until it fits its box.
    bool shrinkToFit = true;

    bool operator==(const TextStyle&) const = default;
};
