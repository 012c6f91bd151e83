/*
 * Packs painted sprites and font glyphs into a single texture and hands out where each one lies. A
 * Find looks in its cache first; on a miss the bitmap is made, Allocate picks a place on a shelf,
 * and Add uploads it. Space is not given back piece by piece: once something doesn't fit,
 * _overflowed stays set until Restart empties everything, after which regions handed out earlier
 * no longer hold. Uploads need a current OpenGL context.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/graphics/font.h"
#include "engine/render/painting.h"

namespace {

constexpr int Width = 2048, MostHeight = 4096;

// The limits of one painting, in texels.
constexpr float ShortestSide = 16, LongestSide = 1400, LargestArea = 800 * 800;

/// Sizes go up in doublings: a sprite that grows on screen is painted only a few times, and is always drawn from
/// one to two texels a pixel, which keeps it sharp wherever it falls between pixels.
Vec2i PaintingSize(Vec2 natural, float pixelsPerUnit, float largestArea) {
    natural = glm::max(natural, 0.001f);
    const float longer = std::max(natural.x, natural.y);
    // A sprite of 2 by 1 units at 50 pixels per unit wants 54, goes up to 64 and is painted at 128
    // by 64.
    const float wanted = std::exp2(std::ceil(std::log2(std::max(ShortestSide / longer, pixelsPerUnit * 1.08f))));
    // The two caps are not powers of two; a sprite that meets one keeps that size however large it
    // is drawn.
    const float density = std::min({wanted, LongestSide / longer, std::sqrt(largestArea / (natural.x * natural.y))});
    return glm::max(Vec2i(glm::round(natural * density)), 1);
}

Bitmap PaintSoftDot() {
    constexpr int Size = 64;
    Bitmap dot = Bitmap::Filled({Size, Size}, Colors::Clear);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float radius = glm::length((Vec2(x, y) + 0.5f) / (Size / 2.f) - 1.f);
            // The outermost texels lie at a radius of 0.984 or more, so the dot has faded out
            // before its border.
            const float cover = 1 - glm::smoothstep(0.5f, 0.98f, radius);
            dot.Set(x, y, {cover, cover, cover, cover});
        }
    }
    return dot;
}

/// The bitmap within a frame of its own outermost pixels, so that filtering never reaches a neighbour.
std::vector<std::uint32_t> Framed(const Bitmap& bitmap) {
    const std::size_t width = bitmap.width;
    std::vector<std::uint32_t> framed((width + 2) * (bitmap.height + 2));
    for (int y = 0; y < bitmap.height + 2; ++y) {
        std::uint32_t* row = &framed[y * (width + 2)];
        // The clamp repeats the first and last rows: a height of 3 gives rows 0, 0, 1, 2, 2. The
        // bitmap must have at least one pixel.
        std::memcpy(row + 1, &bitmap.pixels[std::clamp(y - 1, 0, bitmap.height - 1) * width * 4], width * 4);
        row[0] = row[1];
        row[width + 1] = row[width];
    }
    return framed;
}

bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) {
        if (bitmap.pixels[i] != 255) return false;
    }
    return true;
}

}  // namespace

// For the bottom left, top left, top right and bottom right corner in turn, how large a triangle
// can be cut off without touching a visible pixel, as a share of both sides. If the pixel nearest
// the top left of an 8 by 8 bitmap is (2, 1), that share is 1.5/8 + 0.5/8 = 0.25.
std::array<float, 4> EmptyCorners(const Bitmap& premultiplied) {
    const int width = premultiplied.width, height = premultiplied.height;
    // Half a side at most, so that the cuts of neighbouring corners can't overlap; an empty bitmap
    // keeps these values.
    std::array<float, 4> empty{0.5f, 0.5f, 0.5f, 0.5f};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (premultiplied.pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3] == 0) continue;
            // Filtering reaches half a texel further out. The top row comes first.
            const float left = (static_cast<float>(x) - 0.5f) / static_cast<float>(width);
            const float right = (static_cast<float>(width - x) - 1.5f) / static_cast<float>(width);
            const float top = (static_cast<float>(y) - 0.5f) / static_cast<float>(height);
            const float bottom = (static_cast<float>(height - y) - 1.5f) / static_cast<float>(height);
            empty = {std::min(empty[0], left + bottom), std::min(empty[1], left + top), std::min(empty[2], right + top),
                     std::min(empty[3], right + bottom)};
        }
    }
    // A visible pixel right in the corner gives a sum below 0.
    for (float& share : empty) share = std::max(share, 0.f);
    return empty;
}

Atlas::Atlas() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    _size = {Width, std::min(limit, MostHeight)};
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Restart();
}

// Counts for paintings made from now on. A screen of 1280 by 720 gives 0.55 * 921600 = 506880
// texels, between the bounds of 160000 and 640000.
void Atlas::FitToScreen(Vec2i size) {
    // Only backdrops and the title come near this, and painting them is a good part of the launch.
    _largestArea = std::clamp(0.55f * static_cast<float>(size.x * size.y), LargestArea / 4, LargestArea);
}

void Atlas::Restart(float detail) {
    _shelves.clear();
    _sprites.Clear();
    _glyphs.clear();
    _overflowed = false;
    _detail = detail;
    _white = Add(Bitmap::Filled({2, 2}, Colors::White));
    _softDot = Add(PaintSoftDot());
    for (char32_t character = '!'; character <= '~'; ++character) Find(character);
}

AtlasRegion Atlas::Find(const SpritePtr& sprite, float pixelsPerUnit) {
    const Vec2i size = PaintingSize(sprite->size, pixelsPerUnit * _detail, _largestArea);
    const auto [painting, isNew] = _sprites.Get(sprite).try_emplace(size.x);
    // After an overflow the region stays empty and is remembered as such, which spares painting
    // the sprite again at every call.
    if (isNew && !_overflowed) painting->second = Add(PaintPremultiplied([&] { return sprite->paint(size); }));
    return painting->second;
}

const AtlasGlyph& Atlas::Find(char32_t character) {
    const auto [glyph, isNew] = _glyphs.try_emplace(character);
    if (!isNew) return glyph->second;
    const GlyphField& field = Font::Current().Field(character);
    // A character without a shape keeps its empty glyph, so the font is asked for it only once
    // until Restart.
    if (field.values.empty()) return glyph->second;

    // With the distance in every channel, the shader turns it into premultiplied white without a case of its own.
    Bitmap bitmap{field.size.x, field.size.y, std::vector<std::uint8_t>(field.values.size() * 4)};
    for (std::size_t i = 0; i < field.values.size(); ++i) std::memset(&bitmap.pixels[i * 4], field.values[i], 4);
    return glyph->second = {Add(bitmap), field.area};
}

std::optional<Vec2i> Atlas::Allocate(Vec2i size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        // A shelf may be half as tall again plus 16: a piece 40 high takes shelves from 40 to 76,
        // which keeps flat pieces off tall shelves.
        const bool suits = shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + 16;
        if (suits && shelf.usedWidth + size.x <= _size.x && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best) {
        const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        // Rounded up to a multiple of 16, as 66 to 80, so that pieces of similar height can share
        // a shelf.
        const int height = (size.y + 15) / 16 * 16;
        if (y + height > _size.y || size.x > _size.x) return std::nullopt;
        best = &_shelves.emplace_back(Shelf{y, height, 0});
    }
    best->usedWidth += size.x;
    return Vec2i(best->usedWidth - size.x, best->y);
}

AtlasRegion Atlas::Add(const Bitmap& premultiplied) {
    const Vec2i size(premultiplied.width, premultiplied.height);
    const auto corner = Allocate(size + 2);
    if (!corner) {
        _overflowed = true;
        return {};
    }
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x + 2, size.y + 2, GL_RGBA, GL_UNSIGNED_BYTE,
                    Framed(premultiplied).data());
    const Vec2 topLeft = Vec2(*corner + 1) / Vec2(_size), bottomRight = Vec2(*corner + 1 + size) / Vec2(_size);
    // Rows are uploaded from the top, so the lower edge has the larger v. The first corner is the
    // bottom left, and the frame stays outside the region.
    return {{topLeft.x, bottomRight.y},
            {bottomRight.x, topLeft.y},
            size,
            IsOpaque(premultiplied),
            EmptyCorners(premultiplied)};
}
