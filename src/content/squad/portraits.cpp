/*
 * Draws an athlete's badge as SVG text and turns it into a bitmap. The small helpers each return
 * one path element, the larger ones join these into body parts, and `Paint` stacks the parts from
 * back to front, since whatever comes later in an SVG covers what came before. The shirt number is
 * stamped on afterwards. `Portrait` wraps all this in a sprite that paints itself for the pixel
 * size it is asked for.
 */
#include "content/squad/portraits.h"

#include <string>

#include <fmt/format.h>

#include "content/models/looks.h"
#include "engine/core/number_text.h"

namespace {

// The square in which all the path coordinates are given. The `svg` element in `Paint` repeats the
// figure as text, so the two have to change together.
constexpr float Side = 200;

std::string Shape(std::string_view path, Color fill) {
    return fmt::format(R"(<path d="{}" fill="{}" stroke="{}" stroke-width="3" stroke-linejoin="round"/>)", path,
                       NumberText::Hex(fill), NumberText::Hex(Ink));
}

// Has no outline, which suits shading and highlights that lie within an outlined `Shape`.
std::string Patch(std::string_view path, Color fill) {
    return fmt::format(R"(<path d="{}" fill="{}"/>)", path, NumberText::Hex(fill));
}

std::string Line(std::string_view path, Color color, float width) {
    return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round"/>)", path,
                       NumberText::Hex(color), width);
}

std::string Circle(int x, int y, int radius) {
    // An SVG arc that ends where it began draws nothing, so the circle is made of two halves.
    // Centre 100, 100 and radius 92 start at 8, 100, go 184 to the right and come back.
    return fmt::format("M{0} {1}a{2} {2} 0 1 0 {3} 0a{2} {2} 0 1 0 -{3} 0z", x - radius, y, radius, 2 * radius);
}

std::string Backdrop(Color color) {
    std::string svg = Patch(Circle(100, 100, 92), color);
    // Ten rays, 36 degrees apart. Each is a wedge from the centre that is about 17 degrees wide,
    // so rays and gaps are nearly equal.
    for (int degrees = 0; degrees < 360; degrees += 36) {
        // The raw string needs a delimiter of its own, because its text contains a bracket
        // followed by a quote, which would end a plain one.
        svg += fmt::format(R"svg(<g transform="rotate({} 100 100)">{}</g>)svg", degrees,
                           Patch("M100 100L86 9L114 9z", Mix(color, Colors::White, 0.22f)));
    }
    return svg + Patch(Circle(100, 84, 58), Mix(color, Colors::White, 0.4f));
}

std::string Shoulders(const AthleteLook& look) {
    // Skin, the shadow under the chin, the jersey and its trim, each over the one before. The
    // lower edges are arcs of radius 92, like the backdrop's disc, so that the body ends at the
    // badge's edge.
    return Shape("M34 164Q34 132 66 128L84 122V104H116V122L134 128Q166 132 166 164A92 92 0 0 1 34 164z", look.skin) +
           Patch("M86 108H114V118Q100 128 86 118z", look.skin.Shaded(0.8f)) +
           Shape("M62 128L81 122Q100 146 119 122L138 128Q136 156 148 178A92 92 0 0 1 52 178Q64 156 62 128z",
                 look.kit.jersey) +
           Line("M80 127Q100 150 120 127M66 131Q68 156 57 177M134 131Q132 156 143 177", look.kit.trim, 4.5f);
}

std::string HairBehind(const AthleteLook& look) {
    // Only styles that show behind the head add anything here. Each of them gets its front part
    // from `HairInFront` as well.
    switch (look.hairStyle) {
        case HairStyle::Afro:
            return Shape(
                "M62 88a17 17 0 0 1 -11 -28a18 18 0 0 1 10 -29a20 20 0 0 1 26 -14a20 20 0 0 1 26 0a20 20 0 0 1 26 "
                "14a18 18 0 0 1 10 29a17 17 0 0 1 -11 28z",
                look.hair);
        case HairStyle::TopKnot: return Shape(Circle(100, 27, 14), look.hair);
        case HairStyle::Braids: {
            constexpr std::string_view Braids =
                "M72 50Q52 70 52 106M74 60Q62 84 65 116M128 50Q148 70 148 106M126 60Q138 84 135 116";
            // A stroke cannot have an outline, so a wider one in ink goes underneath: 14 against 9
            // leaves 2.5 on either side.
            return Line(Braids, Ink, 14) + Line(Braids, look.hair, 9);
        }
        default: return {};
    }
}

std::string HairInFront(const AthleteLook& look) {
    switch (look.hairStyle) {
        case HairStyle::None: return Line("M84 47Q92 42 102 42", Mix(look.skin, Colors::White, 0.45f), 4);
        case HairStyle::Curls:
            return Shape(
                "M66 72Q62 60 65 52a11 11 0 0 1 7 -17a12 12 0 0 1 18 -8a13 13 0 0 1 20 0a12 12 0 0 1 18 8a11 11 0 0 1 "
                "7 17Q138 60 134 72Q130 56 122 54H78Q70 56 66 72z",
                look.hair);
        case HairStyle::Afro: return Patch("M64 66Q58 30 100 30Q142 30 136 66Q130 54 100 51Q70 54 64 66z", look.hair);
        case HairStyle::Mohawk: return Shape("M90 54L83 22L94 29L100 9L106 29L117 22L110 54Q100 59 90 54z", look.hair);
        case HairStyle::FlatTop:
            return Shape("M66 72L66 26Q66 19 74 19H126Q134 19 134 26L134 72Q130 56 122 54H78Q70 56 66 72z", look.hair);
        // Also the front of the top knot and the braids, which have no case of their own here.
        default: return Shape("M66 74Q60 34 100 33Q140 34 134 74Q130 56 118 53Q100 49 82 53Q70 56 66 74z", look.hair);
    }
}

std::string Head(const AthleteLook& look) {
    const Color dark = Rgb(0x22161a);
    // The ears come first, so that the face covers their inner halves.
    std::string svg = Shape(Circle(65, 82, 8), look.skin) + Shape(Circle(135, 82, 8), look.skin) +
                      Shape("M67 70Q67 36 100 36Q133 36 133 70V84Q131 118 100 119Q69 118 67 84z", look.skin) +
                      Patch("M124 56Q132 64 131 84Q129 114 104 117Q126 104 124 56z", look.skin.Shaded(0.88f));
    // Before the mouth, which the beard would otherwise cover.
    if (look.hasBeard)
        svg += Shape("M67 80Q72 96 84 95Q100 90 116 95Q128 96 133 80Q138 130 100 132Q62 130 67 80z", look.hair);
    // The glint is moved to the same side in both eyes, as if from one light.
    for (const int x : {86, 114}) {
        svg += Patch(Circle(x, 79, 7), Colors::White) + Patch(Circle(x, 79, 4), dark) +
               Patch(Circle(x + 2, 77, 1), Colors::White);
    }
    svg += Line("M78 70Q85 66 93 69M122 70Q115 66 107 69", dark, 3.5f) +
           Line("M95 90Q100 94 105 90", look.skin.Shaded(0.66f), 3) +
           Shape("M86 99Q100 102 114 99Q111 111 100 111Q89 111 86 99z", Colors::White) + HairInFront(look);
    // Last of all, so that it lies over the hair.
    if (look.hasBandana) svg += Shape("M66 55Q100 43 134 55L135 67Q100 55 65 67z", look.accent);
    return svg;
}

Bitmap Paint(const AthleteLook& look, Color backdrop, Vec2i pixels) {
    // White of width 6 over ink of width 12 leaves 3 of ink on both sides. The rim goes over the
    // shoulders but under the hair and the head, so that tall hair can overlap it.
    const std::string rim = Line(Circle(100, 100, 93), Ink, 12) + Line(Circle(100, 100, 93), Colors::White, 6);
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">)" +
        Backdrop(backdrop) + Shoulders(look) + rim + HairBehind(look) + Head(look) + "</svg>";
    Bitmap bitmap = Bitmap::FromSvg(svg, pixels);
    // The stamp works in pixels, not in SVG units. At 400 by 400 the scale is 2, which puts the
    // number at 200, 326 with a size of 72.
    const Vec2 scale = Vec2(pixels) / Side;
    bitmap.Stamp(std::to_string(look.number), Vec2(100, 163) * scale, 36 * scale.y, Colors::White, 2.5f * scale.y, Ink);
    return bitmap;
}

}  // namespace

SpritePtr Portrait(const AthleteLook& look, Color backdrop) {
    // The look and the colour are captured by value, since the sprite may be painted long after
    // the arguments are gone.
    return std::make_shared<const Sprite>(
        Sprite{Vec2(Side), [look, backdrop](Vec2i pixels) { return Paint(look, backdrop, pixels); }});
}
