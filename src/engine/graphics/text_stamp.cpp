/*
 * Draws text straight into a bitmap's pixels. Stamp lays the text out, then StampGlyph samples
 * each glyph's field at the pixels around it, and Over blends the result into what is there.
 */
#include <algorithm>

#include "engine/graphics/font.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/texture.h"

namespace {

// Half-clear on half-clear gives 0.5 + 0.5 * 0.5 = 0.75, of which the top's share is 2/3. `top.a`
// must be above 0, or two clear colours would divide 0 by 0.
Color Over(Color top, Color below) {
    const float alpha = top.a + below.a * (1 - top.a);
    return Mix(below, top, top.a / alpha).WithAlpha(alpha);
}

void StampGlyph(Bitmap& bitmap, const PlacedGlyph& glyph, Vec2 center, float fontSize, float growth, Color color) {
    const GlyphField& field = Font::Current().Field(glyph.character);
    const Vec2 ramp = GlyphField::CoverageRamp(glyph.weight + growth, fontSize);
    // Layouts have y up and bitmaps have y down, so `from.y` is the lower edge and the larger
    // number.
    const Vec2 down(1, -1);
    const Vec2 origin = center + glyph.origin * down;
    const Vec2 from = origin + field.area.Min() * down * fontSize, to = origin + field.area.Max() * down * fontSize;
    for (int y = std::max(FloorToInt(to.y), 0); y < std::min(CeilToInt(from.y), bitmap.height); ++y) {
        for (int x = std::max(FloorToInt(from.x), 0); x < std::min(CeilToInt(to.x), bitmap.width); ++x) {
            const float value = field.At((Vec2(x, y) + 0.5f - origin) * down / fontSize);
            const float alpha = color.a * Clamp01(value * ramp.x + ramp.y);
            if (alpha > 0) bitmap.Set(x, y, Over(color.WithAlpha(alpha), bitmap.At(x, y)));
        }
    }
}

}  // namespace

void Bitmap::Stamp(std::string_view text, Vec2 center, float fontSize, Color color, float outline, Color outlineColor) {
    const TextLayout layout = LayOutText(text, {.size = fontSize}, {});
    // All outlines come first, or a letter's outline would cover its neighbour's fill.
    if (outline > 0) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            StampGlyph(*this, glyph, center, fontSize, outline / fontSize, outlineColor);
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        StampGlyph(*this, glyph, center, fontSize, 0, glyph.color.value_or(color));
    }
}
