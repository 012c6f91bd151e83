/*
 * Turns the screen's items into quads in one batch, in list order, so that later items lie over
 * earlier ones. Images are cut into as many as nine slices, and text is handed to the text
 * painter. Prepare must come before HidesWorld and Draw, which only read what it left behind; it
 * starts afresh each time, so it can be repeated for one frame after the atlas restarts. An opaque
 * image over the whole screen discards the quads before it and lets the renderer skip the world.
 */
#include "engine/render/screen_pass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace {

/// A stretch of an image along one axis: where it lies, and which fractions of the sprite it shows.
struct Slice {
    float from, to;
    float spriteFrom, spriteTo;

    // Phrased as a negation so that a NaN end counts as empty too.
    [[nodiscard]] bool IsEmpty() const { return !(to > from); }

    // Cuts the stretch and its sprite fractions alike: 10 to 20 showing 0 to 0.5, cut to 15 to 20,
    // shows 0.25 to 0.5. A stretch wholly outside comes back with its ends crossed, which IsEmpty
    // catches.
    [[nodiscard]] Slice Within(float min, float max) const {
        const auto spriteAt = [this](float place) { return Lerp(spriteFrom, spriteTo, InverseLerp(from, to, place)); };
        return {std::max(from, min), std::min(to, max), spriteAt(min), spriteAt(max)};
    }
};

/// The shown parts of the two borders and of the middle along one axis.
std::array<Slice, 3> SlicesOf(int axis, const Rect& rect, const ScreenImage& image, float borderScale, Vec2i texels) {
    // With a rectangle from 0 to 100, a sprite 40 wide, borders of 10 and a scale of 2, the middle
    // runs from 20 to 80 and shows the fractions 0.25 to 0.75.
    const float from = rect.Min()[axis], to = rect.Max()[axis];
    const float natural = image.sprite ? image.sprite->size[axis] : 1;
    const Vec2 border = image.sprite ? Vec2(image.sprite->border[axis], image.sprite->border[axis + 2]) : Vec2(0);
    const float innerFrom = from + border[0] * borderScale, innerTo = to - border[1] * borderScale;
    const float spriteFrom = border[0] / natural, spriteTo = 1 - border[1] / natural;
    // Stretched, the half texel that blends into a border would smear it far across the middle.
    const float inset =
        border == Vec2(0) ? 0 : std::min(0.5f / static_cast<float>(texels[axis]), (spriteTo - spriteFrom) / 2);
    // The visible part cuts the slices instead of squeezing them: showing the first half of that
    // rectangle keeps the first border whole, ends the middle at 50 and empties the last slice.
    const float min = Lerp(from, to, image.visible.Min()[axis]), max = Lerp(from, to, image.visible.Max()[axis]);
    return {Slice{from, innerFrom, 0, spriteFrom}.Within(min, max),
            Slice{innerFrom, innerTo, spriteFrom + inset, spriteTo - inset}.Within(min, max),
            Slice{innerTo, to, spriteTo, 1}.Within(min, max)};
}

// Needs a sprite. One scale serves both axes, so corners keep their proportions: borders of 10 and
// 10 at scale 2 in a width of 30 shrink to 1.5.
float FittedBorderScale(const Rect& rect, const ScreenImage& image) {
    float scale = image.borderScale;
    for (const int axis : {0, 1}) {
        const float borders = image.sprite->border[axis] + image.sprite->border[axis + 2];
        if (borders > 0) scale = std::min(scale, rect.Size()[axis] / borders);
    }
    return scale;
}

/// The units of the rectangle to one of the sprite, where it matters most.
float SpriteScale(const Rect& rect, const Sprite& sprite, float borderScale) {
    const Vec2 stretch = rect.Size() / sprite.size;
    // Borders are drawn at their own scale however far the middle stretches. Without them the
    // larger stretch counts: 50 by 50 shown at 100 by 200 gives 4.
    return sprite.border != Vec4(0) ? borderScale : std::max(stretch.x, stretch.y);
}

float PixelsPerUnit(const ScreenItem& item) {
    // The lengths of the transformed axes give the scale even when the item is rotated.
    return std::max(glm::length(Vec2(item.toScreen[0])), glm::length(Vec2(item.toScreen[1])));
}

/// The upright box around the item, in pixels.
Bounds PixelBounds(const ScreenItem& item) {
    return Bounds{Vec3(item.rect.Min(), 0), Vec3(item.rect.Max(), 0)}.Transformed(item.toScreen);
}

bool Covers(const ScreenItem& item, const ScreenImage& image, Vec2 screenSize) {
    // The pixel box of a rotated item is larger than the item, so it would prove nothing about the
    // corners.
    const bool upright = item.toScreen[0].y == 0 && item.toScreen[1].x == 0;
    if (item.color.a < 1 || item.clip || !upright || image.visible != Rect{0, 0, 1, 1}) return false;
    const auto [min, max] = PixelBounds(item);
    // Pixels are sampled at their centres, so reaching past the outermost centres is enough: on a
    // screen 100 wide, from below 0.5 to above 99.5.
    return min.x < 0.5f && min.y < 0.5f && max.x > screenSize.x - 0.5f && max.y > screenSize.y - 0.5f;
}

bool IsOutOfSight(const ScreenItem& item, Vec2 screenSize) {
    const Rect seen = item.clip.value_or(Rect{0, 0, screenSize.x, screenSize.y});
    const auto [min, max] = PixelBounds(item);
    return max.x <= seen.x || max.y <= seen.y || min.x >= seen.Max().x || min.y >= seen.Max().y;
}

}  // namespace

void ScreenPass::Prepare(const DrawList& list) {
    _batch.Clear();
    _hidesWorld = false;
    for (const ScreenItem& item : list.screen) {
        if (item.color.a <= 0) continue;
        // Set for every item, even to none, so that one item's clip does not carry over to the
        // next.
        _batch.SetClip(item.clip);
        if (const auto* image = std::get_if<ScreenImage>(&item.content)) {
            AddImage(item, *image, list.screenSize);
        } else {
            AddText(item, std::get<ScreenText>(item.content));
        }
    }
}

void ScreenPass::Draw(RenderStats& stats) const {
    _program.Use();
    _atlas.Bind();
    _batch.Draw(stats);
}

void ScreenPass::AddImage(const ScreenItem& item, const ScreenImage& image, Vec2 screenSize) {
    // Leaving here, before the lookup, keeps unseen images from asking the atlas for room.
    if (item.rect.width <= 0 || item.rect.height <= 0 || IsOutOfSight(item, screenSize)) return;
    AtlasRegion region = _atlas.White();
    float borderScale = 0;
    if (image.sprite) {
        borderScale = FittedBorderScale(item.rect, image);
        region = _atlas.Find(image.sprite, SpriteScale(item.rect, *image.sprite, borderScale) * PixelsPerUnit(item));
    }
    if (region.opaque && Covers(item, image, screenSize)) {
        // Everything added so far lies beneath this image. Later items still go on top, and the
        // flag stays set for them.
        _batch.Clear();
        _hidesWorld = true;
    }

    const auto columns = SlicesOf(0, item.rect, image, borderScale, region.texels);
    for (const Slice& row : SlicesOf(1, item.rect, image, borderScale, region.texels)) {
        for (const Slice& column : columns) {
            // Without borders only the middle slices have any extent, so a plain image becomes a
            // single quad.
            if (row.IsEmpty() || column.IsEmpty()) continue;
            const AtlasRegion part{region.At({column.spriteFrom, row.spriteFrom}),
                                   region.At({column.spriteTo, row.spriteTo})};
            _batch.Add(QuadOf(item.toScreen, {column.from, row.from}, {column.to, row.to}, part, item.color));
        }
    }
}

void ScreenPass::AddText(const ScreenItem& item, const ScreenText& text) {
    // Moves the origin to the rectangle's centre, so the painter gets only the rectangle's size,
    // not its position.
    const Mat4 matrix = glm::translate(item.toScreen, Vec3(item.rect.Center(), 0));
    _text.Paint(_batch, text.text, text.style, item.rect.Size(), {matrix, PixelsPerUnit(item), item.color});
}
