/*
 * Paint finds or makes the layout of a text and adds a quad for each glyph that has a visible
 * area, with the outline quads ahead of all the letters. Layouts are kept by text, style and box,
 * and marked when used; DropUnused erases the unmarked ones and clears the other marks. A text
 * painted between every two of those calls is therefore laid out once.
 */
#include "engine/render/text_painter.h"

#include <algorithm>

#include "engine/graphics/font.h"

void TextPainter::Paint(FlatBatch& batch, const std::string& text, const TextStyle& style, Vec2 box,
                        const TextPlacement& at) {
    // Put as a negation so that NaN is turned away too; AddGlyph divides by a product of this
    // value.
    if (!(at.pixelsPerUnit > 0)) return;
    const TextLayout& layout = LayoutOf(text, style, box);
    if (style.outline > 0) {
        // The outline fades faster than the letters, or it would darken them from behind.
        const Color color = style.outlineColor.WithAlpha(style.outlineColor.a * at.color.a * at.color.a);
        for (const PlacedGlyph& glyph : layout.glyphs) AddGlyph(batch, glyph, layout.size, style.outline, color, at);
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        AddGlyph(batch, glyph, layout.size, 0, glyph.color.value_or(at.color).WithAlpha(at.color.a), at);
    }
}

void TextPainter::DropUnused() {
    std::erase_if(_layouts, [](const auto& entry) { return !entry.second.used; });
    for (auto& [text, remembered] : _layouts) remembered.used = false;
}

const TextLayout& TextPainter::LayoutOf(const std::string& text, const TextStyle& style, Vec2 box) {
    for (auto [entry, end] = _layouts.equal_range(text); entry != end; ++entry) {
        Remembered& remembered = entry->second;
        if (remembered.style != style || remembered.box != box) continue;
        remembered.used = true;
        return remembered.layout;
    }
    // One text may have several entries that differ in style or box. The reference outlives later
    // insertions, since a rehash moves no elements; only DropUnused ends it.
    return _layouts.emplace(text, Remembered{style, box, LayOutText(text, style, box)})->second.layout;
}

void TextPainter::AddGlyph(FlatBatch& batch, const PlacedGlyph& glyph, float size, float growth, Color color,
                           const TextPlacement& at) {
    const auto& [region, area] = _atlas.Find(glyph.character);
    if (area.width <= 0) return;
    growth += glyph.weight;
    // At size 0.5 and 64 pixels per unit an em is 32 pixels, so the trim below leaves 1/32 em, one
    // pixel, for the soft edge.
    const float pixelsPerEm = size * at.pixelsPerUnit;

    // Only as much of the field's margin as the letter grows into is drawn.
    const float trim = std::max(GlyphField::Outside - growth - 1 / pixelsPerEm, 0.f);
    const Vec2 from = glyph.origin + (area.Min() + trim) * size, to = glyph.origin + (area.Max() - trim) * size;
    // The quad and its atlas region must shrink by the same share, or the glyph would stretch: a
    // trim of 0.1 on an area 0.8 wide takes 0.125 off each end.
    const AtlasRegion trimmed{region.At(trim / area.Size()), region.At(1.f - trim / area.Size())};
    batch.Add(QuadOf(at.matrix, from, to, trimmed, Mix(color, at.haze, at.haze.a).WithAlpha(color.a),
                     GlyphField::CoverageRamp(growth, pixelsPerEm)));
}
