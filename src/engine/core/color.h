/*
 * Holds colours as four floats and offers tinting, hex conversion and mixing, all usable at
 * compile time. Nothing is clamped, so results can leave the range 0 to 1.
 */
#pragma once

#include <cstdint>

/// A colour as it appears on screen (sRGB), with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Scales the brightness and keeps the alpha.
    [[nodiscard]] constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// `Rgb(0x1c2350)`.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    // For 0x1c2350 the red shift of 16 leaves 0x1c, which is 28, and 28 / 255 is about 0.11.
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Mix(Color from, Color to, float t) {
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
// Its black counts when mixing: halfway from White is grey at half alpha. Use WithAlpha(0) to keep
// the hue.
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors
