#pragma once

#include "engine/core/color.h"
#include "engine/graphics/text_style.h"

/// The colours of a button, a ribbon or a raised plate.
struct Tone {
    Color face;
    Color lip;
};

namespace Tones {
/// Confirms.
inline constexpr Tone Green{Rgb(0x3fdc6a), Rgb(0x1b9a44)};
/// With the video icon, means a video.
inline constexpr Tone Yellow{Rgb(0xffc72e), Rgb(0xd6860b)};
inline constexpr Tone Blue{Rgb(0x4294ff), Rgb(0x2257cc)};
inline constexpr Tone Purple{Rgb(0xab6eff), Rgb(0x7340d4)};
inline constexpr Tone Red{Rgb(0xff5d73), Rgb(0xc42c4d)};
inline constexpr Tone Orange{Rgb(0xff8f33), Rgb(0xcf5a12)};
inline constexpr Tone Grey{Rgb(0xa9b2d2), Rgb(0x737ea8)};
inline constexpr Tone Navy{Rgb(0x343f80), Rgb(0x1c2350)};
inline constexpr Tone White{Rgb(0xffffff), Rgb(0xc3cce8)};
}  // namespace Tones

namespace Palette {
inline constexpr Color Ink = Rgb(0x1c2350);
/// Captions on white.
inline constexpr Color SoftInk = Rgb(0x5b67a5);
/// Rows on a white card.
inline constexpr Color Pale = Rgb(0xe7ebfb);
/// Quiet text on a dark ground.
inline constexpr Color Mist = Rgb(0xc9d1f2);
/// Stressed text on a dark ground.
inline constexpr Color Gold = Rgb(0xffd43b);
inline constexpr Color Mint = Rgb(0x6df08f);
/// Dark glass over the court.
inline constexpr Color Glass = Rgb(0x1c2350, 0.74f);
inline constexpr Color Dim = Rgb(0x1a2175, 0.82f);
}  // namespace Palette

/// A text's colour and setting: `Outlined(30)`, `Plain(22, Palette::SoftInk).Left()`. Texts shrink to fit their box.
struct TextLook {
    Color color;
    TextStyle style;

    [[nodiscard]] constexpr TextLook Left() const { return Aligned(TextAlign::Left); }
    [[nodiscard]] constexpr TextLook Right() const { return Aligned(TextAlign::Right); }
    [[nodiscard]] constexpr TextLook Wrapped() const {
        TextLook look = *this;
        look.style.wrap = true;
        return look;
    }

private:
    [[nodiscard]] constexpr TextLook Aligned(TextAlign align) const {
        TextLook look = *this;
        look.style.align = align;
        return look;
    }
};

/// With an ink outline: for buttons, titles, and anything over the court.
constexpr TextLook Outlined(float size, Color color = Colors::White) {
    return {color, {.size = size, .outline = 0.13f, .outlineColor = Palette::Ink}};
}

/// Without an outline: ink on cards, or white on pills.
constexpr TextLook Plain(float size, Color color = Palette::Ink) {
    return {color, {.size = size}};
}
