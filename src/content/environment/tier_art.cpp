/*
 * Draws the floor textures and the popup pictures as SVG text. A floor look passes through
 * Pattern, which lays one of five designs over a ground of the base color. That same text becomes
 * the bitmap of the track's floor in FloorTexture and the top of the small court in FloorPicture,
 * so the two match. The sleeve and sneaker pictures fill fixed outlines with the colors they are
 * given. The functions share no state, and the public ones hand over a callable that makes the
 * SVG.
 */
#include "content/environment/tier_art.h"

#include <string>

#include <fmt/format.h>

#include "content/models/looks.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"

namespace {

using NumberText::Hex;

// One repeat of the floor in SVG units, which are also the bitmap's pixels. The designs below step
// by divisors of these two sizes, so their pieces end exactly at the edges, and a new size must
// keep that.
constexpr int PatternLength = 512;
constexpr int PatternWidth = 256;
const Vec2 PictureSize{200, 200};

std::string Block(int x, int y, int width, int height, Color color) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", x, y, width, height, Hex(color));
}

// Draws rows of planks 128 long, each row shifted by a multiple of 16 so that the joints don't
// line up. The fixed seed gives the same planks on each call, which keeps the popup picture like
// the floor.
std::string Planks(const FloorLook& look) {
    constexpr int plankLength = 128, plankWidth = 16;
    RandomGenerator random(7);
    std::string shapes;
    for (int y = 0; y < PatternWidth; y += plankWidth) {
        const int stagger = random.Range(0, 8) * 16;
        for (int start = 0; start < PatternLength; start += plankLength) {
            const Color wood = Mix(look.base, look.accent, random.Range(0.f, 0.75f));
            const int x = start + stagger;
            // A plank that runs over the right edge is cut there, and its rest is drawn at the
            // left in the same color, so the texture repeats without a seam. With a stagger of 48
            // the last plank starts at 384 + 48 = 432, so 80 fit and 48 wrap around.
            const int inside = std::min(plankLength, PatternLength - x);
            shapes += Block(x, y, inside, plankWidth, wood);
            if (inside < plankLength) shapes += Block(0, y, plankLength - inside, plankWidth, wood);
        }
    }
    return shapes;
}

// Fills the ground with the accent and insets each tile by 1, which leaves joints 2 wide between
// neighbors.
std::string Tiles(const FloorLook& look) {
    constexpr int side = 32;
    std::string shapes = Block(0, 0, PatternLength, PatternWidth, look.accent);
    for (int y = 0; y < PatternWidth; y += side) {
        for (int x = 0; x < PatternLength; x += side) {
            // Alternates the tint like a chessboard: the tile at x = 32, y = 0 gives 1 and takes
            // the 0.3 mix. The 16 columns and 8 rows are even counts, so the alternation also
            // holds across the repeat.
            const Color tile = Mix(look.base, look.accent, (x + y) / side % 2 == 0 ? 0 : 0.3f);
            shapes += Block(x + 1, y + 1, side - 2, side - 2, tile);
        }
    }
    return shapes;
}

// Lays squares of four slats, turned by 90 degrees from one square to the next.
std::string Parquet(const FloorLook& look) {
    constexpr int side = 64, slat = 16;
    RandomGenerator random(3);
    std::string shapes;
    for (int y = 0; y < PatternWidth; y += side) {
        for (int x = 0; x < PatternLength; x += side) {
            const bool across = (x + y) / side % 2 == 0;
            for (int offset = 0; offset < side; offset += slat) {
                // The extra 0.5 sets the two directions apart: slats along the track mix at up to
                // 0.4, those across it at 0.5 to 0.9.
                const Color wood = Mix(look.base, look.accent, random.Range(0.f, 0.4f) + (across ? 0.5f : 0));
                shapes += across ? Block(x + offset, y, slat, side, wood) : Block(x, y + offset, side, slat, wood);
            }
        }
    }
    return shapes;
}

// Each chevron is 56 thick and has its tip at x + 128, where the next one begins. The last starts
// at 384 and ends at 512, so nothing has to wrap.
std::string Chevrons(const FloorLook& look) {
    std::string shapes;
    for (int x = 0; x < PatternLength; x += 128) {
        shapes += fmt::format(R"(<path d="M{} 0h56l72 128l-72 128h-56l72-128z" fill="{}"/>)", x, Hex(look.accent));
    }
    return shapes;
}

// The path starts at a diamond's left corner, so y is its middle. Centers at 32, 96, 160 and 224
// with a half height of 32 fill the 256 exactly.
std::string Diamonds(const FloorLook& look) {
    std::string shapes;
    for (int y = 32; y < PatternWidth; y += 64) {
        for (int x = 0; x < PatternLength; x += 128) {
            shapes += fmt::format(R"(<path d="M{} {}l64-32l64 32l-64 32z" fill="{}"/>)", x, y, Hex(look.accent));
        }
    }
    return shapes;
}

// The ground goes first, since later shapes cover earlier ones and chevrons and diamonds leave
// gaps that show it. A value outside the enum gets the plain ground.
std::string Pattern(const FloorLook& look) {
    const std::string ground = Block(0, 0, PatternLength, PatternWidth, look.base);
    switch (look.pattern) {
        case FloorPattern::Planks: return ground + Planks(look);
        case FloorPattern::Tiles: return ground + Tiles(look);
        case FloorPattern::Parquet: return ground + Parquet(look);
        case FloorPattern::Chevrons: return ground + Chevrons(look);
        case FloorPattern::Diamonds: return ground + Diamonds(look);
    }
    return ground;
}

std::string Svg(Vec2 size, const std::string& shapes) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", size.x,
        size.y, shapes);
}

/// Shapes with the ink outline that every picture has.
std::string Inked(const std::string& shapes) {
    return fmt::format(R"(<g stroke="{}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">{}</g>)",
                       Hex(Ink), shapes);
}

}  // namespace

// The callable holds its own copy of the look, so it doesn't depend on the caller's argument
// staying alive.
Texture FloorTexture(FloorLook look) {
    return {[look] {
        const Vec2i size(PatternLength, PatternWidth);
        return Bitmap::FromSvg(Svg(size, Pattern(look)), size);
    }};
}

// The matrix lays the flat 512 by 256 pattern onto the court's top: (0, 0) goes to (6, 116), (512,
// 0) to about (128, 34) and (0, 256) to about (72, 160), the corners of the outline. A change of
// the pattern's size needs a new matrix. The group turns off the stroke that Inked would pass
// down, and the outline comes last so that the pattern doesn't cover it.
Sprite FloorPicture(FloorLook look) {
    // A whole court, seen from a corner.
    constexpr auto shapes = R"svg(
        <path d="M6 116v16l66 44l122-82v-16L128 34z" fill="#2458e6"/>
        <path d="M72 160v16l122-82v-16z" fill="#1a40b0" stroke="none"/>
        <g stroke="none" transform="matrix(0.2383 -0.1602 0.2578 0.1719 6 116)">{}
          <g fill="none" stroke="#fff" stroke-width="9">
            <path d="M22 22h468v212h-468zM256 22v212M22 84h96v88h-96M490 84h-96v88h96"/>
            <circle cx="256" cy="128" r="46"/>
          </g>
        </g>
        <path d="M6 116v16l66 44l122-82v-16L128 34zM6 116l66 44l122-82" fill="none"/>)svg";
    // The shapes are a format string, so a literal brace in them would have to be doubled.
    return SvgSprite(PictureSize, [=] { return Svg(PictureSize, Inked(fmt::format(shapes, Pattern(look)))); });
}

// The bare arm comes first and the cloth covers part of it. The darker strip along the lower edge
// is derived from the cloth color, so callers choose only two colors.
Sprite SleevePicture(Color cloth, Color trim) {
    // A flexed arm.
    constexpr auto shapes = R"svg(
        <path d="M12 116c16-12 30-10 42-2l-6 62c-14 2-26-2-36-10z" fill="#e9a36f"/>
        <path d="M112 56c-16 4-28-4-28-18c0-14 12-24 32-24c22 0 36 12 42 40l-32 16z" fill="#e9a36f"/>
        <path d="M100 36c4 6 10 8 18 6M104 22c4 6 10 8 16 8" fill="none" stroke-width="3.5"/>
        <path d="M44 110c18-24 60-24 82 10c2-18 0-38-6-54l40-16c20 36 30 76 26 112c-2 14-12 20-26 22c-40 4-84 2-120-6z" fill="{cloth}"/>
        <path d="M43 162c40 10 100 12 141-4c-1 16-10 22-24 23c-40 4-82 2-117-5z" fill="{shade}" stroke="none"/>
        <path d="M64 112c14-10 32-8 44 4" fill="none" stroke="#fff" stroke-opacity="0.55"/>
        <path d="M126 120c2 6 2 12 0 18" fill="none" stroke-width="4"/>
        <path d="M160 92l-14 34h12l-6 28l22-40h-13z" fill="{trim}" stroke="none"/>
        <path d="M44 110l14-11c-6 26-6 56-2 82l-16-3z" fill="{trim}"/>
        <path d="M120 66l40-16l7 14l-43 17z" fill="{trim}"/>)svg";
    return SvgSprite(PictureSize, [=] {
        return Svg(PictureSize,
                   Inked(fmt::format(shapes, fmt::arg("cloth", Hex(cloth)), fmt::arg("shade", Hex(cloth.Shaded(0.82f))),
                                     fmt::arg("trim", Hex(trim)))));
    });
}

// The laces are drawn twice along one path: 11 wide in ink, then in white at the 5 that Inked
// sets, which leaves 3 of ink on either side. The sole color also fills the tongue, the toe and
// the star, and the upper's color returns as the line on the sole.
Sprite SneakerPicture(Color upper, Color sole) {
    constexpr auto shapes = R"svg(
        <path d="M72 52c2-16 10-24 22-22c8 2 8 12 8 34z" fill="{sole}"/>
        <path d="M14 140c-4-28 2-56 8-94c2-8 8-8 14-4c16 12 34 14 56 6c10 26 30 46 60 54c26 6 38 16 38 38z" fill="{upper}"/>
        <path d="M14 140c-2-16-1-30 1-44c22 4 36 20 40 44z" fill="{shade}"/>
        <path d="M142 140c-2-16 4-30 16-36c22 6 32 16 32 36z" fill="{sole}"/>
        <path d="M32 60c-2 8-4 16-5 24" fill="none" stroke="#fff" stroke-opacity="0.5"/>
        <path d="M76 86l6 12l13 2l-9 9l2 13l-12-6l-12 6l2-13l-9-9l13-2z" fill="{sole}" stroke-width="3.5"/>
        <path d="M88 70l14-8M100 85l14-10M115 97l12-11M132 106l9-11" fill="none" stroke-width="11"/>
        <path d="M88 70l14-8M100 85l14-10M115 97l12-11M132 106l9-11" fill="none" stroke="#fff"/>
        <path d="M10 136c50 6 130 6 182 0c4 18-2 30-20 30H24c-12 0-16-10-14-30z" fill="{sole}"/>
        <path d="M30 154h34M80 154h8M102 154h8M124 154h8" fill="none" stroke="{upper}"/>)svg";
    return SvgSprite(PictureSize, [=] {
        return Svg(PictureSize,
                   Inked(fmt::format(shapes, fmt::arg("upper", Hex(upper)), fmt::arg("shade", Hex(upper.Shaded(0.78f))),
                                     fmt::arg("sole", Hex(sole)))));
    });
}
