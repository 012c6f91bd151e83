/*
 * Supplies the sprites that screens share: icons and fixed shapes loaded from files, and rounded
 * rectangles drawn as SVG for the radius asked for. LoadWidgetContent goes through all the
 * file-based ones early, while the rectangles are made and cached on demand.
 */
#include "content/widgets/icons.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/resources.h"

namespace {

/// In the order of `Icon`.
constexpr auto IconFiles = std::to_array<std::string_view>(
    {"ui/coin", "ui/cash", "ui/video", "ui/skip_it", "ui/hand", "ui/lock", "ui/basketball", "ui/jersey", "ui/trophy",
     "ui/star", "ui/gear", "ui/arrow", "ui/play", "ui/close", "ui/sound", "ui/music", "ui/vibration", "ui/shield"});
// This compares the number of files with the last icon, and cannot notice two entries in the wrong
// order. An icon added after Shield must also take its place in this line.
static_assert(IconFiles.size() == static_cast<std::size_t>(Icon::Shield) + 1);

/// A nine-sliced rounded rectangle that runs from white at the top to `bottom`, mostly over its stretched `middle`.
SpritePtr RoundedRectangle(float radius, int middle, const char* bottom) {
    const int corner = std::max(1, RoundToInt(radius));
    // The key leaves out `middle`, so a bottom colour must go with one middle height, as it does
    // in the two callers. Radii that round to the same corner share a sprite.
    return Resources::Cached(fmt::format("ui/rounded/{}{}", corner, bottom), [=] {
        const Vec2i size(2 * corner + 6, 2 * corner + middle);
        const auto svg = [=] {
            return fmt::format(
                R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">
<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{1}">
<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="{3}"/></linearGradient></defs>
<rect width="{0}" height="{1}" rx="{2}" fill="url(#g)"/></svg>)svg",
                size.x, size.y, corner, bottom);
        };
        // The border is one more than the corner, which keeps the curve out of the stretched part.
        // A corner of 12 gives a width of 30 and borders of 13, leaving 4 to stretch.
        return SvgSprite(size, svg, Vec4(static_cast<float>(corner + 1)));
    });
}

}  // namespace

SpritePtr IconSprite(Icon icon) {
    return LoadSprite(IconFiles.at(static_cast<std::size_t>(icon)));
}

SpritePtr RoundedSprite(float radius) {
    return RoundedRectangle(radius, 6, "#ffffff");
}

SpritePtr ShadedSprite(float radius) {
    return RoundedRectangle(radius, 48, "#e6e6ec");
}

SpritePtr CircleSprite() {
    return LoadSprite("ui/circle");
}

SpritePtr GlowSprite() {
    return LoadSprite("ui/glow");
}

SpritePtr SunburstSprite() {
    return LoadSprite("ui/sunburst");
}

SpritePtr RibbonEndSprite() {
    return LoadSprite("ui/ribbon_end");
}

void LoadWidgetContent() {
    for (const std::string_view file : IconFiles) LoadSprite(file);
    for (const auto load : {CircleSprite, GlowSprite, SunburstSprite, RibbonEndSprite}) load();
}
