/*
 * Draws a team's crest from its id, name and kit. The id picks a shield outline and a field
 * pattern by remainder, and both are plain polygons that are cut to shape here and written out as
 * SVG. The painter stacks these layers with the emblem and a banner, has the SVG turned into a
 * bitmap, and stamps the initials on last. Shapes depend only on the id, so a team keeps the same
 * ones each time.
 */
#include "content/teams/crest.h"

#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/teams/crest_emblems.h"
#include "content/teams/team_look.h"
#include "content/teams/team_names.h"
#include "content/widgets/theme.h"
#include "engine/core/number_text.h"

// Crests are drawn about their middle, with y running down.

namespace {

using Polygon = std::vector<Vec2>;

/// A quadratic curve from wherever the last one ended.
struct Curve {
    Vec2 control, end;
};

// A control point equal to the end marks a straight line, for which Mirrored adds a single point.
Curve LineTo(float x, float y) {
    return {{x, y}, {x, y}};
}

/// A whole outline from its right half, which runs from the top of the middle line to its bottom.
Polygon Mirrored(float top, std::initializer_list<Curve> rightHalf) {
    // Points that each curve is split into. The first shield has two lines and a curve: 1 + 1 + 1
    // + 10 = 13 points on the right, and 11 mirrored ones make 24.
    constexpr int Steps = 10;
    Polygon points{{0, top}};
    for (const Curve& curve : rightHalf) {
        // Must be a copy, since adding points can move the vector's storage.
        const Vec2 start = points.back();
        for (int step = curve.control == curve.end ? Steps : 1; step <= Steps; ++step) {
            const float t = static_cast<float>(step) / Steps;
            points.push_back(glm::mix(glm::mix(start, curve.control, t), glm::mix(curve.control, curve.end, t), t));
        }
    }
    // Walks back up the left side, so the outline goes round in one direction. The first and last
    // points are left out because they lie on the middle line and would appear twice, which is why
    // the last curve must end at x 0.
    for (std::size_t i = points.size() - 2; i > 0; --i) points.push_back({-points[i].x, points[i].y});
    return points;
}

Polygon Circle(float radius) {
    Polygon points;
    for (int degrees = 0; degrees < 360; degrees += 6) {
        const float angle = glm::radians(static_cast<float>(degrees));
        points.push_back(radius * Vec2(glm::cos(angle), glm::sin(angle)));
    }
    return points;
}

Polygon ShieldOf(std::size_t id) {
    // Shields repeat every 7 ids and patterns every 8, so the same pair returns only after 56. Ids
    // 0 and 56 share both, but still differ in how the second colour is mixed.
    switch (id % 7) {
        case 0: return Mirrored(-56, {LineTo(47, -43), LineTo(47, 2), {{47, 40}, {0, 56}}});
        case 1: return Circle(52);
        case 2: return Mirrored(-52, {LineTo(46, -52), LineTo(46, 32), LineTo(0, 56)});
        case 3: return Mirrored(-56, {{{20, -42}, {48, -47}}, {{41, -22}, {47, 2}}, {{52, 40}, {0, 56}}});
        case 4: return Mirrored(-56, {LineTo(49, -30), LineTo(49, 30), LineTo(0, 56)});
        case 5: return Mirrored(-54, {{{28, -54}, {50, -42}}, {{52, 30}, {0, 57}}});
        default:
            return Mirrored(
                -53,
                {LineTo(32, -53), {{34, -39}, {47, -38}}, LineTo(47, 22), {{47, 46}, {16, 48}}, {{6, 49}, {0, 56}}});
    }
}

/// What is left of `shape` where `dot(point, normal)` is at most `limit`. The rasteriser cannot clip for us.
Polygon Cut(const Polygon& shape, Vec2 normal, float limit) {
    // Goes round the edges, keeping each start point inside the limit and adding a point where an
    // edge crosses it. An empty shape gives an empty result.
    Polygon kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 from = shape[i], to = shape[(i + 1) % shape.size()];
        const float fromBeyond = glm::dot(from, normal) - limit, toBeyond = glm::dot(to, normal) - limit;
        if (fromBeyond <= 0) kept.push_back(from);
        if ((fromBeyond <= 0) != (toBeyond <= 0)) {
            // The two ends lie on different sides, so the divisor is never 0. With -10 and 30 the
            // share is -10 / -40, a quarter of the way along.
            kept.push_back(glm::mix(from, to, fromBeyond / (fromBeyond - toBeyond)));
        }
    }
    return kept;
}

// The lower bound becomes an upper one by negating both sides. Limits scale with the normal's
// length: for {1, 1}, the 40 from -32 to 8 is a band about 28 wide.
Polygon Band(const Polygon& shape, Vec2 normal, float from, float to) {
    return Cut(Cut(shape, normal, to), -normal, -from);
}

/// The parts of the field that take the second colour.
std::vector<Polygon> PatternOf(std::size_t id, const Polygon& field) {
    const Vec2 right{1, 0}, down{0, 1};
    const Polygon leftHalf = Cut(field, right, 0), rightHalf = Cut(field, -right, 0);
    std::vector<Polygon> parts;
    switch (id % 8) {
        case 0: return {rightHalf};
        case 1: return {Band(field, right, -30, -18), Band(field, right, -6, 6), Band(field, right, 18, 30)};
        case 2: return {Band(field, {1, 1}, -32, 8)};
        // Two opposite quarters that meet at (0, -12), the point from which the rays below also
        // spread.
        case 3: return {Cut(leftHalf, down, -12), Cut(rightHalf, -down, 12)};
        case 4: return {Band(field, down, -40, -29), Band(field, down, -18, -7), Band(field, down, 4, 15)};
        case 5:
            for (const float top : {-36.f, -2.f}) {
                // On the left the band sinks with the distance from the middle line, and the right
                // one mirrors it. Together they make a chevron with its tip up.
                parts.push_back(Band(leftHalf, {0.7f, 1}, top, top + 17));
                parts.push_back(Band(rightHalf, {-0.7f, 1}, top, top + 17));
            }
            return parts;
        case 6: return {Cut(field, {1, -1}, 12)};
        default:
            // Rays from behind the emblem.
            for (int degrees = 15; degrees < 360; degrees += 60) {
                // A normal to the ray at this angle, which is measured clockwise from the right as
                // y runs down. Cutting by it keeps what lies clockwise of the ray, and the negated
                // normal keeps the other side, so each pair leaves a wedge of 30 degrees, such as
                // 15 to 45.
                const auto across = [](int angle) {
                    const float radians = glm::radians(static_cast<float>(angle));
                    return Vec2(glm::sin(radians), -glm::cos(radians));
                };
                const Vec2 centre{0, -12}, first = across(degrees), second = -across(degrees + 30);
                parts.push_back(Cut(Cut(field, first, glm::dot(centre, first)), second, glm::dot(centre, second)));
            }
            return parts;
    }
}

std::string Svg(const Polygon& shape, Color fill, float outline = 0) {
    std::string points;
    for (const Vec2& point : shape) points += fmt::format("{:.2f},{:.2f} ", point.x, point.y);
    return fmt::format(R"(<polygon points="{}" fill="{}" fill-opacity="{}" stroke-width="{}"/>)", points,
                       NumberText::Hex(fill), fill.a, outline);
}

/// The first letters of the name's first and last word.
std::string Initials(const std::string& name) {
    // One word gives one letter, and words in the middle are skipped: "Red River Owls" becomes RO.
    const std::size_t lastBlank = name.rfind(' ');
    if (lastBlank == name.npos) return name.substr(0, 1);
    const std::string both{name.front(), name[lastBlank + 1]};
    // These two pairs have an ugly history on badges.
    return both == "SS" || both == "HH" ? name.substr(0, 1) : both;
}

}  // namespace

Bitmap PaintCrest(TeamId team, Vec2i pixels) {
    constexpr float BannerY = 25;
    const auto id = static_cast<std::size_t>(team);
    const TeamKit kit = KitOf(team);
    const std::string ink = NumberText::Hex(Palette::Ink), trim = NumberText::Hex(kit.trim);

    const Polygon shield = ShieldOf(id);
    Polygon field = shield;
    // Shrinks about the crest's middle, which is the origin, so a rim of the shield shows all
    // round.
    for (Vec2& point : field) point *= 0.84f;

    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                    R"svg(<g transform="translate({2} {3})" stroke="{4}" stroke-linejoin="round">)svg",
                    CrestSize.x, CrestSize.y, CrestSize.x / 2, CrestSize.y / 2, ink);
    svg += Svg(shield, kit.trim, 4) + Svg(field, kit.jersey);
    // One id in three gets a lighter second colour, the others a darker one.
    const Color second = id % 3 == 0 ? Mix(kit.jersey, Colors::White, 0.26f) : Mix(kit.jersey, Palette::Ink, 0.38f);
    for (const Polygon& part : PatternOf(id, field)) svg += Svg(part, second);
    // A faint gloss over the upper part. The field's edge is drawn after it with a clear fill,
    // because the pattern parts would cover an edge drawn earlier.
    svg += Svg(Cut(shield, {0.35f, 1}, -30), Colors::White.WithAlpha(0.14f)) + Svg(field, Colors::Clear, 1.5f);
    svg += fmt::format(R"svg(<g transform="translate(0 -13)" fill="{}" stroke-width="2.8">{}</g>)svg", trim,
                       EmblemOf(team));
    // The last closing tags end the banner's group, the centred group from the start and the
    // document.
    svg += fmt::format(R"svg(<g transform="translate(0 {0})" stroke-width="2.8">)svg"
                       R"(<path d="M-30-6H-52L-46 4-52 14H-30ZM30-6H52L46 4 52 14H30Z" fill="{1}"/>)"
                       R"(<rect x="-33" y="-12" width="66" height="24" rx="5" fill="{2}"/></g></g></svg>)",
                       BannerY, trim, ink);

    Bitmap bitmap = Bitmap::FromSvg(svg, pixels);
    const Vec2 scale = Vec2(pixels) / CrestSize;
    // The bitmap is in pixels, so crest units are scaled first: at twice the crest's size, a
    // height of 24 becomes 48. BannerY also places the plate, which keeps the letters on it.
    bitmap.Stamp(Initials(TeamName(team)), (CrestSize / 2.f + Vec2(0, BannerY)) * scale, 24 * scale.y, Colors::White);
    return bitmap;
}
