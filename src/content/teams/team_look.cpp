/*
 * Derives a team's colours from its id and supplies its crest and jersey as cached sprites. The
 * kit is pure arithmetic on the id over three small palettes, so nothing is stored per team. The
 * sprites are cached under the team's member name, and their painters work the kit or crest out
 * again from the id when they run.
 */
#include "content/teams/team_look.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "content/teams/crest.h"
#include "content/widgets/theme.h"
#include "engine/core/number_text.h"
#include "engine/scene/resources.h"

namespace {

// Ordered so that neighbours, which meet in offers and tables, never look alike.
constexpr std::array JerseyColors{Rgb(0x2563eb), Rgb(0xe02d3c), Rgb(0x139a4b), Rgb(0x7c3aed), Rgb(0xea5b0c),
                                  Rgb(0x0d9488), Rgb(0xdb2777), Rgb(0x1e3a9f), Rgb(0x5a9a12), Rgb(0x9b1c3c),
                                  Rgb(0x0b8fdc), Rgb(0x30364d), Rgb(0xb92fd0), Rgb(0x11694a), Rgb(0xf0485e),
                                  Rgb(0x4f46e5), Rgb(0xb8530f), Rgb(0x0e7397), Rgb(0xb81d24), Rgb(0x582096)};
constexpr std::array TrimColors{Rgb(0xffffff), Rgb(0xffd23a), Rgb(0xa9e6ff), Rgb(0xffe9bd), Rgb(0xffb628)};
constexpr std::size_t ShortsStyles = 5;
// 20 jerseys, 5 trims and 5 shorts give 500 kits. With more teams than that, ids 500 apart would
// share one.
static_assert(JerseyColors.size() * TrimColors.size() * ShortsStyles >= TeamIdCount);

// The outline path is used twice: filled first, then stroked in ink at the end so that it covers
// the ends of the trim lines. The shorts play no part here.
std::string JerseySvg(const TeamKit& kit) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
        R"(<path d="{0}" fill="{1}"/>)"
        R"(<path d="M32 16Q39 15 40 4H48Q47 22 55 25V60H32Z" fill="#000000" opacity="0.13"/>)"
        R"(<path d="M22.5 5Q23 18.5 32 18.5Q41 18.5 41.5 5M18 5Q19 24 10 27.5M46 5Q45 24 54 27.5M10 55.5H54")"
        R"( fill="none" stroke="{2}" stroke-width="3.5"/>)"
        R"(<path d="{0}" fill="none" stroke="{3}" stroke-width="3" stroke-linejoin="round"/></svg>)",
        "M16 4H24Q25 15 32 15Q39 15 40 4H48Q47 22 55 25V60H9V25Q17 22 16 4Z", NumberText::Hex(kit.jersey),
        NumberText::Hex(kit.trim), NumberText::Hex(Palette::Ink));
}

}  // namespace

TeamKit KitOf(TeamId team) {
    // The id is read as three digits. Each choice also turns with the digits before it, which keeps kits unique
    // while teams that are listed together differ in all three.
    const auto id = static_cast<std::size_t>(team);
    const std::size_t first = id % JerseyColors.size();
    const std::size_t second = id / JerseyColors.size();
    const std::size_t third = second / TrimColors.size();

    const Color jersey = JerseyColors[first];
    const Color trim = TrimColors[(first + second) % TrimColors.size()];
    const std::array<Color, ShortsStyles> shorts{jersey, Rgb(0xeef1fa), jersey.Shaded(0.7f), Rgb(0x232a52),
                                                 jersey.Shaded(0.86f)};
    // For a given jersey the trim reveals the second digit, and the shorts then reveal the third.
    // Ids 47 and 147 share jersey 7 and trim 4, but take shorts 16 % 5 = 1 and 22 % 5 = 2.
    return {jersey, shorts[(2 * first + second + third) % ShortsStyles], trim};
}

SpritePtr TeamCrest(TeamId team) {
    return Resources::Cached("Teams/Crests/" + MemberName(team), [team] {
        // The painters hold the id by value, since they run after this function has returned.
        return Sprite{CrestSize, [team](Vec2i pixels) { return PaintCrest(team, pixels); }, {}};
    });
}

SpritePtr TeamJersey(TeamId team) {
    return Resources::Cached("Teams/Jerseys/" + MemberName(team), [team] {
        return SvgSprite({64, 64}, [team] { return JerseySvg(KitOf(team)); });
    });
}
