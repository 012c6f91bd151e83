/*
 * Works out picture sizes, either fitted into a window or read from text.
 */
#include "engine/host/picture_size.h"

#include <algorithm>
#include <charconv>

namespace {

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // Comparing the end refuses trailing characters, as in "540px" or the second half of
    // "540x1170x2".
    if (error != std::errc() || end != text.data() + text.size() || side < 64 || side > 4096) return {};
    return side;
}

}  // namespace

// 1920x1080 gives 607x1080, limited by 1080 * 9 / 16; 900x3000 gives 900x2100, limited by 900 * 21
// / 9.
Vec2i FitPortrait(Vec2i window) {
    const int width = std::max(std::min(window.x, window.y * 9 / 16), 1);
    return {width, std::max(std::min(window.y, width * 21 / 9), 1)};
}

std::optional<Vec2i> ParseSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    const auto width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return {};
    return Vec2i(*width, *height);
}
