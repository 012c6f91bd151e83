#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// Pixels in memory: RGBA with straight alpha, the top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Filled(Vec2i size, Color color);
    /// Shapes and gradients, no text. Throws `ContentError` when it is not SVG.
    static Bitmap FromSvg(std::string_view svg, Vec2i size);

    [[nodiscard]] Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Draws one centred line of text; `center` and the sizes are in pixels from the top left.
    void Stamp(std::string_view text, Vec2 center, float fontSize, Color color, float outline = 0,
               Color outlineColor = Colors::Black);
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

/// A picture for a material. It is painted only when it is first drawn, so a game without a display never pays.
/// It repeats; u runs to the right and v up.
struct Texture {
    std::function<Bitmap()> paint;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A picture for a screen or a flat sign, painted when it is first drawn.
struct Sprite {
    /// Its natural size in canvas units.
    Vec2 size;
    /// Asked for the size in pixels at which it is wanted.
    std::function<Bitmap(Vec2i pixels)> paint;
    /// For nine-slicing: the left, bottom, right and top edges that do not stretch, in the units of `size`.
    Vec4 border;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// `assets/sprites/<name>.svg` at the size that the file declares, read once. Throws `ContentError`.
SpritePtr LoadSprite(std::string_view name, Vec4 border = {});

/// A sprite from SVG that `makeSvg` writes when it is first drawn.
Sprite SvgSprite(Vec2 size, std::function<std::string()> makeSvg, Vec4 border = {});
