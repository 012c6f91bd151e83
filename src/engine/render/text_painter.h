#pragma once

#include <string>
#include <unordered_map>

#include "engine/graphics/text_layout.h"
#include "engine/render/atlas.h"
#include "engine/render/flat_batch.h"

/// Where a text goes and how it is coloured.
struct TextPlacement {
    /// From the middle of the text's box.
    Mat4 matrix;
    float pixelsPerUnit = 1;
    Color color;
    /// The text's colours give way to this by its alpha.
    Color haze = Colors::Clear;
};

/// Turns texts into quads, and remembers the layouts of those that it has seen lately.
class TextPainter {
public:
    explicit TextPainter(Atlas& atlas) : _atlas(atlas) {}

    void Paint(FlatBatch& batch, const std::string& text, const TextStyle& style, Vec2 box, const TextPlacement& at);
    /// Forgets the layouts that have not been used since the last call.
    void DropUnused();

private:
    struct Remembered {
        TextStyle style;
        Vec2 box;
        TextLayout layout;
        bool used = true;
    };

    const TextLayout& LayoutOf(const std::string& text, const TextStyle& style, Vec2 box);
    void AddGlyph(FlatBatch& batch, const PlacedGlyph& glyph, float size, float growth, Color color,
                  const TextPlacement& at);

    Atlas& _atlas;
    std::unordered_multimap<std::string, Remembered> _layouts;
};
