/*
 * Makes bitmaps from a colour or from SVG, reads and writes their pixels, and wraps SVG in sprites
 * that are painted on demand. LoadSprite reads and checks a file at once, but drawing waits until
 * the sprite's `paint` is called with a size in pixels. FromSvg then has Stretched rewrite the
 * root tag for that size before SDL_image draws it. The root tag is searched as plain text,
 * without an XML parser.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/data_node.h"
#include "engine/core/folders.h"
#include "engine/scene/resources.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rounds to the nearest step, so 0.5 gives 128. Negative channels and NaN give 0, and those above
// 1 give 255.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0);
}

/// The opening tag of the root element, without its closing bracket; empty when there is none.
std::string_view RootTag(std::string_view svg) {
    // Without a root both searches give `npos`, as a search from `npos` finds nothing.
    const std::size_t start = svg.find("<svg"), end = svg.find('>', start);
    return end == std::string_view::npos ? std::string_view() : svg.substr(start, end - start);
}

/// The numbers in an attribute's value.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
    for (std::size_t at = tag.find(attribute); at != std::string_view::npos; at = tag.find(attribute, at + 1)) {
        const std::size_t quote = tag.find_first_of("\"'", at);
        // The name may be the end of a longer one, as `width` is in `stroke-width`. Only one that
        // follows white space counts.
        if (tag[at - 1] > ' ' || quote == std::string_view::npos) continue;
        const std::string value(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
        std::vector<float> numbers;
        char* end = nullptr;
        // `strtof` skips white space by itself, so only a comma needs stepping over: "0 0 64,32"
        // gives four numbers.
        for (const char* next = value.c_str();; next = *end == ',' ? end + 1 : end) {
            const float number = std::strtof(next, &end);
            if (end == next) break;
            numbers.push_back(number);
        }
        // A percentage says nothing about the picture's own size, so it counts as no value. Other
        // units are ignored: "64px" gives 64.
        return *end == '%' ? std::vector<float>() : numbers;
    }
    return {};
}

/// The part of its own coordinates that a picture shows.
std::optional<Rect> ViewBox(std::string_view tag) {
    const auto box = Numbers(tag, "viewBox"), width = Numbers(tag, "width"), height = Numbers(tag, "height");
    if (box.size() == 4) return Rect{box[0], box[1], box[2], box[3]};
    if (!width.empty() && !height.empty()) return Rect{0, 0, width[0], height[0]};
    return std::nullopt;
}

std::optional<Vec2> DeclaredSize(std::string_view svg) {
    const std::string_view tag = RootTag(svg);
    const auto box = ViewBox(tag);
    // A file that was cut off lacks the closing tag and is refused here.
    if (!box || svg.find("</svg>") == std::string_view::npos) return std::nullopt;
    const auto width = Numbers(tag, "width"), height = Numbers(tag, "height");
    const Vec2 size = width.empty() || height.empty() ? box->Size() : Vec2(width[0], height[0]);
    // NaN fails the comparisons and infinity fails the limit, both of which `strtof` can return.
    const auto sensible = [](Vec2 sides) { return sides.x > 0 && sides.y > 0 && sides.x + sides.y < 1e5f; };
    return sensible(size) && sensible(box->Size()) ? std::optional(size) : std::nullopt;
}

/// The rasteriser only scales evenly, so the picture itself is told to fill the size that is wanted.
std::string Stretched(std::string_view svg, Vec2i size) {
    const std::string_view tag = RootTag(svg);
    const auto box = ViewBox(tag);
    if (!box || !(box->width > 0 && box->height > 0)) throw ContentError("A picture is not SVG with a size");
    // The tag is a view into `svg`, so the pointers' difference is its offset there.
    const std::size_t tagEnd = tag.data() - svg.data() + tag.size();
    // Later attributes win over earlier ones, and the root's others may be inherited styles.
    const std::size_t insertAt = tag.ends_with('/') ? tagEnd - 1 : tagEnd;
    // For a size of 128 by 128, a root with width 64 and height 32 gains width 128, height 128 and
    // the view box 0 0 64 32. The shapes keep their coordinates and are stretched to fill the
    // square.
    return fmt::format(R"({} width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})",
                       svg.substr(0, insertAt), size.x, size.y, box->x, box->y, box->width, box->height,
                       svg.substr(insertAt));
}

}  // namespace

Bitmap Bitmap::Filled(Vec2i size, Color color) {
    // The cast comes first so that the product is not worked out in `int`, where a large picture
    // could overflow.
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    const std::uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) std::memcpy(&bitmap.pixels[i], pixel, 4);
    return bitmap;
}

Bitmap Bitmap::FromSvg(std::string_view svg, Vec2i size) {
    const std::string sized = Stretched(svg, size);
    // The stream only points into `sized`, which must live until the picture is drawn.
    SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    const Surface surface(IMG_LoadSVG_RW(source), SDL_FreeSurface);
    // The loader leaves the stream open. Closing it before the check covers the failing path too.
    SDL_RWclose(source);
    // The conversion below reads exactly `size` pixels, so a surface of another size must not get
    // there.
    if (!surface || surface->w != size.x || surface->h != size.y) {
        throw ContentError(fmt::format("A picture cannot be drawn: {}", SDL_GetError()));
    }

    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    // The surface's rows may be padded, hence its pitch. The bitmap's rows are packed, in the byte
    // order R, G, B, A on every platform.
    SDL_ConvertPixels(size.x, size.y, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), size.x * 4);
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    // The place must lie inside the picture: `at` checks only the end of the buffer, not the end
    // of a row.
    const std::uint8_t* pixel = &pixels.at((static_cast<std::size_t>(y) * width + x) * 4);
    const auto channel = [pixel](int index) { return static_cast<float>(pixel[index]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::Set(int x, int y, Color color) {
    // Unlike At, this ignores places outside the picture.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(&pixels[(static_cast<std::size_t>(y) * width + x) * 4], pixel, 4);
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows the pixels and does not free them. SDL wants a mutable pointer, but
    // saving only reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
    }
}

SpritePtr LoadSprite(std::string_view name, Vec4 border) {
    const std::string path = fmt::format("sprites/{}.svg", name);
    // The border is stored in the sprite, so one picture with two borders needs two entries in the
    // cache.
    const std::string key =
        border == Vec4(0) ? path : fmt::format("{}#{},{},{},{}", path, border.x, border.y, border.z, border.w);
    return Resources::Cached(key, [&] {
        std::string svg = ReadAsset(path);
        const auto size = DeclaredSize(svg);
        if (!size) throw ContentError(fmt::format("{}: must be a whole SVG picture with a width and a height", path));
        return SvgSprite(
            *size, [svg = std::move(svg)] { return svg; }, border);
    });
}

Sprite SvgSprite(Vec2 size, std::function<std::string()> makeSvg, Vec4 border) {
    // `makeSvg` runs again for each call of `paint`, so every size is drawn from the shapes, not
    // scaled from pixels.
    return {size, [makeSvg = std::move(makeSvg)](Vec2i pixels) { return Bitmap::FromSvg(makeSvg(), pixels); }, border};
}
