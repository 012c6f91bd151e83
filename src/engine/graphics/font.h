#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

/// A glyph as distances from its edge, from which it can be drawn at any size and grown into an outline.
/// Lengths are in ems unless they say otherwise.
struct GlyphField {
    static constexpr float TexelsPerEm = 64;
    /// How far the distances reach outside the edge (value 0) and inside it (value 1).
    static constexpr float Outside = 0.25f, Inside = 0.1f;

    /// In texels; zero for a blank.
    Vec2i size;
    /// The top row first.
    std::vector<std::uint8_t> values;
    /// Where the texels lie, from the pen's place on the baseline.
    Rect area;

    /// The value, 0 to 1, at a point.
    [[nodiscard]] float At(Vec2 point) const;

    /// The scale and the bias that turn a value into the coverage of a pixel, for the glyph grown by `growth`.
    static Vec2 CoverageRamp(float growth, float pixelsPerEm);
};

/// The game's one typeface. Lengths are in ems.
class Font {
public:
    /// Throws `ContentError` when the font's file is missing.
    Font();
    ~Font();

    /// The running application's.
    static Font& Current();

    [[nodiscard]] float CapHeight() const { return _capHeight; }
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    const GlyphField& Field(char32_t character);

private:
    struct Face;

    std::unique_ptr<Face> _face;
    float _capHeight = 0;
    std::unordered_map<char32_t, GlyphField> _fields;
};
