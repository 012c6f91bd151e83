/*
 * Provides two kinds of picture for the track: signs loaded from sprite files, and tier pictures
 * drawn from SVG text. A tier function fills its colours into a set of shapes, and TierSprite
 * wraps them in a common outline and adds the stars for the level. Tier pictures are made anew on
 * each call, so callers should keep the result. Shapes are painted in the order they are written,
 * later ones over earlier ones.
 */
#include "content/track/track_sprites.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "content/track/hoop_models.h"
#include "engine/core/number_text.h"

namespace {

// Indexed by the value of TrackIcon, so the order must match that enum. An icon without an entry
// here makes `at` throw.
constexpr std::array IconFiles{"track/speed",        "track/distance",       "track/two_balls", "track/three_balls",
                               "track/two_shooters", "track/three_shooters", "track/spark"};

using NumberText::Hex;

// Draws a centred row with 24 between neighbours: three stars stand at 76, 100 and 124. Eight
// reach from 16 to 184, and a ninth would run over the edges of the 200 wide picture, hence the
// limit. A level of 0 gives no stars. The literal needs its own delimiter, because the text
// contains a bracket followed by a quote.
std::string Stars(int level) {
    const int count = std::min(level, 8);
    std::string stars;
    for (int i = 0; i < count; ++i) {
        stars += fmt::format(R"svg(<path transform="translate({} 186)" fill="#ffd23c" stroke-width="2.5"
            d="M0-11l3.5 7 7.6 1.1-5.5 5.4 1.3 7.6L0 6.5l-6.9 3.6 1.3-7.6-5.5-5.4L-3.5-4z"/>)svg",
                             100 + (2 * i - count + 1) * 12);
    }
    return stars;
}

// The group's stroke applies to all shapes that do not set their own, which is why highlights say
// stroke="none".
SpritePtr TierSprite(const std::string& shapes, int level) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
           <g stroke="#1c2350" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">{}{}</g></svg>)",
        shapes, Stars(level));
    // The lambda owns a copy of the text, so it can still draw after this function has returned.
    return std::make_shared<const Sprite>(SvgSprite({200, 200}, [svg] { return svg; }));
}

}  // namespace

SpritePtr TrackSprite(TrackIcon icon) {
    return LoadSprite(IconFiles.at(static_cast<std::size_t>(icon)));
}

// Touches each file early, so that a missing one shows up here and not when its sign is first
// needed. Tier pictures have no files and need no such step.
void LoadTrackSprites() {
    for (const char* file : IconFiles) LoadSprite(file);
}

SpritePtr GateTierSprite(Color color, int level) {
    return TierSprite(fmt::format(R"(
        <rect x="36" y="44" width="128" height="112" fill="{light}" stroke="none"/>
        <path d="M48 156L112 46h22L70 156z" fill="#fff" opacity="0.35" stroke="none"/>
        <rect x="22" y="36" width="20" height="122" fill="{main}"/>
        <rect x="158" y="36" width="20" height="122" fill="{main}"/>
        <rect x="14" y="150" width="36" height="16" rx="5" fill="{dark}"/>
        <rect x="150" y="150" width="36" height="16" rx="5" fill="{dark}"/>
        <rect x="12" y="14" width="176" height="36" rx="12" fill="{main}"/>
        <path d="M28 25h144" stroke="#fff" opacity="0.55" stroke-width="6"/>)",
                                  fmt::arg("main", Hex(color)), fmt::arg("dark", Hex(color.Shaded(0.7f))),
                                  fmt::arg("light", Hex(Mix(color, Colors::White, 0.55f)))),
                      level);
}

// The net is painted over the board and the rim over the net, so moving a line changes what hides
// what. The colours are matched by name, so each name in braces needs an argument below.
SpritePtr HoopTierSprite(const HoopColors& colors, int level) {
    return TierSprite(fmt::format(R"(
        <rect x="92" y="84" width="16" height="56" fill="{post}"/>
        <rect x="62" y="132" width="76" height="36" rx="9" fill="{pad}"/>
        <rect x="58" y="128" width="84" height="13" rx="6" fill="{trim}"/>
        <rect x="32" y="5" width="136" height="88" rx="12" fill="{frame}"/>
        <rect x="43" y="16" width="114" height="66" rx="5" fill="{glass}" stroke-width="2"/>
        <path d="M54 81L96 17h18L72 81z" fill="#fff" opacity="0.45" stroke="none"/>
        <rect x="78" y="42" width="44" height="34" rx="2" fill="none" stroke="{frame}" stroke-width="6"/>
        <path d="M74 82l12 40h28l12-40z" fill="{net}" stroke-width="3"/>
        <path d="M78 86l28 36M96 86l22 24M122 86l-28 36M104 86l-22 24" fill="none" stroke-width="2"/>
        <rect x="66" y="75" width="68" height="12" rx="6" fill="{rim}"/>)",
                                  fmt::arg("post", Hex(colors.post)), fmt::arg("pad", Hex(colors.pad)),
                                  fmt::arg("trim", Hex(colors.trim)), fmt::arg("frame", Hex(colors.frame)),
                                  fmt::arg("glass", Hex(colors.glass)), fmt::arg("net", Hex(colors.net)),
                                  fmt::arg("rim", Hex(colors.rim))),
                      level);
}

// The shading comes from two discs. The lighter one has its centre about 9.2 up and to the left
// and a radius of 66, so it reaches 75.2 from the middle of the dark one, just inside its 76, and
// leaves a dark crescent at the lower right.
SpritePtr BallTierSprite(Color color, int level) {
    return TierSprite(fmt::format(R"(
        <circle cx="100" cy="88" r="76" fill="{dark}" stroke="none"/>
        <circle cx="94" cy="81" r="66" fill="{main}" stroke="none"/>
        <path d="M48 66a58 58 0 0 1 34-35" fill="none" stroke="#fff" opacity="0.6" stroke-width="10"/>
        <path d="M100 12v152M24 88h152M47 34c32 28 32 80 0 108M153 34c-32 28-32 80 0 108" fill="none"/>
        <circle cx="100" cy="88" r="76" fill="none" stroke-width="5"/>
        <path d="M164 104l28 30h-16v28h-24v-28h-16z" fill="#3fd96b"/>)",
                                  fmt::arg("main", Hex(color)), fmt::arg("dark", Hex(color.Shaded(0.78f)))),
                      level);
}
