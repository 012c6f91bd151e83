#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/render/gl_objects.h"
#include "engine/render/source_cache.h"

/// Where a picture lies in the atlas.
struct AtlasRegion {
    /// The texture coordinates of its bottom left and top right corners.
    Vec2 from, to;
    Vec2i texels{1};
    bool opaque = false;
    /// At each corner, in the order bottom left, top left, top right, bottom right: the share of the two sides
    /// meeting there that cuts off a triangle in which nothing shows, even once filtered.
    std::array<float, 4> emptyCorners{};

    [[nodiscard]] Vec2 At(Vec2 fraction) const { return from + (to - from) * fraction; }
};

struct AtlasGlyph {
    AtlasRegion region;
    /// In ems from the pen; empty for a blank.
    Rect area;
};

/// What `AtlasRegion::emptyCorners` holds for a premultiplied bitmap.
std::array<float, 4> EmptyCorners(const Bitmap& premultiplied);

/// The one texture that holds every sprite and glyph in use, so that anything flat draws together. Pictures are
/// painted into it on demand, and when it is full it starts afresh.
class Atlas {
public:
    Atlas();

    /// Limits paintings to what a screen of that size can show. Call it before the first `Find`.
    void FitToScreen(Vec2i size);
    void Bind() const { glBindTexture(GL_TEXTURE_2D, _texture); }

    [[nodiscard]] const AtlasRegion& White() const { return _white; }
    [[nodiscard]] const AtlasRegion& SoftDot() const { return _softDot; }
    /// The sprite, painted finely enough to be shown at `pixelsPerUnit`.
    AtlasRegion Find(const SpritePtr& sprite, float pixelsPerUnit);
    const AtlasGlyph& Find(char32_t character);

    /// Whether a picture has found no room since the last `Restart`.
    [[nodiscard]] bool HasOverflowed() const { return _overflowed; }
    /// Forgets all regions. With a `detail` below 1, sprites are painted more coarsely to make them fit.
    void Restart(float detail = 1);
    void DropOrphans() { _sprites.DropOrphans(); }

private:
    struct Shelf {
        int y, height, usedWidth;
    };

    std::optional<Vec2i> Allocate(Vec2i size);
    AtlasRegion Add(const Bitmap& premultiplied);

    GlTexture _texture;
    Vec2i _size;
    std::vector<Shelf> _shelves;
    bool _overflowed = false;
    float _detail = 1;
    float _largestArea = 1;
    AtlasRegion _white, _softDot;
    /// For each sprite, its paintings by width.
    SourceCache<Sprite, std::map<int, AtlasRegion>> _sprites;
    std::unordered_map<char32_t, AtlasGlyph> _glyphs;
};
