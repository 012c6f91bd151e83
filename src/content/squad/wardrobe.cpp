/*
 * Supplies what shooters wear: the rookie's look, the materials of the training and team kits, and
 * the jersey textures. Each pattern is a small function that says how dark the cloth is at a
 * point, and a painter samples it over a bitmap. The visuals are built once and cached.
 */
#include "content/squad/wardrobe.h"

#include <cmath>

#include "content/teams/team_look.h"
#include "engine/scene/resources.h"
#include "gameplay/data/character_visual_data_so.h"

namespace {

/// How much darker the cloth is, from 0 to 1. `x` runs from the spine (0) out to the side (1), `y` up from the hem.
using Pattern = float (*)(float x, float y);

float Stripes(float position, float width) {
    return position - std::floor(position) < width ? 1 : 0;
}

// The order is that of the form textures, so moving an entry changes which pattern an index
// selects.
constexpr Pattern Patterns[] = {
    [](float, float y) { return 0.4f * (1 - y); },
    [](float x, float) { return x > 0.55f ? 1.f : 0.f; },
    [](float x, float) { return Stripes(x * 4 + 0.15f, 0.3f); },
    [](float x, float y) { return y > 0.72f - 0.2f * x ? 1.f : 0.f; },
    [](float, float y) { return Stripes(y * 4, 0.45f); },
    [](float x, float y) { return Stripes(y * 3 - x * 1.5f, 0.45f); },
    [](float x, float y) { return std::abs(Stripes(x * 1.5f + y * 2, 0.5f) - Stripes(x * 1.5f - y * 2, 0.5f)); },
    [](float x, float y) { return Stripes(std::atan2(x, (y - 0.5f) * 1.8f) * 1.9f, 0.5f); },
};

Bitmap PaintPattern(Pattern pattern) {
    const Vec2i size{128, 64};
    Bitmap bitmap = Bitmap::Filled(size, Colors::White);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(size);
            // Distance to the nearest of u 0, 0.5 and 1, stretched to run from 0 to 1. At u 0.125
            // and u 0.625 it is 0.5, and at 0.25 and 0.75 it is 1, so front and back get the same
            // symmetrical pattern.
            const float fromSpine = 4 * std::abs(uv.x - std::round(2 * uv.x) / 2);
            // Bitmap rows run down while patterns count up from the hem, hence the flip. Full
            // darkness shades white to 0.66, and 0.4 gives 0.864.
            bitmap.Set(x, y, Colors::White.Shaded(Lerp(1, 0.66f, pattern(fromSpine, 1 - uv.y))));
        }
    }
    return bitmap;
}

Materials TeamClothes(TeamId team) {
    const TeamKit kit = KitOf(team);
    return KitMaterials({kit.jersey, kit.shorts, kit.trim});
}

}  // namespace

AthleteLook RookieLook() {
    return {.skin = Rgb(0xb9774c),
            .kit = {Rgb(0x2b66f6), Rgb(0x2250d8), Colors::White},
            .hairStyle = HairStyle::Curls,
            .hair = Rgb(0x4f3028),
            .hasBandana = true,
            .accent = Colors::White,
            .number = 1};
}

std::shared_ptr<const CharacterVisualDataSo> CharacterVisuals() {
    return Resources::Cached("Data/CharacterVisuals", [] {
        CharacterVisualDataSo visuals{.defaultClothesMaterials = TeamClothes,
                                      .trainingClothes = KitMaterials(RookieLook().kit)};
        for (const Pattern pattern : Patterns) {
            visuals.formTexture.push_back(
                std::make_shared<const Texture>(Texture{[pattern] { return PaintPattern(pattern); }}));
        }
        return visuals;
    });
}
